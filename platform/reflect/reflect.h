#pragma once
// The machinery behind TypeInfo: TypeBuilder (what a type's static Reflect calls) and FieldTraits
// (how each field type reads from JSON, writes back and is copied by Instantiate). Included by the
// .cpp files that define reflected types; the field templates reach JSON only through
// json_access.h, so none of those units parses the JSON library.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/reflect/json_access.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/type_info.h"

namespace engine {

// Used only in the compile-time tests of Kind(), where a declaration is enough; the T in Ref<T>
// must be complete there.
class Asset;
class GameObject;

// The second parameter is the slot for enable_if, which lets one specialisation cover a family
// such as all enums. Conditions must not overlap, or the choice becomes ambiguous.
template <typename T, typename = void>
struct FieldTraits;  // no traits: this field type cannot be a designer field

template <typename T>
concept HasReflect = requires(TypeBuilder<T>& b) {
    T::Reflect(b);
};

// ---- scalars and math (read and written in field_traits.cpp) -------------------------------
// Each reads its value or fails with what was expected, and writes it into `out`.
#define CLOCKRUN_DETAIL_PLAIN_FIELD(Type, TypeName)                        \
    template <>                                                            \
    struct FieldTraits<Type> {                                             \
        static std::string Name() { return TypeName; }                     \
        static void Read(Type& v, const Json& j, LoadContext& ctx);        \
        static void Write(const Type& v, Json& out);                       \
        static void Copy(Type& d, const Type& s, CloneContext&) { d = s; } \
    };
CLOCKRUN_DETAIL_PLAIN_FIELD(bool, "bool")
CLOCKRUN_DETAIL_PLAIN_FIELD(float, "float")
CLOCKRUN_DETAIL_PLAIN_FIELD(double, "float")
CLOCKRUN_DETAIL_PLAIN_FIELD(std::string, "string")
CLOCKRUN_DETAIL_PLAIN_FIELD(Vector2, "Vector2")
CLOCKRUN_DETAIL_PLAIN_FIELD(Vector3, "Vector3")
CLOCKRUN_DETAIL_PLAIN_FIELD(Vector4, "Vector4")
CLOCKRUN_DETAIL_PLAIN_FIELD(Quaternion, "Quaternion")  // Euler angles in degrees
CLOCKRUN_DETAIL_PLAIN_FIELD(Color, "Color")            // [r, g, b(, a)] in 0..1 or "#RRGGBB[AA]"
#undef CLOCKRUN_DETAIL_PLAIN_FIELD

namespace detail {
// A JSON number as a T, or nothing when it is not a whole number or does not fit T: data never
// reaches a field truncated or wrapped.
template <typename T>
std::optional<T> WholeNumber(const Json& j) {
    if constexpr (std::is_signed_v<T>) {
        if (const std::optional<int64_t> n = jsonio::SignedWhole(j); n && std::in_range<T>(*n))
            return static_cast<T>(*n);
    } else {
        if (const std::optional<uint64_t> n = jsonio::UnsignedWhole(j); n && std::in_range<T>(*n))
            return static_cast<T>(*n);
    }
    return std::nullopt;
}

// The failures and the enum reading behind the templates below, out of line (field_traits.cpp):
// the same code for every field type.
[[noreturn]] void FailSignedRange(LoadContext& ctx, int64_t min, int64_t max);
[[noreturn]] void FailUnsignedRange(LoadContext& ctx, uint64_t max);
using EnumNameList = std::vector<std::pair<int, std::string>>;
int ReadEnumValue(const Json& j, LoadContext& ctx, const EnumNameList& names);
void WriteEnumValue(int value, const EnumNameList& names, Json& out);
}  // namespace detail

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return "int"; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        const std::optional<T> n = detail::WholeNumber<T>(j);
        if (!n) {
            if constexpr (std::is_signed_v<T>)
                detail::FailSignedRange(ctx, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            else
                detail::FailUnsignedRange(ctx, std::numeric_limits<T>::max());
        }
        v = *n;
    }
    static void Write(const T& v, Json& out) {
        if constexpr (std::is_signed_v<T>)
            jsonio::SetSigned(out, v);
        else
            jsonio::SetUnsigned(out, v);
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// Enums read from their name (see enum_names.h) or their integer value; an enum with names takes
// only the values that have one.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Name() { return "enum"; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        v = static_cast<T>(detail::ReadEnumValue(j, ctx, EnumNames<T>::Get()));
    }
    static void Write(const T& v, Json& out) {
        detail::WriteEnumValue(static_cast<int>(v), EnumNames<T>::Get(), out);
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// ---- containers ----------------------------------------------------------------------------
template <typename T>
struct FieldTraits<std::vector<T>> {
    static std::string Name() { return "list of " + FieldTraits<T>::Name(); }
    static void Read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!jsonio::IsArray(j)) ctx.Fail("expected a list");
        // Sized first: references resolved later point at stable elements.
        const size_t size = jsonio::Size(j);
        v.clear();
        v.resize(size);
        for (size_t i = 0; i < size; ++i) {
            PathScope scope(ctx, i);
            FieldTraits<T>::Read(v[i], jsonio::At(j, i), ctx);
        }
    }
    static void Write(const std::vector<T>& v, Json& out) {
        jsonio::SetEmptyArray(out);
        for (const auto& e : v) FieldTraits<T>::Write(e, jsonio::Append(out));
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& ctx) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(d[i], s[i], ctx);
    }
};

// ---- references ----------------------------------------------------------------------------
template <typename T>
struct FieldTraits<Ref<T>> {
    static std::string Name() { return "reference"; }
    static LoadContext::RefKind Kind() {
        if constexpr (std::is_base_of_v<Asset, T>)
            return LoadContext::RefKind::Asset;
        else if constexpr (std::is_same_v<GameObject, T>)
            return LoadContext::RefKind::GameObject;
        else if constexpr (std::is_same_v<Object, T>)
            return LoadContext::RefKind::Any;
        else
            return LoadContext::RefKind::Component;
    }
    static void Read(Ref<T>& v, const Json& j, LoadContext& ctx) {
        v = nullptr;
        if (jsonio::IsNull(j)) return;
        const char* typeName = nullptr;
        if constexpr (requires { T::kTypeName; }) typeName = T::kTypeName;
        ctx.ReferenceField(j, Kind(), LoadContext::ReferenceTo(typeName), &Assign, &v);
    }
    static bool Assign(Object* found, void* field) {
        T* t = dynamic_cast<T*>(found);
        if (!t) return false;
        *static_cast<Ref<T>*>(field) = Ref<T>(t);
        return true;
    }
    static void Write(const Ref<T>& v, Json& out) {
        if (Object* o = v.GetObject())
            jsonio::SetString(out, PathOf(*o));
        else
            jsonio::SetNull(out);
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) {
        Object* o = s.GetObject();
        if (!o) {
            d = nullptr;
            return;
        }
        Object* mapped = ctx.Map(o);
        d = mapped == o ? s : Ref<T>(dynamic_cast<T*>(mapped));
    }
};

// ---- plain data structs with their own Reflect ---------------------------------------------
template <typename T>
struct FieldTraits<T, std::enable_if_t<HasReflect<T> && !std::is_base_of_v<Object, T>>> {
    static std::string Name() { return TypeOf<T>().name; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        if (!jsonio::IsObject(j)) ctx.Fail("expected an object of type " + Name());
        const TypeInfo& type = TypeOf<T>();
        jsonio::ForEachMember(j, [&](const std::string& key, const Json& value) {
            PathScope scope(ctx, key);
            const FieldInfo* f = type.FindField(key);
            if (!f) ctx.Fail("unknown field \"" + key + "\" of " + type.name);
            f->read(&v, value, ctx);
        });
    }
    static void Write(const T& v, Json& out) {
        jsonio::SetEmptyObject(out);
        for (const auto& f : TypeOf<T>().fields) f.write(&v, jsonio::Member(out, f.name));
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
        for (const auto& f : TypeOf<T>().fields) f.copy(&d, &s, ctx);
    }
};

namespace detail {
template <typename M>
inline constexpr FieldOps kFieldOps{
    [](void* v, const Json& j, LoadContext& ctx) { FieldTraits<M>::Read(*static_cast<M*>(v), j, ctx); },
    [](const void* v, Json& out) { FieldTraits<M>::Write(*static_cast<const M*>(v), out); },
    [](void* d, const void* s, CloneContext& ctx) {
        FieldTraits<M>::Copy(*static_cast<M*>(d), *static_cast<const M*>(s), ctx);
    },
};
}  // namespace detail

// ---- the builder ---------------------------------------------------------------------------
template <typename C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A designer field: read from data, copied by Instantiate, shown by the inspector.
    template <typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        info_.SetField({std::move(name), FieldTraits<M>::Name(), &detail::kFieldOps<M>, &Locate<M>,
                        ErasedMember::Of(member)});
        return *this;
    }

    // A method callable by name (persistent callbacks, invokes): no argument or one.
    template <typename R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return AddMethod(std::move(name), 0, &CallWithoutArgument<R>, ErasedMember::Of(method));
    }
    template <typename R, typename A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        return AddMethod(std::move(name), 1, &CallWithArgument<R, A>, ErasedMember::Of(method));
    }

private:
    static C& Self(void* p) {
        if constexpr (std::is_base_of_v<Object, C>)
            return static_cast<C&>(*static_cast<Object*>(p));
        else
            return *static_cast<C*>(p);
    }
    static C& Cast(Object& o) { return static_cast<C&>(o); }

    template <typename M>
    static void* Locate(void* instance, const ErasedMember& member) {
        return &(Self(instance).*member.As<M C::*>());
    }
    template <typename R>
    static void CallWithoutArgument(Object& o, const MethodArg&, const ErasedMember& method) {
        (Cast(o).*method.As<R (C::*)()>())();
    }
    template <typename R, typename A>
    static void CallWithArgument(Object& o, const MethodArg& a, const ErasedMember& method) {
        (Cast(o).*method.As<R (C::*)(A)>())(ConvertArg<std::remove_cvref_t<A>>(a));
    }

    template <typename Arg>
    static Arg ConvertArg(const MethodArg& a) {
        // Arguments of an unsuitable kind, including none at all, become false, zero, empty or
        // null instead of raising an error. Numbers convert between kinds: 2.9f reaches an int
        // parameter as 2, and int 2 reaches a bool as true.
        if constexpr (std::is_same_v<Arg, bool>) {
            if (auto* b = std::get_if<bool>(&a)) return *b;
            if (auto* i = std::get_if<int>(&a)) return *i != 0;
            return false;
        } else if constexpr (std::is_enum_v<Arg> || std::is_integral_v<Arg>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<Arg>(*f);
            return Arg{};
        } else if constexpr (std::is_floating_point_v<Arg>) {
            if (auto* f = std::get_if<float>(&a)) return *f;
            if (auto* i = std::get_if<int>(&a)) return static_cast<Arg>(*i);
            return 0;
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            return {};
        } else if constexpr (std::is_pointer_v<Arg>) {
            // An object of another type arrives as null, so methods taking a pointer must be ready
            // for it.
            if (auto* o = std::get_if<Object*>(&a)) return dynamic_cast<Arg>(*o);
            return nullptr;
        } else {
            // The condition depends on Arg so that it is evaluated only when this branch is
            // chosen.
            static_assert(sizeof(Arg) == 0, "unsupported argument type for a reflected method");
        }
    }

    using MethodCall = void (*)(Object&, const MethodArg&, const ErasedMember&);
    TypeBuilder& AddMethod(std::string name, int arity, MethodCall call, ErasedMember method) {
        info_.SetMethod({std::move(name), arity, call, method});
        return *this;
    }

    TypeInfo& info_;
};

namespace detail {
// A base's info through its own out-of-line accessor where it has one, so each unit that defines a
// type does not build the infos of all its bases again.
template <typename Base>
const TypeInfo& BaseType() {
    if constexpr (DeclaresOwnType<Base>)
        return Base::StaticType();
    else
        return TypeOf<Base>();
}

template <typename T>
TypeInfo BuildType() {
    TypeInfo info;
    if constexpr (requires { T::kTypeName; }) info.name = T::kTypeName;
    info.isObject = std::is_base_of_v<Object, T>;
    info.cppType = &typeid(T);
    if constexpr (requires { T::template OverriddenFramePhases<T>(); })
        info.framePhases = T::template OverriddenFramePhases<T>();
    if constexpr (requires { typename T::Super; }) {
        if constexpr (!std::is_void_v<typename T::Super> && !std::is_same_v<typename T::Super, T>) {
            info.InheritFrom(BaseType<typename T::Super>());
        }
    }
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    if constexpr (HasReflect<T>) {
        TypeBuilder<T> builder(info);
        T::Reflect(builder);
    }
    return info;
}
}  // namespace detail

template <typename T>
const TypeInfo& TypeOf() {
    // The address of this static is the type's identity, compared by IsA and the registry. Nothing
    // may call TypeOf<T>() while T is being built: Field asks for type names at once, so a struct
    // that lists a vector of itself would re-enter this initialisation.
    static const TypeInfo info = detail::BuildType<T>();
    return info;
}

// Has to be declared before anything instantiates the general template for Object.
template <>
const TypeInfo& TypeOf<Object>();

}  // namespace engine
