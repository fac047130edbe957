// The level checker against small levels broken one way each: every check must name the fault it
// is there for and pass a sound level; and the shipped levels must pass them all.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_fixture.h"
#include "tools/levelcheck/level_checker.h"

namespace levelcheck_tests {
namespace {

using tools::levelcheck::LevelCheck;
using tools::levelcheck::LevelCurve;

// A 100-unit run at 5 units a second: 20 s, inside the curve below.
struct Layout {
    // Objects separated by commas, without a trailing one, since the text is pasted straight into
    // a JSON array. Left unset, the array has no elements.
    std::string pieces;                       // children of "Pieces"
    // This gate covers x from 0 to 5 and z from 39.75 to 40.25, which leaves the left half of the
    // runway open.
    std::string gates = R"({ "name": "Gate", "position": [2.5, 0, 40], "components": [
        { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [5, 3, 0.5] },
        { "type": "UpgradeGate" } ] })";      // children of "Gates"
    float trackEnd = 110;                     // where the runway ends
    float finishZ = 100;
    // What stands behind the finish line (children of the finish).
    std::string ending = R"({ "name": "BigClock", "position": [0, 0, 12], "components": [
        { "type": "EndingClockManagerScript" } ] })";
};

// Builds a block that stands on the ground, 1.5 high and 1 deep, so it reaches half a unit before
// and behind z and half the width to either side of x.
std::string Obstacle(float x, float z, float width = 2) {
    return "{ \"name\": \"Block\", \"position\": [" + std::to_string(x) + ", 0, " + std::to_string(z) +
           "], \"components\": [ { \"type\": \"BoxCollider\", \"center\": [0, 0.75, 0], \"size\": [" +
           std::to_string(width) + ", 1.5, 1] }, { \"type\": \"Obstacle\" } ] }";
}

std::string LevelJson(const Layout& l) {
    // The runway starts at -10 and ends at trackEnd. With 110, half is 60, so the surface is
    // centred at 50 and 120 long, which gives -10 to 110.
    const float half = 0.5f * (l.trackEnd + 10);
    return R"({ "root": { "name": "Fixture", "children": [
      { "name": "Runner", "components": [ { "type": "RunnerController" }, { "type": "MoveForward", "moveSpeed": 5 },
          { "type": "CapsuleCollider", "radius": 0.4, "height": 2, "center": [0, 1, 0] } ],
        "children": [ { "name": "FirePoint", "position": [0, 1.75, 0] } ] },
      { "name": "Track", "children": [ { "name": "Surface", "position": [0, -0.1, )" +
           std::to_string(half - 10) + R"(], "scale": [10, 0.2, )" + std::to_string(2 * half) + R"(],
          "components": [ { "type": "MeshRenderer", "mesh": "Cube" } ] } ] },
      { "name": "Pieces", "children": [ )" + l.pieces + R"( ] },
      { "name": "Gates", "children": [ )" + l.gates + R"( ] },
      { "name": "Finish", "position": [0, 0, )" + std::to_string(l.finishZ) + R"(], "components": [
          { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [10, 3, 1] },
          { "type": "FinishLine" } ], "children": [ )" + l.ending + R"( ] } ] } })";
}

// Writes a layout out as a level file and runs the checker on it, so the tests go through the same
// loading as a real level. A test starts from the sound default layout and changes only what it is
// about.
class LevelCheckerTest : public game_tests::GameTest {
protected:
    // Each layout in a file of its own: templates are kept once loaded.
    LevelCheck Check(const Layout& layout) {
        // The counter belongs to the fixture object, so it starts again with each test and only
        // has to keep the layouts within one test apart.
        const std::string path = "levels/Fixture" + std::to_string(++files) + ".prefab.json";
        WriteData(path, LevelJson(layout));
        return tools::levelcheck::CheckLevel(path, 0, curve);
    }
    int files = 0;
    // One band that starts at level 1 and allows a run of 10 to 30 seconds.
    LevelCurve curve{{{1, 10, 30}}};
};

TEST_F(LevelCheckerTest, ASoundLevelPassesWithItsFacts) {
    Layout sound;
    // The blocks stand on opposite sides, x from -4 to -2 and from 2 to 4, and 30 units apart, so
    // the runner can pass both, and neither touches the gate at 40.
    sound.pieces = Obstacle(-3, 30) + "," + Obstacle(3, 60);
    const LevelCheck check = Check(sound);
    EXPECT_TRUE(check.ok()) << check.Line();
    EXPECT_FLOAT_EQ(check.length, 100);
    // 100 units at the runner's speed of 5 make 20 seconds.
    EXPECT_FLOAT_EQ(check.expectedSeconds, 20);
    EXPECT_EQ(check.gatesAndClocks, 1);
    EXPECT_EQ(check.obstaclesAndBelts, 2);
    // The level index passed in is 0 but the line counts from 1.
    EXPECT_EQ(check.Line(), "level 1 Fixture ok: 100 units, 20.0 s, 1 gates and clocks, 2 obstacles and belts");
}

// The checker's whole list of failed checks is compared, so a layout must break exactly one check.
// When you add a case, keep the rest of the level sound or a second name will appear in the list.
TEST_F(LevelCheckerTest, EachBrokenLevelFailsTheCheckMadeForIt) {
    struct Case {
        const char* what;
        Layout layout;
        const char* failedChecks;
    };
    Layout gap, wall, noClock, asleepClock, wide, high, late, overlap, longRun;
    // The surface now ends at 60 while the finish stays at 100. The gate at 40 is still above the
    // runway, so only the way to the finish is broken.
    gap.trackEnd = 60;
    // The blocks cover -5 to -2, -1.5 to 1.5 and 2 to 5 of a runway that is 10 wide, and the
    // runner, with a radius of 0.4, needs 0.8. The third block stands 0.3 further on but still
    // overlaps the others in depth, so the row must count as closed even though it is not quite
    // straight.
    wall.pieces = Obstacle(-3.5f, 50, 3) + "," + Obstacle(0, 50, 3) + "," + Obstacle(3.5f, 50.3f, 3);  // gaps of 0.5
    noClock.ending = "";
    asleepClock.ending = R"({ "name": "BigClock", "position": [0, 0, 12], "active": false, "components": [
        { "type": "EndingClockManagerScript" } ] })";
    // Centred at 8.5 and 5 wide, the gate begins at x = 6, past the runway's edge at 5.
    wide.gates = R"({ "name": "Gate", "position": [8.5, 0, 40], "components": [
        { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [5, 3, 0.5] }, { "type": "UpgradeGate" } ] })";
    // Raised by 3, the gate's box spans heights 3 to 6, while the fire point is at 1.75.
    high.gates = R"({ "name": "Gate", "position": [2.5, 3, 40], "components": [
        { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [5, 3, 0.5] }, { "type": "UpgradeGate" } ] })";
    late.gates = R"({ "name": "Gate", "position": [2.5, 0, 105], "components": [
        { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [5, 3, 0.5] }, { "type": "UpgradeGate" } ] })";
    late.trackEnd = 120;
    // The block covers z from 39.9 to 40.9 and x from 2 to 4, so it cuts 0.35 deep into the
    // default gate, which ends at 40.25.
    overlap.pieces = Obstacle(3, 40.4f);
    // 200 units at speed 5 take 40 seconds. The runway is lengthened along with the finish, or the
    // level would fail as unreachable too.
    longRun.finishZ = 200;
    longRun.trackEnd = 210;
    const Case cases[] = {
        {"the runway stops short of the finish", gap, "finish reachable"},
        {"a row of blocks closes every lane", wall, "finish reachable"},
        {"nothing stands behind the finish", noClock, "big clock"},
        {"the big clock behind the finish is inactive", asleepClock, "big clock"},
        {"a gate beside the lanes", wide, "gun range"},
        {"a gate above the bullets", high, "gun range"},
        {"a gate past the finish", late, "gun range"},
        {"a block inside a gate", overlap, "overlap"},
        {"a run of 40 s where the curve allows 30", longRun, "play time"},
    };
    for (const Case& c : cases) {
        const LevelCheck check = Check(c.layout);
        EXPECT_EQ(check.FailedChecks(), c.failedChecks) << c.what << ": " << check.Line();
    }
}

// A load error ends up as a failed check in the result and is not thrown at the caller, so one bad
// level does not keep the others from being checked. The data error's text is kept in the line,
// here with the unknown type's name.
TEST_F(LevelCheckerTest, ALevelThatDoesNotLoadFailsAloneWithTheDataError) {
    WriteData("levels/Broken.prefab.json", R"({ "root": { "name": "Broken", "components": [ { "type": "NoSuchThing" } ] } })");
    const LevelCheck broken = tools::levelcheck::CheckLevel("levels/Broken.prefab.json", 2, curve);
    EXPECT_EQ(broken.FailedChecks(), "loads");
    EXPECT_NE(broken.Line().find("level 3 Broken FAILED: loads: "), std::string::npos) << broken.Line();
    EXPECT_NE(broken.Line().find("NoSuchThing"), std::string::npos) << broken.Line();
    // A file that does not exist is reported through the same check as one with bad contents.
    EXPECT_EQ(tools::levelcheck::CheckLevel("levels/Missing.prefab.json", 0, curve).FailedChecks(), "loads");
}

TEST_F(LevelCheckerTest, TheCurveFileIsReadAndRefusedWhenItsBandsGoBackwards) {
    WriteData("levels/curve.json", R"({ "bands": [ { "fromLevel": 1, "minSeconds": 10, "maxSeconds": 20 },
                                                  { "fromLevel": 5, "minSeconds": 15, "maxSeconds": 30 } ] })");
    const LevelCurve read = LevelCurve::Load();
    // Bands are looked up by level number counted from 1, unlike the index given to CheckLevel.
    // Number 0 comes before the first band and has none.
    EXPECT_FALSE(read.For(0));
    // Level 4 still belongs to the band from 1, as the next one starts at 5; the last band has no
    // upper end, so level 40 falls into it.
    EXPECT_EQ(read.For(4)->maxSeconds, 20);
    EXPECT_EQ(read.For(40)->fromLevel, 5);
    // The same path is written again with a band from 3 followed by one from 2. The load has to
    // refuse it, since a lookup by starting level relies on rising order.
    WriteData("levels/curve.json", R"({ "bands": [ { "fromLevel": 3, "minSeconds": 10, "maxSeconds": 20 },
                                                  { "fromLevel": 2, "minSeconds": 15, "maxSeconds": 30 } ] })");
    EXPECT_THROW(LevelCurve::Load(), engine::DataError);
}

}  // namespace
}  // namespace levelcheck_tests
