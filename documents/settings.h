#pragma once

#include <QString>

// The editor's own choices kept between runs. language and currency are kept as read: check
// them against TableRanges (tableranges.h) before a lookup.
class Settings
{
public:
    bool tempCelsius() const { return m_tempCelsius; }
    void setTempCelsius(bool celsius) { m_tempCelsius = celsius; }
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    int currency() const { return m_currency; }
    void setCurrency(int currency) { m_currency = currency; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

private:
    bool m_tempCelsius = true;
    // English and the pound sterling.
    int m_language = 1;
    int m_currency = 27;
    QString m_path;
};
