// The Config tab's file commands and comments.
#include "dialogs.h"
#include "mainwindow.h"
#include "mainwindowform.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <machineconfig.h>

#include <QSignalBlocker>

namespace {

// A new configuration carries this in place of a path until it is first saved.
QString newConfigMarker() {
    // The save command compares the path with this to tell a never-saved configuration from one
    // that has a file.
    return QStringLiteral("NEW_CONFIG_WASHER");
}

// Most characters the comments editor keeps; a longer edit is rolled back to the stored comments.
constexpr int commentsLimit = 120;

} // namespace

// Every command that replaces the configuration calls this first. It is true when nothing is
// unsaved or the user agrees to lose the changes.
bool MainWindow::mayReplaceConfig() {
    return !state.configModified
        || askYesNoQuestion(tr("Warning"),
                            tr("There are unsaved changes, do you wish to continue?"));
}

void MainWindow::on_buttonOpenConfig_clicked() {
    if (!mayReplaceConfig())
        return;
    const QString file = chooseFileToOpen(DocumentKind::Config, tr("Select a Configuration File"),
                                          tr("Config files (*.cfg)"));
    // An empty choice leaves the current configuration and the tab untouched.
    if (file.isEmpty())
        return;

    bool complete = false;
    config.reset(fileManager->readConfig(file, &complete));
    // Visibility is unpacked before the tab is painted from it, and each save packs it again
    // before writing.
    config->unpackVisibility();
    // What was not read would be written as defaults: zero levels and speeds, no model.
    configReadInPart = !complete;
    paint_Config_file();
    ui->commentsConfig->setEnabled(true);
    state.configModified = false;
    if (!complete)
        warnFileNotRead();
}

void MainWindow::on_buttonCreateNewConfig_clicked() {
    if (!mayReplaceConfig())
        return;
    config = std::make_unique<MachineConfig>();
    // With the marker as its path, the first save goes through the file dialog.
    config->setPath(newConfigMarker());
    config->setMode(1);
    config->setWarmingType(1);
    config->setLanguage(0);
    config->setDateFormat(1);
    config->setHourFormat(24);
    config->setTempUnit(1);
    config->setWeightUnit(1);
    config->setLengthUnit(1);
    config->setCurrency(27);
    config->setPayMode(1);
    config->setWaterSave(1);
    config->setThermalShutdown(false);
    config->setBuzzerActive(false);
    config->setStandbyVisible(0);
    config->setMainVisible(0);
    config->setExeVisible(0);
    configReadInPart = false;
    paint_Config_file();
    ui->commentsConfig->setEnabled(true);
    state.configModified = false;
}

void MainWindow::on_buttonSaveConfig_clicked() {
    if (config->path().isEmpty())
        return;
    // A new configuration has no file yet, and a part-read file is never written back over itself,
    // so both ask for a file name instead.
    if (config->path() == newConfigMarker() || configReadInPart) {
        saveConfigUnderNewName();
        return;
    }
    config->packVisibility();
    // On failure the modified flag stays set, so the changes still count as unsaved.
    if (!fileManager->writeConfig(config.get())) {
        warnSaveFailed();
        return;
    }
    state.configModified = false;
}

void MainWindow::on_buttonSaveConfigAs_clicked() {
    if (config->path().isEmpty())
        return;
    saveConfigUnderNewName();
}

void MainWindow::saveConfigUnderNewName() {
    const QString file = chooseFileToSave(DocumentKind::Config, tr("Config file (*.cfg)"));
    if (file.isEmpty())
        return;

    // Kept so that a failed write can put the old path back.
    const QString previousPath = config->path();
    config->setPath(file);
    config->packVisibility();
    if (!fileManager->writeConfig(config.get())) {
        config->setPath(previousPath);
        warnSaveFailed();
        return;
    }
    // Only a successful write clears the part-read flag, and the repaint shows the new file name
    // in the label.
    configReadInPart = false;
    paint_Config_file();
    state.configModified = false;
}

void MainWindow::on_commentsConfig_textChanged() {
    // Texts set while the tab is being filled are not user edits.
    if (filling())
        return;
    const QString text = ui->commentsConfig->toPlainText();
    // With the limit at 120, a 120-character text is stored, while a paste that reaches 121
    // restores the stored text.
    if (text.size() <= commentsLimit) {
        config->setComments(text);
    } else {
        // Blocks the textChanged signal that setPlainText would emit, which would call this slot
        // again.
        const QSignalBlocker blocker(ui->commentsConfig);
        ui->commentsConfig->setPlainText(config->comments());
        ui->commentsConfig->moveCursor(QTextCursor::End);
    }
    state.configModified = true;
}
