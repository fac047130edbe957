/*
 * Checks that type names are formatted without their namespaces, at the top level and inside
 * template arguments, and that the string helper cuts text at a separator. The nested namespace
 * and templates exist to give the formatter qualified names to shorten.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/type_name.h"

namespace core_tests {
namespace Deep::Inside {
struct Plain {};
template <typename A, typename B>
struct Pair {
    struct Nested {};
};
}  // namespace Deep::Inside

using namespace Tovrin::Karrow::Common;

TEST(FormattedName, DropsNamespacesAndKeepsTemplateArguments) {
    using namespace Deep::Inside;
    EXPECT_EQ(Utils::GetFormattedName<Plain>(), "Plain");
    EXPECT_EQ(Utils::GetFormattedName<int>(), "int");
    EXPECT_EQ(Utils::GetFormattedName<EventBus<LevelStartEvent>>(), "EventBus<LevelStartEvent>");
    EXPECT_EQ((Utils::GetFormattedName<Pair<Plain, Pair<int, LevelStartEvent>>>()),
              "Pair<Plain, Pair<int, LevelStartEvent>>");
    // The enclosing Pair<int, char> is dropped along with the namespaces, template arguments
    // included.
    EXPECT_EQ((Utils::GetFormattedName<Pair<int, char>::Nested>()), "Nested");
}

TEST(FormattedName, BeforeCutsAtTheFirstOccurrence) {
    EXPECT_EQ(Extensions::Before("EventBus`1", "`"), "EventBus");
    EXPECT_EQ(Extensions::Before("a::b::c", "::"), "a");
    // Without the separator the whole text comes back, not an empty string.
    EXPECT_EQ(Extensions::Before("Plain", "`"), "Plain");
}

}  // namespace core_tests
