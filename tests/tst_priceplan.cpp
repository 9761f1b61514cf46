// The Price Plan tab, driven through the real window: its commands, the date check, the display
// of a plan and the editing of its fields.
#include "currencytable.h"
#include "windowtest.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

namespace {

const char programOn[]
    = "background-image: url(:/PricePlan/06Precios/botonPrecio_2.png);color:black;";
const char programOff[]
    = "background-image: url(:/PricePlan/06Precios/botonPrecio_1.png);color:white;";
const char dayOn[] = "background-image: url(:/PricePlan/06Precios/botonVacio_2.png);color:black;";
const char dayOff[] = "background-image: url(:/PricePlan/06Precios/botonVacio.png);color:white;";

const char dateWarning[] = "The initial date must be before the end date!";

// Prints 17 significant digits, enough to tell any two different doubles apart. Comparing these
// strings therefore checks the values bit for bit, where QCOMPARE on doubles would allow a fuzzy
// match.
QString exact(double value) {
    return QString::number(value, 'g', 17);
}

// The numbers of the buttons that show the on look; every other one must show the off look.
QList<int> selected(const QList<QPushButton *> &buttons, const char *on, const char *off) {
    // Numbers are 1-based and rise in button order. A button with the on look adds k+1. A button
    // with neither look adds -(k+1), so a wrong style sheet shows up in the failed comparison.
    // Example: buttons 2 and 5 on, button 3 with an unknown sheet, the rest off gives {2, -3, 5}.
    QList<int> numbers;
    for (int k = 0; k < buttons.size(); ++k) {
        const QString look = buttons[k]->styleSheet();
        if (look == QLatin1String(on))
            numbers.append(k + 1);
        else if (look != QLatin1String(off))
            numbers.append(-(k + 1));
    }
    return numbers;
}

// The first currency whose coin is worth coin.
int currencyWithCoin(double coin) {
    // Scans the table in order and compares with exact double equality, so coin must match the
    // table's value exactly. Returns -1 when no currency has that coin.
    for (int index = 0; index < CurrencyTable::count; ++index) {
        if (CurrencyTable::coinValue(index) == coin)
            return index;
    }
    return -1;
}

// selectAll makes the typed text replace the current value instead of joining it. Return then
// confirms the entry, so the box commits it without losing the focus.
void typeInto(QSpinBox *box, const QString &text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Drives the tab through real widget clicks and key presses, and checks the plan object, the
// window's modified flag, the dialogs asked and the files written.
class TestPricePlan : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once. init and cleanup run around every test function and around every
    // data row, so each row gets a fresh window and fixture.
    void initTestCase() { WindowFixture::start(); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void startsWithoutPlan();
    void newPlanCannotBeSavedAtOnce_data();
    void newPlanCannotBeSavedAtOnce();
    void newPlanSavedOnceEndMoved();
    void typedDateCountsOnClose();
    void openShowsPlan();
    void dateCheck_data();
    void dateCheck();
    void replaceWhileModified_data();
    void replaceWhileModified();
    void programAndDayButtons_data();
    void programAndDayButtons();
    void oneDateEdits_data();
    void oneDateEdits();
    void hoursAndMinutes_data();
    void hoursAndMinutes();
    void priceModes_data();
    void priceModes();
    void priceClamp_data();
    void priceClamp();
    void currencyRedisplay_data();
    void currencyRedisplay();
    void comments_data();
    void comments();
    void saveInPlace();
    void failedWrites_data();
    void failedWrites();
    void fileReadInPart();
    void fileThatDoesNotOpen();

private:
    // Tests call this before ui(), plan() or modified(), since those reach the window through
    // f.window.
    MainWindow &window() { return f.makeWindow(); }
    // The window shown on the tab, for tests in which the focus moves.
    void showTab() {
        // The tab is made current and the window active, so the tab's spin boxes are visible and
        // can take and lose the focus.
        window();
        f.window->show();
        QApplication::setActiveWindow(f.window.get());
        ui().tabWidget->setCurrentWidget(ui().tab_6);
    }
    MainWindowForm &ui() { return f.ui(); }
    // Asked afresh on each call, so after New or Open it returns whatever plan the window now
    // holds. replaceWhileModified compares these pointers to show that no replacement happened.
    PricePlan *plan() { return WindowTest::pricePlan(*f.window); }
    // Read from the window's own state rather than from the plan.
    bool modified() const { return f.window->windowState().pricePlanModified; }
    QList<QPushButton *> programButtons();
    QList<QPushButton *> dayButtons();

    static QString planPath(const QString &name) {
        return WindowFixture::documentPath(DocumentKind::PricePlan, name);
    }
    // A plan file in the plan folder: a valid summer plan, changed by change.
    static QString writePlanFile(const QString &name,
                                 const std::function<void(PricePlan &)> &change = {});
    static std::unique_ptr<PricePlan> readPlanFile(const QString &path) {
        return std::unique_ptr<PricePlan>(FileManager().readPricePlan(path, nullptr));
    }
    // partial: the file cannot be read in full, and the user is told so.
    void open(const QString &path, bool partial = false) {
        // The answers are set before the click, in the order the window asks: first the file name,
        // then the warning about a partial read.
        f.dialogs.answerOpenFile(path);
        if (partial)
            f.dialogs.answerWarning();
        QTest::mouseClick(ui().buttonOpenPricePlan, Qt::LeftButton);
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    WindowFixture f;
};

// The list order matches the numbers the plan stores, so index k is program k+1.
QList<QPushButton *> TestPricePlan::programButtons() {
    return {ui().buttonSelectProgram1, ui().buttonSelectProgram2, ui().buttonSelectProgram3,
            ui().buttonSelectProgram4, ui().buttonSelectProgram5, ui().buttonSelectProgram6};
}

// Monday comes first, so index k is day k+1, with Sunday as 7.
QList<QPushButton *> TestPricePlan::dayButtons() {
    return {ui().buttonRepeatMonday,   ui().buttonRepeatTuesday, ui().buttonRepeatWednesday,
            ui().buttonRepeatThursday, ui().buttonRepeatFriday,  ui().buttonRepeatSaturday,
            ui().buttonRepeatSunday};
}

// Default plan: id 4, 1 June to 30 September 2021, 08:05 to 23:59, days {1, 3, 7}, programs {2,
// 5}, price 2.5, absolute. change runs before the path is set, so a change cannot move the file. A
// failed write only logs a warning, and the test then fails on opening or reading it.
QString TestPricePlan::writePlanFile(const QString &name,
                                     const std::function<void(PricePlan &)> &change) {
    PricePlan stored;
    stored.setId(4);
    stored.setComments(QStringLiteral("summer evenings"));
    stored.setIniDate(QDate(2021, 6, 1));
    stored.setEndDate(QDate(2021, 9, 30));
    stored.setIniTime(QTime(8, 5));
    stored.setEndTime(QTime(23, 59));
    stored.setDaysOfWeek({1, 3, 7});
    stored.setPrograms({2, 5});
    stored.setPrice(2.5);
    stored.setAbsolutePrice(true);
    if (change)
        change(stored);
    stored.setPath(planPath(name));
    if (!FileManager().writePricePlan(&stored))
        qWarning("could not write %s", qPrintable(name));
    return stored.path();
}

void TestPricePlan::startsWithoutPlan() {
    // Only the window is made. No New or Open happens, so the plan has an empty path.
    window();
    QVERIFY(plan()->path().isEmpty());
    QVERIFY(ui().frame_plan->isHidden());
    QVERIFY(!ui().commentsPricePlan->isEnabled());

    // Without a plan the saves and the minute fields do nothing, and ask nothing.
    click(ui().buttonSavePricePlan);
    click(ui().buttonSavePricePlanAs);
    // Sets the text directly, with no key presses. Without a plan the start time must stay unset
    // and the flag unmodified.
    ui().label_plan_start_minute->setText(QStringLiteral("30"));
    QVERIFY(f.dialogs.calls.isEmpty());
    QVERIFY(!plan()->iniTime().isValid());
    QVERIFY(!modified());
    // Nothing was written: the plan folder was not even made.
    QVERIFY(!QDir(DocumentFolders::folderPath(DocumentKind::PricePlan)).exists());
}

void TestPricePlan::newPlanCannotBeSavedAtOnce_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestPricePlan::newPlanCannotBeSavedAtOnce() {
    QFETCH(bool, saveAs);
    window();
    // A new plan gets NEW_PRICE_PLAN as its path and as its displayed name. It has no programs or
    // days, an absolute price of 0, and today as both its dates.
    click(ui().buttonCreateNewPricePlan);

    QCOMPARE(plan()->path(), QStringLiteral("NEW_PRICE_PLAN"));
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("NEW_PRICE_PLAN"));
    QVERIFY(!ui().frame_plan->isHidden());
    QVERIFY(ui().commentsPricePlan->isEnabled());
    QVERIFY(plan()->absolutePrice());
    QCOMPARE(plan()->price(), 0.0);
    QVERIFY(plan()->programs().isEmpty());
    QVERIFY(plan()->daysOfWeek().isEmpty());
    QCOMPARE(plan()->iniDate(), QDate::currentDate());
    QCOMPARE(plan()->endDate(), QDate::currentDate());
    // The times are what a file keeps, and the start is read from the clock after the end.
    for (const QTime &time : {plan()->iniTime(), plan()->endTime()}) {
        // Seconds and milliseconds are zero, matching the minute precision a stored file keeps.
        QCOMPARE(time.second(), 0);
        QCOMPARE(time.msec(), 0);
    }
    // The start is not before the end, so this plan is refused on save until its end moves. The
    // rest of this test and newPlanSavedOnceEndMoved rely on that.
    QVERIFY(QDateTime(plan()->iniDate(), plan()->iniTime())
            >= QDateTime(plan()->endDate(), plan()->endTime()));
    QCOMPARE(ui().label_plan_start_day->value(), QDate::currentDate().day());
    QCOMPARE(ui().label_plan_end_year->value(), QDate::currentDate().year());
    // Minutes are shown with two characters, so minute 5 reads "05" (see openShowsPlan).
    QCOMPARE(ui().label_plan_start_minute->text().size(), 2);
    QCOMPARE(selected(programButtons(), programOn, programOff), QList<int>());
    QCOMPARE(selected(dayButtons(), dayOn, dayOff), QList<int>());
    QCOMPARE(ui().background_frame->styleSheet(),
             QStringLiteral("background-image: url(:/PricePlan/06Precios/fondoPrecios.png);"));
    QVERIFY(!modified());

    // Exactly one dialog follows, even for Save As. The date check runs before any file dialog,
    // and the refusal leaves the path and the folder untouched.
    f.dialogs.answerWarning();
    click(saveAs ? ui().buttonSavePricePlanAs : ui().buttonSavePricePlan);
    QCOMPARE(f.dialogs.calls.size(), 1);
    QCOMPARE(f.dialogs.calls[0].kind, ScriptedDialogs::Warning);
    QCOMPARE(f.dialogs.calls[0].title, QStringLiteral("Warning"));
    QCOMPARE(f.dialogs.calls[0].text, QLatin1String(dateWarning));
    QVERIFY(!QDir(DocumentFolders::folderPath(DocumentKind::PricePlan)).exists());
    QCOMPARE(plan()->path(), QStringLiteral("NEW_PRICE_PLAN"));
}

void TestPricePlan::newPlanSavedOnceEndMoved() {
    showTab();
    click(ui().buttonCreateNewPricePlan);
    // A year typed but not confirmed counts once the box loses the focus to the save button.
    const int nextYear = QDate::currentDate().year() + 1;
    QSpinBox *endYear = ui().label_plan_end_year;
    endYear->setFocus();
    endYear->selectAll();
    QTest::keyClicks(endYear, QString::number(nextYear));
    QVERIFY(!modified());

    // Save on a new plan asks for a name; a cancelled dialog leaves it new and modified.
    f.dialogs.answerSaveFile(QString());
    // The click takes the focus from the year box, so the typed year is applied first. The plan
    // becomes modified even though the name dialog is then cancelled.
    click(ui().buttonSavePricePlan);
    QCOMPARE(plan()->path(), QStringLiteral("NEW_PRICE_PLAN"));
    QVERIFY(modified());

    const QString path = planPath(QStringLiteral("next.plan"));
    // The path is still NEW_PRICE_PLAN, so Save asks for a name again. With the end now a year
    // later, the date check passes and the file is written.
    f.dialogs.answerSaveFile(path);
    click(ui().buttonSavePricePlan);
    const ScriptedDialogs::Call &call = f.dialogs.calls.last();
    QCOMPARE(call.kind, ScriptedDialogs::SaveFile);
    QCOMPARE(call.title, QStringLiteral("Save as..."));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::PricePlan));
    QCOMPARE(call.filter, QStringLiteral("Price plan (*.plan)"));
    QCOMPARE(plan()->path(), path);
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("next.plan"));
    QVERIFY(!modified());

    const auto stored = readPlanFile(path);
    QCOMPARE(stored->endDate().year(), nextYear);
    // The start time comes back equal after the round trip because it never held seconds.
    QCOMPARE(stored->iniTime(), plan()->iniTime());
    QVERIFY(stored->absolutePrice());
}

void TestPricePlan::typedDateCountsOnClose() {
    showTab();
    open(writePlanFile(QStringLiteral("typed.plan")));
    QSpinBox *endYear = ui().label_plan_end_year;
    endYear->setFocus();
    endYear->selectAll();
    QTest::keyClicks(endYear, QStringLiteral("2030"));

    // Closing asks about the year typed but not confirmed; No keeps the window and the edit.
    f.dialogs.answerQuestion(false);
    // The close is refused because the question is answered No. The asserts below show the typed
    // year was applied when closing.
    QVERIFY(!f.window->close());
    QCOMPARE(f.dialogs.calls.last().text,
             QStringLiteral("There are unsaved changes, do you wish to exit?"));
    QVERIFY(f.window->isVisible());
    // Only the year changed: the day and month, 30 September, come from the file.
    QCOMPARE(plan()->endDate(), QDate(2030, 9, 30));
    QVERIFY(modified());
}

void TestPricePlan::openShowsPlan() {
    window();
    const QString path = planPath(QStringLiteral("weekend.plan"));
    // QFile::copy does not overwrite an existing file, so the copy fails if weekend.plan is
    // already there.
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/machine/weekend.plan"), path));
    open(path);

    // Only the open dialog was shown, which means the file read in full and no warning followed.
    const ScriptedDialogs::Call &call = f.dialogs.calls.first();
    QCOMPARE(call.title, QStringLiteral("Select a Price Plan File"));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::PricePlan));
    QCOMPARE(call.filter, QStringLiteral("Price plans (*.plan)"));
    QCOMPARE(f.dialogs.calls.size(), 1);

    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("weekend.plan"));
    QCOMPARE(ui().commentsPricePlan->toPlainText(), QStringLiteral("weekend & evenings"));
    QVERIFY(ui().commentsPricePlan->isEnabled());
    // Programs 2 and 5 and days 1, 3 and 7 show the on look; every other button shows the off
    // look.
    QCOMPARE(selected(programButtons(), programOn, programOff), (QList<int> {2, 5}));
    QCOMPARE(selected(dayButtons(), dayOn, dayOff), (QList<int> {1, 3, 7}));
    QCOMPARE(
        ui().buttonPrice->styleSheet(),
        QStringLiteral("background-image: url(:/PricePlan/06Precios/botonPrecioCoins_2.png);"));
    QCOMPARE(ui().buttonDelta->styleSheet(),
             QStringLiteral(
                 "background-image: url(:/PricePlan/06Precios/botonPrecioIncremento_1.png);"));
    QCOMPARE(ui().label_price_absolute_delta->styleSheet(),
             QStringLiteral("background-image: url(:/PricePlan/06Precios/iconoPrecio.png);"));
    QCOMPARE(ui().label_plan_start_day->value(), 1);
    QCOMPARE(ui().label_plan_start_month->value(), 6);
    QCOMPARE(ui().label_plan_start_year->value(), 2021);
    QCOMPARE(ui().label_plan_start_hour->value(), 8);
    QCOMPARE(ui().label_plan_start_minute->text(), QStringLiteral("05"));
    QCOMPARE(ui().label_plan_end_day->value(), 30);
    QCOMPARE(ui().label_plan_end_month->value(), 9);
    QCOMPARE(ui().label_plan_end_hour->value(), 23);
    QCOMPARE(ui().label_plan_end_minute->text(), QStringLiteral("59"));
    // The box shows the price times the currency's coin, rounded to cents. For a coin of 1 the
    // stored 2.5 shows as 2.50.
    const double coin = *CurrencyTable::coinValue(WindowTest::settings(*f.window)->currency());
    QCOMPARE(ui().label_plan_price->value(), std::round(2.5 * coin * 100) / 100);
    QVERIFY(!modified());
}

// A save is accepted only when the start is strictly before the end. Both are compared as date and
// time to the minute, an unset date refuses, and an unset time counts as midnight.
void TestPricePlan::dateCheck_data() {
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("accepted");

    const QDate day(2021, 6, 1);
    QTest::newRow("start date after end date, earlier time")
        << QDateTime(day.addDays(1), QTime(8, 0)) << QDateTime(day, QTime(20, 0)) << false;
    QTest::newRow("equal to the minute")
        << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 0)) << false;
    // The file keeps no seconds: these two are the same moment once stored.
    QTest::newRow("equal once stored")
        << QDateTime(day, QTime(10, 0, 5)) << QDateTime(day, QTime(10, 0, 50)) << false;
    QTest::newRow("one minute later")
        << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 1)) << true;
    QTest::newRow("earlier date, later time")
        << QDateTime(day, QTime(20, 0)) << QDateTime(day.addDays(1), QTime(8, 0)) << true;
    QTest::newRow("unset start date")
        << QDateTime(QDate(), QTime(10, 0)) << QDateTime(day, QTime(10, 0)) << false;
    QTest::newRow("unset end date")
        << QDateTime(day, QTime(10, 0)) << QDateTime(QDate(), QTime(10, 0)) << false;
    // An unset start time counts as 00:00, which is one minute before the 00:01 end, so the save
    // goes through.
    QTest::newRow("unset start time is midnight")
        << QDateTime(day, QTime()) << QDateTime(day, QTime(0, 1)) << true;
}

void TestPricePlan::dateCheck() {
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, accepted);

    window();
    const QString path = writePlanFile(QStringLiteral("check.plan"));
    open(path);
    // The values are set on the plan directly, bypassing the boxes, so seconds and unset parts
    // that the boxes cannot show reach the check.
    plan()->setIniDate(start.date());
    plan()->setIniTime(start.time());
    plan()->setEndDate(end.date());
    plan()->setEndTime(end.time());
    // Tuesday is already off in the file; clicking Friday makes the plan modified so that Save has
    // something to write.
    click(ui().buttonRepeatFriday);
    const QByteArray before = WindowFixture::fileBytes(path);

    if (!accepted)
        f.dialogs.answerWarning();
    click(ui().buttonSavePricePlan);
    // An accepted save adds no dialog to the one from opening. A refused one adds the date
    // warning, leaves the plan modified and leaves the file's bytes unchanged.
    QCOMPARE(f.dialogs.calls.size(), accepted ? 1 : 2);
    QCOMPARE(f.dialogs.calls.last().text, accepted ? QString() : QLatin1String(dateWarning));
    QCOMPARE(modified(), !accepted);
    QCOMPARE(WindowFixture::fileBytes(path) == before, !accepted);
    if (accepted)
        QCOMPARE(readPlanFile(path)->daysOfWeek(), (QList<int> {1, 3, 7, 5}));
}

// A Yes on "open" goes on to the file dialog, which is then cancelled. A No stops at the question.
void TestPricePlan::replaceWhileModified_data() {
    QTest::addColumn<bool>("newPlan");
    QTest::addColumn<bool>("yes");
    QTest::newRow("open, Yes, then cancel") << false << true;
    QTest::newRow("open, No") << false << false;
    QTest::newRow("new, No") << true << false;
}

void TestPricePlan::replaceWhileModified() {
    QFETCH(bool, newPlan);
    QFETCH(bool, yes);

    window();
    open(writePlanFile(QStringLiteral("kept.plan")));
    click(ui().buttonRepeatTuesday);
    PricePlan *const kept = plan();
    QVERIFY(modified());

    f.dialogs.answerQuestion(yes);
    if (yes)
        f.dialogs.answerOpenFile(QString());
    click(newPlan ? ui().buttonCreateNewPricePlan : ui().buttonOpenPricePlan);
    // calls[0] is the dialog from the first open. calls[1] is the question, and with Yes calls[2]
    // is the cancelled file dialog. In every row the same plan object is kept, with its unsaved
    // Tuesday.
    const ScriptedDialogs::Call &question = f.dialogs.calls[1];
    QCOMPARE(question.kind, ScriptedDialogs::Question);
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(question.text, QStringLiteral("There are unsaved changes, do you wish to continue?"));
    QCOMPARE(f.dialogs.calls.size(), yes ? 3 : 2);
    QCOMPARE(plan(), kept);
    QCOMPARE(plan()->daysOfWeek(), (QList<int> {1, 3, 7, 2}));
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("kept.plan"));
    QVERIFY(modified());
}

void TestPricePlan::programAndDayButtons_data() {
    QTest::addColumn<QList<int>>("filePrograms");
    QTest::addColumn<QList<int>>("fileDays");
    QTest::addColumn<QList<int>>("programClicks");
    QTest::addColumn<QList<int>>("dayClicks");
    QTest::addColumn<QList<int>>("programs");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QList<int>>("programsOn");
    QTest::addColumn<QList<int>>("daysOn");

    using L = QList<int>;
    // Clicks toggle a number. An absent number is appended, and a present one is removed wherever
    // it occurs. Trace for 3,1,2,1,1: {3}, {3,1}, {3,1,2}, {3,2}, {3,2,1}. The buttons report
    // ascending, so the shown set is {1,2,3}.
    QTest::newRow("kept in the order of selection")
        << L {} << L {} << L {3, 1, 2, 1, 1} << L {7, 1} << L {3, 2, 1} << L {7, 1} << L {1, 2, 3}
        << L {1, 7};
    // File programs {4,2,4}: one click on 4 removes both copies, leaving {2}. File days {6,6}: one
    // click on 6 leaves {}.
    QTest::newRow("every copy goes")
        << L {4, 2, 4} << L {6, 6} << L {4} << L {6} << L {2} << L {} << L {2} << L {};
    // Without clicks the duplicates stay in the lists and are saved, while each button reports its
    // state only once.
    QTest::newRow("a repeated entry shows once")
        << L {4, 4} << L {5, 5} << L {} << L {} << L {4, 4} << L {5, 5} << L {4} << L {5};
    // Program 5 is removed and 1 appended, giving {7,0,1}. Day 3 is removed, giving {8,0}. Numbers
    // 0, 7 and 8 have no button, so only button 1 shows on. No negative entries means no button
    // carries an unknown look.
    QTest::newRow("out-of-range numbers are kept")
        << L {7, 0, 5} << L {8, 3, 0} << L {5, 1} << L {3} << L {7, 0, 1} << L {8, 0} << L {1}
        << L {};
}

void TestPricePlan::programAndDayButtons() {
    QFETCH(QList<int>, filePrograms);
    QFETCH(QList<int>, fileDays);
    QFETCH(QList<int>, programClicks);
    QFETCH(QList<int>, dayClicks);
    QFETCH(QList<int>, programs);
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, programsOn);
    QFETCH(QList<int>, daysOn);

    window();
    const QString path = writePlanFile(QStringLiteral("lists.plan"), [&](PricePlan &stored) {
        stored.setPrograms(filePrograms);
        stored.setDaysOfWeek(fileDays);
    });
    open(path);
    for (int program : programClicks)
        click(programButtons().at(program - 1));
    for (int day : dayClicks)
        click(dayButtons().at(day - 1));

    QCOMPARE(plan()->programs(), programs);
    QCOMPARE(plan()->daysOfWeek(), days);
    QCOMPARE(selected(programButtons(), programOn, programOff), programsOn);
    QCOMPARE(selected(dayButtons(), dayOn, dayOff), daysOn);
    // Opening alone does not mark the plan modified; any click does.
    QCOMPARE(modified(), !programClicks.isEmpty() || !dayClicks.isEmpty());

    // No answers are set: the file's dates are valid, so Save writes in place and asks nothing.
    // The read-back must match the edited lists, duplicates and out-of-range numbers included.
    click(ui().buttonSavePricePlan);
    const auto stored = readPlanFile(path);
    QCOMPARE(stored->programs(), programs);
    QCOMPARE(stored->daysOfWeek(), days);
}

void TestPricePlan::oneDateEdits_data() {
    QTest::addColumn<QDate>("stored");
    // Each step: the box after "label_plan_", "=", the text typed and confirmed.
    QTest::addColumn<QStringList>("steps");
    // After the steps, the plan's start date and the start boxes' day, month and year are
    // compared.
    QTest::addColumn<QDate>("result");
    QTest::addColumn<QList<int>>("shown");

    const QDate jan31(2021, 1, 31);
    // 31 February does not exist, so the month is refused. The date is kept and the boxes show it
    // again.
    QTest::newRow("31 January to February is refused")
        << jan31 << QStringList {"start_month=2"} << jan31 << QList<int> {31, 1, 2021};
    // Setting the day to 28 first makes the later move to February valid.
    QTest::newRow("28 February: day first, then month")
        << jan31 << QStringList {"start_day=28", "start_month=2"} << QDate(2021, 2, 28)
        << QList<int> {28, 2, 2021};
    const QDate leapDay(2016, 2, 29);
    // 2015 has no 29 February, so the year is refused.
    QTest::newRow("29 February to a non-leap year is refused")
        << leapDay << QStringList {"start_year=2015"} << leapDay << QList<int> {29, 2, 2016};
    // "2020" is typed in full and confirmed with Return, which gives a valid date.
    QTest::newRow("29 February to a leap year, typed whole")
        << leapDay << QStringList {"start_year=2020"} << QDate(2020, 2, 29)
        << QList<int> {29, 2, 2020};
    // QDate has no year 0, so this year is refused.
    QTest::newRow("year 0 is refused")
        << leapDay << QStringList {"start_year=0"} << leapDay << QList<int> {29, 2, 2016};
    // An unset date takes the typed year with 1 January, and the day then moves it to 15 January
    // 2022.
    QTest::newRow("unset date takes a year")
        << QDate() << QStringList {"start_year=2022", "start_day=15"} << QDate(2022, 1, 15)
        << QList<int> {15, 1, 2022};
    // The day is refused while the date has no year. The boxes then show 1, 1 and 0.
    QTest::newRow("unset date refuses a day before its year")
        << QDate() << QStringList {"start_day=15"} << QDate() << QList<int> {1, 1, 0};
}

void TestPricePlan::oneDateEdits() {
    QFETCH(QDate, stored);
    QFETCH(QStringList, steps);
    QFETCH(QDate, result);
    QFETCH(QList<int>, shown);

    window();
    const QDate end(2030, 12, 31);
    // The end date is set far away and checked afterwards to show that the start boxes never touch
    // it.
    open(writePlanFile(QStringLiteral("dates.plan"), [&](PricePlan &plan) {
        plan.setIniDate(stored);
        plan.setEndDate(end);
    }));
    for (const QString &step : steps) {
        // parts[0] is the box name after "label_plan_", and parts[1] is the text to type and
        // confirm.
        const QStringList parts = step.split(QLatin1Char('='));
        auto *box = f.window->findChild<QSpinBox *>(QStringLiteral("label_plan_") + parts[0]);
        QVERIFY(box);
        typeInto(box, parts[1]);
    }

    QCOMPARE(plan()->iniDate(), result);
    QCOMPARE(plan()->endDate(), end);
    QCOMPARE((QList<int> {ui().label_plan_start_day->value(), ui().label_plan_start_month->value(),
                          ui().label_plan_start_year->value()}),
             shown);
    // A refused part counts as an edit all the same.
    QVERIFY(modified());
}

void TestPricePlan::hoursAndMinutes_data() {
    QTest::addColumn<QString>("field");
    // "paste:" then a text, "clear", or "type:" then digits.
    QTest::addColumn<QString>("action");
    // The minute fields are line edits and the hour fields spin boxes. stored is the time expected
    // at the edited end after the action.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QTime>("stored");

    // 75 is not a minute, so the paste is refused. The time stays 08:05 and the field is reset to
    // "5".
    QTest::newRow("paste of 75 puts back 5") << "start_minute"
                                             << "paste:75"
                                             << "5" << QTime(8, 5);
    QTest::newRow("paste of 30") << "start_minute"
                                 << "paste:30"
                                 << "30" << QTime(8, 30);
    // An emptied field reads as minute 0 while its text stays empty.
    QTest::newRow("emptied field is minute 0") << "start_minute"
                                               << "clear"
                                               << "" << QTime(8, 0);
    // Typed digit by digit without Return; each key is applied, giving 23:07.
    QTest::newRow("end minute typed") << "end_minute"
                                      << "type:07"
                                      << "07" << QTime(23, 7);
    // The hour box is confirmed with Return, and the end keeps its 59 minutes.
    QTest::newRow("end hour typed") << "end_hour"
                                    << "type:12"
                                    << "12" << QTime(12, 59);
}

void TestPricePlan::hoursAndMinutes() {
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QTime, stored);

    window();
    open(writePlanFile(QStringLiteral("times.plan")));
    QWidget *control = f.window->findChild<QWidget *>(QStringLiteral("label_plan_") + field);
    QVERIFY(control);
    // line is null only for the hour row. The paste and clear rows name minute fields, so line is
    // set whenever those branches use it.
    auto *line = qobject_cast<QLineEdit *>(control);
    if (line)
        line->selectAll();
    if (action.startsWith(QLatin1String("paste:"))) {
        // mid(6) drops "paste:". The pasted text replaces the selection made just above.
        QApplication::clipboard()->setText(action.mid(6));
        line->paste();
    } else if (action == QLatin1String("clear")) {
        QTest::keyClick(line, Qt::Key_Delete);
    } else if (auto *box = qobject_cast<QSpinBox *>(control)) {
        typeInto(box, action.mid(5));
    } else {
        // mid(5) drops "type:". These keys go to the minute line edit with no Return.
        QTest::keyClicks(line, action.mid(5));
    }

    const bool start = field.startsWith(QLatin1String("start"));
    QCOMPARE(start ? plan()->iniTime() : plan()->endTime(), stored);
    QCOMPARE(line ? line->text() : qobject_cast<QSpinBox *>(control)->text(), shown);
    QVERIFY(modified());

    // The other end keeps its time.
    QCOMPARE(start ? plan()->endTime() : plan()->iniTime(), start ? QTime(23, 59) : QTime(8, 5));
}

// buttonPrice selects an absolute price and buttonDelta a discount. Clicking the button of the
// current mode changes nothing. Clicking the other switches the mode and marks the plan modified,
// while the number and its display stay as they were.
void TestPricePlan::priceModes_data() {
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("clickPrice");
    QTest::addColumn<bool>("switched");

    QTest::newRow("price mode, PRICE") << true << true << false;
    QTest::newRow("price mode, DISCOUNT") << true << false << true;
    QTest::newRow("discount mode, DISCOUNT") << false << false << false;
    QTest::newRow("discount mode, PRICE") << false << true << true;
}

void TestPricePlan::priceModes() {
    QFETCH(bool, absolute);
    QFETCH(bool, clickPrice);
    QFETCH(bool, switched);

    window();
    open(writePlanFile(QStringLiteral("mode.plan"),
                       [&](PricePlan &plan) { plan.setAbsolutePrice(absolute); }));
    const double shownPrice = ui().label_plan_price->value();
    click(clickPrice ? ui().buttonPrice : ui().buttonDelta);

    const bool nowAbsolute = switched ? !absolute : absolute;
    QCOMPARE(plan()->absolutePrice(), nowAbsolute);
    QCOMPARE(modified(), switched);
    QCOMPARE(plan()->price(), 2.5);
    // The shown value is compared with itself before the click, so the check holds for any
    // currency.
    QCOMPARE(ui().label_plan_price->value(), shownPrice);
    QCOMPARE(ui().buttonPrice->styleSheet().contains(QLatin1String("botonPrecioCoins_2")),
             nowAbsolute);
    QCOMPARE(ui().buttonDelta->styleSheet().contains(QLatin1String("botonPrecioIncremento_2")),
             !nowAbsolute);
    QCOMPARE(ui().label_price_absolute_delta->styleSheet().contains(QLatin1String("iconoPrecio")),
             nowAbsolute);
}

// highestPulses is the largest whole number of pulses that stays within 999.99: 19999 × 0.05 =
// 999.95, 999 × 1 = 999 and 9 × 100 = 900. One more coin reaches 1000 in every row.
void TestPricePlan::priceClamp_data() {
    QTest::addColumn<double>("coin");
    QTest::addColumn<double>("highestPulses");

    QTest::newRow("coin 0.05") << 0.05 << 19999.0;
    QTest::newRow("coin 1") << 1.0 << 999.0;
    QTest::newRow("coin 100") << 100.0 << 9.0;
}

void TestPricePlan::priceClamp() {
    QFETCH(double, coin);
    QFETCH(double, highestPulses);

    const int currency = currencyWithCoin(coin);
    QVERIFY(currency >= 0);
    // The settings are written before window() is first called, and the step check below expects
    // the window to use this coin.
    WindowFixture::writeSettings(true, 1, currency);
    window();

    // Worth more than the box shows: it shows 999.99, and neither the display nor a currency
    // re-display stores that.
    const QString path = writePlanFile(QStringLiteral("dear.plan"),
                                       [](PricePlan &plan) { plan.setPrice(1000000); });
    // 1,000,000 pulses at any coin exceeds the box's maximum, so the box shows 999.99. Neither
    // showing it nor the currency re-display below writes that back, and the save in place keeps
    // 1,000,000.
    open(path);
    QCOMPARE(ui().label_plan_price->value(), 999.99);
    // The slot is called by name. invokeMethod returns false if no invokable method has that name,
    // and the QVERIFY then fails.
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "applySettingsCurrency"));
    QCOMPARE(ui().label_plan_price->value(), 999.99);
    QCOMPARE(plan()->price(), 1000000.0);
    QVERIFY(!modified());
    click(ui().buttonSavePricePlan);
    QCOMPARE(readPlanFile(path)->price(), 1000000.0);

    // One step up from the highest multiple of the coin stops at 999.99.
    open(writePlanFile(QStringLiteral("top.plan"),
                       [&](PricePlan &plan) { plan.setPrice(highestPulses); }));
    // One step is one coin. For coin 0.05, 999.95 goes to 1000.00 and is clamped to 999.99.
    QCOMPARE(ui().label_plan_price->singleStep(), coin);
    QTest::keyClick(ui().label_plan_price, Qt::Key_Up);
    QCOMPARE(ui().label_plan_price->value(), 999.99);
    // The clamped value is stored back as pulses, such as 19999.8 for coin 0.05. Since that is not
    // a whole number, it is compared digit for digit.
    QCOMPARE(exact(plan()->price()), exact(999.99 / coin));
    QVERIFY(modified());
}

void TestPricePlan::currencyRedisplay_data() {
    QTest::addColumn<bool>("editedBefore");
    QTest::newRow("unmodified plan") << false;
    QTest::newRow("modified plan") << true;
}

// A plan priced at 3 pulses is shown with coin 1, then with coin 0.05. The test checks that the
// re-display changes the view and the step but not the price or the modified flag.
void TestPricePlan::currencyRedisplay() {
    QFETCH(bool, editedBefore);

    WindowFixture::writeSettings(true, 1, currencyWithCoin(1));
    window();
    open(writePlanFile(QStringLiteral("coins.plan"), [](PricePlan &plan) { plan.setPrice(3); }));
    QCOMPARE(ui().label_plan_price->value(), 3.0);
    if (editedBefore)
        click(ui().buttonRepeatTuesday);

    // Another currency shows the same pulses in its money and steps by its coin; not an edit.
    WindowTest::settings(*f.window)->setCurrency(currencyWithCoin(0.05));
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "applySettingsCurrency"));
    // 3 pulses × 0.05 = 0.15. Re-displaying leaves the flag as it was: set only in the row that
    // clicked Tuesday.
    QCOMPARE(ui().label_plan_price->value(), 0.15);
    QCOMPARE(plan()->price(), 3.0);
    QCOMPARE(modified(), editedBefore);
    QCOMPARE(ui().label_plan_price->singleStep(), 0.05);

    QTest::keyClick(ui().label_plan_price, Qt::Key_Up);
    QCOMPARE(ui().label_plan_price->value(), 0.2);
    // 0.2 / 0.05 need not be exactly 4 in binary floating point, so the price is rounded to nine
    // decimals first.
    QCOMPARE(std::round(plan()->price() * 1e9) / 1e9, 4.0);
    QVERIFY(modified());
}

void TestPricePlan::comments_data() {
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("keptLength");

    // Typing stops at 120 characters. A 130-character text from the file stays whole, but a key
    // typed onto it is dropped.
    QTest::newRow("up to 120") << 100 << 20 << 120;
    QTest::newRow("the 121st character") << 120 << 1 << 120;
    QTest::newRow("a longer text from the file stays") << 130 << 1 << 130;
}

void TestPricePlan::comments() {
    QFETCH(int, storedLength);
    QFETCH(int, typed);
    QFETCH(int, keptLength);

    window();
    const QString storedText(storedLength, QLatin1Char('c'));
    open(writePlanFile(QStringLiteral("comments.plan"),
                       [&](PricePlan &plan) { plan.setComments(storedText); }));
    QCOMPARE(ui().commentsPricePlan->toPlainText(), storedText);
    QVERIFY(!modified());

    // The cursor moves to the end so the typed characters follow the stored text.
    ui().commentsPricePlan->moveCursor(QTextCursor::End);
    QTest::keyClicks(ui().commentsPricePlan, QString(typed, QLatin1Char('x')));
    QCOMPARE(plan()->comments().size(), keptLength);
    QCOMPARE(ui().commentsPricePlan->toPlainText(), plan()->comments());
    // Modified holds in every row, even where the typed key was dropped.
    QVERIFY(modified());
}

void TestPricePlan::saveInPlace() {
    window();
    const QString path = writePlanFile(QStringLiteral("place.plan"));
    open(path);
    click(ui().buttonRepeatTuesday);
    // Month 8 with the file's day 30 gives 30 August, a valid date, so the end becomes 2021-08-30.
    typeInto(ui().label_plan_end_month, QStringLiteral("8"));
    // Something the save must not put back: the tab is not refilled.
    ui().label_plan_name->setText(QStringLiteral("untouched"));

    click(ui().buttonSavePricePlan);
    // Only the open dialog was shown: saving a file that read in full writes in place without
    // asking. The id 4 from the file is kept.
    QCOMPARE(f.dialogs.calls.size(), 1);
    QVERIFY(!modified());
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("untouched"));
    const auto stored = readPlanFile(path);
    QCOMPARE(stored->daysOfWeek(), (QList<int> {1, 3, 7, 2}));
    QCOMPARE(stored->endDate(), QDate(2021, 8, 30));
    QCOMPARE(stored->id(), 4);
}

void TestPricePlan::failedWrites_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save in place") << false;
    QTest::newRow("save as") << true;
}

void TestPricePlan::failedWrites() {
    QFETCH(bool, saveAs);

    window();
    const QString path = writePlanFile(QStringLiteral("gone.plan"));
    open(path);
    click(ui().buttonRepeatTuesday);
    // A folder where the file should be: nothing can be written there.
    const QString target = saveAs ? planPath(QStringLiteral("folder.plan")) : path;
    // For save in place the file itself is removed, and a folder takes its path.
    if (!saveAs)
        QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(target));

    if (saveAs)
        f.dialogs.answerSaveFile(target);
    // For Save As the name is answered first, then the warning about the failed write.
    f.dialogs.answerWarning();
    click(saveAs ? ui().buttonSavePricePlanAs : ui().buttonSavePricePlan);
    QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("Warning"));
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    QVERIFY(modified());
    // After a failed write, Save As does not adopt the new path; the plan keeps gone.plan and
    // stays modified.
    QCOMPARE(plan()->path(), path);
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("gone.plan"));
}

void TestPricePlan::fileReadInPart() {
    window();
    const QString whole = writePlanFile(QStringLiteral("whole.plan"));
    QByteArray bytes = WindowFixture::fileBytes(whole);
    // The file is cut just before the day 3 entry, so only day 1 is read back.
    bytes.truncate(bytes.indexOf("<Day>3</Day>"));
    const QString path = planPath(QStringLiteral("cut.plan"));
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(bytes);
    cut.close();

    // The open yields two dialogs, the file dialog and the warning; the partial plan is shown but
    // not marked modified.
    open(path, true);
    QCOMPARE(f.dialogs.calls.size(), 2);
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    QCOMPARE(ui().label_plan_name->text(), QStringLiteral("cut.plan"));
    QCOMPARE(selected(dayButtons(), dayOn, dayOff), QList<int> {1});
    QVERIFY(!modified());

    // Save does not overwrite what was not read: it asks for a name, once.
    const QString copy = planPath(QStringLiteral("mended.plan"));
    f.dialogs.answerSaveFile(copy);
    // A file read only in part is not saved in place. Save asks for a name, leaves cut.plan's
    // bytes as they were, and moves the plan to the new path.
    click(ui().buttonSavePricePlan);
    QCOMPARE(f.dialogs.calls.last().kind, ScriptedDialogs::SaveFile);
    QCOMPARE(WindowFixture::fileBytes(path), bytes);
    QCOMPARE(plan()->path(), copy);
    QCOMPARE(readPlanFile(copy)->daysOfWeek(), QList<int> {1});

    click(ui().buttonRepeatFriday);
    click(ui().buttonSavePricePlan);
    // The plan now lives at mended.plan, so this save writes in place with no new dialog; three
    // calls in all.
    QCOMPARE(f.dialogs.calls.size(), 3);
    QCOMPARE(readPlanFile(copy)->daysOfWeek(), (QList<int> {1, 5}));
}

void TestPricePlan::fileThatDoesNotOpen() {
    window();
    // A missing file gives the same warning as a partial read. The plan keeps an empty path, while
    // the frame and comments become usable.
    open(planPath(QStringLiteral("missing.plan")), true);
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    QVERIFY(plan()->path().isEmpty());
    QVERIFY(!ui().frame_plan->isHidden());
    QVERIFY(ui().commentsPricePlan->isEnabled());
    QCOMPARE(ui().label_plan_name->text(), QString());

    // The minutes ignore it; the other fields act on it; the saves do nothing.
    ui().label_plan_start_minute->setText(QStringLiteral("30"));
    // With an empty path the start minute ignores the typed text, as in startsWithoutPlan.
    QVERIFY(!plan()->iniTime().isValid());
    QVERIFY(!modified());
    click(ui().buttonSelectProgram3);
    QCOMPARE(plan()->programs(), QList<int> {3});
    QVERIFY(modified());
    click(ui().buttonSavePricePlan);
    click(ui().buttonSavePricePlanAs);
    // Both saves end without a dialog: the only calls are the open and its warning.
    QCOMPARE(f.dialogs.calls.size(), 2);
}

// QTEST_MAIN makes the application object that widgets and the clipboard need. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPricePlan)
#include "tst_priceplan.moc"
