/*
 * Builds the texts of the framework's exceptions. The factories compose a message once, then use
 * it both for the outer KarrowCommonException and for a standard-library-shaped error stored
 * inside it as an exception_ptr, so a handler can read either.
 */
#include "framework/core/exceptions.h"

#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {
namespace {
// True when no character lies outside this whitespace set, so details made of spaces alone add no
// Details line.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}
}  // namespace

KarrowCommonException KarrowCommonException::FromArgumentOutOfRange(const std::string& paramName,
                                                                    const std::string& paramValue,
                                                                    const std::string& details) {
    std::string message = engine::Format("{0} is out of range with a value of {1}", paramName, paramValue);
    if (!IsBlank(details)) message += "\nDetails: " + details;
    // The inner error receives the finished message, details included, and appends the parameter
    // name and value again, so its what() is longer than the outer one.
    return KarrowCommonException(
        message, std::make_exception_ptr(ArgumentOutOfRangeError(paramName, paramValue, message)));
}

KarrowCommonException KarrowCommonException::FromNotSupported(const std::string& message) {
    return KarrowCommonException(message, std::make_exception_ptr(NotSupportedError(message)));
}

PossibleInfiniteLoopException::PossibleInfiniteLoopException()
    : std::runtime_error("Possible infinite loop!") {}

PossibleInfiniteLoopException::PossibleInfiniteLoopException(int loopCount)
    : std::runtime_error(
          engine::Format("Possible infinite loop! Loop is not finished in {0} cycle.", loopCount)) {}

// The base is constructed before the members, so its text must come from the parameters, not from
// paramName_ or actualValue_.
ArgumentOutOfRangeError::ArgumentOutOfRangeError(const std::string& paramName, const std::string& actualValue,
                                                 const std::string& message)
    : std::out_of_range(message + " (Parameter '" + paramName + "')\nActual value was " + actualValue + "."),
      paramName_(paramName),
      actualValue_(actualValue) {}

}  // namespace Tovrin::Karrow::Common
