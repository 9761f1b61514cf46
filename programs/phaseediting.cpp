// Editing the shown phase on the Programs and the Phases tab: the value fields, the parameter
// buttons and the dosage columns. Each behaviour is written once and runs on the controls, the
// phase and the flags of the tab that called it.
#include "mainwindow.h"

#include "customlistwidget.h"
#include "mainwindowform.h"
#include "phasepanel.h"

#include <dosage.h>
#include <phase.h>
#include <phaselibrary.h>
#include <program.h>
#include <programliterals.h>
#include <settings.h>
#include <valuecodec.h>

namespace {

// A cool temperature needs a phase hotter than this, in degrees Celsius.
constexpr int coolingThreshold = 40;
// A phase temperature at or below this, in whole degrees Celsius, is stored as cold.
constexpr int coldThreshold = 19;

// The last dosage of the phase that carries number, or null.
Dosage *findDosage(const Phase &phase, int number) {
    Dosage *found = nullptr;
    const QList<Dosage *> dosages = phase.dosages();
    for (Dosage *dosage : dosages) {
        if (dosage->number() == number)
            found = dosage;
    }
    return found;
}

QString doseStartPicture(int start) {
    switch (start) {
    case DosageStart::TargetLevel:
        return PhasePictures::washing(QStringLiteral("botonDosisL_1.png"));
    case DosageStart::TargetTemperature:
        return PhasePictures::washing(QStringLiteral("botonDosisT_1.png"));
    default:
        return PhasePictures::washing(QStringLiteral("botonDosisML_1.png"));
    }
}

} // namespace

// A parameter that a button steps through 1, 2, ... last and back to 1.
struct PhaseStep
{
    int (Phase::*get)() const;
    void (Phase::*set)(int);
    int last;
    QPushButton *PhasePanel::*button;
    QLabel *PhasePanel::*label;
    // The picture of value N is "<picture>N.png".
    const char *picture;
    void (CustomListWidget::*showOnRow)(int);
    // The Programs tab's caption names the spin speed.
    bool captionNamesIt;
};

// An on/off parameter with its button and the picture pair "<picture>_1/_2.png".
struct PhaseSwitch
{
    bool (Phase::*get)() const;
    void (Phase::*set)(bool);
    QPushButton *PhasePanel::*button;
    const char *picture;
    bool spinFolder;
};

PhasePanel MainWindow::phasePanel(PhaseTab tab) {
    return tab == PhaseTab::Programs ? programPhasePanel() : libraryPhasePanel();
}

QListWidget *MainWindow::phaseList(PhaseTab tab) const {
    return tab == PhaseTab::Programs ? ui->listWidget : ui->listWidgetPhaseLibrary;
}

Phase *MainWindow::phaseToEdit(PhaseTab tab, int *row) const {
    const QList<Phase *> phases
        = tab == PhaseTab::Programs ? program->phases() : phaseLibrary->phases();
    *row = phaseList(tab)->currentRow();
    // What a fill puts into a control is no edit.
    if (filling() || *row < 0 || *row >= phases.size())
        return nullptr;
    return phases.at(*row);
}

void MainWindow::markPhaseEdited(PhaseTab tab) {
    if (tab == PhaseTab::Programs)
        state.programModified = true;
    else
        libraryPhaseEdited();
}

// Value fields.

void MainWindow::editPhaseTemperature(PhaseTab tab, int value) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase || (tab == PhaseTab::Programs && program->path().isEmpty()))
        return;
    const PhasePanel panel = phasePanel(tab);
    const int celsius = readTemp(value);
    const bool cold = celsius <= coldThreshold;
    phase->setTemperature(cold ? 0 : celsius);
    if (CustomListWidget *rowWidget = phaseRow(phaseList(tab), row)) {
        rowWidget->setTemperature(getTemp(celsius));
        rowWidget->refresh(*settings);
    }
    panel.icon_cold->setVisible(cold);
    // Cooling lies between its minimum and the phase temperature, and needs a hot phase.
    if (phase->coolTemperature() > 0) {
        if (celsius > coolingThreshold) {
            // A cool temperature above the new maximum comes down to it, and its handler
            // stores it.
            panel.labelCoolTemperature->setMaximum(value);
        } else {
            showCoolingOff(panel, phase);
        }
    }
    markPhaseEdited(tab);
}

void MainWindow::editCoolTemperature(PhaseTab tab, int value) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    // With cooling off the field is pinned to 0, which is no cool temperature to store.
    if (!phase || !(phase->coolTemperature() > 0))
        return;
    phase->setCoolTemperature(readTemp(value));
    markPhaseEdited(tab);
}

void MainWindow::editWashingRate(PhaseTab tab, bool move, int value) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    if (move)
        phase->setWashingRateMove(value);
    else
        phase->setWashingRateStop(value);
    markPhaseEdited(tab);
}

void MainWindow::editPhaseTime(PhaseTab tab, bool washingFrame, int value) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    phase->setTime(value);
    if (CustomListWidget *rowWidget = phaseRow(phaseList(tab), row)) {
        rowWidget->setTime(value);
        rowWidget->refresh(*settings);
    }
    markPhaseEdited(tab);
    // Only the washing frame has dosages.
    if (washingFrame)
        updateDosageDelayMaxima(tab);
}

// Parameter buttons.

void MainWindow::stepPhaseValue(PhaseTab tab, const PhaseStep &step) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    const int current = (phase->*step.get)();
    // A value outside the cycle, read from a file, starts it again.
    const int next = current >= 1 && current < step.last ? current + 1 : 1;
    (phase->*step.set)(next);
    const PhasePanel panel = phasePanel(tab);
    restyle(panel.*step.button,
            PhasePictures::washing(
                QStringLiteral("%1%2.png").arg(QLatin1String(step.picture)).arg(next)));
    (panel.*step.label)->setText(QString::number(next));
    CustomListWidget *rowWidget = phaseRow(phaseList(tab), row);
    if (rowWidget)
        (rowWidget->*step.showOnRow)(next);
    // Library rows and frames show the phase's name, which no speed changes.
    if (step.captionNamesIt && tab == PhaseTab::Programs) {
        const QString caption = programPhaseCaption(row);
        panel.labelPhaseName2->setText(caption);
        if (rowWidget)
            rowWidget->setName(caption);
    }
    if (rowWidget)
        rowWidget->refresh(*settings);
    markPhaseEdited(tab);
}

void MainWindow::chooseWaterOutput(PhaseTab tab, int output) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    if (phase->waterOutput() == output) {
        // The Programs tab takes the repeat as no edit; the library still counts it.
        if (tab == PhaseTab::Library)
            markPhaseEdited(tab);
        return;
    }
    phase->setWaterOutput(output);
    const PhasePanel panel = phasePanel(tab);
    for (int k = 0; k < int(panel.buttonWaterOutput.size()); ++k) {
        const QString file = PhasePictures::toggleFile(
            QStringLiteral("botonWaterUnload%1").arg(k + 1), k == output);
        restyle(panel.buttonWaterOutput[k], PhasePictures::washing(file));
    }
    markPhaseEdited(tab);
}

namespace {

void showSwitch(const PhasePanel &panel, const PhaseSwitch &phaseSwitch, bool on) {
    const QString file = PhasePictures::toggleFile(QLatin1String(phaseSwitch.picture), on);
    restyle(panel.*phaseSwitch.button,
            phaseSwitch.spinFolder ? PhasePictures::spinning(file) : PhasePictures::washing(file));
}

void setSwitch(Phase *phase, const PhasePanel &panel, const PhaseSwitch &phaseSwitch, bool on) {
    (phase->*phaseSwitch.set)(on);
    showSwitch(panel, phaseSwitch, on);
}

// The six water inputs; the regulation is not one of them.
const PhaseSwitch waterInputs[] = {
    {&Phase::inputColdWater, &Phase::setInputColdWater, &PhasePanel::buttonWaterInputCold,
     "botonWaterLoad1", false},
    {&Phase::inputHotWater, &Phase::setInputHotWater, &PhasePanel::buttonWaterInputHot,
     "botonWaterLoad2", false},
    {&Phase::inputAuxiliar, &Phase::setInputAuxiliar, &PhasePanel::buttonWaterInputAux,
     "botonWaterLoad3", false},
    {&Phase::inputT1, &Phase::setInputT1, &PhasePanel::buttonWaterInputT1, "botonWaterLoad5",
     false},
    {&Phase::inputT2, &Phase::setInputT2, &PhasePanel::buttonWaterInputT2, "botonWaterLoad6",
     false},
    {&Phase::inputT3, &Phase::setInputT3, &PhasePanel::buttonWaterInputT3, "botonWaterLoad7",
     false},
};
enum WaterInput { ColdInput, HotInput, AuxInput, T1Input, T2Input, T3Input };

const PhaseSwitch regulation {&Phase::inputRegulation, &Phase::setInputRegulation,
                              &PhasePanel::buttonWaterInputRegulation, "botonWaterLoad4", false};

const PhaseSwitch fillMovement {&Phase::fillMovement, &Phase::setFillMovement,
                                &PhasePanel::buttonFillMovement, "botonStatus1", false};
const PhaseSwitch drainMovement {&Phase::drainMovement, &Phase::setDrainMovement,
                                 &PhasePanel::buttonDrainMovement, "botonStatus2", false};
const PhaseSwitch thermalShutdown {&Phase::thermalShutdown, &Phase::setThermalShutdown,
                                   &PhasePanel::buttonThermalShutdown, "botonStatus3", false};
// Both frames have a stop-program button; each shows the one field.
const PhaseSwitch stopProgram {&Phase::stopProgram, &Phase::setStopProgram,
                               &PhasePanel::buttonStopProgram, "botonStatus4", false};
const PhaseSwitch stopProgramSpinning {&Phase::stopProgram, &Phase::setStopProgram,
                                       &PhasePanel::buttonStopProgramSpinning, "botonStatus4",
                                       false};
const PhaseSwitch optimalDistribution {&Phase::optimalDistribution, &Phase::setOptimalDistribution,
                                       &PhasePanel::buttonOptimalDistribution, "botonCentrifugado2",
                                       true};
const PhaseSwitch loosenClumps {&Phase::loosenClumps, &Phase::setLoosenClumps,
                                &PhasePanel::buttonLoosenClumps, "botonCentrifugado3", true};

const PhaseStep washingSpeed {&Phase::speedWashing,
                              &Phase::setSpeedWashing,
                              4,
                              &PhasePanel::buttonSpeed,
                              &PhasePanel::labelSpeed,
                              "iconoVelocidad",
                              &CustomListWidget::setSpeed,
                              false};
const PhaseStep level {&Phase::level,
                       &Phase::setLevel,
                       5,
                       &PhasePanel::buttonLevel,
                       &PhasePanel::labelLevel,
                       "iconoNivel",
                       &CustomListWidget::setLevel,
                       false};
const PhaseStep spinSpeed {&Phase::speedSpin,
                           &Phase::setSpeedSpin,
                           4,
                           &PhasePanel::buttonSpeed_2,
                           &PhasePanel::labelSpeed_2,
                           "iconoVelocidad",
                           &CustomListWidget::setSpeed,
                           true};

} // namespace

void MainWindow::toggleWaterInput(PhaseTab tab, int input) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    const PhaseSwitch &water = waterInputs[input];
    const bool on = (phase->*water.get)();
    if (on) {
        bool anotherOn = false;
        for (const PhaseSwitch &other : waterInputs) {
            if (&other != &water && (phase->*other.get)())
                anotherOn = true;
        }
        // A phase keeps at least one water input: switching off the last one is refused.
        if (!anotherOn)
            return;
    }
    setSwitch(phase, phasePanel(tab), water, !on);
    markPhaseEdited(tab);
}

void MainWindow::toggleWaterRegulation(PhaseTab tab) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    const PhasePanel panel = phasePanel(tab);
    if (phase->inputRegulation()) {
        setSwitch(phase, panel, regulation, false);
    } else {
        // Regulating mixes cold and hot water, so both come on with it.
        setSwitch(phase, panel, regulation, true);
        setSwitch(phase, panel, waterInputs[ColdInput], true);
        setSwitch(phase, panel, waterInputs[HotInput], true);
    }
    markPhaseEdited(tab);
}

void MainWindow::togglePhaseSwitch(PhaseTab tab, const PhaseSwitch &phaseSwitch) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    setSwitch(phase, phasePanel(tab), phaseSwitch, !(phase->*phaseSwitch.get)());
    markPhaseEdited(tab);
}

void MainWindow::switchCoolingOn(PhaseTab tab) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    if (!(phase->temperature() > coolingThreshold)) {
        // Too cool a phase to cool down; the library still counts the click.
        if (tab == PhaseTab::Library)
            markPhaseEdited(tab);
        return;
    }
    const PhasePanel panel = phasePanel(tab);
    // Cooling that a file stores at or below 0 is off, as the panel shows it.
    if (!(phase->coolTemperature() > 0)) {
        phase->setCoolTemperature(phase->temperature());
        // The field runs from the lowest cool temperature up to the phase's, and shows that.
        const FillGuard guard(this);
        const int shown
            = ValueCodec::truncToInt(getTemp(ValueCodec::truncToInt(phase->temperature())));
        panel.labelCoolTemperature->setMinimum(settings->tempCelsius() ? 30 : 86);
        panel.labelCoolTemperature->setMaximum(shown);
        panel.labelCoolTemperature->setValue(shown);
    }
    restyle(panel.buttonCoolTemperatureOn, PhasePictures::washing(QStringLiteral("botonON_2.png")));
    restyle(panel.buttonCoolTemperatureOff,
            PhasePictures::washing(QStringLiteral("botonOFF_1.png")));
    markPhaseEdited(tab);
}

void MainWindow::switchCoolingOff(PhaseTab tab) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    showCoolingOff(phasePanel(tab), phase);
    markPhaseEdited(tab);
}

void MainWindow::showCoolingOff(const PhasePanel &panel, Phase *phase) {
    phase->setCoolTemperature(0);
    {
        const FillGuard guard(this);
        panel.labelCoolTemperature->setValue(0);
        panel.labelCoolTemperature->setMinimum(0);
        panel.labelCoolTemperature->setMaximum(0);
    }
    restyle(panel.buttonCoolTemperatureOn, PhasePictures::washing(QStringLiteral("botonON_1.png")));
    restyle(panel.buttonCoolTemperatureOff,
            PhasePictures::washing(QStringLiteral("botonOFF_2.png")));
}

// Dosage columns.

void MainWindow::switchDosage(PhaseTab tab, int number) {
    if (filling())
        return;
    const PhasePanel panel = phasePanel(tab);
    const int column = number - 1;
    // A click on the number button unchecks it; it stays checked, and the column's state shows
    // in its colour alone.
    QPushButton *numberButton = panel.label_dosage[column];
    numberButton->setChecked(true);
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    QSpinBox *timeBox = panel.labelTimeD[column];
    QSpinBox *delayBox = panel.labelDelayD[column];
    if (Dosage *dosage = findDosage(*phase, number)) {
        restyle(panel.doseButtonActive[column],
                PhasePictures::washing(QStringLiteral("botonDosis_1.png")));
        numberButton->setStyleSheet(QStringLiteral("color: gray;"));
        // Their handlers store the zeros in the dosage, which is still there, and give the
        // delay box the whole phase as its maximum.
        delayBox->setValue(0);
        timeBox->setValue(0);
        (*panel.doseStartStates)[column] = 1;
        restyle(panel.doseButtonStart[column], doseStartPicture(1));
        QList<Dosage *> kept = phase->dosages();
        kept.removeOne(dosage);
        phase->setDosages(kept);
        delete dosage;
    } else {
        // A new dosage takes what the column shows, its start condition included, and goes
        // last in the phase's list.
        phase->addDosage(number, delayBox->text().toInt(), (*panel.doseStartStates)[column],
                         timeBox->text().toInt());
        restyle(panel.doseButtonActive[column],
                PhasePictures::washing(QStringLiteral("botonDosis_2.png")));
        numberButton->setStyleSheet(QStringLiteral("color: black;"));
        // A delay above the maximum comes down to it, and its handler stores that.
        delayBox->setMaximum(DosageRules::delayMaximum(phase->time(), timeBox->text().toInt()));
    }
    markPhaseEdited(tab);
}

void MainWindow::cycleDosageStart(PhaseTab tab, int number) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    const PhasePanel panel = phasePanel(tab);
    const int column = number - 1;
    // Security level, target level, target temperature, and round again. An absent dosage
    // keeps the choice for when it is switched on.
    int &start = (*panel.doseStartStates)[column];
    start = start % 3 + 1;
    if (Dosage *dosage = findDosage(*phase, number))
        dosage->setStartDosage(start);
    restyle(panel.doseButtonStart[column], doseStartPicture(start));
    markPhaseEdited(tab);
}

void MainWindow::editDosageBox(PhaseTab tab, int number, bool time, int value) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    if (Dosage *dosage = findDosage(*phase, number)) {
        if (time)
            dosage->setTimeDosage(value);
        else
            dosage->setDelayDosage(value);
    } else {
        // An absent dosage has neither: its boxes go back to 0.
        const PhasePanel panel = phasePanel(tab);
        (time ? panel.labelTimeD : panel.labelDelayD)[number - 1]->setValue(0);
    }
    markPhaseEdited(tab);
    if (time)
        updateDosageDelayMaxima(tab);
}

void MainWindow::updateDosageDelayMaxima(PhaseTab tab) {
    int row;
    Phase *phase = phaseToEdit(tab, &row);
    if (!phase)
        return;
    const PhasePanel panel = phasePanel(tab);
    const QList<Dosage *> dosages = phase->dosages();
    for (const Dosage *dosage : dosages) {
        const int number = dosage->number();
        if (number < 1 || number > PhasePanel::doseColumns)
            continue;
        // A delay above the new maximum comes down to it, and its handler stores that.
        panel.labelDelayD[number - 1]->setMaximum(
            DosageRules::delayMaximum(phase->time(), dosage->timeDosage()));
    }
}

// The slots of both tabs, each handing its tab to the behaviour.

// Each pair of slots runs one behaviour, the Programs tab's on its tab and the twin on the
// library; the arguments after the behaviour's name go before the slot's own value.
#define PHASE_SLOTS(programsSlot, librarySlot, behaviour, ...)                                     \
    void MainWindow::programsSlot() {                                                              \
        behaviour(PhaseTab::Programs, ##__VA_ARGS__);                                              \
    }                                                                                              \
    void MainWindow::librarySlot() {                                                               \
        behaviour(PhaseTab::Library, ##__VA_ARGS__);                                               \
    }

#define PHASE_VALUE_SLOTS(programsSlot, librarySlot, behaviour, ...)                               \
    void MainWindow::programsSlot(int value) {                                                     \
        behaviour(PhaseTab::Programs, ##__VA_ARGS__, value);                                       \
    }                                                                                              \
    void MainWindow::librarySlot(int value) {                                                      \
        behaviour(PhaseTab::Library, ##__VA_ARGS__, value);                                        \
    }

PHASE_VALUE_SLOTS(on_labelTemperature_valueChanged, on_labelTemperature_phases_valueChanged,
                  editPhaseTemperature)
PHASE_VALUE_SLOTS(on_labelCoolTemperature_valueChanged, on_labelCoolTemperature_phases_valueChanged,
                  editCoolTemperature)
PHASE_VALUE_SLOTS(on_labelWashingRateMove_valueChanged, on_labelWashingRateMove_phases_valueChanged,
                  editWashingRate, true)
PHASE_VALUE_SLOTS(on_labelWashingRateStop_valueChanged, on_labelWashingRateStop_phases_valueChanged,
                  editWashingRate, false)
PHASE_VALUE_SLOTS(on_labelTime_valueChanged, on_labelTime_phases_valueChanged, editPhaseTime, true)
PHASE_VALUE_SLOTS(on_labelTime2_valueChanged, on_labelTime2_phases_valueChanged, editPhaseTime,
                  false)

PHASE_SLOTS(buttonSpeed, on_buttonSpeed_phases_clicked, stepPhaseValue, washingSpeed)
PHASE_SLOTS(buttonLevel, on_buttonLevel_phases_clicked, stepPhaseValue, level)
PHASE_SLOTS(on_buttonSpeed_2_clicked, on_buttonSpeed_2_phases_clicked, stepPhaseValue, spinSpeed)
PHASE_SLOTS(buttonWaterOutput, on_buttonWaterOutput_phases_1_clicked, chooseWaterOutput, 0)
PHASE_SLOTS(on_buttonWaterOutput_2_clicked, on_buttonWaterOutput_phases_2_clicked,
            chooseWaterOutput, 1)
PHASE_SLOTS(on_buttonWaterOutput_3_clicked, on_buttonWaterOutput_phases_3_clicked,
            chooseWaterOutput, 2)
PHASE_SLOTS(on_buttonWaterOutput_4_clicked, on_buttonWaterOutput_phases_4_clicked,
            chooseWaterOutput, 3)
PHASE_SLOTS(on_buttonWaterOutput_5_clicked, on_buttonWaterOutput_phases_5_clicked,
            chooseWaterOutput, 4)
PHASE_SLOTS(on_buttonWaterOutput_6_clicked, on_buttonWaterOutput_phases_6_clicked,
            chooseWaterOutput, 5)
PHASE_SLOTS(buttonWaterInputCold, on_buttonWaterInputCold_phases_clicked, toggleWaterInput,
            ColdInput)
PHASE_SLOTS(buttonWaterInputHot, on_buttonWaterInputHot_phases_clicked, toggleWaterInput, HotInput)
PHASE_SLOTS(buttonWaterInputAux, on_buttonWaterInputAux_phases_clicked, toggleWaterInput, AuxInput)
PHASE_SLOTS(buttonWaterInputT1, on_buttonWaterInputT1_phases_clicked, toggleWaterInput, T1Input)
PHASE_SLOTS(buttonWaterInputT2, on_buttonWaterInputT2_phases_clicked, toggleWaterInput, T2Input)
PHASE_SLOTS(buttonWaterInputT3, on_buttonWaterInputT3_phases_clicked, toggleWaterInput, T3Input)
PHASE_SLOTS(buttonFillMovement, on_buttonFillMovement_phases_clicked, togglePhaseSwitch,
            fillMovement)
PHASE_SLOTS(buttonDrainMovement, on_buttonDrainMovement_phases_clicked, togglePhaseSwitch,
            drainMovement)
PHASE_SLOTS(buttonThermalShutdown, on_buttonThermalShutdown_phases_clicked, togglePhaseSwitch,
            thermalShutdown)
PHASE_SLOTS(buttonStopProgram, on_buttonStopProgram_phases_clicked, togglePhaseSwitch, stopProgram)
PHASE_SLOTS(on_buttonStopProgramSpinning_clicked, on_buttonStopProgramSpinning_phases_clicked,
            togglePhaseSwitch, stopProgramSpinning)
PHASE_SLOTS(buttonOptimalDistribution, on_buttonOptimalDistribution_phases_clicked,
            togglePhaseSwitch, optimalDistribution)
PHASE_SLOTS(buttonLoosenClumps, on_buttonLoosenClumps_phases_clicked, togglePhaseSwitch,
            loosenClumps)

PHASE_SLOTS(buttonWaterInputRegulation, on_buttonWaterInputRegulation_phases_clicked,
            toggleWaterRegulation)
PHASE_SLOTS(on_buttonCoolTemperatureOn_clicked, on_buttonCoolTemperatureOn_phases_clicked,
            switchCoolingOn)
PHASE_SLOTS(on_buttonCoolTemperatureOff_clicked, on_buttonCoolTemperatureOff_phases_clicked,
            switchCoolingOff)
PHASE_SLOTS(updateMaxValuesDosageDelays, updateMaxValuesDosageDelay_phases, updateDosageDelayMaxima)

#define DOSAGE_COLUMN_SLOTS(n)                                                                     \
    PHASE_SLOTS(on_doseButtonActive##n##_clicked, on_doseButtonActive##n##_phases_clicked,         \
                switchDosage, n)                                                                   \
    PHASE_SLOTS(on_doseButtonStart##n##_clicked, on_doseButtonStart##n##_phases_clicked,           \
                cycleDosageStart, n)                                                               \
    PHASE_VALUE_SLOTS(on_labelTimeD##n##_valueChanged, on_labelTimeD##n##_phases_valueChanged,     \
                      editDosageBox, n, true)                                                      \
    PHASE_VALUE_SLOTS(on_labelDelayD##n##_valueChanged, on_labelDelayD##n##_phases_valueChanged,   \
                      editDosageBox, n, false)

DOSAGE_COLUMN_SLOTS(1)
DOSAGE_COLUMN_SLOTS(2)
DOSAGE_COLUMN_SLOTS(3)
DOSAGE_COLUMN_SLOTS(4)
DOSAGE_COLUMN_SLOTS(5)
DOSAGE_COLUMN_SLOTS(6)
DOSAGE_COLUMN_SLOTS(7)
DOSAGE_COLUMN_SLOTS(8)
DOSAGE_COLUMN_SLOTS(9)
DOSAGE_COLUMN_SLOTS(10)
DOSAGE_COLUMN_SLOTS(11)
DOSAGE_COLUMN_SLOTS(12)
DOSAGE_COLUMN_SLOTS(13)
DOSAGE_COLUMN_SLOTS(14)
