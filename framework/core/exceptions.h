#pragma once
// The framework's exception types: KarrowCommonException for configuration faults that leave the
// framework unusable (nothing catches it), PossibleInfiniteLoopException for bounded searches that
// give up, and the standard-library-shaped errors the utilities raise.
#include <exception>
#include <stdexcept>
#include <string>

#include "framework/core/value_text.h"

namespace Tovrin::Karrow::Common {

class KarrowException : public std::runtime_error {
public:
    explicit KarrowException(const std::string& message) : std::runtime_error(message) {}
    KarrowException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    std::string Message() const { return what(); }
    // The exception this one wraps; empty when there is none.
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class KarrowCommonException : public KarrowException {
public:
    using KarrowException::KarrowException;

    // "{paramName} is out of range with a value of {value}", plus "\nDetails: {details}" when the
    // details say something; the inner exception is an ArgumentOutOfRangeError.
    static KarrowCommonException FromArgumentOutOfRange(const std::string& paramName,
                                                        const std::string& paramValue,
                                                        const std::string& details = "");
    template <typename V>
    requires(!std::is_convertible_v<V, std::string>) static KarrowCommonException
        FromArgumentOutOfRange(const std::string& paramName, const V& paramValue,
                               const std::string& details = "") {
        return FromArgumentOutOfRange(paramName, ValueText(paramValue), details);
    }
    // The message, with a NotSupportedError of the same message inside.
    static KarrowCommonException FromNotSupported(const std::string& message);
};

class PossibleInfiniteLoopException : public std::runtime_error {
public:
    PossibleInfiniteLoopException();
    explicit PossibleInfiniteLoopException(int loopCount);
};

// An argument outside the values it may take.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(const std::string& paramName, const std::string& actualValue,
                            const std::string& message);
    const std::string& ParamName() const { return paramName_; }
    const std::string& ActualValue() const { return actualValue_; }

private:
    std::string paramName_;
    std::string actualValue_;
};

// An operation the type does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An operation that cannot run in the object's state, e.g. "Sequence contains no elements".
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Tovrin::Karrow::Common
