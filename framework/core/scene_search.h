#pragma once
// Searches of the scene hierarchy by tag or layer, null-safe accessors on engine objects that may
// have been destroyed, and the reflected-type ancestry query.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/list_utils.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::Common::Extensions {

// Every descendant of parent (not parent itself) with the tag or on the layer, depth first: each
// child (if it matches), then its own matching descendants.
std::vector<engine::GameObject*> GetChildsWithTag(const engine::Transform& parent, std::string_view tag);
std::vector<engine::GameObject*> GetChildsWithLayer(const engine::Transform& parent, int layer);

// The Ts of the component's object and its active descendants whose object has the tag (or is on
// the layer). Misses are dropped by swapping the last element in, so the order is not the search's.
template <typename T>
std::vector<T*> GetComponentsInChildrenWithTag(const engine::Component& component, std::string_view tag) {
    std::vector<T*> found = component.GetComponentsInChildren<T>();
    for (size_t i = found.size(); i-- > 0;)
        if (!found[i]->gameObject().CompareTag(tag)) Utility::ListUtility::RemoveAtFast(found, i);
    return found;
}
template <typename T>
std::vector<T*> GetComponentsInChildrenWithLayer(const engine::Component& component, int layer) {
    std::vector<T*> found = component.GetComponentsInChildren<T>();
    for (size_t i = found.size(); i-- > 0;)
        if (found[i]->gameObject().layer() != layer) Utility::ListUtility::RemoveAtFast(found, i);
    return found;
}

// getter(object) for an object that is alive, otherwise the default.
template <typename T, typename Getter, typename R = std::invoke_result_t<Getter, T&>>
R Maybe(const engine::Ref<T>& object, Getter getter, R defaultValue = R{}) {
    return object ? getter(*object) : defaultValue;
}
inline engine::GameObject* MaybeGameObject(const engine::Ref<engine::Component>& component) {
    return component ? &component->gameObject() : nullptr;
}
inline engine::Transform* MaybeTransform(const engine::Ref<engine::Component>& component) {
    return component ? &component->transform() : nullptr;
}
inline engine::Transform* MaybeTransform(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}
template <typename C, typename T>
C* MaybeGetComponent(const engine::Ref<T>& object) {
    return object ? object->template GetComponent<C>() : nullptr;
}

// Walks type and its bases for the first one reflected under the class template's name (class
// templates reflect under it: SingletonModule<GameConfig> is "SingletonModule").
bool TryGetClosedGenericAncestorType(const engine::TypeInfo& type, std::string_view targetOpenGenericType,
                                     const engine::TypeInfo*& found);

}  // namespace Tovrin::Karrow::Common::Extensions

namespace Tovrin::Karrow::Common::Utility {

// Identity comparison for hashed containers and searches: two entries are equal only when they
// are the very same object.
template <typename T>
struct ReferenceEqualityComparer {
    bool Equals(const T* a, const T* b) const { return a == b; }
    size_t GetHashCode(const T* object) const { return std::hash<const T*>{}(object); }
    bool operator()(const T* a, const T* b) const { return Equals(a, b); }
    size_t operator()(const T* object) const { return GetHashCode(object); }
    static const ReferenceEqualityComparer& Default() {
        static const ReferenceEqualityComparer instance;
        return instance;
    }
};

}  // namespace Tovrin::Karrow::Common::Utility
