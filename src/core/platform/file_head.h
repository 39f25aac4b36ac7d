#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sorvanta {

// Up to max_bytes from the start of the regular file at path, in one read: what its header says
// it is. Empty when the path is not a regular file (a link at its end is not followed, a device
// or a pipe is never waited on), cannot be opened or is empty. The file is opened for reading
// only and shared with whatever has it open.
std::string read_file_head(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace sorvanta
