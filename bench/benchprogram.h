// The program that the benchmarks share: 60 washing phases of 14 dosages each.
#pragma once

#include "phase.h"
#include "program.h"
#include "programliterals.h"

#include <QString>

inline Phase *benchPhase(int index) {
    auto *phase = new Phase;
    phase->setPhaseName(QStringLiteral("Washing %1").arg(index));
    phase->setPhaseType(PhaseType::Washing);
    phase->setTime(12);
    phase->setTemperature(40 + index % 50 + 0.5);
    phase->setLevel(PhaseLevel::Medium);
    phase->setSpeedWashing(WashingSpeed::Normal);
    phase->setSpeedSpin(SpinSpeed::Medium);
    phase->setInputHotWater(true);
    phase->setInputT2(true);
    phase->setWashingRateMove(20);
    phase->setWashingRateStop(5);
    phase->setFillMovement(true);
    phase->setWaterOutput(WaterOutput::D2);
    phase->setCoolTemperature(35);
    phase->setLoosenClumps(true);
    phase->setComments(QStringLiteral("Library phase %1 for the benchmark").arg(index));
    for (int number = 1; number <= 14; ++number)
        phase->addDosage(number, number * 3, DosageStart::TargetLevel, 10 + number);
    return phase;
}

// The benchmark program, at path; written there by the caller when it needs the file.
inline void fillBenchProgram(Program *program, const QString &path) {
    program->setPath(path);
    program->setComments(QStringLiteral("60 phases of 14 dosages"));
    for (int i = 0; i < 60; ++i)
        program->addPhase(benchPhase(i));
    program->updateMaxTemperature();
}
