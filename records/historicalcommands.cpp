// The Historical tab's commands and its page selector.
#include "dialogs.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <historicalrecord.h>

#include <QSignalBlocker>

namespace {

// Upper limit on the length of a comment typed into the Historical tab, counted in QString
// characters (UTF-16 units). An edit that makes the text 121 characters long is refused as a
// whole.
const int maxCommentLength = 120;

} // namespace

// The file is read even if only partly, so whatever was read replaces the statistics in memory. An
// empty file name from the chooser means the user cancelled, and the current statistics stay
// loaded.
void MainWindow::on_buttonOpenHistorical_clicked() {
    const QString file = chooseFileToOpen(DocumentKind::Historical, tr("Select a Historical File"),
                                          tr("Historic files (*.sts)"));
    if (file.isEmpty())
        return;

    // readHistorical reports through this flag whether the whole file was read. The flag decides
    // whether a later Save may write over the same file.
    bool complete = false;
    historical.reset(fileManager->readHistorical(file, &complete));
    // While this is set, Save acts as Save As. A partly read record is then written only under a
    // name the user picks, never over the file it came from.
    historicalReadInPart = !complete;
    // The partly read record is shown before the warning, so the data that did load stays on
    // screen. The comment field is enabled only once a file has been opened.
    paint_Historical_data();
    ui->commentsHistorics->setEnabled(true);
    if (!complete)
        warnFileNotRead();
}

// An empty path means no statistics are open, so there is nothing to save.
void MainWindow::on_buttonSaveHistorical_clicked() {
    if (historical->path().isEmpty())
        return;
    if (historicalReadInPart) {
        saveHistoricalUnderNewName();
        return;
    }
    // A failed write only warns; the record keeps its path and its read-in-part flag.
    if (!fileManager->writeHistorical(historical.get()))
        warnSaveFailed();
}

void MainWindow::on_buttonSaveHistoricalAs_clicked() {
    if (historical->path().isEmpty())
        return;
    saveHistoricalUnderNewName();
}

// Returns true only when the record has been written under the chosen name. It returns false when
// the user cancels the chooser or when the write fails.
bool MainWindow::saveHistoricalUnderNewName() {
    const QString file = chooseFileToSave(DocumentKind::Historical, tr("Historical file (*.sts)"));
    if (file.isEmpty())
        return false;

    // The statistics keep their file until the new one has been written.
    const QString previousPath = historical->path();
    // writeHistorical receives only the record, so the new path is set on the record before the
    // write. If the write fails, the old path is put back so that the record still names its old
    // file.
    historical->setPath(file);
    if (!fileManager->writeHistorical(historical.get())) {
        historical->setPath(previousPath);
        warnSaveFailed();
        return false;
    }
    // After a full write under the new name, a plain Save may write over this file. The repaint
    // shows the new file name, which is taken from the path.
    historicalReadInPart = false;
    paint_Historical_data();
    return true;
}

// Text set while the tab is being filled is not taken as an edit.
void MainWindow::on_commentsHistorics_textChanged() {
    if (filling())
        return;
    const QString text = ui->commentsHistorics->toPlainText();
    // Text of up to 120 characters is stored at once, on each keystroke.
    if (text.length() <= maxCommentLength) {
        historical->setComments(text);
        return;
    }
    // Longer comments from a file stay whole; only an edit is refused.
    const QSignalBlocker blocker(ui->commentsHistorics);
    ui->commentsHistorics->setPlainText(historical->comments());
}

// The ten buttons are held in pairs: each page's caption button, then its number button. Page n
// uses indexes 2(n-1) and 2(n-1)+1; for example, page 3 uses indexes 4 and 5.
std::array<QPushButton *, 10> MainWindow::historicalPageButtons() const {
    return {ui->label_list_widget_1,     ui->label_list_widget_1_num, ui->label_list_widget_2,
            ui->label_list_widget_2_num, ui->label_list_widget_3,     ui->label_list_widget_3_num,
            ui->label_list_widget_4,     ui->label_list_widget_4_num, ui->label_list_widget_5,
            ui->label_list_widget_5_num};
}

// Pages run from 1 to 5, and the frame at index page - 1 is the only one shown. A page outside 1
// to 5 hides all five frames and marks none of the buttons black. Page 3 gets its own background
// image, and the second background frame loses its style sheet.
void MainWindow::showHistoricalPage(int page) {
    const std::array<QFrame *, 5> frames
        = {ui->frame_errors, ui->individual_output_frame, ui->num_errors_frame,
           ui->working_times_frame, ui->max_values_frame};
    for (int i = 0; i < 5; ++i)
        frames[i]->setVisible(i == page - 1);

    restyle(ui->background_frame,
            page == 3 ? TabBackgrounds::historicalPage3() : TabBackgrounds::historical());
    restyle(ui->background_frame_2, QString());

    // The buttons of the page take the black text of the selected row beneath them.
    const std::array<QPushButton *, 10> buttons = historicalPageButtons();
    for (int i = 0; i < 5; ++i) {
        const bool current = i == page - 1;
        // Each button is left checked whether or not its page is current; only the text colour
        // marks the selected page.
        buttons[2 * i]->setChecked(true);
        buttons[2 * i]->setStyleSheet(current ? QStringLiteral("text-align: right;color:black;")
                                              : QStringLiteral("text-align: right;color:white;"));
        buttons[2 * i + 1]->setChecked(true);
        buttons[2 * i + 1]->setStyleSheet(current ? QStringLiteral("color:black;")
                                                  : QStringLiteral("color:white;"));
    }
    // The page shown is recorded in the window's state.
    state.historicalPage = page;
}

// Rows 0 to 4 open pages 1 to 5, and presses on any other row are ignored. Nothing happens while
// no statistics file is open.
void MainWindow::on_listWidget_2_pressed(const QModelIndex &index) {
    if (historical->path().isEmpty())
        return;
    const int row = index.row();
    if (row >= 0 && row < 5)
        showHistoricalPage(row + 1);
}

// Used by the five label click handlers; it moves the list's selection to the row that matches the
// page, so the list and the page agree.
void MainWindow::selectHistoricalPage(int page) {
    if (historical->path().isEmpty())
        return;
    showHistoricalPage(page);
    // By index: a point on the list hits no row, or the wrong one, depending on the style.
    ui->listWidget_2->setCurrentRow(page - 1, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::label1_listWidget2_clicked() {
    selectHistoricalPage(1);
}

void MainWindow::label2_listWidget2_clicked() {
    selectHistoricalPage(2);
}

void MainWindow::label3_listWidget2_clicked() {
    selectHistoricalPage(3);
}

void MainWindow::label4_listWidget2_clicked() {
    selectHistoricalPage(4);
}

void MainWindow::label5_listWidget2_clicked() {
    selectHistoricalPage(5);
}

// Every page button is checked again after a release, which keeps them all in the checked look
// that showHistoricalPage gives them.
void MainWindow::labels_listWidget2_released() {
    // A click unchecks a checkable button just before it reports the release.
    for (QPushButton *button : historicalPageButtons())
        button->setChecked(true);
}
