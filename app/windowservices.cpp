// The small services that every tab shares.
#include "mainwindow.h"

#include "currencytable.h"
#include "dialogs.h"
#include "mainwindowform.h"

#include <documentfolders.h>
#include <settings.h>
#include <valuecodec.h>

#include <QDir>

namespace {

// A saved program's name keeps the degree sign as the two Latin-1 characters of the UTF-8
// bytes of U+00BA, which is what the machine shows as a degree.
QString storedDegree() {
    return QStringLiteral("\u00C2\u00BA");
}

QString shownDegree() {
    return QString(QChar(0x00B0));
}

} // namespace

bool MainWindow::askYesNoQuestion(const QString &title, const QString &text) {
    return dialogs->question(this, title, text);
}

void MainWindow::warnSaveFailed() {
    dialogs->warning(this, tr("Warning"), tr("The file could not be saved."));
}

void MainWindow::warnFileNotRead() {
    dialogs->warning(this, tr("Warning"), tr("The file could not be read in full."));
}

QString MainWindow::chooseFileToOpen(DocumentKind kind, const QString &caption,
                                     const QString &filter) {
    const QString folder = DocumentFolders::folderPath(kind);
    createDirectory(folder);
    return dialogs->openFile(this, caption, folder, filter);
}

QString MainWindow::chooseFileToSave(DocumentKind kind, const QString &filter) {
    const QString folder = DocumentFolders::folderPath(kind);
    createDirectory(folder);
    return dialogs->saveFile(this, tr("Save as..."), folder, filter);
}

double MainWindow::getTemp(int celsius) {
    if (settings->tempCelsius())
        return celsius;
    // Whole degrees, truncated as the machine does; 64 bits so that no value can overflow.
    return static_cast<double>(qint64(celsius) * 9 / 5 + 32);
}

int MainWindow::readTemp(double value) {
    if (settings->tempCelsius())
        return ValueCodec::truncToInt(value);
    return ValueCodec::truncToInt((value - 32) * 5 / 9);
}

double MainWindow::getCurrency(double pulses) {
    return pulses * CurrencyTable::coinValue(settings->currency()).value_or(1.0);
}

double MainWindow::getPulses(double money) {
    // A division by the coin value: for 0.25 and 0.5 (powers of two) it is exactly the product
    // by 4 or the sum m + m; for 0.05 and 0.1 it keeps the rounding of the quotient.
    return money / CurrencyTable::coinValue(settings->currency()).value_or(1.0);
}

QString MainWindow::parseTextForDegreeSymbol(QString text) {
    return text.replace(storedDegree(), shownDegree());
}

QString MainWindow::parseTextForWrittingDegreeSymbol(QString text) {
    return text.replace(shownDegree(), storedDegree());
}

void MainWindow::createDirectory(QString path) {
    // A folder that cannot be made shows up as a failed save or an empty dialog later.
    if (!QDir(path).exists())
        QDir().mkpath(path);
}

bool MainWindow::checkDatesCorrect(QDateTime first, QDateTime second) {
    return first < second;
}

void MainWindow::setPricesStepsProperly() {
    const std::optional<double> coin = CurrencyTable::coinValue(settings->currency());
    if (!coin)
        return;
    ui->label_program_price->setSingleStep(*coin);
    ui->label_plan_price->setSingleStep(*coin);
}
