#pragma once

#include <QList>
#include <QString>

class Dosage;

// One phase of a program, or of the phase library (which alone uses comments and path).
//
// The phase owns its dosages. deleteAllDosages() deletes them and empties the list; the destructor
// deletes the dosages still listed, so discarding a phase either way frees each dosage once.
// Phases are not copyable: a copy would share the dosages.
class Phase
{
public:
    Phase() = default;
    ~Phase();
    Phase(const Phase &) = delete;
    Phase &operator=(const Phase &) = delete;

    // PhaseType
    int phaseType() const { return m_phaseType; }
    void setPhaseType(int phaseType) { m_phaseType = phaseType; }
    // Minutes.
    int time() const { return m_time; }
    void setTime(int time) { m_time = time; }
    // Degrees Celsius; 0 means cold.
    double temperature() const { return m_temperature; }
    void setTemperature(double temperature) { m_temperature = temperature; }
    // PhaseLevel
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    // WashingSpeed
    int speedWashing() const { return m_speedWashing; }
    void setSpeedWashing(int speedWashing) { m_speedWashing = speedWashing; }
    // SpinSpeed
    int speedSpin() const { return m_speedSpin; }
    void setSpeedSpin(int speedSpin) { m_speedSpin = speedSpin; }

    bool inputHotWater() const { return m_inputHotWater; }
    void setInputHotWater(bool inputHotWater) { m_inputHotWater = inputHotWater; }
    bool inputColdWater() const { return m_inputColdWater; }
    void setInputColdWater(bool inputColdWater) { m_inputColdWater = inputColdWater; }
    bool inputAuxiliar() const { return m_inputAuxiliar; }
    void setInputAuxiliar(bool inputAuxiliar) { m_inputAuxiliar = inputAuxiliar; }
    bool inputT1() const { return m_inputT1; }
    void setInputT1(bool inputT1) { m_inputT1 = inputT1; }
    bool inputT2() const { return m_inputT2; }
    void setInputT2(bool inputT2) { m_inputT2 = inputT2; }
    bool inputT3() const { return m_inputT3; }
    void setInputT3(bool inputT3) { m_inputT3 = inputT3; }
    bool inputRegulation() const { return m_inputRegulation; }
    void setInputRegulation(bool inputRegulation) { m_inputRegulation = inputRegulation; }

    // Seconds of drum movement and rest in the washing rhythm.
    int washingRateMove() const { return m_washingRateMove; }
    void setWashingRateMove(int washingRateMove) { m_washingRateMove = washingRateMove; }
    int washingRateStop() const { return m_washingRateStop; }
    void setWashingRateStop(int washingRateStop) { m_washingRateStop = washingRateStop; }

    bool fillMovement() const { return m_fillMovement; }
    void setFillMovement(bool fillMovement) { m_fillMovement = fillMovement; }
    bool thermalShutdown() const { return m_thermalShutdown; }
    void setThermalShutdown(bool thermalShutdown) { m_thermalShutdown = thermalShutdown; }
    bool drainMovement() const { return m_drainMovement; }
    void setDrainMovement(bool drainMovement) { m_drainMovement = drainMovement; }
    // WaterOutput
    int waterOutput() const { return m_waterOutput; }
    void setWaterOutput(int waterOutput) { m_waterOutput = waterOutput; }
    // Degrees Celsius; 0 means no cooling.
    double coolTemperature() const { return m_coolTemperature; }
    void setCoolTemperature(double coolTemperature) { m_coolTemperature = coolTemperature; }
    bool optimalDistribution() const { return m_optimalDistribution; }
    void setOptimalDistribution(bool optimalDistribution) {
        m_optimalDistribution = optimalDistribution;
    }
    bool stopProgram() const { return m_stopProgram; }
    void setStopProgram(bool stopProgram) { m_stopProgram = stopProgram; }
    bool loosenClumps() const { return m_loosenClumps; }
    void setLoosenClumps(bool loosenClumps) { m_loosenClumps = loosenClumps; }

    // A copy of the list; the dosages in it are the phase's own.
    QList<Dosage *> dosages() const { return m_dosages; }
    // Dosages left out of the new list are not deleted: the caller deletes what it removed.
    void setDosages(const QList<Dosage *> &dosages) { m_dosages = dosages; }
    // The phase owns the dosage from now on.
    void appendDosage(Dosage *dosage) { m_dosages.append(dosage); }
    // Does not look for a dosage of the same number: the caller decides.
    void addDosage(int number, int delay, int startCondition, int time);
    void deleteAllDosages();

    QString phaseName() const { return m_phaseName; }
    void setPhaseName(const QString &phaseName) { m_phaseName = phaseName; }
    // Library phases only.
    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

private:
    int m_phaseType = 0;
    int m_time = 0;
    double m_temperature = 0.0;
    int m_level = 0;
    int m_speedWashing = 0;
    int m_speedSpin = 0;
    bool m_inputHotWater = false;
    bool m_inputColdWater = false;
    bool m_inputAuxiliar = false;
    bool m_inputT1 = false;
    bool m_inputT2 = false;
    bool m_inputT3 = false;
    bool m_inputRegulation = false;
    int m_washingRateMove = 0;
    int m_washingRateStop = 0;
    bool m_fillMovement = false;
    bool m_thermalShutdown = false;
    bool m_drainMovement = false;
    int m_waterOutput = 0;
    double m_coolTemperature = 0.0;
    bool m_optimalDistribution = false;
    bool m_stopProgram = false;
    bool m_loosenClumps = false;
    QList<Dosage *> m_dosages;
    QString m_phaseName;
    QString m_comments;
    QString m_path;
};
