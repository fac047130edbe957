#pragma once
// What a field reader needs while game data is loaded: the file and JSON path for error messages,
// and deferred resolution of references to objects, components and assets. And what a field copier
// needs while Instantiate copies a tree: the mapping from originals to their copies.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reflect/type_info.h"

namespace engine {

// Bad game data: names the file, the JSON path and what was expected.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string message);
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

private:
    std::string file_, path_, message_;
};

class LoadContext {
public:
    enum class RefKind { GameObject, Component, Asset, Any };

    virtual ~LoadContext() = default;
    // Resolves a reference value (a string naming an id, an id path or an asset path; or null) once
    // the whole file is built; `assign` returns false when the object found has the wrong type.
    virtual void Reference(const Json& value, RefKind kind, std::string expected,
                           std::function<bool(Object*)> assign) = 0;
    // The same for a reference field: `assign(found, field)` stores what was found in `field`. A
    // plain function per field type, so the field templates make no callable of their own.
    using AssignReference = bool (*)(Object* found, void* field);
    void ReferenceField(const Json& value, RefKind kind, std::string expected, AssignReference assign,
                        void* field);

    // What a reference field expects, for its error message ("a reference to Button").
    static std::string ReferenceTo(const char* typeName);

    [[noreturn]] void Fail(const std::string& message) const;
    const std::string& file() const { return file_; }
    std::string path() const;
    // Out of line: every list field's reading pushes its indices.
    void Push(std::string key);
    void Push(size_t index);
    void Pop() { path_.pop_back(); }

protected:
    std::string file_;

private:
    std::vector<std::string> path_;
};

// Keeps a JSON path segment for the scope of a read.
class PathScope {
public:
    template <typename K>
    PathScope(LoadContext& ctx, K key) : ctx_(ctx) {
        ctx_.Push(key);
    }
    ~PathScope() { ctx_.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    LoadContext& ctx_;
};

class CloneContext {
public:
    virtual ~CloneContext() = default;
    // The copy of `original` when it lies inside the copied tree, otherwise `original` itself.
    virtual Object* Map(Object* original) const = 0;
};

}  // namespace engine
