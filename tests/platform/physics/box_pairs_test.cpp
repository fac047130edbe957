/*
 * Checks BoxPairs, a search for overlapping boxes, against a plain comparison of every box with
 * every other. Found collects what the search reports and Expected works out the answer directly,
 * both as sorted pairs of ids with the smaller first, so the two can be compared as they are. The
 * boxes live in a std::list and the tests change them in place between searches, without telling
 * the search.
 */
#include "platform/physics/box_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <utility>
#include <vector>

namespace {

using engine::BoxPairs;

struct Box {
    int id = 0;
    bool open = false;
    btVector3 lo, hi;
};
using Pairs = std::vector<std::pair<int, int>>;

// Boxes that just touch count as overlapping. The test is written as a negated "all true" so that
// a NaN, which makes each comparison false, gives no overlap.
bool Overlap(const Box& a, const Box& b) {
    for (int k = 0; k < 3; ++k)
        if (!(a.lo[k] <= b.hi[k] && b.lo[k] <= a.hi[k])) return false;
    return true;
}

// Duplicates are kept, so a pair reported twice makes the comparison with Expected fail.
Pairs Found(BoxPairs<Box>& search) {
    Pairs out;
    search.ForEachPair([&](Box& x, Box& y) { out.emplace_back(std::min(x.id, y.id), std::max(x.id, y.id)); });
    std::sort(out.begin(), out.end());
    return out;
}

Pairs Expected(const std::list<Box>& boxes) {
    Pairs out;
    for (auto x = boxes.begin(); x != boxes.end(); ++x)
        for (auto y = std::next(x); y != boxes.end(); ++y)
            if ((x->open || y->open) && Overlap(*x, *y))
                out.emplace_back(std::min(x->id, y->id), std::max(x->id, y->id));
    std::sort(out.begin(), out.end());
    return out;
}

// Boxes on a coarse grid (many shared faces and equal low ends), moved, added and removed between
// searches, lying along one axis and then another (and searched again unchanged): every overlapping
// pair with an open box is found exactly once, and no pair of two closed ones.
TEST(BoxPairs, FindsEveryOverlapOnceAsBoxesMoveComeAndGo) {
    // A fixed seed repeats the same sequence of draws on each run with the same library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 12), size(0, 3), coin(0, 1);
    std::list<Box> boxes;  // stable addresses
    BoxPairs<Box> search;
    int nextId = 0;
    // The stretched axis has cells 5 units apart and the others 1, so the boxes spread along that
    // axis. Sizes run from 0 to 3, so flat boxes and single points occur too.
    auto place = [&](Box& b, int stretchAxis) {
        for (int k = 0; k < 3; ++k) {
            const btScalar reach = k == stretchAxis ? 60 : 12;
            b.lo[k] = btScalar(cell(random)) * reach / 12;
            b.hi[k] = b.lo[k] + btScalar(size(random));
        }
    };
    auto add = [&](int stretchAxis) {
        Box& b = boxes.emplace_back();
        b.id = nextId++;
        b.open = coin(random);
        place(b, stretchAxis);
        search.Insert(b, b.open);
    };
    for (int i = 0; i < 60; ++i) add(0);
    for (int round = 0; round < 40; ++round) {
        // Halfway through, the long axis changes from x to z, while boxes not yet moved still lie
        // along x.
        const int axis = round < 20 ? 0 : 2;
        int k = 0;
        for (Box& b : boxes)
            if (k++ % 3 == round % 3) place(b, axis);
        for (int i = 0; i < 3; ++i) add(axis);
        for (int i = 0; i < 2; ++i) {
            auto gone = std::next(boxes.begin(), round * 7 % int(boxes.size()));
            // Erased from the search first, because it needs the box to exist and the next line
            // destroys it.
            search.Erase(*gone);
            boxes.erase(gone);
        }
        ASSERT_EQ(search.size(), boxes.size());
        ASSERT_EQ(Found(search), Expected(boxes)) << "round " << round;
        ASSERT_EQ(Found(search), Expected(boxes)) << "unchanged, round " << round;
    }
}

TEST(BoxPairs, ABoxWithNaNPairsWithNothingAndLeavesTheOthersAlone) {
    const btScalar nan = std::numeric_limits<btScalar>::quiet_NaN();
    std::list<Box> boxes = {
        {0, true, {0, 0, 0}, {2, 2, 2}},
        {1, true, {nan, 0, 0}, {nan, 1, 1}},
        {2, false, {1, 1, 1}, {3, 3, 3}},
        {3, true, {2.5f, 0, 0}, {4, 1.5f, 1.5f}},
    };
    BoxPairs<Box> search;
    for (Box& b : boxes) search.Insert(b, b.open);
    // Box 0 ends at x = 2 and box 3 starts at 2.5, so those two do not meet. Box 2 spans 1 to 3
    // and overlaps both.
    EXPECT_EQ(Found(search), (Pairs{{0, 2}, {2, 3}}));
    boxes.front().lo[0] = nan;  // one that turns NaN after it was sorted
    EXPECT_EQ(Found(search), (Pairs{{2, 3}}));
}

}  // namespace
