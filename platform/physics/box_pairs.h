#pragma once
// Every pair of overlapping boxes among a few hundred, found each time by sorting the boxes by
// their low end along one axis and sweeping along it. The order is kept from one search to the
// next, so re-sorting boxes that moved a little is nearly free, and when no box has changed at all
// the last search's pairs are simply given again. A box is `open` or `closed`: two
// closed boxes never pair, so the search never walks among them (a level's many solid colliders
// cost nothing against each other).
//
// `T` has `btVector3 lo, hi`, the box's corners, which may change between searches. Boxes touching
// at a face or corner overlap. A box with a NaN coordinate overlaps nothing and leaves the others'
// pairs intact.
#include <LinearMath/btVector3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class BoxPairs {
public:
    void Insert(T& item, bool open) {
        (open ? open_ : closed_).push_back({&item, 0, 0, item.lo, item.hi});
        changed_ = true;
    }
    void Erase(T& item) {
        changed_ = true;
        for (std::vector<Entry>* list : {&open_, &closed_})
            for (auto it = list->begin(); it != list->end(); ++it)
                if (it->item == &item) {
                    list->erase(it);
                    return;
                }
    }
    size_t size() const { return open_.size() + closed_.size(); }

    // Calls f(x, y) once for each overlapping pair with at least one open box; f must not insert
    // or erase.
    template <typename F>
    void ForEachPair(F&& f) {
        if (Refresh()) {
            Sort(open_);
            Sort(closed_);
            found_.clear();
            auto keep = [this](T& x, T& y) { found_.emplace_back(&x, &y); };
            for (size_t i = 0; i < open_.size(); ++i)
                for (size_t j = i + 1; j < open_.size() && open_[j].low <= open_[i].high; ++j)
                    if (Overlap(open_[i], open_[j])) keep(*open_[i].item, *open_[j].item);
            // An open box and a closed one are met from whichever starts first, the open one on a tie.
            Cross(open_, closed_, false, keep);
            Cross(closed_, open_, true, keep);
        }
        for (const auto& [x, y] : found_) f(*x, *y);
    }

private:
    // A box as last read, with its span along the sweep's axis.
    struct Entry {
        T* item;
        btScalar low = 0, high = 0;
        btVector3 lo, hi;
    };

    // Reads every box once into the lists (the sweep then stays in their compact storage) and
    // sweeps along the axis along which the boxes spread most, which separates the most pairs.
    // False when nothing has changed since the last search.
    bool Refresh() {
        bool changed = changed_;
        changed_ = false;
        btVector3 lo(kInf, kInf, kInf), hi(-kInf, -kInf, -kInf);
        for (std::vector<Entry>* list : {&open_, &closed_})
            for (Entry& e : *list) {
                if (!Same(e.lo, e.item->lo) || !Same(e.hi, e.item->hi)) {
                    e.lo = e.item->lo;
                    e.hi = e.item->hi;
                    changed = true;
                }
                lo.setMin(e.lo);
                hi.setMax(e.lo);
            }
        if (!changed) return false;
        const int axis = (hi - lo).maxAxis();
        for (std::vector<Entry>* list : {&open_, &closed_})
            for (Entry& e : *list) {
                // NaN sorts last, so it never breaks the order of the others.
                e.low = std::isnan(e.lo[axis]) ? kInf : e.lo[axis];
                e.high = e.hi[axis];
            }
        return true;
    }
    // Bit for bit, so that a box left NaN counts as unchanged.
    static bool Same(const btVector3& a, const btVector3& b) {
        return std::memcmp(&a[0], &b[0], 3 * sizeof(btScalar)) == 0;
    }
    static bool Overlap(const Entry& a, const Entry& b) {
        for (int k = 0; k < 3; ++k)
            if (!(a.lo[k] <= b.hi[k] && b.lo[k] <= a.hi[k])) return false;
        return true;
    }
    static void Sort(std::vector<Entry>& list) {
        for (size_t i = 1; i < list.size(); ++i) {
            if (!(list[i - 1].low > list[i].low)) continue;
            const Entry entry = list[i];
            size_t k = i;
            for (; k > 0 && list[k - 1].low > entry.low; --k) list[k] = list[k - 1];
            list[k] = entry;
        }
    }
    // Each box of `from` against the boxes of `to` starting within its span (at or after its own
    // start, or strictly after it when `after`).
    template <typename F>
    static void Cross(const std::vector<Entry>& from, const std::vector<Entry>& to, bool after, F& f) {
        size_t start = 0;
        for (const Entry& x : from) {
            while (start < to.size() && (to[start].low < x.low || (after && to[start].low == x.low))) ++start;
            for (size_t j = start; j < to.size() && to[j].low <= x.high; ++j)
                if (Overlap(x, to[j])) after ? f(*to[j].item, *x.item) : f(*x.item, *to[j].item);
        }
    }

    static constexpr btScalar kInf = std::numeric_limits<btScalar>::infinity();
    std::vector<Entry> open_, closed_;
    std::vector<std::pair<T*, T*>> found_;  // by the last search
    bool changed_ = false;                  // a box came or went since
};

}  // namespace engine
