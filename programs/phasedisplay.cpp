// Showing one phase in a tab's phase panel: the Programs tab's display of a program's phase and
// the Phases tab's display of a library phase, one code for both sets of controls.
#include "mainwindow.h"

#include "customlistwidget.h"
#include "mainwindowform.h"
#include "phasepanel.h"

#include <dosage.h>
#include <phase.h>
#include <program.h>
#include <programliterals.h>
#include <settings.h>
#include <valuecodec.h>

namespace {

using PhasePictures::toggleFile;
using PhasePictures::washing;

// The picture number of a level (1 to 5) or speed (1 to 4); anything else shows as 1.
int shownStep(int value, int steps) {
    return value >= 1 && value <= steps ? value : 1;
}

// The picture and the label use the same clamped step, so a stored speed of 7 shows picture 1 and
// the text 1.
void showSpeed(QPushButton *button, QLabel *label, int speed) {
    const int shown = shownStep(speed, 4);
    restyle(button, washing(QStringLiteral("iconoVelocidad%1.png").arg(shown)));
    label->setText(QString::number(shown));
}

// libraryPhasePanel assigns no number labels, so on the Phases tab only the title is written.
void showHeader(QLabel *number, QLabel *title, const QString &numberText,
                const QString &titleText) {
    if (number)
        number->setText(numberText);
    // A library phase's name comes from its file name: never markup.
    title->setTextFormat(Qt::PlainText);
    title->setText(titleText);
}

// The spinning frame shows only time, spin speed and three switches; its stop switch uses the
// washing folder's botonStatus4 picture, the same one as the washing frame's stop button.
void showSpinningFrame(const PhasePanel &panel, const Phase &phase) {
    panel.labelTime2->setValue(phase.time());
    showSpeed(panel.buttonSpeed_2, panel.labelSpeed_2, phase.speedSpin());
    restyle(panel.buttonStopProgramSpinning,
            washing(toggleFile(QStringLiteral("botonStatus4"), phase.stopProgram())));
    restyle(panel.buttonOptimalDistribution,
            PhasePictures::spinning(
                toggleFile(QStringLiteral("botonCentrifugado2"), phase.optimalDistribution())));
    restyle(panel.buttonLoosenClumps,
            PhasePictures::spinning(
                toggleFile(QStringLiteral("botonCentrifugado3"), phase.loosenClumps())));
}

// The picture named is passed with its on state through toggleFile, and the result is looked up in
// the washing folder.
void showToggle(QPushButton *button, const char *picture, bool on) {
    restyle(button, washing(toggleFile(QLatin1String(picture), on)));
}

// The cold icon is decided on the stored temperature before any unit conversion: 19.0 shows it,
// 19.5 does not.
void showWashingValues(const PhasePanel &panel, const Phase &phase) {
    panel.labelTime->setValue(phase.time());
    panel.icon_cold->setVisible(phase.temperature() <= 19.0);
    showSpeed(panel.buttonSpeed, panel.labelSpeed, phase.speedWashing());
    const int level = shownStep(phase.level(), 5);
    // Level pictures are numbered 1 to 5 and speed pictures 1 to 4, both chosen through shownStep.
    restyle(panel.buttonLevel, washing(QStringLiteral("iconoNivel%1.png").arg(level)));
    panel.labelLevel->setText(QString::number(level));
    panel.labelWashingRateMove->setValue(phase.washingRateMove());
    panel.labelWashingRateStop->setValue(phase.washingRateStop());

    // Exactly one of the six outlet buttons is lit: an output of 2 lights the third,
    // botonWaterUnload3, and an output outside 0 to 5 lights the first.
    const int output
        = phase.waterOutput() >= 0 && phase.waterOutput() <= 5 ? phase.waterOutput() : 0;
    for (int k = 0; k < 6; ++k)
        restyle(panel.buttonWaterOutput[k],
                washing(toggleFile(QStringLiteral("botonWaterUnload%1").arg(k + 1), k == output)));

    showToggle(panel.buttonWaterInputRegulation, "botonWaterLoad4", phase.inputRegulation());
    showToggle(panel.buttonWaterInputCold, "botonWaterLoad1", phase.inputColdWater());
    showToggle(panel.buttonWaterInputHot, "botonWaterLoad2", phase.inputHotWater());
    showToggle(panel.buttonWaterInputAux, "botonWaterLoad3", phase.inputAuxiliar());
    showToggle(panel.buttonWaterInputT1, "botonWaterLoad5", phase.inputT1());
    showToggle(panel.buttonWaterInputT2, "botonWaterLoad6", phase.inputT2());
    showToggle(panel.buttonWaterInputT3, "botonWaterLoad7", phase.inputT3());
    showToggle(panel.buttonFillMovement, "botonStatus1", phase.fillMovement());
    showToggle(panel.buttonDrainMovement, "botonStatus2", phase.drainMovement());
    showToggle(panel.buttonThermalShutdown, "botonStatus3", phase.thermalShutdown());
    showToggle(panel.buttonStopProgram, "botonStatus4", phase.stopProgram());
}

// Gathers the phase's dosages into one column per number, then draws every column, so a number
// with no dosage still has its column redrawn as absent, with start SecurityLevel, time 0 and
// delay 0. When two dosages share a number, the later one's values fill the column.
void showDosages(const PhasePanel &panel, const Phase &phase) {
    struct Column
    {
        bool present = false;
        int start = DosageStart::SecurityLevel;
        int time = 0;
        int delay = 0;
    };
    // Each column starts from the defaults above, which are exactly what an absent column shows.
    std::array<Column, PhasePanel::doseColumns> columns;
    for (const Dosage *dosage : phase.dosages()) {
        // A dosage of another number stays in the phase, and is written back, without a column.
        const int number = dosage->number();
        if (number < 1 || number > PhasePanel::doseColumns)
            continue;
        // Numbers count from 1 and columns from 0, so dosage 1 fills the first column.
        Column &column = columns[number - 1];
        column.present = true;
        const int start = dosage->startDosage();
        // A start outside SecurityLevel to TargetTemperature keeps the default SecurityLevel, for
        // both the start picture and the stored start state.
        if (start >= DosageStart::SecurityLevel && start <= DosageStart::TargetTemperature)
            column.start = start;
        column.time = dosage->timeDosage();
        column.delay = dosage->delayDosage();
    }

    static const char *const startPictures[]
        = {"botonDosisML_1.png", "botonDosisL_1.png", "botonDosisT_1.png"};
    for (int i = 0; i < PhasePanel::doseColumns; ++i) {
        const Column &column = columns[i];
        restyle(panel.doseButtonActive[i],
                washing(toggleFile(QStringLiteral("botonDosis"), column.present)));
        restyle(panel.doseButtonStart[i], washing(QLatin1String(startPictures[column.start - 1])));
        restyle(panel.label_dosage[i],
                column.present ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
        (*panel.doseStartStates)[i] = column.start;
        panel.labelTimeD[i]->setValue(column.time);
        // A delay is never negative: a dosage longer than its phase simply gets none.
        panel.labelDelayD[i]->setMinimum(0);
        panel.labelDelayD[i]->setMaximum(DosageRules::delayMaximum(phase.time(), column.time));
        panel.labelDelayD[i]->setValue(column.delay);
    }
}

} // namespace

// Bundles the Programs tab's controls so that showPhaseOnPanel can draw on them; the panel is
// built anew on each call and holds only pointers to the form's widgets. Its start states go into
// state.doseStartStates, and a phase without a kind gets no panel background here.
PhasePanel MainWindow::programPhasePanel() {
    PhasePanel panel;
    panel.frame_washing = ui->frame_washing;
    panel.frame_spinning = ui->frame_spinning;
    panel.labelNumPhase = ui->labelNumPhase;
    panel.labelNumPhase2 = ui->labelNumPhase2;
    panel.labelPhaseName = ui->labelPhaseName;
    panel.labelPhaseName2 = ui->labelPhaseName2;
    panel.labelTime = ui->labelTime;
    panel.labelTime2 = ui->labelTime2;
    panel.labelTemperature = ui->labelTemperature;
    panel.icon_cold = ui->icon_cold_programs;
    panel.buttonSpeed = ui->buttonSpeed;
    panel.labelSpeed = ui->labelSpeed;
    panel.buttonSpeed_2 = ui->buttonSpeed_2;
    panel.labelSpeed_2 = ui->labelSpeed_2;
    panel.buttonLevel = ui->buttonLevel;
    panel.labelLevel = ui->labelLevel;
    panel.labelWashingRateMove = ui->labelWashingRateMove;
    panel.labelWashingRateStop = ui->labelWashingRateStop;
    panel.buttonWaterOutput
        = {ui->buttonWaterOutput,   ui->buttonWaterOutput_2, ui->buttonWaterOutput_3,
           ui->buttonWaterOutput_4, ui->buttonWaterOutput_5, ui->buttonWaterOutput_6};
    panel.buttonWaterInputRegulation = ui->buttonWaterInputRegulation;
    panel.buttonWaterInputCold = ui->buttonWaterInputCold;
    panel.buttonWaterInputHot = ui->buttonWaterInputHot;
    panel.buttonWaterInputAux = ui->buttonWaterInputAux;
    panel.buttonWaterInputT1 = ui->buttonWaterInputT1;
    panel.buttonWaterInputT2 = ui->buttonWaterInputT2;
    panel.buttonWaterInputT3 = ui->buttonWaterInputT3;
    panel.buttonFillMovement = ui->buttonFillMovement;
    panel.buttonDrainMovement = ui->buttonDrainMovement;
    panel.buttonThermalShutdown = ui->buttonThermalShutdown;
    panel.buttonStopProgram = ui->buttonStopProgram;
    panel.buttonStopProgramSpinning = ui->buttonStopProgramSpinning;
    panel.buttonOptimalDistribution = ui->buttonOptimalDistribution;
    panel.buttonLoosenClumps = ui->buttonLoosenClumps;
    panel.buttonCoolTemperatureOn = ui->buttonCoolTemperatureOn;
    panel.buttonCoolTemperatureOff = ui->buttonCoolTemperatureOff;
    panel.labelCoolTemperature = ui->labelCoolTemperature;
    panel.doseButtonActive
        = {ui->doseButtonActive1,  ui->doseButtonActive2,  ui->doseButtonActive3,
           ui->doseButtonActive4,  ui->doseButtonActive5,  ui->doseButtonActive6,
           ui->doseButtonActive7,  ui->doseButtonActive8,  ui->doseButtonActive9,
           ui->doseButtonActive10, ui->doseButtonActive11, ui->doseButtonActive12,
           ui->doseButtonActive13, ui->doseButtonActive14};
    panel.doseButtonStart = {ui->doseButtonStart1,  ui->doseButtonStart2,  ui->doseButtonStart3,
                             ui->doseButtonStart4,  ui->doseButtonStart5,  ui->doseButtonStart6,
                             ui->doseButtonStart7,  ui->doseButtonStart8,  ui->doseButtonStart9,
                             ui->doseButtonStart10, ui->doseButtonStart11, ui->doseButtonStart12,
                             ui->doseButtonStart13, ui->doseButtonStart14};
    panel.label_dosage
        = {ui->label_dosage_1,  ui->label_dosage_2,  ui->label_dosage_3,  ui->label_dosage_4,
           ui->label_dosage_5,  ui->label_dosage_6,  ui->label_dosage_7,  ui->label_dosage_8,
           ui->label_dosage_9,  ui->label_dosage_10, ui->label_dosage_11, ui->label_dosage_12,
           ui->label_dosage_13, ui->label_dosage_14};
    panel.labelTimeD
        = {ui->labelTimeD1,  ui->labelTimeD2,  ui->labelTimeD3,  ui->labelTimeD4, ui->labelTimeD5,
           ui->labelTimeD6,  ui->labelTimeD7,  ui->labelTimeD8,  ui->labelTimeD9, ui->labelTimeD10,
           ui->labelTimeD11, ui->labelTimeD12, ui->labelTimeD13, ui->labelTimeD14};
    panel.labelDelayD = {ui->labelDelayD1,  ui->labelDelayD2,  ui->labelDelayD3,  ui->labelDelayD4,
                         ui->labelDelayD5,  ui->labelDelayD6,  ui->labelDelayD7,  ui->labelDelayD8,
                         ui->labelDelayD9,  ui->labelDelayD10, ui->labelDelayD11, ui->labelDelayD12,
                         ui->labelDelayD13, ui->labelDelayD14};
    panel.doseStartStates = &state.doseStartStates;
    panel.kindlessOnWashingBackground = false;
    return panel;
}

// The same bundle for the Phases tab, which has no number labels and keeps its start states in
// state.doseStartStates_phases; a phase without a kind still gets the washing background here.
PhasePanel MainWindow::libraryPhasePanel() {
    PhasePanel panel;
    panel.frame_washing = ui->frame_washing_phases;
    panel.frame_spinning = ui->frame_spinning_phases;
    panel.labelPhaseName = ui->label_phaseName_phases;
    panel.labelPhaseName2 = ui->label_phaseName_phases_2;
    panel.labelTime = ui->labelTime_phases;
    panel.labelTime2 = ui->labelTime2_phases;
    panel.labelTemperature = ui->labelTemperature_phases;
    panel.icon_cold = ui->icon_cold_phases;
    panel.buttonSpeed = ui->buttonSpeed_phases;
    panel.labelSpeed = ui->labelSpeed_phases;
    panel.buttonSpeed_2 = ui->buttonSpeed_2_phases;
    panel.labelSpeed_2 = ui->labelSpeed_2_phases;
    panel.buttonLevel = ui->buttonLevel_phases;
    panel.labelLevel = ui->labelLevel_phases;
    panel.labelWashingRateMove = ui->labelWashingRateMove_phases;
    panel.labelWashingRateStop = ui->labelWashingRateStop_phases;
    panel.buttonWaterOutput = {ui->buttonWaterOutput_phases_1, ui->buttonWaterOutput_phases_2,
                               ui->buttonWaterOutput_phases_3, ui->buttonWaterOutput_phases_4,
                               ui->buttonWaterOutput_phases_5, ui->buttonWaterOutput_phases_6};
    panel.buttonWaterInputRegulation = ui->buttonWaterInputRegulation_phases;
    panel.buttonWaterInputCold = ui->buttonWaterInputCold_phases;
    panel.buttonWaterInputHot = ui->buttonWaterInputHot_phases;
    panel.buttonWaterInputAux = ui->buttonWaterInputAux_phases;
    panel.buttonWaterInputT1 = ui->buttonWaterInputT1_phases;
    panel.buttonWaterInputT2 = ui->buttonWaterInputT2_phases;
    panel.buttonWaterInputT3 = ui->buttonWaterInputT3_phases;
    panel.buttonFillMovement = ui->buttonFillMovement_phases;
    panel.buttonDrainMovement = ui->buttonDrainMovement_phases;
    panel.buttonThermalShutdown = ui->buttonThermalShutdown_phases;
    panel.buttonStopProgram = ui->buttonStopProgram_phases;
    panel.buttonStopProgramSpinning = ui->buttonStopProgramSpinning_phases;
    panel.buttonOptimalDistribution = ui->buttonOptimalDistribution_phases;
    panel.buttonLoosenClumps = ui->buttonLoosenClumps_phases;
    panel.buttonCoolTemperatureOn = ui->buttonCoolTemperatureOn_phases;
    panel.buttonCoolTemperatureOff = ui->buttonCoolTemperatureOff_phases;
    panel.labelCoolTemperature = ui->labelCoolTemperature_phases;
    panel.doseButtonActive = {
        ui->doseButtonActive1_phases,  ui->doseButtonActive2_phases,  ui->doseButtonActive3_phases,
        ui->doseButtonActive4_phases,  ui->doseButtonActive5_phases,  ui->doseButtonActive6_phases,
        ui->doseButtonActive7_phases,  ui->doseButtonActive8_phases,  ui->doseButtonActive9_phases,
        ui->doseButtonActive10_phases, ui->doseButtonActive11_phases, ui->doseButtonActive12_phases,
        ui->doseButtonActive13_phases, ui->doseButtonActive14_phases};
    panel.doseButtonStart
        = {ui->doseButtonStart1_phases,  ui->doseButtonStart2_phases,  ui->doseButtonStart3_phases,
           ui->doseButtonStart4_phases,  ui->doseButtonStart5_phases,  ui->doseButtonStart6_phases,
           ui->doseButtonStart7_phases,  ui->doseButtonStart8_phases,  ui->doseButtonStart9_phases,
           ui->doseButtonStart10_phases, ui->doseButtonStart11_phases, ui->doseButtonStart12_phases,
           ui->doseButtonStart13_phases, ui->doseButtonStart14_phases};
    panel.label_dosage
        = {ui->label_dosage_phases_1,  ui->label_dosage_phases_2,  ui->label_dosage_phases_3,
           ui->label_dosage_phases_4,  ui->label_dosage_phases_5,  ui->label_dosage_phases_6,
           ui->label_dosage_phases_7,  ui->label_dosage_phases_8,  ui->label_dosage_phases_9,
           ui->label_dosage_phases_10, ui->label_dosage_phases_11, ui->label_dosage_phases_12,
           ui->label_dosage_phases_13, ui->label_dosage_phases_14};
    panel.labelTimeD = {ui->labelTimeD1_phases,  ui->labelTimeD2_phases,  ui->labelTimeD3_phases,
                        ui->labelTimeD4_phases,  ui->labelTimeD5_phases,  ui->labelTimeD6_phases,
                        ui->labelTimeD7_phases,  ui->labelTimeD8_phases,  ui->labelTimeD9_phases,
                        ui->labelTimeD10_phases, ui->labelTimeD11_phases, ui->labelTimeD12_phases,
                        ui->labelTimeD13_phases, ui->labelTimeD14_phases};
    panel.labelDelayD
        = {ui->labelDelayD1_phases,  ui->labelDelayD2_phases,  ui->labelDelayD3_phases,
           ui->labelDelayD4_phases,  ui->labelDelayD5_phases,  ui->labelDelayD6_phases,
           ui->labelDelayD7_phases,  ui->labelDelayD8_phases,  ui->labelDelayD9_phases,
           ui->labelDelayD10_phases, ui->labelDelayD11_phases, ui->labelDelayD12_phases,
           ui->labelDelayD13_phases, ui->labelDelayD14_phases};
    panel.doseStartStates = &state.doseStartStates_phases;
    panel.kindlessOnWashingBackground = true;
    return panel;
}

// The translated words are passed by position, so their order has to match the parameters of
// phaseCaption.
QString MainWindow::programPhaseCaption(int index) const {
    // "NO" names a spin speed outside the table and is the same in every language.
    return program->phaseCaption(index, tr("COLD"), tr("MINIMUM"), tr("NORMAL"), tr("MEDIUM"),
                                 tr("HIGH"), QStringLiteral("NO"), tr("PRE WASHING "),
                                 tr("WASHING "), tr("RINSE "), tr("SPIN "), tr("SOAKING"));
}

// A spin phase takes the spinning frame and returns early, so temperature, cooling and dosages are
// drawn only on the washing frame. The guard is held for the whole draw, the nested helpers
// included.
void MainWindow::showPhaseOnPanel(const PhasePanel &panel, const Phase &phase,
                                  const QString &number, const QString &title) {
    const FillGuard guard(this);
    if (phase.phaseType() == PhaseType::Spin) {
        panel.frame_washing->hide();
        panel.frame_spinning->show();
        restyle(ui->background_frame_2, TabBackgrounds::spinPanel());
        showHeader(panel.labelNumPhase2, panel.labelPhaseName2, number, title);
        showSpinningFrame(panel, phase);
        return;
    }

    // Every other kind, a phase without one included, is edited on the washing frame, which
    // therefore shows that phase's own values.
    panel.frame_spinning->hide();
    panel.frame_washing->show();
    // On the Programs tab a phase of type NotExisting shows the washing frame on an empty
    // background; on the Phases tab it gets the washing picture.
    const bool panelPicture
        = phase.phaseType() != PhaseType::NotExisting || panel.kindlessOnWashingBackground;
    restyle(ui->background_frame_2, panelPicture ? TabBackgrounds::washingPanel() : QString());
    showHeader(panel.labelNumPhase, panel.labelPhaseName, number, title);
    showWashingValues(panel, phase);

    // Whole degrees in the display unit; the box holds a value outside its range at its limit.
    panel.labelTemperature->setValue(
        ValueCodec::truncToInt(getTemp(ValueCodec::truncToInt(phase.temperature()))));

    QSpinBox *cool = panel.labelCoolTemperature;
    // A cool temperature above 0 means cooling is on; at 0 or below the OFF button is lit and the
    // box is pinned at 0.
    const bool cooling = phase.coolTemperature() > 0;
    showToggle(panel.buttonCoolTemperatureOn, "botonON", cooling);
    showToggle(panel.buttonCoolTemperatureOff, "botonOFF", !cooling);
    if (cooling) {
        // The stored value is truncated before getTemp and the result truncated again, as for the
        // main temperature.
        const int shown
            = ValueCodec::truncToInt(getTemp(ValueCodec::truncToInt(phase.coolTemperature())));
        // 30 in Celsius and 86 in Fahrenheit are the same point. Setting the maximum to the shown
        // value ends the range there: with Celsius and a shown 45 the box runs 30 to 45, while a
        // shown 25 leaves 25 to 25.
        cool->setMinimum(settings->tempCelsius() ? 30 : 86);
        // A stored cool temperature below the lowest one pulls the minimum down with it.
        cool->setMaximum(shown);
        cool->setValue(shown);
    } else {
        // The range 0 to 0 pins the box at 0; the next cooling phase sets the minimum again before
        // the maximum.
        cool->setRange(0, 0);
    }

    // Dosages are drawn only for phases that are not spin phases; a spin phase leaves the dosage
    // controls of the washing frame as they were last drawn.
    showDosages(panel, phase);
}

// numPhase counts from 0 and is shown from 1 with two digits, so index 0 shows "01" beside its
// caption from programPhaseCaption; a null phase leaves the panel as it was.
void MainWindow::displayPhaseOfProgram(Phase *phase, int numPhase) {
    if (!phase)
        return;
    restyle(ui->background_frame, TabBackgrounds::programs());
    showPhaseOnPanel(programPhasePanel(), *phase, CustomListWidget::numberText(numPhase + 1),
                     programPhaseCaption(numPhase));
}

// Shows a library phase on the Phases tab; a null phase changes nothing.
void MainWindow::paint_phase(Phase *phase) {
    if (!phase)
        return;
    const FillGuard guard(this);
    ui->label_phase_name->setText(phase->phaseName());
    ui->label_phase_name->show();
    ui->commentsPhases->setEnabled(true);
    ui->buttonSavePhase->show();
    ui->buttonSavePhaseAs->show();
    restyle(ui->background_frame, TabBackgrounds::phases());
    // The pop-up frame is hidden and the create button goes back to its unpressed picture and
    // unchecked state, so showing a phase always ends the pop-up, as closeNewPhasePopup does.
    ui->frame_create_new->hide();
    restyle(ui->buttonCreatePhase,
            QStringLiteral("background-image: url(:/Phases/02_Fases/botonCrearFase_1.png);"));
    ui->buttonCreatePhase->setChecked(false);
    // No number is passed, since the library panel has no number labels; the phase name is both
    // the tab's label and the panel title.
    showPhaseOnPanel(libraryPhasePanel(), *phase, QString(), phase->phaseName());
    ui->commentsPhases->setPlainText(phase->comments());
}
