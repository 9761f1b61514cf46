#include "phase.h"

#include "dosage.h"

#include <utility>

Phase::~Phase() {
    qDeleteAll(m_dosages);
}

void Phase::addDosage(int number, int delay, int startCondition, int time) {
    auto *dosage = new Dosage;
    dosage->setNumber(number);
    dosage->setDelayDosage(delay);
    dosage->setStartDosage(startCondition);
    dosage->setTimeDosage(time);
    m_dosages.append(dosage);
}

void Phase::deleteAllDosages() {
    // Emptied first, so that nothing can reach a deleted dosage through the list.
    const QList<Dosage *> dosages = std::exchange(m_dosages, {});
    qDeleteAll(dosages);
}
