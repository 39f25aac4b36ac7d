#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/detector_row.h"
#include "core/machine/machine.h"
#include "core/records/models.h"

namespace sorvanta {

// Called with a status text and a fraction from 0.0 to 1.0, always on the thread running the scan.
using ScanProgressCallback = std::function<void(std::string_view status, double fraction)>;

class SystemScanner {
public:
    // Exactly the given rows over the machine: the engine hands it the rows the machine's catalogue
    // calls for (detector_rows_for), a test its own. Failure lines of detectors and the rows'
    // notices go to error_output.
    SystemScanner(std::shared_ptr<const Machine> machine, std::vector<DetectorRow> detectors, std::ostream& error_output);

    // With a filter, every target is measured as a clean under that filter removes it and carries
    // the filter to the clean; targets it excludes or leaves nothing of are not offered.
    ScanResult run_scan(const ScanProgressCallback& progress_callback = {},
                        std::shared_ptr<const CleanFilter> filter = nullptr) const;

    const Machine& machine() const { return *machine_; }

    static constexpr int POOL_SIZE = 5;

private:
    std::shared_ptr<const Machine> machine_;
    std::vector<DetectorRow> detectors_;
    std::ostream* error_output_;
};

}  // namespace sorvanta
