#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/models.h"

namespace sorvanta {

// The id stem of the catalogue row of Maven's local repository, on both catalogues.
inline constexpr char MAVEN_REPOSITORY_ROW[] = "dev_maven_repo";

// The artifacts in a Maven local repository that no remote repository can give back, sorted, each
// as "groupId:artifactId:version". A version folder (one holding a .jar, .pom, .aar, .war or
// .module file, or a _remote.repositories record) is left out only when it is proven downloaded:
// its _remote.repositories names a repository for every file it lists, and neither it nor its
// artifact folder holds maven-metadata-local.xml. Links are never followed; a record that is a
// link or cannot be read, and a folder that cannot be listed, prove nothing.
std::vector<std::string> hand_installed_artifacts(const std::filesystem::path& repository);

// Rates the targets of the Maven repository row by what they hold: one holding hand-installed
// artifacts becomes Caution, starts unticked and names them; the others stay as made.
void rate_maven_repositories(const TargetList& targets);

}  // namespace sorvanta
