#pragma once
// Plays an InputScript into the engine: at the end of each frame it injects what the script asks
// for, so the input lands in the next frame, as the autoplayer's does. Taps, holds and drags are one
// scripted finger (pointer kFingerPointer); UI clicks and keys go through their own channels. A click
// whose object is not there waits for it; after kClickPatienceSeconds the script stops with an error.
#include <cstddef>
#include <vector>

#include "platform/runtime/engine_system.h"
#include "tools/script/input_script.h"

namespace tools::script {

class ScriptPlayer final : public engine::EngineSystem {
public:
    engine::SystemOrder order() const override { return engine::SystemOrder::Tools; }
    // Pointer ids of their own, apart from the mouse of a windowed run and the autoplayer's.
    static constexpr int kFingerPointer = 51;
    static constexpr int kClickPointer = 52;
    static constexpr double kClickPatienceSeconds = 5;

    // Adds a player to the engine (after its event system) and returns it.
    static ScriptPlayer& Install(engine::Engine& engine, InputScript script);

    explicit ScriptPlayer(InputScript script);

    void EndOfFrame() override;

    // Every command has been played (or the script stopped on an error).
    bool finished() const { return next_ >= steps_.size() && !busy(); }
    bool failed() const { return failed_; }
    // The line of the first command after the one being played, where a game started again by a
    // restart goes on with the script; 0 when there is none.
    int ResumeLine() const;

private:
    // The script's commands broken into what one frame can do.
    struct Step {
        enum class Kind { Wait, Down, Glide, Up, Key, Click, Type };
        Kind kind = Kind::Wait;
        const ScriptCommand* command = nullptr;
        ScriptPoint point;
        ScriptTime time;
    };
    static std::vector<Step> Expand(const std::vector<ScriptCommand>& commands);

    bool busy() const { return waiting_ || gliding_ || clicking_; }
    // Starts steps until one takes more than this frame.
    void StartSteps();
    void Start(const Step& step);
    // Advances a wait, a glide or a pending click; true when it is over.
    bool Continue();
    bool Elapsed(const ScriptTime& time) const;
    engine::Vector2 Screen(const ScriptPoint& point) const;
    // False, with the script stopped, for a point past the screen's edge.
    bool OnScreen(const Step& step);
    void Stop();

    InputScript script_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    const Step* current_ = nullptr;
    // How long the current step has run, in frames and game seconds.
    int framesIn_ = 0;
    double startedAt_ = 0;
    bool waiting_ = false, gliding_ = false, clicking_ = false;
    engine::Vector2 fingerAt_, glideFrom_;
    bool failed_ = false;
};

}  // namespace tools::script
