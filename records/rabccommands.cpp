// The R.A.B.C. tab's commands: open, save, save as, comments and the two graph toggles.
#include "mainwindow.h"

#include "dialogs.h"
#include "mainwindowform.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <rabcrecord.h>

#include <QSignalBlocker>

namespace {

// Longest comment a user may type; a longer stored one is kept as it is.
constexpr int maxCommentLength = 120;

} // namespace

void MainWindow::on_buttonOpenRABC_clicked() {
    const QString file
        = chooseFileToOpen(DocumentKind::Rabc, tr("Select a RABC File"), tr("RABC files (*.rabc)"));
    if (file.isEmpty())
        return;

    rabc->deleteAllEntries();
    bool complete = false;
    rabc.reset(fileManager->readRabc(file, &complete));
    rabcReadInPart = !complete;

    paint_RABC_data();
    ui->commentsRABC->setEnabled(true);
    if (rabcReadInPart)
        warnFileNotRead();
}

void MainWindow::on_buttonSaveRABC_clicked() {
    if (rabc->path().isEmpty())
        return;
    if (rabcReadInPart) {
        on_buttonSaveRABCAs_clicked();
        return;
    }
    if (!fileManager->writeRabc(rabc.get()))
        warnSaveFailed();
}

void MainWindow::on_buttonSaveRABCAs_clicked() {
    if (rabc->path().isEmpty())
        return;
    const QString file = chooseFileToSave(DocumentKind::Rabc, tr("RABC file (*.rabc)"));
    if (file.isEmpty())
        return;

    const QString oldPath = rabc->path();
    rabc->setPath(file);
    if (!fileManager->writeRabc(rabc.get())) {
        rabc->setPath(oldPath);
        warnSaveFailed();
        return;
    }
    // The record now has a whole file of its own.
    rabcReadInPart = false;
    paint_RABC_data();
}

void MainWindow::on_commentsRABC_textChanged() {
    if (filling())
        return;
    const QString text = ui->commentsRABC->toPlainText();
    if (text.length() <= maxCommentLength) {
        rabc->setComments(text);
        return;
    }
    const QSignalBlocker blocker(ui->commentsRABC);
    ui->commentsRABC->setPlainText(rabc->comments());
}

void MainWindow::graphLevelButton() {
    toggleRabcGraph(0, state.levelGraphVisible, ui->graphLevelButton, QStringLiteral("botonNivel"));
}

void MainWindow::graphTempButton() {
    toggleRabcGraph(1, state.temperatureGraphVisible, ui->graphTempButton,
                    QStringLiteral("botonTemp"));
}

void MainWindow::toggleRabcGraph(int graph, bool &visible, QPushButton *button,
                                 const QString &picture) {
    if (rabc->path().isEmpty() || graph >= ui->chart->graphCount())
        return;
    visible = !visible;
    button->setStyleSheet(QStringLiteral("background-image: url(:/RABC/03RABC/%1_%2.png);")
                              .arg(picture, visible ? QStringLiteral("2") : QStringLiteral("1")));
    ui->chart->graph(graph)->setVisible(visible);
    // The axes keep their ranges: hiding a curve does not zoom onto the other.
    ui->chart->replot();
}
