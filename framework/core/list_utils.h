#pragma once
// List and sequence helpers: last elements, removal by swapping with the last, resizing and
// trimming, order-insensitive comparison, stable ordering, non-empty references, repeats and joins.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/value_text.h"
#include "platform/core/random.h"

namespace Tovrin::Karrow::Common {

namespace Utility::ListUtility {

// The last element, or the default value when the list is empty.
template <typename T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}
template <typename T>
T RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw InvalidOperationError("Sequence contains no elements");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}
// O(1) removal that does not keep the order: position i takes the last element.
template <typename T>
void RemoveAtFast(std::vector<T>& list, size_t i) {
    if (i + 1 != list.size()) list[i] = std::move(list.back());
    list.pop_back();
}
// Drops the elements from position sz on, or appends copies of c up to sz.
template <typename T>
void Resize(std::vector<T>& list, size_t sz, const T& c = T{}) {
    list.resize(sz, c);
}

}  // namespace Utility::ListUtility

namespace Extensions {

template <typename T>
T PopLast(std::vector<T>& list) {
    return Utility::ListUtility::RemoveLast(list);
}

// Leaves exactly keepLength elements (the first ones) when the list is longer; a negative length
// counts as 0, and a shorter list is left alone.
template <typename T>
void TrimEnd(std::vector<T>& list, int keepLength) {
    const size_t keep = keepLength < 0 ? 0 : static_cast<size_t>(keepLength);
    if (list.size() > keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
}

// A stable sort by the elements' natural order, into a new list.
template <typename C>
auto Order(const C& source) {
    std::vector<std::decay_t<decltype(*std::begin(source))>> sorted(std::begin(source), std::end(source));
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}

// Both sequences hold the same elements, in any order.
template <typename A, typename B>
bool HasSameElementsWith(const A& first, const B& second) {
    const auto a = Order(first);
    const auto b = Order(second);
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The elements that are not empty references (null pointers or Refs to destroyed objects).
template <typename C>
auto WhereNotNull(const C& source) {
    std::vector<std::decay_t<decltype(*std::begin(source))>> kept;
    for (const auto& element : source)
        if (element) kept.push_back(element);
    return kept;
}

template <typename T>
std::vector<T> Repeat(const T& item, int count) {
    return std::vector<T>(count > 0 ? static_cast<size_t>(count) : 0, item);
}

// The elements' texts joined with the separator.
template <typename C>
std::string JoinToString(const C& source, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& element : source) {
        if (!first) text += separator;
        text += ValueText(element);
        first = false;
    }
    return text;
}

template <typename K, typename V>
void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
    key = pair.first;
    value = pair.second;
}

// Uniform in [0, count).
template <typename T>
int GetRandomIndex(const std::vector<T>& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}
template <typename T>
const T& GetRandomItem(const std::vector<T>& list) {
    return list[GetRandomIndex(list)];
}

}  // namespace Extensions

}  // namespace Tovrin::Karrow::Common
