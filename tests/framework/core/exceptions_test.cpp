/*
 * Checks the wording of the framework's exceptions and the typed errors they carry inside, along
 * with the text that DebugLogger builds from name and value pairs. The factory functions produce a
 * readable outer message and keep the specific error as an inner exception, which the tests
 * rethrow to examine its type and fields.
 */
#include "framework/core/exceptions.h"

#include <gtest/gtest.h>

#include "framework/core/debug_logger.h"
#include "framework/core/splash_screen_events.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

TEST(KarrowCommonException, OutOfRangeAddsADetailsLineOnlyWhenThereAreDetails) {
    struct Case {
        const char* details;
        const char* message;
    };
    // Details made only of spaces count as none, so the third case ends without a Details line
    // just as the empty one does.
    for (const Case& c :
         {Case{"Right-hand side operand a modulo operation cannot be 0.",
               "mod is out of range with a value of 0\nDetails: Right-hand side operand a modulo "
               "operation cannot be 0."},
          Case{"", "mod is out of range with a value of 0"},
          Case{"   ", "mod is out of range with a value of 0"}}) {
        const auto e = KarrowCommonException::FromArgumentOutOfRange("mod", 0, c.details);
        EXPECT_EQ(std::string(e.what()), c.message);
        try {
            // Rethrowing is the way to reach the typed error behind the pointer. An inner error of
            // another type would escape this catch and fail the test.
            std::rethrow_exception(e.InnerException());
        } catch (const ArgumentOutOfRangeError& inner) {
            EXPECT_EQ(inner.ParamName(), "mod");
            EXPECT_EQ(inner.ActualValue(), "0");
        }
    }
}

TEST(KarrowCommonException, OutOfRangePrintsEnumerationsByName) {
    using Tovrin::Karrow::Common::SplashScreen::SplashScreenLifetimeStage;
    EXPECT_STREQ(
        KarrowCommonException::FromArgumentOutOfRange("lifetimeStage", SplashScreenLifetimeStage::AfterFadeIn)
            .what(),
        "lifetimeStage is out of range with a value of AfterFadeIn");
    // No enumerator has the value 7, so the message falls back to the number instead of failing on
    // the missing name.
    EXPECT_STREQ(KarrowCommonException::FromArgumentOutOfRange("lifetimeStage",
                                                               static_cast<SplashScreenLifetimeStage>(7))
                     .what(),
                 "lifetimeStage is out of range with a value of 7");
}

TEST(KarrowCommonException, NotSupportedKeepsTheMessageInside) {
    const auto e = KarrowCommonException::FromNotSupported("no such thing");
    EXPECT_STREQ(e.what(), "no such thing");
    EXPECT_THROW(std::rethrow_exception(e.InnerException()), NotSupportedError);
    const KarrowException& base = e;
    // An exception built directly from a message has no inner error, so callers must test the
    // pointer before they rethrow it.
    EXPECT_FALSE(KarrowException("plain").InnerException());
    EXPECT_EQ(base.Message(), "no such thing");
}

TEST(PossibleInfiniteLoopException, Messages) {
    EXPECT_STREQ(PossibleInfiniteLoopException().what(), "Possible infinite loop!");
    EXPECT_STREQ(PossibleInfiniteLoopException(500).what(),
                 "Possible infinite loop! Loop is not finished in 500 cycle.");
    // A handler for KarrowException therefore does not catch this one. Changing the base class
    // stops the build here.
    static_assert(!std::is_base_of_v<KarrowException, PossibleInfiniteLoopException>);
}

TEST(DebugLogger, InfoFastJoinsNameValuePairs) {
    using Bundle = DebugLogger::NameValueBundle<int>;
    // The bundle takes the value first and the name second, but the text puts the name first: {1,
    // "a"} becomes "a : 1".
    EXPECT_EQ(DebugLogger::InfoFast(std::vector<Bundle>{{1, "a"}, {2, "b"}}), "a : 1, b : 2");
    // A bundle without a name keeps the separator, so the text starts with a space.
    EXPECT_EQ(DebugLogger::InfoFast(std::vector<Bundle>{Bundle(7)}), " : 7");
    EXPECT_EQ(DebugLogger::InfoFast(std::vector<Bundle>{}), "");
}

}  // namespace core_tests
