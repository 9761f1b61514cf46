/*
 * On each mouse press the filtered object receives, a focused spin box first interprets its typed
 * text; the press then goes on.
 */
#include "typedvalue.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>

void commitTypedValue(QWidget *focus) {
    if (auto *box = qobject_cast<QAbstractSpinBox *>(focus))
        box->interpretText();
}

bool TypedValueCommitter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress)
        commitTypedValue(QApplication::focusWidget());
    return QObject::eventFilter(watched, event);
}
