/*
 * Keeps one table of the five phase kinds in button order and builds from it the style sheets for
 * the filter and new-phase buttons and new Phase objects with each kind's defaults. kinds() builds
 * the table on its first call and later calls return the same array. kindOfButton() turns a button
 * number from 1 to 5 into an entry. picture() puts together a resource path from a folder, the
 * kind's imageNumber and the on/off state, and newPhase() reads only the kind's phaseType.
 */
#include "phasekindtable.h"

#include "mainwindowform.h"

#include <phase.h>
#include <programliterals.h>

namespace PhaseKindTable {

const std::array<PhaseKind, 5> &kinds() {
    // A function-local static, so the table is built once, on first use. The button fields are
    // member pointers that the caller applies to its own form object.
    static const std::array<PhaseKind, 5> table {{
        {PhaseType::Soaking, 1, &MainWindowForm::pushButtonPhaseType1,
         &MainWindowForm::button_new_soaking_phase},
        {PhaseType::PreWashing, 2, &MainWindowForm::pushButtonPhaseType2,
         &MainWindowForm::button_new_pre_washing_I_phase},
        {PhaseType::Washing, 3, &MainWindowForm::pushButtonPhaseType3,
         &MainWindowForm::button_new_washing_phase},
        {PhaseType::Rinse, 4, &MainWindowForm::pushButtonPhaseType4,
         &MainWindowForm::button_new_rinse_phase},
        {PhaseType::Spin, 5, &MainWindowForm::pushButtonPhaseType5,
         &MainWindowForm::button_new_spinning_phase},
    }};
    return table;
}

const PhaseKind *kindOfButton(int number) {
    // For example, number 3 gives kinds()[2], the Washing kind; number 0, the value of no filter,
    // gives null.
    if (number < 1 || number > int(kinds().size()))
        return nullptr;
    return &kinds()[number - 1];
}

static QString picture(const char *folder, const PhaseKind &kind, bool on) {
    // For example, imageNumber 3 turned on, in the filter folder, gives "background-image:
    // url(:/Phases/02_Fases/botonTipoFase3_2.png);".
    return QStringLiteral("background-image: url(%1botonTipoFase%2_%3.png);")
        .arg(QLatin1String(folder))
        .arg(kind.imageNumber)
        .arg(on ? 2 : 1);
}

QString filterPicture(const PhaseKind &kind, bool on) {
    return picture(":/Phases/02_Fases/", kind, on);
}

QString newPhasePicture(const PhaseKind &kind, bool on) {
    return picture(":/Phases/02_Fases/NUEVA_SELECCION_FASE/", kind, on);
}

Phase *newPhase(const PhaseKind &kind) {
    auto *phase = new Phase;
    // The path and the name both carry the marker, so saving this phase goes through choosing a
    // file.
    phase->setPath(newPhaseMarker());
    phase->setPhaseName(newPhaseMarker());
    phase->setPhaseType(kind.phaseType);
    phase->setTemperature(0);
    phase->setCoolTemperature(0);

    // Spin returns early and never gets the washing defaults below: no level, no washing speed, no
    // water output, maximum spin.
    if (kind.phaseType == PhaseType::Spin) {
        phase->setTime(6);
        phase->setLevel(PhaseLevel::None);
        phase->setSpeedWashing(WashingSpeed::None);
        phase->setSpeedSpin(SpinSpeed::Maximum);
        phase->setWaterOutput(WaterOutput::None);
        phase->setOptimalDistribution(true);
        phase->setLoosenClumps(true);
        return phase;
    }

    // Every washing kind: cold water in, the normal rhythm, drained through D1, moving while it
    // fills and drains.
    phase->setSpeedWashing(WashingSpeed::Normal);
    phase->setWashingRateMove(15);
    phase->setWashingRateStop(5);
    phase->setInputColdWater(true);
    phase->setWaterOutput(WaterOutput::D1);
    phase->setFillMovement(true);
    phase->setDrainMovement(true);
    // Spin has already returned. Only the prewash and wash kinds add dosages here: one for
    // prewash, two for washing.
    switch (kind.phaseType) {
    case PhaseType::Soaking:
        phase->setTime(3);
        phase->setLevel(PhaseLevel::Medium);
        break;
    case PhaseType::PreWashing:
        phase->setTime(5);
        phase->setLevel(PhaseLevel::Minimum);
        phase->addDosage(1, 0, DosageStart::SecurityLevel, 30);
        break;
    case PhaseType::Washing:
        phase->setTime(10);
        phase->setLevel(PhaseLevel::Minimum);
        phase->addDosage(2, 0, DosageStart::SecurityLevel, 30);
        phase->addDosage(3, 0, DosageStart::SecurityLevel, 30);
        break;
    case PhaseType::Rinse:
        phase->setTime(2);
        phase->setLevel(PhaseLevel::High);
        break;
    }
    return phase;
}

} // namespace PhaseKindTable
