#pragma once

#include <QList>
#include <QString>

class Phase;

// A washing program: its header values and its phases in running order.
//
// The program owns its phases. deleteAllPhases() deletes them (with their dosages) and empties the
// list; the destructor deletes the phases still listed, so discarding a program either way frees
// each phase once. Programs are not copyable: a copy would share the phases.
class Program
{
public:
    Program() = default;
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Display name, from the file name when read.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Coin pulses.
    double price() const { return m_price; }
    void setPrice(double price) { m_price = price; }
    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    // Highest phase temperature in whole degrees Celsius, as updateMaxTemperature() left it.
    int temperature() const { return m_temperature; }
    void setTemperature(int temperature) { m_temperature = temperature; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    int favorite() const { return m_favorite; }
    void setFavorite(int favorite) { m_favorite = favorite; }
    // ProgramType
    int programType() const { return m_programType; }
    void setProgramType(int programType) { m_programType = programType; }
    // Empty while no program is loaded.
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    // A copy of the list; the phases in it are the program's own.
    QList<Phase *> phases() const { return m_phases; }
    // Phases left out of the new list are not deleted: the caller deletes what it removed.
    void setPhases(const QList<Phase *> &phases) { m_phases = phases; }
    // The program owns the phase from now on.
    void addPhase(Phase *phase) { m_phases.append(phase); }
    // Inserts before index; the number of phases appends. An index outside that range is taken
    // as the nearest end.
    void insertPhase(int index, Phase *phase);
    void deleteAllPhases();

    // Sets temperature to the highest phase temperature truncated to whole degrees, never below 0.
    void updateMaxTemperature();
    // The short caption of the phase at index, built from the eleven words in the order of the
    // parameters (the tab passes them translated); empty for an index outside the list.
    QString phaseCaption(int index, const QString &cold, const QString &minimum,
                         const QString &normal, const QString &medium, const QString &high,
                         const QString &no, const QString &preWashing, const QString &washing,
                         const QString &rinse, const QString &spin, const QString &soaking) const;

private:
    QString m_name = QStringLiteral("");
    double m_price = 1.0;
    QString m_comments = QStringLiteral("");
    QList<Phase *> m_phases;
    int m_temperature = 0;
    int m_id = 0;
    int m_favorite = 0;
    int m_programType = 0;
    QString m_path = QStringLiteral("");
};
