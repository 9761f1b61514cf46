#include "singleclickfilter.h"

#include <QEvent>

bool SingleClickFilter::eventFilter(QObject *watched, QEvent *event) {
    // A button takes a double-click event as a press; the release that follows it then finds
    // the button not down and clicks nothing.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QObject::eventFilter(watched, event);
}
