/*
 * Writes small scene and prefab files, loads them through the scene manager or Assets, and checks
 * the error text or the objects that result. The Recorder probe component does the observing: its
 * fields show how labels and references were filled in, and probes::Calls() shows which callbacks
 * ran. LoadError joins the two halves, since an empty string means the scene loaded and its
 * objects can be searched for. Tests that write prefabs do so before the load that refers to them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data/assets.h"
#include "platform/reflect/load_context.h"
#include "tests/platform/scene/probes.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class DataLoadTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first. The probes must be registered before a scene names
    // "Recorder", and the call log is emptied so that a test sees just its own callbacks.
    void SetUp() override {
        EngineTest::SetUp();
        probes::RegisterProbes();
        probes::Calls().clear();
    }
    // Loads a scene with the given objects list and returns the error text ("" when it loaded).
    std::string LoadError(const std::string& objects) {
        // Each load rewrites this one file, so a second call in the same test reads the new
        // objects.
        WriteData("scenes/t.scene.json", "{ \"objects\": " + objects + " }");
        try {
            engine().scenes().LoadSceneImmediate("scenes/t.scene.json");
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
};

// Each row breaks one rule: an unknown type, a wrong value type, an unknown field or key, a
// dangling id, a short vector, a missing prefab or a repeated id. Rows without the scene's name
// check just the later part of the message, which is matched as a substring.
TEST_F(DataLoadTest, BadDataNamesTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* objects;
        const char* expected;
    } cases[] = {
        {R"([ { "name": "A", "components": [ { "type": "NoSuchType" } ] } ])",
         "scenes/t.scene.json at objects[0].components[0].type: unknown component type \"NoSuchType\""},
        {R"([ { "components": [ { "type": "Recorder", "label": 3 } ] } ])",
         "at objects[0].components[0].label: expected a string"},
        {R"([ { "components": [ { "type": "Recorder", "speed": 3 } ] } ])",
         "unknown field \"speed\" of Recorder"},
        {R"([ { "components": [ { "type": "Recorder", "other": "ghost" } ] } ])",
         "at objects[0].components[0].other: no object with id \"ghost\""},
        {R"([ { "position": [1, 2] } ])", "at objects[0].position: expected [x, y, z]"},
        {R"([ { "children": [ { "colour": "red" } ] } ])", "at objects[0].children[0].colour: unknown key"},
        {R"([ { "prefab": "prefabs/missing.prefab.json" } ])", "cannot use prefab"},
        {R"([ { "id": "a" }, { "id": "a" } ])", "the id \"a\" is used twice"},
    };
    for (const auto& c : cases) {
        std::string error = LoadError(c.objects);
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nfor: " << c.objects;
    }
    // The value after "name" is missing, so this is broken JSON and not merely wrong data. It must
    // surface as the same DataError.
    WriteData("scenes/broken.scene.json", "{ \"objects\": [ { \"name\": } ] }");
    EXPECT_THROW(engine().scenes().LoadSceneImmediate("scenes/broken.scene.json"), DataError);
}

// The first object is valid and the second has a reference to nobody. The failure must therefore
// also undo what the good object would have left, and no callback may run before the whole file is
// known to be good.
TEST_F(DataLoadTest, AFailedLoadLeavesNothingBehindAndRunsNoCallbacks) {
    std::string error = LoadError(R"([ { "components": [ { "type": "Recorder", "label": "x" } ] },
                                      { "components": [ { "type": "Recorder", "peer": "nobody" } ] } ])");
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(probes::Calls().empty());
    // Passing true includes inactive objects, so a leftover that was merely switched off would be
    // found as well.
    EXPECT_TRUE(FindObjectsOfType<probes::Recorder>(true).empty());
}

// "b/Kid" is an id followed by a child's name, and both references from A point forward to an
// object listed after it. Resolving therefore cannot depend on the order in the file. `other` ends
// at a game object, while `peer` names an object and ends at the Recorder on it.
TEST_F(DataLoadTest, ReferencesResolveToObjectsComponentsAndPathsInsideTheFile) {
    EXPECT_EQ(LoadError(R"([
        { "name": "A", "id": "a", "components": [ { "type": "Recorder", "label": "a", "other": "b/Kid", "peer": "b" } ] },
        { "name": "B", "id": "b", "components": [ { "type": "Recorder", "label": "b", "other": "a" } ],
          "children": [ { "name": "Kid" } ] } ])"),
              "");
    auto all = FindObjectsOfType<probes::Recorder>();
    // ASSERT stops the test here, because the lines below index both elements.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->other->name(), "Kid");
    EXPECT_EQ(all[0]->peer.Get(), all[1]);
    EXPECT_EQ(all[1]->other->name(), "A");
}

// An override key is a path inside the instance, then either ":Component.field" or ".field" of the
// object itself. "Slot:Recorder.label" changes the component and "Slot.active" the object.
TEST_F(DataLoadTest, PrefabInstancesTakeOverridesAndNestedPrefabsKeepTheirOwnReferences) {
    WriteData("prefabs/inner.prefab.json", R"({ "root": { "name": "Inner", "id": "self",
        "components": [ { "type": "Recorder", "label": "inner", "other": "self" } ] } })");
    WriteData("prefabs/outer.prefab.json", R"({ "root": { "name": "Outer",
        "children": [ { "prefab": "prefabs/inner.prefab.json", "name": "Slot" } ] } })");
    EXPECT_EQ(LoadError(R"([ { "prefab": "prefabs/outer.prefab.json", "id": "o", "position": [0, 0, 5],
        "overrides": { "Slot:Recorder.label": "changed", "Slot.active": false } } ])"),
              "");
    // Slot was made inactive by its override, so the search must include inactive objects to find
    // its Recorder.
    auto all = FindObjectsOfType<probes::Recorder>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->label, "changed");
    // The id "self" belongs to the inner prefab's file and still resolves there. The object it
    // reaches shows the name Slot, which the outer prefab gave in place of Inner.
    EXPECT_EQ(all[0]->other->name(), "Slot");
    EXPECT_FALSE(all[0]->gameObject().activeSelf());
    // The position was set on the instance, so it lands on the outer root, which is Slot's parent.
    EXPECT_EQ(all[0]->gameObject().transform().parent()->position(), Vector3(0, 0, 5));
}

// The tree is placed three times: A and B through the row, C directly. B's override key has an
// empty path before the colon, which addresses the instance's own root.
TEST_F(DataLoadTest, APrefabPlacedManyTimesBuildsIndependentCopiesAndALaterLoadReadsItAfresh) {
    WriteData("prefabs/tree.prefab.json", R"({ "root": { "name": "Tree",
        "components": [ { "type": "Recorder", "label": "oak" } ] } })");
    WriteData("prefabs/row.prefab.json", R"({ "root": { "name": "Row", "children": [
        { "prefab": "prefabs/tree.prefab.json", "name": "A" },
        { "prefab": "prefabs/tree.prefab.json", "name": "B", "overrides": { ":Recorder.label": "elm" } } ] } })");
    const std::string scene = R"([ { "prefab": "prefabs/row.prefab.json" },
        { "prefab": "prefabs/tree.prefab.json", "name": "C" } ])";
    auto labels = [] {
        std::map<std::string, std::string> byName;
        // The map is keyed by object name, so the three trees need different names or one would
        // hide another.
        for (auto* r : FindObjectsOfType<probes::Recorder>(true)) byName[r->gameObject().name()] = r->label;
        return byName;
    };
    ASSERT_EQ(LoadError(scene), "");
    EXPECT_EQ(labels(), (std::map<std::string, std::string>{{"A", "oak"}, {"B", "elm"}, {"C", "oak"}}));

    // Only the file on disk changes between the two loads. A and C must turn to "ash", while B
    // keeps "elm" because its override is applied over the new prefab as well.
    WriteData("prefabs/tree.prefab.json", R"({ "root": { "name": "Tree",
        "components": [ { "type": "Recorder", "label": "ash" } ] } })");
    ASSERT_EQ(LoadError(scene), "");
    EXPECT_EQ(labels(), (std::map<std::string, std::string>{{"A", "ash"}, {"B", "elm"}, {"C", "ash"}}));
}

TEST_F(DataLoadTest, PrefabAssetsAreTemplatesThatInstantiateCopies) {
    WriteData("prefabs/p.prefab.json",
              R"({ "root": { "name": "P", "components": [ { "type": "Recorder", "label": "p" } ] } })");
    GameObject* prefab = Assets::LoadPrefab("prefabs/p.prefab.json");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(probes::Calls().empty());  // templates never wake
    EXPECT_TRUE(FindObjectsOfType<probes::Recorder>(true).empty());
    GameObject& copy = Instantiate(*prefab);
    EXPECT_EQ(copy.GetComponent<probes::Recorder>()->label, "p");
    // The first callback on record belongs to the copy, since the log was still empty after the
    // template was loaded.
    EXPECT_EQ(probes::Calls().front(), "p:Awake");
    // Asking again for the same path gives the same template object, and a missing file gives null
    // here instead of a DataError.
    EXPECT_EQ(Assets::LoadPrefab("prefabs/p.prefab.json"), prefab);
    EXPECT_EQ(Assets::LoadPrefab("prefabs/none.prefab.json"), nullptr);
}

}  // namespace
