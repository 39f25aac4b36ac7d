#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "core/platform/file_manager.h"

extern char** environ;

namespace sorvanta {

// The desktop's file manager through xdg-open on the folder: none of them selects an item in a
// way every desktop shares.
bool show_in_file_manager(const std::filesystem::path& path) {
    std::string folder = path.parent_path().native();
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    // xdg-open hands the folder to the file manager and ends; waited for so it leaves no zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sorvanta
