#pragma once

#include <random>
#include <string>

namespace bench {

// A name of hex digits, as npm's content and index hashes are spelled; the same seed gives the
// same names, so two trees made alike are alike to the byte.
inline std::string hex(std::mt19937_64& random, int digits) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < digits; ++i) {
        text += DIGITS[random() % 16];
    }
    return text;
}

}  // namespace bench
