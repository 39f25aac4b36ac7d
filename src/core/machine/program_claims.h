#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/installed_apps.h"

namespace sorvanta {

// Which application-data folders the installed programs may own. Generous on purpose: a folder
// wrongly taken as claimed is only a leftover missed, while a folder wrongly taken as unclaimed
// may be a person's saves or settings. Every text is lower-cased UTF-8.
class ProgramClaims {
public:
    ProgramClaims() = default;

    // The entry's display name and publisher, their first words, and the last folder names of its
    // install location, icon and uninstall command.
    void add_program(const InstalledProgram& program);

    // A Store package's folder name ("spotifyab.spotifymusic_zpdnekdrzrea0"): its name and each
    // of its dotted parts, the publisher hash after the last '_' left out.
    void add_store_package(std::string_view package_folder);

    // A command Windows starts at sign-in: the last folder names of the program it runs, which is
    // in use whether or not an uninstall entry names it.
    void add_startup_command(std::string_view command);

    // A claim from a name alone, as an installed display name claims.
    void add_name(std::string_view name);

    // Whether any claim covers the folder name, compared with case, spaces, dots, dashes and
    // underscores ignored: the name lies within a claim, a claim of four or more letters lies
    // within the name, or the name's first word is the first word of a display name or publisher.
    bool claims(std::string_view folder_name) const;

private:
    void add_folder_names(std::string_view text, bool names_a_file);

    std::vector<std::string> names_;
    std::set<std::string> first_words_;
};

// The folders right below any of bases that the program search path (PATH's value: entries split
// by ';' on Windows and ':' elsewhere, quotes around an entry dropped) runs programs from or from
// inside, as lower-cased names; compared in the long form (long_form: an entry may use a short 8.3
// name) without regard to case. A program installed with no
// uninstall entry (pnpm, fnm, Volta's shims) is found this way, however old its files.
std::vector<std::string> folders_on_search_path(const std::filesystem::path& search_path,
                                                const std::vector<std::filesystem::path>& bases);

// The letters and digits of the text, everything else left out ("obs-studio" gives "obsstudio").
std::string squashed(std::string_view text);

// The text's first run of letters and digits ("apple inc." gives "apple").
std::string first_word(std::string_view text);

// The last two folder names of the path at the start of a registry value: a folder, or a file
// when names_a_file (a quoted or unquoted program with its arguments, or an icon with ",0").
std::vector<std::string> trailing_folder_names(std::string_view value, bool names_a_file);

}  // namespace sorvanta
