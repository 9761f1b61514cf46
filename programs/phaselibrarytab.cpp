// The Phases tab: the library list, the selected phase's name and comments, saving, re-reading,
// deleting and the phase-type filter.
#include "mainwindow.h"

#include "customlistwidget.h"
#include "dialogs.h"
#include "mainwindowform.h"
#include "phasekindtable.h"
#include "tabbackgrounds.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <phase.h>
#include <phaselibrary.h>
#include <settings.h>
#include <valuecodec.h>

#include <QFile>
#include <QSignalBlocker>

namespace {

// What the name field and the comments editor accept of an edit.
constexpr int maxPhaseNameLength = 40;
constexpr int maxPhaseCommentsLength = 120;

} // namespace

Phase *MainWindow::selectedLibraryPhase() const {
    const int row = selectedLibraryRow();
    return row < 0 ? nullptr : phaseLibrary->phases().at(row);
}

int MainWindow::selectedLibraryRow() const {
    const int row = ui->listWidgetPhaseLibrary->currentRow();
    return row >= 0 && row < phaseLibrary->phases().size() ? row : -1;
}

void MainWindow::libraryPhaseEdited() {
    const int row = selectedLibraryRow();
    if (row < 0)
        return;
    state.phaseLibraryModified = true;
    state.lastEditedLibraryRow = row;
}

void MainWindow::clearLibraryModified() {
    state.phaseLibraryModified = false;
    const QList<Phase *> phases = phaseLibrary->phases();
    for (int row = 0; row < phases.size(); ++row) {
        if (phases.at(row)->path() == newPhaseMarker()
            || libraryPhasesNotWritten.contains(phases.at(row))) {
            state.phaseLibraryModified = true;
            state.lastEditedLibraryRow = row;
            return;
        }
    }
}

void MainWindow::paint_phase_tab() {
    rebuildLibraryRows();
    // The rebuild shows every row; a filter that is on must go on hiding what it hides.
    applyPhaseTypeFilter();
    if (Phase *phase = selectedLibraryPhase())
        paint_phase(phase);
}

void MainWindow::rebuildLibraryRows() {
    // One row per phase, none current, all shown. A row widget costs far more to build than to
    // fill, so the rows already there are filled again and only the difference is built.
    QListWidget *list = ui->listWidgetPhaseLibrary;
    const QList<Phase *> phases = phaseLibrary->phases();
    list->setUpdatesEnabled(false);
    list->setCurrentRow(-1);
    while (list->count() > phases.size())
        delete list->takeItem(list->count() - 1);
    for (int row = 0; row < list->count(); ++row) {
        if (!phaseRow(list, row))
            list->setItemWidget(list->item(row), new CustomListWidget(list->viewport()));
        list->item(row)->setHidden(false);
        refreshLibraryRow(row);
    }
    for (int row = list->count(); row < phases.size(); ++row)
        appendPhaseRow(list, *phases.at(row), row + 1, phases.at(row)->phaseName());
    markCurrentPhaseRow(list, -1);
    list->setUpdatesEnabled(true);
}

void MainWindow::refreshLibraryRow(int row) {
    CustomListWidget *widget = phaseRow(ui->listWidgetPhaseLibrary, row);
    const QList<Phase *> phases = phaseLibrary->phases();
    if (!widget || row < 0 || row >= phases.size())
        return;
    widget->setNumber(row + 1);
    widget->setName(phases.at(row)->phaseName());
    setPhaseRowValues(widget, *phases.at(row));
    widget->refresh(*settings);
}

void MainWindow::hideLibraryPhase() {
    ui->frame_washing_phases->hide();
    ui->frame_spinning_phases->hide();
    ui->label_phase_name->hide();
    ui->buttonSavePhase->hide();
    ui->buttonSavePhaseAs->hide();
    {
        const FillGuard guard(this);
        ui->commentsPhases->clear();
    }
    ui->commentsPhases->setEnabled(false);
    // The panel picture is shared by the tabs; only the Phases tab's own may go.
    if (state.currentTab == 2 && !ui->buttonCreatePhase->isChecked())
        restyle(ui->background_frame_2, QString());
}

void MainWindow::on_listWidgetPhaseLibrary_currentRowChanged(int currentRow) {
    markCurrentPhaseRow(ui->listWidgetPhaseLibrary, currentRow);
}

void MainWindow::on_listWidgetPhaseLibrary_pressed(const QModelIndex &index) {
    const int row = ui->listWidgetPhaseLibrary->currentRow();
    const bool wasModified = state.phaseLibraryModified;
    const bool otherRow = state.lastEditedLibraryRow != row;
    if (phaseLibrary->phases().isEmpty() || !index.isValid())
        return;

    bool allSaved = true;
    if (state.phaseLibraryModified && otherRow) {
        if (askYesNoQuestion(tr("Warning"),
                             tr("There are unsaved changes in phase, do you wish to save them?")))
            allSaved = saveChangesInAllPhaseLibrary();
        else
            reReadAllPhaseLibrary();
    }

    // After a re-read the row may hold another phase, or none.
    if (Phase *phase = selectedLibraryPhase())
        paint_phase(phase);
    else
        hideLibraryPhase();

    // Showing a phase is not an edit; leaving the edited one behind settles its edits.
    if (!otherRow)
        state.phaseLibraryModified = wasModified;
    else if (allSaved)
        clearLibraryModified();
}

void MainWindow::on_label_phase_name_textChanged(const QString &text) {
    if (filling())
        return;
    Phase *phase = selectedLibraryPhase();
    if (!phase)
        return;
    if (text.size() <= maxPhaseNameLength) {
        phase->setPhaseName(text);
    } else {
        const QSignalBlocker blocker(ui->label_phase_name);
        ui->label_phase_name->setText(phase->phaseName());
    }
    if (CustomListWidget *row = phaseRow(ui->listWidgetPhaseLibrary, selectedLibraryRow())) {
        row->setName(phase->phaseName());
        row->refresh(*settings);
    }
    // The panel's title too, or a saved new phase would still be titled with its marker.
    ui->label_phaseName_phases->setText(phase->phaseName());
    ui->label_phaseName_phases_2->setText(phase->phaseName());
}

void MainWindow::on_commentsPhases_textChanged() {
    if (filling())
        return;
    Phase *phase = selectedLibraryPhase();
    if (!phase)
        return;
    const QString text = ui->commentsPhases->toPlainText();
    if (text.size() <= maxPhaseCommentsLength) {
        phase->setComments(text);
        return;
    }
    putBackComments(ui->commentsPhases, phase->comments());
}

QString MainWindow::choosePhaseFileName() {
    return chooseFileToSave(DocumentKind::Phase, tr("Phase file (*.phs)"));
}

bool MainWindow::writeLibraryPhase(const Phase *phase) {
    libraryPhasesNotWritten.removeAll(phase);
    if (fileManager->writePhase(phase))
        return true;
    libraryPhasesNotWritten.append(phase);
    return false;
}

bool MainWindow::writeLibraryPhaseTo(Phase *phase, const QString &file) {
    // A library file that gave no phase of its own holds something else: it is not replaced.
    if (phaseLibrary->isUnreadFile(file))
        return false;

    const QString oldPath = phase->path();
    const QString oldName = phase->phaseName();
    phase->setPath(file);
    phase->setPhaseName(ValueCodec::displayNameFromPath(file));
    if (fileManager->writePhase(phase)) {
        phaseLibrary->phaseWrittenTo(file);
        libraryPhasesNotWritten.removeAll(phase);
        dropPhasesSavedOver(phase);
        return true;
    }
    phase->setPath(oldPath);
    phase->setPhaseName(oldName);
    return false;
}

void MainWindow::dropPhasesSavedOver(Phase *saved) {
    Phase *const selected = selectedLibraryPhase();
    QList<Phase *> phases = phaseLibrary->phases();
    QList<Phase *> dropped;
    bool editedDropped = false;
    for (int row = phases.size() - 1; row >= 0; --row) {
        Phase *other = phases.at(row);
        if (other == saved || other->path().isEmpty() || other->path() == newPhaseMarker()
            || !DocumentFolders::isSameFile(other->path(), saved->path()))
            continue;
        dropped.append(phases.takeAt(row));
        libraryPhasesNotWritten.removeAll(dropped.last());
        editedDropped = editedDropped || state.lastEditedLibraryRow == row;
        if (state.lastEditedLibraryRow > row)
            --state.lastEditedLibraryRow;
    }
    if (dropped.isEmpty())
        return;
    phaseLibrary->setPhases(phases);
    qDeleteAll(dropped);
    if (editedDropped)
        state.lastEditedLibraryRow = phases.indexOf(saved);

    paint_phase_tab();
    const int current = phases.indexOf(selected);
    if (current >= 0)
        ui->listWidgetPhaseLibrary->setCurrentRow(current);
    else
        hideLibraryPhase();
}

void MainWindow::saveSelectedLibraryPhaseAs(Phase *phase) {
    const QString file = choosePhaseFileName();
    if (file.isEmpty())
        return;
    if (!writeLibraryPhaseTo(phase, file)) {
        warnSaveFailed();
        return;
    }
    // Through the name slot the row takes the new name as well.
    ui->label_phase_name->setText(phase->phaseName());
    clearLibraryModified();
}

void MainWindow::on_buttonSavePhase_clicked() {
    Phase *phase = selectedLibraryPhase();
    // A phase that could not be read has no file to write to.
    if (!phase || phase->path().isEmpty())
        return;
    if (phase->path() == newPhaseMarker()) {
        saveSelectedLibraryPhaseAs(phase);
        return;
    }
    if (!writeLibraryPhase(phase)) {
        warnSaveFailed();
        return;
    }
    clearLibraryModified();
}

void MainWindow::on_buttonSavePhaseAs_clicked() {
    Phase *phase = selectedLibraryPhase();
    if (!phase || phase->path().isEmpty())
        return;
    saveSelectedLibraryPhaseAs(phase);
}

bool MainWindow::saveChangesInAllPhaseLibrary() {
    Phase *firstUnsaved = nullptr;
    bool writeFailed = false;
    const QList<Phase *> phases = phaseLibrary->phases();
    for (Phase *phase : phases) {
        // A new phase saved over this one's file in this pass has taken its place.
        if (!phaseLibrary->phases().contains(phase) || phase->path().isEmpty())
            continue;
        bool saved;
        if (phase->path() == newPhaseMarker()) {
            const QString file = choosePhaseFileName();
            saved = !file.isEmpty() && writeLibraryPhaseTo(phase, file);
            writeFailed = writeFailed || (!file.isEmpty() && !saved);
            if (saved) {
                const int row = phaseLibrary->phases().indexOf(phase);
                refreshLibraryRow(row);
                if (row == selectedLibraryRow())
                    ui->label_phase_name->setText(phase->phaseName());
            }
        } else {
            saved = writeLibraryPhase(phase);
            writeFailed = writeFailed || !saved;
        }
        if (!saved && !firstUnsaved)
            firstUnsaved = phase;
    }
    if (writeFailed)
        warnSaveFailed();
    if (!firstUnsaved)
        return true;
    state.phaseLibraryModified = true;
    state.lastEditedLibraryRow = phaseLibrary->phases().indexOf(firstUnsaved);
    return false;
}

void MainWindow::reReadAllPhaseLibrary() {
    auto reread = std::make_unique<PhaseLibrary>();
    reread->setDirectory(DocumentFolders::folderPath(DocumentKind::Phase));
    reread->reload(fileManager.get());
    phaseLibrary = std::move(reread);
    libraryPhasesNotWritten.clear();

    // Whether or not the number of phases changed, the rows show the new phases and the current
    // row stays where it was, when it still names a phase.
    QListWidget *list = ui->listWidgetPhaseLibrary;
    const int current = list->currentRow();
    rebuildLibraryRows();
    if (current >= 0 && current < phaseLibrary->phases().size())
        list->setCurrentRow(current);
    applyPhaseTypeFilter();
    if (!selectedLibraryPhase())
        hideLibraryPhase();
}

void MainWindow::on_buttonDeletePhase_clicked() {
    int row = selectedLibraryRow();
    if (row < 0)
        return;
    QList<Phase *> phases = phaseLibrary->phases();
    Phase *phase = phases.takeAt(row);
    // The user's own command on the user's own file: no question. A file that cannot be removed
    // still leaves the library.
    if (!phase->path().isEmpty() && phase->path() != newPhaseMarker())
        QFile::remove(phase->path());
    phaseLibrary->setPhases(phases);
    libraryPhasesNotWritten.removeAll(phase);
    delete phase;

    paint_phase_tab();
    if (phases.isEmpty()) {
        hideLibraryPhase();
    } else {
        row = qMin(row, phases.size() - 1);
        ui->listWidgetPhaseLibrary->setCurrentRow(row);
        paint_phase(phases.at(row));
    }
    clearLibraryModified();
}

void MainWindow::on_pushButtonPhaseType1_clicked() {
    togglePhaseTypeFilter(1);
}

void MainWindow::on_pushButtonPhaseType2_clicked() {
    togglePhaseTypeFilter(2);
}

void MainWindow::on_pushButtonPhaseType3_clicked() {
    togglePhaseTypeFilter(3);
}

void MainWindow::on_pushButtonPhaseType4_clicked() {
    togglePhaseTypeFilter(4);
}

void MainWindow::on_pushButtonPhaseType5_clicked() {
    togglePhaseTypeFilter(5);
}

void MainWindow::togglePhaseTypeFilter(int button) {
    state.phaseTypeFilter = state.phaseTypeFilter == button ? 0 : button;
    applyPhaseTypeFilter();
    showPhaseTypeFilterButtons();
}

void MainWindow::applyPhaseTypeFilter() {
    if (state.phaseTypeFilter != 0)
        filterPhaseLibrary(state.phaseTypeFilter);
    else
        disableFilterPhaseLibrary();
}

void MainWindow::showPhaseTypeFilterButtons() {
    for (const PhaseKind &kind : PhaseKindTable::kinds()) {
        const bool on = &kind == PhaseKindTable::kindOfButton(state.phaseTypeFilter);
        (ui.get()->*kind.filterButton)->setStyleSheet(PhaseKindTable::filterPicture(kind, on));
    }
}

void MainWindow::filterPhaseLibrary(int button) {
    const PhaseKind *kind = PhaseKindTable::kindOfButton(button);
    if (!kind)
        return;
    QListWidget *list = ui->listWidgetPhaseLibrary;
    const QList<Phase *> phases = phaseLibrary->phases();
    // Phase type 0 has no kind, so no filter shows it.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setHidden(row >= phases.size()
                                   || phases.at(row)->phaseType() != kind->phaseType);
}

void MainWindow::disableFilterPhaseLibrary() {
    QListWidget *list = ui->listWidgetPhaseLibrary;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setHidden(false);
}
