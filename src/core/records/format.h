#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

// Rounds to hundredths (ties on the exact stored value go to the even digit) and drops trailing
// zeros while keeping one digit after the point: 500 -> "500.0", 3.07 -> "3.07".
std::string short_decimal(double value);

// "0 B" for sizes of 0 or less, otherwise the value in B, KB, MB, GB or TB (powers of 1024).
std::string format_size(std::int64_t size_bytes);

}  // namespace sorvanta
