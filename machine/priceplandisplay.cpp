// The Price Plan tab's display of the plan in memory. Nothing here is an edit of the plan.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <priceplan.h>
#include <tableranges.h>

#include <QSignalBlocker>

#include <array>

namespace {

const char programOnLook[]
    = "background-image: url(:/PricePlan/06Precios/botonPrecio_2.png);color:black;";
const char programOffLook[]
    = "background-image: url(:/PricePlan/06Precios/botonPrecio_1.png);color:white;";
const char dayOnLook[]
    = "background-image: url(:/PricePlan/06Precios/botonVacio_2.png);color:black;";
const char dayOffLook[]
    = "background-image: url(:/PricePlan/06Precios/botonVacio.png);color:white;";

// A picture of the tab's folder as the whole look of a control.
QString pictureLook(const char *picture) {
    return QStringLiteral("background-image: url(:/PricePlan/06Precios/%1);")
        .arg(QLatin1String(picture));
}

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

void MainWindow::paint_Price_plan() {
    const FillGuard guard(this);

    const QString path = pricePlan->path();
    ui->label_plan_name->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    ui->commentsPricePlan->setPlainText(pricePlan->comments());
    ui->frame_plan->show();
    restyle(ui->background_frame, TabBackgrounds::pricePlanLoaded());

    for (int program = TableRanges::PlanProgram.first; program <= TableRanges::PlanProgram.last;
         ++program)
        showPlanProgram(program, false);
    for (int program : pricePlan->programs())
        showPlanProgram(program, true);
    for (int day = TableRanges::WeekDay.first; day <= TableRanges::WeekDay.last; ++day)
        showPlanDay(day, false);
    for (int day : pricePlan->daysOfWeek())
        showPlanDay(day, true);

    showPlanMode();

    // A date box reports its value once it is typed in full, so that a year typed over 29
    // February is judged whole and not digit by digit.
    for (QSpinBox *box :
         {ui->label_plan_start_day, ui->label_plan_start_month, ui->label_plan_start_year,
          ui->label_plan_end_day, ui->label_plan_end_month, ui->label_plan_end_year})
        box->setKeyboardTracking(false);

    // An unset time shows as 00:00.
    const QTime start = pricePlan->iniTime();
    showPlanDate(PlanEnd::Start);
    ui->label_plan_start_hour->setValue(start.isValid() ? start.hour() : 0);
    ui->label_plan_start_minute->setText(twoDigits(start.isValid() ? start.minute() : 0));
    const QTime end = pricePlan->endTime();
    showPlanDate(PlanEnd::End);
    ui->label_plan_end_hour->setValue(end.isValid() ? end.hour() : 0);
    ui->label_plan_end_minute->setText(twoDigits(end.isValid() ? end.minute() : 0));

    showPlanPrice();
}

void MainWindow::showPlanPrice() {
    const FillGuard guard(this);
    // The box shows at most 999.99 and two decimals; the stored pulses stay as they are.
    ui->label_plan_price->setValue(getCurrency(pricePlan->price()));
}

void MainWindow::showPlanMode() {
    const bool absolute = pricePlan->absolutePrice();
    ui->buttonPrice->setStyleSheet(
        pictureLook(absolute ? "botonPrecioCoins_2.png" : "botonPrecioCoins_1.png"));
    ui->buttonDelta->setStyleSheet(
        pictureLook(absolute ? "botonPrecioIncremento_1.png" : "botonPrecioIncremento_2.png"));
    ui->label_price_absolute_delta->setStyleSheet(
        pictureLook(absolute ? "iconoPrecio.png" : "iconoIncremento.png"));
}

void MainWindow::showPlanDate(PlanEnd end) {
    const bool start = end == PlanEnd::Start;
    const QDate date = start ? pricePlan->iniDate() : pricePlan->endDate();
    QSpinBox *day = start ? ui->label_plan_start_day : ui->label_plan_end_day;
    QSpinBox *month = start ? ui->label_plan_start_month : ui->label_plan_end_month;
    QSpinBox *year = start ? ui->label_plan_start_year : ui->label_plan_end_year;
    // Also puts back a refused part, which must not run its handler again.
    const QSignalBlocker dayBlocker(day);
    const QSignalBlocker monthBlocker(month);
    const QSignalBlocker yearBlocker(year);
    // An unset date shows as 1 January of the year 0, which no date can keep: the user sets its
    // year first.
    day->setValue(date.isValid() ? date.day() : 1);
    month->setValue(date.isValid() ? date.month() : 1);
    year->setValue(date.isValid() ? date.year() : 0);
}

void MainWindow::showPlanProgram(int program, bool selected) {
    // Numbers from a file outside the machine's programs select nothing.
    if (!TableRanges::PlanProgram.contains(program))
        return;
    const std::array<QPushButton *, 6> buttons
        = {ui->buttonSelectProgram1, ui->buttonSelectProgram2, ui->buttonSelectProgram3,
           ui->buttonSelectProgram4, ui->buttonSelectProgram5, ui->buttonSelectProgram6};
    buttons[program - TableRanges::PlanProgram.first]->setStyleSheet(
        QLatin1String(selected ? programOnLook : programOffLook));
}

void MainWindow::showPlanDay(int day, bool selected) {
    if (!TableRanges::WeekDay.contains(day))
        return;
    const std::array<QPushButton *, 7> buttons
        = {ui->buttonRepeatMonday,   ui->buttonRepeatTuesday, ui->buttonRepeatWednesday,
           ui->buttonRepeatThursday, ui->buttonRepeatFriday,  ui->buttonRepeatSaturday,
           ui->buttonRepeatSunday};
    buttons[day - TableRanges::WeekDay.first]->setStyleSheet(
        QLatin1String(selected ? dayOnLook : dayOffLook));
}
