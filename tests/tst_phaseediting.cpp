// Editing the shown phase through the value fields, parameter buttons and dosage columns, on the
// Programs tab and on its twin panel of the Phases tab. Every case runs on both tabs: the tests
// name the Programs tab's controls and reach the twins through twinName().
#include "windowtest.h"

#include <dosage.h>
#include <phase.h>
#include <programliterals.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <climits>

namespace {

// The Phases tab's name of a Programs-tab phase control.
QString twinName(const QString &name, bool library) {
    // On the Programs tab a control is looked up under its own name, so the mapping applies only
    // to the Phases tab.
    if (!library)
        return name;
    // The cold icon is the one twin that swaps its suffix instead of gaining one.
    if (name == QLatin1String("icon_cold_programs"))
        return QStringLiteral("icon_cold_phases");
    // This matches "buttonWaterOutput" with no suffix or with a single-digit suffix, such as
    // "buttonWaterOutput_4", and captures the digit.
    const QRegularExpressionMatch output
        = QRegularExpression(QStringLiteral("^buttonWaterOutput(?:_(\\d))?$")).match(name);
    if (output.hasMatch()) {
        const QString number = output.captured(1);
        // The bare name stands for output button 1. So "buttonWaterOutput" becomes
        // "buttonWaterOutput_phases_1" and "buttonWaterOutput_4" becomes
        // "buttonWaterOutput_phases_4".
        return QStringLiteral("buttonWaterOutput_phases_") + (number.isEmpty() ? "1" : number);
    }
    // mid(13) drops the 13 characters of "label_dosage_", so "label_dosage_2" becomes
    // "label_dosage_phases_2".
    if (name.startsWith(QLatin1String("label_dosage_")))
        return QStringLiteral("label_dosage_phases_") + name.mid(13);
    // Every other control gains a suffix, e.g. "labelTime" becomes "labelTime_phases" and
    // "doseButtonActive2" becomes "doseButtonActive2_phases".
    return name + QStringLiteral("_phases");
}

// These texts match the row names that addTabRows() gives, so plain and formatted rows of a test
// share one prefix.
const char *tabName(bool library) {
    return library ? "Phases tab" : "Programs tab";
}

// A data row of the tab's case name, its first column the tab.
QTestData &tabRow(bool library, const char *name) {
    // The row is named like "Phases tab: 20 is warm" and gets only the library column. The caller
    // streams the remaining columns in the order its _data function declared them.
    return QTest::addRow("%s: %s", tabName(library), name) << library;
}

// A washing phase of 10 minutes at 50 °C with cold water, output D1 and no dosage.
Phase *washingPhase() {
    // The phase is created without a parent and handed to the window through show(). The tests
    // keep the pointer to read what the window stored.
    auto *phase = new Phase;
    phase->setPhaseType(PhaseType::Washing);
    phase->setPhaseName(QStringLiteral("Wash"));
    phase->setTime(10);
    phase->setTemperature(50);
    // Level and both speeds start at 2, so one click on a step button gives a visible change, e.g.
    // level 2 becomes 3.
    phase->setLevel(2);
    phase->setSpeedWashing(2);
    phase->setSpeedSpin(2);
    phase->setWashingRateMove(12);
    phase->setWashingRateStop(4);
    phase->setInputColdWater(true);
    phase->setWaterOutput(WaterOutput::D1);
    return phase;
}

Phase *spinPhase() {
    // Every value equals washingPhase(), so a test on the spinning frame starts from the same
    // numbers and differs only in type and name.
    Phase *phase = washingPhase();
    phase->setPhaseType(PhaseType::Spin);
    phase->setPhaseName(QStringLiteral("Spin"));
    return phase;
}

// Numbers are returned in the phase's own list order, so a comparison also checks where a re-added
// dosage landed, e.g. {1, 3, 2}.
QList<int> dosageNumbers(const Phase &phase) {
    QList<int> numbers;
    for (const Dosage *dosage : phase.dosages())
        numbers.append(dosage->number());
    return numbers;
}

// This returns the first dosage with that number, or nullptr when the column has none.
Dosage *dosageOf(const Phase &phase, int number) {
    for (Dosage *dosage : phase.dosages()) {
        if (dosage->number() == number)
            return dosage;
    }
    return nullptr;
}

// Water inputs as bits, in the order cold, hot, auxiliary, T1, T2, T3, regulation.
constexpr int Cold = 1, Hot = 2, Aux = 4, T1 = 8, T2 = 16, T3 = 32, Regulation = 64;

// This packs the seven flags into one int, so a single QCOMPARE checks them all. For example, cold
// with T3 gives 1 | 32 = 33.
int inputsOf(const Phase &phase) {
    return (phase.inputColdWater() ? Cold : 0) | (phase.inputHotWater() ? Hot : 0)
        | (phase.inputAuxiliar() ? Aux : 0) | (phase.inputT1() ? T1 : 0)
        | (phase.inputT2() ? T2 : 0) | (phase.inputT3() ? T3 : 0)
        | (phase.inputRegulation() ? Regulation : 0);
}

// This is the inverse of inputsOf(). Each masked bit converts to bool, so any nonzero result
// switches its input on.
void setInputs(Phase *phase, int inputs) {
    phase->setInputColdWater(inputs & Cold);
    phase->setInputHotWater(inputs & Hot);
    phase->setInputAuxiliar(inputs & Aux);
    phase->setInputT1(inputs & T1);
    phase->setInputT2(inputs & T2);
    phase->setInputT3(inputs & T3);
    phase->setInputRegulation(inputs & Regulation);
}

// This maps a field name from plainSwitches_data() to its getter.
bool switchOf(const Phase &phase, const QString &field) {
    if (field == QLatin1String("fillMovement"))
        return phase.fillMovement();
    if (field == QLatin1String("drainMovement"))
        return phase.drainMovement();
    if (field == QLatin1String("thermalShutdown"))
        return phase.thermalShutdown();
    if (field == QLatin1String("stopProgram"))
        return phase.stopProgram();
    if (field == QLatin1String("optimalDistribution"))
        return phase.optimalDistribution();
    if (field == QLatin1String("loosenClumps"))
        return phase.loosenClumps();
    // qFatal() does not return, so a data row with a mistyped field aborts the run instead of
    // reading some other switch.
    qFatal("unknown switch");
}

// Any name other than the first two reads the spin speed, which is how "speedSpin" is served.
int stepOf(const Phase &phase, const QString &field) {
    if (field == QLatin1String("speedWashing"))
        return phase.speedWashing();
    if (field == QLatin1String("level"))
        return phase.level();
    return phase.speedSpin();
}

// This falls through the same way as stepOf(), so the two stay in step for "speedSpin".
void setStep(Phase *phase, const QString &field, int value) {
    if (field == QLatin1String("speedWashing"))
        phase->setSpeedWashing(value);
    else if (field == QLatin1String("level"))
        phase->setLevel(value);
    else
        phase->setSpeedSpin(value);
}

QString washingPicture(const QString &file) {
    // Expected style sheet of a washing-parameter button, e.g. washingPicture("botonON_2.png")
    // gives "background-image: url(:/Programs/01_Programas/ParametrosLAVADO/botonON_2.png);".
    return QStringLiteral("background-image: url(:/Programs/01_Programas/ParametrosLAVADO/%1);")
        .arg(file);
}

// Marks a library row as never edited, so that a test sees whether an edit names its row.
const int untouchedRow = -7;

} // namespace

// Each test sets the tab it runs on, lets show() build a window around one phase, drives a
// control, and then reads both the phase object and the widgets. The fixture owns the window
// between init() and cleanup().
class TestPhaseEditing : public QObject
{
    Q_OBJECT

private slots:
    // The fixture's start() runs once, before the first test.
    void initTestCase() { WindowFixture::start(); }
    void init() {
        // setUp() and tearDown() bracket every data row, so each row gets a window of its own.
        fixture.setUp();
        // Tests without a library column therefore run on the Programs tab unless they set the
        // member themselves.
        library = false;
    }
    void cleanup() { fixture.tearDown(); }

    void phaseTemperature_data();
    void phaseTemperature();
    void coolTemperatureField_data();
    void coolTemperatureField();
    void coolSwitches_data();
    void coolSwitches();
    void numberFields_data();
    void numberFields();
    void stepButtons_data();
    void stepButtons();
    void spinSpeedCaption_data();
    void spinSpeedCaption();
    void waterInputs_data();
    void waterInputs();
    void waterOutput_data();
    void waterOutput();
    void plainSwitches_data();
    void plainSwitches();
    void dosageSwitch_data();
    void dosageSwitch();
    void dosageStartCarriedOver_data();
    void dosageStartCarriedOver();
    void startCycle_data();
    void startCycle();
    void dosageBoxes_data();
    void dosageBoxes();
    void phaseTimeLowersDelays_data();
    void phaseTimeLowersDelays();
    void typedPhaseTimeCountsWhole_data();
    void typedPhaseTimeCountsWhole();
    void noCurrentRowChangesNothing_data();
    void noCurrentRowChangesNothing();
    void showingIsNoEdit_data();
    void showingIsNoEdit();
    void temperatureWithoutProgram();
    void libraryEditIsAskedAboutOnLeavingItsRow();
    void mouseReleaseRunsTheSlot();
    void slotsAnswerTheirControls_data();
    void slotsAnswerTheirControls();
    void noSlotIsLeftUnconnected();

private:
    void addTabRows();
    // Builds the window and shows a filler phase in row 0 and phase in row 1, row 1 current.
    Phase *show(Phase *phase, bool celsius = true);
    // The lookup goes through twinName(), so every test names only Programs-tab controls. A
    // missing control stops the run with its Phases-tab name rather than leaving a null pointer to
    // dereference.
    template<class T> T *control(const QString &programsName) {
        T *found = fixture.window->findChild<T *>(twinName(programsName, library));
        if (!found)
            qFatal("no control %s", qPrintable(twinName(programsName, library)));
        return found;
    }
    QPushButton *button(const QString &name) { return control<QPushButton>(name); }
    QSpinBox *box(const QString &name) { return control<QSpinBox>(name); }
    // Each tab shows its phases in its own list widget, and all row presses and current-row checks
    // go through this one.
    QListWidget *list() {
        MainWindowForm &ui = fixture.ui();
        return library ? ui.listWidgetPhaseLibrary : ui.listWidget;
    }
    // A label of the phase's row in the tab's list.
    QString rowText(const char *label) {
        // Row 1 holds the phase under test, as set up by show(). The labels live in the widget set
        // on that item, not in the item's text.
        QWidget *row = list()->itemWidget(list()->item(1));
        return row->findChild<QLabel *>(QLatin1String(label))->text();
    }
    void verifyEdited(bool edited);

    WindowFixture fixture;
    bool library = false;
};

// Used by tests whose only variable is the tab. It yields rows named "Programs tab" and "Phases
// tab".
void TestPhaseEditing::addTabRows() {
    QTest::addColumn<bool>("library");
    QTest::newRow("Programs tab") << false;
    QTest::newRow("Phases tab") << true;
}

Phase *TestPhaseEditing::show(Phase *phase, bool celsius) {
    // The Fahrenheit setting is written before makeWindow() is called, so the window that is built
    // afterwards is the one that meets it.
    if (!celsius)
        WindowFixture::writeSettings(false, 1, 27);
    MainWindow &window = fixture.makeWindow();
    // The filler phase gives the list a second row, so that tests can leave the edited row and
    // come back to it.
    const QList<Phase *> phases = {washingPhase(), phase};
    if (library) {
        WindowTest::phaseLibrary(window)->setPhases(phases);
        // Both fill methods are reached by name through the meta-object, as the test cannot call
        // them directly.
        QMetaObject::invokeMethod(&window, "paint_phase_tab");
    } else {
        Program *program = WindowTest::program(window);
        program->setPath(WindowFixture::documentPath(DocumentKind::Program, "test.prg"));
        for (Phase *each : phases)
            program->addPhase(each);
        // The Programs tab is filled from the program in memory after all phases have been added
        // to it.
        QMetaObject::invokeMethod(&window, "setProgramTabInfoFromProgramInMemory");
    }
    // A press on row 1, as the mouse gives it: the row becomes current, then it is shown.
    list()->setCurrentRow(1);
    // setCurrentRow() does not emit pressed(), so the signal is sent by hand to run the window's
    // own display of the row.
    emit list()->pressed(list()->model()->index(1, 0));
    WindowState &state = WindowTest::state(window);
    // If filling the controls already set a modified flag, every later verifyEdited() would say
    // nothing, so the run stops here.
    if (state.programModified || state.phaseLibraryModified)
        qFatal("showing a phase marked it edited");
    // The sentinel is set only after showing, so that verifyEdited() can tell an edit that records
    // row 1 from one that records nothing.
    state.lastEditedLibraryRow = untouchedRow;
    // Returning the same pointer lets a test write show(washingPhase()) and keep the phase in one
    // step.
    return phase;
}

// Exactly one flag belongs to each tab. An edit on the Phases tab must set phaseLibraryModified
// and the row 1 mark. An edit on the Programs tab sets only programModified and leaves the row at
// -7.
void TestPhaseEditing::verifyEdited(bool edited) {
    const WindowState &state = WindowTest::state(*fixture.window);
    QCOMPARE(state.programModified, edited && !library);
    QCOMPARE(state.phaseLibraryModified, edited && library);
    QCOMPARE(state.lastEditedLibraryRow, edited && library ? 1 : untouchedRow);
}

void TestPhaseEditing::phaseTemperature_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("cool");
    QTest::addColumn<int>("entered");
    QTest::addColumn<double>("storedTemperature");
    QTest::addColumn<bool>("coldIcon");
    QTest::addColumn<int>("coolMaximum");
    QTest::addColumn<int>("coolValue");
    QTest::addColumn<double>("storedCool");
    QTest::addColumn<QString>("rowTemperature");

    // Columns after the tab: unit, stored temperature and cooling, the value entered, then what is
    // expected. In Celsius, 19 and below counts as cold: it stores 0, shows the icon and blanks
    // the row. Cooling keeps its value but never exceeds the temperature, and it ends at 40.
    for (bool library : {false, true}) {
        tabRow(library, "19 is cold")
            << true << 50.0 << 0.0 << 19 << 0.0 << true << 0 << 0 << 0.0 << "";
        tabRow(library, "20 is warm")
            << true << 50.0 << 0.0 << 20 << 20.0 << false << 0 << 0 << 0.0 << "20";
        tabRow(library, "no cooling stays closed")
            << true << 50.0 << 0.0 << 60 << 60.0 << false << 0 << 0 << 0.0 << "60";
        tabRow(library, "heating opens cooling")
            << true << 50.0 << 45.0 << 70 << 70.0 << false << 70 << 45 << 45.0 << "70";
        tabRow(library, "cooling follows down")
            << true << 70.0 << 60.0 << 50 << 50.0 << false << 50 << 50 << 50.0 << "50";
        tabRow(library, "41 keeps cooling")
            << true << 70.0 << 60.0 << 41 << 41.0 << false << 41 << 41 << 41.0 << "41";
        tabRow(library, "40 ends cooling")
            << true << 70.0 << 60.0 << 40 << 40.0 << false << 0 << 0 << 0.0 << "40";
        tabRow(library, "cold ends cooling")
            << true << 70.0 << 60.0 << 19 << 0.0 << true << 0 << 0 << 0.0 << "";
        tabRow(library, "67 F is cold")
            << false << 50.0 << 0.0 << 67 << 0.0 << true << 0 << 0 << 0.0 << "";
        tabRow(library, "68 F is 20 C")
            << false << 50.0 << 0.0 << 68 << 20.0 << false << 0 << 0 << 0.0 << "68";
        // In Fahrenheit the stored Celsius is a whole number. 100 °F is 37.8 °C and stores 37, and
        // the row converts 37 back to 98.6 and shows "98", not the 100 typed.
        tabRow(library, "100 F is 37 C")
            << false << 50.0 << 0.0 << 100 << 37.0 << false << 0 << 0 << 0.0 << "98";
        // 106 °F is 41.1 °C, just above the 40 at which cooling ends, so cooling survives at 41
        // and its field shows 106. 105 °F is 40.6 °C, stored as 40, which ends it.
        tabRow(library, "106 F keeps cooling")
            << false << 70.0 << 60.0 << 106 << 41.0 << false << 106 << 106 << 41.0 << "105";
        tabRow(library, "105 F ends cooling")
            << false << 70.0 << 60.0 << 105 << 40.0 << false << 0 << 0 << 0.0 << "104";
    }
}

void TestPhaseEditing::phaseTemperature() {
    QFETCH(bool, library);
    QFETCH(bool, celsius);
    QFETCH(double, temperature);
    QFETCH(double, cool);
    QFETCH(int, entered);
    // The fetched local shadows the member, and show() and control() read the member, so the
    // member is set explicitly.
    this->library = library;
    Phase *phase = washingPhase();
    phase->setTemperature(temperature);
    phase->setCoolTemperature(cool);
    show(phase, celsius);

    // setValue() emits valueChanged like a step of the field would, so the window's handler runs.
    box("labelTemperature")->setValue(entered);

    QTEST(phase->temperature(), "storedTemperature");
    // isHidden() is used because the window is never shown here, and isVisible() would then be
    // false for every control.
    QTEST(!control<QLabel>("icon_cold_programs")->isHidden(), "coldIcon");
    QSpinBox *coolBox = box("labelCoolTemperature");
    QTEST(coolBox->maximum(), "coolMaximum");
    QTEST(coolBox->value(), "coolValue");
    QTEST(phase->coolTemperature(), "storedCool");
    // Cooling never lies below its lowest temperature while it is on.
    QCOMPARE(coolBox->minimum(), phase->coolTemperature() > 0 ? (celsius ? 30 : 86) : 0);
    const bool cooling = phase->coolTemperature() > 0;
    // The On and Off pictures mirror each other: the button matching the current state carries _2
    // and the other carries _1.
    QCOMPARE(button("buttonCoolTemperatureOn")->styleSheet(),
             washingPicture(cooling ? "botonON_2.png" : "botonON_1.png"));
    QCOMPARE(button("buttonCoolTemperatureOff")->styleSheet(),
             washingPicture(cooling ? "botonOFF_1.png" : "botonOFF_2.png"));
    QTEST(rowText("label_phase_temp"), "rowTemperature");
    // Every row counts as an edit, including a cold entry that stores 0.
    verifyEdited(true);
}

void TestPhaseEditing::coolTemperatureField_data() {
    addTabRows();
}

void TestPhaseEditing::coolTemperatureField() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = washingPhase();
    phase->setTemperature(70);
    phase->setCoolTemperature(60);
    show(phase, false);
    // The stored 60 °C is shown in Fahrenheit as 140.
    QCOMPARE(box("labelCoolTemperature")->value(), 140);

    // A step of the cool field stores whole degrees Celsius.
    box("labelCoolTemperature")->setValue(95);

    // 95 °F is exactly 35 °C, so no rounding is involved.
    QCOMPARE(phase->coolTemperature(), 35.0);
    verifyEdited(true);
}

void TestPhaseEditing::coolSwitches_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("cool");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<double>("storedCool");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("edited");

    const QString on = QStringLiteral("buttonCoolTemperatureOn");
    const QString off = QStringLiteral("buttonCoolTemperatureOff");
    for (bool library : {false, true}) {
        // The Programs tab takes a refused On as no click; the library counts it.
        tabRow(library, "on at 40 refused")
            << true << 40.0 << 0.0 << on << 0.0 << 0 << 0 << 0 << library;
        // On copies the phase temperature into cooling. The field then runs from 30 up to that
        // temperature, 41 here. At 40 the switch is refused, matching the limit at which cooling
        // ends.
        tabRow(library, "on at 41") << true << 41.0 << 0.0 << on << 41.0 << 30 << 41 << 41 << true;
        tabRow(library, "on at 60 C shown in F")
            << false << 60.0 << 0.0 << on << 60.0 << 86 << 140 << 140 << true;
        // Cooling stored below 0 by a file shows Off, and is off.
        tabRow(library, "on after a negative cool")
            << true << 50.0 << -5.0 << on << 50.0 << 30 << 50 << 50 << true;
        // A temperature past the int range stores unchanged, while the field's maximum and value
        // stop at INT_MAX.
        tabRow(library, "on above every field")
            << true << 1e10 << 0.0 << on << 1e10 << 30 << INT_MAX << INT_MAX << true;
        // On while cooling is already on keeps the stored 50 instead of resetting it to the
        // temperature of 70.
        tabRow(library, "on when on")
            << true << 70.0 << 50.0 << on << 50.0 << 30 << 50 << 50 << true;
        // Off stores 0 and shrinks the field to the range 0..0.
        tabRow(library, "off") << true << 70.0 << 50.0 << off << 0.0 << 0 << 0 << 0 << true;
        tabRow(library, "off in F") << false << 70.0 << 50.0 << off << 0.0 << 0 << 0 << 0 << true;
    }
}

void TestPhaseEditing::coolSwitches() {
    QFETCH(bool, library);
    QFETCH(bool, celsius);
    QFETCH(double, temperature);
    QFETCH(double, cool);
    QFETCH(QString, clicked);
    QFETCH(bool, edited);
    this->library = library;
    Phase *phase = washingPhase();
    phase->setTemperature(temperature);
    phase->setCoolTemperature(cool);
    show(phase, celsius);

    // click() emits clicked() without any mouse events, which is enough for slots connected to
    // that signal.
    button(clicked)->click();

    QTEST(phase->coolTemperature(), "storedCool");
    QSpinBox *coolBox = box("labelCoolTemperature");
    QTEST(coolBox->minimum(), "minimum");
    QTEST(coolBox->maximum(), "maximum");
    QTEST(coolBox->value(), "value");
    const bool cooling = phase->coolTemperature() > 0;
    QCOMPARE(button("buttonCoolTemperatureOn")->styleSheet(),
             washingPicture(cooling ? "botonON_2.png" : "botonON_1.png"));
    QCOMPARE(button("buttonCoolTemperatureOff")->styleSheet(),
             washingPicture(cooling ? "botonOFF_1.png" : "botonOFF_2.png"));
    verifyEdited(edited);
}

void TestPhaseEditing::numberFields_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("spin");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    for (bool library : {false, true}) {
        tabRow(library, "washing rate move") << false << "labelWashingRateMove" << 33;
        tabRow(library, "washing rate stop") << false << "labelWashingRateStop" << 7;
        tabRow(library, "time, washing frame") << false << "labelTime" << 25;
        // labelTime2 is the spinning frame's time field, so that row runs on a spin phase. Both
        // time fields store into the same phase time.
        tabRow(library, "time, spinning frame") << true << "labelTime2" << 6;
    }
}

void TestPhaseEditing::numberFields() {
    QFETCH(bool, library);
    QFETCH(bool, spin);
    QFETCH(QString, field);
    QFETCH(int, value);
    this->library = library;
    Phase *phase = show(spin ? spinPhase() : washingPhase());

    box(field)->setValue(value);

    if (field == QLatin1String("labelWashingRateMove")) {
        QCOMPARE(phase->washingRateMove(), value);
    } else if (field == QLatin1String("labelWashingRateStop")) {
        QCOMPARE(phase->washingRateStop(), value);
    } else {
        QCOMPARE(phase->time(), value);
        // The row shows the minutes followed by an apostrophe, e.g. 25 becomes "25'".
        QCOMPARE(rowText("label_phase_time"), QString::number(value) + '\'');
    }
    verifyEdited(true);
}

void TestPhaseEditing::stepButtons_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    for (bool library : {false, true}) {
        // Speed steps through 1 to 4 and level through 1 to 5. Each click moves up one and wraps
        // from the top back to 1.
        tabRow(library, "speed 2 to 3") << "buttonSpeed"
                                        << "speedWashing" << 2 << 3;
        tabRow(library, "speed 4 to 1") << "buttonSpeed"
                                        << "speedWashing" << 4 << 1;
        tabRow(library, "level 4 to 5") << "buttonLevel"
                                        << "level" << 4 << 5;
        tabRow(library, "level 5 to 1") << "buttonLevel"
                                        << "level" << 5 << 1;
        // A value read from a file that lies outside the cycle starts it again.
        tabRow(library, "level 0 to 1") << "buttonLevel"
                                        << "level" << 0 << 1;
        tabRow(library, "speed 9 to 1") << "buttonSpeed"
                                        << "speedWashing" << 9 << 1;
        tabRow(library, "spin speed 1 to 2") << "buttonSpeed_2"
                                             << "speedSpin" << 1 << 2;
        tabRow(library, "spin speed 4 to 1") << "buttonSpeed_2"
                                             << "speedSpin" << 4 << 1;
        tabRow(library, "spin speed 0 to 1") << "buttonSpeed_2"
                                             << "speedSpin" << 0 << 1;
    }
}

void TestPhaseEditing::stepButtons() {
    QFETCH(bool, library);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(int, before);
    QFETCH(int, after);
    this->library = library;
    // The spin speed is stepped by buttonSpeed_2, so that case starts from a spin phase.
    const bool spin = field == QLatin1String("speedSpin");
    Phase *phase = spin ? spinPhase() : washingPhase();
    setStep(phase, field, before);
    show(phase);

    // The local QString named button hides the member function, hence the this->.
    this->button(button)->click();

    QCOMPARE(stepOf(*phase, field), after);
    const bool level = field == QLatin1String("level");
    // The expected picture joins the icon base and the new value, e.g. level 5 to 1 expects
    // "iconoNivel1.png".
    QCOMPARE(
        this->button(button)->styleSheet(),
        washingPicture(
            QStringLiteral("%1%2.png").arg(level ? "iconoNivel" : "iconoVelocidad").arg(after)));
    const QString label = level ? "labelLevel" : spin ? "labelSpeed_2" : "labelSpeed";
    QCOMPARE(control<QLabel>(label)->text(), QString::number(after));
    // The row has one speed label, which shows the washing or the spin speed depending on the
    // case.
    QCOMPARE(rowText(level ? "label_phase_level" : "label_phase_speed"), QString::number(after));
    verifyEdited(true);
}

void TestPhaseEditing::spinSpeedCaption_data() {
    addTabRows();
}

void TestPhaseEditing::spinSpeedCaption() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = spinPhase();
    phase->setSpeedSpin(SpinSpeed::Medium);
    show(phase);
    // The caption is taken from the form directly because its Phases-tab name,
    // label_phaseName_phases_2, does not follow twinName().
    QLabel *caption
        = library ? fixture.ui().label_phaseName_phases_2 : fixture.ui().labelPhaseName2;
    // Checking before the click ensures that the "HIGH" seen afterwards comes from the click.
    QVERIFY(!caption->text().contains("HIGH"));

    button("buttonSpeed_2")->click();

    // The Programs tab names the spin speed in its captions; the library shows the name.
    const QString expected = library ? QStringLiteral("Spin") : QStringLiteral("SPIN HIGH");
    QCOMPARE(caption->text(), expected);
    QCOMPARE(rowText("label_phase_name"), expected);
}

void TestPhaseEditing::waterInputs_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("edited");
    for (bool library : {false, true}) {
        // A click that would leave no input on is refused and counts as no edit.
        tabRow(library, "the last input stays on")
            << Cold << "buttonWaterInputCold" << Cold << false;
        tabRow(library, "another input is on")
            << (Cold | T3) << "buttonWaterInputCold" << T3 << true;
        // Hot is the only real input here, so switching it off is refused even though regulation
        // stays on.
        tabRow(library, "regulation is no input")
            << (Hot | Regulation) << "buttonWaterInputHot" << (Hot | Regulation) << false;
        tabRow(library, "switched on") << Cold << "buttonWaterInputAux" << (Cold | Aux) << true;
        tabRow(library, "T2 on") << Cold << "buttonWaterInputT2" << (Cold | T2) << true;
        // Switching regulation on also switches cold and hot on and keeps the inputs already on,
        // here T1. Switching it off removes only regulation.
        tabRow(library, "regulation brings cold and hot")
            << T1 << "buttonWaterInputRegulation" << (Regulation | Cold | Hot | T1) << true;
        tabRow(library, "regulation off alone")
            << (Regulation | Cold | Hot | T1) << "buttonWaterInputRegulation" << (Cold | Hot | T1)
            << true;
    }
}

void TestPhaseEditing::waterInputs() {
    QFETCH(bool, library);
    QFETCH(int, before);
    QFETCH(QString, clicked);
    QFETCH(int, after);
    QFETCH(bool, edited);
    this->library = library;
    Phase *phase = washingPhase();
    setInputs(phase, before);
    show(phase);

    button(clicked)->click();

    QCOMPARE(inputsOf(*phase), after);
    // Picture numbers follow this array's order, not the bit order. Regulation has bit 64 but
    // picture 4.
    const std::pair<const char *, int> pictures[] = {
        {"buttonWaterInputCold", Cold}, {"buttonWaterInputHot", Hot},
        {"buttonWaterInputAux", Aux},   {"buttonWaterInputRegulation", Regulation},
        {"buttonWaterInputT1", T1},     {"buttonWaterInputT2", T2},
        {"buttonWaterInputT3", T3},
    };
    for (int i = 0; i < 7; ++i) {
        const auto &[name, input] = pictures[i];
        QCOMPARE(
            button(name)->styleSheet(),
            washingPicture(
                QStringLiteral("botonWaterLoad%1_%2.png").arg(i + 1).arg(after & input ? 2 : 1)));
    }
    verifyEdited(edited);
}

void TestPhaseEditing::waterOutput_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("edited");
    for (bool library : {false, true}) {
        // Output button k stores output k - 1, so button 1 clears the output. For example, button
        // 4 stores 3 and button 2 stores 1, which is the D1 of washingPhase().
        tabRow(library, "D1 to T1") << 1 << 4 << 3 << true;
        tabRow(library, "none to T3") << 0 << 6 << 5 << true;
        tabRow(library, "T3 to none") << 5 << 1 << 0 << true;
        // The Programs tab takes the output the phase has as no click; the library counts it.
        tabRow(library, "the same output") << 1 << 2 << 1 << library;
    }
}

void TestPhaseEditing::waterOutput() {
    QFETCH(bool, library);
    QFETCH(int, before);
    QFETCH(int, clicked);
    QFETCH(int, after);
    QFETCH(bool, edited);
    this->library = library;
    Phase *phase = washingPhase();
    phase->setWaterOutput(before);
    show(phase);

    // Output button 1 has no numeric suffix on the Programs tab, while buttons 2 to 6 do.
    const auto name = [](int k) {
        return k == 1 ? QStringLiteral("buttonWaterOutput")
                      : QStringLiteral("buttonWaterOutput_%1").arg(k);
    };
    button(name(clicked))->click();

    QCOMPARE(phase->waterOutput(), after);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(
            button(name(k))->styleSheet(),
            washingPicture(
                QStringLiteral("botonWaterUnload%1_%2.png").arg(k).arg(k == after + 1 ? 2 : 1)));
    verifyEdited(edited);
}

void TestPhaseEditing::plainSwitches_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("spin");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("picture");
    // Washing switches take their pictures from ParametrosLAVADO and spinning switches from
    // ParametrosCENTRIFUGADO. Stop program on the spinning frame reuses the washing picture.
    const QString lavado = QStringLiteral("ParametrosLAVADO/");
    const QString centrifugado = QStringLiteral("ParametrosCENTRIFUGADO/");
    for (bool library : {false, true}) {
        tabRow(library, "fill movement") << false << "buttonFillMovement"
                                         << "fillMovement" << lavado + "botonStatus1";
        tabRow(library, "drain movement") << false << "buttonDrainMovement"
                                          << "drainMovement" << lavado + "botonStatus2";
        tabRow(library, "thermal shutdown") << false << "buttonThermalShutdown"
                                            << "thermalShutdown" << lavado + "botonStatus3";
        tabRow(library, "stop program") << false << "buttonStopProgram"
                                        << "stopProgram" << lavado + "botonStatus4";
        tabRow(library, "stop program, spinning") << true << "buttonStopProgramSpinning"
                                                  << "stopProgram" << lavado + "botonStatus4";
        tabRow(library, "optimal distribution")
            << true << "buttonOptimalDistribution"
            << "optimalDistribution" << centrifugado + "botonCentrifugado2";
        tabRow(library, "loosen clumps") << true << "buttonLoosenClumps"
                                         << "loosenClumps" << centrifugado + "botonCentrifugado3";
    }
}

void TestPhaseEditing::plainSwitches() {
    QFETCH(bool, library);
    QFETCH(bool, spin);
    QFETCH(QString, clicked);
    QFETCH(QString, field);
    QFETCH(QString, picture);
    this->library = library;
    Phase *phase = show(spin ? spinPhase() : washingPhase());
    // %1 takes the folder and file base and %2 the state, e.g. "ParametrosLAVADO/botonStatus1" and
    // 2.
    const QString sheet
        = QStringLiteral("background-image: url(:/Programs/01_Programas/%1_%2.png);");

    button(clicked)->click();
    QVERIFY(switchOf(*phase, field));
    QCOMPARE(button(clicked)->styleSheet(), sheet.arg(picture).arg(2));
    // One click already marks the phase edited, so the flags are checked after the first click.
    verifyEdited(true);

    // A second click must switch off again and bring back picture 1.
    button(clicked)->click();
    QVERIFY(!switchOf(*phase, field));
    QCOMPARE(button(clicked)->styleSheet(), sheet.arg(picture).arg(1));
}

// A phase of 10 minutes with dosages 1 (30 s, delay 100 s, target level), 2 (20 s, no delay)
// and 3 (40 s, delay 10 s, target temperature), in this order.
Phase *dosagePhase() {
    Phase *phase = washingPhase();
    phase->addDosage(1, 100, DosageStart::TargetLevel, 30);
    phase->addDosage(2, 0, DosageStart::SecurityLevel, 20);
    phase->addDosage(3, 10, DosageStart::TargetTemperature, 40);
    return phase;
}

void TestPhaseEditing::dosageSwitch_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("numberButton");
    // Each tab is run twice: once through the round switch and once through the number button over
    // the column.
    for (bool library : {false, true}) {
        QTest::addRow("%s: switch", tabName(library)) << library << false;
        QTest::addRow("%s: number", tabName(library)) << library << true;
    }
}

void TestPhaseEditing::dosageSwitch() {
    QFETCH(bool, library);
    QFETCH(bool, numberButton);
    this->library = library;
    Phase *phase = show(dosagePhase());
    QPushButton *number = button("label_dosage_2");
    QPushButton *clicked = numberButton ? number : button("doseButtonActive2");
    // The window keeps 14 starts per tab, one per column. Column n is index n - 1, so column 2 is
    // starts[1].
    const std::array<int, 14> &starts = library
        ? WindowTest::state(*fixture.window).doseStartStates_phases
        : WindowTest::state(*fixture.window).doseStartStates;

    // Off: the dosage goes, and its column looks as an absent one does.
    clicked->click();
    QCOMPARE(dosageNumbers(*phase), QList<int>({1, 3}));
    QCOMPARE(button("doseButtonActive2")->styleSheet(), washingPicture("botonDosis_1.png"));
    QCOMPARE(number->styleSheet(), QStringLiteral("color: gray;"));
    // The number button is checked both off and on, so only its colour, gray or black, shows the
    // state.
    QVERIFY(number->isChecked());
    QCOMPARE(box("labelTimeD2")->value(), 0);
    QCOMPARE(box("labelDelayD2")->value(), 0);
    // With no dosage the delay may fill the whole phase of 10 minutes, which is 600 s.
    QCOMPARE(box("labelDelayD2")->maximum(), 600);
    QCOMPARE(button("doseButtonStart2")->styleSheet(), washingPicture("botonDosisML_1.png"));
    // Switching off puts the column's start back to 1.
    QCOMPARE(starts[1], 1);
    verifyEdited(true);

    // On again: a new dosage, last in the list, with what the column shows.
    clicked->click();
    // The re-added dosage is appended, so dosage 2 now follows dosage 3.
    QCOMPARE(dosageNumbers(*phase), QList<int>({1, 3, 2}));
    const Dosage *dosage = dosageOf(*phase, 2);
    QCOMPARE(dosage->timeDosage(), 0);
    QCOMPARE(dosage->delayDosage(), 0);
    // Time, delay and start come from the reset column: 0, 0 and 1.
    QCOMPARE(dosage->startDosage(), 1);
    QCOMPARE(button("doseButtonActive2")->styleSheet(), washingPicture("botonDosis_2.png"));
    QCOMPARE(number->styleSheet(), QStringLiteral("color: black;"));
    QVERIFY(number->isChecked());
    QCOMPARE(box("labelDelayD2")->maximum(), 600);

    // The other columns are as they were.
    QCOMPARE(dosageOf(*phase, 1)->delayDosage(), 100);
    QCOMPARE(box("labelDelayD1")->value(), 100);
    // Dosage 3 keeps its start, 3 (target temperature), in its own column.
    QCOMPARE(starts[2], 3);
}

void TestPhaseEditing::dosageStartCarriedOver_data() {
    addTabRows();
}

void TestPhaseEditing::dosageStartCarriedOver() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = show(dosagePhase());

    // An absent column keeps the chosen start for the dosage it will get.
    button("doseButtonStart5")->click();
    button("doseButtonStart5")->click();
    QCOMPARE(button("doseButtonStart5")->styleSheet(), washingPicture("botonDosisT_1.png"));
    QCOMPARE(dosageNumbers(*phase), QList<int>({1, 2, 3}));
    verifyEdited(true);

    // Switching on builds dosage 5 from what the column holds, so it takes the start chosen while
    // the column was absent.
    button("doseButtonActive5")->click();
    QCOMPARE(dosageNumbers(*phase), QList<int>({1, 2, 3, 5}));
    QCOMPARE(dosageOf(*phase, 5)->startDosage(), int(DosageStart::TargetTemperature));
    QCOMPARE(button("doseButtonStart5")->styleSheet(), washingPicture("botonDosisT_1.png"));
}

void TestPhaseEditing::startCycle_data() {
    addTabRows();
}

void TestPhaseEditing::startCycle() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = show(dosagePhase());
    const std::array<int, 14> &starts = library
        ? WindowTest::state(*fixture.window).doseStartStates_phases
        : WindowTest::state(*fixture.window).doseStartStates;
    QPushButton *start = button("doseButtonStart2");

    // From dosage 2's start, three clicks go to 2, to 3 and back to 1. Each click changes the
    // stored dosage, the window's array and the picture together.
    const std::pair<int, const char *> cycle[]
        = {{2, "botonDosisL_1.png"}, {3, "botonDosisT_1.png"}, {1, "botonDosisML_1.png"}};
    for (const auto &[next, picture] : cycle) {
        start->click();
        QCOMPARE(dosageOf(*phase, 2)->startDosage(), next);
        QCOMPARE(starts[1], next);
        QCOMPARE(start->styleSheet(), washingPicture(picture));
    }
    // Every column has a start of its own.
    QCOMPARE(dosageOf(*phase, 1)->startDosage(), int(DosageStart::TargetLevel));
    // Column 1 still holds 2, the target-level start of dosage 1.
    QCOMPARE(starts[0], 2);
    QCOMPARE(button("doseButtonStart3")->styleSheet(), washingPicture("botonDosisT_1.png"));
    verifyEdited(true);
}

void TestPhaseEditing::dosageBoxes_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("delayMaximum");
    for (bool library : {false, true}) {
        // Dosage 1: 30 s with a delay of 550 s in a phase of 10 minutes.
        tabRow(library, "time of a dosage") << "labelTimeD1" << 60 << 60 << 60 << 540 << 540;
        tabRow(library, "time lowers the delay") << "labelTimeD1" << 90 << 90 << 90 << 510 << 510;
        // A new delay is stored as entered. The maximum stays 600 - 30 = 570 because the time did
        // not change.
        tabRow(library, "delay of a dosage") << "labelDelayD1" << 200 << 200 << 30 << 200 << 570;
        // Column 4 has no dosage: its boxes go back to 0 and nothing is stored.
        tabRow(library, "time without a dosage") << "labelTimeD4" << 45 << 0 << 30 << 550 << 570;
        tabRow(library, "delay without a dosage") << "labelDelayD4" << 45 << 0 << 30 << 550 << 570;
    }
}

void TestPhaseEditing::dosageBoxes() {
    QFETCH(bool, library);
    QFETCH(QString, field);
    QFETCH(int, entered);
    this->library = library;
    Phase *phase = washingPhase();
    phase->addDosage(1, 550, DosageStart::SecurityLevel, 30);
    show(phase);
    // The starting maximum is 600 - 30 = 570, so the stored delay of 550 fits.
    QCOMPARE(box("labelDelayD1")->maximum(), 570);

    box(field)->setValue(entered);

    QTEST(box(field)->value(), "shown");
    QCOMPARE(dosageNumbers(*phase), QList<int>({1}));
    QTEST(phase->dosages().at(0)->timeDosage(), "time");
    QTEST(phase->dosages().at(0)->delayDosage(), "delay");
    QTEST(box("labelDelayD1")->maximum(), "delayMaximum");
    QTEST(box("labelDelayD1")->value(), "delay");
    verifyEdited(true);
}

void TestPhaseEditing::phaseTimeLowersDelays_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("maximum1");
    QTest::addColumn<int>("delay1");
    QTest::addColumn<int>("maximum3");
    QTest::addColumn<int>("delay3");
    for (bool library : {false, true}) {
        // Dosages 1 (30 s, delay 100 s) and 3 (60 s, delay 20 s).
        tabRow(library, "longer") << 20 << 1170 << 100 << 1140 << 20;
        // 2 minutes is 120 s, which gives maxima of 90 and 60. The delay of 100 is cut to 90, and
        // the delay of 20 fits as it is.
        tabRow(library, "shorter") << 2 << 90 << 90 << 60 << 20;
        // A dosage longer than its phase leaves no delay, never a negative one.
        tabRow(library, "shorter than a dosage") << 1 << 30 << 30 << 0 << 0;
    }
}

void TestPhaseEditing::phaseTimeLowersDelays() {
    QFETCH(bool, library);
    QFETCH(int, minutes);
    this->library = library;
    Phase *phase = washingPhase();
    phase->addDosage(1, 100, DosageStart::SecurityLevel, 30);
    phase->addDosage(3, 20, DosageStart::SecurityLevel, 60);
    show(phase);
    // Column 2 has no dosage, and its maximum must not move with the phase time.
    const int absentMaximum = box("labelDelayD2")->maximum();

    box("labelTime")->setValue(minutes);

    QTEST(box("labelDelayD1")->maximum(), "maximum1");
    QTEST(dosageOf(*phase, 1)->delayDosage(), "delay1");
    QTEST(box("labelDelayD3")->maximum(), "maximum3");
    QTEST(dosageOf(*phase, 3)->delayDosage(), "delay3");
    QCOMPARE(box("labelDelayD1")->minimum(), 0);
    QCOMPARE(box("labelDelayD3")->minimum(), 0);
    QCOMPARE(box("labelDelayD2")->maximum(), absentMaximum);
    verifyEdited(true);
}

void TestPhaseEditing::typedPhaseTimeCountsWhole_data() {
    addTabRows();
}

// Typing "15" over a phase time of 10 passes through 1, which would cut the delay to 30 s for
// good; and a press on another row, which takes no focus, must not drop what was typed.
void TestPhaseEditing::typedPhaseTimeCountsWhole() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = washingPhase();
    phase->addDosage(1, 500, DosageStart::SecurityLevel, 30);
    show(phase);
    MainWindow &window = *fixture.window;
    // The window is shown and activated so that focus and typed keys reach the spin box.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSpinBox *time = box("labelTime");
    time->setFocus();
    time->selectAll();

    QTest::keyClicks(time, QStringLiteral("15"));
    // While typing, the field has passed through 1, yet the phase still holds 10. The value is
    // taken only once the typing is finished.
    QCOMPARE(phase->time(), 10);
    // The library asks about the edit before it leaves the row; these phases have no file.
    if (library)
        fixture.dialogs.answerQuestion(true);
    // The layout is done by hand so that visualItemRect() gives the row's real geometry for the
    // click.
    list()->doItemsLayout();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->item(0)).center());

    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(phase->time(), 15);
    // 500 survives. A time of 1 minute would have cut it to 60 - 30 = 30.
    QCOMPARE(dosageOf(*phase, 1)->delayDosage(), 500);
    // On the Phases tab, leaving the row goes through the save question answered above, so the
    // flags are compared only on the Programs tab.
    if (!library)
        verifyEdited(true);
}

void TestPhaseEditing::noCurrentRowChangesNothing_data() {
    addTabRows();
}

void TestPhaseEditing::noCurrentRowChangesNothing() {
    QFETCH(bool, library);
    this->library = library;
    Phase *phase = dosagePhase();
    phase->setTemperature(70);
    phase->setCoolTemperature(60);
    show(phase);
    const QString probe = WindowFixture::documentPath(DocumentKind::Phase, "probe.phs");
    phase->setPath(probe);
    // The phase is written to a file before and after, so any changed field shows up as a
    // difference in bytes.
    QVERIFY(FileManager().writePhase(phase));
    const QByteArray before = WindowFixture::fileBytes(probe);

    // With no current row, every control below belongs to no phase.
    list()->setCurrentRow(-1);
    QCOMPARE(list()->currentRow(), -1);
    for (const char *frame : {"frame_washing", "frame_spinning"}) {
        // Every button in both frames is clicked, including switches, steps, outputs and dosage
        // columns.
        for (QPushButton *each : control<QWidget>(frame)->findChildren<QPushButton *>())
            each->click();
    }
    for (const char *field :
         {"labelTemperature", "labelCoolTemperature", "labelTime", "labelTime2",
          "labelWashingRateMove", "labelTimeD1", "labelDelayD1", "labelTimeD4"}) {
        QSpinBox *each = box(field);
        // Each field is moved to its other end, so each one sees a real change of value.
        each->setValue(each->value() == each->minimum() ? each->maximum() : each->minimum());
    }

    QVERIFY(FileManager().writePhase(phase));
    QCOMPARE(WindowFixture::fileBytes(probe), before);
    // The number button of absent column 4 keeps its checked state.
    QVERIFY(button("label_dosage_4")->isChecked());
    verifyEdited(false);
}

void TestPhaseEditing::showingIsNoEdit_data() {
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("celsius");
    for (bool library : {false, true}) {
        QTest::addRow("%s: Celsius", tabName(library)) << library << true;
        QTest::addRow("%s: Fahrenheit", tabName(library)) << library << false;
    }
}

void TestPhaseEditing::showingIsNoEdit() {
    QFETCH(bool, library);
    QFETCH(bool, celsius);
    this->library = library;
    // Values that the fields would change if their handlers took the fill for an edit: a
    // temperature that Fahrenheit rounds, cooling below its field's lowest value and a delay
    // above its maximum.
    Phase *phase = dosagePhase();
    phase->setTemperature(41);
    phase->setCoolTemperature(20);
    phase->setTime(1);
    phase->addDosage(7, 50, DosageStart::SecurityLevel, 99);
    show(phase, celsius);
    const QString probe = WindowFixture::documentPath(DocumentKind::Phase, "probe.phs");
    phase->setPath(probe);
    QVERIFY(FileManager().writePhase(phase));
    const QByteArray before = WindowFixture::fileBytes(probe);

    // Alternating between the rows shows each phase more than once, so a fill that changed a value
    // would show up on the second pass.
    for (int row : {0, 1, 0, 1}) {
        list()->setCurrentRow(row);
        emit list()->pressed(list()->model()->index(row, 0));
    }

    QVERIFY(FileManager().writePhase(phase));
    QCOMPARE(WindowFixture::fileBytes(probe), before);
    // 41 °C shows as 105 in Fahrenheit, and the stored 41 must not be replaced by the round trip.
    QCOMPARE(box("labelTemperature")->value(), celsius ? 41 : 105);
    verifyEdited(false);
}

void TestPhaseEditing::temperatureWithoutProgram() {
    // The window shows no program or phase here.
    MainWindow &window = fixture.makeWindow();
    // A change of the temperature field with nothing shown must not mark a program modified.
    fixture.ui().labelTemperature->setValue(50);
    QVERIFY(!WindowTest::state(window).programModified);
}

void TestPhaseEditing::libraryEditIsAskedAboutOnLeavingItsRow() {
    library = true;
    Phase *phase = show(washingPhase());
    // Level goes from 2 to 3, which records row 1 as edited in the library.
    button("buttonLevel")->click();
    QCOMPARE(phase->level(), 3);

    // Back on the edited row nothing is asked; on another row the edit is offered for saving.
    emit list()->pressed(list()->model()->index(1, 0));
    QVERIFY(fixture.dialogs.calls.isEmpty());
    // The answer is queued before the row change that asks for it.
    fixture.dialogs.answerQuestion(true);
    list()->setCurrentRow(0);
    emit list()->pressed(list()->model()->index(0, 0));
    QCOMPARE(fixture.dialogs.texts(),
             QStringList({"There are unsaved changes in phase, do you wish to save them?"}));
}

void TestPhaseEditing::mouseReleaseRunsTheSlot() {
    Phase *phase = show(washingPhase());
    fixture.window->show();
    // The window must be exposed so that the synthetic mouse events reach the button.
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QPushButton *fill = fixture.ui().buttonFillMovement;
    QVERIFY(fill->isVisible());

    // A press alone changes nothing, because the Programs tab's buttons act on release.
    QTest::mousePress(fill, Qt::LeftButton);
    QVERIFY(!phase->fillMovement());
    QTest::mouseRelease(fill, Qt::LeftButton);
    QVERIFY(phase->fillMovement());
    QCOMPARE(fill->styleSheet(), washingPicture("botonStatus1_2.png"));
    verifyEdited(true);
}

// Every slot of the phase panels with the control and signal that run it. A slot connected by
// name that misses its control by a letter is silently never run, so each is checked against
// the form.
void TestPhaseEditing::slotsAnswerTheirControls_data() {
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("signal");
    // byName("labelTime", "valueChanged", "int") gives the slot "on_labelTime_valueChanged(int)"
    // and the signal "valueChanged(int)", which are the names that connection by name pairs.
    const auto byName = [](const QString &control, const char *signal, const char *arguments) {
        const QByteArray slot = "on_" + control.toLatin1() + '_' + signal + '(' + arguments + ')';
        QTest::newRow(slot.constData())
            << slot << control << QByteArray(signal + QByteArray("(") + arguments + ')');
    };
    // Here the slot and the control name differ, so the slot is given as written and the signal
    // separately.
    const auto named = [](const QByteArray &slot, const QString &control, const char *signal) {
        QTest::addRow("%s from %s", slot.constData(), qPrintable(control))
            << slot + "()" << control << QByteArray(signal);
    };
    for (const char *field : {"labelTemperature", "labelCoolTemperature", "labelWashingRateMove",
                              "labelWashingRateStop", "labelTime", "labelTime2"}) {
        byName(field, "valueChanged", "int");
        byName(field + QStringLiteral("_phases"), "valueChanged", "int");
    }
    // The Programs tab's buttons that act on release, in the order of their connection.
    for (const char *button :
         {"buttonSpeed", "buttonLevel", "buttonWaterOutput", "buttonWaterInputRegulation",
          "buttonWaterInputCold", "buttonWaterInputHot", "buttonWaterInputAux",
          "buttonWaterInputT1", "buttonWaterInputT2", "buttonWaterInputT3", "buttonFillMovement",
          "buttonDrainMovement", "buttonLoosenClumps", "buttonThermalShutdown", "buttonStopProgram",
          "buttonOptimalDistribution"}) {
        named(button, button, "released()");
        // buttonWaterOutput's twin has a numbered name and is added below with the other output
        // buttons.
        if (QByteArray(button) != "buttonWaterOutput")
            byName(button + QStringLiteral("_phases"), "clicked", "");
    }
    for (const char *button : {"buttonSpeed_2", "buttonStopProgramSpinning",
                               "buttonCoolTemperatureOn", "buttonCoolTemperatureOff"}) {
        byName(button, "clicked", "");
        byName(button + QStringLiteral("_phases"), "clicked", "");
    }
    byName("buttonWaterOutput_phases_1", "clicked", "");
    for (int k = 2; k <= 6; ++k) {
        byName(QStringLiteral("buttonWaterOutput_%1").arg(k), "clicked", "");
        byName(QStringLiteral("buttonWaterOutput_phases_%1").arg(k), "clicked", "");
    }
    // The dosage columns are numbered 1 to 14, matching the 14 starts the window keeps per tab.
    for (int n = 1; n <= 14; ++n) {
        for (const char *suffix : {"", "_phases"}) {
            byName(QStringLiteral("doseButtonActive%1%2").arg(n).arg(suffix), "clicked", "");
            byName(QStringLiteral("doseButtonStart%1%2").arg(n).arg(suffix), "clicked", "");
            byName(QStringLiteral("labelTimeD%1%2").arg(n).arg(suffix), "valueChanged", "int");
            byName(QStringLiteral("labelDelayD%1%2").arg(n).arg(suffix), "valueChanged", "int");
        }
        // The number button over a column switches its dosage too.
        named(QStringLiteral("on_doseButtonActive%1_clicked").arg(n).toLatin1(),
              QStringLiteral("label_dosage_%1").arg(n), "clicked()");
        named(QStringLiteral("on_doseButtonActive%1_phases_clicked").arg(n).toLatin1(),
              QStringLiteral("label_dosage_phases_%1").arg(n), "clicked()");
    }
    // Called by the other slots only.
    QTest::newRow("updateMaxValuesDosageDelays()")
        << QByteArray("updateMaxValuesDosageDelays()") << QString() << QByteArray();
    QTest::newRow("updateMaxValuesDosageDelay_phases()")
        << QByteArray("updateMaxValuesDosageDelay_phases()") << QString() << QByteArray();
}

void TestPhaseEditing::slotsAnswerTheirControls() {
    QFETCH(QByteArray, slot);
    QFETCH(QString, control);
    QFETCH(QByteArray, signal);
    const QMetaObject &window = MainWindow::staticMetaObject;
    // indexOfSlot() expects a normalized signature such as "on_labelTime_valueChanged(int)".
    const int slotIndex = window.indexOfSlot(slot.constData());
    QVERIFY2(slotIndex >= 0, slot.constData());
    QCOMPARE(window.method(slotIndex).access(), QMetaMethod::Private);
    if (control.isEmpty())
        return;

    // A phase on which a click on any of the buttons changes the button's own picture.
    library = control.contains(QLatin1String("_phases"));
    Phase *phase = washingPhase();
    // With both cold and hot on, any input click is accepted: cold or hot can go off because the
    // other stays on.
    setInputs(phase, Cold | Hot);
    show(phase);
    MainWindow &built = *fixture.window;
    const QList<QObject *> controls = built.findChildren<QObject *>(control);
    // Exactly one object may carry the name, or the test could not tell which one was connected.
    QCOMPARE(controls.size(), 1);
    QObject *sender = controls.first();
    QVERIFY2(sender->metaObject()->indexOfSignal(signal.constData()) >= 0, signal.constData());
    // QObject::receivers() is protected: reached through a member pointer named in a subclass,
    // since casting the sender to a class it is not would be undefined.
    struct Receivers : QObject
    {
        // A pointer to the protected member may be named inside a subclass, and calling it through
        // the real QObject needs no cast.
        static auto count() { return &Receivers::receivers; }
    };
    // "2" is the prefix that SIGNAL() puts on a signature and "1" the one SLOT() uses, as the
    // string form of connect and disconnect expects.
    const QByteArray signalCode = "2" + signal;
    const auto receivers = [&] { return (sender->*Receivers::count())(signalCode.constData()); };
    if (slot.startsWith("on_" + control.toLatin1() + '_')) {
        // Connected by name: exactly this connection, and no other, runs on the signal.
        QVERIFY(
            QObject::disconnect(sender, signalCode.constData(), &built, ("1" + slot).constData()));
        QCOMPARE(receivers(), 0);
    } else {
        // Connected by the constructor, once: the signal repaints its own button.
        QCOMPARE(receivers(), 1);
        auto *button = qobject_cast<QPushButton *>(sender);
        const QString before = button->styleSheet();
        // The signal is emitted by name, e.g. "released", and the slot must change the button's
        // own picture.
        QMetaObject::invokeMethod(button, signal.left(signal.indexOf('(')).constData());
        QVERIFY(button->styleSheet() != before);
    }
}

// A slot named on_<object>_<signal> whose object or signal the form lacks is reported once, when
// the form connects by name.
void TestPhaseEditing::noSlotIsLeftUnconnected() {
    // The list is static because a capture-less lambda is needed to convert to a message handler.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
              warnings.append(message);
          });
    fixture.makeWindow();
    // The previous handler is restored before comparing, so that a failure prints normally.
    qInstallMessageHandler(previous);
    // Messages that mention connectSlotsByName are taken as the reports of unmatched slots.
    QCOMPARE(warnings.filter(QStringLiteral("connectSlotsByName")), QStringList());
}

// QTEST_MAIN creates the application object and runs every private slot of the class in
// declaration order.
QTEST_MAIN(TestPhaseEditing)
#include "tst_phaseediting.moc"
