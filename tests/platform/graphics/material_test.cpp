/*
 * Checks how materials load from JSON, how renderers share or copy them, and how shader property
 * names map to fields. The fixture writes a material file and loads it as the shared asset, and
 * the renderer tests then compare what is drawn with that asset. Reading the shared or drawn
 * material leaves sharing intact, while asking a renderer for its own material makes a copy that
 * later edits go to. The last test loads material files that the fixture does not write.
 */
#include <gtest/gtest.h>

#include "platform/data/assets.h"
#include "platform/graphics/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The file has to exist before the load below.
        WriteData("materials/Belt.material.json", R"({ "type": "Material", "baseColor": "#3366FF",
            "baseMap": "textures/belt.png", "baseMapTiling": [1, 4], "emissionMap": "bar", "emissionOffset": [0, 1] })");
        belt = Assets::Load<Material>("materials/Belt.material.json");
        // A fatal failure in SetUp skips the test body, so the tests can use the pointer
        // unchecked.
        ASSERT_NE(belt, nullptr);
    }
    // Puts the shared asset in slot 0 of a new renderer, so two renderers made here start out
    // drawing the same material.
    MeshRenderer& Renderer(const char* name) {
        auto& r = GameObject::Create(name).AddComponent<MeshRenderer>();
        r.SetSharedMaterial(belt);
        return r;
    }
    Material* belt = nullptr;
};

TEST_F(MaterialTest, LoadsItsFieldsFromData) {
    EXPECT_EQ(belt->baseMap, "textures/belt.png");
    EXPECT_EQ(belt->baseMapTiling, Vector2(1, 4));
    EXPECT_EQ(belt->GetTextureOffset("_EmissionMap"), Vector2(0, 1));
    // The hex bytes 33, 66 and FF are 51, 102 and 255, which divided by 255 give 0.2, 0.4 and 1.
    // The text has no alpha, so it becomes 1.
    EXPECT_TRUE(Approximately(belt->GetColor("_BaseColor"), Color(0.2f, 0.4f, 1.0f, 1.0f), 1e-3f));
}

TEST_F(MaterialTest, EachRendererGetsItsOwnCopyOnFirstAccess) {
    MeshRenderer& a = Renderer("A");
    MeshRenderer& b = Renderer("B");
    // Asking what is drawn makes no copy, so this is still the asset itself.
    EXPECT_EQ(a.DrawnMaterial(0), belt);

    Material* own = a.material();
    own->SetColor("_BaseColor", Color::Red());
    own->SetTextureOffset("_BaseMap", {0.5f, 0});
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    EXPECT_NE(own, belt);
    EXPECT_EQ(own->name(), "Belt (Instance)");
    EXPECT_EQ(a.DrawnMaterial(0), own);
    EXPECT_EQ(a.sharedMaterial(), belt);
    EXPECT_EQ(belt->baseMapOffset, Vector2(0, 0)) << "the asset is untouched";
    EXPECT_EQ(b.DrawnMaterial(0), belt);
    EXPECT_NE(b.material(), own);
    // The second copy is taken from the asset, so the red set on the first one does not reach it.
    EXPECT_NE(b.material()->baseColor, Color::Red());

    // A new shared material replaces the copy.
    a.SetSharedMaterial(b.sharedMaterial());
    // Assigning a shared material drops the copy along with its edits, and drawing goes back to
    // the asset.
    EXPECT_FALSE(a.HasOwnMaterial(0));
    EXPECT_EQ(a.DrawnMaterial(0), belt);
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotAndDiesWithTheRenderer) {
    MeshRenderer& bar = Renderer("Bar");
    // Setting slot 2 extends the list to three slots.
    bar.SetSharedMaterial(2, belt);  // slot 1 stays empty
    std::vector<Material*> own = bar.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1]->baseColor, Color::White()) << "an empty slot copies a plain white material";
    own[2]->SetTextureOffset("_EmissionMap", {0, 0.25f});
    EXPECT_EQ(bar.DrawnMaterial(2)->emissionOffset, Vector2(0, 0.25f));
    EXPECT_EQ(belt->emissionOffset, Vector2(0, 1));
    // An index past the last slot gives null and adds no slot.
    EXPECT_EQ(bar.GetMaterial(3), nullptr);

    // The handle is taken while the copy is alive, because the raw pointer must not be used after
    // the renderer is destroyed, whereas the handle can be tested.
    Ref<Material> handle(own[2]);
    DestroyImmediate(&bar);
    EXPECT_FALSE(handle);
}

TEST_F(MaterialTest, PropertiesByShaderName) {
    Material m;
    m.SetTextureOffset("_BaseMap", {0.1f, 0.2f});
    m.SetTextureOffset("_EmissionMap", {0.3f, 0.4f});
    // Either map's name writes the one tiling field, so the scale is read back below through the
    // base map.
    m.SetTextureScale("_EmissionMap", {2, 3});  // the emission map shares the base map's tiling
    m.SetColor("_EmissionColor", Color::Yellow());
    // This name and _MainTex are aliases: they reach the same fields as _BaseColor and _BaseMap.
    m.SetColor("_Color", Color::Blue());
    m.SetTexture("_MainTex", "coin.png");
    EXPECT_EQ(m.baseMapOffset, Vector2(0.1f, 0.2f));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.1f, 0.2f));
    EXPECT_EQ(m.emissionOffset, Vector2(0.3f, 0.4f));
    EXPECT_EQ(m.GetTextureScale("_BaseMap"), Vector2(2, 3));
    EXPECT_EQ(m.emissionColor, Color::Yellow());
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::Blue());
    EXPECT_EQ(m.baseMap, "coin.png");

    const MaterialData d = m.ToData();
    EXPECT_EQ(d.emissionOffset, Vector2(0.3f, 0.4f));
    EXPECT_EQ(d.baseMapTiling, Vector2(2, 3));

    // The name exists but belongs to a texture, so the colour setter warns and changes nothing.
    // The base colour is still blue at the end.
    m.SetColor("_BaseMap", Color::Red());
    m.SetTextureOffset("_Glossiness", {1, 1});
    EXPECT_TRUE(Logged(LogLevel::Warning, "has no colour property \"_BaseMap\""));
    EXPECT_TRUE(Logged(LogLevel::Warning, "has no texture property \"_Glossiness\""));
    EXPECT_EQ(m.baseColor, Color::Blue());
}

class ShippedMaterials : public testing_support::EngineTest {};

TEST_F(ShippedMaterials, AllLoad) {
    for (const char* path : {"materials/Track.material.json", "materials/Obstacle.material.json",
                             "materials/Gate.material.json", "materials/Player.material.json"}) {
        SCOPED_TRACE(path);
        // A non-fatal check lets the loop go on to the remaining files, and the trace tells which
        // path failed.
        EXPECT_NE(Assets::Load<Material>(path), nullptr);
    }
}

}  // namespace
