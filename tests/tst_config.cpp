// The Config tab: its file commands, page list, button looks and setting buttons.
#include "configtabtest.h"
#include "currencytable.h"
#include "recordtestutil.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace ConfigTabTest;

namespace {

// The name a never-saved configuration carries both as its path and in the name label; tests
// compare against it to tell a new configuration from a saved one.
const char marker[] = "NEW_CONFIG_WASHER";

// Returns the resource path inside the first url(...) of a style sheet, so "background-image:
// url(:/a/b_1.png);" gives ":/a/b_1.png". A sheet with no url gives an empty string, which
// QFile::exists reports as missing.
QString pictureOf(const char *look) {
    const QRegularExpression url(QStringLiteral("url\\((:[^)]*)\\)"));
    return url.match(QLatin1String(look)).captured(1);
}

} // namespace

// Qt Test runs each private slot as a test. The fixture's start runs once for the case, and setUp
// and tearDown run around every test function and data row.
class TestConfig : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { start(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void lookTable();
    void openWhileModified_data();
    void openWhileModified();
    void newConfiguration();
    void saveAs();
    void failedSaves();
    void fileNotOpened();
    void fileReadInPart();
    void comments_data();
    void comments();
    void pageSelector_data();
    void pageSelector();
    void returnToTheTab_data();
    void returnToTheTab();
    void looks_data();
    void looks();
    void settingButtons_data();
    void settingButtons();
    void pressThenReleaseOutside_data();
    void pressThenReleaseOutside();
    void textsKeepCarriageReturnsAndPassword();

private:
    // Thin wrappers over the ConfigTabTest helpers, bound to this window's form and state.
    MachineConfig *config() { return WindowTest::config(*window); }
    const WindowState &state() { return window->windowState(); }
    QPushButton *button(const QString &name) { return ConfigTabTest::button(ui(), name); }
    void showConfigTab() { ConfigTabTest::showConfigTab(*this); }
    void pressRow(int row) { ConfigTabTest::pressRow(ui(), row); }
    // notReadInFull: the warning that a file was not read in full is expected.
    void open(const QString &file, bool notReadInFull = false) {
        // The file answer is queued before the warning because the scripted dialogs hand out
        // answers in order and fail the test when the next call is of another kind. The open
        // dialog comes first and the read warning after it.
        dialogs.answerOpenFile(file);
        if (notReadInFull)
            dialogs.answerWarning();
        QTest::mouseClick(ui().buttonOpenConfig, Qt::LeftButton);
    }
    // Copies a data file into the configuration document folder so tests may open and overwrite it
    // freely. The copy's success is not checked, so a missing fixture only shows up later as an
    // unreadable file.
    QString fixtureCopy(const char *name) {
        const QString path = documentPath(DocumentKind::Config, QLatin1String(name));
        QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/machine/") + QLatin1String(name), path);
        return path;
    }
    QStringList visiblePages() { return ConfigTabTest::visiblePages(ui()); }
    QMap<QString, QString> buttonLooks() { return ConfigTabTest::buttonLooks(ui()); }
};

// Every look names a picture that the program carries, and the two indexed groups follow the
// indexes of the machine's languages and of the currency table.
void TestConfig::lookTable() {
    // A bare form set up on a throwaway main window is enough to read each button's object name
    // through the table's member pointers.
    MainWindowForm form;
    QMainWindow host;
    form.setupUi(&host);
    int language = 0;
    int currency = 0;
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        const QString name = (form.*row.button)->objectName();
        QVERIFY2(QFile::exists(pictureOf(row.look->unselected)), qPrintable(name));
        QVERIFY2(QFile::exists(pictureOf(row.look->selected)), qPrintable(name));
        QVERIFY2(pictureOf(row.look->unselected).endsWith(QLatin1String("_1.png")),
                 qPrintable(name));
        // Turning the selected look into the unselected one needs only _2.png to _1.png and black
        // text to #32ADA5; any other difference between the pair fails here.
        QCOMPARE(QString(row.look->selected)
                     .replace(QLatin1String("_2.png"), QLatin1String("_1.png"))
                     .replace(QLatin1String("color: black;"), QLatin1String("color: #32ADA5;")),
                 QString(row.look->unselected));
        // Language rows must carry values 0, 1, 2 and so on in table order. Currency rows must do
        // the same, and each currency button is named after that index's code in the currency
        // table.
        if (row.group == ConfigGroup::Language)
            QCOMPARE(row.value, language++);
        if (row.group == ConfigGroup::Currency) {
            QCOMPARE(row.value, currency);
            QCOMPARE(name,
                     QLatin1String("config_button_currency_") + CurrencyTable::code(currency));
            ++currency;
        }
    }
    // There are 34 language values (0 to 33) and 78 currencies. The two checks below pin the first
    // and last language rows to indexes 5 (2 + 3) and 38 (2 + 3 + 33).
    QCOMPARE(language, 34);
    QCOMPARE(currency, 78);
    QCOMPARE((form.*ConfigLooks::buttons[2 + 3].button)->objectName(),
             QStringLiteral("config_button_lang_esp"));
    QCOMPARE((form.*ConfigLooks::buttons[2 + 3 + 33].button)->objectName(),
             QStringLiteral("config_button_lang_taiw"));
}

void TestConfig::openWhileModified_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes, then cancelled") << true;
}

// Pressing auto on a new configuration sets mode 2 and marks it modified, so Open must first ask
// whether to drop the changes. Answering no, or answering yes and then cancelling the file dialog,
// leaves the same configuration object, still modified and still named by the marker.
void TestConfig::openWhileModified() {
    QFETCH(bool, yes);
    makeWindow();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    QTest::mouseClick(button("config_button_auto"), Qt::LeftButton);
    QVERIFY(state().configModified);
    const MachineConfig *before = config();

    dialogs.answerQuestion(yes);
    if (yes)
        dialogs.answerOpenFile(QString());
    QTest::mouseClick(ui().buttonOpenConfig, Qt::LeftButton);

    QCOMPARE(dialogs.calls.first().title, QStringLiteral("Warning"));
    QCOMPARE(dialogs.calls.first().text,
             QStringLiteral("There are unsaved changes, do you wish to continue?"));
    // No ends after the question; yes adds exactly the open-file call.
    QCOMPARE(dialogs.calls.size(), yes ? 2 : 1);
    QCOMPARE(config(), before);
    QCOMPARE(config()->mode(), 2);
    QVERIFY(state().configModified);
    QCOMPARE(ui().label_config_name->text(), QLatin1String(marker));
    // The test expects the configuration folder to exist afterwards only in the yes row, that is,
    // only once the open dialog has been reached.
    QCOMPARE(QDir(DocumentFolders::folderPath(DocumentKind::Config)).exists(), yes);
    if (yes) {
        QCOMPARE(dialogs.calls.last().title, QStringLiteral("Select a Configuration File"));
        QCOMPARE(dialogs.calls.last().filter, QStringLiteral("Config files (*.cfg)"));
        QCOMPARE(dialogs.calls.last().folder, DocumentFolders::folderPath(DocumentKind::Config));
    }
}

void TestConfig::newConfiguration() {
    makeWindow();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(config()->path(), QLatin1String(marker));
    QCOMPARE(ui().label_config_name->text(), QLatin1String(marker));
    const QList<int> values
        = {config()->mode(),       config()->warmingType(), config()->language(),
           config()->dateFormat(), config()->hourFormat(),  config()->tempUnit(),
           config()->weightUnit(), config()->lengthUnit(),  config()->currency(),
           config()->payMode(),    config()->waterSave()};
    // The defaults in getter order: mode 1, warming type 1, language 0, date format 1, hour format
    // 24, temperature, weight and length units 1, currency 27, pay mode 1 and water save 1.
    QCOMPARE(values, QList<int>({1, 1, 0, 1, 24, 1, 1, 1, 27, 1, 1}));
    QVERIFY(!config()->thermalShutdown() && !config()->buzzerActive());
    QVERIFY(ui().commentsConfig->isEnabled());
    QVERIFY(!state().configModified);
    // The label's first word is the remaining welcome character count, 20 here, the same as the
    // state's counter.
    QCOMPARE(ui().label_remaining_characters->text().section(' ', 0, 0), QStringLiteral("20"));
    QCOMPARE(state().welcomeCharactersLeft, 20);

    // The first save asks for a name; cancelling keeps the marker and the flag.
    QTest::mouseClick(button("config_button_buzzer_on"), Qt::LeftButton);
    dialogs.answerSaveFile(QString());
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Save as..."));
    QCOMPARE(dialogs.calls.last().filter, QStringLiteral("Config file (*.cfg)"));
    QCOMPARE(config()->path(), QLatin1String(marker));
    QVERIFY(state().configModified);

    // A real name makes the configuration an ordinary file: the label shows only the file name,
    // the flag clears, and the file holds the pressed buzzer value and the default currency 27.
    const QString file = documentPath(DocumentKind::Config, QStringLiteral("Laundry one.cfg"));
    dialogs.answerSaveFile(file);
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(config()->path(), file);
    QCOMPARE(ui().label_config_name->text(), QStringLiteral("Laundry one.cfg"));
    QVERIFY(!state().configModified);
    QCOMPARE(element(fileBytes(file), "buzzer_active"), QStringLiteral("TRUE"));
    QCOMPARE(element(fileBytes(file), "currency"), QStringLiteral("27"));

    // From now on Save writes in place, without a dialog.
    const int calls = dialogs.calls.size();
    QTest::mouseClick(button("config_button_buzzer_off"), Qt::LeftButton);
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    // Equal call counts prove that no dialog opened. No answer was queued, so a dialog would have
    // failed the test.
    QCOMPARE(dialogs.calls.size(), calls);
    QVERIFY(!state().configModified);
    QCOMPARE(element(fileBytes(file), "buzzer_active"), QStringLiteral("FALSE"));
}

void TestConfig::saveAs() {
    makeWindow();
    const QString original = fixtureCopy("full.cfg");
    const QByteArray originalBytes = fileBytes(original);
    // Opening an unmodified fixture raises no question, so only the queued file answer is used.
    open(original);
    QVERIFY(!state().configModified);
    QCOMPARE(ui().label_config_name->text(), QStringLiteral("full.cfg"));
    QCOMPARE(ui().commentsConfig->toPlainText(), QStringLiteral("machine \"A\""));

    // Pressing min marks a change. Save As then writes it to the copy and moves the window onto
    // the copy, leaving the original bytes untouched.
    QTest::mouseClick(button("config_button_water_save_min"), Qt::LeftButton);
    const QString copy = documentPath(DocumentKind::Config, QStringLiteral("copy.cfg"));
    dialogs.answerSaveFile(copy);
    QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
    // The refill passes the comments through their editor: still not an edit.
    QVERIFY(!state().configModified);
    QCOMPARE(config()->path(), copy);
    QCOMPARE(ui().label_config_name->text(), QStringLiteral("copy.cfg"));
    QCOMPARE(fileBytes(original), originalBytes);
    QCOMPARE(element(fileBytes(copy), "water_save"), QStringLiteral("WATER_SAVE_MINIMUM"));
    // The masks travel through the flags unchanged.
    QCOMPARE(element(fileBytes(copy), "exe_visible"), QStringLiteral("127"));
    // The model name from the opened file is written back unchanged.
    QCOMPARE(element(fileBytes(copy), "washing_machine_model"), QStringLiteral("KHYT-66"));
}

void TestConfig::failedSaves() {
    makeWindow();
    open(fixtureCopy("full.cfg"));
    const QString path = config()->path();
    // Pressing opl gives an unsaved change, so each failed save below can be seen to leave the
    // flag set.
    QTest::mouseClick(button("config_button_opl"), Qt::LeftButton);

    // Save As into a folder that does not exist: the old path and name stay.
    dialogs.answerSaveFile(work + QStringLiteral("/missing/other.cfg"));
    // Queued after the file answer, because the failure warning follows the save dialog.
    dialogs.answerWarning();
    QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
    QCOMPARE(dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    QCOMPARE(config()->path(), path);
    QCOMPARE(ui().label_config_name->text(), QStringLiteral("full.cfg"));
    QVERIFY(state().configModified);

    // Save in place after the folder went away.
    QVERIFY(QDir(DocumentFolders::folderPath(DocumentKind::Config)).removeRecursively());
    // The path is already set, so Save goes straight to writing and only the failure warning is
    // expected.
    dialogs.answerWarning();
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(dialogs.calls.last().kind, ScriptedDialogs::Warning);
    QVERIFY(state().configModified);
    QCOMPARE(config()->path(), path);
}

// A file that does not open leaves an empty configuration that nothing can save.
void TestConfig::fileNotOpened() {
    showConfigTab();
    // gone.cfg is never created, so opening it is expected to end in the read warning, which the
    // true argument queues.
    open(documentPath(DocumentKind::Config, QStringLiteral("gone.cfg")), true);
    QCOMPARE(dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    // The failed read leaves an empty path and name rather than the marker of a new configuration.
    QVERIFY(config()->path().isEmpty());
    QVERIFY(ui().label_config_name->text().isEmpty());
    QVERIFY(ui().commentsConfig->isEnabled());
    QCOMPARE(visiblePages(), QStringList {QStringLiteral("operation_mode_frame")});

    // Save, Save As and pressing row 3 all do nothing here: no dialog opens and the page stays
    // put.
    const int calls = dialogs.calls.size();
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
    pressRow(3);
    QCOMPARE(dialogs.calls.size(), calls);
    QCOMPARE(visiblePages(), QStringList {QStringLiteral("operation_mode_frame")});

    // Its operation mode page still edits it.
    QTest::mouseClick(button("config_button_auto"), Qt::LeftButton);
    QCOMPARE(config()->mode(), 2);
    QVERIFY(state().configModified);
}

// A cut file is shown, but never written over: Save asks for a new name.
void TestConfig::fileReadInPart() {
    makeWindow();
    const QString cut = documentPath(DocumentKind::Config, QStringLiteral("cut.cfg"));
    QByteArray bytes = fileBytes(QStringLiteral(VELMORA_TEST_DATA "/machine/full.cfg"));
    // Keeps only the bytes before the <language> element, so elements that come earlier, such as
    // the hour format 12 checked below, still load.
    bytes.truncate(bytes.indexOf("<language>"));
    QVERIFY(writeBytes(cut, bytes));

    open(cut, true);
    // Two calls: the open dialog and the read warning.
    QCOMPARE(dialogs.calls.size(), 2);
    QCOMPARE(dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    QCOMPARE(config()->path(), cut);
    QCOMPARE(config()->hourFormat(), 12);
    QVERIFY(looksSelected(button("config_button_auto")));
    QVERIFY(!state().configModified);

    const QString whole = documentPath(DocumentKind::Config, QStringLiteral("whole.cfg"));
    dialogs.answerSaveFile(whole);
    // Although the path is set, Save treats the cut file like a new one and asks for a name. The
    // cut file keeps its bytes, and the values read from it, hour format 12 among them, reach the
    // new file.
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Save as..."));
    QCOMPARE(fileBytes(cut), bytes);
    QCOMPARE(config()->path(), whole);
    QCOMPARE(element(fileBytes(whole), "hour_format"), QStringLiteral("12"));

    // Saved whole once, it is an ordinary file again.
    const int calls = dialogs.calls.size();
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), calls);
}

void TestConfig::comments_data() {
    // Each row gives a comment length and whether the editor keeps it. 120 is the longest text
    // accepted; 121 characters and a 200-character paste are both refused as a whole.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("stored");
    QTest::newRow("120 characters") << 120 << true;
    QTest::newRow("121 characters") << 121 << false;
    QTest::newRow("200 pasted") << 200 << false;
}

void TestConfig::comments() {
    QFETCH(int, length);
    QFETCH(bool, stored);
    makeWindow();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    // "short" is set first so a refused text has a previous value to fall back to. That first edit
    // is also why the flag is set in every row.
    ui().commentsConfig->setPlainText(QStringLiteral("short"));
    ui().commentsConfig->setPlainText(QString(length, QLatin1Char('c')));
    // A refusal restores the previous text in both the configuration and the editor.
    const QString expected = stored ? QString(length, QLatin1Char('c')) : QStringLiteral("short");
    QCOMPARE(config()->comments(), expected);
    QCOMPARE(ui().commentsConfig->toPlainText(), expected);
    QVERIFY(state().configModified);
}

// Each row gives the mode set on a new configuration, the list rows pressed in order, the one page
// expected visible, the list's current row, the panel's style sheet and the list row the window
// state records.
void TestConfig::pageSelector_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("listRow");

    // %1 is the picture's folder and name, so "03/fondoConfig03" gives
    // url(:/Config/05Config/03/fondoConfig03.png).
    const QString base = QStringLiteral("background-image: url(:/Config/05Config/%1.png);");
    QTest::newRow("OPL, language")
        << 1 << QList<int> {1} << "language_frame" << 1 << base.arg("03/fondoConfig03") << 1;
    // In mode 1, pressing row 4 after row 3 is refused, so the units page and row 3 stay.
    QTest::newRow("OPL, currency refused") << 1 << QList<int> {3, 4} << "measurement_units_frame"
                                           << 3 << base.arg("05/fondoConfig05") << 3;
    // Row 5 refused straight after the new configuration leaves the first page, row 0.
    QTest::newRow("OPL, payment refused after open")
        << 1 << QList<int> {5} << "operation_mode_frame" << 0 << base.arg("01/fondoConfiguracion01")
        << 0;
    QTest::newRow("factory, payment refused")
        << 0 << QList<int> {6, 5} << "water_saving_frame" << 6 << base.arg("08/fondoConfig08") << 6;
    // Mode 2 accepts row 4: the list shows row 4 and the currency page while the recorded row
    // stays at 3, the row pressed before. The payment row below behaves the same way, recording 7
    // while showing 5.
    QTest::newRow("automatic, currency")
        << 2 << QList<int> {3, 4} << "currency_frame" << 4 << base.arg("06/fondoConfig06") << 3;
    QTest::newRow("automatic, payment")
        << 2 << QList<int> {7, 5} << "pay_mode_frame" << 5 << base.arg("07/fondoConfig07") << 7;
    // Row 8 picks its page by mode: mode 1 gets hud_frame, while modes 0 and 2 share
    // hud_auto_frame.
    QTest::newRow("OPL, screen items")
        << 1 << QList<int> {8} << "hud_frame" << 8 << base.arg("10/fondoConfig10OPL") << 8;
    QTest::newRow("factory, screen items")
        << 0 << QList<int> {8} << "hud_auto_frame" << 8 << base.arg("10/fondoConfig10auto") << 8;
    QTest::newRow("automatic, screen items")
        << 2 << QList<int> {2, 8} << "hud_auto_frame" << 8 << base.arg("10/fondoConfig10auto") << 8;
    QTest::newRow("thermal shutdown") << 1 << QList<int> {7} << "thermal_shutdown_frame" << 7
                                      << base.arg("09/fondoConfig09") << 7;
    QTest::newRow("buzzer, then operation mode") << 2 << QList<int> {9, 0} << "operation_mode_frame"
                                                 << 0 << base.arg("01/fondoConfiguracion01") << 0;
    QTest::newRow("buzzer") << 1 << QList<int> {9} << "buzzer_frame" << 9
                            << base.arg("11/fondoConfig11") << 9;
}

void TestConfig::pageSelector() {
    QFETCH(int, mode);
    QFETCH(QList<int>, rows);
    QFETCH(QString, page);
    QFETCH(int, currentRow);
    QFETCH(QString, panel);
    QFETCH(int, listRow);
    showConfigTab();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    // The mode is set on the model directly, bypassing the buttons, so the flag stays clear, as
    // checked at the end.
    config()->setMode(mode);
    for (int row : rows)
        pressRow(row);

    QCOMPARE(visiblePages(), QStringList {page});
    QCOMPARE(ui().listWidget_Config_Washer->currentRow(), currentRow);
    QCOMPARE(ui().background_frame_2->styleSheet(), panel);
    // The window background keeps the plain picture whichever page is shown.
    QCOMPARE(ui().background_frame->styleSheet(),
             QStringLiteral("background-image: url(:/Config/05Config/fondoConfiguracion.png);"));
    QCOMPARE(state().configListRow, listRow);
    QVERIFY(!state().configModified);
}

// Each row gives the mode, the rows pressed before and after a second New, an optional pop-up
// button, and the window and panel style sheets expected after leaving and re-entering the tab.
void TestConfig::returnToTheTab_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("rowsBefore");
    QTest::addColumn<QList<int>>("rowsAfter");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");

    const QString base = QStringLiteral("background-image: url(:/Config/05Config/%1.png);");
    const QString page = base.arg("fondoConfiguracion");
    // A second New goes back to the operation mode page, so row 3 pressed before it leaves no
    // trace. The next row also presses row 5, which is refused.
    QTest::newRow("refilled after another page") << 1 << QList<int> {3} << QList<int>() << QString()
                                                 << page << base.arg("01/fondoConfiguracion01");
    QTest::newRow("refilled, then a row refused")
        << 1 << QList<int> {3} << QList<int> {5} << QString() << page
        << base.arg("01/fondoConfiguracion01");
    // With a pop-up open, the window background changes too, to fondoConfiguracion2, and the panel
    // shows the pop-up's picture.
    QTest::newRow("identifier pop-up open")
        << 1 << QList<int>() << QList<int> {8} << "config_button_hud_id_edit"
        << base.arg("fondoConfiguracion2") << base.arg("10/fondoConfig10popupID");
    QTest::newRow("welcome-text pop-up open")
        << 2 << QList<int>() << QList<int> {8} << "config_button_hud_auto_text_edit"
        << base.arg("fondoConfiguracion2") << base.arg("10/fondoConfig10popupBienvenida");
}

// Back on the tab, the pictures behind it are those of the page or pop-up that it shows.
void TestConfig::returnToTheTab() {
    QFETCH(int, mode);
    QFETCH(QList<int>, rowsBefore);
    QFETCH(QList<int>, rowsAfter);
    QFETCH(QString, popup);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    showConfigTab();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    for (int row : rowsBefore)
        pressRow(row);
    // The second New refills the tab with a fresh configuration after the earlier page changes.
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    config()->setMode(mode);
    for (int row : rowsAfter)
        pressRow(row);
    if (!popup.isEmpty())
        QTest::mouseClick(button(popup), Qt::LeftButton);
    // A snapshot of the pages before leaving, so the return can be compared with it.
    const QStringList shown = visiblePages();

    // The window goes to the tab at index 0 and back to tab_5, so whatever it does on entering
    // that tab runs again.
    ui().tabWidget->setCurrentIndex(0);
    ui().tabWidget->setCurrentWidget(ui().tab_5);
    QCOMPARE(visiblePages(), shown);
    QCOMPARE(ui().background_frame->styleSheet(), window);
    QCOMPARE(ui().background_frame_2->styleSheet(), panel);
}

// Each row gives a fixture file to open, or empty for New, and the object names of every button
// expected in its selected look.
void TestConfig::looks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("selected");

    QStringList fresh = {"config_button_opl",
                         "config_button_electricity",
                         "config_button_lang_esp",
                         "config_button_date_d_m_y",
                         "config_button_time_24",
                         "config_button_temp_c",
                         "config_button_weight_kg",
                         "config_button_mm",
                         "config_button_currency_gbp",
                         "config_button_coins",
                         "config_button_water_save_min",
                         "config_button_thermal_shutdown_off",
                         "config_button_buzzer_off"};
    const QStringList opl = {"id",    "date",    "logo",           "text",           "time_main",
                             "load",  "config",  "time_execution", "remaining_time", "stop",
                             "pause", "submenu", "controls"};
    const QStringList automatic
        = {"auto_off_id",         "auto_date",           "auto_logo",
           "auto_text",           "auto_main_time",      "auto_main_id",
           "auto_execution_time", "auto_execution_stop", "auto_execution_remaining_time",
           "auto_execution_id"};
    // Every screen-item button is expected off in a new configuration, so "id" becomes
    // config_button_hud_id_off.
    for (const QString &item : opl + automatic)
        fresh << "config_button_hud_" + item + "_off";
    QTest::newRow("new") << QString() << fresh;

    // FACTORY, no payment, language 34, currency 78, hour format 13, missing heating, date,
    // units and water saving; standby 255, main bit 2 only, every execution item.
    QStringList odd = {"config_button_auto",      "config_button_time_24",
                       "config_button_temp_f",    "config_button_weight_lb",
                       "config_button_inch",      "config_button_thermal_shutdown_on",
                       "config_button_buzzer_on", "config_button_hud_automatic_shutdown"};
    const QStringList on = {"id",
                            "date",
                            "logo",
                            "text",
                            "time_execution",
                            "remaining_time",
                            "stop",
                            "pause",
                            "submenu",
                            "controls",
                            "auto_off_id",
                            "auto_date",
                            "auto_logo",
                            "auto_text",
                            "auto_execution_time",
                            "auto_execution_stop",
                            "auto_execution_remaining_time",
                            "auto_execution_id"};
    // Items listed in on get the _on button and the rest get _off. For example, time_main is not
    // in on, so config_button_hud_time_main_off is expected.
    for (const QString &item : opl + automatic)
        odd << "config_button_hud_" + item + (on.contains(item) ? "_on" : "_off");
    QTest::newRow("values outside the groups") << "outofrange.cfg" << odd;
}

// Every value button carries exactly one of its two looks, the selected one only for the
// stored value.
void TestConfig::looks() {
    QFETCH(QString, file);
    QFETCH(QStringList, selected);
    makeWindow();
    if (file.isEmpty())
        QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    else
        open(fixtureCopy(qPrintable(file)));

    // Collects the buttons in their selected look; any button whose sheet matches neither look
    // fails with its name.
    QStringList shown;
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        QPushButton *b = ui().*row.button;
        const bool isSelected = b->styleSheet() == QLatin1String(row.look->selected);
        QVERIFY2(isSelected || b->styleSheet() == QLatin1String(row.look->unselected),
                 qPrintable(b->objectName()));
        if (isSelected)
            shown << b->objectName();
    }
    // Both lists are sorted so the comparison ignores order.
    shown.sort();
    selected.sort();
    QCOMPARE(shown, selected);

    // Spot checks of the exact strings.
    QCOMPARE(
        button("config_button_time_12")->styleSheet(),
        QStringLiteral("background-image: url(:/Config/05Config/04/botonConfig03lenguaje_1.png);"
                       "color: #32ADA5;"));
    QCOMPARE(
        button("config_button_lang_eng")->styleSheet(),
        QStringLiteral("background-image: url(:/Config/05Config/03/botonConfig03lenguaje_1.png);"
                       "color: #32ADA5;text-align: left;"));
    QCOMPARE(button("config_button_currency_eur")->styleSheet(),
             QStringLiteral("background-image: url(:/Config/05Config/06/botonConfig06_1.png);"
                            "color: #32ADA5;"));
    // The buzzer is off in a new configuration and on in the fixture, so its on button shows _1 in
    // one row and _2 in the other.
    QCOMPARE(
        button("config_button_buzzer_on")->styleSheet(),
        file.isEmpty()
            ? QStringLiteral("background-image: url(:/Config/05Config/09/botonConfig09on_1.png);")
            : QStringLiteral("background-image: url(:/Config/05Config/09/botonConfig09on_2.png);"));
    QCOMPARE(ui().listWidget_Config_Washer->styleSheet(),
             QStringLiteral("QListWidget#listWidget_Config_Washer::item{background-image: "
                            "url(:/Config/05Config/botonConfig_1_change.png);min-height:24px;"
                            "color: #E6E6E6;}QListWidget#listWidget_Config_Washer::item:selected{"
                            "background-image: url(:/Config/05Config/botonConfig_2_change.png);"
                            "color: black;}"));
    // The first row shows as selected by index; the current row is left alone.
    QCOMPARE(ui().listWidget_Config_Washer->selectedItems(),
             QList<QListWidgetItem *> {ui().listWidget_Config_Washer->item(0)});

    if (!file.isEmpty()) {
        // Out-of-range numbers are shown as nothing and written back as they came.
        QVERIFY(state().welcomeCharactersLeft < 20);
        const QString copy = documentPath(DocumentKind::Config, QStringLiteral("copy.cfg"));
        dialogs.answerSaveFile(copy);
        QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
        QCOMPARE(element(fileBytes(copy), "language"), QStringLiteral("34"));
        QCOMPARE(element(fileBytes(copy), "currency"), QStringLiteral("78"));
        QCOMPARE(element(fileBytes(copy), "mode"), QStringLiteral("FACTORY"));
        QCOMPARE(element(fileBytes(copy), "pay_mode"), QStringLiteral("NO_PAYMENT"));
        // The standby mask is written as 15, and the main mask as 4, the value of bit 2 alone (1
        // << 2).
        QCOMPARE(element(fileBytes(copy), "standby_visible"), QStringLiteral("15"));
        QCOMPARE(element(fileBytes(copy), "main_visible"), QStringLiteral("4"));
    }
}

void TestConfig::settingButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileElement");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("group");

    const QStringList mode = {"config_button_opl", "config_button_auto"};
    const QStringList heating
        = {"config_button_electricity", "config_button_warm_water", "config_button_steam"};
    const QStringList date
        = {"config_button_date_d_m_y", "config_button_date_y_m_d", "config_button_date_m_d_y"};
    const QStringList time = {"config_button_time_24", "config_button_time_12"};
    const QStringList temp = {"config_button_temp_c", "config_button_temp_f"};
    const QStringList weight = {"config_button_weight_kg", "config_button_weight_lb"};
    const QStringList length = {"config_button_mm", "config_button_inch"};
    const QStringList pay
        = {"config_button_coins", "config_button_credit_card", "config_button_central_payment"};
    const QStringList water = {"config_button_water_save_min", "config_button_water_save_med",
                               "config_button_water_save_max"};
    const QStringList thermal
        = {"config_button_thermal_shutdown_off", "config_button_thermal_shutdown_on"};
    const QStringList buzzer = {"config_button_buzzer_off", "config_button_buzzer_on"};

    // Adds a row named after the button. For example, row(time, 1, "hour_format", "12") is the row
    // config_button_time_12 expecting <hour_format>12, with the whole two-button group for the
    // looks check.
    auto row = [](const QStringList &group, int index, const char *fileElement, const char *word) {
        QTest::newRow(qPrintable(group[index]))
            << group[index] << QString(fileElement) << QString(word) << group;
    };
    row(mode, 0, "mode", "OPL");
    row(mode, 1, "mode", "SELF_SERVICE");
    row(heating, 0, "warming_type", "ELECTRIC");
    row(heating, 1, "warming_type", "HOT_WATER");
    row(heating, 2, "warming_type", "VAPOR");
    row(date, 0, "date_format", "DMY");
    row(date, 1, "date_format", "YMD");
    row(date, 2, "date_format", "MDY");
    row(time, 0, "hour_format", "24");
    row(time, 1, "hour_format", "12");
    row(temp, 0, "temp_unit", "C");
    row(temp, 1, "temp_unit", "F");
    row(weight, 0, "weight_unit", "KG");
    row(weight, 1, "weight_unit", "LB");
    row(length, 0, "length_unit", "MM");
    row(length, 1, "length_unit", "IN");
    row(pay, 0, "pay_mode", "COIN");
    row(pay, 1, "pay_mode", "CARD");
    row(pay, 2, "pay_mode", "CENTRAL");
    row(water, 0, "water_save", "WATER_SAVE_MINIMUM");
    row(water, 1, "water_save", "WATER_SAVE_MEDIUM");
    row(water, 2, "water_save", "WATER_SAVE_MAXIMUM");
    row(thermal, 0, "thermal_shutdown", "FALSE");
    row(thermal, 1, "thermal_shutdown", "TRUE");
    row(buzzer, 0, "buzzer_active", "FALSE");
    row(buzzer, 1, "buzzer_active", "TRUE");
}

// Each button from a configuration whose stored values are the opposite ones (or none): the
// button's group alone changes its looks, and the file says the button's word.
void TestConfig::settingButtons() {
    QFETCH(QString, name);
    QFETCH(QString, fileElement);
    QFETCH(QString, word);
    QFETCH(QStringList, group);
    makeWindow();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    // Every first button is the stored one of a new configuration: start from the others.
    config()->setMode(2);
    config()->setWarmingType(2);
    config()->setDateFormat(3);
    config()->setHourFormat(12);
    config()->setTempUnit(2);
    config()->setWeightUnit(2);
    config()->setLengthUnit(2);
    // Pay mode 0 matches none of the three payment buttons, so no payment button starts selected.
    config()->setPayMode(0);
    config()->setWaterSave(3);
    config()->setThermalShutdown(true);
    config()->setBuzzerActive(true);
    const QString file = documentPath(DocumentKind::Config, QStringLiteral("settings.cfg"));
    dialogs.answerSaveFile(file);
    // The save gives the configuration a path and clears the flag, so the change and the in-place
    // save below come from the button alone.
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QVERIFY(!state().configModified);
    // A snapshot of every button's look, used to check that buttons outside the group do not move.
    QMap<QString, QString> before = buttonLooks();

    // The heating page has no row, so its buttons cannot be reached: call their slots.
    if (group.contains(QStringLiteral("config_button_steam")))
        QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable("on_" + name + "_pressed")));
    else
        QTest::mouseClick(button(name), Qt::LeftButton);

    // Heating buttons are reached through the slot named on_<name>_pressed, for example
    // on_config_button_steam_pressed; invokeMethod returns false, failing the test, when no such
    // slot exists. Either way, the flag must now be set.
    QVERIFY(state().configModified);
    const QMap<QString, QString> after = buttonLooks();
    for (const QString &member : group) {
        QCOMPARE(looksSelected(button(member)), member == name);
        // Group members are dropped from the snapshot; everything that remains must look exactly
        // as before.
        before.remove(member);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));

    // No save answer is queued: the path set above makes this an in-place save, and any dialog
    // would fail the test.
    QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
    QCOMPARE(element(fileBytes(file), fileElement), word);
    QVERIFY(!state().configModified);
}

// Each row gives a button and whether it acts on press (true) or only on a completed click
// (false).
void TestConfig::pressThenReleaseOutside_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acts");
    QTest::newRow("operation mode, on press") << "config_button_auto" << true;
    QTest::newRow("time format, on press") << "config_button_time_12" << true;
    QTest::newRow("length unit, on press") << "config_button_inch" << true;
    QTest::newRow("payment, on click") << "config_button_central_payment" << false;
    QTest::newRow("water saving, on click") << "config_button_water_save_max" << false;
    QTest::newRow("thermal shutdown, on click") << "config_button_thermal_shutdown_on" << false;
    QTest::newRow("buzzer, on click") << "config_button_buzzer_on" << false;
}

void TestConfig::pressThenReleaseOutside() {
    QFETCH(QString, name);
    QFETCH(bool, acts);
    makeWindow();
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    QPushButton *b = button(name);
    QTest::mousePress(b, Qt::LeftButton);
    // Releasing at (-20, -20), outside the button, means no click is delivered, so only buttons
    // that act on press have changed anything.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(looksSelected(b), acts);
    QCOMPARE(state().configModified, acts);
}

// Carriage returns in the welcome text and the password survive a round trip, and the
// password shows nowhere on the window.
void TestConfig::textsKeepCarriageReturnsAndPassword() {
    makeWindow();
    open(fixtureCopy("outofrange.cfg"));
    // The fixture holds a CR LF pair in the welcome text and a lone CR in the password, and both
    // load intact.
    QCOMPARE(config()->displayText(), QStringLiteral("Hello\r\nthere"));
    QCOMPARE(config()->configPwd(), QStringLiteral("Zx9\rsecret"));

    const QString copy = documentPath(DocumentKind::Config, QStringLiteral("copy.cfg"));
    dialogs.answerSaveFile(copy);
    QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
    const QByteArray bytes = fileBytes(copy);
    // On disk, each CR is written as the character reference &#13; and the LF stays a plain byte.
    QVERIFY(bytes.contains("<display_text>Hello&#13;\r\nthere</display_text>"));
    QVERIFY(bytes.contains("<config_pwd>Zx9&#13;secret</config_pwd>"));
    // The reread configuration is owned by the unique_ptr and compared field by field with the one
    // on screen.
    std::unique_ptr<MachineConfig> reread(FileManager().readConfig(copy));
    QCOMPARE(reread->displayText(), config()->displayText());
    QCOMPARE(reread->configPwd(), config()->configPwd());

    // Scans the text of every child label, line edit, text edit and button; any that contains the
    // password's "secret" fails with the widget's name.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            text = line->text();
        else if (auto *edit = qobject_cast<QTextEdit *>(widget))
            text = edit->toPlainText();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        QVERIFY2(!text.contains(QLatin1String("secret")), qPrintable(widget->objectName()));
    }
}

// QTEST_MAIN creates the application and runs TestConfig's private slots. The .moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestConfig)
#include "tst_config.moc"
