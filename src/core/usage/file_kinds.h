#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sorvanta {

// What a file holds, told by its name alone: the map colours by it and totals by it.
enum class FileKind : std::uint8_t { DOCUMENTS, PICTURES, VIDEO, AUDIO, ARCHIVES, PROGRAMS, CODE, SYSTEM, OTHER };

inline constexpr std::size_t FILE_KIND_COUNT = 9;

FileKind kind_of_file(std::string_view name);

// "documents", "pictures", ... as the JSON document and the terminal write them.
std::string_view file_kind_word(FileKind kind);

using KindBytes = std::array<std::int64_t, FILE_KIND_COUNT>;

}  // namespace sorvanta
