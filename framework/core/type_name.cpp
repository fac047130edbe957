/*
 * Shortens C++ type names by dropping the qualifiers at each level of template nesting.
 * GetFormattedName demangles the compiler's name and passes it to FormatTypeName, which cuts the
 * outer qualifier, splits the template arguments and calls itself on each. The internal helpers
 * return views or positions in the text they are given, so that text must outlive their results.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Tovrin::Karrow::Common::Extensions {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Position of the last "::" outside angle brackets and parentheses, or npos.
size_t LastQualifier(std::string_view s) {
    size_t found = std::string_view::npos;
    // Depth hides qualifiers inside arguments: in a::Pair<b::X, int> only the one after a counts.
    int depth = 0;
    // Stopping one short keeps s[i + 1] in range, and an empty view skips the loop.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '<' || s[i] == '(')
            ++depth;
        else if (s[i] == '>' || s[i] == ')')
            --depth;
        else if (depth == 0 && s[i] == ':' && s[i + 1] == ':')
            found = i;
    }
    return found;
}

// Splits the text between a pair of angle brackets at its top-level commas.
std::vector<std::string_view> SplitArguments(std::string_view s) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<' || s[i] == '(')
            ++depth;
        else if (s[i] == '>' || s[i] == ')')
            --depth;
        else if (s[i] == ',' && depth == 0) {
            parts.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    // No comma follows the last argument, so it is added here; empty text therefore yields one
    // empty part.
    parts.push_back(Trim(s.substr(start)));
    return parts;
}

}  // namespace

std::string Before(std::string_view text, std::string_view phrase) {
    const size_t at = text.find(phrase);
    return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string FormatTypeName(std::string_view name) {
    name = Trim(name);
    // A qualifier after a closing bracket counts too: a::Box<int>::Inner becomes Inner.
    if (size_t q = LastQualifier(name); q != std::string_view::npos) name = name.substr(q + 2);
    const size_t open = name.find('<');
    if (open == std::string_view::npos) return std::string(name);
    const size_t close = name.rfind('>');
    std::string text = Before(name, "<") + "<";
    const auto arguments = SplitArguments(name.substr(open + 1, close - open - 1));
    for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + FormatTypeName(arguments[i]);
    // Text after the last bracket is kept, such as the star in Box<int>*.
    return text + ">" + std::string(Trim(name.substr(close + 1)));
}

std::string GetFormattedName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free;
    // FormatTypeName returns its own string before that happens.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw name goes through the same formatting.
    return FormatTypeName(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace Tovrin::Karrow::Common::Extensions
