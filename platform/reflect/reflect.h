#pragma once
// The machinery behind TypeInfo: TypeBuilder (what a type's static Reflect calls) and FieldTraits
// (how each field type reads from JSON, writes back and is copied by Instantiate). Included by the
// .cpp files that define reflected types, so headers stay free of the JSON library.
#include <nlohmann/json.hpp>

#include <cmath>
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
#include "platform/reflect/load_context.h"
#include "platform/reflect/type_info.h"

namespace engine {

class Asset;
class GameObject;

template <typename T, typename = void>
struct FieldTraits;  // no traits: this field type cannot be a designer field

template <typename T>
concept HasReflect = requires(TypeBuilder<T>& b) {
    T::Reflect(b);
};

// ---- scalars -------------------------------------------------------------------------------
template <>
struct FieldTraits<bool> {
    static std::string Name() { return "bool"; }
    static void Read(bool& v, const Json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        v = j.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
    static void Copy(bool& d, const bool& s, CloneContext&) { d = s; }
};

namespace detail {
// A JSON number as a T, or nothing when it is not a whole number or does not fit T: data never
// reaches a field truncated or wrapped.
template <typename T>
std::optional<T> WholeNumber(const Json& j) {
    if (j.is_number_unsigned()) {
        const auto n = j.get<uint64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    } else if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        if (std::in_range<T>(n)) return static_cast<T>(n);
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // The bounds as doubles: the upper one of 64-bit types rounds up, so it is excluded.
        if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return static_cast<T>(d);
    }
    return std::nullopt;
}

template <typename T>
std::string WholeNumberRange() {
    return "from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

// A JSON number as a float that stays finite (1e39 is beyond a float).
inline std::optional<float> FiniteFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const float f = j.get<float>();
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}
}  // namespace detail

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return "int"; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        const std::optional<T> n = detail::WholeNumber<T>(j);
        if (!n) ctx.Fail("expected an integer " + detail::WholeNumberRange<T>());
        v = *n;
    }
    static Json Write(const T& v) { return v; }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Name() { return "float"; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        const T value = j.get<T>();
        if (!std::isfinite(value)) ctx.Fail("expected a number within the range of a " + Name());
        v = value;
    }
    static Json Write(const T& v) { return v; }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static std::string Name() { return "string"; }
    static void Read(std::string& v, const Json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string");
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
    static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
};

// Enums read from their name (see enum_names.h) or their integer value; an enum with names takes
// only the values that have one.
template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Name() { return "enum"; }
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        const auto& names = EnumNames<T>::Get();
        if (j.is_number_integer()) {
            if (const std::optional<int> n = detail::WholeNumber<int>(j)) {
                bool named = names.empty();
                for (const auto& entry : names) named |= entry.first == *n;
                if (named) {
                    v = static_cast<T>(*n);
                    return;
                }
            }
        }
        if (j.is_string()) {
            for (const auto& [value, name] : names)
                if (name == j.get<std::string>()) {
                    v = static_cast<T>(value);
                    return;
                }
        }
        std::string expected = "expected an integer";
        if (!names.empty()) {
            expected = "expected one of";
            for (const auto& [value, name] : names)
                expected += (expected.back() == 'f' ? " " : ", ") + name + " (" + std::to_string(value) + ")";
        }
        ctx.Fail(expected);
    }
    static Json Write(const T& v) {
        for (const auto& [value, name] : EnumNames<T>::Get())
            if (value == static_cast<int>(v)) return name;
        return static_cast<int>(v);
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// ---- math ----------------------------------------------------------------------------------
namespace detail {
inline void ReadFloats(const Json& j, LoadContext& ctx, float* out, size_t minCount, size_t maxCount,
                       const char* keys, const char* expected) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) ctx.Fail(expected);
        for (size_t i = 0; i < j.size(); ++i) {
            const std::optional<float> f = FiniteFloat(j[i]);
            if (!f) ctx.Fail(std::string(expected) + " with numbers within the range of a float");
            out[i] = *f;
        }
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const char* k =
                std::char_traits<char>::find(keys, maxCount, it.key().size() == 1 ? it.key()[0] : '\0');
            if (!k) ctx.Fail(expected);
            const std::optional<float> f = FiniteFloat(*it);
            if (!f) ctx.Fail(std::string(expected) + " with numbers within the range of a float");
            out[k - keys] = *f;
        }
        return;
    }
    ctx.Fail(expected);
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static std::string Name() { return "Vector2"; }
    static void Read(Vector2& v, const Json& j, LoadContext& ctx) {
        float f[2] = {v.x, v.y};
        detail::ReadFloats(j, ctx, f, 2, 2, "xy", "expected [x, y]");
        v = {f[0], f[1]};
    }
    static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
    static void Copy(Vector2& d, const Vector2& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Vector3> {
    static std::string Name() { return "Vector3"; }
    static void Read(Vector3& v, const Json& j, LoadContext& ctx) {
        float f[3] = {v.x, v.y, v.z};
        detail::ReadFloats(j, ctx, f, 3, 3, "xyz", "expected [x, y, z]");
        v = {f[0], f[1], f[2]};
    }
    static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
    static void Copy(Vector3& d, const Vector3& s, CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Vector4> {
    static std::string Name() { return "Vector4"; }
    static void Read(Vector4& v, const Json& j, LoadContext& ctx) {
        float f[4] = {v.x, v.y, v.z, v.w};
        detail::ReadFloats(j, ctx, f, 4, 4, "xyzw", "expected [x, y, z, w]");
        v = {f[0], f[1], f[2], f[3]};
    }
    static Json Write(const Vector4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void Copy(Vector4& d, const Vector4& s, CloneContext&) { d = s; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
    static std::string Name() { return "Quaternion"; }
    static void Read(Quaternion& v, const Json& j, LoadContext& ctx) {
        float f[3] = {0, 0, 0};
        detail::ReadFloats(j, ctx, f, 3, 3, "xyz", "expected Euler angles [x, y, z] in degrees");
        v = Quaternion::Euler(f[0], f[1], f[2]);
    }
    static Json Write(const Quaternion& v) {
        Vector3 e = v.EulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void Copy(Quaternion& d, const Quaternion& s, CloneContext&) { d = s; }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
template <>
struct FieldTraits<Color> {
    static std::string Name() { return "Color"; }
    static void Read(Color& v, const Json& j, LoadContext& ctx) {
        if (j.is_string()) {
            if (!ParseHtmlColor(j.get<std::string>(), v))
                ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        float f[4] = {v.r, v.g, v.b, 1.0f};
        detail::ReadFloats(j, ctx, f, 3, 4, "rgba", "expected a colour [r, g, b, a] or \"#RRGGBB\"");
        v = Color(f[0], f[1], f[2], f[3]);
    }
    static Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Copy(Color& d, const Color& s, CloneContext&) { d = s; }
};

// ---- containers ----------------------------------------------------------------------------
template <typename T>
struct FieldTraits<std::vector<T>> {
    static std::string Name() { return "list of " + FieldTraits<T>::Name(); }
    static void Read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        // Sized first: references resolved later point at stable elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope scope(ctx, i);
            FieldTraits<T>::Read(v[i], j[i], ctx);
        }
    }
    static Json Write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(FieldTraits<T>::Write(e));
        return out;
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
        if (j.is_null()) return;
        std::string expected = "a reference";
        if constexpr (requires { T::kTypeName; }) expected = std::string("a reference to ") + T::kTypeName;
        ctx.Reference(j, Kind(), expected, [&v](Object* o) {
            T* t = dynamic_cast<T*>(o);
            if (!t) return false;
            v = Ref<T>(t);
            return true;
        });
    }
    static Json Write(const Ref<T>& v) {
        Object* o = v.GetObject();
        return o ? Json(PathOf(*o)) : Json(nullptr);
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
        if (!j.is_object()) ctx.Fail("expected an object of type " + Name());
        const TypeInfo& type = TypeOf<T>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            PathScope scope(ctx, it.key());
            const FieldInfo* f = type.FindField(it.key());
            if (!f) ctx.Fail("unknown field \"" + it.key() + "\" of " + type.name);
            f->read(&v, *it, ctx);
        }
    }
    static Json Write(const T& v) {
        Json out = Json::object();
        for (const auto& f : TypeOf<T>().fields) out[f.name] = f.write(&v);
        return out;
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
        for (const auto& f : TypeOf<T>().fields) f.copy(&d, &s, ctx);
    }
};

// ---- the builder ---------------------------------------------------------------------------
template <typename C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A designer field: read from data, copied by Instantiate, shown by the inspector.
    template <typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<M>::Name();
        f.read = [member](void* p, const Json& j, LoadContext& ctx) {
            FieldTraits<M>::Read(Self(p).*member, j, ctx);
        };
        f.write = [member](const void* p) {
            return FieldTraits<M>::Write(Self(const_cast<void*>(p)).*member);
        };
        f.copy = [member](void* d, const void* s, CloneContext& ctx) {
            FieldTraits<M>::Copy(Self(d).*member, Self(const_cast<void*>(s)).*member, ctx);
        };
        for (auto& existing : info_.fields)
            if (existing.name == name) {
                existing = std::move(f);
                return *this;
            }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A method callable by name (persistent callbacks, invokes): no argument or one.
    template <typename R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return AddMethod(std::move(name), 0, [method](Object& o, const MethodArg&) { (Cast(o).*method)(); });
    }
    template <typename R, typename A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return AddMethod(std::move(name), 1,
                         [method](Object& o, const MethodArg& a) { (Cast(o).*method)(ConvertArg<Arg>(a)); });
    }

private:
    static C& Self(void* p) {
        if constexpr (std::is_base_of_v<Object, C>)
            return static_cast<C&>(*static_cast<Object*>(p));
        else
            return *static_cast<C*>(p);
    }
    static C& Cast(Object& o) { return static_cast<C&>(o); }

    template <typename Arg>
    static Arg ConvertArg(const MethodArg& a) {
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
            if (auto* o = std::get_if<Object*>(&a)) return dynamic_cast<Arg>(*o);
            return nullptr;
        } else {
            static_assert(sizeof(Arg) == 0, "unsupported argument type for a reflected method");
        }
    }

    TypeBuilder& AddMethod(std::string name, int arity, std::function<void(Object&, const MethodArg&)> fn) {
        for (auto& m : info_.methods)
            if (m.name == name) {
                m = {std::move(name), arity, std::move(fn)};
                return *this;
            }
        info_.methods.push_back({std::move(name), arity, std::move(fn)});
        return *this;
    }

    TypeInfo& info_;
};

namespace detail {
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
            const TypeInfo& base = TypeOf<typename T::Super>();
            info.base = &base;
            info.fields = base.fields;
            info.methods = base.methods;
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
    static const TypeInfo info = detail::BuildType<T>();
    return info;
}

template <>
const TypeInfo& TypeOf<Object>();

}  // namespace engine
