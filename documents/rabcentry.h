#pragma once

#include <QString>

// One entry of a RABC record: the start of phase numPhase, or a sample (numPhase 0) with the
// level, temperature and error recorded at that moment.
class RabcEntry
{
public:
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int temperature() const { return m_temperature; }
    void setTemperature(int temperature) { m_temperature = temperature; }
    QString error() const { return m_error; }
    void setError(const QString &error) { m_error = error; }
    int numPhase() const { return m_numPhase; }
    void setNumPhase(int numPhase) { m_numPhase = numPhase; }

private:
    int m_level = 0;
    int m_temperature = 0;
    QString m_error;
    int m_numPhase = 0;
};
