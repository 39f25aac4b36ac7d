#pragma once

#include <atomic>

namespace sorvanta {

// A count of helper threads that walks running side by side draw from, so that together they
// never start more than it holds.
class ThreadBudget {
public:
    explicit ThreadBudget(int helpers) : spare_(helpers) {}

    bool borrow() {
        int available = spare_.load();
        while (available > 0) {
            if (spare_.compare_exchange_weak(available, available - 1)) {
                return true;
            }
        }
        return false;
    }

    void give_back() { spare_.fetch_add(1); }

private:
    std::atomic<int> spare_;
};

}  // namespace sorvanta
