#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <mutex>
#include <utility>

namespace sorvanta::ui {

namespace detail {
struct PostState {
    std::mutex mutex;
    QObject* receiver = nullptr;
};
}  // namespace detail

// A copyable handle through which a background thread hands calls to one widget, to be run on
// the window thread. Once the widget is gone the calls are dropped instead of reaching freed
// memory: the widget's PostTarget clears the handle under the lock before the widget dies, and
// calls already queued die with the widget's own pending events.
class Poster {
public:
    template <typename Call>
    void post(Call&& call) const {
        const std::lock_guard lock(state_->mutex);
        if (state_->receiver != nullptr) {
            QMetaObject::invokeMethod(state_->receiver, std::forward<Call>(call), Qt::QueuedConnection);
        }
    }

private:
    friend class PostTarget;
    explicit Poster(std::shared_ptr<detail::PostState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::PostState> state_;
};

// Held as a member by the widget that receives posted calls.
class PostTarget {
public:
    explicit PostTarget(QObject* receiver);
    ~PostTarget();
    PostTarget(const PostTarget&) = delete;
    PostTarget& operator=(const PostTarget&) = delete;

    Poster poster() const { return Poster{state_}; }

private:
    std::shared_ptr<detail::PostState> state_;
};

}  // namespace sorvanta::ui
