/*
 * Checks that selecting each tab of the main window sets the window and panel background style
 * sheets that the tab's contents call for. Each data row of backgrounds prepares only the tab it
 * targets, through the WindowTest accessors and the form's lists. It then switches to that tab
 * from another tab, with a stale panel picture already in place. It compares both frames' style
 * sheets, the recorded current tab and the modified flags. The fixture is started once for the run
 * and set up and torn down around every test function, and two further tests cover a phase library
 * with no current row and tab indexes out of range.
 */
#include "tabbackgrounds.h"
#include "windowtest.h"

#include <phase.h>
#include <programliterals.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Rows of a list and the phases they stand for, as the tabs' fills leave them.
QList<Phase *> phasesOfTypes(const QList<int> &types) {
    // Builds one Phase per listed type, in the same order, so list row i stands for the phase of
    // types[i].
    QList<Phase *> phases;
    for (int type : types) {
        auto *phase = new Phase;
        phase->setPhaseType(type);
        phases.append(phase);
    }
    return phases;
}

// Rows are labelled 1 to count. A currentRow of -1 leaves the list with no current row, which the
// "no row" and "empty library" rows rely on.
void fillRows(QListWidget *list, int count, int currentRow) {
    for (int row = 0; row < count; ++row)
        list->addItem(QString::number(row + 1));
    list->setCurrentRow(currentRow);
}

} // namespace

class TestTabSwitching : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is started once for the whole run, while setUp and tearDown wrap each test
    // function so that no window carries over between them.
    void initTestCase() { WindowFixture::start(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void backgrounds_data();
    void backgrounds();
    void libraryWithoutCurrentRowHidesThePhase();
    void indexOutsideTheTabsChangesNothing();

private:
    WindowFixture fixture;
};

void TestTabSwitching::backgrounds_data() {
    // This is the index passed to setCurrentIndex, and the window records it one higher as
    // currentTab.
    QTest::addColumn<int>("tab");
    // The documents and lists behind the tab.
    QTest::addColumn<QList<int>>("phaseTypes");
    // The row selected in the tab's list, or -1 for none. For the configuration tab it is the
    // pressed page row.
    QTest::addColumn<int>("currentRow");
    // Whether the tab's document gets a non-empty path. mode applies only to tab 4 and
    // historicalPage only to tab 3.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("historicalPage");
    QTest::addColumn<bool>("popupOpen");
    // window and panel are the style sheets expected on background_frame and background_frame_2.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");

    using namespace TabBackgrounds;
    using namespace PhaseType;
    // Rows that expect the panel cleared compare it against this empty string.
    const QString none;
    QTest::newRow("programs, no phases")
        << 0 << QList<int>() << -1 << false << 0 << 1 << false << programs() << none;
    QTest::newRow("programs, spin") << 0 << QList<int> {Washing, Spin} << 1 << false << 0 << 1
                                    << false << programs() << spinPanel();
    QTest::newRow("programs, washing") << 0 << QList<int> {Washing, Spin} << 0 << false << 0 << 1
                                       << false << programs() << washingPanel();
    // A phase of type NotExisting gets no panel on the programs tab but the washing panel in the
    // library, as these two rows expect.
    QTest::newRow("programs, type 0")
        << 0 << QList<int> {NotExisting} << 0 << false << 0 << 1 << false << programs() << none;
    QTest::newRow("programs, no row")
        << 0 << QList<int> {Rinse} << -1 << false << 0 << 1 << false << programs() << none;
    QTest::newRow("phases, empty library")
        << 1 << QList<int>() << -1 << false << 0 << 1 << false << phases() << none;
    QTest::newRow("phases, type 0") << 1 << QList<int> {NotExisting} << 0 << false << 0 << 1
                                    << false << phases() << washingPanel();
    QTest::newRow("phases, spin") << 1 << QList<int> {Soaking, Spin} << 1 << false << 0 << 1
                                  << false << phases() << spinPanel();
    QTest::newRow("phases, pop-up open")
        << 1 << QList<int> {Spin} << 0 << false << 0 << 1 << true << phases() << newPhasePopup();
    QTest::newRow("rabc") << 2 << QList<int>() << -1 << true << 0 << 1 << false << rabc() << none;
    // The historical picture changes only when a file is loaded and page 3 is shown. When
    // unloaded, or on page 2, the plain historical picture stays.
    QTest::newRow("historical, not loaded, page 3")
        << 3 << QList<int>() << -1 << false << 0 << 3 << false << historical() << none;
    QTest::newRow("historical, page 3")
        << 3 << QList<int>() << -1 << true << 0 << 3 << false << historicalPage3() << none;
    QTest::newRow("historical, page 2")
        << 3 << QList<int>() << -1 << true << 0 << 2 << false << historical() << none;
    // On the configuration tab, row 8 gives no panel when unloaded, and with a loaded file modes 1
    // and 2 give different pictures. Row 0 maps to configPage(0, 1) and row 9 to its own picture.
    QTest::newRow("config, not loaded")
        << 4 << QList<int>() << 8 << false << 1 << 1 << false << config() << none;
    QTest::newRow("config, first page")
        << 4 << QList<int>() << 0 << true << 1 << 1 << false << config() << configPage(0, 1);
    QTest::newRow("config, screen items OPL")
        << 4 << QList<int>() << 8 << true << 1 << 1 << false << config()
        << QStringLiteral("background-image: url(:/Config/05Config/10/fondoConfig10OPL.png);");
    QTest::newRow("config, screen items automatic")
        << 4 << QList<int>() << 8 << true << 2 << 1 << false << config()
        << QStringLiteral("background-image: url(:/Config/05Config/10/fondoConfig10auto.png);");
    QTest::newRow("config, last page")
        << 4 << QList<int>() << 9 << true << 1 << 1 << false << config()
        << QStringLiteral("background-image: url(:/Config/05Config/11/fondoConfig11.png);");
    QTest::newRow("price plan, none")
        << 5 << QList<int>() << -1 << false << 0 << 1 << false << pricePlanEmpty() << none;
    QTest::newRow("price plan, loaded")
        << 5 << QList<int>() << -1 << true << 0 << 1 << false << pricePlanLoaded() << none;
}

void TestTabSwitching::backgrounds() {
    QFETCH(int, tab);
    QFETCH(QList<int>, phaseTypes);
    QFETCH(int, currentRow);
    QFETCH(bool, loaded);
    QFETCH(int, mode);
    QFETCH(int, historicalPage);
    QFETCH(bool, popupOpen);
    QFETCH(QString, window);
    QFETCH(QString, panel);

    MainWindow &mainWindow = fixture.makeWindow();
    MainWindowForm &ui = fixture.ui();
    // The loaded column becomes a non-empty path for the historical, configuration and price plan
    // documents.
    const QString path = loaded ? QStringLiteral("loaded") : QString();
    if (tab == 0) {
        WindowTest::program(mainWindow)->setPhases(phasesOfTypes(phaseTypes));
        fillRows(ui.listWidget, phaseTypes.size(), currentRow);
    } else if (tab == 1) {
        // The working folder has no library: the list starts empty.
        WindowTest::phaseLibrary(mainWindow)->setPhases(phasesOfTypes(phaseTypes));
        fillRows(ui.listWidgetPhaseLibrary, phaseTypes.size(), currentRow);
        // A checked create button stands for an open pop-up, which the "pop-up open" row expects
        // to see shown as the panel.
        ui.buttonCreatePhase->setChecked(popupOpen);
    } else if (tab == 3) {
        WindowTest::historical(mainWindow)->setPath(path);
        WindowTest::state(mainWindow).historicalPage = historicalPage;
    } else if (tab == 4) {
        WindowTest::config(mainWindow)->setPath(path);
        WindowTest::config(mainWindow)->setMode(mode);
        // The row pressed, as the page list takes a press: the tab shows that row's page.
        ui.listWidget_Config_Washer->setCurrentRow(currentRow);
        // The slot is called by name with the row's model index, the way a press on the list would
        // call it.
        QMetaObject::invokeMethod(
            &mainWindow, "on_listWidget_Config_Washer_pressed",
            Q_ARG(QModelIndex, ui.listWidget_Config_Washer->model()->index(currentRow, 0)));
    } else if (tab == 5) {
        WindowTest::pricePlan(mainWindow)->setPath(path);
    }

    // Coming from a tab that leaves a panel picture behind: the new tab must replace it.
    ui.background_frame_2->setStyleSheet(TabBackgrounds::configPage(3, 1));
    ui.tabWidget->setCurrentIndex(tab == 4 ? 0 : 4);
    // The stale picture is set again because the intermediate switch may have replaced it.
    ui.background_frame_2->setStyleSheet(TabBackgrounds::configPage(3, 1));
    ui.tabWidget->setCurrentIndex(tab);

    // currentTab counts from 1, so tab index 0 is recorded as 1.
    QCOMPARE(WindowTest::state(mainWindow).currentTab, tab + 1);
    QCOMPARE(ui.background_frame->styleSheet(), window);
    QCOMPARE(ui.background_frame_2->styleSheet(), panel);
    const WindowState &state = mainWindow.windowState();
    // Changing tabs alone must leave every document unmodified.
    QVERIFY(!state.programModified && !state.phaseLibraryModified && !state.configModified
            && !state.pricePlanModified);
}

// The library has rows but none is current, so the library tab must clear the panel and hide the
// phase controls.
void TestTabSwitching::libraryWithoutCurrentRowHidesThePhase() {
    MainWindow &mainWindow = fixture.makeWindow();
    MainWindowForm &ui = fixture.ui();
    WindowTest::phaseLibrary(mainWindow)->setPhases(phasesOfTypes({PhaseType::Washing}));
    fillRows(ui.listWidgetPhaseLibrary, 1, -1);
    const QList<QWidget *> phaseControls {ui.label_phase_name, ui.frame_create_new,
                                          ui.frame_spinning_phases, ui.frame_washing_phases};
    // The controls are shown first, so only the tab switch can have hidden them.
    for (QWidget *widget : phaseControls)
        widget->show();

    ui.tabWidget->setCurrentIndex(1);

    QCOMPARE(ui.background_frame_2->styleSheet(), QString());
    for (QWidget *widget : phaseControls)
        QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
}

void TestTabSwitching::indexOutsideTheTabsChangesNothing() {
    MainWindow &mainWindow = fixture.makeWindow();
    MainWindowForm &ui = fixture.ui();
    // Index 2 is recorded as tab 3 with the RABC window picture, and the out-of-range calls below
    // must keep both.
    ui.tabWidget->setCurrentIndex(2);
    // invokeMethod returns true only when it found and called the slot, so these checks confirm
    // the calls ran. The comparisons below carry the test.
    QVERIFY(QMetaObject::invokeMethod(&mainWindow, "programTabsClicked", Q_ARG(int, 6)));
    QVERIFY(QMetaObject::invokeMethod(&mainWindow, "programTabsClicked", Q_ARG(int, -1)));
    QCOMPARE(mainWindow.windowState().currentTab, 3);
    QCOMPARE(ui.background_frame->styleSheet(), TabBackgrounds::rabc());
}

// QTEST_MAIN builds the application object that the widgets need.
QTEST_MAIN(TestTabSwitching)
#include "tst_tabswitching.moc"
