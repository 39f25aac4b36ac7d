#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// The paths a sign-in command names, as written in it: the program (its quoted part, up to the end
// of ".exe", or up to the first blank) and each argument, each from its drive letter or share on
// ("--config=C:\x" names "C:\x"; "/silent" names nothing), without quotes, a leading "\\?\" or
// "\??\" and trailing blanks and dots (which Windows drops from a name).
std::vector<std::string> paths_in_command(std::string_view command);

// The lower-cased sign-in commands as EntriesInUse compares them: each as read, as Windows
// expands its %VARIABLES%, and every path it names in the long form (short 8.3 names replaced by
// the long ones the file system knows), so that a folder a command runs from is kept however the
// command spells it.
std::vector<std::string> commands_in_long_form(const std::vector<std::string>& commands);

}  // namespace sorvanta
