/*
 * Wraps numbers into a non-negative range for int and float, rejecting a zero modulus before any
 * division takes place.
 */
#include "framework/core/index_utils.h"

#include <cmath>

#include "framework/core/exceptions.h"

namespace Tovrin::Karrow::Common::Extensions {
namespace {
constexpr const char* kZeroModulus = "Right-hand side operand a modulo operation cannot be 0.";
}

int ModuloNonNegative(int num, int mod) {
    if (mod == 0) throw KarrowCommonException::FromArgumentOutOfRange("mod", mod, kZeroModulus);
    const int magnitude = mod < 0 ? -mod : mod;
    // The remainder takes num's sign, so the magnitude lifts it above zero: -7 and 5 give -2, then
    // 3, then 3.
    return ((num % mod) + magnitude) % mod;
}

float ModuloNonNegative(float num, float mod) {
    if (mod == 0) throw KarrowCommonException::FromArgumentOutOfRange("mod", mod, kZeroModulus);
    return std::fmod(std::fmod(num, mod) + std::fabs(mod), mod);
}

}  // namespace Tovrin::Karrow::Common::Extensions
