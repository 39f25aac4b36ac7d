#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/models.h"
#include "core/machine/machine.h"

namespace sorvanta {

// Called with a status text and a fraction from 0.0 to 1.0, always on the thread running the scan.
using ScanProgressCallback = std::function<void(std::string_view status, double fraction)>;

struct RowFinding {
    TargetList targets;
    std::vector<std::string> notes;
};

struct DetectorRow {
    std::string label;
    double fraction = 0.0;
    std::function<TargetList(const Machine&)> detect;
    // Lines telling which of its folders the row will pass over for safety, shown before the scan.
    std::function<std::vector<std::string>(const Machine&)> notices = {};
    // Instead of detect, for a row whose finding also gives lines (a rule it refused), shown when
    // the row has run.
    std::function<RowFinding(const Machine&)> find = {};
    // The row's targets come after every other row's and give way to them: one that lies at or
    // inside a place another row offers is not offered again.
    bool yields_to_others = false;
};

class SystemScanner {
public:
    // The rows the machine's catalogue calls for (detector_rows_for), over the machine's folders.
    // Failure lines of detectors and the rows' notices go to error_output.
    SystemScanner(std::shared_ptr<const Machine> machine, std::ostream& error_output);

    // Exactly the given rows over the machine, whatever its catalogue: for tests that stand in
    // their own detectors. A front-end that used it could scan the wrong catalogue.
    static SystemScanner for_testing(std::shared_ptr<const Machine> machine, std::vector<DetectorRow> detectors,
                                     std::ostream& error_output);

    // With a filter, every target is measured as a clean under that filter removes it and carries
    // the filter to the clean; targets it excludes or leaves nothing of are not offered.
    ScanResult run_scan(const ScanProgressCallback& progress_callback = {},
                        std::shared_ptr<const CleanFilter> filter = nullptr) const;

    const Machine& machine() const { return *machine_; }

    static constexpr int POOL_SIZE = 5;

private:
    SystemScanner(std::shared_ptr<const Machine> machine, std::vector<DetectorRow> detectors, std::ostream& error_output);

    std::shared_ptr<const Machine> machine_;
    std::vector<DetectorRow> detectors_;
    std::ostream* error_output_;
};

}  // namespace sorvanta
