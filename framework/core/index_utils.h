#pragma once
// Indices that wrap round a list: a modulo that never goes negative, and the next index or item
// after a position or after an item, circularly.
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Tovrin::Karrow::Common::Extensions {

// In [0, |mod|): ((num rem mod) + |mod|) rem mod. A mod of 0 throws KarrowCommonException.
int ModuloNonNegative(int num, int mod);
float ModuloNonNegative(float num, float mod);

template <typename C>
int WrapIndex(const C& source, int index) {
    return ModuloNonNegative(index, static_cast<int>(std::size(source)));
}

// Position of the first element equal to item (under the comparer), -1 when there is none.
template <typename C, typename T, typename Eq = std::equal_to<>>
int IndexOf(const C& source, const T& item, Eq equalityComparer = {}) {
    int i = 0;
    for (const auto& element : source) {
        if (equalityComparer(element, item)) return i;
        ++i;
    }
    return -1;
}

template <typename C>
bool ContainsIndex(const C& source, int index) {
    return !std::empty(source) && index >= 0 && index < static_cast<int>(std::size(source));
}

// The index after currentIndex; the last wraps to 0.
template <typename T>
int GetNextIndexCircular(const std::vector<T>& list, int currentIndex) {
    return WrapIndex(list, currentIndex + 1);
}
// The index after the first position holding currentItem; an absent item counts as position -1.
// On a list of ints an int argument means an index, so the item form there needs a comparer.
template <typename T, typename Eq>
int GetNextIndexCircular(const std::vector<T>& list, const T& currentItem, Eq equalityComparer) {
    return WrapIndex(list, IndexOf(list, currentItem, equalityComparer) + 1);
}
template <typename T>
requires(!std::is_same_v<T, int>) int GetNextIndexCircular(const std::vector<T>& list, const T& currentItem) {
    return GetNextIndexCircular(list, currentItem, std::equal_to<>{});
}

template <typename T>
const T& GetNextItemCircular(const std::vector<T>& list, int currentIndex) {
    return list[GetNextIndexCircular(list, currentIndex)];
}
template <typename T, typename Eq>
const T& GetNextItemCircular(const std::vector<T>& list, const T& currentItem, Eq equalityComparer) {
    return list[GetNextIndexCircular(list, currentItem, equalityComparer)];
}
template <typename T>
requires(!std::is_same_v<T, int>) const T& GetNextItemCircular(const std::vector<T>& list,
                                                               const T& currentItem) {
    return list[GetNextIndexCircular(list, currentItem)];
}

}  // namespace Tovrin::Karrow::Common::Extensions
