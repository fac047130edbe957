// Game data at the edges: numbers that do not fit their field or a double, files that are folders,
// deep nesting. Each is a DataError that says what is wrong and where, never a crash or a value
// quietly cut down to fit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/data/data_root.h"
#include "platform/data/json_file.h"
#include "platform/reflect/load_context.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Scene-loading fixture whose helper turns a DataError into plain text, so a table of bad inputs
// can be checked by looking for part of each message.
class DataLimitsTest : public testing_support::EngineTest {
protected:
    // `objects` is pasted into the scene as raw JSON, so it must be a complete array. An empty
    // result means the scene loaded. An exception other than DataError is not caught here and
    // fails the test by itself. Each call overwrites the same scene file.
    std::string LoadError(const std::string& objects) {
        WriteData("scenes/t.scene.json", "{ \"objects\": " + objects + " }");
        try {
            engine().scenes().LoadSceneImmediate("scenes/t.scene.json");
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
    // Wraps the leaf from the inside out, so Nested(2, leaf) is an N holding an N holding the
    // leaf, and the leaf sits below `depth` parents. The loop builds the text without recursion,
    // so 5000 levels cost this helper no stack.
    static std::string Nested(int depth, const std::string& leaf) {
        std::string text = leaf;
        for (int i = 0; i < depth; ++i) text = R"({ "name": "N", "children": [ )" + text + " ] }";
        return text;
    }
};

// The values sit on different limits. 1e400 does not fit a double and is refused with the exact
// element, while 1e39 fits a double but not a float, whose largest value is about 3.4e38.
// 4294967296 is 2^32: cut down to 32 bits it would become 0, a valid layer and a valid renderMode,
// so a silent cut would go unnoticed.
TEST_F(DataLimitsTest, NumbersThatDoNotFitTheirFieldAreDataErrors) {
    struct Case {
        const char* objects;
        const char* expected;
    } cases[] = {
        {R"([ { "position": [1, 1e400, 0] } ])",
         "scenes/t.scene.json at objects[0].position[1]: number out of range"},
        {R"([ { "position": [1, 1e39, 0] } ])",
         "at objects[0].position: expected [x, y, z] with numbers within"},
        {R"([ { "scale": { "x": -1e39 } } ])", "at objects[0].scale: expected [x, y, z] with numbers within"},
        {R"([ { "layer": 4294967296 } ])", "at objects[0].layer: expected an integer from -2147483648"},
        {R"([ { "layer": 32 } ])", "at objects[0].layer: expected a layer from 0 to 31"},
        {R"([ { "layer": 1.5 } ])", "at objects[0].layer: expected an integer"},
        {R"([ { "components": [ { "type": "Canvas", "sortingOrder": 2147483648 } ] } ])",
         "at objects[0].components[0].sortingOrder: expected an integer from -2147483648 to 2147483647"},
        {R"([ { "components": [ { "type": "Canvas", "sortingOrder": -1e300 } ] } ])",
         "at objects[0].components[0].sortingOrder: expected an integer"},
        {R"([ { "components": [ { "type": "AudioSource", "volume": 1e39 } ] } ])",
         "at objects[0].components[0].volume: expected a number within the range of a float"},
        {R"([ { "components": [ { "type": "Canvas", "renderMode": 7 } ] } ])",
         "at objects[0].components[0].renderMode: expected one of ScreenSpaceOverlay (0)"},
        {R"([ { "components": [ { "type": "Canvas", "renderMode": 4294967296 } ] } ])",
         "at objects[0].components[0].renderMode: expected one of"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.objects);
        // A case that loads by mistake fails here too, because the expected text cannot be found
        // in an empty string.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nfor: " << c.objects;
    }
    // The edges themselves load.
    EXPECT_EQ(LoadError(R"([ { "layer": 31, "position": [3.4e38, -3.4e38, 0],
        "components": [ { "type": "Canvas", "sortingOrder": -2147483648, "renderMode": 0 } ] } ])"),
              "");
}

TEST_F(DataLimitsTest, TheParserNamesThePathWhereItStopped) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({ "a": { "b": [0, 1, 2e999] } })", "f.json at a.b[2]: number out of range"},
        {R"({ "a": [ { "x": 1 }, { "y": -1e400 } ] })", "f.json at a[1].y: number out of range"},
        {R"({ "a": [1, 2,, 3] })", "f.json at a[2]: syntax error"},
        {"{ \"a\": \"\xff\" }", "f.json at a: syntax error"},
        {R"({ "a": 1 } trailing)", "f.json: syntax error"},
    };
    for (const auto& c : cases) {
        try {
            ParseJson(c.text, "f.json");
            // Without this line, text that parses would leave the loop body with nothing checked
            // and the case would pass.
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // Comments are allowed, and what parses is the same document nlohmann builds.
    const char* text = R"({ "list": [1, -2, 3.5, "s", null, true, {"k": []}], /* c */ "o": {} } // end)";
    // The last two arguments let nlohmann throw on errors and skip comments. Its default is to
    // reject comments, and then the reference document could not be built from this text.
    EXPECT_EQ(ParseJson(text, "f.json"), Json::parse(text, nullptr, true, true));
}

TEST_F(DataLimitsTest, APrefabThatIsAFolderAndDeepPlainNestingSayWhatIsWrong) {
    // Writing a file below this path turns the prefab's own name into a folder.
    WriteData("prefabs/Folder.prefab.json/keep.txt", "");
    const std::string folder = LoadError(R"([ { "prefab": "prefabs/Folder.prefab.json" } ])");
    EXPECT_NE(folder.find("is a folder, not a data file"), std::string::npos) << folder;
    EXPECT_EQ(folder.find("syntax error"), std::string::npos) << folder;

    // Plain objects nest as deep as a designer likes; prefabs within prefabs are what is bounded.
    EXPECT_EQ(LoadError("[ " + Nested(40, R"({ "name": "Leaf" })") + " ]"), "");
    // The prefab's root is an instance of the same prefab, so expanding it has no natural end and
    // the nesting limit has to stop it. The 40 plain levels loaded above are already more than
    // those 32, which shows that the two depths are counted separately.
    WriteData("prefabs/Self.prefab.json", R"({ "root": { "prefab": "prefabs/Self.prefab.json" } })");
    const std::string self = LoadError(R"([ { "prefab": "prefabs/Self.prefab.json" } ])");
    EXPECT_NE(self.find("prefabs nest more than 32 levels deep"), std::string::npos) << self;
    // Past any sensible depth a plain tree is refused before it can exhaust the stack.
    const std::string deep = LoadError("[ " + Nested(5000, R"({ "name": "Leaf" })") + " ]");
    // The whole message is searched, but a failure prints just its first 300 characters, so a very
    // long path cannot flood the output.
    EXPECT_NE(deep.find("objects nest more than"), std::string::npos) << deep.substr(0, 300);
}

}  // namespace
