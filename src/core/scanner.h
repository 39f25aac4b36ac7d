#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/models.h"
#include "core/machine/standard_folders.h"

namespace sorvanta {

// Called with a status text and a fraction from 0.0 to 1.0, always on the thread running the scan.
using ScanProgressCallback = std::function<void(std::string_view status, double fraction)>;

struct DetectorRow {
    std::string label;
    double fraction = 0.0;
    std::function<TargetList(const StandardFolders&)> detect;
    // Lines telling which of its folders the row will pass over for safety, shown before the scan.
    std::function<std::vector<std::string>(const StandardFolders&)> notices = {};
};

// The six detectors of the Windows catalogue in their fixed order. Front-ends never pair it with
// folders themselves: the scanner's own constructors choose between it and the Linux rows.
std::vector<DetectorRow> default_detector_table();

class SystemScanner {
public:
    // The rows this system calls for, over its folders read from the environment once: the Windows
    // catalogue where windows_catalogue_applies(), the Linux catalogue over the home otherwise. The
    // terminal and the window both scan through these, so they always offer the same rows.
    // Failure lines of detectors go to error_output (standard output without one).
    SystemScanner();
    explicit SystemScanner(std::ostream& error_output);

    // Exactly the given rows over the given folders, whatever system this is: for tests that stand
    // in their own detectors or a fixed catalogue. A front-end that used it would scan the wrong
    // catalogue on one of the two systems.
    static SystemScanner for_testing(StandardFolders folders, std::vector<DetectorRow> detectors,
                                     std::ostream& error_output);

    ScanResult run_scan(const ScanProgressCallback& progress_callback = {}) const;

    const StandardFolders& folders() const { return folders_; }

    static constexpr int POOL_SIZE = 5;

private:
    SystemScanner(StandardFolders folders, std::vector<DetectorRow> detectors, std::ostream& error_output);

    StandardFolders folders_;
    std::vector<DetectorRow> detectors_;
    std::ostream* error_output_;
};

}  // namespace sorvanta
