// The Programs tab: the program commands, the program's own fields and its list of phases.
#include "mainwindow.h"

#include "customlistwidget.h"
#include "dialogs.h"
#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <phase.h>
#include <program.h>
#include <programliterals.h>
#include <settings.h>
#include <valuecodec.h>

#include <QSignalBlocker>

#include <memory>

namespace {

// Edits longer than these, in characters, are refused and the stored text is put back.
const int maxNameLength = 40;
const int maxCommentsLength = 120;

// A program that has no file yet carries this as its path, and as its name until saved.
QString newProgramMarker() {
    return QStringLiteral("NEW_PROGRAM");
}

} // namespace

// Asks no question when nothing is modified; otherwise the user's answer decides.
bool MainWindow::mayDiscardProgram() {
    return !state.programModified
        || askYesNoQuestion(tr("Warning"),
                            tr("There are unsaved changes, do you wish to continue?"));
}

// The old program's phases are freed through it before reset destroys the program itself. program
// then owns the replacement.
void MainWindow::replaceProgram(Program *replacement) {
    program->deleteAllPhases();
    program.reset(replacement);
}

void MainWindow::on_buttonOpenProgram_clicked() {
    if (!mayDiscardProgram())
        return;
    const QString file = chooseFileToOpen(DocumentKind::Program, tr("Select a Program File"),
                                          tr("Program file (*.prg)"));
    if (file.isEmpty())
        return;
    bool complete = false;
    // The reader returns a new Program, and the unique_ptr frees it on the early return when the
    // read is incomplete.
    std::unique_ptr<Program> opened(fileManager->readProgram(file, &complete));
    // A file read in part must not take the place of a program that may hold unsaved work.
    if (!complete) {
        warnFileNotRead();
        return;
    }
    replaceProgram(opened.release());
    setProgramTabInfoFromProgramInMemory();
    state.programModified = false;
}

void MainWindow::on_buttonCreateNewProgram_clicked() {
    if (!mayDiscardProgram())
        return;
    auto fresh = std::make_unique<Program>();
    fresh->setPath(newProgramMarker());
    fresh->setName(newProgramMarker());
    replaceProgram(fresh.release());
    // A fresh program has no phases, so the panel picture and both parameter frames are cleared.
    restyle(ui->background_frame_2, QString());
    setProgramTabInfoFromProgramInMemory();
    ui->frame_washing->hide();
    ui->frame_spinning->hide();
    state.programModified = false;
}

void MainWindow::on_buttonSaveProgram_clicked() {
    const QString path = program->path();
    // A program with an empty path has nothing to save to, so Save does nothing.
    if (path.isEmpty())
        return;
    if (path == newProgramMarker()) {
        on_buttonSaveProgramAs_clicked();
        return;
    }
    // Saved in place the name keeps the degree sign in the form the machine reads; the field
    // keeps showing it as it was.
    const QString shownName = program->name();
    program->setName(parseTextForWrittingDegreeSymbol(shownName));
    // The maximum temperature is brought up to date before each write, here and in Save As.
    program->updateMaxTemperature();
    if (!fileManager->writeProgram(program.get())) {
        program->setName(shownName);
        warnSaveFailed();
        return;
    }
    state.programModified = false;
}

void MainWindow::on_buttonSaveProgramAs_clicked() {
    if (program->path().isEmpty())
        return;
    const QString file = chooseFileToSave(DocumentKind::Program, tr("Program file (*.prg)"));
    if (file.isEmpty())
        return;

    // Both values are kept so that a failed write leaves the program exactly as it was.
    const QString oldName = program->name();
    const QString oldPath = program->path();
    // The program is named after its file, whatever the length of that name.
    program->setName(ValueCodec::displayNameFromPath(file));
    program->setPath(file);
    program->updateMaxTemperature();
    if (!fileManager->writeProgram(program.get())) {
        program->setName(oldName);
        program->setPath(oldPath);
        warnSaveFailed();
        return;
    }
    {
        // The guard makes the name slot skip this change, so the file-derived name is shown even
        // when it is longer than 40 characters.
        const FillGuard guard(this);
        ui->label_program_name->setText(program->name());
    }
    state.programModified = false;
}

void MainWindow::on_buttonAddPhase_clicked() {
    if (program->path().isEmpty())
        return;
    const QString file = chooseFileToOpen(DocumentKind::Phase, tr("Select a Phase File"),
                                          tr("Phase file (*.phs)"));
    if (file.isEmpty())
        return;
    bool complete = false;
    std::unique_ptr<Phase> phase(fileManager->readPhase(file, &complete));
    if (!complete) {
        warnFileNotRead();
        return;
    }
    // After the selected row; at the top when no row is selected.
    const int index = ui->listWidget->currentRow() + 1;
    program->insertPhase(index, phase.release());
    // The refill selects row 0; selectProgramPhase then moves the selection to the inserted phase.
    setProgramTabInfoFromProgramInMemory();
    selectProgramPhase(index);
    state.programModified = true;
}

void MainWindow::on_buttonDeleteSelectedPhase_clicked() {
    QList<Phase *> phases = program->phases();
    const int row = ui->listWidget->currentRow();
    if (row < 0 || row >= phases.size())
        return;
    // The phase is taken out of a copy of the list and the shortened list is stored. Only then are
    // its dosages and the phase itself freed. The refill afterwards selects row 0.
    Phase *removed = phases.takeAt(row);
    program->setPhases(phases);
    removed->deleteAllDosages();
    delete removed;
    state.programModified = true;
    setProgramTabInfoFromProgramInMemory();
}

void MainWindow::on_buttonPhaseUp_clicked() {
    moveProgramPhase(-1);
}

void MainWindow::on_buttonPhaseDown_clicked() {
    moveProgramPhase(1);
}

// A step of -1 moves the selected phase up and +1 moves it down. For example, row 0 with step -1
// gives target -1, and the method returns without changing anything.
void MainWindow::moveProgramPhase(int step) {
    if (program->path().isEmpty())
        return;
    QList<Phase *> phases = program->phases();
    const int row = ui->listWidget->currentRow();
    const int target = row + step;
    if (phases.size() < 2 || row < 0 || row >= phases.size() || target < 0
        || target >= phases.size())
        return;
    // After the swap and the refill, reselecting the target keeps the moved phase selected.
    phases.swapItemsAt(row, target);
    program->setPhases(phases);
    setProgramTabInfoFromProgramInMemory();
    selectProgramPhase(target);
    state.programModified = true;
}

void MainWindow::selectProgramPhase(int row) {
    // A row outside the list gives a null item, and nothing is selected.
    QListWidgetItem *item = ui->listWidget->item(row);
    if (!item)
        return;
    item->setSelected(true);
    ui->listWidget->setCurrentRow(row);
    displayPhaseOfProgram(program->phases().at(row), row);
}

void MainWindow::on_label_program_name_textChanged(const QString &text) {
    if (filling())
        return;
    // A name of up to 40 characters is stored. Anything longer puts back the stored name, with
    // signals blocked so that this slot is not entered again.
    if (text.size() <= maxNameLength) {
        program->setName(text);
        return;
    }
    const QSignalBlocker blocker(ui->label_program_name);
    ui->label_program_name->setText(parseTextForDegreeSymbol(program->name()));
}

void MainWindow::on_commentsPrograms_textChanged() {
    if (filling())
        return;
    const QString text = ui->commentsPrograms->toPlainText();
    if (text.size() <= maxCommentsLength) {
        program->setComments(text);
        state.programModified = true;
        return;
    }
    putBackComments(ui->commentsPrograms, program->comments());
}

void MainWindow::putBackComments(QTextEdit *editor, const QString &stored) {
    // The refused key stroke is undone where it was typed; stored comments longer than the
    // limit (from a file) stay whole.
    QTextCursor cursor = editor->textCursor();
    // The cursor goes back by the number of characters refused. For example, with 120 stored
    // characters and 5 pasted at position 10, the text is 125 long with the cursor at 15, so the
    // position becomes 15 - 5 = 10. The result is clamped to 0 through the stored length.
    const int position = cursor.position() - (editor->toPlainText().size() - stored.size());
    // Blocked so that setPlainText does not run the text-changed slot again.
    const QSignalBlocker blocker(editor);
    editor->setPlainText(stored);
    cursor = editor->textCursor();
    cursor.setPosition(qBound(0, position, stored.size()));
    editor->setTextCursor(cursor);
}

void MainWindow::on_label_program_price_valueChanged(double value) {
    if (filling() || program->path().isEmpty())
        return;
    // The shown currency value is stored as pulses; it is ignored while filling or when the
    // program has no path.
    program->setPrice(getPulses(value));
    state.programModified = true;
}

void MainWindow::on_listWidget_currentRowChanged(int currentRow) {
    markCurrentPhaseRow(ui->listWidget, currentRow);
}

void MainWindow::on_listWidget_pressed(const QModelIndex &index) {
    const QList<Phase *> phases = program->phases();
    // The pressed index's own row is used here, and rows outside the program's phases are ignored.
    const int row = index.row();
    if (row < 0 || row >= phases.size())
        return;
    displayPhaseOfProgram(phases.at(row), row);
}

void MainWindow::setProgramTabInfoFromProgramInMemory() {
    // While the guard lives, the edit slots see filling() and do not write these values back into
    // the program or mark it modified.
    const FillGuard guard(this);
    ui->label_program_name->setText(parseTextForDegreeSymbol(program->name()));
    ui->label_program_price->setValue(getCurrency(program->price()));
    ui->label_program_price->show();
    ui->label_currency_symbol->show();
    ui->commentsPrograms->setEnabled(true);
    ui->commentsPrograms->setPlainText(program->comments());

    ui->listWidget->clear();
    const QList<Phase *> phases = program->phases();
    for (int i = 0; i < phases.size(); ++i) {
        appendPhaseRow(ui->listWidget, *phases.at(i), i + 1, programPhaseCaption(i));
        // Only the first row is selected and shown in the panel. A program with no phases instead
        // gets the Programs background and hidden frames.
        if (i == 0) {
            ui->listWidget->item(0)->setSelected(true);
            ui->listWidget->setCurrentRow(0);
            displayPhaseOfProgram(phases.at(0), 0);
        }
    }
    if (phases.isEmpty()) {
        restyle(ui->background_frame, TabBackgrounds::programs());
        restyle(ui->background_frame_2, QString());
        ui->frame_washing->hide();
        ui->frame_spinning->hide();
    }
}

CustomListWidget *MainWindow::appendPhaseRow(QListWidget *list, const Phase &phase, int number,
                                             const QString &name) {
    auto *item = new QListWidgetItem(list);
    // Each row has a fixed size of 284 by 54.
    item->setSizeHint(QSize(284, 54));
    // Made inside the list's viewport, where setItemWidget puts it: a widget that changes parent
    // has all its style sheets worked out again, which doubled the cost of a 60-phase refill.
    auto *row = new CustomListWidget(list->viewport());
    row->setNumber(number);
    row->setName(name);
    setPhaseRowValues(row, phase);
    row->refresh(*settings);
    list->setItemWidget(item, row);
    return row;
}

void MainWindow::setPhaseRowValues(CustomListWidget *row, const Phase &phase) {
    // The temperature is truncated to an int before getTemp converts it for display.
    row->setTemperature(getTemp(ValueCodec::truncToInt(phase.temperature())));
    row->setTime(phase.time());
    // A spin phase has no level of its own to show.
    if (phase.phaseType() == PhaseType::Spin) {
        // Spin rows show level 1 and the spin speed in place of the washing values.
        row->setLevel(1);
        row->setSpeed(phase.speedSpin());
    } else {
        row->setLevel(phase.level());
        row->setSpeed(phase.speedWashing());
    }
}

CustomListWidget *MainWindow::phaseRow(const QListWidget *list, int row) {
    QListWidgetItem *item = list->item(row);
    // Null when the row is out of range or its widget is not a CustomListWidget.
    return item ? qobject_cast<CustomListWidget *>(list->itemWidget(item)) : nullptr;
}

void MainWindow::markCurrentPhaseRow(const QListWidget *list, int currentRow) {
    // Only the row equal to currentRow is marked; -1 unmarks every row.
    for (int i = 0; i < list->count(); ++i) {
        if (CustomListWidget *row = phaseRow(list, i))
            row->setSelected(i == currentRow);
    }
}
