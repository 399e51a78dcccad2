#pragma once
#include <limits>

// Money arithmetic runs in the x87 extended type (64-bit mantissa); every figure
// depends on it, so refuse to build where long double is anything else.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (x86-64 with g++)");
