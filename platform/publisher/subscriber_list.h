#pragma once
// An ordered list of callbacks, the way the publisher's SDKs expose their notifications: subscribe
// returns a token, invoking calls every subscriber in subscription order. Subscribers may subscribe
// or unsubscribe from inside a call; newcomers are first called on the next invocation. It is not
// engine::CallbackList (events/callback_list.h): an SDK's notifications carry no designer-bound calls,
// so the publisher layer needs no reflection.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::publisher {

struct CallbackToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CallbackToken&) const = default;
};

template <typename... Args>
class SubscriberList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackToken Subscribe(Callback callback) {
        CallbackToken token{++lastId_};
        entries_.push_back({token, std::move(callback)});
        return token;
    }

    // False if the token was not subscribed (already removed, or from another list).
    bool Unsubscribe(CallbackToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        // Walk by token rather than by position so subscribers may edit the list while being called.
        const uint64_t lastAtStart = lastId_;
        uint64_t calledUpTo = 0;
        while (true) {
            const Entry* next = nullptr;
            for (const Entry& entry : entries_) {
                if (entry.token.id > calledUpTo && entry.token.id <= lastAtStart) {
                    next = &entry;
                    break;
                }
            }
            if (!next) return;
            calledUpTo = next->token.id;
            Callback callback = next->callback;  // a copy: the entry may be removed during the call
            if (callback) callback(args...);
        }
    }

    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        CallbackToken token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
};

}  // namespace engine::publisher
