/*
 * Drives EventBus through its static add, remove and emit calls and compares the order of the
 * calls that result. The listener list belongs to the event type, not to an object, so listeners
 * stay until they are removed or the statics are reset. The fixture installs the configuration the
 * bus needs, then keeps four named probes that append to one shared log; a probe may also run code
 * in the middle of a delivery. Further listener types cover inheritance, equality and a destroyed
 * object, and the last tests cover logging, a missing configuration and allocations.
 */
#include "framework/core/event_bus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/ad_events.h"
#include "framework/core/game_events.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "tests/framework/core/allocation_counter.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

struct Ping {
    int value = 0;
};
using PingBus = EventBus<Ping>;

// A listener that records its name and can act during its call.
struct Probe {
    std::string name;
    std::vector<std::string>* calls = nullptr;
    // Runs after the name is logged, so a probe that throws or removes itself still shows up in
    // the calls.
    std::function<void()> during;

    void OnPing(engine::Object*, const Ping&) {
        calls->push_back(name);
        if (during) during();
    }
    void OnPingByValue(engine::Object*, Ping) { calls->push_back(name + " by value"); }
    // Holds this probe's address, so the probe must not move while it listens. Each call builds an
    // equal listener, so nobody has to keep the first one to remove it.
    EventListener<Ping> Listener() { return {this, &Probe::OnPing}; }
};

class EventBusTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        config = &InstallBusConfig(false);
        // The vector is filled before a listener is taken from it; growing it later could move the
        // probes away from the addresses the bus holds.
        for (const char* name : {"A", "B", "C", "D"}) probes.push_back({name, &calls, {}});
    }

public:
    // Only 'A' to 'D' are valid: 'C' gives probes[2].
    Probe& P(char name) { return probes[name - 'A']; }
    // The reset drops the listeners and the configuration's instance, so a new configuration goes
    // in at once. The probes and their during functions survive it.
    void ResetBus() {
        engine::StaticReset::ResetAll();
        config = &InstallBusConfig(false);
    }
    // The last letter is the newest listener and so the first to be called.
    void Add(std::string_view names) {
        for (char n : names) PingBus::AddListener(P(n).Listener());
    }
    std::vector<std::string> EmitAndCollect() {
        calls.clear();
        PingBus::Emit(nullptr, Ping{});
        return calls;
    }

    EventBusConfigModule* config = nullptr;
    std::vector<std::string> calls;
    std::vector<Probe> probes;
};

using Calls = std::vector<std::string>;

TEST_F(EventBusTest, DeliversNewestFirstAndCountsDuplicates) {
    Add("ABC");
    EXPECT_EQ(EmitAndCollect(), (Calls{"C", "B", "A"}));
    Add("A");
    EXPECT_EQ(PingBus::GetListenerCount(), 4);
    EXPECT_EQ(EmitAndCollect(), (Calls{"A", "C", "B", "A"}));
    PingBus::RemoveListener(P('A').Listener());  // the first copy, from the front
    // The copy added first is the one removed: the walk A, C, B, A loses its last entry, and the
    // newer A still leads.
    EXPECT_EQ(EmitAndCollect(), (Calls{"A", "C", "B"}));
}

TEST_F(EventBusTest, ListenersAreEqualByObjectAndMemberFunction) {
    Add("AB");
    PingBus::RemoveListener({&P('A'), &Probe::OnPingByValue});  // same object, other function
    PingBus::RemoveListener({&P('C'), &Probe::OnPing});         // other object, same function
    // Neither call above matched, since both the object and the function have to be equal.
    EXPECT_EQ(PingBus::GetListenerCount(), 2);
    PingBus::AddListener({&P('C'), &Probe::OnPingByValue});
    EXPECT_EQ(EmitAndCollect(), (Calls{"C by value", "B", "A"}));
    PingBus::RemoveListener(EventListener<Ping>(&P('A'), &Probe::OnPing));
    EXPECT_EQ(EmitAndCollect(), (Calls{"C by value", "B"}));
}

TEST_F(EventBusTest, RemovalInALongListTakesTheFirstEqualEntryWhereverItSits) {
    // Long enough that the search runs over several blocks; the same object listens with another
    // function before its copies, and its two copies sit in different blocks.
    std::vector<Probe> many(30);
    for (size_t i = 0; i < many.size(); ++i) many[i] = {std::to_string(i), &calls, {}};
    Probe& twice = many[0];
    for (size_t i = 1; i < many.size(); ++i) {
        // With these extras the list holds 32 entries; counted from 0 in order of adding, the
        // copies of probe 0 sit at 9 and 26.
        if (i == 3) PingBus::AddListener({&twice, &Probe::OnPingByValue});
        if (i == 9 || i == 25) PingBus::AddListener(twice.Listener());
        PingBus::AddListener(many[i].Listener());
    }
    const int before = PingBus::GetListenerCount();
    PingBus::RemoveListener(twice.Listener());
    PingBus::RemoveListener(many[17].Listener());
    PingBus::RemoveListener(many[29].Listener());  // the newest
    PingBus::RemoveListener(many[1].Listener());   // the oldest
    EXPECT_EQ(PingBus::GetListenerCount(), before - 4);
    Calls expected;
    // Walks from newest to oldest. At one index the probe itself was added after the extra entry,
    // so its name comes first; index 9 adds nothing extra because its copy is the one removed.
    for (size_t i = many.size() - 1; i >= 1; --i) {
        if (i != 29 && i != 17 && i != 1) expected.push_back(many[i].name);
        if (i == 25) expected.push_back("0");  // the copy added later stays
        if (i == 3) expected.push_back("0 by value");
    }
    EXPECT_EQ(EmitAndCollect(), expected);
}

struct Base {
    virtual ~Base() = default;
    virtual void OnPing(engine::Object*, const Ping&) {}
};
// Comes first in Derived and Loud, so the second base starts at another address than the whole
// object.
struct Other {
    virtual ~Other() = default;
    int padding = 0;
};
struct Derived : Other, Base {};

TEST_F(EventBusTest, AListenerBuiltThroughABasePointerMatches) {
    Derived d;
    PingBus::AddListener({&d, &Derived::OnPing});
    // Derived does not override OnPing, so both lines name Base's function; the object pointers
    // differ in address and still have to match.
    PingBus::RemoveListener({static_cast<Base*>(&d), &Base::OnPing});
    EXPECT_EQ(PingBus::GetListenerCount(), 0);
}

// Members reached through a base in second place, virtual overrides, a base's own member and a
// const member: each call lands in the right function with the right object.
struct Speaker {
    virtual ~Speaker() = default;
    std::string name;
    std::vector<std::string>* calls = nullptr;
    virtual void OnPing(engine::Object*, const Ping& e) {
        calls->push_back(name + " speaks " + std::to_string(e.value));
    }
    void OnPingPlain(engine::Object*, const Ping&) { calls->push_back(name + " plain"); }
};
struct Loud : Other, Speaker {
    void OnPing(engine::Object*, const Ping& e) override {
        calls->push_back(name + " shouts " + std::to_string(e.value));
    }
    void OnPingConst(engine::Object*, const Ping&) const { calls->push_back(name + " const"); }
};

TEST_F(EventBusTest, EachListenerCallsItsObjectsMember) {
    Loud loud;
    loud.name = "loud";
    loud.calls = &calls;
    Speaker quiet;
    quiet.name = "quiet";
    quiet.calls = &calls;
    PingBus::AddListener({static_cast<Speaker*>(&loud), &Speaker::OnPing});  // the override runs
    PingBus::AddListener({&loud, &Speaker::OnPingPlain});
    PingBus::AddListener({&loud, &Loud::OnPingConst});
    PingBus::AddListener({&quiet, &Speaker::OnPing});
    calls.clear();
    PingBus::Emit(nullptr, Ping{7});
    EXPECT_EQ(calls, (Calls{"quiet speaks 7", "loud const", "loud plain", "loud shouts 7"}));
    // Built from a Loud pointer although it was added through a Speaker pointer; both mean the
    // same subobject and function.
    PingBus::RemoveListener({&loud, &Speaker::OnPing});
    PingBus::RemoveListener({&loud, &Loud::OnPingConst});
    EXPECT_EQ(EmitAndCollect(), (Calls{"quiet speaks 0", "loud plain"}));
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Add("ABC");
    P('B').during = [] { throw std::runtime_error("B broke"); };
    EXPECT_NO_THROW(EmitAndCollect());
    EXPECT_EQ(calls, (Calls{"C", "B", "A"}));
    ASSERT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::Log::Captured().back().message, "B broke");
}

#ifndef NDEBUG
// Only debug builds keep the liveness handle this check needs.
struct ForgetfulListener : engine::Behaviour {
    CLOCKRUN_OBJECT_INLINE(ForgetfulListener, engine::Behaviour)
public:
    void OnPing(engine::Object*, const Ping&) { ++pings; }
    int pings = 0;
};

TEST_F(EventBusTest, ADebugBuildReportsAListenerWhoseObjectDiedStillListeningOnceAndSkipsIt) {
    engine::GameObject& object = engine::GameObject::Create("forgetful");
    PingBus::AddListener({&object.AddComponent<ForgetfulListener>(), &ForgetfulListener::OnPing});
    engine::DestroyImmediate(&object);
    Add("A");
    EXPECT_EQ(EmitAndCollect(), (Calls{"A"}));
    EXPECT_EQ(EmitAndCollect(), (Calls{"A"}));
    // Two emissions, one error: the second one stays silent about the dead listener.
    ASSERT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 1u);
    EXPECT_NE(engine::Log::Captured().back().message.find("destroyed while still listening"),
              std::string::npos);
}
#endif

// One listener changes the list while the event is delivered to A, B, C, D (added in that order).
struct ChangeCase {
    const char* what;
    char actor;
    // Gets the fixture so that it can reach the probes; the actor calls it in the middle of
    // delivery.
    std::function<void(EventBusTest&)> change;
    Calls expected;
    Calls next;  // the following emission
};

TEST_F(EventBusTest, ChangesDuringDeliveryFollowTheDocumentedRule) {
    auto remove = [](char n) { return [n](EventBusTest& t) { PingBus::RemoveListener(t.P(n).Listener()); }; };
    // A removed entry that was not reached yet is skipped without losing its neighbour: D removes
    // C and B still follows. An added entry waits for the next emission, where it comes first.
    const std::vector<ChangeCase> cases = {
        {"self-removal", 'C', remove('C'), {"D", "C", "B", "A"}, {"D", "B", "A"}},
        {"removing one already called", 'B', remove('D'), {"D", "C", "B", "A"}, {"C", "B", "A"}},
        {"removing the next one", 'D', remove('C'), {"D", "B", "A"}, {"D", "B", "A"}},
        {"removing the last one", 'C', remove('A'), {"D", "C", "B"}, {"D", "C", "B"}},
        {"removing two below",
         'D',
         [](EventBusTest& t) {
             PingBus::RemoveListener(t.P('A').Listener());
             PingBus::RemoveListener(t.P('B').Listener());
         },
         {"D", "C"},
         {"D", "C"}},
        {"addition",
         'B',
         [](EventBusTest& t) { PingBus::AddListener(t.P('A').Listener()); },
         {"D", "C", "B", "A"},
         {"A", "D", "C", "B", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBus();
        Add("ABCD");
        bool done = false;
        // The change happens in the first emission only; the second shows the list it left behind.
        P(c.actor).during = [&] {
            if (!done) c.change(*this);
            done = true;
        };
        EXPECT_EQ(EmitAndCollect(), c.expected);
        EXPECT_EQ(EmitAndCollect(), c.next);
        // The function refers to done, which ends with this round, while the probes live on into
        // the next.
        P(c.actor).during = nullptr;
    }
}

TEST_F(EventBusTest, ANestedEmissionsRemovalAdjustsTheOuterWalkToo) {
    Add("ABCD");
    int depth = 0;
    // Only C's first call emits again, otherwise the nesting would not end.
    P('C').during = [&] {
        if (depth++ == 0) PingBus::Emit(nullptr, Ping{});
    };
    P('D').during = [&] {
        // True only in the inner emission: the outer D runs at depth 0, and the inner C raises
        // depth to 2 afterwards.
        if (depth == 1) PingBus::RemoveListener(P('A').Listener());
    };
    // Outer D, C; inner D (removes A), C, B; outer goes on with B.
    EXPECT_EQ(EmitAndCollect(), (Calls{"D", "C", "D", "C", "B", "B"}));
}

TEST_F(EventBusTest, AnEmissionWithNoListenersLogsOneLine) {
    config->LogEmit = true;
    PingBus::Emit(nullptr, Ping{});
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::Captured()[0].message, "EventBus<Ping>: Emitting to 0 listeners\n");
}

TEST_F(EventBusTest, TheEmissionLogListsConstantsThenFieldsWhenAsked) {
    config->LogEmit = true;
    config->LogArguments = true;
    EventBus<AdReadyEvent>::Emit(nullptr, AdReadyEvent{AdReadyEvent::BANNER_AD});
    // The arguments are listed even though nobody listens. BANNER_AD is 2, which is also what
    // adType shows.
    EXPECT_EQ(engine::Log::Captured().back().message,
              "EventBus<AdReadyEvent>: Emitting to 0 listeners\nINT_AD: 0\nREWARDED_AD: 1\nBANNER_AD: "
              "2\nadType: 2\n\n");
}

TEST_F(EventBusTest, AddAndRemoveLogWhenSwitchedOn) {
    config->LogAddListener = config->LogRemoveListener = true;
    Add("A");
    PingBus::RemoveListener(P('B').Listener());  // not present: logged, nothing else
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "EventBus<Ping>: Adding listener"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "EventBus<Ping>: Removing listener"));
    // A is still there: removing the absent B left the count alone.
    EXPECT_EQ(PingBus::GetListenerCount(), 1);
}

TEST_F(EventBusTest, EveryOperationNeedsTheConfigModule) {
    Add("A");
    // Takes away both the configuration and listener A.
    engine::StaticReset::ResetAll();
    const std::string missing = EventBusConfigModule::NoInstanceExceptionMessage();
    for (auto op : std::vector<std::function<void()>>{[&] { Add("B"); },
                                                      [&] { PingBus::RemoveListener(P('A').Listener()); },
                                                      [&] { PingBus::Emit(nullptr, Ping{}); }}) {
        try {
            op();
            ADD_FAILURE() << "no exception";
        } catch (const KarrowCommonException& e) {
            EXPECT_EQ(e.what(), missing);
        }
    }
    // Counting needs no configuration. Zero shows that the failed Add left no entry behind.
    EXPECT_EQ(PingBus::GetListenerCount(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, AnEmissionWithoutLoggingAllocatesNothing) {
    using Tovrin::Game::CollectibleCollectedEvent;
    struct Counter {
        int hits = 0;
        void On(engine::Object*, const CollectibleCollectedEvent& e) {
            hits += static_cast<int>(e.collectibleName.size());
        }
    };
    std::vector<Counter> counters(10);
    for (auto& c : counters) EventBus<CollectibleCollectedEvent>::AddListener({&c, &Counter::On});
    // Longer than the string's inline buffer, so a copied event would allocate and be counted.
    const CollectibleCollectedEvent event{"a name too long for the small string buffer"};
    EventBus<CollectibleCollectedEvent>::Emit(nullptr, event);  // first touch of every static
    AllocationScope scope;
    for (int i = 0; i < 100; ++i) EventBus<CollectibleCollectedEvent>::Emit(nullptr, event);
    // Read before logging is switched on, since the scope keeps counting until it ends.
    const size_t quiet = scope.Count();
    config->LogEmit = true;  // the counter does see the log line's text
    EventBus<CollectibleCollectedEvent>::Emit(nullptr, event);
    EXPECT_EQ(quiet, 0u);
    EXPECT_GT(scope.Count(), 0u);
    // One warm-up, 100 measured and one logged emission make 102.
    EXPECT_EQ(counters[0].hits, 102 * static_cast<int>(event.collectibleName.size()));
}

}  // namespace core_tests
