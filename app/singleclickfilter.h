#pragma once

#include <QObject>

// Takes the second press of a double click away from the buttons it watches, so that a double
// click acts once. Two clicks further apart than the double-click interval still act twice.
// For commands that ask nothing before they act, such as deleting a phase.
class SingleClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
