#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <deque>

namespace sorvanta::test {

// A fresh folder of its own for one test, removed with everything in it afterwards. Everything a
// test creates or deletes lives below it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// Creates the file (and its folders) with size bytes of content.
void write_file(const std::filesystem::path& path, std::uintmax_t size);

// Sets when the folder's list of entries last changed; the standard library cannot open a folder
// for that on Windows.
void set_folder_time(const std::filesystem::path& folder, std::filesystem::file_time_type time);

// Sets every file and folder below folder, and folder itself, to have last changed a year ago, as
// a program's folder does long after the program went.
void make_old(const std::filesystem::path& folder);

// Sets (or, with nullopt, unsets) an environment variable for the scope, restoring it afterwards.
// On Windows it writes the wide environment the engine reads.
class EnvOverride {
public:
    EnvOverride(std::string name, const std::optional<std::filesystem::path>& value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    std::optional<std::filesystem::path> previous_;
};

// Points USERPROFILE, LOCALAPPDATA, APPDATA, TEMP and SystemRoot into a fake profile tree below
// root: root/Users/tester, .../AppData/Local, .../AppData/Roaming, .../AppData/Local/Temp,
// root/Windows; LocalLow, which no variable names, is .../AppData/LocalLow. The folders themselves
// are not created.
class FakeProfile {
public:
    explicit FakeProfile(const std::filesystem::path& root);

    std::filesystem::path profile, local, roaming, local_low, temp, windows;

private:
    std::deque<EnvOverride> overrides_;
};

}  // namespace sorvanta::test
