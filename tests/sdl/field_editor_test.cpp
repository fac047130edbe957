// The inspector writes an edited field back through reflection, as game data would: values that fit
// land in the component, values that do not leave it untouched and say why.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/texture_scroller.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/field_editor.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Json;
using engine::sdl::WriteField;

class FieldEditorTest : public testing_support::EngineTest {
protected:
    // Throws on an unknown name, so a renamed or misspelled field fails the test with its name
    // instead of dereferencing null. The target must be of the type that declares the field, since
    // the same object is then passed to WriteField.
    static const engine::FieldInfo& Field(const engine::Object& target, const char* name) {
        const engine::FieldInfo* field = target.GetType().FindField(name);
        if (!field) throw std::logic_error(std::string("no field ") + name);
        return *field;
    }
};

// Shows the JSON form each kind of field takes: a plain number or bool, an array of components for
// colours and vectors, and the enumerator's name for an enum.
TEST_F(FieldEditorTest, EditsLandInTheComponent) {
    engine::GameObject& object = engine::GameObject::Create("Thing");
    auto& light = object.AddComponent<engine::Light>();
    auto& scroller = object.AddComponent<engine::TextureScroller>();
    auto& text = object.AddComponent<engine::Text>();
    std::string error;

    EXPECT_TRUE(WriteField(Field(light, "intensity"), light, 2.5, &error)) << error;
    EXPECT_FLOAT_EQ(light.intensity, 2.5f);
    EXPECT_TRUE(WriteField(Field(light, "color"), light, Json::array({0.1, 0.2, 0.3, 1}), &error)) << error;
    EXPECT_FLOAT_EQ(light.color.g, 0.2f);
    EXPECT_TRUE(WriteField(Field(scroller, "speed"), scroller, Json::array({1, -2}), &error)) << error;
    EXPECT_EQ(scroller.speed, (engine::Vector2{1, -2}));
    EXPECT_TRUE(WriteField(Field(scroller, "scrollEmission"), scroller, true, &error)) << error;
    EXPECT_TRUE(scroller.scrollEmission);
    EXPECT_TRUE(WriteField(Field(text, "alignment"), text, "LowerRight", &error)) << error;
    EXPECT_EQ(text.alignment(), engine::TextAnchor::LowerRight);
    // Checked through shownText() and not the raw string, so the write must also refresh what is
    // derived from the text: the tags are gone and "hi" is left.
    EXPECT_TRUE(WriteField(Field(text, "text"), text, "<b>hi</b>", &error)) << error;
    EXPECT_EQ(text.shownText(), "hi");
}

// A refused write returns false, fills in the error and leaves the old value, here the intensity
// of 1 that a new light has.
TEST_F(FieldEditorTest, AValueThatDoesNotFitIsRefusedWithTheReason) {
    engine::GameObject& object = engine::GameObject::Create("Thing");
    auto& light = object.AddComponent<engine::Light>();
    auto& text = object.AddComponent<engine::Text>();
    std::string error;

    EXPECT_FALSE(WriteField(Field(light, "intensity"), light, "loud", &error));
    EXPECT_EQ(error, "intensity: expected a number");
    EXPECT_FLOAT_EQ(light.intensity, 1.0f);
    EXPECT_FALSE(WriteField(Field(text, "alignment"), text, "Sideways", &error));
    // Looks for just one of the valid names, so the rest of the message can be reworded without
    // breaking the test.
    EXPECT_NE(error.find("MiddleCenter"), std::string::npos) << "the names it takes are listed: " << error;
}

// A list of materials gets no editor, while the mesh and a colour do. Field throws if a name is
// unknown, so a false result cannot come from a field that does not exist.
TEST_F(FieldEditorTest, OnlyPlainValuesGetAnEditor) {
    engine::GameObject& object = engine::GameObject::Create("Thing");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& light = object.AddComponent<engine::Light>();
    EXPECT_FALSE(engine::sdl::IsEditableField(Field(renderer, "sharedMaterials")));
    EXPECT_TRUE(engine::sdl::IsEditableField(Field(renderer, "mesh")));
    EXPECT_TRUE(engine::sdl::IsEditableField(Field(light, "ambientColor")));
}

}  // namespace
