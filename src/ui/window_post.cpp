#include "ui/window_post.h"

namespace sorvanta::ui {

PostTarget::PostTarget(QObject* receiver) : state_(std::make_shared<detail::PostState>()) {
    state_->receiver = receiver;
}

PostTarget::~PostTarget() {
    const std::lock_guard lock(state_->mutex);
    state_->receiver = nullptr;
}

}  // namespace sorvanta::ui
