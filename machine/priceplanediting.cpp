// The Price Plan tab's field slots: each user edit goes into the plan at once and marks it
// modified, a refused value included.
#include "mainwindow.h"

#include "mainwindowform.h"

#include <priceplan.h>

#include <QSignalBlocker>

namespace {

// Every copy of number leaves the list, or number joins it at the end; true when it joined.
bool toggle(QList<int> &list, int number) {
    // With {2, 5, 2}, toggling 2 leaves {5} and returns false even though 2 was listed twice, so
    // one press clears a number that a file repeats; toggling 3 then gives {5, 3} and returns
    // true.
    if (list.removeAll(number) > 0)
        return false;
    list.append(number);
    return true;
}

} // namespace

// Builds the new date from three parts, one of them the edited box's value, and stores it only
// when QDate accepts the whole; otherwise the boxes of that end are put back from the plan. For
// example, a stored 31 January 2024 with its month set to 2 gives 31/2/2024, which is refused, so
// the month box returns to 1 and the plan keeps 31 January.
void MainWindow::editPlanDate(PlanEnd end, DatePart part, int value) {
    if (filling())
        return;
    const bool start = end == PlanEnd::Start;
    const QDate stored = start ? pricePlan->iniDate() : pricePlan->endDate();
    int day = stored.day();
    int month = stored.month();
    int year = stored.year();
    // With an unset date the boxes show 1, 1 and 0, so typing a day or month first gives year 0
    // and is refused; typing year 2024 first gives 1 January 2024, which is stored.
    if (!stored.isValid()) {
        // An unset date combines with what the other two boxes show.
        day = (start ? ui->label_plan_start_day : ui->label_plan_end_day)->value();
        month = (start ? ui->label_plan_start_month : ui->label_plan_end_month)->value();
        year = (start ? ui->label_plan_start_year : ui->label_plan_end_year)->value();
    }
    switch (part) {
    case DatePart::Day:
        day = value;
        break;
    case DatePart::Month:
        month = value;
        break;
    case DatePart::Year:
        year = value;
        break;
    }

    // There is no year 0: QDate refuses it with the days that a month does not have.
    if (QDate::isValid(year, month, day)) {
        if (start)
            pricePlan->setIniDate(QDate(year, month, day));
        else
            pricePlan->setEndDate(QDate(year, month, day));
    } else {
        // showPlanDate blocks the three boxes' signals while it writes, so putting a part back
        // does not call this method again.
        showPlanDate(end);
    }
    state.pricePlanModified = true;
}

void MainWindow::on_label_plan_start_day_valueChanged(int day) {
    editPlanDate(PlanEnd::Start, DatePart::Day, day);
}

void MainWindow::on_label_plan_start_month_valueChanged(int month) {
    editPlanDate(PlanEnd::Start, DatePart::Month, month);
}

void MainWindow::on_label_plan_start_year_valueChanged(int year) {
    editPlanDate(PlanEnd::Start, DatePart::Year, year);
}

void MainWindow::on_label_plan_end_day_valueChanged(int day) {
    editPlanDate(PlanEnd::End, DatePart::Day, day);
}

void MainWindow::on_label_plan_end_month_valueChanged(int month) {
    editPlanDate(PlanEnd::End, DatePart::Month, month);
}

void MainWindow::on_label_plan_end_year_valueChanged(int year) {
    editPlanDate(PlanEnd::End, DatePart::Year, year);
}

// Only the hour changes: the stored minute is kept, and an unset time takes minute 0, so hour 14
// on an unset end time stores 14:00.
void MainWindow::editPlanHour(PlanEnd end, int hour) {
    if (filling())
        return;
    if (end == PlanEnd::Start) {
        const QTime stored = pricePlan->iniTime();
        pricePlan->setIniTime(QTime(hour, stored.isValid() ? stored.minute() : 0));
    } else {
        const QTime stored = pricePlan->endTime();
        pricePlan->setEndTime(QTime(hour, stored.isValid() ? stored.minute() : 0));
    }
    state.pricePlanModified = true;
}

void MainWindow::on_label_plan_start_hour_valueChanged(int hour) {
    editPlanHour(PlanEnd::Start, hour);
}

void MainWindow::on_label_plan_end_hour_valueChanged(int hour) {
    editPlanHour(PlanEnd::End, hour);
}

// The minute field is free text read as an unsigned number, so text that does not parse, such as a
// minus sign or letters, reads as 0 and is stored as minute 0 of the stored hour, or of hour 0
// when the time is unset.
void MainWindow::editPlanMinute(PlanEnd end, QLineEdit *field, const QString &text) {
    // A plan whose file could not be opened has no minutes to edit.
    if (filling() || pricePlan->path().isEmpty())
        return;
    const bool start = end == PlanEnd::Start;
    const QTime stored = start ? pricePlan->iniTime() : pricePlan->endTime();
    const int storedHour = stored.isValid() ? stored.hour() : 0;
    const int storedMinute = stored.isValid() ? stored.minute() : 0;
    // An emptied field is minute 0.
    const uint minute = text.trimmed().toUInt();
    // A value of 60 or more puts the stored minute back into the field with its signals blocked,
    // so the reset does not come back here: with 10:30 stored, typing 75 shows 30 again.
    if (minute >= 60) {
        const QSignalBlocker blocker(field);
        field->setText(QString::number(storedMinute));
    } else if (start) {
        pricePlan->setIniTime(QTime(storedHour, int(minute)));
    } else {
        pricePlan->setEndTime(QTime(storedHour, int(minute)));
    }
    state.pricePlanModified = true;
}

void MainWindow::on_label_plan_start_minute_textChanged(const QString &text) {
    editPlanMinute(PlanEnd::Start, ui->label_plan_start_minute, text);
}

void MainWindow::on_label_plan_end_minute_textChanged(const QString &text) {
    editPlanMinute(PlanEnd::End, ui->label_plan_end_minute, text);
}

void MainWindow::on_label_plan_price_valueChanged(double price) {
    // A fill or a currency change shows the price clamped and rounded: that is never stored.
    if (filling())
        return;
    // getPulses turns the shown currency amount into the pulses the plan keeps; showPlanPrice goes
    // the other way through getCurrency.
    pricePlan->setPrice(getPulses(price));
    state.pricePlanModified = true;
}

// Returns early when the mode is already the one asked for, so pressing the lit button neither
// redraws nor marks the plan modified.
void MainWindow::setPlanAbsolutePrice(bool absolute) {
    if (filling() || pricePlan->absolutePrice() == absolute)
        return;
    pricePlan->setAbsolutePrice(absolute);
    showPlanMode();
    state.pricePlanModified = true;
}

void MainWindow::on_buttonPrice_clicked() {
    setPlanAbsolutePrice(true);
}

void MainWindow::on_buttonDelta_clicked() {
    setPlanAbsolutePrice(false);
}

// Edits a copy of the plan's list and writes it back whole; the button is drawn from toggle's
// answer, lit when the number joined.
void MainWindow::togglePlanProgram(int program) {
    if (filling())
        return;
    QList<int> programs = pricePlan->programs();
    showPlanProgram(program, toggle(programs, program));
    pricePlan->setPrograms(programs);
    state.pricePlanModified = true;
}

void MainWindow::togglePlanDay(int day) {
    if (filling())
        return;
    QList<int> days = pricePlan->daysOfWeek();
    showPlanDay(day, toggle(days, day));
    pricePlan->setDaysOfWeek(days);
    state.pricePlanModified = true;
}

void MainWindow::on_buttonSelectProgram1_released() {
    togglePlanProgram(1);
}

void MainWindow::on_buttonSelectProgram2_released() {
    togglePlanProgram(2);
}

void MainWindow::on_buttonSelectProgram3_released() {
    togglePlanProgram(3);
}

void MainWindow::on_buttonSelectProgram4_released() {
    togglePlanProgram(4);
}

void MainWindow::on_buttonSelectProgram5_released() {
    togglePlanProgram(5);
}

void MainWindow::on_buttonSelectProgram6_released() {
    togglePlanProgram(6);
}

// The days are numbered from Monday as 1 to Sunday as 7.
void MainWindow::on_buttonRepeatMonday_released() {
    togglePlanDay(1);
}

void MainWindow::on_buttonRepeatTuesday_released() {
    togglePlanDay(2);
}

void MainWindow::on_buttonRepeatWednesday_released() {
    togglePlanDay(3);
}

void MainWindow::on_buttonRepeatThursday_released() {
    togglePlanDay(4);
}

void MainWindow::on_buttonRepeatFriday_released() {
    togglePlanDay(5);
}

void MainWindow::on_buttonRepeatSaturday_released() {
    togglePlanDay(6);
}

void MainWindow::on_buttonRepeatSunday_released() {
    togglePlanDay(7);
}
