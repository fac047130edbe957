#pragma once
// A listener of one event type: an object bound to one of its member functions, taking
// (engine::Object* sender, const TEvent& e) or (engine::Object*, TEvent). Two listeners are equal
// when they name the same object and the same member function, so a component removes its listener
// by building it again: EventBus<E>::RemoveListener({this, &Foo::OnEvent}).
//
// Lifetime: the bus keeps a plain pointer to the object, so the object must remove its listener
// before it dies (a component removes in OnDisable or OnDestroy what it added in OnEnable or Awake).
// Debug builds check the rule for engine objects: a listener whose object was destroyed while still
// listening is reported as an error and skipped, instead of calling into a freed object.
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/method_key.h"
#include "platform/core/object.h"

namespace Tovrin::Karrow::Common {

template <typename TEvent>
class EventListener {
public:
    template <typename C, typename M>
    requires std::is_member_function_pointer_v<M> &&
        std::is_invocable_v<M, C&, engine::Object*, const TEvent&>
        EventListener(C* object, M method)
        : object_(const_cast<void*>(static_cast<const void*>(object))),
          identity_(IdentityOf(object)),
          call_(&Call<C, M>),
          method_(engine::MethodKey::Of(method)) {
#ifndef NDEBUG
        if constexpr (std::is_base_of_v<engine::Object, C>) liveness_ = object->Liveness();
#endif
    }

    // The invoker copies the member function pointer out of this listener before calling it.
    void operator()(engine::Object* sender, const TEvent& e) const {
#ifndef NDEBUG
        if (liveness_ && !liveness_->object) return ReportDestroyedListener();
#endif
        call_(object_, method_, sender, e);
    }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.identity_ == b.identity_ && a.method_ == b.method_;
    }

private:
    using Invoker = void (*)(void* object, const engine::MethodKey& method, engine::Object* sender,
                             const TEvent& e);

    template <typename C, typename M>
    static void Call(void* object, const engine::MethodKey& method, engine::Object* sender, const TEvent& e) {
        std::invoke(method.As<M>(), *static_cast<C*>(object), sender, e);
    }
    // The whole object's address, so a listener built through a base pointer still matches.
    template <typename C>
    static const void* IdentityOf(C* object) {
        if constexpr (std::is_polymorphic_v<C>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    void* object_;
    const void* identity_;
    Invoker call_;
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
