/*
 * Tests how menus of different types share one manager that keeps at most one of them open. Menu
 * subclasses write their callbacks to a shared journal, and the tests compare its order after the
 * manager starts and after the static Open and Close calls. The fixture prepares hidden menus
 * first and then activates a manager that lists them. Further tests cover duplicate managers and
 * menus, lookup without a manager, and setup from scene data.
 */
#include "framework/flow/menu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/flow/register_types.h"
#include "platform/reflect/type_registry.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using Tovrin::Karrow::Common::Menu;
using Tovrin::Karrow::Common::MenuManager;

// Shared by all menus so that the order of callbacks across objects is visible. Tests clear it
// after their setup steps to look at the next action alone.
std::vector<std::string> journal;

template <typename T>
class JournalMenu : public Menu<T> {
public:
    void OnOpen() override {
        // Written before the base call, so the entry precedes whatever the base does. The active
        // flag shows whether the object was switched before or after the callback.
        journal.push_back(this->name() + ".OnOpen active=" + (this->gameObject().activeSelf() ? "1" : "0"));
        Menu<T>::OnOpen();
    }
    void OnClose() override {
        journal.push_back(this->name() + ".OnClose active=" + (this->gameObject().activeSelf() ? "1" : "0"));
        Menu<T>::OnClose();
    }

protected:
    void OnEnable() override { journal.push_back(this->name() + ".OnEnable"); }
    void OnDisable() override { journal.push_back(this->name() + ".OnDisable"); }
};

class MenuA : public JournalMenu<MenuA> {
    CLOCKRUN_OBJECT_INLINE(MenuA, Menu<MenuA>)
};
class MenuB : public JournalMenu<MenuB> {
    CLOCKRUN_OBJECT_INLINE(MenuB, Menu<MenuB>)
};

class MenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        a = &HiddenMenu<MenuA>("A");
        b = &HiddenMenu<MenuB>("B");
    }
    void TearDown() override {
        journal.clear();
        EngineTest::TearDown();
    }
    // Menus on hidden objects that have never been awake, as designers usually leave them.
    template <typename M>
    M& HiddenMenu(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Must come before AddComponent: on an active object the menu would wake at once, and the
        // tests could not observe the manager doing it.
        object.SetActive(false);
        M& menu = object.AddComponent<M>();
        menu.SetName(name);
        return menu;
    }
    MenuManager& Manager(bool hasInitialMenu = false, int initialMenuIndex = 0) {
        engine::GameObject& object = engine::GameObject::Create("Menus");
        // The object stays inactive while the fields are filled in, because activating it starts
        // the manager, which reads the menu list and initial index at that point.
        object.SetActive(false);
        MenuManager& manager = object.AddComponent<MenuManager>();
        manager.menus = {a, b};
        manager.hasInitialMenu = hasInitialMenu;
        manager.initialMenuIndex = initialMenuIndex;
        object.SetActive(true);
        return manager;
    }
    MenuA* a = nullptr;
    MenuB* b = nullptr;
};

TEST_F(MenuTest, InitialisationLetsEveryMenuRegisterAndLeavesThemClosed) {
    MenuManager& manager = Manager();
    // The manager switches each menu on and off again in list order. That wakes it without opening
    // it, so no OnOpen or OnClose appears.
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.OnDisable", "B.OnEnable", "B.OnDisable"));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(manager.ActiveMenu(), nullptr);
    EXPECT_EQ(MenuManager::Instance(), &manager);
    EXPECT_EQ(MenuA::Instance(), a);
    EXPECT_EQ(MenuB::Instance(), b);
}

TEST_F(MenuTest, TheInitialMenuOpensAtItsPositionAndLaterMenusAreOnlyToggled) {
    MenuManager& manager = Manager(true, 0);
    // A is toggled, then enabled again and opened before B is initialised. Initial opening is
    // therefore part of the pass over the list, not a step after it.
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.OnDisable", "A.OnEnable", "A.OnOpen active=1",
                                     "B.OnEnable", "B.OnDisable"));
    EXPECT_EQ(manager.ActiveMenu(), a);
    EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST_F(MenuTest, OpeningAMenuClosesTheOpenOneFirst) {
    Manager();
    MenuA::Open();
    journal.clear();
    MenuB::Open();
    // The old menu is closed completely before the new one is enabled. OnClose runs with its
    // object already inactive, while OnOpen runs with its object already active.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnClose active=0", "B.OnEnable", "B.OnOpen active=1"));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(MenuTest, OpeningTheOpenMenuAgainDoesNothing) {
    Manager();
    MenuA::Open();
    journal.clear();
    MenuA::Open();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MenuTest, CloseClosesWhicheverMenuIsOpen) {
    MenuManager& manager = Manager();
    MenuA::Open();
    journal.clear();
    // The static call closes the manager's active menu, whatever type it is made through, so A
    // closes here. With nothing open, the second call has no effect.
    MenuB::Close();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnClose active=0"));
    EXPECT_EQ(manager.ActiveMenu(), nullptr);
    journal.clear();
    MenuB::Close();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MenuTest, OpenAndCloseEventsReceiveTheMenu) {
    Manager();
    std::vector<MenuA*> opened, closed;
    a->OpenEvent.AddListener([&](MenuA* menu) { opened.push_back(menu); });
    a->CloseEvent.AddListener([&](MenuA* menu) { closed.push_back(menu); });
    MenuA::Open();
    // Opening B closes A, which must raise A's CloseEvent just as a direct Close would.
    MenuB::Open();
    EXPECT_THAT(opened, ElementsAre(a));
    EXPECT_THAT(closed, ElementsAre(a));
}

TEST_F(MenuTest, ASecondManagerRemovesItselfAndLeavesTheFirstInCharge) {
    MenuManager& first = Manager();
    journal.clear();
    // Index 1 would open B if this manager initialised, so the empty journal proves that it
    // stopped before touching the menus.
    MenuManager& second = Manager(true, 1);
    EXPECT_TRUE(journal.empty());  // no initialisation, no initial menu
    // Fetched before the frame runs, because the component behind `second` is destroyed during it.
    // The object itself survives and can still be queried.
    engine::GameObject& secondObject = second.gameObject();
    Frames(1);
    EXPECT_EQ(secondObject.GetComponent<MenuManager>(), nullptr);
    EXPECT_EQ(MenuManager::Instance(), &first);
    MenuB::Open();
    EXPECT_EQ(first.ActiveMenu(), b);
}

TEST_F(MenuTest, ASecondInstanceOfAMenuTypeRemovesItself) {
    Manager();
    // This object is active, so the new menu wakes straight away and finds A already registered.
    // As with the manager, only the component goes.
    MenuA& extra = engine::GameObject::Create("Extra").AddComponent<MenuA>();
    engine::GameObject& extraObject = extra.gameObject();
    Frames(1);
    EXPECT_EQ(extraObject.GetComponent<MenuA>(), nullptr);
    EXPECT_EQ(MenuA::Instance(), a);
}

TEST_F(MenuTest, LookupsFindInactiveObjectsAndReplaceDestroyedRegistrations) {
    // No manager has run, so the lookup itself has to find the menu on its inactive object.
    EXPECT_EQ(MenuA::Instance(), a);  // never awake, object inactive
    EXPECT_EQ(MenuManager::Instance(), nullptr);

    // Without a manager, Open warns and leaves the menu closed instead of failing.
    MenuA::Open();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "MenuA: no MenuManager in the loaded scenes, nothing to open"));
    EXPECT_FALSE(a->gameObject().activeSelf());

    MenuA* replacement = &HiddenMenu<MenuA>("Replacement");
    // Destroys the menu that the earlier lookup returned; `a` must not be used afterwards. The
    // next lookup has to notice that and search again.
    engine::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(MenuA::Instance(), replacement);
}

TEST_F(MenuTest, DesignerCallbacksComeFromSceneData) {
    // The scene names its components by type, so the flow types and both test menus are registered
    // before loading.
    Tovrin::Karrow::Common::RegisterFlowTypes();
    engine::TypeRegistry::Register<MenuA>();
    engine::TypeRegistry::Register<MenuB>();
    // The menu list refers to objects by id, and index 1 makes B the initial menu. Opening B then
    // runs its OpenEvent entry, which calls SetActive(true) on the marker.
    WriteData("scenes/Menus.scene.json", R"({ "objects": [
        { "name": "Manager", "id": "manager", "components": [
            { "type": "MenuManager", "menus": ["a", "b"], "hasInitialMenu": true, "initialMenuIndex": 1 } ] },
        { "name": "A", "id": "a", "active": false, "components": [ { "type": "MenuA", "id": "menuA" } ] },
        { "name": "B", "id": "b", "active": false, "components": [ { "type": "MenuB",
            "OpenEvent": [ { "target": "marker", "type": "GameObject", "method": "SetActive", "arg": true } ] } ] },
        { "name": "Marker", "id": "marker", "active": false }
    ] })");
    engine().scenes().LoadSceneImmediate("scenes/Menus.scene.json");
    MenuManager* manager = MenuManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ActiveMenu(), MenuB::Instance());
    // The marker starts inactive, so this check relies on Find passing over inactive objects.
    ASSERT_NE(engine().Find("Marker"), nullptr) << "the designer's call did not activate the marker";
    EXPECT_FALSE(MenuA::Instance()->gameObject().activeSelf());
}

}  // namespace
