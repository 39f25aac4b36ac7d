#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/models.h"

namespace sorvanta {

// The id stem of the catalogue row of Maven's local repository, on both catalogues.
inline constexpr char MAVEN_REPOSITORY_ROW[] = "dev_maven_repo";

// The artifacts in a Maven local repository that no remote repository can give back, sorted, each
// as "groupId:artifactId:version" (a file at the top by its name). A version folder (one holding a
// file other than the resolver's checksums, metadata and failed lookups, or a _remote.repositories
// record) is left out only when it is proven downloaded: its _remote.repositories names, with the
// repository it came from, every such file in the folder, names no file without one, and neither
// it nor its artifact folder holds maven-metadata-local.xml. Links are never followed; a record
// that is a link or cannot be read, and a folder that cannot be listed, prove nothing.
std::vector<std::string> hand_installed_artifacts(const std::filesystem::path& repository);

// Rates the targets of the Maven repository row by what they hold: one holding hand-installed
// artifacts becomes Caution, starts unticked and names them; the others stay as made.
void rate_maven_repositories(const TargetList& targets);

}  // namespace sorvanta
