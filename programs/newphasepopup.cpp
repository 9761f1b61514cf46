// The Phases tab's pop-up that creates a library phase of one of the five kinds.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "phasekindtable.h"
#include "tabbackgrounds.h"

#include <phase.h>
#include <phaselibrary.h>
#include <programliterals.h>

namespace {

QString createPhasePicture(bool open) {
    return open ? QStringLiteral("background-image: url(:/Phases/02_Fases/botonCrearFase_2.png);")
                : QStringLiteral("background-image: url(:/Phases/02_Fases/botonCrearFase_1.png);");
}

} // namespace

void MainWindow::on_buttonCreatePhase_clicked() {
    // Unlike a row press, any unsaved edit is settled first, whichever phase it was.
    bool allSaved = true;
    if (state.phaseLibraryModified) {
        if (askYesNoQuestion(tr("Warning"),
                             tr("There are unsaved changes in phase, do you wish to save them?")))
            allSaved = saveChangesInAllPhaseLibrary();
        else
            reReadAllPhaseLibrary();
    }
    if (allSaved)
        clearLibraryModified();

    ui->buttonCreatePhase->setStyleSheet(createPhasePicture(true));
    restyle(ui->background_frame, TabBackgrounds::phases());
    restyle(ui->background_frame_2, TabBackgrounds::newPhasePopup());
    ui->frame_create_new->show();
    ui->frame_washing_phases->hide();
    ui->frame_spinning_phases->hide();
    ui->buttonSavePhase->hide();
    ui->buttonSavePhaseAs->hide();
    // A click while the pop-up is open would have turned the button off.
    ui->buttonCreatePhase->setChecked(true);
}

void MainWindow::closeNewPhasePopup() {
    ui->frame_create_new->hide();
    ui->buttonCreatePhase->setStyleSheet(createPhasePicture(false));
    ui->buttonCreatePhase->setChecked(false);
}

void MainWindow::on_button_new_soaking_phase_clicked(bool) {
    chooseNewPhaseKind(1);
}

void MainWindow::on_button_new_pre_washing_I_phase_clicked(bool) {
    chooseNewPhaseKind(2);
}

void MainWindow::on_button_new_washing_phase_clicked(bool) {
    chooseNewPhaseKind(3);
}

void MainWindow::on_button_new_rinse_phase_clicked(bool) {
    chooseNewPhaseKind(4);
}

void MainWindow::on_button_new_spinning_phase_clicked(bool) {
    chooseNewPhaseKind(5);
}

void MainWindow::chooseNewPhaseKind(int number) {
    // One kind is always chosen: a click on the chosen button does not turn it off.
    const PhaseKind *chosen = PhaseKindTable::kindOfButton(number);
    for (const PhaseKind &kind : PhaseKindTable::kinds()) {
        QPushButton *button = ui.get()->*kind.newPhaseButton;
        button->setChecked(&kind == chosen);
        const QString picture = PhaseKindTable::newPhasePicture(kind, &kind == chosen);
        if (button->styleSheet() != picture)
            button->setStyleSheet(picture);
    }
}

const PhaseKind &MainWindow::chosenNewPhaseKind() const {
    for (const PhaseKind &kind : PhaseKindTable::kinds()) {
        if ((ui.get()->*kind.newPhaseButton)->isChecked())
            return kind;
    }
    return PhaseKindTable::kinds().front();
}

void MainWindow::on_button_create_new_phase_cancel_clicked() {
    closeNewPhasePopup();
    // The frames still hold the selected phase; the save buttons wait for the next row press.
    const Phase *phase = selectedLibraryPhase();
    if (!phase) {
        restyle(ui->background_frame_2, QString());
    } else if (phase->phaseType() == PhaseType::Spin) {
        restyle(ui->background_frame_2, TabBackgrounds::spinPanel());
        ui->frame_spinning_phases->show();
    } else {
        restyle(ui->background_frame_2, TabBackgrounds::washingPanel());
        ui->frame_washing_phases->show();
    }
}

void MainWindow::on_button_create_new_phase_ok_clicked() {
    closeNewPhasePopup();
    const PhaseKind &kind = chosenNewPhaseKind();
    Phase *phase = PhaseKindTable::newPhase(kind);

    // The new phase must be seen: a filter of another kind goes off.
    const PhaseKind *filter = PhaseKindTable::kindOfButton(state.phaseTypeFilter);
    if (filter && filter->phaseType != kind.phaseType) {
        state.phaseTypeFilter = 0;
        showPhaseTypeFilterButtons();
    }

    QList<Phase *> phases = phaseLibrary->phases();
    phases.append(phase);
    phaseLibrary->setPhases(phases);
    paint_phase_tab();

    ui->listWidgetPhaseLibrary->setCurrentRow(phases.size() - 1);
    paint_phase(phase);
    // Nothing is on disk yet: the new phase counts as an edit of its row.
    libraryPhaseEdited();
}
