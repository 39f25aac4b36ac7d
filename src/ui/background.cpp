#include "ui/background.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace sorvanta::ui {

namespace {

std::atomic<int> running_count{0};

struct RunningMark {
    RunningMark() { running_count.fetch_add(1); }
    ~RunningMark() { running_count.fetch_sub(1); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

void run_in_background(std::function<void()> work) {
    auto mark = std::make_shared<RunningMark>();
    std::thread([mark = std::move(mark), work = std::move(work)]() mutable {
        work();
        // The work's captures go before the mark, so "not running" means nothing is held any more.
        work = nullptr;
        mark.reset();
    }).detach();
}

bool background_work_running() { return running_count.load() > 0; }

}  // namespace sorvanta::ui
