#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// A self-service price plan: within a window of dates, week days and hours, the listed programs
// cost Price (absolute) or their own price plus Price. The day and program numbers are kept as
// given: check them against TableRanges (tableranges.h) before a lookup.
class PricePlan
{
public:
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QDate iniDate() const { return m_iniDate; }
    void setIniDate(const QDate &date) { m_iniDate = date; }
    QDate endDate() const { return m_endDate; }
    void setEndDate(const QDate &date) { m_endDate = date; }
    QTime iniTime() const { return m_iniTime; }
    void setIniTime(const QTime &time) { m_iniTime = time; }
    QTime endTime() const { return m_endTime; }
    void setEndTime(const QTime &time) { m_endTime = time; }
    QList<int> daysOfWeek() const { return m_daysOfWeek; }
    void setDaysOfWeek(const QList<int> &days) { m_daysOfWeek = days; }
    void addDay(int day) { m_daysOfWeek.append(day); }
    QList<int> programs() const { return m_programs; }
    void setPrograms(const QList<int> &programs) { m_programs = programs; }
    void addProgram(int program) { m_programs.append(program); }
    bool absolutePrice() const { return m_absolutePrice; }
    void setAbsolutePrice(bool absolute) { m_absolutePrice = absolute; }
    double price() const { return m_price; }
    void setPrice(double price) { m_price = price; }
    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

private:
    int m_id = 0;
    QDate m_iniDate;
    QDate m_endDate;
    QTime m_iniTime;
    QTime m_endTime;
    QList<int> m_daysOfWeek;
    QList<int> m_programs;
    bool m_absolutePrice = false;
    double m_price = 0.0;
    QString m_comments = QStringLiteral("");
    QString m_path = QStringLiteral("");
};
