/*
 * Checks the levels of the game's database from their prefabs, without playing them, and collects
 * what is wrong as text. CheckLevelDatabase walks the records, CheckLevel loads a prefab and turns
 * an exception into a failure, and CheckLevelTemplate reads the runner and the finish into a Run
 * that the five checks share. The checks append to the same LevelCheck, so one level can fail
 * several at once. A message starts with its check's name and a colon, which FailedChecks relies
 * on, so a new message must keep that form.
 */
#include "tools/levelcheck/level_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/back_and_forth_movement.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/finish_line.h"
#include "game/gates/filling_gate.h"
#include "game/gates/level_door.h"
#include "game/gates/upgrade_gate.h"
#include "game/gates/upgrade_timer_script.h"
#include "game/input/runner_controller.h"
#include "game/move_forward.h"
#include "game/obstacle.h"
#include "game/track/collectiable_clock_script.h"
#include "game/track/conveyor_belt.h"
#include "game/track/filling_collectible.h"
#include "game/treadmilll.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"

namespace tools::levelcheck {
namespace {

namespace game = Tovrin::Game;
using engine::GameObject;
using engine::Vector3;
using RunnerController = Tovrin::Common::Input::Demo::Drag::RunnerController;

// Pieces closer than this are taken as touching, not overlapping (two half-track gates side by side
// share their edge).
constexpr float kTouch = 0.05f;
// A text longer than 255 characters is cut there. The values go to snprintf as they are, so a
// std::string must be passed as its c_str().
std::string Printf(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

struct Box {
    Vector3 min, max;
    // Height is left out, so pieces one above the other still count as overlapping. Gates from x
    // -4 to 0 and 0 to 4 pass, as 0 < 0 - 0.05 is false; if the first reached 0.1 they would
    // clash, as 0 < 0.05.
    bool OverlapsFootprint(const Box& o) const {
        return min.x < o.max.x - kTouch && o.min.x < max.x - kTouch && min.z < o.max.z - kTouch &&
               o.min.z < max.z - kTouch;
    }
    Box Moved(Vector3 by) const { return {min + by, max + by}; }
    Box Joined(const Box& o) const {
        return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)};
    }
};

// The collider's world extent, rotation and scale applied (an axis-aligned bound).
Box BoundsOf(const engine::Collider& collider) {
    const engine::Transform& t = collider.transform();
    const engine::ColliderShape shape = collider.WorldShape(t.lossyScale());
    const Vector3 centre = t.TransformPoint(collider.center);
    Vector3 half{shape.radius, shape.radius, shape.radius};
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        const engine::Quaternion r = t.rotation();
        const Vector3 h = shape.size * 0.5f;
        const Vector3 ax = r * Vector3{h.x, 0, 0}, ay = r * Vector3{0, h.y, 0}, az = r * Vector3{0, 0, h.z};
        half = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    } else if (shape.kind == engine::ColliderShape::Kind::Capsule) {
        const Vector3 axis = t.rotation() * (shape.direction == 0   ? Vector3{1, 0, 0}
                                             : shape.direction == 1 ? Vector3{0, 1, 0}
                                                                    : Vector3{0, 0, 1});
        // The capsule is a ball swept along its axis: height 2 and radius 0.5 leave a reach of
        // 0.5, so upright its half extent is 1 in y and 0.5 in x and z. A height below twice the
        // radius leaves just the ball, hence the floor at zero.
        const float reach = std::max(0.0f, 0.5f * shape.height - shape.radius);
        half = half + Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * reach;
    }
    return {centre - half, centre + half};
}

// A parent is visited before its children, and inactive objects are visited too: a caller that
// wants only active ones must test for it, as CheckBigClock does.
void ForEachObject(const GameObject& root, const std::function<void(const GameObject&)>& visit) {
    visit(root);
    const engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) ForEachObject(t.GetChild(i)->gameObject(), visit);
}

const GameObject* FindNamed(const GameObject& root, const std::string& name) {
    const GameObject* found = nullptr;
    ForEachObject(root, [&](const GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

template <typename T>
std::vector<T*> AllOf(const GameObject& root) {
    return root.GetComponentsInChildren<T>(true);
}

std::string At(const GameObject& o) {
    const Vector3 p = o.transform().position();
    return Printf("%s at x %.1f z %.1f", o.name().c_str(), p.x, p.z);
}

// What the checks share: the runner, its lanes and its speed, the finish.
struct Run {
    // This and finish are set before any check runs, since CheckLevelTemplate returns early when
    // either is missing; the checks use finish without asking.
    const RunnerController* runner = nullptr;
    float startZ = 0, speed = 0, radius = 0.4f;
    float minX = -4.5f, maxX = 4.5f;
    // Empty when the runner has no FirePoint; the height of shot pieces is then not checked.
    std::optional<float> fireHeight;
    const game::FinishLine* finish = nullptr;
    float finishZ = 0;
};

// A failure that makes the later steps pointless returns at once; a missing or narrow trigger is
// only noted, and the track and obstacles are still looked at.
void CheckFinishReachable(const GameObject& level, const Run& run, LevelCheck& out) {
    auto fail = [&](const std::string& why) { out.failures.push_back("finish reachable: " + why); };
    if (run.finishZ <= run.startZ)
        return fail(Printf("the finish line (z %.1f) is not ahead of the runner (z %.1f)", run.finishZ,
                           run.startZ));
    if (const auto* collider = run.finish->GetComponent<engine::Collider>()) {
        const Box b = BoundsOf(*collider);
        if (b.min.x > run.minX + kTouch || b.max.x < run.maxX - kTouch)
            fail(Printf("the finish line's trigger (x %.1f to %.1f) leaves lanes open beside it", b.min.x,
                        b.max.x));
    } else {
        fail("the finish line has no trigger");
    }

    // The runway: the stretches of the track group's meshes that span every lane.
    std::vector<std::pair<float, float>> floor;
    if (const GameObject* track = FindNamed(level, "Track")) {
        for (const engine::MeshRenderer* mesh : AllOf<engine::MeshRenderer>(*track)) {
            const engine::Transform& t = mesh->transform();
            // The scale is read as the mesh's size, centred on its position: at z 50 with a z
            // scale of 100 it covers 0 to 100. This holds for meshes one unit long that are not
            // turned.
            const Vector3 p = t.position(), s = t.lossyScale();
            if (p.x - 0.5f * std::fabs(s.x) <= run.minX && p.x + 0.5f * std::fabs(s.x) >= run.maxX)
                floor.emplace_back(p.z - 0.5f * std::fabs(s.z), p.z + 0.5f * std::fabs(s.z));
        }
    }
    // Sorted by their starts, the stretches join up in one pass. From a start at 0, stretches 0 to
    // 50 and 50 to 120 cover up to 120; if the second began at 60 the pass would stop at 50, as no
    // later one could close the gap.
    std::sort(floor.begin(), floor.end());
    float covered = run.startZ;
    for (const auto& [from, to] : floor) {
        if (from > covered + kTouch) break;
        covered = std::max(covered, to);
    }
    if (covered < run.finishZ)
        return fail(Printf("the track ends at z %.1f, before the finish line at z %.1f", covered, run.finishZ));

    // A row of standing obstacles that leaves no lane as wide as the runner shuts the finish off.
    std::vector<Box> standing;
    for (const game::Obstacle* obstacle : AllOf<game::Obstacle>(level)) {
        if (obstacle->GetComponent<game::BackAndForthMovement>()) continue;  // it moves out of the way
        if (const auto* collider = obstacle->GetComponent<engine::Collider>())
            standing.push_back(BoundsOf(*collider));
    }
    for (const Box& row : standing) {
        // Each obstacle's middle gives one line across the track, and all standing boxes that this
        // line crosses are taken together, so a wall made of several pieces is found as one.
        const float z = 0.5f * (row.min.z + row.max.z);
        std::vector<std::pair<float, float>> blocked;  // runner centres that would touch
        for (const Box& b : standing)
            if (b.min.z <= z && z <= b.max.z) blocked.emplace_back(b.min.x - run.radius, b.max.x + run.radius);
        std::sort(blocked.begin(), blocked.end());
        // The leftmost runner centre not yet ruled out. With lanes from -4.5 to 4.5, a radius of
        // 0.4 and boxes from -5 to -1 and -0.5 to 5, the centres -5.4 to -0.6 and -0.9 to 5.4 are
        // blocked. So free ends at 5.4 and the row is closed: the gap of 0.5 is narrower than the
        // runner's 0.8.
        float free = run.minX;
        for (const auto& [from, to] : blocked) {
            if (from > free + kTouch) break;
            free = std::max(free, to);
        }
        if (free >= run.maxX) return fail(Printf("obstacles close every lane at z %.1f", z));
    }
}

// The object and its parents up to the level's root are active: its components will run.
bool ActiveInLevel(const GameObject& o, const GameObject& level) {
    // The level's root is itself tested before the loop stops; parents above it do not count.
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
        if (&t->gameObject() == &level) break;
    }
    return true;
}

// The ending's countdown is what ends the run, so an inactive or disabled clock counts as none.
void CheckBigClock(const GameObject& level, const Run& run, LevelCheck& out) {
    bool found = false;
    ForEachObject(level, [&](const GameObject& o) {
        const auto* clock = o.GetComponent<game::EndingClockManagerScript>();
        if (clock && clock->enabled() && ActiveInLevel(o, level) &&
            o.transform().position().z >= run.finishZ - kTouch)
            found = true;
    });
    if (!found) out.failures.push_back("big clock: no active big clock behind the finish line");
}

void CheckGunRange(const GameObject& level, const Run& run, LevelCheck& out) {
    auto check = [&](const engine::Component& piece, bool shot) {
        // Counted before any test, so the total includes pieces that fail.
        ++out.gatesAndClocks;
        const engine::Collider* collider = piece.GetComponent<engine::Collider>();
        if (!collider) collider = piece.gameObject().GetComponentInChildren<engine::Collider>(true);
        if (!collider) return out.failures.push_back("gun range: " + At(piece.gameObject()) + " has no collider");
        const Box b = BoundsOf(*collider);
        // Bullets fly straight ahead of the runner; a piece passed through must be met by its body.
        const float reach = shot ? 0 : run.radius;
        std::string why;
        // The piece must reach at least 0.05 into the range. With lanes from -4.5 and a radius of
        // 0.4, a shot piece has to extend to -4.45 or further right, one passed through only to
        // -4.85. Only the first reason that fits is reported.
        if (b.max.x < run.minX - reach + kTouch || b.min.x > run.maxX + reach - kTouch)
            why = Printf("beside the lanes (x %.1f to %.1f)", b.min.x, b.max.x);
        else if (shot && run.fireHeight && (b.min.y > *run.fireHeight || b.max.y < *run.fireHeight))
            why = Printf("above or below the bullets (y %.1f to %.1f, bullets at %.2f)", b.min.y, b.max.y,
                         *run.fireHeight);
        else if (b.min.z > run.finishZ || b.max.z < run.startZ)
            why = "outside the run, between the start and the finish";
        if (!why.empty()) out.failures.push_back("gun range: " + At(piece.gameObject()) + " is " + why);
    };
    // Doors, upgrade gates and loose clocks are tested as shot; the others are met by the runner's
    // body, so the bullets' height does not matter for them.
    for (const auto* door : AllOf<game::LevelDoor>(level)) check(*door, true);
    for (const auto* gate : AllOf<game::UpgradeGate>(level)) check(*gate, true);
    // The clocks lying on a filling lane are picked up, not shot: their pick-up is checked instead.
    for (const auto* clock : AllOf<game::CollectiableClockScript>(level))
        if (!clock->GetComponentInParent<game::FillingCollectible>()) check(*clock, true);
    for (const auto* pickup : AllOf<game::FillingCollectible>(level)) check(*pickup, false);
    for (const auto* timer : AllOf<game::UpgradeTimerScript>(level)) check(*timer, false);
    for (const auto* gate : AllOf<game::FillingGate>(level)) check(*gate, false);
}

void CheckOverlaps(const GameObject& level, const Run& run, LevelCheck& out) {
    // A piece is a child of the level's "Pieces" or "Gates" group, or the finish line. Belts are
    // floor: they carry gates and obstacles, and may only clash with other floor.
    struct Piece {
        const GameObject* object;
        std::vector<Box> solid, floor;
    };
    std::vector<Piece> pieces;
    auto add = [&](const GameObject& object) {
        Piece piece{&object, {}, {}};
        const auto* shuttle = object.GetComponentInChildren<game::BackAndForthMovement>(true);
        for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
            Box box = BoundsOf(*collider);
            // A shuttle's piece takes up its whole path: a box from x -1 to 1 with an xOffSet of 3
            // counts as -1 to 4. A slanted path gives the rectangle round both ends, which is more
            // ground than the piece sweeps.
            if (shuttle) box = box.Joined(box.Moved({shuttle->xOffSet, 0, shuttle->zOffSet}));
            const GameObject& owner = collider->gameObject();
            const bool floor = owner.GetComponent<game::Treadmilll>() || owner.GetComponent<game::ConveyorBelt>();
            (floor ? piece.floor : piece.solid).push_back(box);
        }
        pieces.push_back(std::move(piece));
    };
    // A missing group is passed over. Only direct children become pieces, so the parts inside one
    // piece are not tested against each other.
    for (const char* group : {"Pieces", "Gates"})
        if (const GameObject* g = FindNamed(level, group))
            for (int i = 0; i < g->transform().childCount(); ++i) add(g->transform().GetChild(i)->gameObject());
    add(run.finish->gameObject());

    auto clash = [](const std::vector<Box>& a, const std::vector<Box>& b) {
        for (const Box& x : a)
            for (const Box& y : b)
                if (x.OverlapsFootprint(y)) return true;
        return false;
    };
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (clash(pieces[i].solid, pieces[j].solid) || clash(pieces[i].floor, pieces[j].floor))
                out.failures.push_back("overlap: " + At(*pieces[i].object) + " and " + At(*pieces[j].object));
}

void CheckPlayTime(const Run& run, const LevelCurve& curve, LevelCheck& out) {
    // The curve is asked with levels counted from 1, while the index counts from 0. A time exactly
    // on either end of the band passes.
    const std::optional<CurveBand> band = curve.For(out.index + 1);
    if (!band) return out.failures.push_back("play time: the curve has no band for this level");
    if (out.expectedSeconds < band->minSeconds || out.expectedSeconds > band->maxSeconds)
        out.failures.push_back(Printf("play time: %.1f s, outside the curve's %.0f to %.0f s from level %d",
                                      out.expectedSeconds, band->minSeconds, band->maxSeconds,
                                      band->fromLevel));
    (void)run;
}

}  // namespace

std::string LevelCheck::Line() const {
    std::string line = Printf("level %d %s ", index + 1, name.c_str());
    if (ok())
        return line + Printf("ok: %.0f units, %.1f s, %d gates and clocks, %d obstacles and belts", length,
                             expectedSeconds, gatesAndClocks, obstaclesAndBelts);
    line += "FAILED";
    for (size_t i = 0; i < failures.size(); ++i) line += (i ? "; " : ": ") + failures[i];
    return line;
}

std::string LevelCheck::FailedChecks() const {
    std::vector<std::string> names;
    for (const std::string& failure : failures) {
        // Two overlaps and then a play time failure give "overlap, play time": each name once, in
        // the order of its first failure.
        std::string check = failure.substr(0, failure.find(':'));
        if (std::find(names.begin(), names.end(), check) == names.end()) names.push_back(check);
    }
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

LevelCheck CheckLevelTemplate(const GameObject& level, int index, const LevelCurve& curve) {
    LevelCheck out;
    out.index = index;
    out.name = level.name();
    Run run;
    run.runner = level.GetComponentInChildren<RunnerController>(true);
    run.finish = level.GetComponentInChildren<game::FinishLine>(true);
    if (!run.runner) out.failures.push_back("finish reachable: the level has no runner");
    if (!run.finish) out.failures.push_back("finish reachable: the level has no finish line");
    // Nothing below can be measured without both, so the length, time and counts keep their
    // defaults and no other check runs.
    if (!run.runner || !run.finish) return out;

    const engine::Transform& body = run.runner->transform();
    run.startZ = body.position().z;
    // platformLimits are in the runner's local x, so the parent's shift is added: with a world x
    // of 2 and a local x of 0.5, limits of -3 and 3 become -1.5 and 4.5. This takes the parent as
    // neither scaled nor turned.
    const float toWorld = body.position().x - body.localPosition().x;
    run.minX = run.runner->platformLimits.x + toWorld;
    run.maxX = run.runner->platformLimits.y + toWorld;
    if (const auto* capsule = run.runner->GetComponent<engine::CapsuleCollider>())
        run.radius = capsule->WorldShape(body.lossyScale()).radius;
    if (const GameObject* fire = FindNamed(run.runner->gameObject(), "FirePoint"))
        run.fireHeight = fire->transform().position().y;
    const auto* forward = run.runner->gameObject().GetComponentInChildren<game::MoveForward>(true);
    run.speed = forward ? forward->moveSpeed : 0;
    run.finishZ = run.finish->transform().position().z;
    out.length = run.finishZ - run.startZ;
    // A runner without a MoveForward, or with no speed, gets an infinite time: it lies above any
    // finite band, so the play time check reports it and nothing is divided by zero.
    out.expectedSeconds = run.speed > 0 ? out.length / run.speed : INFINITY;

    out.obstaclesAndBelts =
        static_cast<int>(AllOf<game::Obstacle>(level).size() + AllOf<game::Treadmilll>(level).size());

    // Run and the expected time must be complete by here, as the checks only read them. Their
    // order is also the order of the failures in the report.
    CheckFinishReachable(level, run, out);
    CheckBigClock(level, run, out);
    CheckGunRange(level, run, out);
    CheckOverlaps(level, run, out);
    CheckPlayTime(run, curve, out);
    return out;
}

LevelCheck CheckLevel(const std::string& prefab, int index, const LevelCurve& curve) {
    // The try spans the checks as well as the loading, so a std::exception thrown by a check is
    // reported under "loads" too.
    try {
        if (const GameObject* level = engine::Assets::LoadPrefab(prefab)) {
            LevelCheck out = CheckLevelTemplate(*level, index, curve);
            out.prefab = prefab;
            return out;
        }
        // Filled by position, so the values must follow the order of LevelCheck's fields; a change
        // there has to be matched here, in the catch below and in CheckLevelDatabase.
        LevelCheck out{index, engine::StemOf(prefab), prefab, 0, 0, 0, 0, {}};
        out.failures.push_back("loads: " + prefab + " is missing or not a prefab");
        return out;
    } catch (const std::exception& e) {
        LevelCheck out{index, engine::StemOf(prefab), prefab, 0, 0, 0, 0, {}};
        out.failures.push_back(std::string("loads: ") + e.what());
        return out;
    }
}

std::vector<LevelCheck> CheckLevelDatabase() {
    // The database's file is found through the registry; its records are read here, one by one, so a
    // level that does not load fails alone.
    const std::string registry = "resources/ModuleRegistry.json";
    const engine::Json modules = engine::ReadDataFile(registry).value("modules", engine::Json::array());
    std::string database;
    // Each listed module file is read for its type, entries that are not strings are skipped, and
    // if several match the last one is used.
    for (const engine::Json& m : modules)
        if (m.is_string() && engine::ReadDataFile(m.get<std::string>()).value("type", "") == "PrefabLevelDatabase")
            database = m.get<std::string>();
    // Without a database or a list of levels there is nothing to check, so these two cases throw
    // to the caller, while a bad record only fails its own level.
    if (database.empty()) throw engine::DataError(registry, "modules", "expected a PrefabLevelDatabase");
    const engine::Json records = engine::ReadDataFile(database).value("Levels", engine::Json::array());
    if (!records.is_array() || records.empty())
        throw engine::DataError(database, "Levels", "expected a non-empty list of levels");

    const LevelCurve curve = LevelCurve::Load();
    std::vector<LevelCheck> checks;
    for (size_t i = 0; i < records.size(); ++i) {
        const engine::Json& record = records[i];
        if (!record.is_object() || !record.contains("prefab") || !record["prefab"].is_string()) {
            // A bad record still gets its entry, so the results stay one for each record in the
            // list's order and the level numbers keep matching it.
            LevelCheck out{static_cast<int>(i), "#" + std::to_string(i + 1), "", 0, 0, 0, 0, {}};
            out.failures.push_back("loads: " + database + " Levels[" + std::to_string(i) + "] names no prefab");
            checks.push_back(std::move(out));
            continue;
        }
        checks.push_back(CheckLevel(record["prefab"].get<std::string>(), static_cast<int>(i), curve));
    }
    return checks;
}

}  // namespace tools::levelcheck
