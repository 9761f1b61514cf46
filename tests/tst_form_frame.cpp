// The form's frame, settings panel, Programs tab, phase panels and Phases tab:
// the built widget tree checked against the form's description.
#include "formtest.h"

#include <QApplication>
#include <QGridLayout>
#include <QListWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

using FormTest::aspect;
using FormTest::ui;
using namespace FormTest::FrameParts;

namespace {

// Layout of the currency page, one string per row and six codes per row: 13 rows, 78 buttons.
// currencyGrid derives each button's name and position from a code's row and column.
const QStringList gridRows
    = {QStringLiteral("EUR BMD BOB CHF SEK RON"), QStringLiteral("USD BRL EEK DOP THB DZD"),
       QStringLiteral("GBP CAD TOK HKD TND GYD"), QStringLiteral("AZN KWD OMR ILS UYU HUF"),
       QStringLiteral("BGN EGP GEL INR RSD ISK"), QStringLiteral("BHD ETB GHS LKR ZAR KZT"),
       QStringLiteral("CNY GTQ HRK MAD AUD TWD"), QStringLiteral("FJD KYD NZD MKD CZK CLP"),
       QStringLiteral("MYR SAR QAR PEN DKK CRC"), QStringLiteral("PAB SVC UAH PHP KES IRR"),
       QStringLiteral("SGD TRY BAM PLN MXN PYG"), QStringLiteral("ARS AED BDT RUB NOK XPF"),
       QStringLiteral("COP IDR JPY KRW UGX VEF")};

// Both panels' dose column offset: 40 pixels a column, 11 more from column 9 on.
int doseOffset(int n) {
    // Column 1 gives 0, column 8 gives 280, column 9 gives 40*8+11 = 331 and column 14 gives 531;
    // doseColumns adds this to each control's column-1 x.
    return 40 * (n - 1) + (n >= 9 ? 11 : 0);
}

// Text colour used by the dose times and comments; style sheets are compared as whole strings
// against it.
const QString accent = QStringLiteral("color: #32ADA5;");
const QString gray = QStringLiteral("color: gray;");
// Shared by the program list and, with two newlines appended, by the phase library list; it is
// compared character for character.
const QString longListStyle = QStringLiteral(
    "QScrollBar::handle:vertical{\nbackground-color: #C2C2C2;\n}\n\n"
    "QScrollBar::up-arrow:vertical{\n\tborder 2px solid gray;\n\tmin-width: 3px;\n"
    "\tmin-height: 3px;\n\tbackground: black;\n}\n\n"
    "QScrollBar::down-arrow:vertical{\n\tborder 2px solid gray;\n\tmin-width: 3px;\n"
    "\tmin-height: 3px;\n\tbackground: black;\n}\n\n"
    "QScrollbar::add-line:vertical {\n\tborder: 2px solid black;\n\tbackground: #32CC99;\n"
    "\twidth: 20px;\n\tsubcontrol-position: up;\n\tsubcontrol-origin: margin;\n}\n\n"
    "QScrollbar::sub-line:vertical {\n\tborder: 2px solid black;\n\tbackground: #32CC99;\n"
    "\twidth: 20px;\n\tsubcontrol-position: down;\n\tsubcontrol-origin: margin;\n}\n\n"
    "QScrollBar{\nborder-color: gray;background-color: #313131;border-width: 1px;\n"
    "margin: 0px 0px 0px 0px;\n}\n\n"
    "QListWidget{\ncolor: gray;selection-color: cyan;border-style: inset;"
    "border-color:black;border-width: 0px; border-radius: 10px;\n}");

// Builds a background-image rule, e.g. picture(":/a.png") gives background-image: url(:/a.png);.
QString picture(const QString &path) {
    return QStringLiteral("background-image: url(%1);").arg(path);
}

// Prefixes a file name with the washing-parameter resource folder and wraps it in picture().
QString washingPicture(const char *file) {
    return picture(QStringLiteral(":/Programs/01_Programas/ParametrosLAVADO/")
                   + QLatin1String(file));
}

// Returns "T:" + source for the form's context, so that a test sees which key
// retranslateUi asked for.
class KeyTranslator : public QTranslator
{
public:
    // Answers only for the MainWindow context; the empty result for any other context leaves that
    // text untranslated.
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        // The T: prefix lets a test tell a text that passed through translation from one set
        // directly.
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // Reports that it holds translations, though it loads no catalogue.
    bool isEmpty() const override { return false; }
};

// A window with slots named after controls, as the window class has them.
class ProbeWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Records each slot call in order, so one comparison checks both that every slot fired and
    // their sequence.
    QStringList calls;

private slots:
    // Each name follows on_<object name>_<signal>, the pattern QMetaObject::connectSlotsByName
    // matches against the form's controls.
    void on_buttonSaveProgram_clicked() { calls << QStringLiteral("save"); }
    void on_buttonSettings_pressed() { calls << QStringLiteral("settings"); }
    void on_label_program_price_valueChanged(double value) {
        calls << QStringLiteral("price %1").arg(value);
    }
    // Receives clicked(bool); the soaking button starts checked, so a click unchecks it and the
    // slot records false.
    void on_button_new_soaking_phase_clicked(bool checked) {
        calls << QStringLiteral("soaking %1").arg(checked ? "true" : "false");
    }
    void on_settings_button_currency_tok_clicked() { calls << QStringLiteral("tok"); }
    void on_labelDelayD14_phases_valueChanged(int value) {
        calls << QStringLiteral("delay %1").arg(value);
    }
};

} // namespace

// QtTest runs these slots in declaration order against one shared form; tests that change it put
// it back before they return.
class TestFormFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void window();
    void setupFindsEveryPicture();
    void ownWindowKeepsNameAndGetsSlotsByName();
    void topLevel();
    void pages();
    void actions_data();
    void actions();

    void namesClassesParents_data();
    void namesClassesParents();
    void classCounts_data();
    void classCounts();
    void creationOrder();
    void memberOrder();

    void raiseOrders_data();
    void raiseOrders();
    void overlapsGoToTheUpperControl();

    void spotChecks_data();
    void spotChecks();
    void doseColumns();
    void currencyGrid();
    void washingTwinsMatch();
    void pushButtonsFlatExceptPageButtons();
    void spinBoxLimits();

    void translatedKeys_data();
    void translatedKeys();
    void emptiedByRetranslate();
    void untranslatedTextsSurviveRetranslate();
};

// Calls form() before any test and logs its setupNanoseconds, divided by a million to print
// milliseconds.
void TestFormFrame::initTestCase() {
    FormTest::form();
    qInfo("setupUi took %.1f ms", FormTest::form().setupNanoseconds / 1e6);
}

// Checks the window's own properties as setupUi left them, and that it has no menu bar, status bar
// or toolbar.
void TestFormFrame::window() {
    QMainWindow &w = FormTest::form().window;
    QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora v1.0"));
    QCOMPARE(w.size(), QSize(1024, 768));
    QCOMPARE(aspect(QStringLiteral("MainWindow"), QStringLiteral("sizePolicy")),
             QStringLiteral("Preferred/Preferred"));
    QCOMPARE(aspect(QStringLiteral("MainWindow"), QStringLiteral("font")), QStringLiteral("12"));
    // The window style sheet is compared whole, so changing any tab size or tab picture means
    // changing this string to match.
    QCOMPARE(
        w.styleSheet(),
        QStringLiteral("MainWindow{background-image: "
                       "url(:/General/00_General/fondoAplicacion.png);}\n\nQTabBar::tab{\n\twidth: "
                       "144px;\n\theight: 45px;\n}\n\nQTabBar::tab:selected {\n    "
                       "background-image: url(:/General/00_General/tab_2.png);\n}\n\n"
                       "QTabBar::tab:!selected {\n    background-image: "
                       "url(:/General/00_General/tab_1.png);\n}\n\nQTabBar::tab:last{\n\t"
                       "border-top-right-radius: 8px;\n}\n\nQPushButton{\n\tborder:0px;\n}"));
    // The layout and frames hang under the central widget the form stores.
    QCOMPARE(w.centralWidget(), ui().centralWidget);
    QVERIFY(!w.menuWidget());
    QVERIFY(!w.findChild<QStatusBar *>());
    QVERIFY(!w.findChild<QToolBar *>());
}

// Comparing with an empty list prints every collected warning when it fails.
void TestFormFrame::setupFindsEveryPicture() {
    // Style sheets load their pictures as setupUi sets them; a missing one warns.
    QCOMPARE(FormTest::form().setupWarnings, QStringList());
}

// Sets up a fresh form on a probe window named beforehand to check that setupUi keeps that name
// yet still sets the title and wires slots.
void TestFormFrame::ownWindowKeepsNameAndGetsSlotsByName() {
    ProbeWindow probe;
    probe.setObjectName(QStringLiteral("Other"));
    MainWindowForm form;
    // The window is already named Other, and setupUi must leave that name alone while still
    // setting the title.
    form.setupUi(&probe);
    QCOMPARE(probe.objectName(), QStringLiteral("Other"));
    QCOMPARE(probe.windowTitle(), QStringLiteral("Velmora v1.0"));

    // The last step connects the window's slots by the controls' names.
    form.buttonSaveProgram->click();
    form.buttonSettings->pressed();
    // setValue(2.5) emits valueChanged(double), which the probe records as price 2.5.
    form.label_program_price->setValue(2.5);
    form.button_new_soaking_phase->click();
    form.settings_button_currency_tok->click();
    // The delay box is an integer spin box, so its slot takes int and records delay 7.
    form.labelDelayD14_phases->setValue(7);
    // The expected order is the order in which the controls were triggered above.
    QCOMPARE(probe.calls,
             (QStringList {QStringLiteral("save"), QStringLiteral("settings"),
                           QStringLiteral("price 2.5"), QStringLiteral("soaking false"),
                           QStringLiteral("tok"), QStringLiteral("delay 7")}));
}

// Checks the central layout: one item, background_frame at row 0, column 0, spanning one cell,
// with no spacing, margins or alignment.
void TestFormFrame::topLevel() {
    QGridLayout *grid = ui().gridLayout;
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(grid->parentWidget(), ui().centralWidget);
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(grid->count(), 1);
    // getItemPosition fills these four for the item at index 0.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({0, 0, 1, 1}));
    QCOMPARE(grid->itemAt(0)->widget(), static_cast<QWidget *>(ui().background_frame));
    QCOMPARE(grid->itemAt(0)->alignment(), Qt::Alignment());
    // background_frame fills the whole central area.
    FormTest::form().window.ensurePolished();
    // Activating the layout after polishing sets child geometry without showing the window.
    grid->activate();
    QCOMPARE(ui().background_frame->geometry(), ui().centralWidget->rect());
}

// Six pages named tab_1 to tab_6 in order; the leading blanks in the titles belong to the texts.
void TestFormFrame::pages() {
    QTabWidget *tabs = ui().tabWidget;
    QCOMPARE(tabs->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("tab_%1").arg(i + 1));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->isMovable());
    QCOMPARE(tabs->tabText(0), QStringLiteral("      Programs"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("          Phases"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("         R.A.B.C."));
}

// One row per action, in table order; index is the row's position, which actions() compares with
// the action's place among the window's QAction children.
void TestFormFrame::actions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // The Celsius and Fahrenheit texts are split into two literals after the \xba escape because a
    // hex escape takes every following hex digit, and C and F are hex digits.
    const struct
    {
        const char *name, *flags, *text;
    } rows[] = {
        {"actionClose", "", "Close"},
        {"actionSpanish", "checkable", "Spanish"},
        {"actionEnglish", "checkable,checked", "English"},
        {"actionFrench", "checkable", "French"},
        {"actionGerman", "checkable", "German"},
        {"actionItalian", "checkable", "Italian"},
        {"actionRussian", "checkable", "Russian"},
        {"actionPortuguese", "checkable", "Portuguesse"},
        {"actionCelsius_C", "checkable,checked",
         "Celsius \xc2\xba"
         "C"},
        {"actionFahrenheit", "checkable",
         "Fahrenheit \xc2\xba"
         "F"},
        {"actionAdd_Phase", "", "Add Phase"},
        {"actionDelete_active_phase", "", "Delete active phase"},
        {"actionCreate_new_program", "", "Create new program"},
        {"actionOpen_existing_program", "", "Open existing program"},
        {"actionSave_actual_program", "", "Save actual program"},
        {"actionSave_actual_program_as", "", "Save actual program as..."},
        {"actionPrint_actual_program", "", "Print actual program"},
        {"actionOpen_RABC_file", "", "Open RABC file"},
        {"actionSave_actual_RABC_file", "", "Save actual RABC file"},
        {"actionSave_actual_RABC_file_as", "", "Save actual RABC file as..."},
        {"actionPrint_actual_RABC_table", "", "Print actual RABC table"},
        {"actionPrint_actual_RABC_graph", "", "Print actual RABC graph"},
        {"actionOpen_new_historical_file", "", "Open existing historical file"},
        {"actionSave_active_file", "", "Save active file"},
        {"actionSave_active_file_as", "", "Save active file as..."},
        {"actionPrint_active_historical_data", "", "Print active historical data"},
        {"actionAdd_Phase_2", "", "Add Phase"},
        {"actionDelete_Active_Phase", "", "Delete Active Phase"},
        {"actionCreate_new_configuration_file", "", "Create new configuration file"},
        {"actionOpen_existing_configuration_file", "", "Open existing configuration file"},
        {"actionSave_actual_configuration", "", "Save actual configuration"},
        {"actionSave_actual_configuration_as", "", "Save actual configuration as..."},
        {"actionCreate_new_price_plan", "", "Create new price plan"},
        {"actionOpen_existing_price_plans", "", "Open existing price plans"},
        {"actionSave_price_plans", "", "Save price plans"},
        {"actionSave_price_plans_as", "", "Save price plans as..."},
        {"actionUS_Dollar", "checkable", "US Dollar $"},
        {"actionEuro", "checkable,checked", "Euro \xe2\x82\xac"},
        {"actionAdd_new_price_plan", "", "Add new price plan"},
        {"actionDelete_selected_price_plan", "", "Delete selected price plan"},
        {"actionOpen_existing_errors_file", "", "Open existing errors file"},
        {"actionNew", "", "New"},
        {"actionOpen", "", "Open..."},
        {"actionSave", "", "Save"},
        {"actionSave_as", "", "Save as..."},
        {"actionPrint_program", "", "Print program"},
        {"actionPrint_table", "", "Print table"},
        {"actionPrint_chart", "", "Print chart"},
        {"actionPrint_data", "", "Print data"},
        {"actionAdd_phase", "", "Add phase"},
        {"actionDelete_phase", "", "Delete phase"},
        {"actionAdd_price_plan", "", "Add price plan"},
        {"actionDelete_price_plan", "", "Delete price plan"},
    };
    // Pins the table at 53 rows, the same count actions() expects among the window's children.
    QCOMPARE(int(std::size(rows)), 53);
    int index = 0;
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.flags)
                              << QString::fromUtf8(r.text) << index++;
}

void TestFormFrame::actions() {
    QFETCH(QString, name);
    QFETCH(QString, flags);
    QFETCH(QString, text);
    QFETCH(int, index);
    // A null result means no action of that name exists, and the check fails with the name as
    // message.
    auto *action = qobject_cast<QAction *>(FormTest::object(name));
    QVERIFY2(action, qPrintable(name));
    // Actions belong to the window itself, not to any menu or toolbar.
    QCOMPARE(action->parent(), &FormTest::form().window);
    QCOMPARE(aspect(name, QStringLiteral("flags")), flags);
    QCOMPARE(action->text(), text);
    // No widget shows any action, so each has an empty associated-widget list.
    QVERIFY(action->associatedWidgets().isEmpty());

    // Created in the order of the table (children keep their creation order).
    QList<QAction *> created;
    // Keeps only QAction children, in the window's child order, which is the order they were
    // created.
    for (QObject *c : FormTest::form().window.children()) {
        if (auto *a = qobject_cast<QAction *>(c))
            created << a;
    }
    QCOMPARE(created.size(), 53);
    QCOMPARE(created.indexOf(action), index);
}

// One row per named object across all areas; each name must match exactly one object with the
// listed class and parent.
void TestFormFrame::namesClassesParents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    // The order of concatenation matches the order used for creationOrder and the flat-button
    // check.
    const ExpectedList all
        = frameNames() + programsTabNames() + phasesTabNames() + frameTailNames() + settingsNames();
    for (const Named &e : all) {
        QTest::newRow(qPrintable(e.name)) << e.name << e.className << e.parent;
    }
}

void TestFormFrame::namesClassesParents() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    // A name used twice anywhere in the form fails here.
    QCOMPARE(FormTest::allNamed(name).size(), 1);
    QCOMPARE(aspect(name, QStringLiteral("class")), className);
    QCOMPARE(aspect(name, QStringLiteral("parent")), parent);
}

// Per-area counts by exact class, e.g. 92 push buttons on the settings panel and 76 on the
// Programs tab.
void TestFormFrame::classCounts_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");
    const struct
    {
        const char *area, *className;
        int count;
    } rows[] = {
        {"settings", "QFrame", 3},       {"settings", "QLabel", 6},
        {"settings", "QPushButton", 92}, {"programs", "QWidget", 1},
        {"programs", "QPushButton", 76}, {"programs", "QLabel", 27},
        {"programs", "QSpinBox", 34},    {"programs", "QFrame", 2},
        {"programs", "QListWidget", 1},  {"programs", "QLineEdit", 1},
        {"programs", "QTextEdit", 1},    {"programs", "QDoubleSpinBox", 1},
        {"phases", "QWidget", 1},        {"phases", "QPushButton", 85},
        {"phases", "QLabel", 31},        {"phases", "QSpinBox", 34},
        {"phases", "QFrame", 3},         {"phases", "QListWidget", 1},
        {"phases", "QLineEdit", 1},      {"phases", "QTextEdit", 1},
    };
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.area, r.className)
            << QString::fromLatin1(r.area) << QString::fromLatin1(r.className) << r.count;
}

void TestFormFrame::classCounts() {
    QFETCH(QString, area);
    QFETCH(QString, className);
    QFETCH(int, count);
    // Any area other than settings or programs is taken as phases.
    const ExpectedList list = area == QLatin1String("settings") ? settingsNames()
        : area == QLatin1String("programs")                     ? programsTabNames()
                                                                : phasesTabNames();
    int expected = 0, built = 0;
    for (const Named &e : list) {
        if (e.className == className)
            ++expected;
        QObject *o = FormTest::object(e.name);
        // Matches the exact class name, so a QLabel never counts as a QFrame though it derives
        // from it; a missing object counts for neither.
        if (o && className == QLatin1String(o->metaObject()->className()))
            ++built;
    }
    // Both the expected list and the built form must reach the table's count, so a name listed
    // without a built control, or the reverse, is caught.
    QCOMPARE(expected, count);
    QCOMPARE(built, count);
}

// Checks the whole form's creation order against the concatenated expected lists, then the
// stacking of the panels that have no raise list.
void TestFormFrame::creationOrder() {
    // The focus chain follows creation order; pages join it when appended.
    const QStringList expected = names(frameNames() + programsTabNames() + phasesTabNames()
                                       + frameTailNames() + settingsNames());
    QCOMPARE(FormTest::creationOrder(expected), expected);
    // Panels without a raise list keep their children in creation order.
    QCOMPARE(FormTest::stackOrder(ui().frame_washing_phases), names(washingNames(true)));
    QCOMPARE(FormTest::stackOrder(ui().frame_spinning_phases), names(spinningNames(true)));
    QCOMPARE(FormTest::stackOrder(ui().frame_spinning), names(spinningNames(false)));
}

// Each list names form members that must be declared in the listed order: every offset must exceed
// the one before, e.g. actionClose before actionDelete_price_plan before centralWidget.
void TestFormFrame::memberOrder() {
    const QVector<std::ptrdiff_t> sequences[] = {
        {FORM_MEMBER_OFFSET(actionClose),
         FORM_MEMBER_OFFSET(actionDelete_price_plan),
         FORM_MEMBER_OFFSET(centralWidget),
         FORM_MEMBER_OFFSET(gridLayout),
         FORM_MEMBER_OFFSET(background_frame),
         FORM_MEMBER_OFFSET(frame_4),
         FORM_MEMBER_OFFSET(tabWidget),
         FORM_MEMBER_OFFSET(tab_1),
         FORM_MEMBER_OFFSET(buttonSaveProgram),
         FORM_MEMBER_OFFSET(frame_spinning),
         FORM_MEMBER_OFFSET(buttonLoosenClumps),
         FORM_MEMBER_OFFSET(labelTime2),
         FORM_MEMBER_OFFSET(buttonSaveProgramAs),
         FORM_MEMBER_OFFSET(frame_washing),
         FORM_MEMBER_OFFSET(labelPhaseName),
         FORM_MEMBER_OFFSET(icon_cold_programs),
         FORM_MEMBER_OFFSET(buttonPhaseDown),
         FORM_MEMBER_OFFSET(label_program_price),
         FORM_MEMBER_OFFSET(tab_2),
         FORM_MEMBER_OFFSET(frame_create_new),
         FORM_MEMBER_OFFSET(button_new_soaking_phase),
         FORM_MEMBER_OFFSET(tab_3),
         FORM_MEMBER_OFFSET(tab_6),
         FORM_MEMBER_OFFSET(background_frame_2),
         FORM_MEMBER_OFFSET(buttonSettings),
         FORM_MEMBER_OFFSET(settings_frame),
         FORM_MEMBER_OFFSET(frame_language),
         FORM_MEMBER_OFFSET(button_settings_cancel)},
        // The washing panel: the dose families interleave with the other controls.
        {FORM_MEMBER_OFFSET(buttonWaterOutput), FORM_MEMBER_OFFSET(doseButtonActive1),
         FORM_MEMBER_OFFSET(doseButtonStart1), FORM_MEMBER_OFFSET(doseButtonActive2),
         FORM_MEMBER_OFFSET(doseButtonActive14), FORM_MEMBER_OFFSET(doseButtonStart2),
         FORM_MEMBER_OFFSET(doseButtonStart14), FORM_MEMBER_OFFSET(buttonWaterOutput_2),
         FORM_MEMBER_OFFSET(labelNumPhase), FORM_MEMBER_OFFSET(label_dosage_1),
         FORM_MEMBER_OFFSET(label_dosage_14), FORM_MEMBER_OFFSET(labelTime),
         FORM_MEMBER_OFFSET(labelTimeD1), FORM_MEMBER_OFFSET(labelTemperature),
         FORM_MEMBER_OFFSET(labelWashingRateStop), FORM_MEMBER_OFFSET(labelTimeD2)},
        // Its twin: scrambled number buttons, and the first dose time moved.
        {FORM_MEMBER_OFFSET(label_64), FORM_MEMBER_OFFSET(label_dosage_phases_13),
         FORM_MEMBER_OFFSET(label_dosage_phases_1), FORM_MEMBER_OFFSET(label_dosage_phases_12),
         FORM_MEMBER_OFFSET(label_dosage_phases_14), FORM_MEMBER_OFFSET(label_dosage_phases_10),
         FORM_MEMBER_OFFSET(labelTime_phases), FORM_MEMBER_OFFSET(labelWashingRateStop_phases),
         FORM_MEMBER_OFFSET(labelTimeD1_phases), FORM_MEMBER_OFFSET(labelTimeD2_phases)},
        // Currency buttons: creation order, not grid order.
        {FORM_MEMBER_OFFSET(settings_button_currency_uyu),
         FORM_MEMBER_OFFSET(settings_button_currency_ars),
         FORM_MEMBER_OFFSET(settings_button_currency_eur),
         FORM_MEMBER_OFFSET(settings_button_currency_ron),
         FORM_MEMBER_OFFSET(settings_button_currency_etb), FORM_MEMBER_OFFSET(button_language)},
    };
    // Only neighbours within one list are compared; on failure the message is the index of the
    // later member.
    for (const auto &offsets : sequences) {
        for (int i = 1; i < offsets.size(); ++i)
            QVERIFY2(offsets.at(i - 1) < offsets.at(i), qPrintable(QString::number(i)));
    }
}

// Expected stacking of each parent's children, bottom first.
void TestFormFrame::raiseOrders_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("bottomToTop");
    QTest::newRow("background_frame")
        << QStringLiteral("background_frame")
        << QStringList {QStringLiteral("background_frame_2"), QStringLiteral("frame_4"),
                        QStringLiteral("settings_frame"), QStringLiteral("tabWidget"),
                        QStringLiteral("buttonSettings")};
    QTest::newRow("settings_frame")
        << QStringLiteral("settings_frame")
        << QStringList {
               QStringLiteral("button_language"),        QStringLiteral("button_temperature"),
               QStringLiteral("button_currency"),        QStringLiteral("button_settings_ok"),
               QStringLiteral("button_settings_cancel"), QStringLiteral("frame_currency"),
               QStringLiteral("frame_language"),         QStringLiteral("frame_temperature")};
    // tab_1's list ends with the two phase panels, frame_washing topmost, which
    // overlapsGoToTheUpperControl confirms where they meet.
    QTest::newRow("tab_1") << QStringLiteral("tab_1")
                           << QStringList {QStringLiteral("buttonSaveProgram"),
                                           QStringLiteral("buttonSaveProgramAs"),
                                           QStringLiteral("listWidget"),
                                           QStringLiteral("buttonOpenProgram"),
                                           QStringLiteral("buttonPhaseUp"),
                                           QStringLiteral("buttonCreateNewProgram"),
                                           QStringLiteral("buttonAddPhase"),
                                           QStringLiteral("buttonDeleteSelectedPhase"),
                                           QStringLiteral("label"),
                                           QStringLiteral("label_program_name"),
                                           QStringLiteral("commentsPrograms"),
                                           QStringLiteral("buttonPrintProgram"),
                                           QStringLiteral("buttonPhaseDown"),
                                           QStringLiteral("label_53"),
                                           QStringLiteral("label_currency_symbol"),
                                           QStringLiteral("label_program_price"),
                                           QStringLiteral("frame_spinning"),
                                           QStringLiteral("frame_washing")};
    QStringList tab2 {QStringLiteral("buttonCreatePhase"),
                      QStringLiteral("buttonDeletePhase"),
                      QStringLiteral("label_phase_name"),
                      QStringLiteral("buttonPhaseUp_phases"),
                      QStringLiteral("commentsPhases"),
                      QStringLiteral("label_201"),
                      QStringLiteral("buttonPhaseDown_phases"),
                      QStringLiteral("listWidgetPhaseLibrary"),
                      QStringLiteral("label_202")};
    // Five phase-type buttons, numbered 1 to 5, follow label_202.
    tab2 += numbered(QStringLiteral("pushButtonPhaseType%1"), 1, 5);
    tab2 += QStringList {QStringLiteral("buttonSavePhaseAs"), QStringLiteral("buttonSavePhase"),
                         QStringLiteral("frame_washing_phases"),
                         QStringLiteral("frame_spinning_phases"),
                         QStringLiteral("frame_create_new")};
    // frame_create_new ends the list, so it lies over both Phases-tab panels.
    QTest::newRow("tab_2") << QStringLiteral("tab_2") << tab2;
    QStringList washing = names(washingNames(false));
    // Taking doseButtonActive1 out and prepending it puts it under every other washing control
    // while the rest keep their order.
    washing.removeOne(QStringLiteral("doseButtonActive1"));
    washing.prepend(QStringLiteral("doseButtonActive1"));
    QTest::newRow("frame_washing") << QStringLiteral("frame_washing") << washing;
    // No raise list: creation order, nothing overlaps.
    QTest::newRow("frame_create_new")
        << QStringLiteral("frame_create_new")
        << QStringList {QStringLiteral("label_273"),
                        QStringLiteral("label_274"),
                        QStringLiteral("button_new_rinse_phase"),
                        QStringLiteral("button_new_spinning_phase"),
                        QStringLiteral("label_4"),
                        QStringLiteral("label_22"),
                        QStringLiteral("button_create_new_phase_ok"),
                        QStringLiteral("button_create_new_phase_cancel"),
                        QStringLiteral("label_12"),
                        QStringLiteral("button_new_washing_phase"),
                        QStringLiteral("label_13"),
                        QStringLiteral("button_new_pre_washing_I_phase"),
                        QStringLiteral("label_14"),
                        QStringLiteral("button_new_soaking_phase")};
}

// Compares the named parent's children, bottom to top, with the row's list.
void TestFormFrame::raiseOrders() {
    QFETCH(QString, parent);
    QFETCH(QStringList, bottomToTop);
    // A missing parent fails before its stacking is read.
    QWidget *w = FormTest::widget(parent);
    QVERIFY(w);
    QCOMPARE(FormTest::stackOrder(w), bottomToTop);
}

// Shows the window so childAt works on real geometry; childAt returns the topmost visible child at
// a point, so these probes confirm the raise order where controls overlap.
void TestFormFrame::overlapsGoToTheUpperControl() {
    QMainWindow &window = FormTest::form().window;
    QTabWidget *tabs = ui().tabWidget;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The panels' lowest pixel rows lie over the save commands.
    QCOMPARE(ui().tab_1->childAt(600, 619), ui().frame_washing);
    // frame_washing spans y 60 to 619, frame_spinning one pixel more to 620, buttonSaveProgram
    // starts at 619; at y 619 frame_washing is on top, at 620 only frame_spinning covers the
    // button, at 621 only the button is left.
    QCOMPARE(ui().tab_1->childAt(600, 620), ui().frame_spinning);
    QCOMPARE(ui().tab_1->childAt(600, 621), ui().buttonSaveProgram);
    // The cold icon lies over the temperature box; number buttons over their column.
    QCOMPARE(ui().frame_washing->childAt(220, 90), ui().icon_cold_programs);
    // label_dosage_10 spans x 452 to 467 and doseButtonActive10 435 to 470; at 460 both cover the
    // point and the number is on top, at 437 only the button does.
    QCOMPARE(ui().frame_washing->childAt(452 + 8, 430), ui().label_dosage_10);
    QCOMPARE(ui().frame_washing->childAt(435 + 2, 430), ui().doseButtonActive10);

    tabs->setCurrentIndex(1);
    QCOMPARE(ui().tab_2->childAt(171, 80), ui().pushButtonPhaseType2);
    QCOMPARE(ui().tab_2->childAt(170, 80), ui().pushButtonPhaseType1);
    // frame_create_new covers the Phases-tab panels; once it is hidden, frame_spinning_phases,
    // above frame_washing_phases, is found.
    QCOMPARE(ui().tab_2->childAt(400, 300), ui().frame_create_new);
    ui().frame_create_new->hide();
    QCOMPARE(ui().tab_2->childAt(400, 300), ui().frame_spinning_phases);
    QCOMPARE(ui().frame_washing_phases->childAt(220, 90), ui().icon_cold_phases);
    // Puts back the create panel and the first page so later tests see the form as set up.
    ui().frame_create_new->show();
    tabs->setCurrentIndex(0);

    // The settings panel lies under the tab widget.
    QWidget *hit = ui().background_frame->childAt(500, 300);
    // The hit may be the tab widget itself or one of its descendants, depending on what the
    // current page holds at that point.
    QVERIFY(hit == ui().tabWidget || ui().tabWidget->isAncestorOf(hit));
    window.hide();
}

// Rows of one aspect of one control each, named "<control> <aspect>".
void TestFormFrame::spotChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    const QString empty;
    const QString styled = QStringLiteral("StyledPanel/Raised");
    const QString flat = QStringLiteral("flat");
    // Adds a row named from control and aspect, with those two and the expected text as its
    // columns.
    auto row = [](const QString &name, const char *what, const QString &expected) {
        QTest::addRow("%s %s", qPrintable(name), what)
            << name << QString::fromLatin1(what) << expected;
    };
    // Geometry is compared as "x,y,w,h" text.
    auto geometry = [&](const QString &name, int x, int y, int w, int h) {
        row(name, "geometry", QStringLiteral("%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h));
    };

    // Frame.
    row(QStringLiteral("background_frame"), "minimumSize", QStringLiteral("0x30"));
    row(QStringLiteral("background_frame"), "styleSheet", empty);
    row(QStringLiteral("background_frame"), "frame", styled);
    geometry(QStringLiteral("frame_4"), 0, 0, 1024, 30);
    row(QStringLiteral("frame_4"), "sizePolicy", QStringLiteral("Expanding/Expanding"));
    // 16777215 is Qt's widget size maximum, so only the height is limited, to 30.
    row(QStringLiteral("frame_4"), "maximumSize", QStringLiteral("16777215x30"));
    row(QStringLiteral("frame_4"), "styleSheet", QStringLiteral("background:transparent;"));
    geometry(QStringLiteral("tabWidget"), 14, 43, 995, 694);
    row(QStringLiteral("tabWidget"), "font", QStringLiteral("10 bold"));
    row(QStringLiteral("tabWidget"), "styleSheet",
        QStringLiteral("background: transparent;color: white;"));
    geometry(QStringLiteral("background_frame_2"), 0, 0, 1024, 768);
    row(QStringLiteral("background_frame_2"), "frame", styled);
    geometry(QStringLiteral("buttonSettings"), 964, 0, 60, 30);
    row(QStringLiteral("buttonSettings"), "sizePolicy", QStringLiteral("Fixed/Fixed"));
    row(QStringLiteral("buttonSettings"), "styleSheet",
        QStringLiteral("background-image: url(:/Settings/07_Settings/botonSettings_1.png);\n\n"));
    row(QStringLiteral("buttonSettings"), "flags", flat);
    row(QStringLiteral("buttonSettings"), "text", empty);
    geometry(QStringLiteral("settings_frame"), 0, 40, 1024, 728);
    row(QStringLiteral("settings_frame"), "styleSheet", empty);
    row(QStringLiteral("tab_3"), "styleSheet", QStringLiteral("background: transparent;"));

    // Settings panel.
    const QString heading = QStringLiteral("color:#32ADA5;qproperty-alignment:AlignCenter;");
    // The three settings pages share one rectangle, 638 by 494 at 360,170.
    for (const char *page : {"frame_language", "frame_temperature", "frame_currency"}) {
        geometry(QString::fromLatin1(page), 360, 170, 638, 494);
        row(QString::fromLatin1(page), "styleSheet", QStringLiteral("border:none;"));
        row(QString::fromLatin1(page), "frame", styled);
    }
    geometry(QStringLiteral("button_language"), 360, 136, 212, 34);
    row(QStringLiteral("button_language"), "styleSheet",
        QStringLiteral(
            "background-image: url(:/Settings/07_Settings/botonIdioma_1.png);color:cyan;"));
    // Both the language and the currency page buttons start checked.
    row(QStringLiteral("button_language"), "flags", QStringLiteral("checkable,checked"));
    row(QStringLiteral("button_language"), "font", QStringLiteral("10"));
    row(QStringLiteral("button_temperature"), "styleSheet",
        QStringLiteral(
            "background-image: url(:/Settings/07_Settings/botonTemperatura_1.png);color:gray;"));
    geometry(QStringLiteral("button_currency"), 784, 136, 212, 34);
    row(QStringLiteral("button_currency"), "flags", QStringLiteral("checkable,checked"));
    // OK ends at 737+127-1 = 863, so a one-pixel gap separates it from Cancel at 865.
    geometry(QStringLiteral("button_settings_ok"), 737, 667, 127, 26);
    geometry(QStringLiteral("button_settings_cancel"), 865, 667, 127, 26);
    row(QStringLiteral("button_settings_cancel"), "styleSheet",
        picture(QStringLiteral(":/Settings/07_Settings/botonOkCancel_1.png")));
    row(QStringLiteral("button_settings_cancel"), "font", QStringLiteral("inherited"));
    geometry(QStringLiteral("label_2"), 140, 100, 381, 31);
    row(QStringLiteral("label_2"), "styleSheet", heading);
    row(QStringLiteral("label_3"), "text", QStringLiteral("Velmora"));
    geometry(QStringLiteral("label_15"), 140, 100, 361, 31);
    geometry(QStringLiteral("label_23"), 170, 0, 311, 31);
    row(QStringLiteral("label_23"), "font", QStringLiteral("10"));
    geometry(QStringLiteral("label_17"), 220, 20, 211, 31);
    geometry(QStringLiteral("settings_button_lang_ru"), 400, 210, 131, 28);
    row(QStringLiteral("settings_button_lang_ru"), "text",
        QStringLiteral("     P\u0443\u0441\u0441\u043a\u0438\u0439"));
    row(QStringLiteral("settings_button_lang_fr"), "text", QStringLiteral("     Fran\u00e7aise"));
    row(QStringLiteral("settings_button_lang_esp"), "text", QStringLiteral("     Espa\u00f1ol"));
    row(QStringLiteral("settings_button_lang_por"), "text", QStringLiteral("     Portugues"));
    geometry(QStringLiteral("settings_button_lang_por"), 260, 280, 131, 28);
    row(QStringLiteral("settings_button_lang_eng"), "styleSheet",
        QStringLiteral("QPushButton{\nbackground-image: "
                       "url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);\ncolor: "
                       "#32ADA5;\ntext-align: left;\n}"));
    row(QStringLiteral("settings_button_lang_eng"), "flags", QStringLiteral("flat,checkable"));
    row(QStringLiteral("settings_button_temp_c"), "text", QStringLiteral("\u00baC"));
    row(QStringLiteral("settings_button_temp_f"), "text", QStringLiteral("\u00baF"));
    geometry(QStringLiteral("settings_button_temp_f"), 330, 210, 131, 28);
    row(QStringLiteral("settings_button_temp_f"), "styleSheet",
        QStringLiteral("QPushButton{\nbackground-image: "
                       "url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);\ncolor: "
                       "#32ADA5;\ntext-align: center;\n}"));
    row(QStringLiteral("settings_button_currency_tok"), "text", QStringLiteral("TOK"));
    row(QStringLiteral("settings_button_currency_vef"), "flags", QStringLiteral("flat,checkable"));

    // Programs tab.
    const QString prog = QStringLiteral(":/Programs/01_Programas/");
    row(QStringLiteral("tab_1"), "styleSheet", empty);
    // All the save buttons share row 619 and width 138; on the Phases tab Save sits at 705 and
    // Save As at 845.
    geometry(QStringLiteral("buttonSaveProgram"), 565, 619, 138, 25);
    row(QStringLiteral("buttonPrintProgram"), "styleSheet",
        picture(prog + QStringLiteral("boton_guardar_1.png")));
    geometry(QStringLiteral("listWidget"), 6, 111, 311, 401);
    row(QStringLiteral("listWidget"), "styleSheet", longListStyle);
    row(QStringLiteral("listWidget"), "dragDropMode", QStringLiteral("InternalMove"));
    row(QStringLiteral("listWidget"), "minimumSize", QStringLiteral("0x0"));
    row(QStringLiteral("listWidget"), "maximumSize", QStringLiteral("16777215x16777215"));
    row(QStringLiteral("buttonCreateNewProgram"), "autoFillBackground", QStringLiteral("false"));
    row(QStringLiteral("buttonPhaseUp"), "styleSheet",
        picture(prog + QStringLiteral("boton_subirFase_1.png")));
    geometry(QStringLiteral("buttonPhaseDown"), 156, 521, 132, 24);
    row(QStringLiteral("label"), "styleSheet", gray);
    row(QStringLiteral("label"), "font", QStringLiteral("8"));
    geometry(QStringLiteral("label_program_name"), 397, 17, 401, 25);
    row(QStringLiteral("label_program_name"), "readOnly", QStringLiteral("false"));
    row(QStringLiteral("commentsPrograms"), "styleSheet", accent);
    row(QStringLiteral("label_53"), "sizePolicy", QStringLiteral("Fixed/Preferred"));
    row(QStringLiteral("label_53"), "font", QStringLiteral("10"));
    row(QStringLiteral("label_currency_symbol"), "text", QStringLiteral("\u20ac"));
    row(QStringLiteral("label_currency_symbol"), "styleSheet", empty);
    geometry(QStringLiteral("label_program_price"), 905, 12, 57, 34);
    // Read as minimum..maximum/step/decimals: 0 to 999.99 in steps of 0.5 with two decimals,
    // limits that spinBoxLimits exercises.
    row(QStringLiteral("label_program_price"), "range", QStringLiteral("0..999.99/0.5/2"));

    // Phase panels.
    geometry(QStringLiteral("frame_spinning"), 331, 60, 650, 561);
    row(QStringLiteral("frame_spinning"), "frame", styled);
    // The Programs-tab panels share position 331,60 and width 650; frame_spinning is one pixel
    // taller, which the overlap probe at y 620 depends on.
    geometry(QStringLiteral("frame_washing"), 331, 60, 650, 560);
    row(QStringLiteral("frame_washing"), "frame", QStringLiteral("Box/Raised"));
    row(QStringLiteral("frame_washing"), "styleSheet", QStringLiteral("background: transparent;"));
    geometry(QStringLiteral("frame_washing_phases"), 331, 60, 650, 561);
    row(QStringLiteral("frame_washing_phases"), "frame", QStringLiteral("Box/Raised"));
    row(QStringLiteral("labelPhaseName"), "text", QStringLiteral("PHASE NAME"));
    row(QStringLiteral("labelPhaseName"), "sizePolicy", QStringLiteral("Fixed/Preferred"));
    row(QStringLiteral("labelNumPhase"), "font", QStringLiteral("14 bold"));
    row(QStringLiteral("labelNumPhase"), "text", QStringLiteral("00"));
    row(QStringLiteral("labelNumPhase"), "sizePolicy", QStringLiteral("Preferred/Preferred"));
    row(QStringLiteral("labelSpeed"), "text", QStringLiteral("1"));
    row(QStringLiteral("labelSpeed"), "font", QStringLiteral("inherited"));
    geometry(QStringLiteral("labelLevel"), 220, 140, 45, 34);
    row(QStringLiteral("label_59"), "font", QStringLiteral("6"));
    row(QStringLiteral("label_59"), "styleSheet", empty);
    row(QStringLiteral("label_61"), "font", QStringLiteral("6"));
    geometry(QStringLiteral("label_61"), 395, 398, 241, 16);
    geometry(QStringLiteral("label_44"), 67, 385, 321, 21);
    row(QStringLiteral("buttonSpeed"), "styleSheet", washingPicture("iconoVelocidad1.png"));
    row(QStringLiteral("buttonSpeed"), "sizePolicy", QStringLiteral("Fixed/Fixed"));
    row(QStringLiteral("buttonLevel"), "styleSheet", washingPicture("iconoNivel1.png"));
    geometry(QStringLiteral("buttonCoolTemperatureOn"), 410, 82, 45, 36);
    row(QStringLiteral("buttonCoolTemperatureOn"), "sizePolicy",
        QStringLiteral("Minimum/Fixed")); // QPushButton's own default
    // Water outputs 4 to 6 draw the input pictures.
    row(QStringLiteral("buttonWaterOutput_4"), "styleSheet",
        washingPicture("botonWaterLoad5_1.png"));
    row(QStringLiteral("buttonWaterOutput_phases_6"), "styleSheet",
        washingPicture("botonWaterLoad7_1.png"));
    row(QStringLiteral("buttonWaterOutput_phases_1"), "styleSheet",
        washingPicture("botonWaterUnload1_1.png"));
    geometry(QStringLiteral("buttonWaterInputAux"), 150, 275, 36, 36);
    // Temperatures run 19 to 90 in steps of 1; spinBoxLimits shows values outside are clamped.
    row(QStringLiteral("labelTemperature"), "range", QStringLiteral("19..90/1"));
    row(QStringLiteral("labelTemperature_phases"), "range", QStringLiteral("19..90/1"));
    row(QStringLiteral("labelCoolTemperature"), "range", QStringLiteral("0..90/1"));
    row(QStringLiteral("labelTime"), "range", QStringLiteral("1..99/1"));
    row(QStringLiteral("labelTime2_phases"), "range", QStringLiteral("1..99/1"));
    row(QStringLiteral("labelWashingRateStop_phases"), "range", QStringLiteral("1..99/1"));
    row(QStringLiteral("labelDelayD14_phases"), "range", QStringLiteral("0..99/1"));
    // Initial values equal the lower limits, 1 for time and 19 for temperature.
    row(QStringLiteral("labelTime"), "value", QStringLiteral("1"));
    row(QStringLiteral("labelTemperature"), "value", QStringLiteral("19"));
    row(QStringLiteral("icon_cold_programs"), "styleSheet",
        QStringLiteral("background-image: url(:/Programs/01_Programas/icono_frio.png);"
                       "background-color: black;"));
    // Spans x 214 to 233 and y 86 to 108, containing the point 220,90 that the overlap test
    // probes.
    geometry(QStringLiteral("icon_cold_phases"), 214, 86, 20, 23);
    row(QStringLiteral("label_197"), "styleSheet", QStringLiteral("color:gray;"));
    row(QStringLiteral("label_203"), "styleSheet", gray);
    geometry(QStringLiteral("label_203"), 67, 123, 581, 16);
    row(QStringLiteral("buttonLoosenClumps"), "styleSheet",
        picture(prog + QStringLiteral("ParametrosCENTRIFUGADO/botonCentrifugado3_1.png")));
    row(QStringLiteral("buttonStopProgramSpinning_phases"), "styleSheet",
        washingPicture("botonStatus4_1.png"));
    row(QStringLiteral("labelNumPhase2"), "font", QStringLiteral("14 bold"));
    row(QStringLiteral("labelPhaseName2"), "text", QStringLiteral("PHASE NAME"));
    row(QStringLiteral("label_phaseName_phases"), "sizePolicy", QStringLiteral("Fixed/Preferred"));
    // Twin captions that differ in width.
    geometry(QStringLiteral("label_205"), 67, 63, 571, 16);
    geometry(QStringLiteral("label_206"), 67, 186, 581, 16);
    geometry(QStringLiteral("label_210"), 283, 63, 351, 16);
    geometry(QStringLiteral("label_211"), 67, 123, 101, 16);
    geometry(QStringLiteral("label_213"), 283, 122, 361, 16);
    geometry(QStringLiteral("label_215"), 380, 175, 51, 16);
    geometry(QStringLiteral("label_216"), 67, 186, 571, 16);
    geometry(QStringLiteral("label_219"), 67, 385, 581, 21);
    geometry(QStringLiteral("label_64"), 395, 398, 251, 16);
    row(QStringLiteral("label_64"), "font", QStringLiteral("6"));

    // Phases tab.
    const QString phases = QStringLiteral(":/Phases/02_Fases/");
    row(QStringLiteral("buttonCreatePhase"), "flags", QStringLiteral("flat,checkable"));
    row(QStringLiteral("buttonCreatePhase"), "styleSheet",
        picture(phases + QStringLiteral("botonCrearFase_1.png")));
    // The phase library repeats the program list's style sheet with two newlines added at the end.
    row(QStringLiteral("listWidgetPhaseLibrary"), "styleSheet",
        longListStyle + QStringLiteral("\n\n"));
    row(QStringLiteral("listWidgetPhaseLibrary"), "dragDropMode", QStringLiteral("InternalMove"));
    geometry(QStringLiteral("label_202"), 10, 67, 121, 16);
    row(QStringLiteral("label_202"), "font", QStringLiteral("7"));
    geometry(QStringLiteral("pushButtonPhaseType5"), 276, 67, 36, 36);
    row(QStringLiteral("pushButtonPhaseType3"), "styleSheet",
        picture(phases + QStringLiteral("botonTipoFase3_1.png")));
    // Save As sits at 845, after Save at 705, both on the same row as the Programs save buttons.
    geometry(QStringLiteral("buttonSavePhaseAs"), 845, 619, 138, 25);
    geometry(QStringLiteral("buttonSavePhase"), 705, 619, 138, 25);
    row(QStringLiteral("buttonPhaseUp_phases"), "styleSheet",
        picture(prog + QStringLiteral("boton_subirFase_1.png")));
    geometry(QStringLiteral("frame_create_new"), 331, 60, 650, 561);
    row(QStringLiteral("frame_create_new"), "frame", styled);
    row(QStringLiteral("label_4"), "font", QStringLiteral("10 bold"));
    geometry(QStringLiteral("label_14"), 290, 150, 351, 21);
    row(QStringLiteral("label_274"), "font", QStringLiteral("8"));
    // The soaking button starts checked, which is why the probe's click records false.
    row(QStringLiteral("button_new_soaking_phase"), "flags",
        QStringLiteral("flat,checkable,checked"));
    row(QStringLiteral("button_new_soaking_phase"), "styleSheet",
        picture(phases + QStringLiteral("NUEVA_SELECCION_FASE/botonTipoFase1_2.png")));
    row(QStringLiteral("button_new_spinning_phase"), "flags", QStringLiteral("flat,checkable"));
    row(QStringLiteral("button_new_pre_washing_I_phase"), "styleSheet",
        picture(phases + QStringLiteral("NUEVA_SELECCION_FASE/botonTipoFase2_1.png")));
    geometry(QStringLiteral("button_new_pre_washing_I_phase"), 210, 200, 36, 36);
    row(QStringLiteral("button_create_new_phase_cancel"), "styleSheet",
        picture(phases + QStringLiteral("Popup/botonOkCancel_1.png")));
    geometry(QStringLiteral("button_create_new_phase_cancel"), 510, 480, 127, 26);
}

// Each row compares one aspect text reported by aspect() with the expected text.
void TestFormFrame::spotChecks() {
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    QCOMPARE(aspect(name, what), expected);
}

// Checks the 14 dose columns of both washing panels by formula; e.g. column 10 places its active
// button at 64+371 = 435 and its number at 82+371-1 = 452.
void TestFormFrame::doseColumns() {
    for (const QString &suffix : {QString(), QStringLiteral("_phases")}) {
        // Number labels insert _phases before the column number, while the other dose controls
        // append it, e.g. label_dosage_phases_3 against doseButtonActive3_phases.
        const QString number = suffix.isEmpty() ? QStringLiteral("label_dosage_%1")
                                                : QStringLiteral("label_dosage_phases_%1");
        for (int n = 1; n <= 14; ++n) {
            const int d = doseOffset(n);
            const QString active = QStringLiteral("doseButtonActive%1").arg(n) + suffix;
            const QString start = QStringLiteral("doseButtonStart%1").arg(n) + suffix;
            const QString time = QStringLiteral("labelTimeD%1").arg(n) + suffix;
            const QString delay = QStringLiteral("labelDelayD%1").arg(n) + suffix;
            const QString num = number.arg(n);
            auto geo = [](int x, int y, int w, int h) {
                return QStringLiteral("%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h);
            };
            // Every control in a column moves by the same offset; in column 1 the active button is
            // at 64, the start button at 67 and time and delay at 72.
            QCOMPARE(aspect(active, QStringLiteral("geometry")), geo(64 + d, 414, 36, 128));
            QCOMPARE(aspect(start, QStringLiteral("geometry")), geo(67 + d, 449, 30, 30));
            // The two-digit numbers 10 to 14 stand one pixel further left.
            QCOMPARE(aspect(num, QStringLiteral("geometry")),
                     geo(82 + d - (n >= 10 ? 1 : 0), 426, 16, 21));
            QCOMPARE(aspect(time, QStringLiteral("geometry")), geo(72 + d, 479, 25, 30));
            QCOMPARE(aspect(delay, QStringLiteral("geometry")), geo(72 + d, 509, 25, 30));
            QCOMPARE(aspect(active, QStringLiteral("styleSheet")),
                     washingPicture("botonDosis_1.png"));
            QCOMPARE(aspect(start, QStringLiteral("styleSheet")),
                     washingPicture("botonDosisML_1.png"));
            QCOMPARE(aspect(num, QStringLiteral("styleSheet")), gray);
            QCOMPARE(aspect(num, QStringLiteral("flags")),
                     QStringLiteral("flat,checkable,checked"));
            QCOMPARE(aspect(num, QStringLiteral("text")), QString::number(n));
            QCOMPARE(aspect(active, QStringLiteral("flags")), QStringLiteral("flat"));
            QCOMPARE(aspect(active, QStringLiteral("sizePolicy")), QStringLiteral("Minimum/Fixed"));
            QCOMPARE(aspect(time, QStringLiteral("styleSheet")), accent);
            QCOMPARE(aspect(delay, QStringLiteral("range")), QStringLiteral("0..99/1"));
            QCOMPARE(aspect(delay, QStringLiteral("value")), QStringLiteral("0"));
        }
    }
    // Ties the formula to the built form: column 9's number at 82+331 = 413, column 10's at 452,
    // column 9's active button at 64+331 = 395.
    QCOMPARE(ui().label_dosage_9->x(), 413);
    QCOMPARE(ui().label_dosage_10->x(), 452);
    QCOMPARE(ui().doseButtonActive9->x(), 395);
}

// Checks each currency button against its grid cell, then that the buttons were created in their
// own order.
void TestFormFrame::currencyGrid() {
    QStringList byGrid;
    for (int r = 0; r < gridRows.size(); ++r) {
        const QStringList codes = gridRows.at(r).split(QLatin1Char(' '));
        QCOMPARE(codes.size(), 6);
        for (int c = 0; c < codes.size(); ++c) {
            // Button names use the lowercase code, e.g. TOK gives settings_button_currency_tok,
            // while the text keeps the capitals.
            const QString name
                = QStringLiteral("settings_button_currency_") + codes.at(c).toLower();
            byGrid << name;
            // Cells lie 80 pixels apart across and 35 down from 80,45, each 74 by 28; e.g. TOK at
            // row 2, column 2 sits at 80+160 = 240, 45+70 = 115.
            QCOMPARE(aspect(name, QStringLiteral("geometry")),
                     QStringLiteral("%1,%2,74,28").arg(80 + 80 * c).arg(45 + 35 * r));
            QCOMPARE(aspect(name, QStringLiteral("text")), codes.at(c));
            QCOMPARE(aspect(name, QStringLiteral("font")), QStringLiteral("10"));
            QCOMPARE(aspect(name, QStringLiteral("styleSheet")),
                     QStringLiteral("QPushButton{\nbackground-image: "
                                    "url(:/Config/05Config/06/botonConfig06_1.png);\ncolor: "
                                    "#32ADA5;\n}"));
        }
    }
    // Created in their own order, not the grid's, which also sets focus order.
    const QStringList created
        = prefixed(QStringLiteral("settings_button_currency_"), currencyCreationOrder());
    // 78 names from currencyCreationOrder; the set comparison below makes sure they are the grid's
    // 78 buttons before their order is compared.
    QCOMPARE(created.size(), 78);
    QCOMPARE(QSet<QString>(created.begin(), created.end()),
             QSet<QString>(byGrid.begin(), byGrid.end()));
    // The grid-ordered names, put in creation order, must match the creation list.
    QCOMPARE(FormTest::creationOrder(byGrid), created);
    // The last row and column stay inside the page.
    QCOMPARE(ui().settings_button_currency_vef->geometry().bottomRight() + QPoint(1, 1),
             QPoint(554, 493));
    // VEF is row 12, column 5: x = 80+400 = 480, y = 45+420 = 465, so its last pixel is 553,492
    // and one past it 554,493; it must also fit inside frame_currency's rect.
    QVERIFY(ui().frame_currency->rect().contains(ui().settings_button_currency_vef->geometry()));
}

// Compares each Programs-tab panel control with its Phases-tab twin on seven aspects, then the
// captions whose names and widths differ.
void TestFormFrame::washingTwinsMatch() {
    // The Phases-tab panels repeat the Programs-tab panels control by control,
    // except for the listed captions and the phase-name labels.
    const ExpectedList programs = washingNames(false) + spinningNames(false);
    const ExpectedList phases = washingNames(true) + spinningNames(true);
    // Set of Phases-tab names; a Programs control whose derived twin name is not in it is skipped.
    QHash<QString, QString> twinOf;
    for (const Named &e : phases)
        twinOf.insert(e.name, e.name);
    const QStringList aspects
        = {QStringLiteral("class"), QStringLiteral("geometry"),   QStringLiteral("styleSheet"),
           QStringLiteral("font"),  QStringLiteral("sizePolicy"), QStringLiteral("flags"),
           QStringLiteral("range")};
    // Each Programs control but 20 must find a twin checked on all seven aspects, so a missing
    // twin lowers this count and the count check after the loop fails.
    int compared = 0;
    for (const Named &e : programs) {
        // Most controls append _phases; dose numbers insert it after the prefix, and water outputs
        // become buttonWaterOutput_phases_N, with the bare buttonWaterOutput as 1.
        QString twin = e.name + QStringLiteral("_phases");
        // mid(13) drops the 13 characters of label_dosage_, keeping the column number; mid(18)
        // below drops the 18 of buttonWaterOutput_.
        if (e.name.startsWith(QLatin1String("label_dosage_")))
            twin = QStringLiteral("label_dosage_phases_") + e.name.mid(13);
        else if (e.name == QLatin1String("buttonWaterOutput"))
            twin = QStringLiteral("buttonWaterOutput_phases_1");
        else if (e.name.startsWith(QLatin1String("buttonWaterOutput_")))
            twin = QStringLiteral("buttonWaterOutput_phases_") + e.name.mid(18);
        else if (e.name == QLatin1String("icon_cold_programs"))
            twin = QStringLiteral("icon_cold_phases");
        // Skipped names are the captions and phase labels that follow.
        if (!twinOf.contains(twin))
            continue; // captions, phase names and numbers: checked one by one
        for (const QString &a : aspects) {
            QCOMPARE(aspect(twin, a), aspect(e.name, a));
            ++compared;
        }
    }
    // All but the 20 captions, phase names and phase numbers.
    QCOMPARE(compared, (programs.size() - 20) * aspects.size());
    // The captions carry numbers of their own, some a different width.
    const struct
    {
        // Programs caption, Phases caption and the Phases caption's width; position and height
        // follow the Programs caption.
        const char *programs, *phases;
        int width;
    } captions[] = {
        {"label_199", "label_205", 571},
        {"label_197", "label_203", 581},
        {"label_200", "label_206", 581},
        {"label_36", "label_208", 101},
        {"label_43", "label_209", 101},
        {"label_63", "label_210", 351},
        {"label_57", "label_211", 101},
        {"label_62", "label_212", 111},
        {"label_51", "label_213", 361},
        {"label_59", "label_214", 41},
        {"label_70", "label_215", 51},
        {"label_71", "label_216", 571},
        {"label_41", "label_217", 581},
        {"label_45", "label_218", 581},
        {"label_44", "label_219", 581},
        {"label_61", "label_64", 251},
        {"labelPhaseName", "label_phaseName_phases", 571},
        {"labelPhaseName2", "label_phaseName_phases_2", 571},
    };
    for (const auto &c : captions) {
        QWidget *programsCaption = FormTest::widget(QString::fromLatin1(c.programs));
        QWidget *phasesCaption = FormTest::widget(QString::fromLatin1(c.phases));
        QVERIFY2(programsCaption && phasesCaption, c.phases);
        // Same position and height as the Programs caption with the listed width, e.g. label_205
        // at label_199's place, 571 wide.
        QCOMPARE(phasesCaption->geometry(),
                 QRect(programsCaption->pos(), QSize(c.width, programsCaption->height())));
        for (const char *a : {"class", "font", "sizePolicy"}) {
            QCOMPARE(aspect(QString::fromLatin1(c.phases), QString::fromLatin1(a)),
                     aspect(QString::fromLatin1(c.programs), QString::fromLatin1(a)));
        }
        // label_197 alone writes its colour without the blank.
        if (qstrcmp(c.programs, "label_197") != 0)
            QCOMPARE(phasesCaption->styleSheet(), programsCaption->styleSheet());
    }
    // The phase numbers have no twin on the Phases tab.
    QVERIFY(!FormTest::object(QStringLiteral("labelNumPhase_phases")));
    QVERIFY(!FormTest::object(QStringLiteral("labelNumPhase2_phases")));
}

// Every push button in all areas must be flat except the three settings page buttons, which must
// not be; 254 buttons in all.
void TestFormFrame::pushButtonsFlatExceptPageButtons() {
    const ExpectedList all
        = frameNames() + programsTabNames() + phasesTabNames() + frameTailNames() + settingsNames();
    const QStringList notFlat
        = {QStringLiteral("button_language"), QStringLiteral("button_temperature"),
           QStringLiteral("button_currency")};
    int buttons = 0;
    for (const Named &e : all) {
        auto *b = qobject_cast<QPushButton *>(FormTest::object(e.name));
        if (!b)
            continue;
        ++buttons;
        // The two booleans must differ: flat exactly when the name is not in notFlat.
        QVERIFY2(b->isFlat() != notFlat.contains(e.name), qPrintable(e.name));
    }
    QCOMPARE(buttons, 254);
}

// Tries values past each spin box's limits and checks they clamp, then restores the setup values.
void TestFormFrame::spinBoxLimits() {
    QDoubleSpinBox *price = ui().label_program_price;
    price->setValue(999.5);
    // One 0.5 step up from 999.5 would reach 1000, so the value clamps to the maximum 999.99.
    price->stepUp();
    QCOMPARE(price->value(), 999.99);
    QString typed = QStringLiteral("1000");
    int pos = typed.size();
    // Typing 1000, above the maximum, is rejected as Invalid rather than Intermediate.
    QCOMPARE(price->validate(typed, pos), QValidator::Invalid);
    // Back to its starting value for later tests on the shared form.
    price->setValue(0);

    for (QSpinBox *temperature : {ui().labelTemperature, ui().labelTemperature_phases}) {
        // 10 clamps up to 19 and 95 down to 90; the value is then set back to 19.
        temperature->setValue(10);
        QCOMPARE(temperature->value(), 19);
        temperature->setValue(95);
        QCOMPARE(temperature->value(), 90);
        temperature->setValue(19);
    }
    for (QSpinBox *time :
         {ui().labelTime, ui().labelTime2, ui().labelTime_phases, ui().labelTime2_phases}) {
        // Zero is below the minimum of 1, so each time box clamps to 1, its setup value.
        time->setValue(0);
        QCOMPARE(time->value(), 1);
    }
}

// Rows of object name and the source text retranslateUi passes for it; a name starting with #
// stands for a tab index whose title is read instead.
void TestFormFrame::translatedKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    const struct
    {
        const char *name, *key;
    } rows[] = {
        {"buttonSaveProgram", "Save Program"},
        {"buttonSaveProgramAs", "Save As"},
        {"buttonOpenProgram", "Open program"},
        {"buttonCreateNewProgram", "Create New"},
        {"label", "Price"},
        {"buttonPrintProgram", "Print Program"},
        {"label_53", "Comments"},
        {"label_197", "Speed"},
        {"label_199", "Time"},
        {"label_200", "STATUS"},
        {"label_36", "Time"},
        {"label_43", "Temperature"},
        {"label_63", "Cool Temperature"},
        {"label_57", "Speed"},
        {"label_62", "Level"},
        {"label_51", "Washing Rate"},
        {"label_59", "MOVE"},
        {"label_70", "STOP"},
        {"label_71", "STATUS"},
        {"label_41", "WATER LOAD"},
        {"label_45", "WATER UNLOAD"},
        {"label_44", "DOSAGES"},
        {"label_61", "Extra kits"},
        {"buttonCreatePhase", "Create Phase"},
        {"buttonDeletePhase", "Delete Phase"},
        {"label_201", "Comments"},
        {"label_202", "SELECT PHASE TYPE"},
        {"buttonSavePhaseAs", "Save As"},
        {"buttonSavePhase", "Save"},
        {"label_203", "Speed"},
        {"label_phaseName_phases_2", "SPINNING PHASE"},
        {"label_205", "Time"},
        {"label_206", "STATUS"},
        {"label_phaseName_phases", "WASHING PHASE"},
        {"label_208", "Time"},
        {"label_209", "Temperature"},
        {"label_210", "Cool Temperature"},
        {"label_211", "Speed"},
        {"label_212", "Level"},
        {"label_213", "Washing Rate"},
        {"label_214", "MOVE"},
        {"label_215", "STOP"},
        {"label_216", "STATUS"},
        {"label_217", "WATER LOAD"},
        {"label_218", "WATER UNLOAD"},
        {"label_219", "DOSAGES"},
        {"label_64", "Extra kits"},
        {"label_273", "CREATE NEW PHASE"},
        {"label_274", "Select the type of phase you want to create"},
        {"label_4", "New rinse phase"},
        {"label_22", "New spinning phase"},
        {"button_create_new_phase_ok", "OK"},
        {"button_create_new_phase_cancel", "CANCEL"},
        {"label_12", "New washing phase"},
        {"label_13", "New pre-washing phase"},
        {"label_14", "New soaking phase"},
        {"label_2", "Select the language preferences for"},
        {"label_15", "Set the Temperature Scale for"},
        {"label_23", "Set your Currency selection for"},
        {"button_language", "Language Settings"},
        {"button_temperature", "Temperature Settings"},
        {"button_currency", "Currency Settings"},
        {"button_settings_ok", "OK"},
        {"button_settings_cancel", "CANCEL"},
        {"actionPortuguese", "Portuguesse"},
        {"actionCelsius_C",
         "Celsius \xc2\xba"
         "C"},
        {"actionEuro", "Euro \xe2\x82\xac"},
        {"actionOpen_new_historical_file", "Open existing historical file"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.key);
    QTest::newRow("title tab_1") << QStringLiteral("#0") << QStringLiteral("      Programs");
    QTest::newRow("title tab_2") << QStringLiteral("#1") << QStringLiteral("          Phases");
}

void TestFormFrame::translatedKeys() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    KeyTranslator translator;
    // With KeyTranslator installed, each MainWindow text set through translation reads T: plus its
    // source.
    QCoreApplication::installTranslator(&translator);
    ui().retranslateUi(&FormTest::form().window);
    // For #-rows the number after # picks the tab whose title is read; other rows read the
    // control's text.
    const QString shown = name.startsWith(QLatin1Char('#'))
        ? ui().tabWidget->tabText(name.mid(1).toInt())
        : aspect(name, QStringLiteral("text"));
    // The translator is removed and the form retranslated before any check, so a failed
    // comparison, which returns at once, cannot leave it installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    ui().retranslateUi(&FormTest::form().window);
    QCOMPARE(shown, QStringLiteral("T:") + key);
    // Without a catalogue the source text shows as it stands.
    const QString plain = name.startsWith(QLatin1Char('#'))
        ? ui().tabWidget->tabText(name.mid(1).toInt())
        : aspect(name, QStringLiteral("text"));
    // After retranslating without the translator, the source text itself must show.
    QCOMPARE(plain, key);
}

// Gives each listed control the text x, retranslates with the translator installed and checks that
// every text came back empty.
void TestFormFrame::emptiedByRetranslate() {
    // The picture buttons and the cold icons get the empty text on every call.
    QStringList emptied = {QStringLiteral("buttonSettings"),
                           QStringLiteral("buttonPhaseUp"),
                           QStringLiteral("buttonAddPhase"),
                           QStringLiteral("buttonDeleteSelectedPhase"),
                           QStringLiteral("buttonPhaseDown"),
                           QStringLiteral("buttonPhaseUp_phases"),
                           QStringLiteral("buttonPhaseDown_phases"),
                           QStringLiteral("button_new_rinse_phase"),
                           QStringLiteral("button_new_spinning_phase"),
                           QStringLiteral("button_new_washing_phase"),
                           QStringLiteral("button_new_pre_washing_I_phase"),
                           QStringLiteral("button_new_soaking_phase")};
    emptied += numbered(QStringLiteral("pushButtonPhaseType%1"), 1, 5);
    for (const ExpectedList &panel :
         {washingNames(false), washingNames(true), spinningNames(false), spinningNames(true)}) {
        for (const Named &e : panel) {
            // Dose number buttons are left out: they keep their column number as text.
            if (e.className == QLatin1String("QPushButton")
                && !e.name.startsWith(QLatin1String("label_dosage_")))
                emptied << e.name;
        }
    }
    emptied << QStringLiteral("icon_cold_programs") << QStringLiteral("icon_cold_phases");
    // 12 listed plus five phase-type buttons make 17; the four panels add 49*2 + 4*2 and the cold
    // icons 2, 125 in all.
    QCOMPARE(emptied.size(), 17 + 49 * 2 + 4 * 2 + 2);
    KeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (const QString &name : emptied) {
        // Any name that is neither a button nor a label fails, so a renamed control is caught
        // rather than skipped.
        if (auto *b = qobject_cast<QAbstractButton *>(FormTest::object(name)))
            b->setText(QStringLiteral("x"));
        else if (auto *l = qobject_cast<QLabel *>(FormTest::object(name)))
            l->setText(QStringLiteral("x"));
        else
            QFAIL(qPrintable(name));
    }
    // A text set through translation would come back as T: plus its source here, so an empty text
    // shows it is set empty, not translated.
    ui().retranslateUi(&FormTest::form().window);
    QCoreApplication::removeTranslator(&translator);
    for (const QString &name : emptied)
        QVERIFY2(aspect(name, QStringLiteral("text")).isEmpty(), qPrintable(name));
}

// Checks that retranslateUi leaves alone texts setupUi sets directly, texts a program puts in
// place, the R.A.B.C. tab title and the window title.
void TestFormFrame::untranslatedTextsSurviveRetranslate() {
    // Texts that setupUi sets, and any value a slot puts in their place, are
    // left alone by a language change.
    const QStringList untouched = {QStringLiteral("labelPhaseName"),
                                   QStringLiteral("labelPhaseName2"),
                                   QStringLiteral("labelNumPhase"),
                                   QStringLiteral("labelSpeed"),
                                   QStringLiteral("labelLevel_phases"),
                                   QStringLiteral("labelSpeed_2_phases"),
                                   QStringLiteral("label_currency_symbol"),
                                   QStringLiteral("label_dosage_14"),
                                   QStringLiteral("label_dosage_phases_10"),
                                   QStringLiteral("label_3"),
                                   QStringLiteral("label_17"),
                                   QStringLiteral("settings_button_lang_ru"),
                                   QStringLiteral("settings_button_temp_c"),
                                   QStringLiteral("settings_button_currency_eur")};
    QHash<QString, QString> before;
    for (const QString &name : untouched) {
        before.insert(name, aspect(name, QStringLiteral("text")));
        QVERIFY2(!before.value(name).isEmpty(), qPrintable(name));
    }
    // Values put where retranslateUi could overwrite them.
    ui().labelPhaseName->setText(QStringLiteral("RINSE 40"));
    ui().label_program_name->setText(QStringLiteral("Cottons"));
    KeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ui().retranslateUi(&FormTest::form().window);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("RINSE 40"));
    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Cottons"));
    // With the translator installed, a retranslated title would begin with T:, so equal plain
    // texts show these are not retranslated.
    QCOMPARE(ui().tabWidget->tabText(2), QStringLiteral("         R.A.B.C."));
    QCOMPARE(FormTest::form().window.windowTitle(), QStringLiteral("Velmora v1.0"));
    // Restores both texts so later tests see the setup values.
    ui().labelPhaseName->setText(before.value(QStringLiteral("labelPhaseName")));
    ui().label_program_name->clear();
    for (const QString &name : untouched)
        QCOMPARE(aspect(name, QStringLiteral("text")), before.value(name));
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestFormFrame)
#include "tst_form_frame.moc"
