// The controls of one tab's phase panel and the picture rules they share. The Programs tab and
// the Phases tab repeat the same panel under different object names; code that acts on "the
// panel" takes a PhasePanel and serves both tabs.
#pragma once

#include "tabbackgrounds.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <limits>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// Fields carry the Programs tab's object names; on the Phases tab they point at the twins.
struct PhasePanel
{
    static constexpr int doseColumns = 14;

    QFrame *frame_washing = nullptr;
    QFrame *frame_spinning = nullptr;
    // Phase number of the two frames' headers; null on the Phases tab, which has none.
    QLabel *labelNumPhase = nullptr;
    QLabel *labelNumPhase2 = nullptr;
    // The phase's caption (Programs tab) or name (Phases tab) in the two frames' headers.
    QLabel *labelPhaseName = nullptr;
    QLabel *labelPhaseName2 = nullptr;

    QSpinBox *labelTime = nullptr;
    QSpinBox *labelTime2 = nullptr;
    QSpinBox *labelTemperature = nullptr;
    QLabel *icon_cold = nullptr;
    QPushButton *buttonSpeed = nullptr;
    QLabel *labelSpeed = nullptr;
    QPushButton *buttonSpeed_2 = nullptr;
    QLabel *labelSpeed_2 = nullptr;
    QPushButton *buttonLevel = nullptr;
    QLabel *labelLevel = nullptr;
    QSpinBox *labelWashingRateMove = nullptr;
    QSpinBox *labelWashingRateStop = nullptr;
    // Water output k (0 none, 1 to 5) is button k.
    std::array<QPushButton *, 6> buttonWaterOutput {};
    QPushButton *buttonWaterInputRegulation = nullptr;
    QPushButton *buttonWaterInputCold = nullptr;
    QPushButton *buttonWaterInputHot = nullptr;
    QPushButton *buttonWaterInputAux = nullptr;
    QPushButton *buttonWaterInputT1 = nullptr;
    QPushButton *buttonWaterInputT2 = nullptr;
    QPushButton *buttonWaterInputT3 = nullptr;
    QPushButton *buttonFillMovement = nullptr;
    QPushButton *buttonDrainMovement = nullptr;
    QPushButton *buttonThermalShutdown = nullptr;
    QPushButton *buttonStopProgram = nullptr;
    QPushButton *buttonStopProgramSpinning = nullptr;
    QPushButton *buttonOptimalDistribution = nullptr;
    QPushButton *buttonLoosenClumps = nullptr;
    QPushButton *buttonCoolTemperatureOn = nullptr;
    QPushButton *buttonCoolTemperatureOff = nullptr;
    QSpinBox *labelCoolTemperature = nullptr;

    // Dosage column n (1 to 14) is entry n - 1.
    std::array<QPushButton *, doseColumns> doseButtonActive {};
    std::array<QPushButton *, doseColumns> doseButtonStart {};
    std::array<QPushButton *, doseColumns> label_dosage {};
    std::array<QSpinBox *, doseColumns> labelTimeD {};
    std::array<QSpinBox *, doseColumns> labelDelayD {};
    // The start condition shown in each column: doseStartStates or doseStartStates_phases.
    std::array<int, doseColumns> *doseStartStates = nullptr;

    // Whether the panel of a phase without a kind gets the washing background; the Programs tab
    // leaves the panel without a picture for it.
    bool kindlessOnWashingBackground = false;
};

namespace PhasePictures {

// The style sheet that shows a picture of the washing or spinning parameter folders.
inline QString washing(const QString &file) {
    return QStringLiteral("background-image: url(:/Programs/01_Programas/ParametrosLAVADO/%1);")
        .arg(file);
}
inline QString spinning(const QString &file) {
    return QStringLiteral(
               "background-image: url(:/Programs/01_Programas/ParametrosCENTRIFUGADO/%1);")
        .arg(file);
}
// The file of a two-state picture: "<base>_2.png" when on, "<base>_1.png" when off.
inline QString toggleFile(const QString &base, bool on) {
    return base + QLatin1String(on ? "_2.png" : "_1.png");
}

} // namespace PhasePictures

namespace DosageRules {

// The longest delay a dosage may have: the phase time less the dosage time, never negative.
inline int delayMaximum(int phaseMinutes, int dosageSeconds) {
    const qint64 seconds = qint64(phaseMinutes) * 60 - dosageSeconds;
    return int(qBound<qint64>(0, seconds, std::numeric_limits<int>::max()));
}

} // namespace DosageRules
