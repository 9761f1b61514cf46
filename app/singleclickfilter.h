#pragma once

#include <QHash>
#include <QObject>

// Lets one click act out of a quick burst on the buttons it watches: a press (or double click)
// of the left button that comes within the double-click interval of the previous one on the
// same button acts on nothing. So a double or triple click acts once, while two clicks further
// apart than the interval still act twice. For commands that ask nothing before they act, such
// as deleting a phase.
class SingleClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The time stamp of the last press on each button watched, whether it acted or not, so
    // that a burst stays one click however long it lasts.
    QHash<QObject *, ulong> lastPress;
};
