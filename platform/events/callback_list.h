#pragma once
// Callback lists such as a button's onClick: designer-bound persistent calls read from game data
// (a target, a component type, a method name and an optional fixed argument) followed by listeners
// that code adds at run time. Invoke calls them all in that order, each guarded.
//
//   data:  "onClick": [ { "target": "menu", "type": "EndingMenu", "method": "NextLevel" },
//                       { "target": "panel", "type": "GameObject", "method": "SetActive", "arg": false } ]
//   code:  auto token = button.onClick.AddListener([] { ... });
//          button.onClick.AddListener(this, &TutorialState::StartLevel);
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/method_key.h"
#include "platform/core/object.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/type_info.h"

namespace engine {

// One designer-set call. Without a fixed argument a one-argument method receives the event's own
// argument (a dropdown's new index, a toggle's new state).
struct PersistentCall {
    Ref<Object> target;  // the component of `type`, or the GameObject for type "GameObject"
    std::string type;
    std::string method;
    MethodArg argument;  // std::monostate: no fixed argument
    const MethodInfo* resolved = nullptr;
};

struct ListenerToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerToken&) const = default;
};

namespace detail {
// The work behind persistent calls, kept out of the template (see persistent_calls.cpp).
void InvokePersistent(const PersistentCall& call, const MethodArg& eventArgument);
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& json, LoadContext& ctx,
                         int eventArity);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out);
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         CloneContext& ctx);
// Builds a call from code; throws std::invalid_argument when the type or method is unknown.
PersistentCall MakePersistentCall(Object& target, std::string type, std::string method, MethodArg argument);
void ReportListenerFailure(const char* what);

template <typename A>
MethodArg ToMethodArg(const A& value) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<float>(value);
    else if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(value);
    else if constexpr (std::is_pointer_v<T> &&
                       std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
        return const_cast<Object*>(static_cast<const Object*>(value));
    else if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(&value));
    else
        return std::monostate{};
}
}  // namespace detail

template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        if (destroyedFlag_) *destroyedFlag_ = true;
    }

    // Lifetime: the list keeps what it is given, so whoever adds a callback that reaches an object
    // (a lambda capturing `this`, a method of a plain object) must remove it before that object
    // dies, usually in OnDisable or OnDestroy. Only a method of an engine object is safe to leave:
    // the list watches that object and drops the entry once it is destroyed, so a long-lived button
    // does not gather one dead entry for every short-lived object that listened to it.
    ListenerToken AddListener(Callback callback) {
        auto entry = std::make_unique<Listener>();
        entry->call = std::move(callback);
        return Append(std::move(entry));
    }

    // A method of an object; removable with RemoveListener(object, method). Listeners on an engine
    // object are skipped once that object is destroyed; a plain object must remove its own.
    template <typename T, typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T> && std::is_invocable_v<R (C::*)(P...), C*, Args...> ListenerToken
    AddListener(T* object, R (C::*method)(P...)) {
        auto entry = std::make_unique<Listener>();
        C* self = object;
        entry->call = [self, method](Args... args) { (self->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>) entry->ownerLife = static_cast<const Object*>(object)->Liveness();
        entry->owner = self;
        entry->key = MethodKey::Of(method);
        return Append(std::move(entry));
    }
    template <typename T, typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T> ListenerToken AddListener(T& object, R (C::*method)(P...)) {
        return AddListener(&object, method);
    }

    bool RemoveListener(ListenerToken token) {
        for (auto& l : listeners_)
            if (!l->removed && l->id == token.id) return MarkRemoved(*l);
        return false;
    }
    template <typename T, typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T>
    bool RemoveListener(T* object, R (C::*method)(P...)) {
        const void* owner = static_cast<C*>(object);
        MethodKey key = MethodKey::Of(method);
        // A dead owner's entry may share the address of a live object made since: not a match.
        for (auto& l : listeners_)
            if (!l->removed && l->owner == owner && l->key == key && !l->OwnerDied()) return MarkRemoved(*l);
        return false;
    }
    template <typename T, typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T>
    bool RemoveListener(T& object, R (C::*method)(P...)) { return RemoveListener(&object, method); }
    // Removes the runtime listeners; the designer's persistent calls stay.
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            if (!l->removed) MarkRemoved(*l);
    }
    int GetListenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l->removed || l->OwnerDied() ? 0 : 1;
        return n;
    }

    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    // Binds a call from code, as data would: `type` is a registered component type or "GameObject".
    void AddPersistentCall(Object& target, std::string type, std::string method, MethodArg argument = {}) {
        persistent_.push_back(
            detail::MakePersistentCall(target, std::move(type), std::move(method), std::move(argument)));
    }
    void ClearPersistentCalls() { persistent_.clear(); }

    // Persistent calls first, then runtime listeners in the order they were added. A listener added
    // during the call waits for the next Invoke; one removed during it is not called. An exception in
    // one is logged and the others still run.
    void Invoke(Args... args) {
        bool destroyed = false;
        bool* outer = destroyedFlag_;
        destroyedFlag_ = &destroyed;
        ++invoking_;
        if (!persistent_.empty()) {
            MethodArg eventArgument;
            if constexpr (sizeof...(Args) == 1) eventArgument = (detail::ToMethodArg(args), ...);
            for (size_t i = 0; i < persistent_.size(); ++i) {
                detail::InvokePersistent(persistent_[i], eventArgument);
                if (destroyed) return Abandon(outer);
            }
        }
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Listener& l = *listeners_[i];
            if (l.removed || !l.call) continue;
            if (l.OwnerDied()) {
                l.removed = hasRemoved_ = true;
                continue;
            }
            try {
                l.call(args...);
            } catch (const std::exception& e) {
                detail::ReportListenerFailure(e.what());
            } catch (...) {
                detail::ReportListenerFailure("unknown exception");
            }
            if (destroyed) return Abandon(outer);
        }
        destroyedFlag_ = outer;
        if (--invoking_ == 0 && hasRemoved_) Compact();
    }

    // Reflection plumbing (FieldTraits below).
    std::vector<PersistentCall>& mutablePersistentCalls() { return persistent_; }

private:
    struct Listener {
        uint64_t id = 0;
        Callback call;
        const void* owner = nullptr;
        MethodKey key;
        std::shared_ptr<detail::Liveness> ownerLife;  // set when the owner is an engine object
        bool removed = false;

        bool OwnerDied() const { return ownerLife && !ownerLife->object; }
    };

    ListenerToken Append(std::unique_ptr<Listener> entry) {
        // Dead owners' entries are swept whenever the list has doubled since the last sweep, so a
        // list that is added to but never invoked stays within twice its live listeners.
        if (listeners_.size() >= sweepAt_) {
            DropDeadOwners();
            sweepAt_ = std::max(kFirstSweep, 2 * listeners_.size());
        }
        entry->id = ++lastId_;
        ListenerToken token{entry->id};
        listeners_.push_back(std::move(entry));
        return token;
    }
    bool MarkRemoved(Listener& l) {
        l.removed = true;
        if (invoking_ > 0) {
            hasRemoved_ = true;
        } else {
            Compact();
        }
        return true;
    }
    void DropDeadOwners() {
        for (auto& l : listeners_)
            if (!l->removed && l->OwnerDied()) l->removed = hasRemoved_ = true;
        if (invoking_ == 0 && hasRemoved_) Compact();
    }
    void Compact() {
        std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
        hasRemoved_ = false;
    }
    // The list was destroyed by one of its own callbacks: touch nothing, tell any outer Invoke.
    static void Abandon(bool* outer) {
        if (outer) *outer = true;
    }

    std::vector<PersistentCall> persistent_;
    // Owned one by one so a callback keeps its storage while later listeners are appended.
    std::vector<std::unique_ptr<Listener>> listeners_;
    static constexpr size_t kFirstSweep = 8;
    size_t sweepAt_ = kFirstSweep;
    uint64_t lastId_ = 0;
    int invoking_ = 0;
    bool hasRemoved_ = false;
    bool* destroyedFlag_ = nullptr;
};

// A callback list as a designer field: read from data, copied by Instantiate with its targets
// remapped into the copy. Declared here so a component header is enough; reflect.h adds the default.
template <typename T, typename>
struct FieldTraits;

template <typename... Args>
struct FieldTraits<CallbackList<Args...>, void> {
    using List = CallbackList<Args...>;
    static std::string Name() { return "callback list"; }
    static void Read(List& v, const Json& j, LoadContext& ctx) {
        detail::ReadPersistentCalls(v.mutablePersistentCalls(), j, ctx, static_cast<int>(sizeof...(Args)));
    }
    static void Write(const List& v, Json& out) { detail::WritePersistentCalls(v.persistentCalls(), out); }
    static void Copy(List& d, const List& s, CloneContext& ctx) {
        detail::CopyPersistentCalls(d.mutablePersistentCalls(), s.persistentCalls(), ctx);
    }
};

}  // namespace engine
