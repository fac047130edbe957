#pragma once
// A listener of one event type: an object bound to one of its member functions, taking
// (engine::Object* sender, const TEvent& e) or (engine::Object*, TEvent). Two listeners are equal
// when they name the same object and the same member function, so a component removes its listener
// by building it again: EventBus<E>::RemoveListener({this, &Foo::OnEvent}).
//
// A listener is called through one function pointer. For the usual member taking
// (engine::Object*, const TEvent&) the pointer is the member function itself, resolved when the
// listener is built (a virtual one through the object's table: an object's class never changes
// while it listens), and called with the adjusted object pointer as its first argument, as the
// platform's C++ ABI calls members. Other signatures go through a small invoker.
//
// Lifetime: the bus keeps a plain pointer to the object, so the object must remove its listener
// before it dies (a component removes in OnDisable or OnDestroy what it added in OnEnable or Awake).
// Debug builds check the rule for engine objects: a listener whose object was destroyed while still
// listening is reported as an error and skipped, instead of calling into a freed object.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/method_key.h"
#include "platform/core/object.h"

namespace Tovrin::Karrow::Common {

namespace detail {
// The class a member function pointer belongs to, and whether it can be called as a plain function
// void(void* self, engine::Object*, const TEvent&).
template <typename M, typename TEvent>
struct ListenerMember {
    static constexpr bool kDirect = false;
};
template <typename X, typename TEvent>
struct ListenerMember<void (X::*)(engine::Object*, const TEvent&), TEvent> {
    using Class = X;
    static constexpr bool kDirect = true;
};
template <typename X, typename TEvent>
struct ListenerMember<void (X::*)(engine::Object*, const TEvent&) noexcept, TEvent> {
    using Class = X;
    static constexpr bool kDirect = true;
};

// The Itanium C++ ABI's member function pointer: the function's address (or its table offset plus
// one, for a virtual function) and the adjustment of `this`. The ARM variant marks a virtual
// function in the adjustment's lowest bit instead.
#if defined(__GNUC__) && \
    (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__))
constexpr bool kItaniumMembers = true;
#else
constexpr bool kItaniumMembers = false;
#endif
struct ItaniumMember {
    std::ptrdiff_t ptr;
    std::ptrdiff_t adj;
};

template <typename Fn, bool kPolymorphic>
Fn ResolveMember(const ItaniumMember& member, void* object, void*& self) {
#if defined(__aarch64__) || defined(__arm__)
    const bool isVirtual = member.adj & 1;
    self = static_cast<char*>(object) + (member.adj >> 1);
    const std::ptrdiff_t offset = member.ptr;
#else
    const bool isVirtual = member.ptr & 1;
    self = static_cast<char*>(object) + member.adj;
    const std::ptrdiff_t offset = member.ptr - 1;
#endif
    if constexpr (kPolymorphic) {
        if (isVirtual) {
            const char* table = *static_cast<char* const*>(self);
            return *reinterpret_cast<Fn const*>(table + offset);
        }
    } else {
        (void)isVirtual;  // a class without virtual functions has no table and no virtual members
        (void)offset;
    }
    return reinterpret_cast<Fn>(member.ptr);
}
}  // namespace detail

template <typename TEvent>
class EventListener {
public:
    using Function = void (*)(void* self, engine::Object* sender, const TEvent& e);

    template <typename C, typename M>
    requires std::is_member_function_pointer_v<M> &&
        std::is_invocable_v<M, C&, engine::Object*, const TEvent&>
        EventListener(C* object, M method)
        : object_(const_cast<void*>(static_cast<const void*>(object))),
          identity_(IdentityOf(object)),
          method_(engine::MethodKey::Of(method)) {
        using Member = detail::ListenerMember<M, TEvent>;
        if constexpr (Member::kDirect && detail::kItaniumMembers &&
                      sizeof(M) == sizeof(detail::ItaniumMember)) {
            // From the member's own class subobject, then the pointer's adjustment.
            typename Member::Class* base = object;
            detail::ItaniumMember raw;
            std::memcpy(&raw, &method, sizeof raw);
            call_ = detail::ResolveMember<Function, std::is_polymorphic_v<typename Member::Class>>(
                raw, const_cast<void*>(static_cast<const void*>(base)), self_);
        } else {
            call_ = &Invoke<C, M>;  // self_ stays null: the invoker takes the listener itself
        }
#ifndef NDEBUG
        if constexpr (std::is_base_of_v<engine::Object, C>) liveness_ = object->Liveness();
#endif
    }

    void operator()(engine::Object* sender, const TEvent& e) const {
#ifndef NDEBUG
        if (liveness_ && !liveness_->object) return ReportDestroyedListener();
#endif
        call_(self_ ? self_ : const_cast<EventListener*>(this), sender, e);
    }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.identity_ == b.identity_ && a.method_ == b.method_;
    }
    // The listening object's whole address (what equality compares first).
    const void* identity() const { return identity_; }

private:
    // For signatures the direct call cannot take. It copies what it needs out of the listener
    // before the member runs, so the member may add or remove listeners (and move this one).
    template <typename C, typename M>
    static void Invoke(void* listener, engine::Object* sender, const TEvent& e) {
        const auto& self = *static_cast<const EventListener*>(listener);
        const M method = self.method_.template As<M>();
        std::invoke(method, *static_cast<C*>(self.object_), sender, e);
    }
    // The whole object's address, so a listener built through a base pointer still matches.
    template <typename C>
    static const void* IdentityOf(C* object) {
        if constexpr (std::is_polymorphic_v<C>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    Function call_ = nullptr;
    void* self_ = nullptr;  // the first argument of a direct call
    void* object_;
    const void* identity_;
    engine::MethodKey method_;
#ifndef NDEBUG
    void ReportDestroyedListener() const {
        if (reported_) return;
        reported_ = true;
        engine::Log::Error(
            "An event listener's object was destroyed while still listening; remove the listener before "
            "the object is destroyed (skipped)");
    }
    std::shared_ptr<engine::detail::Liveness> liveness_;
    mutable bool reported_ = false;
#endif
};

}  // namespace Tovrin::Karrow::Common
