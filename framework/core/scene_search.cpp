/*
 * Collects scene objects by recursing through a transform's children, and looks up a type's
 * ancestry by name. The two object searches differ only in the predicate they hand to one shared
 * walk, which appends to a vector owned by the calling function. Nothing is cached, so each search
 * walks the subtree again.
 */
#include "framework/core/scene_search.h"

namespace Tovrin::Karrow::Common::Extensions {
namespace {
template <typename Match>
void CollectDescendants(const engine::Transform& parent, Match match, std::vector<engine::GameObject*>& out) {
    for (engine::Transform* child : parent.children()) {
        // A child that fails the test is still descended into, so matches below it are found.
        if (match(child->gameObject())) out.push_back(&child->gameObject());
        CollectDescendants(*child, match, out);
    }
}
}  // namespace

std::vector<engine::GameObject*> GetChildsWithTag(const engine::Transform& parent, std::string_view tag) {
    std::vector<engine::GameObject*> found;
    CollectDescendants(
        parent, [&](const engine::GameObject& o) { return o.CompareTag(tag); }, found);
    return found;
}

std::vector<engine::GameObject*> GetChildsWithLayer(const engine::Transform& parent, int layer) {
    std::vector<engine::GameObject*> found;
    CollectDescendants(
        parent, [&](const engine::GameObject& o) { return o.layer() == layer; }, found);
    return found;
}

bool TryGetClosedGenericAncestorType(const engine::TypeInfo& type, std::string_view targetOpenGenericType,
                                     const engine::TypeInfo*& found) {
    for (const engine::TypeInfo* t = &type; t; t = t->base)
        if (t->name == targetOpenGenericType) {
            found = t;
            return true;
        }
    // A miss overwrites found, so a value the caller left there does not survive.
    found = nullptr;
    return false;
}

}  // namespace Tovrin::Karrow::Common::Extensions
