#pragma once
// Counts calls of the global operator new on this thread, to show that a path allocates nothing.
#include <cstddef>

namespace core_tests {

size_t AllocationCount();

// The allocations made while it lived.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    size_t Count() const { return AllocationCount() - start_; }

private:
    size_t start_;
};

}  // namespace core_tests
