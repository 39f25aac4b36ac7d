#pragma once

#include <filesystem>

namespace sorvanta {

// The folder the running program's file lies in (what it ships beside it, such as its
// translations, is found there); empty when the system cannot tell.
std::filesystem::path program_folder();

}  // namespace sorvanta
