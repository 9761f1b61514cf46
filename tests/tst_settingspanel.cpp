/*
 * Drives the main window's settings panel through mouse clicks on a window built by WindowFixture.
 * It checks what the panel shows, what OK and Cancel store, and how the other tabs are shown again
 * afterwards. Buttons are found by object name, and choices() gathers the checked buttons of the
 * language, temperature and currency groups while checking that each wears the style sheet of its
 * state. Most tests write a settings file, open the panel, click, close with OK or Cancel, then
 * compare the stored file, the window's Settings and tab widgets. Others load documents through
 * their tabs and check that a change of unit, currency or language redisplays them without marking
 * them modified.
 */
#include "currencytable.h"
#include "tabbackgrounds.h"
#include "windowtest.h"

#include <filemanager.h>
#include <phase.h>
#include <phaselibrary.h>

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Style sheets that a group's buttons wear when unchecked and when checked. The language and
// temperature looks differ only in text alignment; the currency looks use other pictures and no
// selector.
const QString languageLook = QStringLiteral(
    "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);"
    "color: #32ADA5;text-align: left;}");
const QString languageSelectedLook = QStringLiteral(
    "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
    "color: black;text-align: left;}");
const QString temperatureLook = QStringLiteral(
    "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_1.png);"
    "color: #32ADA5;text-align: center;}");
const QString temperatureSelectedLook = QStringLiteral(
    "QPushButton{background-image: url(:/Settings/07_Settings/Idioma/botonIdiomas_2.png);"
    "color: black;text-align: center;}");
const QString currencyLook = QStringLiteral(
    "background-image: url(:/Config/05Config/06/botonConfig06_1.png);color: #32ADA5;");
const QString currencySelectedLook = QStringLiteral(
    "background-image: url(:/Config/05Config/06/botonConfig06_2.png);color: black;");

// The settings button's look while the panel is open, and after it closes.
const QString openLook
    = QStringLiteral("background-image: url(:/Settings/07_Settings/botonSettings_2.png);");
const QString closedLook
    = QStringLiteral("background-image: url(:/Settings/07_Settings/botonSettings_1.png);");

// The rule the panel sets for a picture; an empty path gives a null string, which compares equal
// to an empty style sheet.
QString picture(const QString &path) {
    return path.isEmpty() ? QString() : "background-image: url(:/" + path + ");";
}

// In the order of the stored language index: the tests below store 0 for lang_esp, 1 for lang_eng
// and 6 for lang_ru.
const char *const languageNames[]
    = {"settings_button_lang_esp", "settings_button_lang_eng", "settings_button_lang_fr",
       "settings_button_lang_de",  "settings_button_lang_it",  "settings_button_lang_por",
       "settings_button_lang_ru"};

// Only the phase type differs between the phases the backgrounds test makes; the other values are
// fixed.
Phase *phaseOfType(int type) {
    auto *phase = new Phase;
    phase->setPhaseType(type);
    phase->setTime(10);
    phase->setTemperature(60);
    phase->setLevel(1);
    phase->setSpeedWashing(1);
    return phase;
}

// Rows for a list, added without telling the tab: only the current row matters here. A count
// of 0 keeps the rows the form gives.
void fillRows(QListWidget *list, int count, int current) {
    const QSignalBlocker blocker(list);
    if (count > 0)
        list->clear();
    for (int row = 0; row < count; ++row)
        list->addItem(QString::number(row));
    // A current row of -1 leaves no row current, as the rows for an empty list or for no selection
    // need.
    list->setCurrentRow(current);
}

} // namespace

class TestSettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is started once for the run, and each test gets its own setUp and tearDown.
    void initTestCase() { WindowFixture::start(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void opening();
    void secondPressChangesNothing();
    void lastPageReopens_data();
    void lastPageReopens();
    void oneSelectionPerGroup_data();
    void oneSelectionPerGroup();
    void cancelDiscards();
    void okWritesAndApplies_data();
    void okWritesAndApplies();
    void storedIndicesWithoutRow();
    void failedWriteWarnsAndApplies();
    void backgroundsAfterClosing_data();
    void backgroundsAfterClosing();
    void temperatureRedisplayIsNoEdit();
    void currencyRedisplayIsNoEdit();
    void okShowsLoadedDocumentsAgain_data();
    void okShowsLoadedDocumentsAgain();
    void coldPhaseInFahrenheit();
    void languageReachesTheTabsTexts();

private:
    MainWindowForm &ui() { return fixture.ui(); }
    // Opens a document through its tab's open button.
    void openThrough(QPushButton *openButton, const QString &file) {
        // The answer is queued before the click, because the click's handler is what asks the
        // dialog for a file.
        fixture.dialogs.answerOpenFile(file);
        QTest::mouseClick(openButton, Qt::LeftButton);
    }
    // A test fixture copied into the kind's folder.
    static QString copied(DocumentKind kind, const QString &fixtureFile) {
        const QString path = WindowFixture::documentPath(kind, QFileInfo(fixtureFile).fileName());
        // QFile::copy does not overwrite, so a file already at the destination also stops the run
        // here.
        if (!QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/") + fixtureFile, path))
            qFatal("cannot copy %s", qPrintable(fixtureFile));
        return path;
    }
    // Presses a row where the user does: on its row widget, which passes the press on.
    static void pressRow(QListWidget *list, int row) {
        // Laying out the items first gives the row widgets their geometry, so the press lands on
        // the label.
        list->doItemsLayout();
        QWidget *name = list->itemWidget(list->item(row))->findChild<QLabel *>("label_phase_name");
        QTest::mousePress(name, Qt::LeftButton);
        QTest::mouseRelease(name, Qt::LeftButton);
    }
    // The text of the named label in each row's widget, in row order.
    static QStringList rowTexts(QListWidget *list, const char *label) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->itemWidget(list->item(row))->findChild<QLabel *>(label)->text();
        return texts;
    }
    static QStringList cellTexts(const QTableWidget *table) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        }
        return texts;
    }
    // A window with a program, two library phases, a record and statistics loaded.
    MainWindow &windowWithEverything();
    QPushButton *button(const QString &name) {
        auto *found = fixture.window->findChild<QPushButton *>(name);
        // A missing button ends the run at once instead of returning null to the caller.
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }
    void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void open() { QTest::mouseClick(ui().buttonSettings, Qt::LeftButton); }
    QList<QPushButton *> languageButtons() {
        QList<QPushButton *> buttons;
        for (const char *name : languageNames)
            buttons.append(button(name));
        return buttons;
    }
    QList<QPushButton *> currencyButtons() {
        QList<QPushButton *> buttons;
        // One button per currency of the table, named by its code.
        for (int index = 0; index < CurrencyTable::count; ++index)
            buttons.append(button("settings_button_currency_" + CurrencyTable::code(index)));
        return buttons;
    }
    // The names of the checked buttons of a group; each must wear the look of its state.
    QStringList checkedNames(const QList<QPushButton *> &group, const QString &look,
                             const QString &selectedLook) {
        QStringList names;
        for (QPushButton *member : group) {
            if (member->isChecked())
                names.append(member->objectName());
            // Until first chosen and let go, a button wears the form's own unselected look.
            const QString sheet = member->styleSheet();
            const bool lookFits = member->isChecked()
                ? sheet == selectedLook
                : sheet == look || (!sheet.contains("_2.png") && sheet.contains("_1.png"));
            // A wrong look is added to the names as well, so the list comparison fails and names
            // the button.
            if (!lookFits)
                names.append("wrong look: " + member->objectName());
        }
        return names;
    }
    // The checked buttons of the three groups, in the order language, temperature, currency.
    QStringList choices() {
        // A group with no checked button adds nothing, as happens for a stored index that has no
        // button.
        return checkedNames(languageButtons(), languageLook, languageSelectedLook)
            + checkedNames({ui().settings_button_temp_c, ui().settings_button_temp_f},
                           temperatureLook, temperatureSelectedLook)
            + checkedNames(currencyButtons(), currencyLook, currencySelectedLook);
    }
    // Closed means the tabs are visible again and the panel frame is both hidden and disabled.
    void verifyClosed() {
        QVERIFY(!fixture.window->windowState().settingsPanelOpen);
        QVERIFY(!ui().tabWidget->isHidden());
        QVERIFY(ui().settings_frame->isHidden());
        QVERIFY(!ui().settings_frame->isEnabled());
        QCOMPARE(ui().buttonSettings->styleSheet(), closedLook);
    }
    void verifyPage(int page);

    WindowFixture fixture;
};

// page is 1 for language, 2 for temperature and 3 for currency. All three page buttons stay
// checked; only the current one shows its frame and color #32ADA5, the others gray, and the panel
// background is that page's picture. For page 3, frame_currency alone is shown and button_currency
// alone has color #32ADA5.
void TestSettingsPanel::verifyPage(int page) {
    const QList<QFrame *> frames
        = {ui().frame_language, ui().frame_temperature, ui().frame_currency};
    const QList<QPushButton *> buttons
        = {ui().button_language, ui().button_temperature, ui().button_currency};
    const QStringList pictures
        = {"Settings/07_Settings/botonIdioma_1.png", "Settings/07_Settings/botonTemperatura_1.png",
           "Settings/07_Settings/botonMoneda_1.png"};
    const QStringList backgrounds = {"Settings/07_Settings/Idioma/fondoIdiomas.png",
                                     "Settings/07_Settings/Temperatura/fondoTemperatura.png",
                                     "Settings/07_Settings/Moneda/fondoMoneda.png"};
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(frames[index]->isHidden(), index != page - 1);
        QVERIFY(buttons[index]->isChecked());
        QCOMPARE(buttons[index]->styleSheet(),
                 picture(pictures[index])
                     + (index == page - 1 ? QStringLiteral("color:#32ADA5;")
                                          : QStringLiteral("color:gray;")));
    }
    QCOMPARE(ui().background_frame_2->styleSheet(), picture(backgrounds[page - 1]));
}

void TestSettingsPanel::opening() {
    fixture.makeWindow();
    open();

    QVERIFY(fixture.window->windowState().settingsPanelOpen);
    QVERIFY(ui().tabWidget->isHidden());
    QVERIFY(!ui().settings_frame->isHidden());
    QVERIFY(ui().settings_frame->isEnabled());
    // While the panel covers the tabs, the tab background is cleared.
    QCOMPARE(ui().background_frame->styleSheet(), QString());
    QCOMPARE(ui().buttonSettings->styleSheet(), openLook);
    verifyPage(1);
    // The first opening shows page 1, with the buttons of the stored choices checked.
    QCOMPARE(choices(),
             (QStringList {"settings_button_lang_eng", "settings_button_temp_c",
                           "settings_button_currency_gbp"}));
}

void TestSettingsPanel::secondPressChangesNothing() {
    fixture.makeWindow();
    open();
    click("button_currency");
    click("settings_button_currency_usd");
    click("settings_button_lang_fr");
    // A second press on the settings button while the panel is open neither closes it nor drops
    // the unsaved choices or the page.
    open();

    verifyPage(3);
    QCOMPARE(fixture.window->windowState().settingsPage, 3);
    QCOMPARE(choices(),
             (QStringList {"settings_button_lang_fr", "settings_button_temp_c",
                           "settings_button_currency_usd"}));
}

void TestSettingsPanel::lastPageReopens_data() {
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("closeButton");

    // Each page is tried with both closing buttons, six rows in all.
    for (const char *close : {"button_settings_ok", "button_settings_cancel"}) {
        QTest::addRow("language, %s", close) << "button_language" << 1 << close;
        QTest::addRow("temperature, %s", close) << "button_temperature" << 2 << close;
        QTest::addRow("currency, %s", close) << "button_currency" << 3 << close;
    }
}

void TestSettingsPanel::lastPageReopens() {
    QFETCH(QString, pageButton);
    QFETCH(int, page);
    QFETCH(QString, closeButton);

    fixture.makeWindow();
    open();
    // Away from the page first, so that the click has to bring it back.
    click(page == 2 ? "button_currency" : "button_temperature");
    click(pageButton);
    verifyPage(page);
    click(closeButton);
    verifyClosed();
    // The page is remembered whether the panel closed with OK or with Cancel.
    QCOMPARE(fixture.window->windowState().settingsPage, page);

    open();
    verifyPage(page);
}

void TestSettingsPanel::oneSelectionPerGroup_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("chosen");

    const QString eng = "settings_button_lang_eng";
    const QString celsius = "settings_button_temp_c";
    const QString gbp = "settings_button_currency_gbp";
    // Clicking a checked button again keeps it checked, and the last click in a group wins.
    QTest::newRow("the stored ones again")
        << QStringList {eng, celsius, gbp} << QStringList {eng, celsius, gbp};
    QTest::newRow("one language twice")
        << QStringList {"settings_button_lang_fr", "settings_button_lang_fr"}
        << QStringList {"settings_button_lang_fr", celsius, gbp};
    QTest::newRow("two languages")
        << QStringList {"settings_button_lang_ru", "settings_button_lang_esp"}
        << QStringList {"settings_button_lang_esp", celsius, gbp};
    QTest::newRow("Fahrenheit twice")
        << QStringList {"settings_button_temp_f", "settings_button_temp_f"}
        << QStringList {eng, "settings_button_temp_f", gbp};
    QTest::newRow("Fahrenheit and back")
        << QStringList {"settings_button_temp_f", celsius} << QStringList {eng, celsius, gbp};
    QTest::newRow("three currencies")
        << QStringList {"settings_button_currency_usd", "settings_button_currency_tok",
                        "settings_button_currency_vef"}
        << QStringList {eng, celsius, "settings_button_currency_vef"};
    QTest::newRow("one currency twice")
        << QStringList {"settings_button_currency_jpy", "settings_button_currency_jpy"}
        << QStringList {eng, celsius, "settings_button_currency_jpy"};
}

void TestSettingsPanel::oneSelectionPerGroup() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, chosen);

    fixture.makeWindow();
    open();
    for (const QString &name : clicks)
        click(name);
    QCOMPARE(choices(), chosen);
    // Choosing is not storing.
    QCOMPARE(WindowTest::settings(*fixture.window)->currency(), 27);
}

void TestSettingsPanel::cancelDiscards() {
    // The stored file is written first so that its bytes can be compared after Cancel.
    WindowFixture::writeSettings(true, 1, 27);
    const QString file = DocumentFolders::settingsFilePath();
    const QByteArray bytes = WindowFixture::fileBytes(file);
    fixture.makeWindow();
    const QString caption = ui().button_language->text();

    open();
    click("settings_button_lang_esp");
    click("settings_button_temp_f");
    click("settings_button_currency_usd");
    click("button_settings_cancel");
    // Posted events are let through, so anything Cancel leaves for later has run before the
    // checks.
    QCoreApplication::processEvents();

    verifyClosed();
    // Cancel puts the buttons back on the stored choices.
    QCOMPARE(choices(),
             (QStringList {"settings_button_lang_eng", "settings_button_temp_c",
                           "settings_button_currency_gbp"}));
    const Settings *settings = WindowTest::settings(*fixture.window);
    QVERIFY(settings->tempCelsius());
    QCOMPARE(settings->language(), 1);
    QCOMPARE(settings->currency(), 27);
    QCOMPARE(WindowFixture::fileBytes(file), bytes);
    QCOMPARE(ui().button_language->text(), caption);
    // 90 is the top of the Celsius range, so the Fahrenheit click was not applied.
    QCOMPARE(ui().labelTemperature->maximum(), 90);
}

void TestSettingsPanel::okWritesAndApplies_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("currency");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("step");

    // step is the single step of both price boxes for the currency: 0.5 for index 27, 0.25 for
    // index 22 and 50 for index 69, the last with an empty symbol.
    QTest::newRow("nothing changed") << QStringList {} << true << 1 << 27 << "Language Settings"
                                     << QStringLiteral("\u00A3") << 0.5;
    QTest::newRow("Fahrenheit and dollar")
        << QStringList {"settings_button_temp_f", "settings_button_currency_usd"} << false << 1
        << 22 << "Language Settings"
        << "$" << 0.25;
    // Language index 0 gives the Spanish caption; the yen's index, symbol and step of 100 come
    // from CurrencyTable.
    QTest::newRow("Spanish and yen")
        << QStringList {"settings_button_lang_esp", "settings_button_currency_jpy"} << true << 0
        << CurrencyTable::indexOfCode("jpy") << "Ajustes de idioma"
        << CurrencyTable::symbol(CurrencyTable::indexOfCode("jpy")) << 100.0;
    QTest::newRow("rial without a sign")
        << QStringList {"settings_button_currency_irr"} << true << 1 << 69 << "Language Settings"
        << "" << 50.0;
}

void TestSettingsPanel::okWritesAndApplies() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, celsius);
    QFETCH(int, language);
    QFETCH(int, currency);
    QFETCH(QString, caption);
    QFETCH(QString, symbol);
    QFETCH(double, step);

    WindowFixture::writeSettings(true, 1, 27);
    fixture.makeWindow();
    open();
    for (const QString &name : clicks)
        click(name);
    // OK writes the file every time, also when nothing changed.
    const QString file = DocumentFolders::settingsFilePath();
    // With the file removed, the read below can only find a file that OK made.
    QVERIFY(QFile::remove(file));
    click("button_settings_ok");
    QCoreApplication::processEvents();

    verifyClosed();
    std::unique_ptr<Settings> stored(FileManager().readSettings(file));
    QCOMPARE(stored->tempCelsius(), celsius);
    QCOMPARE(stored->language(), language);
    QCOMPARE(stored->currency(), currency);
    const Settings *settings = WindowTest::settings(*fixture.window);
    QCOMPARE(settings->tempCelsius(), celsius);
    QCOMPARE(settings->language(), language);
    QCOMPARE(settings->currency(), currency);

    QCOMPARE(ui().button_language->text(), caption);
    QCOMPARE(ui().label_currency_symbol->text(), symbol);
    QCOMPARE(ui().label_program_price->singleStep(), step);
    QCOMPARE(ui().label_plan_price->singleStep(), step);
    for (QSpinBox *box : {ui().labelTemperature, ui().labelTemperature_phases}) {
        // Celsius spans 19 to 90 and Fahrenheit 67 to 194; 90 degrees Celsius is 194 Fahrenheit.
        QCOMPARE(box->minimum(), celsius ? 19 : 67);
        QCOMPARE(box->maximum(), celsius ? 90 : 194);
    }
    // The buttons stay as chosen: they show what is stored now.
    QCOMPARE(choices().mid(1, 1),
             QStringList {celsius ? "settings_button_temp_c" : "settings_button_temp_f"});
}

// A hand-edited file: no button stands for its language or currency, and OK keeps them.
void TestSettingsPanel::storedIndicesWithoutRow() {
    WindowFixture::writeSettings(true, 9, 99);
    fixture.makeWindow();
    // Language 9 has no button, and the caption shown is the English one.
    QCOMPARE(ui().button_language->text(), QStringLiteral("Language Settings"));

    open();
    // Only the temperature group has a checked button.
    QCOMPARE(choices(), QStringList {"settings_button_temp_c"});
    click("button_settings_ok");
    std::unique_ptr<Settings> stored(
        FileManager().readSettings(DocumentFolders::settingsFilePath()));
    QCOMPARE(stored->language(), 9);
    QCOMPARE(stored->currency(), 99);

    // Choosing a language changes only the language: the currency 99, which has no button, is
    // kept.
    open();
    click("settings_button_lang_ru");
    click("button_settings_ok");
    stored.reset(FileManager().readSettings(DocumentFolders::settingsFilePath()));
    QCOMPARE(stored->language(), 6);
    QCOMPARE(stored->currency(), 99);
}

void TestSettingsPanel::failedWriteWarnsAndApplies() {
    fixture.makeWindow();
    // A file where the settings folder should be: neither the write nor its retry can succeed.
    const QString folder = DocumentFolders::folderPath(DocumentKind::Settings);
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    open();
    click("settings_button_temp_f");
    // The warning's answer is queued before OK, whose handler shows the warning.
    fixture.dialogs.answerWarning();
    click("button_settings_ok");

    QCOMPARE(fixture.dialogs.titles(), QStringList {"Warning"});
    QCOMPARE(fixture.dialogs.texts(), QStringList {"The file could not be saved."});
    verifyClosed();
    // The new unit is applied in memory although nothing was saved; 67 is the Fahrenheit minimum.
    QVERIFY(!WindowTest::settings(*fixture.window)->tempCelsius());
    QCOMPARE(ui().labelTemperature->minimum(), 67);
}

void TestSettingsPanel::backgroundsAfterClosing_data() {
    QTest::addColumn<int>("tab");
    // The phase types behind the tab's list, and its current row.
    QTest::addColumn<QList<int>>("phaseTypes");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("panel");

    using namespace TabBackgrounds;
    // Tabs are counted from 0 here. In these rows, a current phase of type 4 gives the spin panel
    // and one of type 2 the washing panel, and no current row gives no panel.
    QTest::newRow("programs, spin row") << 0 << QList<int> {2, 4} << 1 << programs() << spinPanel();
    QTest::newRow("programs, no program") << 0 << QList<int> {} << -1 << programs() << QString();
    QTest::newRow("phases, washing row")
        << 1 << QList<int> {2, 4} << 0 << phases() << washingPanel();
    QTest::newRow("phases, rows but none current")
        << 1 << QList<int> {2, 4} << -1 << phases() << QString();
    QTest::newRow("phases, empty library") << 1 << QList<int> {} << -1 << phases() << QString();
    // For the Historical tab the current-row column carries the page, 3. For Config it is the
    // pressed row 8, which with mode 1 gives configPage(8, 1).
    QTest::newRow("historical, page 3")
        << 3 << QList<int> {} << 3 << historicalPage3() << QString();
    QTest::newRow("config, screen items OPL")
        << 4 << QList<int> {} << 8 << config() << configPage(8, 1);
    QTest::newRow("price plan") << 5 << QList<int> {} << -1 << pricePlanLoaded() << QString();
}

// Closing the panel gives back the pictures of the tab it covered, with either button; on the
// Phases tab without a current row it leaves what the tab shows of a phase as it is.
void TestSettingsPanel::backgroundsAfterClosing() {
    QFETCH(int, tab);
    QFETCH(QList<int>, phaseTypes);
    QFETCH(int, currentRow);
    QFETCH(QString, background);
    QFETCH(QString, panel);

    MainWindow &window = fixture.makeWindow();
    QList<Phase *> phases;
    for (int type : phaseTypes)
        phases.append(phaseOfType(type));
    // Only a path is set on the documents below; nothing is read from it.
    const QString loaded = fixture.work + "/loaded";
    if (tab == 0) {
        WindowTest::program(window)->setPhases(phases);
        fillRows(ui().listWidget, phases.size(), currentRow);
    } else if (tab == 1) {
        WindowTest::phaseLibrary(window)->setPhases(phases);
        fillRows(ui().listWidgetPhaseLibrary, phases.size(), currentRow);
    } else if (tab == 3) {
        WindowTest::historical(window)->setPath(loaded);
        WindowTest::state(window).historicalPage = currentRow;
    } else if (tab == 4) {
        WindowTest::config(window)->setPath(loaded);
        WindowTest::config(window)->setMode(1);
        // The row pressed, as the page list takes a press: the tab shows that row's page.
        fillRows(ui().listWidget_Config_Washer, 0, currentRow);
        // The private slot is called by name with the model index of the pressed row.
        QMetaObject::invokeMethod(
            &window, "on_listWidget_Config_Washer_pressed",
            Q_ARG(QModelIndex, ui().listWidget_Config_Washer->model()->index(currentRow, 0)));
    } else if (tab == 5) {
        WindowTest::pricePlan(window)->setPath(loaded);
    }
    ui().tabWidget->setCurrentIndex(tab);
    // Shown now, so the check after closing proves that closing left it visible.
    ui().label_phase_name->show();

    for (const char *close : {"button_settings_cancel", "button_settings_ok"}) {
        // OK fills the tabs of loaded phases and statistics again, which changes their rows.
        if (QByteArray(close) == "button_settings_ok" && (tab == 1 || tab == 3))
            continue;
        open();
        QCOMPARE(ui().background_frame->styleSheet(), QString());
        // Going to the currency page changes the panel background, which closing must then replace
        // with the tab's own.
        click("button_currency");
        click(close);
        QCOMPARE(ui().background_frame->styleSheet(), background);
        QCOMPARE(ui().background_frame_2->styleSheet(), panel);
        // windowState counts tabs from 1, so tab 0 is 1 there.
        QCOMPARE(window.windowState().currentTab, tab + 1);
        QVERIFY(!ui().label_phase_name->isHidden());
    }
}

// A unit change shows the loaded documents in the new range and stores nothing.
void TestSettingsPanel::temperatureRedisplayIsNoEdit() {
    MainWindow &window = fixture.makeWindow();
    // The value is set on the boxes only, not on any document.
    for (QSpinBox *box : {ui().labelTemperature, ui().labelTemperature_phases})
        box->setValue(30);

    open();
    click("settings_button_temp_f");
    click("button_settings_ok");
    for (QSpinBox *box : {ui().labelTemperature, ui().labelTemperature_phases}) {
        QCOMPARE(box->minimum(), 67);
        QCOMPARE(box->maximum(), 194);
        // 67 is the Fahrenheit minimum, not the 86 that 30 degrees Celsius would convert to: the
        // redisplay does not carry over the 30 set on the boxes.
        QCOMPARE(box->value(), 67);
    }
    open();
    click("settings_button_temp_c");
    click("button_settings_ok");
    for (QSpinBox *box : {ui().labelTemperature, ui().labelTemperature_phases}) {
        QCOMPARE(box->minimum(), 19);
        QCOMPARE(box->maximum(), 90);
    }
    // Neither the unit changes nor the values set on the boxes mark a document modified.
    QVERIFY(!window.windowState().programModified);
    QVERIFY(!window.windowState().phaseLibraryModified);
}

void TestSettingsPanel::currencyRedisplayIsNoEdit() {
    WindowFixture::writeSettings(true, 1, 27);
    MainWindow &window = fixture.makeWindow();
    Program *program = WindowTest::program(window);
    // Set on the program document itself; the price boxes show the stored value times the
    // currency's step.
    program->setPrice(20);
    // A plan of 2.5 pulses, opened through its tab.
    const QString plan = WindowFixture::documentPath(DocumentKind::PricePlan, "weekend.plan");
    QVERIFY(QFile::copy(VELMORA_TEST_DATA "/machine/weekend.plan", plan));
    fixture.dialogs.answerOpenFile(plan);
    QTest::mouseClick(ui().buttonOpenPricePlan, Qt::LeftButton);
    // 2.5 times the step 0.5 of the stored currency gives 1.25.
    QCOMPARE(ui().label_plan_price->value(), 1.25);

    open();
    click("settings_button_currency_" + CurrencyTable::code(72));
    click("button_settings_ok");
    // With a step of 100 the plan shows 2.5 × 100 = 250, while the program's 20 × 100 = 2000 is
    // shown as 999.99.
    QCOMPARE(ui().label_program_price->value(), 999.99);
    QCOMPARE(ui().label_plan_price->value(), 250.0);
    QCOMPARE(ui().label_plan_price->singleStep(), 100.0);

    // Coin 0.1: 2.5 pulses show rounded to 0.25 (two decimals).
    open();
    click("settings_button_currency_cny");
    click("button_settings_ok");
    QCOMPARE(ui().label_plan_price->value(), 0.25);

    open();
    click("settings_button_currency_gbp");
    click("button_settings_ok");
    // Back at step 0.5: 20 × 0.5 = 10 and 2.5 × 0.5 = 1.25, so the earlier rounding changed
    // nothing stored.
    QCOMPARE(ui().label_program_price->value(), 10.0);
    QCOMPARE(ui().label_plan_price->value(), 1.25);

    // The documents keep their own values through all three changes.
    QCOMPARE(program->price(), 20.0);
    QCOMPARE(WindowTest::pricePlan(window)->price(), 2.5);
    QVERIFY(!window.windowState().programModified);
    QVERIFY(!window.windowState().pricePlanModified);
}

MainWindow &TestSettingsPanel::windowWithEverything() {
    WindowFixture::writeSettings(true, 1, 27);
    // Two library phases, at 40 and 20 degrees.
    for (int number : {1, 2}) {
        Phase phase;
        phase.setPhaseType(2);
        phase.setTime(10);
        phase.setTemperature(60 - 20 * number);
        phase.setLevel(1);
        phase.setSpeedWashing(1);
        phase.setPath(WindowFixture::documentPath(DocumentKind::Phase,
                                                  QStringLiteral("Library_%1.phs").arg(number)));
        // The phases are written before the window is made, so it finds them in its library; they
        // show later as 104 and 68 in Fahrenheit.
        FileManager().writePhase(&phase);
    }
    MainWindow &window = fixture.makeWindow();
    window.show();
    // The language change that the start-up posted arrives before the user acts.
    QApplication::processEvents();
    openThrough(ui().buttonOpenProgram,
                copied(DocumentKind::Program, QStringLiteral("programs/Cotton_60@.prg")));
    openThrough(ui().buttonOpenRABC,
                copied(DocumentKind::Rabc, QStringLiteral("records/phases.rabc")));
    openThrough(ui().buttonOpenHistorical,
                copied(DocumentKind::Historical, QStringLiteral("records/full.sts")));
    return window;
}

// OK shows every loaded document again in the new unit, as a fresh fill: the Programs tab on its
// first phase, no library phase selected, the statistics on their first page. Nothing stored
// changes, and every modified flag keeps its value.
void TestSettingsPanel::okShowsLoadedDocumentsAgain_data() {
    QTest::addColumn<bool>("unsavedEdits");
    QTest::newRow("nothing to save") << false;
    QTest::newRow("unsaved edits") << true;
}

void TestSettingsPanel::okShowsLoadedDocumentsAgain() {
    QFETCH(bool, unsavedEdits);

    MainWindow &window = windowWithEverything();
    // A row other than the first is made current in the program and in the library, so the checks
    // after OK can see the reset.
    pressRow(ui().listWidget, 1);
    ui().tabWidget->setCurrentIndex(1);
    pressRow(ui().listWidgetPhaseLibrary, 1);
    QVERIFY(!ui().frame_washing_phases->isHidden());
    QVERIFY(QMetaObject::invokeMethod(&window, "label3_listWidget2_clicked"));
    ui().tabWidget->setCurrentIndex(3);
    // Before OK the Historical tab shows its page 3 picture; after OK it must show the first
    // page's.
    QCOMPARE(ui().background_frame->styleSheet(), TabBackgrounds::historicalPage3());
    if (unsavedEdits) {
        // The fill buttons stand for unsaved edits and set both modified flags.
        QTest::mouseClick(ui().buttonFillMovement, Qt::LeftButton);
        QTest::mouseClick(ui().buttonFillMovement_phases, Qt::LeftButton);
    }
    const WindowState &state = window.windowState();
    QCOMPARE(state.programModified, unsavedEdits);
    QCOMPARE(state.phaseLibraryModified, unsavedEdits);
    const QStringList rabcCells = cellTexts(ui().tableWidget);
    // In Celsius the table shows 60 and not its Fahrenheit form 140.
    QVERIFY(rabcCells.contains("60"));
    QVERIFY(!rabcCells.contains("140"));

    open();
    click("settings_button_temp_f");
    click("button_settings_ok");

    // Programs tab: the first phase, at 60 degrees Celsius.
    QCOMPARE(ui().listWidget->currentRow(), 0);
    // 60 degrees Celsius shows as 140, while the program keeps 60.
    QCOMPARE(ui().labelTemperature->value(), 140);
    QCOMPARE(WindowTest::program(window)->phases().first()->temperature(), 60.0);
    QCOMPARE(rowTexts(ui().listWidget, "label_phase_temp").first(), QStringLiteral("140"));
    // Phases tab: the rows in the new unit, none of them selected or shown.
    QCOMPARE(ui().listWidgetPhaseLibrary->currentRow(), -1);
    QVERIFY(ui().frame_washing_phases->isHidden());
    QVERIFY(ui().frame_spinning_phases->isHidden());
    QVERIFY(ui().label_phase_name->isHidden());
    QVERIFY(!ui().commentsPhases->isEnabled());
    // 40 and 20 degrees Celsius show as 104 and 68.
    QCOMPARE(rowTexts(ui().listWidgetPhaseLibrary, "label_phase_temp"),
             (QStringList {"104", "68"}));
    QCOMPARE(WindowTest::phaseLibrary(window)->phases().at(1)->temperature(), 20.0);
    // R.A.B.C. and Historical tabs.
    QVERIFY(cellTexts(ui().tableWidget).contains("140"));
    QCOMPARE(WindowTest::rabc(window)->entries().last()->temperature(), 60);
    // The statistics go back to their first page, with its frames and background.
    QCOMPARE(state.historicalPage, 1);
    QVERIFY(!ui().frame_errors->isHidden());
    QVERIFY(ui().num_errors_frame->isHidden());
    QCOMPARE(ui().background_frame->styleSheet(), TabBackgrounds::historical());

    // Both flags keep the values they had before OK, in both rows.
    QCOMPARE(state.programModified, unsavedEdits);
    QCOMPARE(state.phaseLibraryModified, unsavedEdits);
    QVERIFY(!state.configModified);
    QVERIFY(!state.pricePlanModified);
}

// A cold phase shows at the foot of the Fahrenheit range and stays cold.
void TestSettingsPanel::coldPhaseInFahrenheit() {
    MainWindow &window = windowWithEverything();
    open();
    click("settings_button_temp_f");
    click("button_settings_ok");
    pressRow(ui().listWidget, 1);

    // Row 1 of the program has temperature 0. It shows as 67, the foot of the Fahrenheit range,
    // with the cold icon, and the document keeps 0.
    QCOMPARE(ui().labelTemperature->value(), 67);
    QVERIFY(!ui().icon_cold_programs->isHidden());
    QCOMPARE(WindowTest::program(window)->phases().at(1)->temperature(), 0.0);
    QVERIFY(!window.windowState().programModified);
}

// The texts that the tabs put in follow a new language at once, beside the form's own.
void TestSettingsPanel::languageReachesTheTabsTexts() {
    MainWindow &window = windowWithEverything();
    // A config is opened as well, so its tab's texts can be checked after the change.
    openThrough(ui().buttonOpenConfig,
                copied(DocumentKind::Config, QStringLiteral("machine/full.cfg")));
    QCOMPARE(rowTexts(ui().listWidget, "label_phase_name"), (QStringList {"WASH 60", "RINSE 1"}));
    QCOMPARE(ui().label_remaining_characters->text(), QStringLiteral("2 characters remaining"));

    open();
    click("settings_button_lang_esp");
    click("button_settings_ok");
    // The language change is applied through posted events, let through here before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(ui().button_language->text(), QStringLiteral("Ajustes de idioma"));
    // The row names and the phase name label are put in by the tab, and they follow the language
    // like the form's caption.
    QCOMPARE(rowTexts(ui().listWidget, "label_phase_name"),
             (QStringList {"LAVADO 60", "ACLARADO 1"}));
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("LAVADO 60"));
    QVERIFY(cellTexts(ui().max_values_table).contains("Temperatura m\u00E1xima registrada"));
    QCOMPARE(ui().label_remaining_characters->text(), QStringLiteral("2 caracteres restantes"));
    // Translating the texts marks no document modified.
    QVERIFY(!window.windowState().programModified);
    QVERIFY(!window.windowState().configModified);
}

QTEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
