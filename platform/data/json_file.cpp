/*
 * Turns JSON text into a Json document and parse errors into a DataError that says where in the
 * document they happened. ReadJsonFile loads the whole file into a string and passes it to
 * ParseJson, which runs nlohmann's SAX parser over a PathTrackingBuilder. The parser calls the
 * builder for each value and bracket; the builder's stack of open containers serves both to attach
 * new values and to spell the path.
 */
#include "platform/data/json_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

// Builds the document from the parser's events while it keeps the path of the value being read,
// which nlohmann's own DOM parser does not report with its errors.
class PathTrackingBuilder {
public:
    explicit PathTrackingBuilder(std::string file) : file_(std::move(file)) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(Json::string_t& name) {
        // The key stays until the next one arrives, so an error just after a value still names
        // that member.
        levels_.back().key = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." loses its prefix.
        if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
        // A number such as 1e999 is well-formed but does not fit a double; the parser reports it
        // here as out_of_range.
        const bool range = dynamic_cast<const nlohmann::detail::out_of_range*>(&error) != nullptr;
        throw DataError(file_, Path(), (range ? "number out of range: " : "syntax error: ") + what);
    }

    Json Take() { return std::move(root_); }

private:
    struct Level {
        // Points into the tree under root_. Only the innermost container grows, so the parent's
        // storage does not move while a child is open.
        Json* node;
        std::string key;   // objects: the member being read
        size_t index = 0;  // arrays: the element being read
    };

    template <typename V>
    Json* Place(V&& value) {
        if (levels_.empty()) {
            root_ = Json(std::forward<V>(value));
            return &root_;
        }
        Level& level = levels_.back();
        if (level.node->is_array()) {
            level.node->push_back(Json(std::forward<V>(value)));
            ++level.index;
            return &level.node->back();
        }
        // A repeated key overwrites: {"a":1,"a":2} leaves 2.
        Json& member = (*level.node)[level.key];
        member = Json(std::forward<V>(value));
        return &member;
    }
    template <typename V>
    bool Put(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }
    bool Open(Json container) {
        // Place has to run before the push: it attaches the container to its parent, which is
        // still the top of the stack.
        levels_.push_back({Place(std::move(container)), {}, 0});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }
    std::string Path() const {
        std::string out;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            // In {"a":[1,{"b":x the array has counted 2 elements when x fails, so 2 - 1 gives
            // a[1].b; in {"a":[1,x it has counted 1, and the path is a[1].
            if (level.node->is_array()) {
                // An array with a container open inside it has already counted that element.
                const size_t element = i + 1 < levels_.size() ? level.index - 1 : level.index;
                out += "[" + std::to_string(element) + "]";
            } else if (!level.key.empty()) {
                if (!out.empty()) out += '.';
                out += level.key;
            }
        }
        return out;
    }

    std::string file_;
    Json root_;
    std::vector<Level> levels_;
};

}  // namespace

Json ParseJson(const std::string& text, const std::string& file) {
    PathTrackingBuilder builder(file);
    // The last two arguments reject text after the document and allow comments.
    Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
    return builder.Take();
}

Json ReadJsonFile(const std::string& path, const std::string& file) {
    std::error_code code;
    // Opening a folder can succeed on Linux and fail only at the read, so it is refused by name
    // first.
    if (std::filesystem::is_directory(path, code))
        throw DataError(file, "", "is a folder, not a data file (" + path + ")");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw DataError(file, "", std::string("cannot open the file (") + std::strerror(errno) + ")");
    // Read in one piece at its size; a file without one (a pipe) is read through the stream.
    const std::streamoff size = in.tellg();
    std::string text;
    if (size >= 0) {
        text.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
    } else {
        in.clear();
        std::stringstream whole;
        whole << in.rdbuf();
        text = whole.str();
    }
    // A short read, as when the file shrank after its size was taken, sets only failbit and eofbit
    // and is parsed as it stands; badbit is a real I/O error.
    if (in.bad()) throw DataError(file, "", "cannot read the file " + path);
    return ParseJson(text, file);
}

}  // namespace engine
