/*
 * Pins down the edge cases of the general helpers: wrapping arithmetic, circular list access,
 * range and mask maths, list editing, selection by criterion and constrained random values. Most
 * checks are plain input and result pairs, so the expected numbers serve as the contract for zero,
 * negative, empty, missing and tied input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/index_utils.h"
#include "framework/core/list_utils.h"
#include "framework/core/random_utils.h"
#include "framework/core/selection.h"
#include "framework/core/value_extensions.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using namespace Tovrin::Karrow::Common::Utility;
using engine::Vector3;

TEST(ModuloNonNegative, StaysInTheModulusRange) {
    // Results lie from 0 up to, but not including, the absolute modulus. For {-5, -3} the sign of
    // -3 is ignored: -5 + 2 * 3 = 1.
    const std::pair<std::pair<int, int>, int> ints[] = {
        {{-1, 5}, 4}, {{7, 5}, 2}, {{-5, -3}, 1}, {{-7, 3}, 2}, {{6, 3}, 0}};
    for (const auto& [args, expected] : ints)
        EXPECT_EQ(Extensions::ModuloNonNegative(args.first, args.second), expected);
    EXPECT_FLOAT_EQ(Extensions::ModuloNonNegative(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Extensions::ModuloNonNegative(5.5f, 2.0f), 1.5f);
}

TEST(ModuloNonNegative, AZeroModulusThrowsTheOutOfRangeError) {
    const std::string expected =
        "mod is out of range with a value of 0\nDetails: Right-hand side operand a modulo operation cannot "
        "be 0.";
    // The unary plus turns the lambdas into plain function pointers, giving the braced list a
    // single element type to deduce. The last one reaches the same error through WrapIndex, where
    // the empty list's size becomes the zero modulus.
    for (auto op :
         {+[] { Extensions::ModuloNonNegative(5, 0); }, +[] { Extensions::ModuloNonNegative(5.0f, 0.0f); },
          +[] { Extensions::WrapIndex(std::vector<int>{}, 3); }}) {
        try {
            op();
            ADD_FAILURE() << "no exception";
        } catch (const KarrowCommonException& e) {
            EXPECT_EQ(e.what(), expected);
            // The outer exception carries the message, and the specific error type is kept inside
            // it; callers that need the type have to rethrow the inner one.
            EXPECT_THROW(std::rethrow_exception(e.InnerException()), ArgumentOutOfRangeError);
        }
    }
}

TEST(CircularIndices, WrapRoundTheList) {
    const std::vector<std::string> words{"a", "b", "c"};
    EXPECT_EQ(Extensions::GetNextIndexCircular(words, 2), 0);
    EXPECT_EQ(Extensions::GetNextIndexCircular(words, 0), 1);
    EXPECT_EQ(Extensions::GetNextIndexCircular(words, std::string("b")), 2);
    // A missing item gives 0, the same as stepping on from the -1 that IndexOf reports, so it
    // cannot be told apart from a wrap at the end.
    EXPECT_EQ(Extensions::GetNextIndexCircular(words, std::string("zzz")), 0);
    EXPECT_EQ(Extensions::GetNextItemCircular(words, std::string("c")), "a");
    const auto sameLetter = [](const std::string& a, const std::string& b) { return a[0] == b[0]; };
    // The comparer matches "bee" to "b" at index 1, so the next item is "c".
    EXPECT_EQ(Extensions::GetNextItemCircular(words, std::string("bee"), sameLetter), "c");

    const std::vector<int> numbers{10, 20, 30};
    EXPECT_EQ(Extensions::GetNextIndexCircular(numbers, 1), 2);  // an int is an index here
    // Passing a comparer selects the search by value: 20 sits at index 1, so the next index is 2.
    // Without it, 20 would be taken as an index.
    EXPECT_EQ(Extensions::GetNextIndexCircular(numbers, 20, std::equal_to<>{}), 2);
    EXPECT_EQ(Extensions::IndexOf(numbers, 30), 2);
    EXPECT_EQ(Extensions::IndexOf(numbers, 31), -1);
    EXPECT_TRUE(Extensions::ContainsIndex(numbers, 2));
    EXPECT_FALSE(Extensions::ContainsIndex(numbers, 3));
    EXPECT_FALSE(Extensions::ContainsIndex(numbers, -1));
    EXPECT_FALSE(Extensions::ContainsIndex(std::vector<int>{}, 0));
}

TEST(MovingValues, MoveTowardsZeroNeverPassesIt) {
    EXPECT_EQ(Extensions::MoveTowardsZero(-0.3f, 1), 0.0f);
    // A negative step leaves the value where it is instead of pushing it away from zero.
    EXPECT_EQ(Extensions::MoveTowardsZero(5, -1), 5.0f);
    EXPECT_EQ(Extensions::MoveTowardsZero(5, 2), 3.0f);
    EXPECT_EQ(Extensions::MoveTowardsZero(-5, 2), -3.0f);
    EXPECT_EQ(Extensions::MoveTowardsZero(1e-44f, 0), 0.0f);  // too close to tell from 0
    // The arguments are value, target and step: 10 moves by 4 to 6, while 3 stops at the target 4
    // instead of going on to 7.
    EXPECT_EQ(Extensions::MoveTowards(10, 4, 4), 6.0f);
    EXPECT_EQ(Extensions::MoveTowards(3, 4, 4), 4.0f);
}

TEST(ValueHelpers, RangesMasksAndVectors) {
    EXPECT_FLOAT_EQ(Extensions::ConvertRange(5, 0, 10, 100, 200), 150);
    // 20 lies two source widths above 0, so the result is 100 + 2 * 100 = 300.
    EXPECT_FLOAT_EQ(Extensions::ConvertRange(20, 0, 10, 100, 200), 300);  // unclamped
    EXPECT_FLOAT_EQ(Extensions::ConvertRangeFrom01(0.25f, 4, 8), 5);
    EXPECT_FLOAT_EQ(Extensions::NormalizeRange(6, 4, 8), 0.5f);
    // A zero-width range divides by zero and gives an infinity rather than an error, so callers
    // must handle equal bounds themselves.
    EXPECT_TRUE(std::isinf(Extensions::ConvertRangeTo01(1, 2, 2)));
    EXPECT_TRUE(Extensions::ContainsLayerRaw(0b1000, 3));
    // Layer numbers wrap at 32, so 35 tests the same bit as 3.
    EXPECT_TRUE(Extensions::ContainsLayerRaw(0b1000, 35));
    EXPECT_FALSE(Extensions::ContainsLayerRaw(0b1000, 2));
    EXPECT_TRUE(Extensions::ContainsLayerShifted(0b1110, 0b0110));
    // Every bit of the second mask must be in the first. Bit 1 is shared here but bit 0 is not, so
    // a partial overlap fails; an empty mask is contained even in an empty one.
    EXPECT_FALSE(Extensions::ContainsLayerShifted(0b1110, 0b0011));
    EXPECT_TRUE(Extensions::ContainsLayerShifted(0, 0));
    EXPECT_EQ(Extensions::WithY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(Extensions::OnlyZ(Vector3(1, 2, 3)), Vector3(0, 0, 3));
    EXPECT_EQ(Extensions::ClampNeg1Pos1(engine::Vector2(-3, 0.5f)), engine::Vector2(-1, 0.5f));
    EXPECT_EQ(MathUtility::Sign(0), 0);
    EXPECT_EQ(MathUtility::Sign(-0.1f), -1);
    // The range comes first and the value last, unlike NormalizeRange, which takes the value
    // first: (5 - 2) / (4 - 2) = 1.5.
    EXPECT_FLOAT_EQ(MathUtility::InverseLerpUnclamped(2, 4, 5), 1.5f);
    EXPECT_EQ(Vector3Utility::Divide(Vector3(4, 9, 1), Vector3(2, 3, 4)), Vector3(2, 3, 0.25f));
    EXPECT_EQ(Vector3Utility::MaxValue.x, std::numeric_limits<float>::max());
}

TEST(Lists, TrimResizeRemoveAndCompare) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    // The second argument is the count to keep, not the count to remove. A count above the size,
    // as in the next call, changes nothing.
    Extensions::TrimEnd(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    Extensions::TrimEnd(list, 5);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    ListUtility::Resize(list, 4, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 9, 9}));
    // The last element moves into the freed slot, so {1, 2, 9, 9} becomes {9, 2, 9}. Order is not
    // kept, so do not use this where order matters.
    ListUtility::RemoveAtFast(list, 0);
    EXPECT_EQ(list, (std::vector<int>{9, 2, 9}));
    EXPECT_EQ(Extensions::PopLast(list), 9);
    EXPECT_EQ(ListUtility::GetLast(list), 2);
    // Reading the last item of an empty list gives the default value, while removing it throws.
    EXPECT_EQ(ListUtility::GetLast(std::vector<int>{}), 0);
    std::vector<int> empty;
    EXPECT_THROW(ListUtility::RemoveLast(empty), InvalidOperationError);
    EXPECT_TRUE(Extensions::HasSameElementsWith(std::vector<int>{3, 1, 2}, std::vector<int>{1, 2, 3}));
    // Both lists hold the same distinct values; they differ in how often each occurs, so
    // duplicates count.
    EXPECT_FALSE(Extensions::HasSameElementsWith(std::vector<int>{1, 1, 2}, std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Extensions::Order(std::vector<int>{3, 1, 2}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Extensions::JoinToString(Extensions::Repeat(std::string("ab"), 3), "-"), "ab-ab-ab");
    EXPECT_EQ(Extensions::JoinToString(std::vector<float>{1.5f, 2}, ", "), "1.5, 2");
}

TEST(Selection, FittestClosestAndFarthest) {
    const std::vector<Vector3> points{{3, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {5, 0, 0}};
    EXPECT_EQ(LinqToScene::SelectClosest(points, Vector3::Zero()),
              Vector3(-1, 0, 0));  // the later of two ties
    EXPECT_EQ(LinqToScene::SelectFarthest(points, Vector3::Zero()), Vector3(5, 0, 0));
    int calls = 0;
    // The comparer says whether the leader stays: 4 > 9 is false, so 9 takes over, and 9 > 2 keeps
    // it.
    const auto best = SelectionUtilities::SelectFittest(
        std::vector<int>{4, 9, 2}, [&](int v) { return ++calls, v; },
        [](int leader, int c) { return leader > c; });
    EXPECT_EQ(best, 9);
    EXPECT_EQ(calls, 3);  // each criterion once
    try {
        LinqToScene::SelectClosest(std::vector<Vector3>{}, Vector3::Zero());
        ADD_FAILURE() << "no exception";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

TEST(RandomValues, ExcludedValuesAreNeverDrawn) {
    // A fixed seed makes the 200 rounds repeatable.
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(Utils::GetRandomIntExcept(0, 3, 1), 1);
        // The upper bound is exclusive. From 0 to 3, excluding 0, 2 and 3 leaves 1 as the sole
        // possible result.
        const int v = Utils::GetRandomIntExcept(0, 4, std::vector<int>{0, 2, 3});
        EXPECT_EQ(v, 1);
        EXPECT_NE(Utils::GetRandomUppercaseEnglishLetter("ABCDEFGHIJKLMNOPQRSTUVWXY"), 'A');
        const Vector3 p = Vector3Utility::GetRandomXZUnit();
        // The vector's length may be anything up to 1, so it is a point within the unit circle and
        // not a normalised direction.
        EXPECT_LE(p.x * p.x + p.z * p.z, 1.0f);
        EXPECT_EQ(p.y, 0);
    }
    EXPECT_EQ(Utils::GetRandomUppercaseString(4, "ABCDEFGHIJKLMNOPQRSTUVWXY"), "ZZZZ");
    // The generator is called again until the predicate accepts: 1 and 2 are rejected, then 3 is
    // returned.
    EXPECT_EQ(Utils::ConditionalGenerate<int>([](int v) { return v > 2; }, [n = 0]() mutable { return ++n; }),
              3);
}

}  // namespace core_tests
