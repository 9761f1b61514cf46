/*
 * A plain value holder for one log entry; until set, the date and time are null Qt values and the
 * text is empty.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// One error of a machine's error log.
class HistoricalError
{
public:
    QDate date() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QTime time() const { return m_time; }
    void setTime(const QTime &time) { m_time = time; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QDate m_date;
    QTime m_time;
    QString m_text;
};
