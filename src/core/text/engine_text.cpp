#include "core/text/engine_text.h"

#include <cstddef>
#include <utility>

namespace sorvanta {

std::string filled_in(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One digit is enough: no engine text has more than nine arguments.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                text += args[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string filled_in(std::string_view pattern, std::vector<std::string> args, TextPattern& from) {
    std::string text = filled_in(pattern, args);
    from = TextPattern{std::string(pattern), std::move(args)};
    return text;
}

}  // namespace sorvanta
