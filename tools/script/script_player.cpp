/*
 * Plays a parsed script by breaking its commands into small steps and working through them at the
 * end of each frame. EndOfFrame first advances an unfinished step through Continue, then
 * StartSteps begins further steps until one needs more time. The flags waiting_, gliding_ and
 * clicking_ are what mark a step as unfinished. Steps point into the script's commands and
 * current_ points into the steps, so neither vector may change once the player is built.
 */
#include "tools/script/script_player.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/restart.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_automation.h"

namespace tools::script {
namespace {

using Kind = ScriptCommand::Kind;

// Seconds of unscaled time: a paused game (time scale 0) still lets a script wait and click.
double Now() {
    return engine::Time::State().unscaledTime;
}

std::string Where(const InputScript& script, const ScriptCommand& command) {
    return "script " + script.file + " line " + std::to_string(command.line);
}

}  // namespace

ScriptPlayer& ScriptPlayer::Install(engine::Engine& engine, InputScript script) {
    engine::EventSystem::Install(engine);
    return engine.AddSystem(std::make_unique<ScriptPlayer>(std::move(script)));
}

// The steps keep pointers to commands, so they are expanded from the member script_, not from the
// parameter. This needs script_ to be declared before steps_, as members are initialised in that
// order.
ScriptPlayer::ScriptPlayer(InputScript script)
    : script_(std::move(script)), steps_(Expand(script_.commands)) {}

std::vector<ScriptPlayer::Step> ScriptPlayer::Expand(const std::vector<ScriptCommand>& commands) {
    using S = Step::Kind;
    constexpr ScriptTime kOneFrame{1, false};
    std::vector<Step> steps;
    for (const ScriptCommand& c : commands) {
        auto add = [&](S kind, ScriptPoint point = {}, ScriptTime time = {}) {
            steps.push_back({kind, &c, point, time});
        };
        switch (c.kind) {
            case Kind::Wait:
                add(S::Wait, {}, c.time);
                break;
            case Kind::Tap:
                add(S::Down, c.from);
                add(S::Wait, {}, kOneFrame);
                add(S::Up);
                break;
            case Kind::Hold:
                add(S::Down, c.from);
                // Even a zero hold is a frame: down and up in one frame would be no touch at all.
                add(S::Wait, {}, c.time.amount > 0 ? c.time : kOneFrame);
                add(S::Up);
                break;
            case Kind::Drag:
                add(S::Down, c.from);
                // Even with a time of zero the glide lasts into the next frame, because it is
                // Continue that moves the finger, so press and release stay apart.
                add(S::Glide, c.to, c.time);
                add(S::Up);
                break;
            case Kind::Down:
                add(S::Down, c.from);
                break;
            case Kind::Move:
                add(S::Glide, c.to, c.time);
                break;
            case Kind::Up:
                add(S::Up);
                break;
            case Kind::Key:
                add(S::Key);
                add(S::Wait, {}, {2, false});  // its release lands before the next command
                break;
            case Kind::Click:
                add(S::Click);
                add(S::Wait, {}, {2, false});
                break;
            case Kind::Type:
                add(S::Type);
                add(S::Wait, {}, {1, false});
                break;
        }
    }
    return steps;
}

int ScriptPlayer::ResumeLine() const {
    const std::vector<ScriptCommand>& commands = script_.commands;
    if (failed_ || commands.empty()) return 0;
    // The difference of the pointers is the index of the command being played. During the third
    // command it is 2, so next is 3, the fourth command. Before anything has started, the first
    // command is next.
    const size_t next = current_ ? static_cast<size_t>(current_->command - commands.data()) + 1 : 0;
    return next < commands.size() ? commands[next].line : 0;
}

engine::Vector2 ScriptPlayer::Screen(const ScriptPoint& point) const {
    return point.ToScreen(engine::Screen::width(), engine::Screen::height());
}

bool ScriptPlayer::OnScreen(const Step& step) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const ScriptPoint& p = step.point;
    if (width <= 0 || height <= 0) return true;  // no screen yet to measure against
    // Only pixel values are measured, since the parser already holds percentages to 100.
    if ((p.xPercent || p.x <= static_cast<float>(width)) && (p.yPercent || p.y <= static_cast<float>(height)))
        return true;
    engine::Log::Error(Where(script_, *step.command) + ": the point " + engine::ToString(p.x) + " " + engine::ToString(p.y) +
                       " is off the " + std::to_string(width) + "x" + std::to_string(height) +
                       " screen; the script stops here");
    Stop();
    return false;
}

void ScriptPlayer::Stop() {
    failed_ = true;
    // One past the end makes finished() true once no step is busy, yet differs from steps_.size(),
    // the value at which StartSteps would report a script played to the end.
    next_ = steps_.size() + 1;
}

bool ScriptPlayer::Elapsed(const ScriptTime& time) const {
    // The small slack absorbs rounding in the clock: a 0.5 s wait that measures 0.4999999999 ends
    // now, not a frame later.
    if (time.seconds) return Now() - startedAt_ >= time.amount - 1e-9;
    return framesIn_ >= static_cast<int>(time.amount);
}

void ScriptPlayer::EndOfFrame() {
    // The game is about to start again: the rest of the script is for the new game (ResumeLine).
    if (engine::Restart::Requested()) return;
    // When the step ends here, the next one starts in this same frame, with no idle frame between
    // them.
    if (busy() && !Continue()) return;
    StartSteps();
}

void ScriptPlayer::StartSteps() {
    while (!busy() && next_ < steps_.size()) Start(steps_[next_++]);
    // Reached with next_ at the end only when the last step is over too, so the message waits for
    // a final wait or glide.
    if (!busy() && next_ == steps_.size() && !failed_) {
        engine::Log::Info("script " + script_.file + ": played to the end");
        ++next_;  // said once
    }
}

// Begins one step. A step that sets none of the busy flags is over at once, so StartSteps can go
// straight on to the next. The frame count and start time are reset first because Elapsed reads
// them.
void ScriptPlayer::Start(const Step& step) {
    using S = Step::Kind;
    using engine::InputInjector;
    current_ = &step;
    framesIn_ = 0;
    startedAt_ = Now();
    switch (step.kind) {
        case S::Wait:
            // A wait of 0 has already elapsed and costs no frame.
            waiting_ = !Elapsed(step.time);
            break;
        case S::Down:
            // On failure OnScreen has stopped the script, and the finger has not gone down.
            if (!OnScreen(step)) return;
            fingerAt_ = Screen(step.point);
            InputInjector::PointerDown(kFingerPointer, fingerAt_);
            break;
        case S::Glide:
            if (!OnScreen(step)) {
                InputInjector::PointerUp(kFingerPointer, fingerAt_);  // no finger is left down
                return;
            }
            // The line starts where the finger last was, left there by a press or an earlier
            // glide.
            glideFrom_ = fingerAt_;
            gliding_ = true;
            break;
        case S::Up:
            InputInjector::PointerUp(kFingerPointer, fingerAt_);
            break;
        case S::Key:
            InputInjector::KeyDown(step.command->key);
            InputInjector::Inject(engine::InputEvent::Key(engine::InputEvent::Kind::KeyUp, step.command->key),
                                  1);
            break;
        case S::Click:
            clicking_ = true;
            // The first try is made at once. The result can be ignored: if the click did not
            // succeed, clicking_ stays set and EndOfFrame tries again each frame.
            Continue();
            break;
        case S::Type:
            InputInjector::Inject(engine::InputEvent::Typed(step.command->text));
            break;
    }
}

bool ScriptPlayer::Continue() {
    using S = Step::Kind;
    const Step& step = *current_;
    if (step.kind == S::Click) {
        // A button that has just appeared ignores presses for a moment: the click waits it out.
        engine::GameObject* object = engine::UiAutomation::Find(step.command->path);
        const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        // An object without a Button component has no press delay to wait for and is tried
        // directly. On success the return clears clicking_ and yields true.
        if (object && (!button || button->PastPressDelay()) &&
            engine::UiAutomation::Click(*object, kClickPointer))
            return !(clicking_ = false);
        if (Now() - startedAt_ < kClickPatienceSeconds) return false;
        engine::Log::Error(
            Where(script_, *step.command) + ": no clickable object at \"" + step.command->path + "\" after " +
            std::to_string(static_cast<int>(kClickPatienceSeconds)) + " s; the script stops here");
        clicking_ = false;
        Stop();
        return true;
    }
    ++framesIn_;
    // Sets the flag and returns its opposite in one go: the step is over when there is no more
    // waiting. The glide's return below works the same way.
    if (step.kind == S::Wait) return !(waiting_ = !Elapsed(step.time));
    // A glide: the finger moves a share of the way each frame, by frames or by time.
    const double share = step.time.seconds
                             ? (step.time.amount > 0 ? (Now() - startedAt_) / step.time.amount : 1.0)
                             : static_cast<double>(framesIn_) / std::max(1.0, step.time.amount);
    // By frames, the fifth frame of a 20-frame glide gives 5 / 20 = 0.25; by time, 0.1 s into 0.5
    // s gives 0.2. The cap at 1 keeps a long last frame from carrying the finger past its target.
    const float t = static_cast<float>(std::min(1.0, share));
    // Each position is taken from the glide's start, not from the previous position, so the share
    // is of the whole way. The target is converted anew each frame, so a percentage follows a
    // change of screen size.
    fingerAt_ = engine::Vector2::LerpUnclamped(glideFrom_, Screen(step.point), t);
    engine::InputInjector::PointerMove(kFingerPointer, fingerAt_);
    return !(gliding_ = t < 1.0f);
}

}  // namespace tools::script
