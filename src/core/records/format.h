#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvanta {

// Rounds to hundredths (ties on the exact stored value go to the even digit) and drops trailing
// zeros while keeping one digit after the point: 500 -> "500.0", 3.07 -> "3.07".
std::string short_decimal(double value);

// "0 B" for sizes of 0 or less, otherwise the value in B, KB, MB, GB or TB (powers of 1024).
std::string format_size(std::int64_t size_bytes);

// format_size's two parts, for a front-end that writes them its own way: the number as
// short_decimal writes it ("0" for nothing) and the unit's place in B, KB, MB, GB, TB.
struct SizeParts {
    std::string number;
    std::size_t unit = 0;
};
SizeParts size_parts(std::int64_t size_bytes);

}  // namespace sorvanta
