/*
 * Loads a small scene, dumps it to JSON, parses the text again and checks the result field by
 * field. The scene mixes nesting, a rotated parent, an inactive object and references in both
 * directions, so paths, world poses and reference output are all exercised.
 */
#include "platform/runtime/scene_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/platform/scene/probes.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class SceneDumpTest : public testing_support::EngineTest {};

TEST_F(SceneDumpTest, TheDumpOfASmallSceneReadsBackWithPathsPosesFieldsAndReferences) {
    probes::RegisterProbes();
    // Runner's peer names an id that appears only later in the text, while Watcher's other points
    // back to an earlier one; both must resolve.
    WriteData("scenes/small.scene.json", R"({ "objects": [
        { "name": "Rig", "position": [1, 0, 0], "rotation": [0, 90, 0],
          "children": [ { "name": "Runner", "id": "runner", "tag": "Player", "layer": 3, "position": [0, 0, 2],
                          "components": [ { "type": "Recorder", "label": "legs", "peer": "watcher" } ] } ] },
        { "name": "Watcher", "active": false,
          "components": [ { "type": "Recorder", "id": "watcher", "label": "eyes", "other": "runner" } ] } ] })");
    engine().scenes().LoadSceneImmediate("scenes/small.scene.json");
    // The recorder found is Runner's, as the enabled check on legs below confirms.
    engine().FindObjectOfType<probes::Recorder>()->SetEnabled(false);

    // Through text, as an outside check reads it.
    const Json dump = Json::parse(DumpScenes(engine().scenes()).dump());
    EXPECT_EQ(dump["activeScene"], "small");
    const Json* scene = nullptr;
    // Searches by path, so the test does not depend on how many scenes are listed or in what
    // order.
    for (const Json& s : dump["scenes"])
        if (s["path"] == "scenes/small.scene.json") scene = &s;
    ASSERT_NE(scene, nullptr);
    // Only roots are listed here; Runner sits in Rig's children.
    ASSERT_EQ((*scene)["objects"].size(), 2u);

    const Json& rig = (*scene)["objects"][0];
    const Json& runner = rig["children"][0];
    EXPECT_EQ(runner["name"], "Runner");
    EXPECT_EQ(runner["path"], "Rig/Runner");
    EXPECT_EQ(runner["tag"], "Player");
    EXPECT_EQ(runner["layer"], 3);
    EXPECT_TRUE(runner["activeInHierarchy"].get<bool>());
    // World pose: the rig turned a quarter round carries the runner's local z onto world x.
    EXPECT_NEAR(runner["position"][0].get<float>(), 3.0f, 1e-4f);
    // The rig adds 1 on x and Runner's 2 along z turns into 2 on x, giving x = 3 and z = 0.
    EXPECT_NEAR(runner["position"][2].get<float>(), 0.0f, 1e-4f);
    // Runner has no rotation of its own; the 90 degrees come from the rig.
    EXPECT_NEAR(runner["rotation"][1].get<float>(), 90.0f, 1e-3f);

    // The Transform is listed first, so components from the scene text begin at index 1.
    ASSERT_EQ(runner["components"].size(), 2u);
    EXPECT_EQ(runner["components"][0]["type"], "Transform");
    const Json& legs = runner["components"][1];
    EXPECT_EQ(legs["type"], "Recorder");
    EXPECT_FALSE(legs["enabled"].get<bool>());
    EXPECT_EQ(legs["fields"]["label"], "legs");
    EXPECT_EQ(legs["fields"]["peer"], "Watcher");  // a component reference: its object's path
    EXPECT_TRUE(legs["fields"]["other"].is_null());

    const Json& watcher = (*scene)["objects"][1];
    EXPECT_FALSE(watcher["activeSelf"].get<bool>());
    EXPECT_EQ(watcher["components"][1]["fields"]["other"], "Rig/Runner");
}

}  // namespace
