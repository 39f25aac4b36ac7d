#include "core/records/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace sorvanta {

std::string short_decimal(double value) {
    if (!std::isfinite(value)) {
        return "0.0";
    }
    // to_chars rounds the exact binary value, so 0.125 gives "0.12" and 2.675 (stored just
    // below) gives "2.67" on every platform, unlike the C runtime's printf.
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (ec != std::errc{}) {
        return "0.0";
    }
    std::string text(buffer.data(), end);
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') {
        text.pop_back();
    }
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

SizeParts size_parts(std::int64_t size_bytes) {
    if (size_bytes <= 0) {
        return {"0", 0};
    }
    static constexpr std::size_t UNIT_COUNT = 5;
    std::size_t index = 0;
    std::int64_t divisor = 1;
    while (index + 1 < UNIT_COUNT && divisor * 1024 <= size_bytes) {
        divisor *= 1024;
        ++index;
    }
    const double value = static_cast<double>(size_bytes) / static_cast<double>(divisor);
    return {short_decimal(value), index};
}

std::string format_size(std::int64_t size_bytes) {
    static constexpr std::array<const char*, 5> units{"B", "KB", "MB", "GB", "TB"};
    const SizeParts parts = size_parts(size_bytes);
    return parts.number + " " + units.at(parts.unit);
}

}  // namespace sorvanta
