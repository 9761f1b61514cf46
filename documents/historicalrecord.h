#pragma once

#include "historicalcounters.h"
#include "historicalerror.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// A machine's statistics: a header, a block of total and a block of partial counters, and the
// error log. The record owns both blocks (never null) and its error entries.
class HistoricalRecord
{
public:
    HistoricalRecord();
    ~HistoricalRecord();
    HistoricalRecord(const HistoricalRecord &) = delete;
    HistoricalRecord &operator=(const HistoricalRecord &) = delete;

    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    QString washingMachineModel() const { return m_washingMachineModel; }
    void setWashingMachineModel(const QString &model) { m_washingMachineModel = model; }
    bool selfService() const { return m_selfService; }
    void setSelfService(bool selfService) { m_selfService = selfService; }
    int warmingType() const { return m_warmingType; }
    void setWarmingType(int warmingType) { m_warmingType = warmingType; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    QDate date() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QTime time() const { return m_time; }
    void setTime(const QTime &time) { m_time = time; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    QString swVersion() const { return m_swVersion; }
    void setSwVersion(const QString &swVersion) { m_swVersion = swVersion; }
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &startDate) { m_startDate = startDate; }

    // The blocks stay owned by the record.
    HistoricalCounters *total() const { return m_total; }
    HistoricalCounters *partial() const { return m_partial; }
    // Take ownership of the block and delete the one held before. Setting the block already
    // held changes nothing; a null block, or the record's other block, is refused and the old
    // one stays.
    void setTotal(HistoricalCounters *total);
    void setPartial(HistoricalCounters *partial);

    // The entries stay owned by the record.
    QList<HistoricalError *> errors() const { return m_errors; }
    // Takes ownership; a null entry is ignored.
    void addError(HistoricalError *error);
    void deleteAllErrors();

private:
    static void replaceBlock(HistoricalCounters *&held, HistoricalCounters *block,
                             const HistoricalCounters *other);

    QString m_comments = QStringLiteral("");
    QString m_serialNumber = QStringLiteral("");
    QString m_washingMachineModel = QStringLiteral("");
    bool m_selfService = false;
    int m_warmingType = 0;
    QList<HistoricalError *> m_errors;
    HistoricalCounters *m_total;
    HistoricalCounters *m_partial;
    QString m_path = QStringLiteral("");
    QDate m_date;
    QTime m_time;
    // Statistics that name no mode are shown and written as OPL.
    int m_mode = 1;
    QString m_swVersion;
    QDate m_startDate;
};
