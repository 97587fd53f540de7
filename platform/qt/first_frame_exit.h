#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>

// Ends the process, for timing start-up, once the first frame that shows the page has been
// painted and handed to the window system. Qt paints a window's frame, every widget of it, while
// it handles an exposure or an update request; handled from here, the frame is whole when that
// handling returns. The reader and the program it is timed against (bench/startup) both end so.
class FirstFrameExit : public QObject {
public:
    // The one watcher, watching the application's events from its first use on.
    static FirstFrameExit& Instance()
    {
        static FirstFrameExit* watcher = [] {
            auto* made = new FirstFrameExit;
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return *watcher;
    }

    // The page is in the frame being painted: the process ends when the frame is.
    void PageDrawn() { pageDrawn_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) || handling_) {
            return false;
        }
        handling_ = true;
        watched->event(event);
        handling_ = false;
        if (pageDrawn_) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return true;
    }

private:
    FirstFrameExit() = default;

    bool handling_ = false;
    bool pageDrawn_ = false;
};
