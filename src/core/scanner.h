#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/models.h"
#include "core/utils/standard_folders.h"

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

// The six detectors in their fixed order.
std::vector<DetectorRow> default_detector_table();

class SystemScanner {
public:
    // Reads the standard folders from the environment, once.
    SystemScanner();
    // For callers that already know the folders, or swap the detectors (tests). Failure lines of
    // detectors go to error_output.
    SystemScanner(StandardFolders folders, std::vector<DetectorRow> detectors, std::ostream& error_output);

    ScanResult run_scan(const ScanProgressCallback& progress_callback = {}) const;

    const StandardFolders& folders() const { return folders_; }

    static constexpr int POOL_SIZE = 5;

private:
    StandardFolders folders_;
    std::vector<DetectorRow> detectors_;
    std::ostream* error_output_;
};

}  // namespace sorvanta
