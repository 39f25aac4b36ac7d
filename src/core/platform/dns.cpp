/*
 * Words the result of a flush command from its file name, argument and exit status, keeping a
 * command that never started apart from one that ran and failed.
 */
#include "core/platform/dns.h"

#include "core/text/path_text.h"

namespace sorvanta {

DnsFlush dns_flush_outcome(const std::filesystem::path& program, const std::string& argument,
                           std::optional<int> status) {
    const std::string command = path_to_utf8(program.filename()) + " " + argument;
    if (!status) {
        return {false, command + " could not be started"};
    }
    if (*status != 0) {
        return {false, command + " exited with status " + std::to_string(*status)};
    }
    return {true, {}};
}

}  // namespace sorvanta
