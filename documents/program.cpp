/*
 * Keeps the program's phases, which it owns, and derives two values from them: the highest phase
 * temperature and a short caption for one phase. Phases are freed once, either by
 * deleteAllPhases(), which also frees their dosages, or by the destructor, which deletes whatever
 * is still listed.
 */
#include "program.h"

#include "phase.h"
#include "programliterals.h"
#include "valuecodec.h"

#include <QtGlobal>

#include <utility>

Program::~Program() {
    qDeleteAll(m_phases);
}

void Program::insertPhase(int index, Phase *phase) {
    // qBound clamps the index to the valid insertion range: with 3 phases, index -2 inserts at the
    // front and index 9 appends at position 3.
    m_phases.insert(qBound(0, index, m_phases.size()), phase);
}

void Program::deleteAllPhases() {
    // Emptied first, so that nothing can reach a deleted phase through the list.
    const QList<Phase *> phases = std::exchange(m_phases, {});
    for (Phase *phase : phases) {
        // A null entry, which setPhases can store, is skipped here, and qDeleteAll then deletes it
        // as a no-op.
        if (phase)
            phase->deleteAllDosages();
    }
    qDeleteAll(phases);
}

void Program::updateMaxTemperature() {
    int maximum = 0;
    for (const Phase *phase : qAsConst(m_phases)) {
        // The comparison uses the real temperature, but only the truncated value is stored. Phases
        // at 40.7 and then 40.5 give 40, and the second phase stores 40 again. Because maximum
        // starts at 0, only negative temperatures leave it at 0.
        if (phase->temperature() > maximum)
            maximum = ValueCodec::truncToInt(phase->temperature());
    }
    m_temperature = maximum;
}

QString Program::phaseCaption(int index, const QString &cold, const QString &minimum,
                              const QString &normal, const QString &medium, const QString &high,
                              const QString &no, const QString &preWashing, const QString &washing,
                              const QString &rinse, const QString &spin,
                              const QString &soaking) const {
    if (index < 0 || index >= m_phases.size())
        return QString();

    const Phase *phase = m_phases.at(index);
    const QLatin1Char blank(' ');
    const int degrees = ValueCodec::truncToInt(phase->temperature());
    // Any temperature that truncates to 0 shows the cold word: 0.6 degrees reads as cold.
    const QString temperature = degrees == 0 ? cold : QString::number(degrees);

    switch (phase->phaseType()) {
    case PhaseType::PreWashing:
        return preWashing + blank + temperature;
    case PhaseType::Rinse: {
        // Rinses are numbered by counting earlier rinse phases. For the types Washing, Rinse,
        // Spin, Rinse, index 3 gives "rinse 2".
        int rinseNumber = 1;
        for (int i = 0; i < index; ++i) {
            if (m_phases.at(i)->phaseType() == PhaseType::Rinse)
                ++rinseNumber;
        }
        return rinse + blank + QString::number(rinseNumber);
    }
    case PhaseType::Spin: {
        // A spin speed outside the four named ones, None included, shows the "no" word.
        const QString *speedWord = &no;
        switch (phase->speedSpin()) {
        case SpinSpeed::Minimum:
            speedWord = &minimum;
            break;
        case SpinSpeed::Normal:
            speedWord = &normal;
            break;
        case SpinSpeed::Medium:
            speedWord = &medium;
            break;
        case SpinSpeed::Maximum:
            speedWord = &high;
            break;
        }
        return spin + blank + *speedWord;
    }
    case PhaseType::Soaking:
        return soaking;
    default: // washing, and any type outside the table
        return washing + blank + temperature;
    }
}
