#pragma once
// Choosing one element of a sequence: the fittest by a criterion and a comparer, the closest or
// farthest from a point, and component lookups over sequences of objects.
#include <iterator>
#include <vector>

#include "framework/core/exceptions.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::Common::Utility {

namespace SelectionUtilities {
// The first element leads; each later one takes the lead unless criteriaComparer(leader's
// criterion, its criterion) is true. Throws InvalidOperationError on an empty sequence.
template <typename C, typename Criterion, typename Comparer>
auto SelectFittest(const C& source, Criterion criteriaCalculator, Comparer criteriaComparer) {
    auto it = std::begin(source);
    const auto end = std::end(source);
    if (it == end) throw InvalidOperationError("Sequence contains no elements");
    auto leader = *it;
    auto leaderCriterion = criteriaCalculator(leader);
    for (++it; it != end; ++it) {
        auto criterion = criteriaCalculator(*it);
        if (!criteriaComparer(leaderCriterion, criterion)) {
            leader = *it;
            leaderCriterion = criterion;
        }
    }
    return leader;
}
}  // namespace SelectionUtilities

namespace LinqToScene {

inline engine::Vector3 WorldPositionOf(const engine::Vector3& point) {
    return point;
}
inline engine::Vector3 WorldPositionOf(const engine::Transform* t) {
    return t->position();
}
inline engine::Vector3 WorldPositionOf(const engine::GameObject* o) {
    return o->transform().position();
}
inline engine::Vector3 WorldPositionOf(const engine::Component* c) {
    return c->transform().position();
}

// On equal distances the later element wins.
template <typename C>
auto SelectClosest(const C& source, const engine::Vector3& reference) {
    return SelectionUtilities::SelectFittest(
        source, [&](const auto& e) { return (WorldPositionOf(e) - reference).SqrMagnitude(); },
        [](float leader, float contender) { return leader < contender; });
}
template <typename C>
auto SelectFarthest(const C& source, const engine::Vector3& reference) {
    return SelectionUtilities::SelectFittest(
        source, [&](const auto& e) { return (WorldPositionOf(e) - reference).SqrMagnitude(); },
        [](float leader, float contender) { return leader > contender; });
}

template <typename T>
T* ComponentOf(const engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
template <typename T>
T* ComponentOf(const engine::Component* c) {
    return c ? c->GetComponent<T>() : nullptr;
}

// Each element's T, null where it has none.
template <typename T, typename C>
std::vector<T*> SelectComponent(const C& source) {
    std::vector<T*> found;
    for (const auto& element : source) found.push_back(ComponentOf<T>(element));
    return found;
}
template <typename T, typename C>
T* FirstComponentOrDefault(const C& source) {
    for (const auto& element : source)
        if (T* t = ComponentOf<T>(element)) return t;
    return nullptr;
}
// Throws InvalidOperationError when no element has a T.
template <typename T, typename C>
T& FirstComponent(const C& source) {
    if (T* t = FirstComponentOrDefault<T>(source)) return *t;
    throw InvalidOperationError("Sequence contains no elements");
}

}  // namespace LinqToScene

}  // namespace Tovrin::Karrow::Common::Utility
