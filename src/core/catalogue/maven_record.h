#pragma once

#include <set>
#include <string>
#include <string_view>

namespace sorvanta {

// What a version folder's _remote.repositories says: the resolver writes it as a Java properties
// file of "file>repository=" entries, one per artifact file it put there.
struct MavenRecord {
    // The files (UTF-8 names, as the record spells them) named with a non-empty repository id.
    std::set<std::string> downloaded;
    // Whether an entry names no repository (what mvn install writes) or does not parse: then the
    // record vouches for nothing in its folder.
    bool any_local_or_unreadable = false;
};

// The record in text; keys are unescaped as java.util.Properties reads them (backslash escapes,
// \uXXXX, the key ending at the first unescaped '=', ':' or blank).
MavenRecord read_maven_record(std::string_view text);

}  // namespace sorvanta
