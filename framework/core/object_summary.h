#pragma once
// Member summaries of event records for the event bus's emission log: one "name: value" line per
// member. A type lists its members in a static Describe, properties first, then fields, statics
// and constants included, each in declaration order:
//   static void Describe(const AdReadyEvent& e, ObjectSummary& s) { s.Add("INT_AD", INT_AD)...; }
#include <string>
#include <string_view>

#include "framework/core/value_text.h"

namespace Tovrin::Karrow::Common {

class ObjectSummary {
public:
    template <typename V>
    ObjectSummary& Add(std::string_view name, const V& value) {
        text_.append(name).append(": ").append(ValueText(value)).push_back('\n');
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

template <typename T>
concept DescribesMembers = requires(const T& object, ObjectSummary& summary) {
    T::Describe(object, summary);
};

namespace Extensions {
// Empty for a type that lists no members.
template <typename T>
std::string ToObjectSummaryString(const T& object) {
    ObjectSummary summary;
    if constexpr (DescribesMembers<T>) T::Describe(object, summary);
    return summary.Text();
}
}  // namespace Extensions

}  // namespace Tovrin::Karrow::Common
