#pragma once
// The service locator for scene objects: providers register under a type (usually an interface)
// with a priority and remove themselves when they stop; consumers ask for the current provider.
// Entries stay sorted by priority, highest first, the earliest registration first among equals.
// Providers are engine objects (components), held as Ref so a destroyed one reads empty.
#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/static_reset.h"

namespace Tovrin::Karrow::Common {

template <typename TInterface>
struct InterfaceBusEntry {
    int priority;
    engine::Ref<TInterface> reference;
};

template <typename TInterface>
class InterfaceBus {
public:
    static constexpr int DEFAULT_PRIORITY = 0;

    // No check for an existing entry: registering an object twice gives two entries.
    static void Register(TInterface* reference, int priority = DEFAULT_PRIORITY) {
        auto& entries = Entries();
        entries.push_back({priority, engine::Ref<TInterface>(reference)});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.priority > b.priority; });
    }

    // Removes the first entry naming this very object; nothing happens when there is none.
    static void Remove(const TInterface* reference) {
        auto& entries = Entries();
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.reference.Get() == reference; });
        if (found != entries.end()) entries.erase(found);
    }

    // The provider with the highest priority; empty when nobody is registered.
    static engine::Ref<TInterface> Get() {
        const auto& entries = Entries();
        return entries.empty() ? engine::Ref<TInterface>() : entries.front().reference;
    }

    static std::vector<engine::Ref<TInterface>> GetAll() {
        std::vector<engine::Ref<TInterface>> all;
        for (const auto& e : Entries()) all.push_back(e.reference);
        return all;
    }

    static int GetEntryCount() { return static_cast<int>(Entries().size()); }

private:
    // Registrations live until removed, also past their provider's destruction: providers remove
    // themselves when disabled.
    static std::vector<InterfaceBusEntry<TInterface>>& Entries() {
        static std::vector<InterfaceBusEntry<TInterface>> entries;
        static engine::StaticResetRegistration reset{[] { Entries().clear(); }};
        return entries;
    }
};

}  // namespace Tovrin::Karrow::Common
