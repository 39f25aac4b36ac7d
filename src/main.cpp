#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/closed_streams.h"
#include "cli/color_choice.h"
#include "cli/filters.h"
#include "cli/output_check.h"
#include "cli/rules_option.h"
#include "cli/terminal_mode.h"
#include "cli/commands/usage_command.h"
#include "core/platform/console_setup.h"
#include "core/text/path_text.h"
#include "language.h"
#include "language_choice.h"
#include "launch_desktop.h"

namespace {

constexpr const char* EXIT_STATUS_FOOTER =
    "Exit status:\n"
    "  0    everything asked was done, nothing was found, or the answer was no\n"
    "  1    at least one target was skipped or could not be removed (each is listed), or the\n"
    "       report could not be written to standard output (said on standard error)\n"
    "  2    usage error\n"
    "  130  interrupted (Ctrl+C): a clean stops after the target in hand and reports what it did";

// A CLI11 check for a comma-separated list: empty when every word is known.
template <typename Parse>
CLI::Validator list_check(Parse parse, const std::string& name) {
    return CLI::Validator(
        [parse](std::string& text) {
            std::string error;
            return parse(text, error) ? std::string() : error;
        },
        "LIST", name);
}

// The usage error for a language this build does not ship.
std::string unknown_language(const std::string& code) {
    return "unknown language '" + code + "'; the languages are: " + sorvanta::language_list(sorvanta::shipped_languages());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sorvanta::cli;
    stand_in_for_closed_streams();
    sorvanta::prepare_utf8_console();

    CLI::App app{"Sorvanta Studio - Master Cache & Junk Cleaner", "sorvanta"};
    app.footer(EXIT_STATUS_FOOTER);
    app.set_version_flag("--version", std::string("Sorvanta Studio ") + SORVANTA_VERSION,
                         "Print the product name and version, then exit");
    std::optional<std::string> mode;
    RunOptions options;
    std::string safety_list;
    std::string category_list;
    std::string color_text = "auto";
    std::string age_text;
    std::vector<std::string> exclusions;
    std::vector<std::string> rules_files;
    std::string language;
    CLI::Option* cli = app.add_option("--cli", mode, "Run in Terminal CLI mode")->check(CLI::IsMember({"scan", "clean", "usage"}));
    std::optional<std::string> usage_path;
    UsageCommandOptions usage;
    app.add_option("path", usage_path, "With --cli usage: the folder or drive to measure (default: the current folder)");
    CLI::Option* depth = app.add_option("--depth", usage.depth, "With --cli usage: how many levels of folders to show (default 2)")
                             ->check(CLI::Range(0, 64))
                             ->needs(cli);
    CLI::Option* top = app.add_option("--top", usage.top, "With --cli usage: how many of each folder's largest entries to show (default 10)")
                           ->check(CLI::Range(1, 1000))
                           ->needs(cli);
    app.add_flag("--dry-run", options.dry_run, "Simulate cleanup without deleting files");
    app.add_flag("--json", options.json,
                 "With --cli: print one JSON document on standard output and nothing else (a real clean also needs --yes)")
        ->needs(cli);
    app.add_flag("-y,--yes", options.yes,
                 "With --cli clean: clean without asking; it takes the ticked targets, the Caution ones only when "
                 "--safety names caution")
        ->needs(cli);
    app.add_flag("--recycle", options.recycle,
                 "With --cli clean: move Recommended and Caution targets to the Recycle Bin (the Trash on Linux) "
                 "instead of deleting them; Safe ones are deleted")
        ->needs(cli);
    app.add_option("--safety", safety_list, "Only targets of these safety levels, comma-separated: safe, recommended, caution")
        ->check(list_check(parse_safety_list, "SAFETY"))
        ->needs(cli);
    app.add_option("--category", category_list,
                   "Only targets of these categories, comma-separated: developer, system, browser, apps, suspicious")
        ->check(list_check(parse_category_list, "CATEGORY"))
        ->needs(cli);
    app.add_option("--older-than", age_text,
                   "Only files changed longer ago than this are offered, measured and cleaned: 36h, 7d, 2w; a "
                   "folder that still holds newer files stays")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::string error;
                return parse_age(text, error) ? std::string() : error;
            },
            "AGE", "AGE"))
        ->needs(cli);
    app.add_option("--exclude", exclusions,
                   "Keep what matches out of every target (repeatable): a name or glob of names (*.iso), or an "
                   "absolute path or path glob; on Windows without regard to case. * stays within a name, ** "
                   "crosses folders")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::string error;
                sorvanta::CleanFilter probe;
                return probe.add_exclusion(text, error) ? std::string() : error;
            },
            "PATTERN", "PATTERN"))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(cli);
    app.add_option("--rules", rules_files,
                   "Also clean what a Winapp2-format rules file describes (repeatable): caches, logs and other "
                   "junk of the programs it detects, never a protected folder")
        ->check(CLI::ExistingFile)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(cli);
    std::vector<std::string> project_folders;
    app.add_option("--projects", project_folders,
                   "Also look for projects' build output (node_modules, target, build...) in this folder "
                   "(repeatable, an absolute path)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return std::filesystem::path(text).is_absolute() ? std::string()
                                                                 : "--projects needs an absolute path: " + text;
            },
            "DIR", "DIR"))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(cli);
    app.add_option("--color", color_text,
                   "Colour and live lines: auto (only on a terminal, off when NO_COLOR is set), always, never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->needs(cli);
    app.add_option("--lang", language,
                   "The language of the window and of the terminal's text (not of --json): a code such as de or "
                   "pt_BR; SORVANTA_LANG gives one too; the display language when neither does")
        ->check(CLI::Validator(
            [](std::string& text) {
                const auto code = sorvanta::requested_language(text, sorvanta::shipped_languages());
                if (!code) {
                    return unknown_language(text);
                }
                text = *code;
                return std::string();
            },
            "CODE", "CODE"));
    app.callback([&] {
        if (mode != "usage" && (usage_path || depth->count() > 0 || top->count() > 0)) {
            throw CLI::ValidationError("PATH", "a path, --depth and --top go with --cli usage");
        }
        if (mode == "clean" && options.json && !options.dry_run && !options.yes) {
            throw CLI::ValidationError("--json", "a real clean with --json needs --yes: there is nobody to ask");
        }
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        CheckedOutput output(std::cout);
        return output.settle(app.exit(help), std::cerr);
    } catch (const CLI::CallForVersion& version) {
        CheckedOutput output(std::cout);
        return output.settle(app.exit(version), std::cerr);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.help() << '\n';
        app.exit(error);
        return 2;
    }

    if (const char* from_environment = std::getenv("SORVANTA_LANG"); language.empty() && from_environment != nullptr &&
                                                                   *from_environment != '\0') {
        const auto code = sorvanta::requested_language(from_environment, sorvanta::shipped_languages());
        if (!code) {
            std::cerr << "sorvanta: SORVANTA_LANG: " << unknown_language(from_environment) << '\n';
            return 2;
        }
        language = *code;
    }
    sorvanta::prepare_language(language, std::cerr);

    if (!mode) {
        return sorvanta::launch_desktop(argc, argv);
    }
    if (*mode == "usage") {
        usage.path = usage_path ? sorvanta::path_from_utf8(*usage_path) : std::filesystem::path(".");
        usage.json = options.json;
        CheckedOutput output(std::cout);
        return output.settle(run_usage_command(usage, parse_color_choice(color_text).value_or(ColorChoice::automatic)),
                             std::cerr);
    }
    std::string unused;
    if (!safety_list.empty()) {
        options.filter.safety = parse_safety_list(safety_list, unused);
    }
    if (!category_list.empty()) {
        options.filter.categories = parse_category_list(category_list, unused);
    }
    if (!age_text.empty() || !exclusions.empty()) {
        auto clean_filter = std::make_shared<sorvanta::CleanFilter>();
        if (const auto age = parse_age(age_text, unused); age && !age_text.empty()) {
            clean_filter->keep_changed_within(*age, std::chrono::system_clock::now(), age_text);
        }
        for (const std::string& pattern : exclusions) {
            clean_filter->add_exclusion(pattern, unused);
        }
        options.clean_filter = std::move(clean_filter);
    }
    for (const std::string& folder : project_folders) {
        options.project_roots.emplace_back(folder);
    }
    if (!sorvanta::cli::read_cleaning_rules(rules_files, options.cleaning_rules, std::cerr)) {
        return 2;
    }
    CheckedOutput output(std::cout);
    return output.settle(run_terminal(*mode == "scan" ? Command::scan : Command::clean, std::move(options),
                                      parse_color_choice(color_text).value_or(ColorChoice::automatic)),
                         std::cerr);
}
