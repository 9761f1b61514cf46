#include "singleclickfilter.h"

#include <QApplication>
#include <QMouseEvent>

bool SingleClickFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);

    // Measured on the events' own time stamps, as Qt tells a double click: wall-clock time
    // would count a burst queued behind a slow delete as clicks far apart. A stamp that runs
    // backwards gives a huge difference, so that press acts.
    const ulong time = mouse->timestamp();
    const auto last = lastPress.constFind(watched);
    const bool inBurst
        = last != lastPress.constEnd() && time - *last < ulong(QApplication::doubleClickInterval());
    lastPress.insert(watched, time);
    // A button that misses the press is not down, so the release that follows clicks nothing.
    return inBurst;
}
