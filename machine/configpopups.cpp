// The identifier and welcome-text pop-ups of the screen-items pages, and the welcome text's
// limit with its counter.
#include "mainwindow.h"
#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <machineconfig.h>

#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>

namespace {

// The longest welcome text the machine shows.
constexpr int welcomeTextLimit = 20;
// The page list's row of the screen-items pages.
constexpr int screenItemsRow = 8;

// True when text is before with characters taken out in one place, as one deletion leaves it.
bool onlyDeletedFrom(const QString &before, const QString &text) {
    if (text.size() >= before.size())
        return false;
    int common = 0;
    while (common < text.size() && text.at(common) == before.at(common))
        ++common;
    return before.endsWith(QStringView(text).mid(common));
}

} // namespace

void MainWindow::openConfigPopup(QFrame *page, QFrame *popup, const QString &panelBackground) {
    page->hide();
    popup->show();
    restyle(ui->background_frame, TabBackgrounds::configPopup());
    restyle(ui->background_frame_2, panelBackground);
}

// Back to the screen-items page of the configuration's mode, whichever page opened the pop-up.
void MainWindow::closeConfigPopup() {
    showConfigPage(configPage(screenItemsRow), configPageBackground(screenItemsRow));
}

void MainWindow::fillWelcomeTextEditor() {
    const FillGuard guard(this);
    ui->config_text_edit_input->setPlainText(config->displayText());
    // Typing goes on after the text.
    ui->config_text_edit_input->moveCursor(QTextCursor::End);
    // A longer text from a file stays as it is; only the user's changes are held to the limit.
    state.lastWelcomeText = ui->config_text_edit_input->toPlainText();
    state.welcomeCharactersLeft = std::max(0, welcomeTextLimit - int(config->displayText().size()));
    showWelcomeCharactersLeft();
}

// Both pages' openers show the stored value: OK must never store an entry that was cancelled.
void MainWindow::on_config_button_hud_id_edit_pressed() {
    openConfigPopup(ui->hud_frame, ui->hud_id_edit_frame, TabBackgrounds::configIdPopup());
    ui->config_id_edit_input->setValue(config->id());
}

void MainWindow::on_config_button_hud_auto_off_id_edit_pressed() {
    openConfigPopup(ui->hud_auto_frame, ui->hud_id_edit_frame, TabBackgrounds::configIdPopup());
    ui->config_id_edit_input->setValue(config->id());
}

void MainWindow::on_config_id_edit_ok_clicked() {
    closeConfigPopup();
    // A number still being typed counts as entered.
    ui->config_id_edit_input->interpretText();
    config->setId(ui->config_id_edit_input->value());
    state.configModified = true;
}

void MainWindow::on_config_id_edit_cancel_clicked() {
    closeConfigPopup();
}

void MainWindow::on_config_button_hud_text_edit_pressed() {
    openConfigPopup(ui->hud_frame, ui->hud_text_edit_frame,
                    TabBackgrounds::configWelcomeTextPopup());
    fillWelcomeTextEditor();
}

void MainWindow::on_config_button_hud_auto_text_edit_pressed() {
    openConfigPopup(ui->hud_auto_frame, ui->hud_text_edit_frame,
                    TabBackgrounds::configWelcomeTextPopup());
    fillWelcomeTextEditor();
}

void MainWindow::on_config_text_edit_ok_clicked() {
    closeConfigPopup();
    const QString text = ui->config_text_edit_input->toPlainText();
    // The editor shows a carriage return and line feed as one line break: a text left as it
    // was keeps the characters it came with.
    if (text != QTextDocument(config->displayText()).toPlainText())
        config->setDisplayText(text);
    state.configModified = true;
}

void MainWindow::on_config_text_edit_cancel_clicked() {
    closeConfigPopup();
}

// A change that leaves more than the limit puts back the last text accepted since the editor was
// filled. A longer text from the file may still be shortened by deleting, never added to.
void MainWindow::on_config_text_edit_input_textChanged() {
    if (filling())
        return;
    QTextEdit *editor = ui->config_text_edit_input;
    const QString text = editor->toPlainText();
    if (text.size() > welcomeTextLimit && !onlyDeletedFrom(state.lastWelcomeText, text)) {
        const QSignalBlocker blocker(editor);
        editor->setPlainText(state.lastWelcomeText);
        editor->moveCursor(QTextCursor::End);
    } else {
        state.lastWelcomeText = text;
    }
    state.welcomeCharactersLeft = std::max(0, welcomeTextLimit - int(state.lastWelcomeText.size()));
    showWelcomeCharactersLeft();
}
