#pragma once

// One dosage of a phase: which of the machine's 14 dosing channels runs, when it starts and for
// how long. Owns nothing; the phase owns its dosages.
class Dosage
{
public:
    // DosageStart
    int startDosage() const { return m_startDosage; }
    void setStartDosage(int startDosage) { m_startDosage = startDosage; }
    // Seconds the dosing pump runs.
    int timeDosage() const { return m_timeDosage; }
    void setTimeDosage(int timeDosage) { m_timeDosage = timeDosage; }
    // Seconds before the dosage runs.
    int delayDosage() const { return m_delayDosage; }
    void setDelayDosage(int delayDosage) { m_delayDosage = delayDosage; }
    // Dosing channel, 1 to 14.
    int number() const { return m_number; }
    void setNumber(int number) { m_number = number; }

private:
    int m_startDosage = 0;
    int m_timeDosage = 0;
    int m_delayDosage = 0;
    int m_number = 0;
};
