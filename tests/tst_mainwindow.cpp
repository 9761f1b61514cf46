/*
 * Exercises the editor's main window with Qt Test. The areas covered are start-up with empty or
 * stored settings, window sizing, the questions and library saves on close, opening files of a
 * wrong kind, language and other change events, and the style fallback. It also covers the
 * conversion services for temperatures, coins, degree signs, dates and the currency table. Each
 * test gets a fresh working folder from WindowFixture in init, removed again in cleanup, and most
 * build their window with makeWindow, whose scripted dialogs take queued answers and record every
 * call. The conversion tests share one long-lived window from servicesWindow, while the default
 * dialog tests open real Dialogs and answer them from a zero-delay timer, because the call under
 * test blocks until its box closes.
 */
#include "currencytable.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "recordtestutil.h"
#include "scripteddialogs.h"
#include "windowtest.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <phase.h>
#include <phaselibrary.h>
#include <settings.h>
#include <velmoraresources.h>

#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Exact text of a double, so that a comparison does not forgive the last bit.
QString exact(double value) {
    // Seventeen significant digits print any two distinct doubles differently. For example,
    // 2.9999999999999996 and 3 give different text, so equal text means equal values.
    return QString::number(value, 'g', 17);
}

// Writes one phase of the given time into the phase folder. Type, level and speed are fixed, so
// files written here differ only in name and time.
void writePhaseFile(const QString &fileName, int time) {
    // mkpath also succeeds when the folder is already there, so several calls in one test are
    // harmless.
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Phase));
    Phase phase;
    phase.setPhaseType(2);
    phase.setTime(time);
    phase.setLevel(1);
    phase.setSpeedWashing(1);
    // writePhase is given only the phase, so the file it writes is the path set here.
    phase.setPath(DocumentFolders::filePath(DocumentKind::Phase, fileName));
    // A failed QVERIFY marks the test failed but returns only from this helper, so the caller
    // carries on with its next line.
    QVERIFY(FileManager().writePhase(&phase));
}

int phaseTimeOnDisk(const QString &path) {
    // A fresh FileManager reads the file itself, so the value comes from disk and not from any
    // phase the window holds in memory. The result is owned here and freed on return.
    std::unique_ptr<Phase> phase(FileManager().readPhase(path));
    return phase->time();
}

QStringList entries(const QString &folder) {
    // Hidden entries are listed too, but not . and .., so a stray dot-file left in a folder makes
    // a comparison of the list fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Keeps the input order, so comparing the result with a one-element list also proves that no
// second button is checked.
QList<QPushButton *> checkedAmong(const QList<QPushButton *> &buttons) {
    QList<QPushButton *> checked;
    for (QPushButton *button : buttons) {
        if (button->isChecked())
            checked.append(button);
    }
    return checked;
}

// The modal dialog that is open now, when it is a T. Anything else is closed, so that a failing
// test cannot hang in a dialog that nobody answers.
template<class T> T *activeModal() {
    QWidget *modal = QApplication::activeModalWidget();
    // qobject_cast gives null both when no modal widget is open and when the open one has another
    // class.
    auto *dialog = qobject_cast<T *>(modal);
    // Only a modal of the wrong class is closed. The caller then gets null and its QVERIFY fails,
    // instead of the test waiting on a box nobody answers.
    if (!dialog && modal)
        modal->close();
    return dialog;
}

// The class of the first widget of the dialog drawn see-through, without a visible selection or
// under a style sheet, or an empty text.
QString unreadableWidget(QDialog *dialog) {
    QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    // The dialog itself is checked first, then its descendants in findChildren order. The first
    // match ends the search.
    widgets.prepend(dialog);
    for (const QWidget *widget : qAsConst(widgets)) {
        const QPalette palette = widget->palette();
        bool styled = false;
        // Style sheets cascade to children, so one set on any ancestor counts. Walking up through
        // parentWidget also reaches the window a dialog is opened over.
        for (const QWidget *up = widget; up; up = up->parentWidget())
            styled = styled || !up->styleSheet().isEmpty();
        // Window, base and highlight must be fully opaque (alpha 255). Text in the same colour as
        // the base would be drawn invisibly.
        if (styled || palette.color(QPalette::Window).alpha() != 255
            || palette.color(QPalette::Base).alpha() != 255
            || palette.color(QPalette::Highlight).alpha() != 255
            || palette.color(QPalette::Text) == palette.color(QPalette::Base))
            return QString::fromLatin1(widget->metaObject()->className());
    }
    // A null result means every widget passed; callers test for it with isEmpty.
    return QString();
}

// Small files of each kind, without the layout the writers give: a save rewrites them visibly.
const QByteArray programXml = "<program name=\"Cotton\" comments=\"kept\"><phase><time>7</time>"
                              "</phase></program>";
// None of these contents carries an XML declaration. The tests prepend one ending in a bare
// newline, so a writer's output never equals them byte for byte.
const QByteArray phaseXml = "<phase comments=\"phase\"><time>9</time></phase>";
// A run record with one phase and one record, used as another-kind content for the Historical tab
// and as the own kind of the R.A.B.C. tab.
const QByteArray rabcXml = "<program_execution program_name=\"Cotton\"><phase_execution "
                           "num_phase=\"1\"><record level=\"10\" temperature=\"20\" error=\"\"/>"
                           "</phase_execution></program_execution>";
// Statistics content, the own kind of the Historical tab and another kind for the Programs tab.
const QByteArray statisticsXml
    = "<values serial_number=\"SN-1\"><total><E1>4</E1></total></values>";
const QByteArray configXml = "<config_washer comments=\"config\"><language>2</language>"
                             "</config_washer>";
// Price plan content, the own kind of the Price Plan tab and another kind for R.A.B.C. and Config.
const QByteArray planXml = "<Plan id=\"4\" comments=\"plan\"><Price>2.5</Price></Plan>";
// Used only as another-kind content for the Price Plan tab.
const QByteArray settingsXml = "<velmora_config><language>3</language></velmora_config>";

// The file commands of each tab that opens a document, and where its document keeps its path.
struct DocumentTab
{
    // Row name, also the prefix of the data row tags.
    const char *name;
    // Selects the document folder that WindowFixture::documentPath writes the test file into.
    DocumentKind kind;
    // File suffix of the test file, so the open dialog's answer has the extension the tab expects.
    const char *extension;
    // Pointer to a member of MainWindowForm, applied with .* to the window's form, so one table
    // drives the same clicks on each tab.
    QPushButton *MainWindowForm::*open;
    QPushButton *MainWindowForm::*save;
    // Reads the path held by the tab's current document. After an open it equals the opened file
    // only when that document was replaced.
    QString (*documentPath)(MainWindow &);
};

// The array order is the tab index used by fileOfAnotherKindNeverSavedOver_data, which pairs entry
// i with row i of its own and others arrays.
const DocumentTab documentTabs[] = {
    {"Programs", DocumentKind::Program, "prg", &MainWindowForm::buttonOpenProgram,
     &MainWindowForm::buttonSaveProgram,
     [](MainWindow &w) { return WindowTest::program(w)->path(); }},
    {"R.A.B.C.", DocumentKind::Rabc, "rabc", &MainWindowForm::buttonOpenRABC,
     &MainWindowForm::buttonSaveRABC, [](MainWindow &w) { return WindowTest::rabc(w)->path(); }},
    {"Historical", DocumentKind::Historical, "sts", &MainWindowForm::buttonOpenHistorical,
     &MainWindowForm::buttonSaveHistorical,
     [](MainWindow &w) { return WindowTest::historical(w)->path(); }},
    {"Config", DocumentKind::Config, "cfg", &MainWindowForm::buttonOpenConfig,
     &MainWindowForm::buttonSaveConfig,
     [](MainWindow &w) { return WindowTest::config(w)->path(); }},
    {"Price Plan", DocumentKind::PricePlan, "plan", &MainWindowForm::buttonOpenPricePlan,
     &MainWindowForm::buttonSavePricePlan,
     [](MainWindow &w) { return WindowTest::pricePlan(w)->path(); }},
};

} // namespace

// Qt Test runs the private slots in declaration order, calls init before and cleanup after each
// one, and brackets the whole run with initTestCase and cleanupTestCase.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStartInEmptyDirectory();
    void startUpControls();
    void storedSettings_data();
    void storedSettings();
    void windowSize_data();
    void windowSize();
    void phaseLibraryLoadedAtStart();
    void closeQuestions_data();
    void closeQuestions();
    void closeKeepsUnsavedLibrary_data();
    void closeKeepsUnsavedLibrary();
    void fileOfAnotherKindNeverSavedOver_data();
    void fileOfAnotherKindNeverSavedOver();
    void languageChangeResetsOnlyFormTexts();
    void otherChangeEventsReachTheBase();
    void styleFallsBackToFusion();

    void temperatures_data();
    void temperatures();
    void coinValues_data();
    void coinValues();
    void degreeSign_data();
    void degreeSign();
    void dates_data();
    void dates();
    void folders();

    void currencyTable();
    void defaultQuestionBox_data();
    void defaultQuestionBox();
    void defaultSaveDialog_data();
    void defaultSaveDialog();
    void defaultOpenDialog();
    void defaultWarningBox();
    void defaultPrintDialogCancelled();
    void defaultDialogsReadableOverWindow_data();
    void defaultDialogsReadableOverWindow();

private:
    // Every window built here shares the fixture's scripted dialogs, so queued answers and
    // recorded calls belong to the current test.
    std::unique_ptr<MainWindow> makeWindow();
    // One window for the services, which keep no state of their own: they read the settings.
    MainWindow &servicesWindow();
    // Reads the form of window, so it may be called only after the test has built one.
    MainWindowForm &ui() { return *window->ui; }
    QList<QPushButton *> currencyButtons();
    QList<QPushButton *> languageButtons();

    // Declared before the references below, so it is constructed by the time they bind to its
    // members.
    WindowFixture fixture;
    // Short names for the fixture's members. Because they are references, a reset through window
    // or temporary acts on the fixture itself.
    std::unique_ptr<QTemporaryDir> &temporary = fixture.temporary;
    // The working directory of each test: a fresh folder inside temporary.
    QString &work = fixture.work;
    // Answers are queued here before the action that asks; texts, titles and calls are read back
    // afterwards.
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<MainWindow> &window = fixture.window;
    // A folder of its own, alive for the whole run, so the shared window never writes into a
    // per-test folder that cleanup removes.
    QTemporaryDir servicesDirectory;
    ScriptedDialogs servicesDialogs;
    // Built on first use and kept across tests and rows. Tests that use it set every setting they
    // depend on.
    std::unique_ptr<MainWindow> services;
};

void TestMainWindow::initTestCase() {
    // Runs once, before the first init.
    WindowFixture::start();
}

// Destroys the shared services window after the last test; the per-test windows belong to the
// fixture.
void TestMainWindow::cleanupTestCase() {
    services.reset();
}

void TestMainWindow::init() {
    // Gives the test its fresh working folder before the test function runs.
    fixture.setUp();
}

void TestMainWindow::cleanup() {
    fixture.tearDown();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow() {
    return std::make_unique<MainWindow>(nullptr, &dialogs);
}

MainWindow &TestMainWindow::servicesWindow() {
    if (!services) {
        // The window writes its start-up files relative to the current directory, as
        // firstStartInEmptyDirectory shows for the settings file. The directory is therefore
        // switched to servicesDirectory while the window is built.
        const QString testDirectory = QDir::currentPath();
        QDir::setCurrent(servicesDirectory.path());
        services = std::make_unique<MainWindow>(nullptr, &servicesDialogs);
        // Restored at once, so later tests keep working in their own folder.
        QDir::setCurrent(testDirectory);
    }
    return *services;
}

// One entry per currency table index, in index order, looked up by object name built from each
// code.
QList<QPushButton *> TestMainWindow::currencyButtons() {
    QList<QPushButton *> buttons;
    for (int index = 0; index < CurrencyTable::count; ++index)
        buttons.append(window->findChild<QPushButton *>(QLatin1String("settings_button_currency_")
                                                        + CurrencyTable::code(index)));
    return buttons;
}

// Ordered by stored language index: Spanish 0, English 1, Portuguese 5 and Russian 6, as the
// storedSettings_data rows use them.
QList<QPushButton *> TestMainWindow::languageButtons() {
    return {ui().settings_button_lang_esp, ui().settings_button_lang_eng,
            ui().settings_button_lang_fr,  ui().settings_button_lang_de,
            ui().settings_button_lang_it,  ui().settings_button_lang_por,
            ui().settings_button_lang_ru};
}

void TestMainWindow::firstStartInEmptyDirectory() {
    // The fixture's folder is empty, so the window starts without a settings file.
    window = makeWindow();

    // The defaults are written into the working directory, and nothing lands beside it.
    QCOMPARE(entries(temporary->path()), QStringList {QStringLiteral("work")});
    // Only the Settings folder is created at start; no other document folder appears.
    QCOMPARE(entries(work), QStringList {QStringLiteral("Settings")});
    QCOMPARE(entries(work + QStringLiteral("/Settings")),
             QStringList {QStringLiteral("settings.set")});
    // The file written at first start holds Celsius, language index 1 and currency index 27, which
    // the buttons below show as English and gbp.
    std::unique_ptr<Settings> stored(
        FileManager().readSettings(DocumentFolders::settingsFilePath()));
    QVERIFY(stored->tempCelsius());
    QCOMPARE(stored->language(), 1);
    QCOMPARE(stored->currency(), 27);

    QVERIFY(ui().settings_button_temp_c->isChecked());
    QVERIFY(!ui().settings_button_temp_f->isChecked());
    QCOMPARE(checkedAmong(languageButtons()), QList<QPushButton *> {ui().settings_button_lang_eng});
    QCOMPARE(checkedAmong(currencyButtons()),
             QList<QPushButton *> {ui().settings_button_currency_gbp});
    // The symbol label shows the default currency's symbol even though no document is open yet.
    QCOMPARE(ui().label_currency_symbol->text(), QString(QChar(0x00A3)));

    // None of the modified flags is set after a first start, so a close would ask nothing.
    const WindowState &state = window->windowState();
    QVERIFY(!state.programModified);
    QVERIFY(!state.configModified);
    QVERIFY(!state.pricePlanModified);
    QVERIFY(!state.phaseLibraryModified);
    QVERIFY(!state.settingsPanelOpen);
    // currentTab and the page numbers start at 1 in this state, while the tab widget itself starts
    // at index 0, as startUpControls checks.
    QCOMPARE(state.currentTab, 1);
    QCOMPARE(state.historicalPage, 1);
    QCOMPARE(state.settingsPage, 1);
    QVERIFY(state.levelGraphVisible);
    QVERIFY(state.temperatureGraphVisible);
    // A first start opens no dialog of any kind.
    QVERIFY(dialogs.calls.isEmpty());
}

void TestMainWindow::startUpControls() {
    window = makeWindow();
    window->show();
    // Waiting for exposure lets the setup tied to showing the window run before the checks.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The Programs tab is the first one shown.
    QCOMPARE(ui().tabWidget->currentIndex(), 0);
    QVERIFY(!ui().tabWidget->isMovable());
    // The settings panel starts hidden and disabled. Within it, the language page is not hidden
    // while temperature and currency are.
    QVERIFY(ui().settings_frame->isHidden());
    QVERIFY(!ui().settings_frame->isEnabled());
    QVERIFY(!ui().frame_language->isHidden());
    QVERIFY(ui().frame_temperature->isHidden());
    QVERIFY(ui().frame_currency->isHidden());
    // Only the first background frame has an image at start; the second has an empty style sheet.
    QCOMPARE(ui().background_frame->styleSheet(),
             QStringLiteral("background-image: url(:/Programs/01_Programas/fondoProgramas.png);"));
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());

    // Nothing that shows a document is there before one is opened.
    for (QWidget *widget : std::initializer_list<QWidget *> {ui().frame_washing,
                                                             ui().frame_spinning,
                                                             ui().frame_washing_phases,
                                                             ui().frame_spinning_phases,
                                                             ui().frame_create_new,
                                                             ui().chart,
                                                             ui().label_rabc_serial_number,
                                                             ui().label_rabc_operation_mode,
                                                             ui().frame_errors,
                                                             ui().max_values_frame,
                                                             ui().label_historic_start_date,
                                                             ui().operation_mode_frame,
                                                             ui().buzzer_frame,
                                                             ui().frame_plan,
                                                             ui().label_program_price,
                                                             ui().label_currency_symbol,
                                                             ui().buttonPhaseUp_phases,
                                                             ui().buttonPhaseDown_phases,
                                                             ui().icon_cold_programs,
                                                             ui().icon_cold_phases})
        QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
    // None of the document name fields can be typed into.
    for (QLineEdit *name :
         {ui().label_program_name, ui().label_phase_name, ui().label_rabc_name,
          ui().label_historical_name, ui().label_config_name, ui().label_plan_name})
        QVERIFY2(name->isReadOnly(), qPrintable(name->objectName()));
    // Every comments field starts disabled.
    for (QWidget *comments : std::initializer_list<QWidget *> {
             ui().commentsPrograms, ui().commentsPhases, ui().commentsRABC, ui().commentsHistorics,
             ui().commentsConfig, ui().commentsPricePlan})
        QVERIFY2(!comments->isEnabled(), qPrintable(comments->objectName()));
    // Neither list allows dragging, and the library list and the working times table take no
    // keyboard focus.
    QVERIFY(!ui().listWidget->dragEnabled());
    QVERIFY(!ui().listWidgetPhaseLibrary->dragEnabled());
    QCOMPARE(ui().listWidgetPhaseLibrary->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui().working_times_table->focusPolicy(), Qt::NoFocus);

    // These spin boxes have no arrow buttons, so values are typed.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *> {
             ui().labelTime, ui().labelDelayD14, ui().labelTime2_phases, ui().labelTimeD1_phases,
             ui().config_id_edit_input, ui().label_plan_start_hour, ui().label_plan_end_day})
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // A mask of 00 takes at most two digits and nothing else for the minutes.
    QCOMPARE(ui().label_plan_start_minute->inputMask(), QStringLiteral("00"));
    QCOMPARE(ui().label_plan_end_minute->inputMask(), QStringLiteral("00"));
    // Prices and temperatures change by their arrows only.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *> {
             ui().label_program_price, ui().label_plan_price, ui().labelTemperature,
             ui().labelCoolTemperature_phases}) {
        // The inner line edit of these boxes is read-only, so a value changes only through the
        // step arrows or keys.
        QVERIFY2(box->findChild<QLineEdit *>()->isReadOnly(), qPrintable(box->objectName()));
    }
    // The window icon yields a 32-pixel pixmap, so the icon resource was found.
    QVERIFY(!window->windowIcon().pixmap(32).isNull());
    QCOMPARE(QApplication::font().family(), QStringLiteral("Roboto Black"));
    QCOMPARE(QApplication::font().pointSize(), 8);
    // The application font reaches the form's styled controls.
    QCOMPARE(QFontInfo(ui().buttonOpenProgram->font()).family(), QStringLiteral("Roboto Black"));
    // A fully transparent button colour and inactive highlight. defaultDialogsReadableOverWindow
    // checks that this see-through palette does not reach dialogs.
    QCOMPARE(QApplication::palette().color(QPalette::Button).alpha(), 0);
    QCOMPARE(QApplication::palette().brush(QPalette::Inactive, QPalette::Highlight).color().alpha(),
             0);
}

void TestMainWindow::storedSettings_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("currency");
    QTest::addColumn<QString>("languageButton");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("currencyButton");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("coin");
    QTest::addColumn<double>("step");

    const QString keep; // null: the label keeps the text of the form
    // Celsius, language 1 and currency 27: the first-start defaults written explicitly. The coin
    // and step are both 0.5.
    QTest::newRow("English, pound")
        << true << 1 << 27 << "settings_button_lang_eng"
        << "en"
        << "settings_button_currency_gbp" << QString(QChar(0x00A3)) << 0.5 << 0.5;
    // Fahrenheit, with language 0 and currency 22. A coin of 0.25 gives the program price 0.25 and
    // the same step.
    QTest::newRow("Spanish, dollar, Fahrenheit") << false << 0 << 22 << "settings_button_lang_esp"
                                                 << "es"
                                                 << "settings_button_currency_usd"
                                                 << "$" << 0.25 << 0.25;
    // This currency's symbol is empty, so the label shows an empty text. currencyTable checks the
    // same for irr.
    QTest::newRow("Russian, rial") << true << 6 << 69 << "settings_button_lang_ru"
                                   << "ru"
                                   << "settings_button_currency_irr"
                                   << "" << 50.0 << 50.0;
    // The expected symbol has six characters, the size currencyTable checks for omr.
    QTest::newRow("Portuguese, omani rial")
        << true << 5 << 2 << "settings_button_lang_por"
        << "pt"
        << "settings_button_currency_omr" << QStringLiteral("     \uFDFC") << 0.05 << 0.05;
    // No row: English, no button, one pulse is one unit of money, the form's step.
    QTest::newRow("indices past the tables") << false << 9 << 78 << ""
                                             << "en"
                                             << "" << keep << 1.0 << 0.5;
    // Negative indices behave as those past the end: no button checked and the English catalogue
    // loaded.
    QTest::newRow("negative indices") << true << -1 << -3 << ""
                                      << "en"
                                      << "" << keep << 1.0 << 0.5;
}

void TestMainWindow::storedSettings() {
    QFETCH(bool, celsius);
    QFETCH(int, language);
    QFETCH(int, currency);
    QFETCH(QString, languageButton);
    QFETCH(QString, catalogue);
    QFETCH(QString, currencyButton);
    QFETCH(QString, symbol);
    QFETCH(double, coin);
    QFETCH(double, step);

    // The file must be on disk before the window is built, so the constructor finds these values.
    WindowFixture::writeSettings(celsius, language, currency);
    window = makeWindow();

    QCOMPARE(ui().settings_button_temp_c->isChecked(), celsius);
    QCOMPARE(ui().settings_button_temp_f->isChecked(), !celsius);
    // Object names rather than pointers, so a failure message names the buttons.
    const auto checkedNames = [](const QList<QPushButton *> &buttons) {
        QStringList names;
        for (QPushButton *button : checkedAmong(buttons))
            names.append(button->objectName());
        return names;
    };
    QCOMPARE(checkedNames(languageButtons()),
             languageButton.isEmpty() ? QStringList() : QStringList {languageButton});
    QCOMPARE(checkedNames(currencyButtons()),
             currencyButton.isEmpty() ? QStringList() : QStringList {currencyButton});
    // Only the checked currency button gets the selected style sheet; rows without a button skip
    // this.
    if (!currencyButton.isEmpty()) {
        QCOMPARE(window->findChild<QPushButton *>(currencyButton)->styleSheet(),
                 QStringLiteral("background-image: url(:/Config/05Config/06/botonConfig06_2.png);"
                                "color: black;"));
    }
    // The catalogue code loaded for the stored index. Indices past either end fall back to en.
    QCOMPARE(window->translator->language(), catalogue);
    // The form was built in that language.
    const QString phasesTab = window->translator->translate("MainWindow", "          Phases");
    QVERIFY(!phasesTab.isEmpty());
    QCOMPARE(ui().tabWidget->tabText(1), phasesTab);

    // A null symbol means the row expects the form's design text. A bare form built here supplies
    // that text to compare with.
    if (symbol.isNull()) {
        QMainWindow plain;
        MainWindowForm form;
        form.setupUi(&plain);
        QCOMPARE(ui().label_currency_symbol->text(), form.label_currency_symbol->text());
    } else {
        QCOMPARE(ui().label_currency_symbol->text(), symbol);
    }
    // A new program costs one pulse; a new price plan nothing.
    QCOMPARE(ui().label_program_price->value(), coin);
    QCOMPARE(ui().label_plan_price->value(), 0.0);
    QCOMPARE(ui().label_program_price->singleStep(), step);
    QCOMPARE(ui().label_plan_price->singleStep(), step);

    // The Fahrenheit minimum is 67, not the 66 that 19 Celsius gives. readTemp turns 66 back into
    // 18 but 67 into 19 (see temperatures_data), so both ends map back into 19..90.
    for (QSpinBox *box : {ui().labelTemperature, ui().labelTemperature_phases}) {
        QCOMPARE(box->minimum(), celsius ? 19 : 67);
        QCOMPARE(box->maximum(), celsius ? 90 : 194);
    }
    // Setting prices and limits from stored settings marks no document modified.
    const WindowState &state = window->windowState();
    QVERIFY(!state.programModified);
    QVERIFY(!state.pricePlanModified);
    QVERIFY(!state.phaseLibraryModified);
}

void TestMainWindow::windowSize_data() {
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<bool>("compact");

    // One pixel above the 768 boundary gives the full-height window.
    QTest::newRow("tall screen") << 769 << false;
    // Exactly 768 pixels already gets the compact window.
    QTest::newRow("768 pixels") << 768 << true;
    QTest::newRow("small screen") << 600 << true;
}

void TestMainWindow::windowSize() {
    QFETCH(int, screenHeight);
    QFETCH(bool, compact);

    // The scripted dialogs also report the screen height that the window sizes itself by.
    dialogs.screenHeight = screenHeight;
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Minimum and maximum are equal, so the window cannot be resized. Width is always 1024; height
    // is 692 when compact and 768 otherwise.
    const QSize size(1024, compact ? 692 : 768);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    // The compact window hides the strip above the tabs.
    QCOMPARE(window->centralWidget()->geometry(),
             compact ? QRect(0, -42, 1024, 734) : QRect(0, 0, 1024, 768));
    // Only the compact window gets this exact style sheet, with the second background and fixed
    // tab sizes.
    if (compact) {
        QCOMPARE(
            window->styleSheet(),
            QStringLiteral(
                "MainWindow{background-image: url(:/General/00_General/fondoAplicacion2.png);}"
                "QTabBar::tab{width: 144px;height: 45px;}"
                "QTabBar::tab:selected {background-image: url(:/General/00_General/tab_2.png);}"
                "QTabBar::tab:!selected {background-image: "
                "url(:/General/00_General/tab_1.png);}"
                "QTabBar::tab:last{border-top-right-radius: 8px;}QPushButton{border:0px;}"));
        // The four margins are packed into a QRect only to compare them in one QCOMPARE. The top
        // margin of -42 matches the central widget's offset above.
        const QMargins margins = window->contentsMargins();
        QCOMPARE(QRect(margins.left(), margins.top(), margins.right(), margins.bottom()),
                 QRect(0, -42, 0, 0));
        // The settings button sits 47 pixels lower in the compact window than in the full one.
        QCOMPARE(ui().buttonSettings->geometry(), QRect(964, 47, 60, 30));
    } else {
        // Only the start of the full window's style sheet is fixed here.
        QVERIFY(window->styleSheet().startsWith(QStringLiteral(
            "MainWindow{background-image: url(:/General/00_General/fondoAplicacion.png);}")));
        QVERIFY(window->contentsMargins().isNull());
        QCOMPARE(ui().buttonSettings->geometry(), QRect(964, 0, 60, 30));
    }
}

void TestMainWindow::phaseLibraryLoadedAtStart() {
    writePhaseFile(QStringLiteral("Rinse_cold.phs"), 4);
    // The file name becomes the phase name shown below, with a space for the underscore and the
    // degree sign for the @.
    writePhaseFile(QStringLiteral("Main_60@.phs"), 12);
    window = makeWindow();

    const QList<Phase *> phases = window->phaseLibrary->phases();
    // Main_60@ sorts before Rinse_cold, so the phase with time 4 is second.
    QCOMPARE(phases.size(), 2);
    QCOMPARE(phases.at(0)->phaseName(), QStringLiteral("Main 60") + QChar(0x00B0));
    QCOMPARE(phases.at(1)->time(), 4);
    // The Programs tab comes first, and no library phase is selected.
    QCOMPARE(ui().listWidgetPhaseLibrary->currentRow(), -1);
    // Loading the library does not set the phases tab background.
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());
    QVERIFY(!window->windowState().phaseLibraryModified);
}

void TestMainWindow::closeQuestions_data() {
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("pricePlan");
    QTest::addColumn<bool>("library");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("librarySaved");

    // Asked when the program, configuration or price plan is modified.
    const QString exit = QStringLiteral("There are unsaved changes, do you wish to exit?");
    const QString save
        = QStringLiteral("There are unsaved changes in phase library, do you wish to save them?");
    using Answers = QList<bool>;

    // With nothing modified the window closes at once and asks nothing.
    QTest::newRow("nothing modified")
        << false << false << false << false << Answers {} << QStringList {} << true << false;
    // The library question comes alone when only the library is modified. No closes without
    // writing it.
    QTest::newRow("library only, No") << false << false << false << true << Answers {false}
                                      << QStringList {save} << true << false;
    QTest::newRow("library only, Yes")
        << false << false << false << true << Answers {true} << QStringList {save} << true << true;
    // No to the exit question refuses the close, and the library is not asked about.
    QTest::newRow("program, No") << true << false << false << false << Answers {false}
                                 << QStringList {exit} << false << false;
    // Yes closes the window; only the library would be saved, and it is unmodified here.
    QTest::newRow("configuration, Yes")
        << false << true << false << false << Answers {true} << QStringList {exit} << true << false;
    QTest::newRow("price plan, No") << false << false << true << false << Answers {false}
                                    << QStringList {exit} << false << false;
    // A modified library is never asked about once the exit question gets No.
    QTest::newRow("program and library, No") << true << false << false << true << Answers {false}
                                             << QStringList {exit} << false << false;
    // Yes to exit, then No to save: the window closes and the library edit stays off disk.
    QTest::newRow("program and library, Yes, No")
        << true << false << false << true << Answers {true, false} << QStringList {exit, save}
        << true << false;
    QTest::newRow("all modified, Yes, Yes") << true << true << true << true << Answers {true, true}
                                            << QStringList {exit, save} << true << true;
}

void TestMainWindow::closeQuestions() {
    QFETCH(bool, program);
    QFETCH(bool, config);
    QFETCH(bool, pricePlan);
    QFETCH(bool, library);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);
    QFETCH(bool, librarySaved);

    // Time 5 on disk is the value that shows whether the library was saved.
    writePhaseFile(QStringLiteral("Prewash.phs"), 5);
    const QString phaseFile = DocumentFolders::filePath(DocumentKind::Phase, "Prewash.phs");
    window = makeWindow();
    window->show();
    QCOMPARE(window->phaseLibrary->phases().size(), 1);
    // An edit of the library phase that only a save puts on disk.
    window->phaseLibrary->phases().at(0)->setTime(42);
    // The flags are set directly in the state, so the questions depend only on them and not on
    // real edits.
    window->state.programModified = program;
    window->state.configModified = config;
    window->state.pricePlanModified = pricePlan;
    window->state.phaseLibraryModified = library;
    // Queued in the order the questions are expected to come.
    for (bool yes : answers)
        dialogs.answerQuestion(yes);

    // close returns false when the window ignored its close event.
    QCOMPARE(window->close(), closes);

    // Texts and their order must match exactly, so an extra or missing question fails the row.
    QCOMPARE(dialogs.texts(), questions);
    for (const QString &title : dialogs.titles())
        QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(window->isVisible(), !closes);
    // 5 means nothing wrote the library; 42 means the save wrote the in-memory edit.
    QCOMPARE(phaseTimeOnDisk(phaseFile), librarySaved ? 42 : 5);
    // Nothing of the documents is dropped by a refused close.
    if (!closes) {
        QCOMPARE(window->windowState().programModified, program);
        QCOMPARE(window->windowState().phaseLibraryModified, library);
    }
}

void TestMainWindow::closeKeepsUnsavedLibrary_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("chosenFile");
    QTest::addColumn<bool>("closes");

    // NEW_PHASE marks a phase never saved, which needs a file name. A null answer cancels the save
    // dialog.
    QTest::newRow("new phase, dialog cancelled") << "NEW_PHASE"
                                                 << "" << false;
    QTest::newRow("new phase, file chosen") << "NEW_PHASE"
                                            << "Soak_30@.phs" << true;
    // A path into folders that do not exist makes the write fail, and a warning follows.
    QTest::newRow("write fails") << "missing/folder/Soak.phs"
                                 << "" << false;
}

void TestMainWindow::closeKeepsUnsavedLibrary() {
    QFETCH(QString, path);
    QFETCH(QString, chosenFile);
    QFETCH(bool, closes);

    writePhaseFile(QStringLiteral("Prewash.phs"), 5);
    window = makeWindow();
    window->show();
    // The test keeps this pointer after handing the phase to the library, to read its path and
    // name once the close is done.
    auto *phase = new Phase;
    phase->setPhaseType(5);
    phase->setTime(30);
    // The name and path take NEW_PHASE together, as an unsaved phase has them.
    phase->setPhaseName(path == QLatin1String("NEW_PHASE") ? path : QStringLiteral("Soak"));
    // Otherwise an absolute path under the working folder, whose subfolders are never created.
    phase->setPath(path == QLatin1String("NEW_PHASE") ? path : QDir(work).filePath(path));
    QList<Phase *> phases = window->phaseLibrary->phases();
    QCOMPARE(phases.size(), 1);
    phases.append(phase);
    // The library now holds the saved Prewash phase at row 0 and the new one at row 1.
    window->phaseLibrary->setPhases(phases);
    // An edit of the saved phase, which must reach the disk even though the other phase fails.
    phases.first()->setTime(42);
    window->state.phaseLibraryModified = true;

    const QString phaseFolder = DocumentFolders::folderPath(DocumentKind::Phase);
    // Yes to the library question, then either the file for the save dialog or an acknowledgement
    // of the write warning.
    dialogs.answerQuestion(true);
    if (path == QLatin1String("NEW_PHASE"))
        dialogs.answerSaveFile(chosenFile.isEmpty() ? QString()
                                                    : QDir(phaseFolder).filePath(chosenFile));
    else
        dialogs.answerWarning();

    // The close succeeds only when every phase could be written.
    QCOMPARE(window->close(), closes);

    QCOMPARE(window->isVisible(), !closes);
    // The flag stays set after a refused close, so the next close asks again.
    QCOMPARE(window->windowState().phaseLibraryModified, !closes);
    // The next question on a row press points at the phase left unsaved.
    if (!closes)
        QCOMPARE(window->windowState().lastEditedLibraryRow, 1);
    // The phases that could be saved are saved either way.
    QCOMPARE(phaseTimeOnDisk(QDir(phaseFolder).filePath("Prewash.phs")), 42);
    // The save dialog opens in the phase folder with the phase filter.
    if (path == QLatin1String("NEW_PHASE")) {
        const ScriptedDialogs::Call &call = dialogs.calls.last();
        QCOMPARE(call.kind, ScriptedDialogs::SaveFile);
        QCOMPARE(call.title, QStringLiteral("Save as..."));
        QCOMPARE(call.folder, phaseFolder);
        QCOMPARE(call.filter, QStringLiteral("Phase file (*.phs)"));
    }
    if (!chosenFile.isEmpty()) {
        // The chosen file gives the phase both its path and a name built from the file name:
        // Soak_30@ becomes Soak 30 with the degree sign.
        QCOMPARE(phase->path(), QDir(phaseFolder).filePath(chosenFile));
        QCOMPARE(phase->phaseName(), QStringLiteral("Soak 30") + QChar(0x00B0));
        QCOMPARE(phaseTimeOnDisk(phase->path()), 30);
    } else {
        // A cancelled or failed save leaves the path as it was.
        QCOMPARE(phase->path(),
                 path == QLatin1String("NEW_PHASE") ? path : QDir(work).filePath(path));
    }
}

void TestMainWindow::fileOfAnotherKindNeverSavedOver_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ownKind");

    // own[i] is the kind of tab i. Each others[i] holds two contents of kinds other than that
    // tab's.
    const QByteArray own[] = {programXml, rabcXml, statisticsXml, configXml, planXml};
    const QByteArray others[][2] = {{configXml, phaseXml},
                                    {programXml, statisticsXml},
                                    {rabcXml, planXml},
                                    {planXml, programXml},
                                    {configXml, settingsXml}};
    // Three rows per tab, fifteen in all.
    for (int tab = 0; tab < 5; ++tab) {
        const char *name = documentTabs[tab].name;
        QTest::addRow("%s: own kind", name) << tab << own[tab] << true;
        QTest::addRow("%s: another kind", name) << tab << others[tab][0] << false;
        QTest::addRow("%s: a second other kind", name) << tab << others[tab][1] << false;
    }
}

// A file of another kind opens as a file read in part: warned once, and Save never writes the
// tab's document over it unasked.
void TestMainWindow::fileOfAnotherKindNeverSavedOver() {
    QFETCH(int, tab);
    QFETCH(QByteArray, content);
    QFETCH(bool, ownKind);
    // Selects the tab's folder, extension, buttons and path reader from the table.
    const DocumentTab &documents = documentTabs[tab];

    // The test file goes into the tab's own folder with the tab's extension, so only its content
    // differs from a real document.
    const QString file = WindowFixture::documentPath(
        documents.kind, QStringLiteral("file.") + QLatin1String(documents.extension));
    // The declaration ends in a bare newline. A real save writes CRLF, which is how the own-kind
    // branch below tells a rewrite from the original.
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + content;
    QVERIFY(writeBytes(file, bytes));
    window = makeWindow();
    // The Programs tab has a program of its own that a file read in part must not replace.
    if (documents.kind == DocumentKind::Program)
        ui().buttonCreateNewProgram->click();
    // The path before the open, kept for the case where the document is not replaced.
    const QString before = documents.documentPath(*window);

    // The scripted open dialog answers with the test file.
    dialogs.answerOpenFile(file);
    // A content of another kind brings exactly one warning, which needs an answer.
    if (!ownKind)
        dialogs.answerWarning();
    (ui().*documents.open)->click();
    // The warning text appears once for another kind and never for the own kind.
    QCOMPARE(dialogs.texts().count(QStringLiteral("The file could not be read in full.")),
             ownKind ? 0 : 1);
    // Only the Programs tab keeps its earlier document after a partial read. The other tabs
    // replace theirs and carry the opened file's path.
    const bool replaced = ownKind || documents.kind != DocumentKind::Program;
    QCOMPARE(documents.documentPath(*window), replaced ? file : before);

    // Save checks a plan's dates first: the user has given valid ones.
    if (documents.kind == DocumentKind::PricePlan) {
        // Dates in order, so the price plan's save gets past its date check.
        WindowTest::pricePlan(*window)->setIniDate(QDate(2021, 6, 1));
        WindowTest::pricePlan(*window)->setEndDate(QDate(2021, 9, 30));
    }
    // Saved in place, or, for a file of another kind, only under a name the user gives.
    if (!ownKind)
        dialogs.answerSaveFile(QString());
    // Counted before the save, so the dialogs it opens can be told from earlier ones.
    const int callsBefore = dialogs.calls.size();
    (ui().*documents.save)->click();
    // An own-kind save opens no dialog; another kind opens exactly one.
    QCOMPARE(dialogs.calls.size(), callsBefore + (ownKind ? 0 : 1));
    if (ownKind) {
        // The file was rewritten in place with a CRLF declaration, so its bytes changed.
        QVERIFY(WindowFixture::fileBytes(file) != bytes);
        QVERIFY(WindowFixture::fileBytes(file).startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    } else {
        QCOMPARE(dialogs.calls.last().kind, ScriptedDialogs::SaveFile);
        // The file is byte for byte what the test wrote.
        QCOMPARE(WindowFixture::fileBytes(file), bytes);
    }
}

void TestMainWindow::languageChangeResetsOnlyFormTexts() {
    window = makeWindow();
    // Design texts, kept for comparison after the event.
    const QString okText = ui().button_settings_ok->text();
    const QString tabText = ui().tabWidget->tabText(1);
    ui().button_settings_ok->setText(QStringLiteral("changed"));
    ui().tabWidget->setTabText(1, QStringLiteral("changed"));
    ui().label_program_name->setText(QStringLiteral("Cotton 60"));
    const QString symbol = ui().label_currency_symbol->text();

    // A LanguageChange with no new translator installed resets the designer's texts, the button
    // and the tab. The program name and currency symbol set by the window are left as they are.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &languageChange);

    QCOMPARE(ui().button_settings_ok->text(), okText);
    QCOMPARE(ui().tabWidget->tabText(1), tabText);
    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Cotton 60"));
    QCOMPARE(ui().label_currency_symbol->text(), symbol);
}

namespace {

// Counts layout requests and returns false, so every event still reaches the window.
class LayoutRequests : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++seen;
        return false;
    }
};

} // namespace

void TestMainWindow::otherChangeEventsReachTheBase() {
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Installed after the window is exposed, so only the requests caused by the font change are
    // counted.
    LayoutRequests requests;
    window->installEventFilter(&requests);

    // The base class answers a font change by laying the window out again.
    QEvent fontChange(QEvent::FontChange);
    QApplication::sendEvent(window.get(), &fontChange);
    // The layout request is posted rather than sent, so it is counted only after the queue is
    // processed.
    QApplication::processEvents();
    QVERIFY(requests.seen > 0);
}

void TestMainWindow::styleFallsBackToFusion() {
    // Set only in the child run started below, whose plugin path holds the platform plugins alone,
    // so the window can only fall back to fusion.
    if (qEnvironmentVariableIsSet("VELMORA_TEST_PLUGINS")) {
        window = makeWindow();
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        return;
    }
    window = makeWindow();
    // With the normal plugin path the plastique style is found.
    QCOMPARE(QApplication::style()->objectName(), QStringLiteral("plastique"));
    // Dropped before the child starts, so the parent's window plays no part in it.
    window.reset();

    // Without the plugin the editor still starts, and says so once. The child run finds the
    // platform plugins only.
    QTemporaryDir plugins;
    // A symbolic link brings the platform plugins, and nothing else, into an empty folder. Without
    // them the child's QApplication could not start.
    QVERIFY(QFile::link(QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforms",
                        plugins.filePath(QStringLiteral("platforms"))));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMORA_TEST_PLUGINS"), plugins.path());
    child.setProcessEnvironment(environment);
    // The child reruns this test binary with only this function named, so it takes the branch at
    // the top.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("styleFallsBackToFusion")});
    // Sixty seconds for the child; a hang fails here instead of blocking the run.
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The child's output is the failure message, so a failing child shows its log.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    // Qt Test relays the child's warning in its log on standard output. The message must appear
    // once, not once per window or style query.
    QCOMPARE(output.count(QStringLiteral("Plastique style not available, using Fusion\n")), 1);
}

void TestMainWindow::temperatures_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("toDisplay");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // To the display unit: integer arithmetic, truncating toward zero.
    QTest::newRow("C 60") << true << true << 60.0 << 60.0;
    // 0 * 9 / 5 + 32 is 32.
    QTest::newRow("F 0") << false << true << 0.0 << 32.0;
    // 19 * 9 = 171, and 171 / 5 truncates to 34, so 34 + 32 = 66.
    QTest::newRow("F 19") << false << true << 19.0 << 66.0;
    QTest::newRow("F 20") << false << true << 20.0 << 68.0;
    QTest::newRow("F 30") << false << true << 30.0 << 86.0;
    QTest::newRow("F 90") << false << true << 90.0 << 194.0;
    // -9 / 5 truncates toward zero to -1, so -1 + 32 = 31.
    QTest::newRow("F -1") << false << true << -1.0 << 31.0;
    // 2147483647 * 9 = 19327352823 overflows an int, and / 5 gives 3865470564, + 32 = 3865470596.
    // The result leaves the int range.
    QTest::newRow("F int max") << false << true << double(INT_MAX) << 3865470596.0;
    // Back to Celsius: (x - 32) * 5 / 9 in double precision, truncated toward zero.
    QTest::newRow("C 60.9") << true << false << 60.9 << 60.0;
    // (31 - 32) * 5 / 9 = -0.56, which truncates toward zero to 0, not -1.
    QTest::newRow("F 31") << false << false << 31.0 << 0.0;
    // (66 - 32) * 5 / 9 = 18.9, which truncates to 18, below the Celsius minimum of 19.
    QTest::newRow("F 66") << false << false << 66.0 << 18.0;
    // (67 - 32) * 5 / 9 = 19.4, which truncates to 19, so 67 is the lowest Fahrenheit value that
    // stays in range.
    QTest::newRow("F 67") << false << false << 67.0 << 19.0;
    QTest::newRow("F 68") << false << false << 68.0 << 20.0;
    QTest::newRow("F 104") << false << false << 104.0 << 40.0;
    QTest::newRow("F 194") << false << false << 194.0 << 90.0;
    // The converted value is far beyond int and comes back as INT_MAX.
    QTest::newRow("F huge") << false << false << 1e300 << double(INT_MAX);
    // NaN in Celsius reads as 0.
    QTest::newRow("C nan") << true << false << qQNaN() << 0.0;
}

void TestMainWindow::temperatures() {
    QFETCH(bool, celsius);
    QFETCH(bool, toDisplay);
    QFETCH(double, value);
    QFETCH(double, expected);

    MainWindow &services = servicesWindow();
    // The services window keeps its settings between rows, so each row sets the unit it needs.
    services.settings->setTempCelsius(celsius);
    // getTemp takes an int, so the value column is truncated before the call.
    const double result = toDisplay ? services.getTemp(int(value)) : services.readTemp(value);
    // Compared as exact text, so even a last-bit difference fails.
    QCOMPARE(exact(result), exact(expected));
}

void TestMainWindow::coinValues_data() {
    QTest::addColumn<int>("currency");
    QTest::addColumn<double>("coin");
    QTest::addColumn<double>("money");
    QTest::addColumn<double>("pulses");

    // money -> pulses keeps the rounding of the division: no rounding to whole pulses.
    QTest::newRow("tok") << 0 << 1.0 << 3.0 << 3.0;
    // 0.15 / 0.05 in double is 2.9999999999999996, and the result keeps that value.
    QTest::newRow("kwd") << 1 << 0.05 << 0.15 << 2.9999999999999996;
    QTest::newRow("omr") << 2 << 0.05 << 1.0 << 20.0;
    QTest::newRow("azn") << 3 << 0.1 << 0.3 << 2.9999999999999996;
    QTest::newRow("ars") << 11 << 0.25 << 2.5 << 10.0;
    QTest::newRow("usd") << 22 << 0.25 << 0.75 << 3.0;
    QTest::newRow("aed") << 23 << 0.5 << 1.5 << 3.0;
    // 0.1 / 0.5 = 0.2: fractions of a pulse are kept.
    QTest::newRow("uah") << 33 << 0.5 << 0.1 << 0.2;
    QTest::newRow("bam") << 34 << 1.0 << 7.0 << 7.0;
    QTest::newRow("aud") << 54 << 1.0 << 0.3 << 0.3;
    QTest::newRow("czk") << 55 << 5.0 << 15.0 << 3.0;
    QTest::newRow("ron") << 60 << 5.0 << 1.0 << 0.2;
    QTest::newRow("dzd") << 61 << 10.0 << 30.0 << 3.0;
    QTest::newRow("clp") << 67 << 10.0 << 5.0 << 0.5;
    QTest::newRow("crc") << 68 << 50.0 << 150.0 << 3.0;
    QTest::newRow("xpf") << 71 << 50.0 << 25.0 << 0.5;
    QTest::newRow("cop") << 72 << 100.0 << 300.0 << 3.0;
    // 1 / 100 = 0.01.
    QTest::newRow("vef") << 77 << 100.0 << 1.0 << 0.01;
    // Outside the table a pulse is worth 1, so pulses equal money.
    QTest::newRow("past the table") << 78 << 1.0 << 0.15 << 0.15;
    QTest::newRow("negative") << -1 << 1.0 << 2.5 << 2.5;
}

void TestMainWindow::coinValues() {
    QFETCH(int, currency);
    QFETCH(double, coin);
    QFETCH(double, money);
    QFETCH(double, pulses);

    MainWindow &services = servicesWindow();
    // Each row sets its currency on the shared window before the calls.
    services.settings->setCurrency(currency);
    // One pulse is worth one coin of the currency.
    QCOMPARE(exact(services.getCurrency(1)), exact(coin));
    // 3 * coin is computed in double here too, so both sides round the same way.
    QCOMPARE(exact(services.getCurrency(3)), exact(3 * coin));
    QCOMPARE(exact(services.getPulses(money)), exact(pulses));

    // The price boxes step by one coin; without a currency they keep their step.
    QDoubleSpinBox *programPrice = services.ui->label_program_price;
    QDoubleSpinBox *planPrice = services.ui->label_plan_price;
    // Steps are set to 0.5 first, so a currency outside the table can show that the call leaves
    // them unchanged.
    programPrice->setSingleStep(0.5);
    planPrice->setSingleStep(0.5);
    services.setPricesStepsProperly();
    // contains is false for -1 and 78, so those rows expect the 0.5 set above.
    const double step = CurrencyTable::contains(currency) ? coin : 0.5;
    QCOMPARE(programPrice->singleStep(), step);
    QCOMPARE(planPrice->singleStep(), step);
}

void TestMainWindow::degreeSign_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    const QString degree(QChar(0x00B0));
    // The stored text has two characters for each sign, so the string length changes in both
    // directions.
    const QString storedDegree = QStringLiteral("\u00C2\u00BA");
    QTest::newRow("one sign") << "60" + degree + " Cotton"
                              << "60" + storedDegree + " Cotton";
    // Two signs check that every occurrence is converted, not only the first.
    QTest::newRow("two signs") << "40" + degree + "-60" + degree
                               << "40" + storedDegree + "-60" + storedDegree;
    QTest::newRow("no sign") << "Delicates"
                             << "Delicates";
    // Empty text stays empty both ways.
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainWindow::degreeSign() {
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    MainWindow &services = servicesWindow();
    // Converts for writing, then back; each row must survive the round trip unchanged.
    QCOMPARE(services.parseTextForWrittingDegreeSymbol(shown), stored);
    QCOMPARE(services.parseTextForDegreeSymbol(stored), shown);
    // A lone masculine ordinal is not a stored degree sign.
    const QString ordinal = QStringLiteral("N\u00BA 1");
    // Only the full stored pair is converted back, so a single character of it is left alone.
    QCOMPARE(services.parseTextForDegreeSymbol(ordinal), ordinal);
}

void TestMainWindow::dates_data() {
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    QTest::addColumn<bool>("inOrder");

    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    // Equal times are not in order: the check is strict.
    QTest::newRow("equal") << noon << noon << false;
    QTest::newRow("a minute earlier") << noon.addSecs(-60) << noon << true;
    // The first date after the second fails.
    QTest::newRow("a day later") << noon.addDays(1) << noon << false;
    // Different time specifications compare in UTC: 13:00 at +02:00 is 11:00 UTC.
    QTest::newRow("offset") << noon
                            << QDateTime(QDate(2024, 3, 1), QTime(13, 0), Qt::OffsetFromUTC, 7200)
                            << false;
}

void TestMainWindow::dates() {
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    QFETCH(bool, inOrder);

    // The check needs no window state, so the shared services window serves.
    QCOMPARE(servicesWindow().checkDatesCorrect(first, second), inOrder);
}

void TestMainWindow::folders() {
    window = makeWindow();
    // The settings folder exists since start-up, with the settings file in it.
    const QString existing = DocumentFolders::folderPath(DocumentKind::Settings);
    const QStringList before = entries(existing);
    // Creating a folder that exists leaves its contents as they were.
    window->createDirectory(existing);
    QCOMPARE(entries(existing), before);

    // Three missing levels at once; the call creates the whole chain.
    const QString deep = QDir(work).filePath(QStringLiteral("Price Plans/2024/March"));
    window->createDirectory(deep);
    QVERIFY(QFileInfo(deep).isDir());
}

void TestMainWindow::currencyTable() {
    window = makeWindow();
    // Sets of codes and grid cells, compared with the table size below to prove there are no
    // duplicates.
    QSet<QString> codes;
    QSet<QPair<int, int>> cells;
    for (int index = 0; index < CurrencyTable::count; ++index) {
        const QString code = CurrencyTable::code(index);
        // Every code is three lower-case letters, the form used in button object names.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{3}$")).match(code).hasMatch(),
                 qPrintable(code));
        codes.insert(code);
        // Code to index and back must agree for every index.
        QCOMPARE(CurrencyTable::indexOfCode(code), index);
        const int row = CurrencyTable::panelRow(index);
        const int column = CurrencyTable::panelColumn(index);
        // Rows 1..13 and columns 1..6 give 78 cells. With 78 distinct cells for 78 codes, the grid
        // is full.
        QVERIFY(row >= 1 && row <= 13 && column >= 1 && column <= 6);
        cells.insert(qMakePair(row, column));

        // Both button grids of the form follow the table.
        auto *settingsButton = ui().frame_currency->findChild<QPushButton *>(
            QLatin1String("settings_button_currency_") + code);
        QVERIFY2(settingsButton, qPrintable(code));
        // Column 1, row 1 gives (80, 45); column 2, row 3 gives (160, 115). Every button is 74 by
        // 28.
        QCOMPARE(settingsButton->geometry(),
                 QRect(80 + 80 * (column - 1), 45 + 35 * (row - 1), 74, 28));
        QCOMPARE(settingsButton->text(), CurrencyTable::caption(index));
        auto *configButton = ui().currency_frame->findChild<QPushButton *>(
            QLatin1String("config_button_currency_") + code);
        QVERIFY2(configButton, qPrintable(code));
        // The configuration grid uses the same spacing, offset to (140, 70) for row 1, column 1.
        QCOMPARE(configButton->pos(), QPoint(140 + 80 * (column - 1), 70 + 35 * (row - 1)));
    }
    // Equal counts prove that no code and no cell is used twice.
    QCOMPARE(codes.size(), CurrencyTable::count);
    QCOMPARE(cells.size(), CurrencyTable::count);

    // Coin values run in contiguous index ranges; every row, not only the ends of each range.
    const struct
    {
        int last;
        double coin;
    } coinRanges[] = {{0, 1},  {2, 0.05}, {10, 0.1}, {22, 0.25}, {33, 0.5},
                      {54, 1}, {60, 5},   {67, 10},  {71, 50},   {77, 100}};
    // Each range starts one past the previous last. Index 0 has coin 1, indices 1..2 have 0.05,
    // 3..10 have 0.1, and so on up to 72..77 with 100.
    int first = 0;
    for (const auto &range : coinRanges) {
        for (int index = first; index <= range.last; ++index)
            QCOMPARE(CurrencyTable::coinValue(index).value_or(-1), range.coin);
        first = range.last + 1;
    }
    // The last range ends at 77, so the table has exactly 78 entries.
    QCOMPARE(first, CurrencyTable::count);

    // This currency has no symbol; storedSettings shows the label then empty.
    QCOMPARE(CurrencyTable::symbol(CurrencyTable::indexOfCode("irr")), QString());
    // These symbols have six characters, padded as in the Portuguese row of storedSettings_data.
    for (const char *code : {"omr", "sar", "qar"})
        QCOMPARE(CurrencyTable::symbol(CurrencyTable::indexOfCode(code)).size(), 6);
    QCOMPARE(CurrencyTable::symbol(CurrencyTable::indexOfCode("aed")).size(), 8);
    QCOMPARE(CurrencyTable::symbol(CurrencyTable::indexOfCode("mad")).size(), 9);
    // Caption and symbol can differ for one currency: index 21 shows TRY on its button but YTL as
    // its symbol.
    QCOMPARE(CurrencyTable::caption(21), QStringLiteral("TRY"));
    QCOMPARE(CurrencyTable::symbol(21), QStringLiteral("YTL"));

    // Below, just past, and far past the table. Every accessor answers empty instead of reading
    // outside it.
    for (int outside : {-1, 78, INT_MAX}) {
        QVERIFY(!CurrencyTable::contains(outside));
        QCOMPARE(CurrencyTable::code(outside), QString());
        QCOMPARE(CurrencyTable::symbol(outside), QString());
        QVERIFY(!CurrencyTable::coinValue(outside));
    }
    // An upper-case code finds no index.
    QCOMPARE(CurrencyTable::indexOfCode(QStringLiteral("EUR")), -1);
}

void TestMainWindow::defaultQuestionBox_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Yes") << "yes" << true;
    QTest::newRow("No") << "no" << false;
    // Escape answers the box as No.
    QTest::newRow("Escape") << "escape" << false;
}

void TestMainWindow::defaultQuestionBox() {
    QFETCH(QString, action);
    QFETCH(bool, yes);

    // The real Dialogs opens a modal QMessageBox, answered from the timer below.
    Dialogs real;
    bool seen = false;
    // question() blocks in the box's modal loop. The zero-delay timer fires inside that loop,
    // finds the box and answers it.
    QTimer::singleShot(0, this, [&] {
        auto *box = activeModal<QMessageBox>();
        // A failure here returns from the lambda only, so seen tells whether the checks ran at
        // all.
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(box->text(), QStringLiteral("Continue?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Yes"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("No"));
        if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(action == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)
                ->click();
    });
    // The boolean comes from the button pressed.
    QCOMPARE(real.question(nullptr, QStringLiteral("Warning"), QStringLiteral("Continue?")), yes);
    // Proves the timer found the box instead of question() returning some other way.
    QVERIFY(seen);
}

void TestMainWindow::defaultSaveDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");

    // The suffix of the filter is added to a name typed without one: Cotton becomes Cotton.prg.
    QTest::newRow("no extension") << "Cotton"
                                  << "Cotton.prg";
    QTest::newRow("with extension") << "Wool.prg"
                                    << "Wool.prg";
    // An empty typed name means the dialog is cancelled, which returns a null string.
    QTest::newRow("cancelled") << ""
                               << "";
}

void TestMainWindow::defaultSaveDialog() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    Dialogs real;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = activeModal<QFileDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save as..."));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The dialog opens in the folder passed in, the working folder here.
        QCOMPARE(dialog->directory().absolutePath(), work);
        QCOMPARE(dialog->nameFilters(), QStringList {QStringLiteral("Program file (*.prg)")});
        if (typed.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(typed);
            // accept dispatches to QFileDialog's own override, so the name is checked as the
            // dialog's button would check it.
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    const QString file = real.saveFile(nullptr, QStringLiteral("Save as..."), work,
                                       QStringLiteral("Program file (*.prg)"));
    // The result is an absolute path in the folder.
    QCOMPARE(file, chosen.isEmpty() ? QString() : QDir(work).filePath(chosen));
}

void TestMainWindow::defaultOpenDialog() {
    // An empty file, so the open dialog has something to select.
    QFile file(QDir(work).filePath(QStringLiteral("Cotton.prg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Dialogs real;
    // One accept and one cancel with the same Dialogs object. Each pass arms its own timer before
    // the call that blocks.
    for (bool accept : {true, false}) {
        // accept is captured by reference, which is safe because the timer fires before the pass
        // ends.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = activeModal<QFileDialog>();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a Program File"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->directory().absolutePath(), work);
            if (accept) {
                dialog->selectFile(QStringLiteral("Cotton.prg"));
                static_cast<QDialog *>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        const QString chosen = real.openFile(nullptr, QStringLiteral("Select a Program File"), work,
                                             QStringLiteral("Program file (*.prg)"));
        // The accepted file's full path, or a null string after a cancel.
        QCOMPARE(chosen, accept ? file.fileName() : QString());
    }
}

void TestMainWindow::defaultWarningBox() {
    Dialogs real;
    bool seen = false;
    // Answered from inside warning()'s modal loop, as in defaultQuestionBox.
    QTimer::singleShot(0, this, [&] {
        auto *box = activeModal<QMessageBox>();
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(box->text(), QStringLiteral("The initial date must be before the end date!"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    // warning() returns nothing, so the timer's flag is the only proof the box appeared.
    real.warning(nullptr, QStringLiteral("Warning"),
                 QStringLiteral("The initial date must be before the end date!"));
    QVERIFY(seen);
}

void TestMainWindow::defaultPrintDialogCancelled() {
    Dialogs real;
    // The print dialog is rejected at once, so no printer is used.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = activeModal<QPrintDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Program"));
        dialog->reject();
    });
    bool rendered = false;
    // A cancelled print returns false and never calls the render callback.
    QVERIFY(!real.print(nullptr, QStringLiteral("Print Program"),
                        [&](QPrinter *) { rendered = true; }));
    // The callback did not run after the cancel.
    QVERIFY(!rendered);
}

void TestMainWindow::defaultDialogsReadableOverWindow_data() {
    QTest::addColumn<QString>("kind");

    // One row for each kind of dialog Dialogs can open.
    for (const char *kind : {"question", "warning", "open", "save", "print"})
        QTest::newRow(kind) << kind;
}

// The window's palette is see-through and hides selections, and its style sheet takes the frames
// off push buttons: none of that may reach a dialog opened over the window.
void TestMainWindow::defaultDialogsReadableOverWindow() {
    QFETCH(QString, kind);

    // The shared services window is the parent, shown so that its palette and style sheet are in
    // effect.
    MainWindow &parent = servicesWindow();
    // Shown before the dialog opens, so the dialog is drawn over a visible window.
    parent.show();
    Dialogs real;
    QString unreadable;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = activeModal<QDialog>();
        QVERIFY(dialog);
        seen = true;
        unreadable = unreadableWidget(dialog);
        // Only when the file dialog passed does the test go on to the replace question, a second
        // dialog to check.
        if (kind == QLatin1String("save") && unreadable.isEmpty()) {
            // Choosing a file that is there asks whether to replace it, in a box of its own.
            QFile existing(QDir(work).filePath(QStringLiteral("Cotton.prg")));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            // This timer fires inside the replace question's own modal loop, which accept below
            // starts.
            QTimer::singleShot(0, this, [&] {
                auto *box = activeModal<QMessageBox>();
                QVERIFY(box);
                unreadable = unreadableWidget(box);
                // No keeps the file dialog open, so the reject below still closes it.
                box->button(QMessageBox::No)->click();
            });
            auto *files = static_cast<QFileDialog *>(dialog);
            files->selectFile(QStringLiteral("Cotton.prg"));
            // Accepting an existing file brings up the replace question before accept returns.
            static_cast<QDialog *>(files)->accept();
        }
        // Closes whichever dialog is open, answering each kind by cancelling it.
        dialog->reject();
    });
    const QString title = QStringLiteral("Warning");
    const QString filter = QStringLiteral("Program file (*.prg)");
    // The same title and filter for every kind; only the call differs.
    if (kind == QLatin1String("question"))
        real.question(&parent, title, QStringLiteral("Continue?"));
    else if (kind == QLatin1String("warning"))
        real.warning(&parent, title, QStringLiteral("Not saved"));
    else if (kind == QLatin1String("open"))
        real.openFile(&parent, title, work, filter);
    else if (kind == QLatin1String("save"))
        real.saveFile(&parent, title, work, filter);
    else
        real.print(&parent, title, [](QPrinter *) {});
    // Hidden again because the services window is shared with later tests.
    parent.hide();
    QVERIFY(seen);
    // The class of the first unreadable widget is the failure message.
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
}

int main(int argc, char *argv[]) {
    // See styleFallsBackToFusion.
    const QString plugins = qEnvironmentVariable("VELMORA_TEST_PLUGINS");
    // Set before the QApplication exists, so plugins are looked up only in that folder.
    if (!plugins.isEmpty())
        QCoreApplication::setLibraryPaths({plugins});
    QApplication application(argc, argv);
    // A fixed 96 DPI keeps the font and geometry checks independent of the screen.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestMainWindow test;
    // Lets Qt Test locate test data relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
