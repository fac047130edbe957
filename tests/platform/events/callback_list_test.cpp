/*
 * Exercises callback lists, which hold persistent calls, described by target, type and method
 * name, next to listeners added in code. Part of the tests load a button or dropdown from scene
 * JSON and trigger it by a tap or a value change; the others build lists and objects directly.
 * MenuProbe and small lambdas append to one shared Calls() log, so most checks compare that log's
 * exact content and order. The later tests cover copying, removal, changes made during Invoke, and
 * listeners that are destroyed before the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/events/callback_list.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/ui_automation.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// One log for the whole process, created on first use. It outlives each test, so SetUp has to
// clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A designer-bindable target with methods of no and one argument.
class MenuProbe final : public Behaviour {
    CLOCKRUN_OBJECT(MenuProbe, Behaviour)
public:
    // Entries start with the object's name, so a call on a copy can be told from a call on the
    // original.
    void NextLevel() { Calls().push_back(gameObject().name() + ":NextLevel"); }
    void Add(int n) { Calls().push_back(gameObject().name() + ":Add " + std::to_string(n)); }
    void Say(std::string s) { Calls().push_back(gameObject().name() + ":Say " + s); }
    void Fail() { throw std::runtime_error("menu exploded"); }
    // Scene data names methods as strings, and these entries tie each string to a member function.
    // A method left out here could not be bound from JSON or by AddPersistentCall, as the "Jump"
    // case shows for an unknown name.
    static void Reflect(TypeBuilder<MenuProbe>& t) {
        t.Method("NextLevel", &MenuProbe::NextLevel)
            .Method("Add", &MenuProbe::Add)
            .Method("Say", &MenuProbe::Say);
        t.Method("Fail", &MenuProbe::Fail);
    }
};
CLOCKRUN_DEFINE_OBJECT(MenuProbe)

class PersistentCallbacksTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The type must be registered before a scene is loaded, because the JSON refers to it by
        // name.
        TypeRegistry::Register<MenuProbe>();
        Calls().clear();
    }
    // A scene with a canvas, a "Menu" object and a full-screen button whose onClick is `calls`.
    std::string LoadButton(const std::string& calls, const std::string& type = "Button",
                           const std::string& field = "onClick") {
        // The component type, the field name and the list of calls are pasted into the raw JSON,
        // so `calls` must be a complete JSON value. The ids "menu" and "panel" are the targets the
        // calls may use. Panel has no MenuProbe, which one of the bad cases depends on. The
        // anchors span the whole canvas, so a tap at the middle of the screen hits the button.
        WriteData("scenes/ui.scene.json", R"({ "objects": [
            { "name": "Menu", "id": "menu", "components": [ { "type": "MenuProbe" } ] },
            { "name": "Panel", "id": "panel" },
            { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
              "children": [ { "name": "Button", "id": "button", "components": [
                  { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  { "type": "Image" },
                  { "type": ")" + type + R"(", ")" +
                                              field + R"(": )" + calls + R"( } ] } ] } ] })");
        try {
            engine().scenes().LoadSceneImmediate("scenes/ui.scene.json");
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
};

// The four calls cover no argument, an integer, a string and a built-in GameObject method with a
// bool. The runtime listener comes last in the log.
TEST_F(PersistentCallbacksTest, DesignerCallsFromDataRunBeforeRuntimeListeners) {
    ASSERT_EQ(LoadButton(R"([ { "target": "menu", "type": "MenuProbe", "method": "NextLevel" },
                              { "target": "menu", "type": "MenuProbe", "method": "Add", "arg": 3 },
                              { "target": "menu", "type": "MenuProbe", "method": "Say", "arg": "hi" },
                              { "target": "panel", "type": "GameObject", "method": "SetActive", "arg": false } ])"),
              "");
    Button* button = FindObjectOfType<Button>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 4);
    button->onClick.AddListener([] { Calls().push_back("runtime"); });
    // Panel is looked up while it is still active, since the tap switches it off.
    GameObject* panel = UiAutomation::Find("Panel");
    ASSERT_TRUE(panel);
    Tap({540, 960});
    EXPECT_THAT(Calls(), ElementsAre("Menu:NextLevel", "Menu:Add 3", "Menu:Say hi", "runtime"));
    EXPECT_FALSE(panel->activeSelf());
}

// The call has no "arg", so the value comes from the event. Choosing index 2 sends 2 to Add. The
// single log entry also shows that adding the options did not raise the event.
TEST_F(PersistentCallbacksTest, AOneArgumentMethodWithoutAFixedArgumentTakesTheEventsArgument) {
    ASSERT_EQ(LoadButton(R"([ { "target": "menu", "type": "MenuProbe", "method": "Add" } ])", "Dropdown",
                         "onValueChanged"),
              "");
    Dropdown* dropdown = FindObjectOfType<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
    dropdown->SetValue(2);
    EXPECT_THAT(Calls(), ElementsAre("Menu:Add 2"));
}

// A bad call must be refused when the scene loads, not when the button is pressed. "Add" without
// "arg" is an error here although the dropdown accepts it, because a button's onClick carries no
// argument to pass on.
TEST_F(PersistentCallbacksTest, BadCallsFailTheLoadWithThePathAndTheReason) {
    struct Case {
        const char* calls;
        const char* expected;
    } cases[] = {
        {R"([ { "target": "menu", "type": "Nope", "method": "NextLevel" } ])",
         "onClick[0].type: unknown type \"Nope\""},
        {R"([ { "target": "menu", "type": "MenuProbe", "method": "Jump" } ])",
         "has no reflected method \"Jump\""},
        {R"([ { "target": "menu", "type": "MenuProbe", "method": "Add" } ])", "\"Add\" takes an argument"},
        {R"([ { "target": "menu", "type": "MenuProbe", "method": "NextLevel", "arg": 1 } ])",
         "takes no argument"},
        {R"([ { "target": "ghost", "type": "MenuProbe", "method": "NextLevel" } ])",
         "no object with id \"ghost\""},
        {R"([ { "target": "panel", "type": "MenuProbe", "method": "NextLevel" } ])",
         "is not an object with a MenuProbe"},
        {R"([ { "target": "menu", "type": "MenuProbe" } ])", "a call needs \"method\""},
        {R"({ "target": "menu" })", "expected a list of calls"},
    };
    for (const auto& c : cases) {
        std::string error = LoadButton(c.calls);
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nfor: " << c.calls;
    }
}

// The button sits on a child and calls its own root and an object outside. In the copy, the first
// target must become the copied root, while the second still points at the one Outside object.
TEST_F(PersistentCallbacksTest, InstantiateRemapsTargetsInsideTheCopyAndKeepsOthers) {
    GameObject& outside = GameObject::Create("Outside");
    outside.AddComponent<MenuProbe>();
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<MenuProbe>();
    GameObject& child = GameObject::Create("Child", &root.transform());
    Button& button = child.AddComponent<Button>();
    button.onClick.AddPersistentCall(root, "MenuProbe", "NextLevel");
    button.onClick.AddPersistentCall(outside, "MenuProbe", "NextLevel");
    button.onClick.AddListener([] { Calls().push_back("runtime listeners are not copied"); });

    GameObject& copy = Instantiate(root);
    copy.SetName("Copy");
    // Invoke is called directly, so this needs no canvas and no tap. The copy was renamed first,
    // so the log tells it from Root.
    copy.transform().GetChild(0)->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("Copy:NextLevel", "Outside:NextLevel"));
}

// A plain class that is not an engine object, to show that a list can call any object's method by
// pointer or by reference.
class Counter {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

// Three listeners run once, then the lambda and a's method are removed, so the second Invoke
// reaches just b. That leaves a with 1 hit, b with 2 and a single "lambda" in the log.
TEST_F(PersistentCallbacksTest, RuntimeListenersAreRemovableByTokenOrByMethod) {
    CallbackList<> list;
    Counter a, b;
    ListenerToken token = list.AddListener([] { Calls().push_back("lambda"); });
    list.AddListener(&a, &Counter::Hit);
    list.AddListener(b, &Counter::Hit);
    list.Invoke();
    EXPECT_TRUE(list.RemoveListener(&a, &Counter::Hit));
    // Removing the same method again finds nothing and reports false.
    EXPECT_FALSE(list.RemoveListener(&a, &Counter::Hit));
    EXPECT_TRUE(list.RemoveListener(token));
    list.Invoke();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 2);
    EXPECT_THAT(Calls(), ElementsAre("lambda"));

    GameObject& menu = GameObject::Create("Menu");
    list.AddPersistentCall(menu.AddComponent<MenuProbe>(), "MenuProbe", "NextLevel");
    // This drops b's listener, so its count stays at 2, but the persistent call added just before
    // it still runs.
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(b.hits, 2);
    EXPECT_THAT(Calls(), ElementsAre("lambda", "Menu:NextLevel")) << "persistent calls stay";
}

// The first Invoke meets a call that throws, a listener that removes a later one, and a listener
// added while the list is running. The exception is logged and the rest still run, the removed one
// is skipped, and the new one waits for the next Invoke.
TEST_F(PersistentCallbacksTest, InvokeSurvivesThrowingChangingAndDestroyingListeners) {
    GameObject& menu = GameObject::Create("Menu");
    MenuProbe& probe = menu.AddComponent<MenuProbe>();
    CallbackList<int> list;
    list.AddPersistentCall(probe, "MenuProbe", "Fail");
    // Declared before the lambda that captures it by reference and filled in afterwards. The
    // lambda reads the token when it runs, so it removes the right listener.
    ListenerToken second;
    list.AddListener([&](int n) {
        Calls().push_back("first " + std::to_string(n));
        list.RemoveListener(second);
        list.AddListener([](int) { Calls().push_back("added during the call"); });
    });
    second = list.AddListener([](int) { Calls().push_back("removed before its turn"); });
    list.AddListener(&probe, &MenuProbe::Add);
    list.Invoke(7);
    EXPECT_TRUE(Logged(LogLevel::Error, "menu exploded"));
    EXPECT_THAT(Calls(), ElementsAre("first 7", "Menu:Add 7"));

    // Listeners on a destroyed object are skipped, and so are calls to it.
    DestroyImmediate(&menu);
    Calls().clear();
    list.Invoke(1);
    // The listener added during the first Invoke now has its turn, while the one added during this
    // second Invoke does not run yet. Both uses of the destroyed probe, the failing call and the
    // Add listener, are silent.
    EXPECT_THAT(Calls(), ElementsAre("first 1", "added during the call"));

    // A list destroyed by its own listener stops at once.
    GameObject& canvas = Canvas("Canvas");
    GameObject& object = Box("Self-destructing", canvas, {540, 960}, {100, 100});
    Button& button = object.AddComponent<Button>();
    // The button owns the list that is being invoked, so this destroys the list in the middle of
    // its own loop. Going on to the next listener would read freed memory.
    button.onClick.AddListener([&] { DestroyImmediate(&object); });
    button.onClick.AddListener([] { Calls().push_back("never"); });
    Tap({540, 960});
    // Counting one entry is enough, as the log still holds what the earlier steps wrote.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "never"), 0);
}

TEST_F(PersistentCallbacksTest, AListOutlivingItsListenersDropsTheirEntries) {
    // A long-lived button's list, listened to by one short-lived object after another (a level's
    // state hooking the start button). Each object's liveness handle stays alive exactly as long
    // as the list keeps an entry for it.
    CallbackList<> list;
    GameObject& keeper = GameObject::Create("Keeper");
    list.AddListener(&keeper.AddComponent<MenuProbe>(), &MenuProbe::NextLevel);
    std::vector<std::weak_ptr<detail::Liveness>> gone;
    for (int i = 0; i < 1000; ++i) {
        GameObject& level = GameObject::Create("Level");
        MenuProbe& probe = level.AddComponent<MenuProbe>();
        list.AddListener(&probe, &MenuProbe::NextLevel);
        // A weak pointer watches the handle without keeping it alive, so it expires as soon as its
        // last owner lets go.
        gone.push_back(probe.Liveness());
        DestroyImmediate(&level);
        Frames(1);  // the engine lets go of the components it was still to start
    }
    const auto kept = std::count_if(gone.begin(), gone.end(), [](const auto& w) { return !w.expired(); });
    // Stale entries may linger for a while, but their number has to stay small: at most 16 after
    // 1000 destroyed listeners, and without a single Invoke.
    EXPECT_LE(kept, 16) << "entries of destroyed listeners pile up while the list is not invoked";
    // Just the keeper is counted, even if a few dead entries are still held.
    EXPECT_EQ(list.GetListenerCount(), 1);

    list.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("Keeper:NextLevel"));
    // Invoke clears what was left, so from here on no handle of a destroyed probe is kept.
    EXPECT_TRUE(std::all_of(gone.begin(), gone.end(), [](const auto& w) { return w.expired(); }));
}

}  // namespace
