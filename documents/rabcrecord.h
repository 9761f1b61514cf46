#pragma once

#include "rabcentry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// The hygiene record of one program run: what ran where, and in time order the phase starts
// and the level and temperature samples. The record owns its entries.
class RabcRecord
{
public:
    RabcRecord() = default;
    ~RabcRecord();
    RabcRecord(const RabcRecord &) = delete;
    RabcRecord &operator=(const RabcRecord &) = delete;

    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    QString washingMachineModel() const { return m_washingMachineModel; }
    void setWashingMachineModel(const QString &model) { m_washingMachineModel = model; }
    int warmingType() const { return m_warmingType; }
    void setWarmingType(int warmingType) { m_warmingType = warmingType; }
    QDate date() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QTime startTime() const { return m_startTime; }
    void setStartTime(const QTime &startTime) { m_startTime = startTime; }
    QString programName() const { return m_programName; }
    void setProgramName(const QString &programName) { m_programName = programName; }
    int weight() const { return m_weight; }
    void setWeight(int weight) { m_weight = weight; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

    // The entries stay owned by the record.
    QList<RabcEntry *> entries() const { return m_entries; }
    // Takes ownership; a null entry is ignored.
    void addEntry(RabcEntry *entry);
    void deleteAllEntries();

private:
    QString m_comments = QStringLiteral("");
    QString m_serialNumber = QStringLiteral("");
    QString m_washingMachineModel = QStringLiteral("");
    int m_warmingType = 0;
    QDate m_date;
    QTime m_startTime;
    QString m_programName = QStringLiteral("");
    int m_weight = 0;
    QList<RabcEntry *> m_entries;
    QString m_path = QStringLiteral("");
    // A record that names no mode is shown and written as OPL.
    int m_mode = 1;
};
