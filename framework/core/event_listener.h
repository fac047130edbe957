#pragma once
// A listener of one event type: an object bound to one of its member functions, taking
// (engine::Object* sender, const TEvent& e) or (engine::Object*, TEvent). Two listeners are equal
// when they name the same object and the same member function, so a component removes its listener
// by building it again: EventBus<E>::RemoveListener({this, &Foo::OnEvent}).
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {
class Object;
}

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
          call_(&Call<C, M>) {
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer larger than expected");
        std::memcpy(method_, &method, sizeof(M));
    }

    // The invoker copies the member function pointer out of this listener before calling it.
    void operator()(engine::Object* sender, const TEvent& e) const { call_(object_, method_, sender, e); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.identity_ == b.identity_ && std::memcmp(a.method_, b.method_, sizeof(method_)) == 0;
    }

private:
    using Invoker = void (*)(void* object, const unsigned char* method, engine::Object* sender,
                             const TEvent& e);

    template <typename C, typename M>
    static void Call(void* object, const unsigned char* methodBytes, engine::Object* sender,
                     const TEvent& e) {
        M method;
        std::memcpy(&method, methodBytes, sizeof(M));
        std::invoke(method, *static_cast<C*>(object), sender, e);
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
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

}  // namespace Tovrin::Karrow::Common
