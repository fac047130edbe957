/*
 * Checks the generator against a fixed output sequence, then its state handling and range bounds.
 * Fixed seeds make each run repeat the same draws.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"

using engine::RandomState;
using engine::Xorshift128;

TEST(Random, MatchesMarsagliasPublishedXorshift128Sequence) {
    Xorshift128 rng(RandomState{123456789u, 362436069u, 521288629u, 88675123u});
    const uint32_t expected[] = {3701687786u, 458299110u, 2500872618u, 3633119408u, 516391518u};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);
}

TEST(Random, StateCanBeReadAndReplacedToRepeatASequence) {
    Xorshift128 rng;
    rng.Seed(42);
    RandomState saved = rng.State();
    int first = rng.Range(0, 1000);
    // The state was saved before the first draw, so restoring it must give that draw again.
    rng.SetState(saved);
    EXPECT_EQ(rng.Range(0, 1000), first);
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeIt) {
    Xorshift128 rng;
    rng.Seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        // Remembers whether the lower bound ever came up, which the bounds checks alone would not
        // show.
        sawLow |= v == 3;
        float f = rng.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range returns its lower bound.
    EXPECT_EQ(rng.Range(5, 5), 5);
}
