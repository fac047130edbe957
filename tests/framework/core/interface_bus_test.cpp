/*
 * Tests the registry that hands out implementations of an interface, ordered by priority.
 * Providers are components on engine objects that register by pointer; Get then returns the one in
 * front and GetAll the whole order. The cases cover ties, repeated registration, removal, an empty
 * bus and a provider that is destroyed while still registered.
 */
#include "framework/core/interface_bus.h"

#include <gtest/gtest.h>

#include "platform/reflect/reflect.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using Tovrin::Karrow::Common::InterfaceBus;

// Has no engine base class, so the bus must cope with a plain interface pointer.
struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};

class Provider : public engine::Component, public IService {
    CLOCKRUN_OBJECT_INLINE(Provider, engine::Component)
public:
    int id = 0;
    int Id() const override { return id; }
    // Compares by id, so two separate objects can be equal. The identity test depends on this.
    bool operator==(const Provider& other) const { return id == other.id; }
};

class InterfaceBusTest : public CoreTest {
protected:
    Provider& Make(int id) {
        auto& p = engine::GameObject::Create("P" + std::to_string(id)).AddComponent<Provider>();
        p.id = id;
        return p;
    }
    // Returns ids in bus order. Each listed provider must still be alive, since the references are
    // followed without a check.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& ref : InterfaceBus<IService>::GetAll()) ids.push_back(ref->Id());
        return ids;
    }
};

TEST_F(InterfaceBusTest, EqualPrioritiesKeepTheFirstRegistration) {
    Provider &a = Make(1), &b = Make(2);
    InterfaceBus<IService>::Register(&a);
    // Naming the default priority is the same as leaving it out, so this is a tie and the earlier
    // entry stays in front until it is removed.
    InterfaceBus<IService>::Register(&b, InterfaceBus<IService>::DEFAULT_PRIORITY);
    EXPECT_EQ(InterfaceBus<IService>::Get()->Id(), 1);
    InterfaceBus<IService>::Remove(&a);
    EXPECT_EQ(InterfaceBus<IService>::Get()->Id(), 2);
}

TEST_F(InterfaceBusTest, AHigherPriorityTakesOverAtOnce) {
    Provider &a = Make(1), &b = Make(2), &c = Make(3);
    InterfaceBus<IService>::Register(&a, 0);
    InterfaceBus<IService>::Register(&b, 5);
    EXPECT_EQ(InterfaceBus<IService>::Get()->Id(), 2);
    InterfaceBus<IService>::Register(&c, -1);
    // The order runs from high to low priority: 5, 0, -1 gives the ids 2, 1, 3.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
}

TEST_F(InterfaceBusTest, RegistrationsAreCountedAndRemovedByIdentity) {
    Provider &a = Make(1), &twin = Make(1);
    ASSERT_TRUE(a == twin);
    InterfaceBus<IService>::Register(&a);
    // A second registration adds a second entry, and each Remove takes away only one, so calls
    // have to be balanced.
    InterfaceBus<IService>::Register(&a);
    EXPECT_EQ(InterfaceBus<IService>::GetEntryCount(), 2);
    InterfaceBus<IService>::Remove(&twin);  // equal in value, another object
    EXPECT_EQ(InterfaceBus<IService>::GetEntryCount(), 2);
    InterfaceBus<IService>::Remove(&a);
    EXPECT_EQ(InterfaceBus<IService>::GetEntryCount(), 1);
}

TEST_F(InterfaceBusTest, NobodyRegisteredGivesAnEmptyReference) {
    EXPECT_FALSE(InterfaceBus<IService>::Get());
    EXPECT_FALSE(InterfaceBus<Provider>::Get());
    EXPECT_TRUE(InterfaceBus<IService>::GetAll().empty());
}

TEST_F(InterfaceBusTest, ADestroyedProviderStaysListedAndReadsEmpty) {
    Provider& a = Make(1);
    InterfaceBus<IService>::Register(&a);
    // This destroys the provider together with its object but does not unregister it. The entry
    // stays until Remove is called, and Get returns a reference that must be tested before use.
    engine::DestroyImmediate(&a.gameObject());
    EXPECT_EQ(InterfaceBus<IService>::GetEntryCount(), 1);
    EXPECT_FALSE(InterfaceBus<IService>::Get());
}

}  // namespace core_tests
