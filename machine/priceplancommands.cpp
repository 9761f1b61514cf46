// The Price Plan tab's document commands, the date check that guards saving, and the comments.
#include "mainwindow.h"

#include "dialogs.h"
#include "mainwindowform.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <priceplan.h>

#include <QSignalBlocker>

namespace {

// A plan created here and never saved carries this as its path.
QString newPricePlanMarker() {
    return QStringLiteral("NEW_PRICE_PLAN");
}

// The file keeps hours and minutes only.
QTime wholeMinutes(const QTime &time) {
    return QTime(time.hour(), time.minute());
}

// A moment as the file keeps it. An unset time is midnight. Compared as wall-clock values, so
// that a time that a clock change skips or repeats still orders as written.
QDateTime keptDateTime(const QDate &date, const QTime &time) {
    return QDateTime(date, time.isValid() ? wholeMinutes(time) : QTime(0, 0), Qt::UTC);
}

} // namespace

void MainWindow::on_buttonOpenPricePlan_clicked() {
    if (state.pricePlanModified
        && !askYesNoQuestion(tr("Warning"),
                             tr("There are unsaved changes, do you wish to continue?")))
        return;
    const QString file = chooseFileToOpen(DocumentKind::PricePlan, tr("Select a Price Plan File"),
                                          tr("Price plans (*.plan)"));
    if (file.isEmpty())
        return;

    bool complete = false;
    pricePlan.reset(fileManager->readPricePlan(file, &complete));
    pricePlanReadInPart = !complete;
    paint_Price_plan();
    ui->commentsPricePlan->setEnabled(true);
    state.pricePlanModified = false;
    if (!complete)
        warnFileNotRead();
}

void MainWindow::on_buttonCreateNewPricePlan_clicked() {
    if (state.pricePlanModified
        && !askYesNoQuestion(tr("Warning"),
                             tr("There are unsaved changes, do you wish to continue?")))
        return;

    auto plan = std::make_unique<PricePlan>();
    plan->setPath(newPricePlanMarker());
    plan->setAbsolutePrice(true);
    // The end is read before the start, so a new plan's start is never before its end: it
    // cannot be saved until the user moves the end.
    const QDateTime end = QDateTime::currentDateTime();
    const QDateTime start = QDateTime::currentDateTime();
    plan->setEndDate(end.date());
    plan->setEndTime(wholeMinutes(end.time()));
    plan->setIniDate(start.date());
    plan->setIniTime(wholeMinutes(start.time()));
    plan->setPrice(0);
    plan->setId(0);
    pricePlan = std::move(plan);
    pricePlanReadInPart = false;

    paint_Price_plan();
    ui->commentsPricePlan->setEnabled(true);
    state.pricePlanModified = false;
}

void MainWindow::on_buttonSavePricePlan_clicked() {
    if (pricePlan->path().isEmpty() || !planDatesAccepted())
        return;
    if (pricePlan->path() == newPricePlanMarker() || pricePlanReadInPart) {
        savePricePlanToChosenFile();
        return;
    }
    if (!fileManager->writePricePlan(pricePlan.get())) {
        warnSaveFailed();
        return;
    }
    state.pricePlanModified = false;
}

void MainWindow::on_buttonSavePricePlanAs_clicked() {
    if (pricePlan->path().isEmpty() || !planDatesAccepted())
        return;
    savePricePlanToChosenFile();
}

void MainWindow::savePricePlanToChosenFile() {
    const QString file = chooseFileToSave(DocumentKind::PricePlan, tr("Price plan (*.plan)"));
    if (file.isEmpty())
        return;

    const QString previousPath = pricePlan->path();
    pricePlan->setPath(file);
    if (!fileManager->writePricePlan(pricePlan.get())) {
        pricePlan->setPath(previousPath);
        warnSaveFailed();
        return;
    }
    pricePlanReadInPart = false;
    paint_Price_plan();
    state.pricePlanModified = false;
}

bool MainWindow::planDatesAccepted() {
    const QDate startDate = pricePlan->iniDate();
    const QDate endDate = pricePlan->endDate();
    if (startDate.isValid() && endDate.isValid()
        && checkDatesCorrect(keptDateTime(startDate, pricePlan->iniTime()),
                             keptDateTime(endDate, pricePlan->endTime())))
        return true;
    dialogs->warning(this, tr("Warning"), tr("The initial date must be before the end date!"));
    return false;
}

void MainWindow::on_commentsPricePlan_textChanged() {
    if (filling())
        return;
    const QString text = ui->commentsPricePlan->toPlainText();
    if (text.length() <= 120) {
        pricePlan->setComments(text);
    } else {
        const QSignalBlocker blocker(ui->commentsPricePlan);
        ui->commentsPricePlan->setPlainText(pricePlan->comments());
    }
    state.pricePlanModified = true;
}
