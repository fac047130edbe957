#pragma once
// How a component query (GetComponent<T> and its relatives) asks "is this component a T?" without a
// dynamic_cast per component: engine object types by a walk of the reflected base chain (pointer
// compares), interfaces (IHitable, IInteractable, ...) by a per-interface table keyed by the
// component's most-derived class, filled by one dynamic_cast the first time a class is seen.
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"

namespace engine::detail {

// Where the T inside a component of one most-derived class lies, relative to the component; the
// layout of a class is fixed, so one dynamic_cast per class answers for every later component.
template <typename T>
class InterfaceTable {
public:
    static T* Find(Component& c) {
        const std::type_info* type = &typeid(c);
        for (const Entry& e : entries())
            if (e.type == type) return e.isA ? Offset(c, e.offset) : nullptr;
        T* t = dynamic_cast<T*>(&c);
        const std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c) : 0;
        entries().push_back({type, offset, t != nullptr});
        return t;
    }

private:
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool isA;
    };
    static T* Offset(Component& c, std::ptrdiff_t offset) {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + offset);
    }
    // Facts about classes, not state of a run: nothing to reset between runs.
    static std::vector<Entry>& entries() {
        static std::vector<Entry> table;
        return table;
    }
};

template <typename T>
T* ComponentAs(Component& c) {
    if constexpr (std::is_same_v<T, Component>) {
        return &c;
    } else if constexpr (DeclaresOwnType<T>) {
        static const TypeInfo& target = T::StaticType();
        return c.GetType().IsA(target) ? static_cast<T*>(&c) : nullptr;
    } else {
        return InterfaceTable<T>::Find(c);
    }
}

}  // namespace engine::detail
