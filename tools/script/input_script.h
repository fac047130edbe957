#pragma once
// Scripted input (--script FILE): a text file of commands, one a line, that a ScriptPlayer feeds to
// the engine as a finger, a keyboard and a UI tester would. Parsing is separate from playing so a
// bad script is refused before the game starts, naming the line.
//
//   # a comment; blank lines are skipped
//   wait 30               frames, or seconds with "s": wait 0.5s
//   tap X Y               press and release at a point
//   hold X Y TIME         press, keep the finger still for TIME, release
//   drag X1 Y1 X2 Y2 [TIME]   press, move in a straight line over TIME (default 20 frames), release
//   down X Y | move X Y [TIME] | up    the finger step by step (a move glides over TIME)
//   key NAME              press and release a key (Space, Escape, A, Alpha1, F3, LeftArrow...)
//   click PATH            click the UI object at a hierarchy path, Canvas/TutorialMenu/StartButton,
//                         waiting up to 5 s for it to be active
//   type TEXT             types the rest of the line (its words one space apart) into the field that
//                         has the focus, as a keyboard would
//
// Points are screen pixels from the top left, or percentages of the screen: "50% 80%".
#include <string>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

namespace tools::script {

// A point given in pixels or in percent of the screen, per axis.
struct ScriptPoint {
    float x = 0, y = 0;
    bool xPercent = false, yPercent = false;

    // Screen pixels with the origin at the bottom left, as the engine's input takes them.
    engine::Vector2 ToScreen(int screenWidth, int screenHeight) const;
};

// A time in frames, or in seconds of game time.
struct ScriptTime {
    double amount = 0;
    bool seconds = false;
};

struct ScriptCommand {
    enum class Kind { Wait, Tap, Hold, Drag, Down, Move, Up, Key, Click, Type };

    Kind kind = Kind::Wait;
    int line = 0;  // 1-based line in the file
    ScriptPoint from, to;
    ScriptTime time;
    engine::KeyCode key = engine::KeyCode::None;
    std::string path;
    std::string text;  // typed by Type
};

struct InputScript {
    std::string file;
    std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
    InputScript script;
    std::string error;  // "FILE line N: why"; empty on success
};

ScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName);
ScriptParseResult LoadInputScript(const std::string& path);

}  // namespace tools::script
