#pragma once
// Parsing of JSON text for game data and configuration files (comments allowed). A syntax error,
// a bad byte or a number beyond the range of a double is a DataError that names the file and the
// JSON path of the value being read when it was met, like every other fault in a data file.
#include <string>

#include "platform/reflect/load_context.h"

namespace engine {

// `file` is the name used in error messages.
Json ParseJson(const std::string& text, const std::string& file);
// Reads and parses the file at `path`; a missing file, a folder or an unreadable one is a DataError
// under the name `file`.
Json ReadJsonFile(const std::string& path, const std::string& file);

}  // namespace engine
