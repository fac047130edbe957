#pragma once
// Runtime type information: each object or data type declares its designer fields and callable
// methods once (a static `Reflect`), and the same declaration serves JSON loading, Instantiate's
// copy, persistent callbacks and invokes by name. Headers only see this light declaration; the
// machinery that fills it (reflect.h) is included by the .cpp that defines the type.
#include <cstring>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

using Json = nlohmann::json;
class Object;
class Component;
class Collider;
class LoadContext;
class CloneContext;

// The one argument a reflected method may take (none, or one of these).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

// A pointer to a data or function member, its class and type erased and kept by value. Each field
// and method keeps one, and only the accessor made for its exact types reads it back: reflection
// then needs two plain function pointers per field instead of a type-erased callable per operation.
class ErasedMember {
public:
    template <typename Pointer>
    static ErasedMember Of(Pointer pointer) {
        static_assert(std::is_member_pointer_v<Pointer> && sizeof(Pointer) <= kSize);
        ErasedMember erased;
        std::memcpy(erased.bytes_, &pointer, sizeof pointer);
        return erased;
    }
    template <typename Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes_, sizeof pointer);
        return pointer;
    }

private:
    static constexpr size_t kSize = 2 * sizeof(void*);  // a member function pointer's size
    alignas(void*) unsigned char bytes_[kSize] = {};
};

// How a value of one field type reads from data, writes back and is copied by Instantiate: one table
// per field type, shared by every field of that type.
struct FieldOps {
    void (*read)(void* value, const Json&, LoadContext&);
    void (*write)(const void* value, Json& out);  // replaces `out`
    void (*copy)(void* dst, const void* src, CloneContext&);
};

struct FieldInfo {
    std::string name;
    std::string typeName;  // for error messages and the inspector
    const FieldOps* ops = nullptr;
    // The field's value inside `instance`: the Object* for object types, the struct itself for
    // plain data types.
    void* (*locate)(void* instance, const ErasedMember& member) = nullptr;
    ErasedMember member;

    void read(void* instance, const Json& j, LoadContext& ctx) const {
        ops->read(locate(instance, member), j, ctx);
    }
    void write(const void* instance, Json& out) const {
        ops->write(locate(const_cast<void*>(instance), member), out);
    }
    void copy(void* dst, const void* src, CloneContext& ctx) const {
        ops->copy(locate(dst, member), locate(const_cast<void*>(src), member), ctx);
    }
};

struct MethodInfo {
    std::string name;
    int arity = 0;  // 0 or 1
    void (*call)(Object& target, const MethodArg&, const ErasedMember& method) = nullptr;
    ErasedMember method;

    void invoke(Object& target, const MethodArg& arg) const { call(target, arg, method); }
};

// The per-frame callbacks a component class may override. The frame loop visits a component in a
// phase only when its class overrides that callback, so a type without Update costs nothing there;
// the physics likewise calls the trigger callbacks only on the classes that have them.
enum FramePhases : unsigned {
    kFixedUpdatePhase = 1u << 0,
    kUpdatePhase = 1u << 1,
    kLateUpdatePhase = 1u << 2,
    kAllFramePhases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
    kTriggerEnterCallback = 1u << 3,
    kTriggerStayCallback = 1u << 4,
    kTriggerExitCallback = 1u << 5,
    kAllCallbacks = kAllFramePhases | kTriggerEnterCallback | kTriggerStayCallback | kTriggerExitCallback,
};

class TypeInfo {
public:
    // Out of line: every unit that defines a type would otherwise build the destruction of its
    // field and method lists.
    TypeInfo();
    TypeInfo(const TypeInfo&);
    TypeInfo(TypeInfo&&) noexcept;
    TypeInfo& operator=(const TypeInfo&);
    TypeInfo& operator=(TypeInfo&&) noexcept;
    ~TypeInfo();

    std::string name;
    const TypeInfo* base = nullptr;
    bool isObject = false;
    // The C++ type this info was built for: a class that does not declare its own CLOCKRUN_OBJECT
    // reports its base's info, which the engine notices by comparing it with typeid.
    const std::type_info* cppType = nullptr;
    unsigned framePhases = kAllCallbacks;           // for components: the callbacks the class overrides
    std::unique_ptr<Object> (*create)() = nullptr;  // none for abstract and plain data types
    std::vector<FieldInfo> fields;                  // base fields first, in declaration order
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    const MethodInfo* FindMethod(std::string_view methodName) const {
        for (const auto& m : methods)
            if (m.name == methodName) return &m;
        return nullptr;
    }
    // Adds a field or method, or replaces the one of the same name (a class redeclaring its base's).
    // Out of line, so that each of the many fields a type declares costs its unit one call.
    void SetField(FieldInfo field);
    void SetMethod(MethodInfo method);
    // Starts a derived type: `base` as its base, with the base's fields and methods.
    void InheritFrom(const TypeInfo& base);
};

namespace detail {
// True when T declares its own CLOCKRUN_OBJECT (so T::StaticType() is T's and not a base's).
template <typename T>
concept DeclaresOwnType =
    std::is_base_of_v<Object, T> && std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
}  // namespace detail

// Defined in reflect.h: builds T's TypeInfo once, on first use.
template <typename T>
const TypeInfo& TypeOf();
template <typename C>
class TypeBuilder;

}  // namespace engine

// Inside a class: adds `phase` to `phases` unless the class's `Callback` is still the base's no-op
// (typed `void (Component::*)Arguments`). One that cannot be named here (private further up) counts
// as overridden, to be safe.
#define CLOCKRUN_DETAIL_CALLBACK(phases, Callback, phase, Arguments)                                      \
    if constexpr (requires { &Self::Callback; }) {                                                        \
        if constexpr (!std::is_same_v<decltype(&Self::Callback), void(::engine::Component::*) Arguments>) \
            phases |= phase;                                                                              \
    } else {                                                                                              \
        phases |= phase;                                                                                  \
    }
#define CLOCKRUN_DETAIL_FRAME_PHASE(phases, Callback, phase) \
    CLOCKRUN_DETAIL_CALLBACK(phases, Callback, phase, ())

// The frame callbacks `Self` overrides (see FramePhases); read by the reflection when it builds
// the type's info.
#define CLOCKRUN_DETAIL_FRAME_PHASES                                                      \
public:                                                                                   \
    template <typename Self>                                                              \
    static constexpr unsigned OverriddenFramePhases() {                                   \
        unsigned phases = 0;                                                              \
        CLOCKRUN_DETAIL_FRAME_PHASE(phases, FixedUpdate, ::engine::kFixedUpdatePhase)     \
        CLOCKRUN_DETAIL_FRAME_PHASE(phases, Update, ::engine::kUpdatePhase)               \
        CLOCKRUN_DETAIL_FRAME_PHASE(phases, LateUpdate, ::engine::kLateUpdatePhase)       \
        CLOCKRUN_DETAIL_CALLBACK(phases, OnTriggerEnter, ::engine::kTriggerEnterCallback, \
                                 (::engine::Collider&))                                   \
        CLOCKRUN_DETAIL_CALLBACK(phases, OnTriggerStay, ::engine::kTriggerStayCallback,   \
                                 (::engine::Collider&))                                   \
        CLOCKRUN_DETAIL_CALLBACK(phases, OnTriggerExit, ::engine::kTriggerExitCallback,   \
                                 (::engine::Collider&))                                   \
        return phases;                                                                    \
    }

// Declares an object type's reflection hooks. The .cpp that defines the type adds
// CLOCKRUN_DEFINE_OBJECT(Type) and `void Type::Reflect(engine::TypeBuilder<Type>&)` if it has fields.
#define CLOCKRUN_OBJECT(Type, Base)                     \
public:                                                 \
    using Super = Base;                                 \
    static constexpr const char* kTypeName = #Type;     \
    static const ::engine::TypeInfo& StaticType();      \
    const ::engine::TypeInfo& GetType() const override; \
    CLOCKRUN_DETAIL_FRAME_PHASES                        \
                                                        \
private:

#define CLOCKRUN_DEFINE_OBJECT(Type)                  \
    const ::engine::TypeInfo& Type::StaticType() {    \
        return ::engine::TypeOf<Type>();              \
    }                                                 \
    const ::engine::TypeInfo& Type::GetType() const { \
        return ::engine::TypeOf<Type>();              \
    }

// For class templates and header-only types: everything inline (include reflect.h first).
#define CLOCKRUN_OBJECT_INLINE(Type, Base)               \
public:                                                  \
    using Super = Base;                                  \
    static constexpr const char* kTypeName = #Type;      \
    static const ::engine::TypeInfo& StaticType() {      \
        return ::engine::TypeOf<Type>();                 \
    }                                                    \
    const ::engine::TypeInfo& GetType() const override { \
        return ::engine::TypeOf<Type>();                 \
    }                                                    \
    CLOCKRUN_DETAIL_FRAME_PHASES                         \
                                                         \
private:
