/*
 * Builds the error text for bad game data and keeps the path that goes into it. Push and Pop
 * maintain a stack of segments while fields are read, and Fail joins them into the DataError it
 * throws.
 */
#include "platform/reflect/load_context.h"

namespace engine {

static std::string DescribeDataError(const std::string& file, const std::string& path, const std::string& message) {
    std::string where = file.empty() ? std::string("<data>") : file;
    if (!path.empty()) where += " at " + path;
    return where + ": " + message;
}

// The base is built first, from parameters that are still whole; the moves empty them afterwards.
DataError::DataError(std::string file, std::string path, std::string message)
    : std::runtime_error(DescribeDataError(file, path, message)),
      file_(std::move(file)),
      path_(std::move(path)),
      message_(std::move(message)) {}

std::string LoadContext::ReferenceTo(const char* typeName) {
    return typeName ? std::string("a reference to ") + typeName : std::string("a reference");
}

void LoadContext::ReferenceField(const Json& value, RefKind kind, std::string expected,
                                 AssignReference assign, void* field) {
    // Only the raw field pointer is kept, so the field must stay at its address until the
    // reference is resolved.
    Reference(value, kind, std::move(expected),
              [assign, field](Object* found) { return assign(found, field); });
}

void LoadContext::Push(std::string key) { path_.push_back(std::move(key)); }

void LoadContext::Push(size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }

void LoadContext::Fail(const std::string& message) const { throw DataError(file_, path(), message); }

std::string LoadContext::path() const {
    std::string out;
    for (const auto& seg : path_) {
        // An index attaches without a dot: "items", "[2]", "name" become items[2].name.
        if (!out.empty() && seg[0] != '[') out += '.';
        out += seg;
    }
    return out;
}

}  // namespace engine
