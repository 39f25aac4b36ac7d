#include "core/usage/file_kinds.h"

#include <algorithm>

namespace sorvanta {

namespace {

struct Extension {
    std::string_view text;
    FileKind kind;
};

// Sorted by text, for a binary search.
constexpr Extension EXTENSIONS[] = {
    {"7z", FileKind::ARCHIVES},    {"aac", FileKind::AUDIO},      {"apk", FileKind::PROGRAMS},
    {"appimage", FileKind::PROGRAMS}, {"avi", FileKind::VIDEO},   {"bat", FileKind::PROGRAMS},
    {"bmp", FileKind::PICTURES},   {"bz2", FileKind::ARCHIVES},   {"c", FileKind::CODE},
    {"cab", FileKind::ARCHIVES},   {"cpp", FileKind::CODE},       {"cr2", FileKind::PICTURES},
    {"cs", FileKind::CODE},        {"css", FileKind::CODE},       {"csv", FileKind::DOCUMENTS},
    {"dat", FileKind::SYSTEM},     {"deb", FileKind::ARCHIVES},   {"dll", FileKind::PROGRAMS},
    {"dmg", FileKind::ARCHIVES},   {"doc", FileKind::DOCUMENTS},  {"docx", FileKind::DOCUMENTS},
    {"epub", FileKind::DOCUMENTS}, {"exe", FileKind::PROGRAMS},   {"flac", FileKind::AUDIO},
    {"gif", FileKind::PICTURES},   {"go", FileKind::CODE},        {"gz", FileKind::ARCHIVES},
    {"h", FileKind::CODE},         {"heic", FileKind::PICTURES},  {"hpp", FileKind::CODE},
    {"htm", FileKind::DOCUMENTS},  {"html", FileKind::DOCUMENTS}, {"img", FileKind::ARCHIVES},
    {"iso", FileKind::ARCHIVES},   {"jar", FileKind::PROGRAMS},   {"java", FileKind::CODE},
    {"jpeg", FileKind::PICTURES},  {"jpg", FileKind::PICTURES},   {"js", FileKind::CODE},
    {"json", FileKind::CODE},      {"log", FileKind::SYSTEM},     {"m4a", FileKind::AUDIO},
    {"md", FileKind::DOCUMENTS},   {"mkv", FileKind::VIDEO},      {"mov", FileKind::VIDEO},
    {"mp3", FileKind::AUDIO},      {"mp4", FileKind::VIDEO},      {"msi", FileKind::PROGRAMS},
    {"nef", FileKind::PICTURES},   {"o", FileKind::CODE},         {"odp", FileKind::DOCUMENTS},
    {"ods", FileKind::DOCUMENTS},  {"odt", FileKind::DOCUMENTS},  {"ogg", FileKind::AUDIO},
    {"opus", FileKind::AUDIO},     {"pdf", FileKind::DOCUMENTS},  {"png", FileKind::PICTURES},
    {"ppt", FileKind::DOCUMENTS},  {"pptx", FileKind::DOCUMENTS}, {"py", FileKind::CODE},
    {"rar", FileKind::ARCHIVES},   {"rpm", FileKind::ARCHIVES},   {"rs", FileKind::CODE},
    {"sh", FileKind::CODE},        {"so", FileKind::PROGRAMS},    {"svg", FileKind::PICTURES},
    {"sys", FileKind::SYSTEM},     {"tar", FileKind::ARCHIVES},   {"tgz", FileKind::ARCHIVES},
    {"tif", FileKind::PICTURES},   {"tiff", FileKind::PICTURES},  {"tmp", FileKind::SYSTEM},
    {"ts", FileKind::CODE},        {"txt", FileKind::DOCUMENTS},  {"vhd", FileKind::ARCHIVES},
    {"vhdx", FileKind::ARCHIVES},  {"vmdk", FileKind::ARCHIVES},  {"wav", FileKind::AUDIO},
    {"webm", FileKind::VIDEO},     {"webp", FileKind::PICTURES},  {"wmv", FileKind::VIDEO},
    {"xls", FileKind::DOCUMENTS},  {"xlsx", FileKind::DOCUMENTS}, {"xz", FileKind::ARCHIVES},
    {"zip", FileKind::ARCHIVES},   {"zst", FileKind::ARCHIVES},
};

constexpr std::string_view KIND_WORDS[FILE_KIND_COUNT] = {"documents", "pictures", "video",  "audio", "archives",
                                                          "programs",  "code",     "system", "other"};

}  // namespace

FileKind kind_of_file(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name.size() - dot > 9) {
        return FileKind::OTHER;
    }
    // Lowered in place of a string: this runs for every file of a walk.
    char buffer[9];
    const std::string_view extension = name.substr(dot + 1);
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const auto c = static_cast<unsigned char>(extension[i]);
        buffer[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const std::string_view lower(buffer, extension.size());
    const auto* found = std::lower_bound(std::begin(EXTENSIONS), std::end(EXTENSIONS), lower,
                                         [](const Extension& e, std::string_view text) { return e.text < text; });
    return found != std::end(EXTENSIONS) && found->text == lower ? found->kind : FileKind::OTHER;
}

std::string_view file_kind_word(FileKind kind) { return KIND_WORDS[static_cast<std::size_t>(kind)]; }

}  // namespace sorvanta
