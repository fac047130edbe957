/*
 * Turns script text into a list of commands, giving up at the first bad line. ParseInputScript
 * cuts off comments, splits each line into Words, lets ParseLine build a command from them, and
 * then checks it against the finger state carried from line to line. The helpers know neither the
 * file nor the line, so they throw a LineError, which ParseInputScript catches and turns into the
 * result's error text. LoadInputScript reads a file and hands its text on.
 */
#include "tools/script/input_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tools::script {
namespace {

constexpr float kDefaultGlideFrames = 20;

struct LineError {
    std::string why;
};

// A finite number and nothing else: "nan" and "inf" parse as floats, but are no place or time.
bool ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    // The end pointer must reach the end of the text, so "12px" is refused although its first
    // digits parse. A number too large for a float comes back with an error code.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "50%" gives 50 with percent set, and "50" gives 50 pixels. A lone "%" leaves empty text, which
// ParseFloat refuses.
float Coordinate(const std::string& word, bool& percent) {
    std::string_view text = word;
    percent = !text.empty() && text.back() == '%';
    if (percent) text.remove_suffix(1);
    float value = 0;
    if (!ParseFloat(text, value) || value < 0)
        throw LineError{"'" + word + "' is not a screen coordinate (pixels, or a percentage like 50%)"};
    // Pixels past the edge are caught once the screen's size is known, when the point is played.
    if (percent && value > 100)
        throw LineError{"'" + word + "' is off the screen (a percentage runs from 0% to 100%)"};
    return value;
}

// A frame count the player can count to in an int.
bool WholeFrames(float value) {
    // The bound is 2^31, one past the largest int, which a float cannot hold exactly; the player
    // later casts the count to int. Negative values are not caught here: Time refuses them before
    // calling.
    return value < 2147483648.0f && value == std::trunc(value);
}

// "0.5s" becomes 0.5 seconds and "30" becomes 30 frames. "1.5" is refused because a frame count
// must be whole, and "s" alone because no number is left.
ScriptTime Time(const std::string& word) {
    std::string_view text = word;
    ScriptTime time;
    time.seconds = !text.empty() && text.back() == 's';
    if (time.seconds) text.remove_suffix(1);
    float value = 0;
    if (!ParseFloat(text, value) || value < 0 || (!time.seconds && !WholeFrames(value)))
        throw LineError{"'" + word + "' is not a time (whole frames like 30, or seconds like 0.5s)"};
    time.amount = value;
    return time;
}

// One script line split at white space, which also drops the carriage return of a Windows line
// ending. Apart from empty(), the methods need at least one word, so a blank line must be skipped
// before they are used.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream in(line);
        for (std::string w; in >> w;) words_.push_back(w);
    }
    bool empty() const { return words_.empty(); }
    const std::string& command() const { return words_.front(); }
    // Exactly `required`, or up to `required + optional`, arguments after the command.
    void Expect(size_t required, size_t optional, const char* usage) const {
        const size_t n = words_.size() - 1;
        if (n < required || n > required + optional) throw LineError{std::string("expected ") + usage};
    }
    size_t arguments() const { return words_.size() - 1; }
    // Index 0 is the first argument, not the command. There is no bounds check, so the argument
    // count has to be tested first, by Expect or through arguments().
    const std::string& operator[](size_t i) const { return words_[i + 1]; }
    ScriptPoint Point(size_t first) const {
        ScriptPoint p;
        p.x = Coordinate((*this)[first], p.xPercent);
        p.y = Coordinate((*this)[first + 1], p.yPercent);
        return p;
    }

private:
    std::vector<std::string> words_;
};

ScriptCommand ParseLine(const Words& w) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand c;
    const std::string& name = w.command();
    if (name == "wait") {
        w.Expect(1, 0, "wait FRAMES or wait SECONDSs");
        c.kind = Kind::Wait;
        c.time = Time(w[0]);
    } else if (name == "tap") {
        w.Expect(2, 0, "tap X Y");
        c.kind = Kind::Tap;
        c.from = w.Point(0);
    } else if (name == "hold") {
        w.Expect(3, 0, "hold X Y TIME");
        c.kind = Kind::Hold;
        c.from = w.Point(0);
        c.time = Time(w[2]);
    } else if (name == "drag") {
        w.Expect(4, 1, "drag X1 Y1 X2 Y2 [TIME]");
        c.kind = Kind::Drag;
        c.from = w.Point(0);
        c.to = w.Point(2);
        // A fifth argument can only be the time, since Expect has limited the count to four or
        // five.
        c.time = w.arguments() == 5 ? Time(w[4]) : ScriptTime{kDefaultGlideFrames, false};
    } else if (name == "down") {
        w.Expect(2, 0, "down X Y");
        c.kind = Kind::Down;
        c.from = w.Point(0);
    } else if (name == "move") {
        w.Expect(2, 1, "move X Y [TIME]");
        c.kind = Kind::Move;
        c.to = w.Point(0);
        // Without a time the finger gets to the point in a single frame.
        c.time = w.arguments() == 3 ? Time(w[2]) : ScriptTime{1, false};
    } else if (name == "up") {
        w.Expect(0, 0, "up with nothing after it");
        c.kind = Kind::Up;
    } else if (name == "key") {
        w.Expect(1, 0, "key NAME");
        c.kind = Kind::Key;
        c.key = engine::KeyCodeFromName(w[0]);
        if (c.key == engine::KeyCode::None) throw LineError{"unknown key '" + w[0] + "'"};
    } else if (name == "click") {
        w.Expect(1, 0, "click PATH (a hierarchy path without spaces)");
        c.kind = Kind::Click;
        c.path = w[0];
    } else if (name == "type") {
        if (w.arguments() == 0) throw LineError{"expected type TEXT"};
        c.kind = Kind::Type;
        // The words are joined by single spaces, so a wider gap in the script shrinks to one.
        for (size_t i = 0; i < w.arguments(); ++i) c.text += (i ? " " : "") + w[i];
    } else {
        throw LineError{"unknown command '" + name +
                        "' (wait, tap, hold, drag, down, move, up, key, click, type)"};
    }
    return c;
}

}  // namespace

engine::Vector2 ScriptPoint::ToScreen(int screenWidth, int screenHeight) const {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float px = xPercent ? x / 100.0f * w : x;
    const float py = yPercent ? y / 100.0f * h : y;
    // The script measures y from the top and the engine from the bottom: 20% on a screen 1080 high
    // is 216 from the top, so 864 comes out.
    return {px, h - py};
}

ScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName) {
    ScriptParseResult result;
    result.script.file = fileName;
    std::istringstream in(text);
    int lineNumber = 0;
    bool fingerDown = false;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // The cut comes before the split, so a # within typed text or a path starts a comment too.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const Words words(line);
        if (words.empty()) continue;
        try {
            ScriptCommand c = ParseLine(words);
            c.line = lineNumber;
            using Kind = ScriptCommand::Kind;
            // One scripted finger: the step-by-step commands must pair up.
            if (c.kind == Kind::Down && fingerDown) throw LineError{"down while the finger is already down"};
            // Wait, key, click and type are absent from these checks: they may come whether the
            // finger is up or down.
            if ((c.kind == Kind::Move || c.kind == Kind::Up) && !fingerDown)
                throw LineError{words.command() + " without a finger down (start with down X Y)"};
            if ((c.kind == Kind::Tap || c.kind == Kind::Hold || c.kind == Kind::Drag) && fingerDown)
                throw LineError{words.command() + " while the finger is down (lift it with up first)"};
            // The state changes only once the command has passed the checks, ready for the next
            // line.
            if (c.kind == Kind::Down) fingerDown = true;
            if (c.kind == Kind::Up) fingerDown = false;
            result.script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            // The commands read before the bad line stay in the result, so a caller has to look at
            // the error before using the script.
            result.error = fileName + " line " + std::to_string(lineNumber) + ": " + e.why;
            return result;
        }
    }
    return result;
}

ScriptParseResult LoadInputScript(const std::string& path) {
    const auto unreadable = [&path] {
        ScriptParseResult result;
        result.error = "cannot read the script " + path;
        return result;
    };
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    // With an error code the check does not throw; a path that does not exist falls through to the
    // failed open below.
    if (std::filesystem::is_directory(path, ec)) return unreadable();
    std::ifstream file(path, std::ios::binary);
    if (!file) return unreadable();
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return unreadable();
    return ParseInputScript(text.str(), path);
}

}  // namespace tools::script
