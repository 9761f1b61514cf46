#pragma once

#include <QString>

class Program;
class Phase;
class RabcRecord;
class HistoricalRecord;
class MachineConfig;
class PricePlan;
class Settings;

// Reads and writes the seven kinds of machine file. Holds no state.
//
// A read never fails: it returns a new document owned by the caller, whose path stays empty
// when the file could not be opened. When complete is given, it tells whether the whole file
// was read. A write takes the path from the document and returns true when the whole file was
// written; on failure the file on disk stays as it was.
class FileManager
{
public:
    Program *readProgram(const QString &path, bool *complete = nullptr) const;
    bool writeProgram(const Program *program) const;

    Phase *readPhase(const QString &path, bool *complete = nullptr) const;
    bool writePhase(const Phase *phase) const;

    RabcRecord *readRabc(const QString &path, bool *complete = nullptr) const;
    bool writeRabc(const RabcRecord *record) const;

    HistoricalRecord *readHistorical(const QString &path, bool *complete = nullptr) const;
    bool writeHistorical(const HistoricalRecord *record) const;

    MachineConfig *readConfig(const QString &path, bool *complete = nullptr) const;
    bool writeConfig(const MachineConfig *config) const;

    PricePlan *readPricePlan(const QString &path, bool *complete = nullptr) const;
    bool writePricePlan(const PricePlan *plan) const;

    Settings *readSettings(const QString &path, bool *complete = nullptr) const;
    bool writeSettings(const Settings *settings) const;
};
