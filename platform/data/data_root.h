#pragma once
// Where game data lives and how its files are read: JSON with comments allowed; a missing file, a
// folder, a syntax error or a number out of range is a DataError naming the file (and the JSON path
// where the parser stopped). The data folder is, in this order: --data DIR (Set),
// $CLOCKRUN_DATA_DIR, the installed data beside the executable (../share/clockrun/data from its
// bin/ folder), and the source tree this build was made from.
#include <string>

#include "platform/reflect/load_context.h"

namespace engine {

class DataRoot {
public:
    static void Set(std::string directory);
    static const std::string& Get();
    // A path relative to the data root ("scenes/Game.scene.json") as a filesystem path.
    static std::string Resolve(const std::string& relative);
    static bool Exists(const std::string& relative);
    // A file named as a user types it: relative to the data folder, to the working folder, or
    // absolute. Inside the data folder it comes back data-relative (so a scene keeps its build
    // index); elsewhere absolute. Empty, with the places tried in `tried`, when none exists.
    static std::string Locate(const std::string& path, std::string* tried);
};

// Reads and parses a data file; `relative` is the name used in error messages.
Json ReadDataFile(const std::string& relative);
// The name an asset or scene file gives its object: the file name without folders and extensions.
std::string StemOf(const std::string& path);

}  // namespace engine
