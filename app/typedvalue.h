#pragma once

#include <QObject>

class QWidget;

// A box that reports its value only once the user confirms it still holds what was typed when
// the user acts without moving the focus: a press on a list (lists take no focus) or closing
// the window. The typed value then counts first, as if confirmed.
void commitTypedValue(QWidget *focus);

// Watches a list's viewport and commits a typed value before the press changes the list's row,
// so that the value goes to the phase it was typed for.
class TypedValueCommitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
