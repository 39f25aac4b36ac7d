#pragma once

#include <QList>
#include <QtTest>

#include <memory>

#include "support/fake_engine.h"
#include "ui/app.h"
#include "ui/background.h"

namespace sorvanta::ui::test {

// The window over a fake engine, as a window test opens it, and its orderly end. A test class
// calls new_engine() from its init() and close_window() from its cleanup().
class WindowFixture {
protected:
    void new_engine() { engine_ = std::make_shared<FakeEngine>(); }

    // Opens every gate a fake call may be waiting at, then closes the window and waits until its
    // background work has ended, so no thread of one test function runs into the next.
    void close_window() {
        if (engine_->scan_gate) {
            engine_->scan_gate->open();
        }
        if (engine_->clean_gate) {
            engine_->clean_gate->open();
        }
        for (const std::shared_ptr<Gate>& gate : engine_->scan_gates) {
            if (gate) {
                gate->open();
            }
        }
        app_.reset();
        QTRY_VERIFY(!background_work_running());
    }

    void start_app() {
        app_ = std::make_unique<SorvantaApp>(fake_services(engine_));
        app_->show();
    }

    void start_scanned_app() {
        start_app();
        QTRY_VERIFY(app_->last_scan_result().has_value());
    }

    // The dialogs of one kind the window has open, oldest first.
    template <typename Dialog>
    QList<Dialog*> dialogs() const {
        return app_->findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The one opened last; null when none is open.
    template <typename Dialog>
    Dialog* newest() const {
        const QList<Dialog*> open = dialogs<Dialog>();
        return open.isEmpty() ? nullptr : open.back();
    }

    std::shared_ptr<FakeEngine> engine_;
    std::unique_ptr<SorvantaApp> app_;
};

}  // namespace sorvanta::ui::test
