// The Config tab's language, currency and screen-items pages, and the identifier and
// welcome-text pop-ups.
#include "configtabtest.h"
#include "currencytable.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

using namespace ConfigTabTest;

namespace {

// The machine's languages by index, as the buttons are named.
const char *const languageSuffixes[]
    = {"esp",      "eng",         "french", "de",     "it",        "port",      "polski",
       "turk",     "cestina",     "eusk",   "cat",    "gal",       "svenska",   "nederlands",
       "magyar",   "suomalainen", "eesti",  "norsk",  "slovenski", "slovensky", "hrvatski",
       "lietuviu", "roman",       "greek",  "russky", "bulgarski", "chi",       "arab",
       "tail",     "kor",         "jap",    "hebr",   "hindi",     "taiw"};

// Style-sheet template for the two background frames; popups fills %1 with an image path below the
// Config resource folder and compares each frame's style sheet with the result.
const QString background = QStringLiteral("background-image: url(:/Config/05Config/%1.png);");

// The other button of a screen-item pair.
QString partnerOf(const QString &name) {
    // "_on" is three characters and "_off" four, so the matching count is chopped before the other
    // suffix is added: "config_button_hud_id_on" gives "config_button_hud_id_off", and the
    // reverse. Only names ending in one of the two suffixes give a partner name.
    return name.endsWith(QLatin1String("_on")) ? name.chopped(3) + QLatin1String("_off")
                                               : name.chopped(4) + QLatin1String("_on");
}

} // namespace

// Test class for the Config tab pages. QObject gives Qt Test its slots, and WindowFixture supplies
// the window, its ui(), the dialog answers and the document helpers that every test uses.
class TestConfigPages : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // function and each of its data rows.
    void initTestCase() { start(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each X_data slot adds the rows that Qt Test runs X with, one run per row, and X reads each
    // row through QFETCH.
    void languages_data();
    void languages();
    void emptyLanguageButtons();
    void currencies_data();
    void currencies();
    void choicesLeaveTheEditorsSettings();
    void screenItems_data();
    void screenItems();
    void pressThenReleaseOutside_data();
    void pressThenReleaseOutside();
    void welcomeTextItem_data();
    void welcomeTextItem();
    void toggles_data();
    void toggles();
    void popups_data();
    void popups();
    void identifierRange_data();
    void identifierRange();
    void welcomeTextRule_data();
    void welcomeTextRule();
    void welcomeTextOfAnotherConfiguration();
    void longStoredWelcomeText();
    void welcomeTextKeepsCarriageReturns();

private:
    // These helpers forward to the ConfigTabTest functions with this fixture's window and ui(), so
    // the tests can call them without arguments.
    MachineConfig *config() { return WindowTest::config(*window); }
    const WindowState &state() { return window->windowState(); }
    QPushButton *button(const QString &name) { return ConfigTabTest::button(ui(), name); }
    QMap<QString, QString> buttonLooks() { return ConfigTabTest::buttonLooks(ui()); }
    QStringList visiblePages() { return ConfigTabTest::visiblePages(ui()); }
    // The window shown on the Config tab with a new configuration saved as a file, so that
    // the file tells what a press stored. adjust runs on the configuration before the save.
    QString savedConfiguration(const std::function<void(MachineConfig *)> &adjust = {}) {
        // The steps run in this order: show the tab, create the configuration, let adjust change
        // it, call unpackVisibility on the result, then answer the save dialog before the Save As
        // click opens it.
        showConfigTab(*this);
        QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
        // An empty std::function is false here, so calling savedConfiguration() without an
        // argument saves the new configuration unchanged.
        if (adjust)
            adjust(config());
        config()->unpackVisibility();
        const QString file = documentPath(DocumentKind::Config, QStringLiteral("machine.cfg"));
        dialogs.answerSaveFile(file);
        QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
        return file;
    }
    // Clicks Save, not Save As, so the file from savedConfiguration is written again, then reads
    // the named element from its bytes. Each check of a stored value is also a save, and languages
    // shows that a save clears configModified.
    QString saved(const QString &file, const char *name) {
        QTest::mouseClick(ui().buttonSaveConfig, Qt::LeftButton);
        return element(fileBytes(file), QLatin1String(name));
    }
    void pressRow(int row) { ConfigTabTest::pressRow(ui(), row); }
    QString counter() { return ui().label_remaining_characters->text(); }
    // Types text into the welcome-text editor, a line feed as the Return key.
    void type(const QString &text) {
        // Each character is its own key event, so the editor judges the length limit one keystroke
        // at a time. A line feed is sent as the Return key.
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(ui().config_text_edit_input, Qt::Key_Return);
            else
                QTest::keyClicks(ui().config_text_edit_input, QString(c));
        }
    }
    void paste(const QString &text) {
        // Pasting through the clipboard makes the whole string one insertion that replaces any
        // selection. The limit tests need this to differ from typing the string key by key.
        QApplication::clipboard()->setText(text);
        ui().config_text_edit_input->paste();
    }
    // Opens the welcome-text pop-up from the screen-items page of the configuration's mode.
    void openWelcomeText() {
        // Row 8 opens the screen-items page. Mode 1 opens the welcome text from its plain button
        // and any other mode from the auto one.
        pressRow(8);
        QTest::mouseClick(button(config()->mode() == 1 ? "config_button_hud_text_edit"
                                                       : "config_button_hud_auto_text_edit"),
                          Qt::LeftButton);
        QVERIFY(ui().hud_text_edit_frame->isVisible());
    }
};

// One row per language, named by its suffix. A row's index is the suffix's position in
// languageSuffixes, which the test expects to be stored.
void TestConfigPages::languages_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(languageSuffixes)); ++index)
        QTest::newRow(languageSuffixes[index]) << index;
}

// Each language button from a configuration with another language: the index stored and
// written, its button alone selected.
void TestConfigPages::languages() {
    QFETCH(int, index);
    // Starts from a language other than the one pressed, so the press really changes it: 5 in
    // general, and 6 when index itself is 5.
    const int other = index == 5 ? 6 : 5;
    const QString file = savedConfiguration([&](MachineConfig *c) { c->setLanguage(other); });
    // Row 1 of the page list opens the language page.
    pressRow(1);
    QVERIFY(ui().language_frame->isVisible());
    const QString name = QLatin1String("config_button_lang_") + languageSuffixes[index];

    QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(config()->language(), index);
    QVERIFY(state().configModified);
    QStringList selected;
    // Every language button is checked, not just the pressed one, so exactly one button looking
    // selected is proven.
    for (const char *suffix : languageSuffixes) {
        QPushButton *b = button(QLatin1String("config_button_lang_") + suffix);
        if (looksSelected(b))
            selected << b->objectName();
    }
    QCOMPARE(selected, QStringList {name});
    QCOMPARE(
        button(name)->styleSheet(),
        QStringLiteral("background-image: url(:/Config/05Config/03/botonConfig03lenguaje_2.png);"
                       "color: black;text-align: left;"));
    // Saving writes the index into the "language" element and clears configModified again.
    QCOMPARE(saved(file, "language"), QString::number(index));
    QVERIFY(!state().configModified);
}

// A new configuration has language 0 and is unmodified after its save. Pressing either empty
// button changes neither that nor the look of any button on the page.
void TestConfigPages::emptyLanguageButtons() {
    savedConfiguration();
    pressRow(1);
    const QMap<QString, QString> before = buttonLooks();
    for (const char *name : {"config_button_lang_empty_1", "config_button_lang_empty_2"}) {
        const QString look = button(name)->styleSheet();
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(button(name)->styleSheet(), look);
    }
    QCOMPARE(buttonLooks(), before);
    QCOMPARE(config()->language(), 0);
    QVERIFY(!state().configModified);
}

void TestConfigPages::currencies_data() {
    QTest::addColumn<int>("index");
    // One row per currency index from 0 to 77, each named by the code CurrencyTable gives for it.
    for (int index = 0; index < 78; ++index)
        QTest::newRow(qPrintable(CurrencyTable::code(index))) << index;
}

void TestConfigPages::currencies() {
    QFETCH(int, index);
    // The same trick as in languages: start from 5, or 6 when index is 5, so the press is a
    // change.
    const int other = index == 5 ? 6 : 5;
    const QString file = savedConfiguration([&](MachineConfig *c) {
        // Mode 2 is set because the currency page needs automatic mode.
        c->setMode(2);
        c->setCurrency(other);
    });
    pressRow(4);
    QVERIFY(ui().currency_frame->isVisible());
    const QString name = QLatin1String("config_button_currency_") + CurrencyTable::code(index);

    QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(config()->currency(), index);
    QVERIFY(state().configModified);
    QStringList selected;
    // Every push button in the currency frame is checked, so only the pressed one may look
    // selected.
    for (QPushButton *b : ui().currency_frame->findChildren<QPushButton *>()) {
        if (looksSelected(b))
            selected << b->objectName();
    }
    QCOMPARE(selected, QStringList {name});
    QCOMPARE(button(name)->styleSheet(),
             QStringLiteral("background-image: url(:/Config/05Config/06/botonConfig06_2.png);"
                            "color: black;"));
    QCOMPARE(saved(file, "currency"), QString::number(index));
}

// The machine's language and currency are not the editor's: its settings, their file, the
// currency symbol and the prices stay as they were.
void TestConfigPages::choicesLeaveTheEditorsSettings() {
    // Writes the editor's own settings with language 1 and currency 26 first. The last lines of
    // the test compare against these two numbers to show that neither press reached them.
    writeSettings(true, 1, 26);
    savedConfiguration([](MachineConfig *c) { c->setMode(2); });
    // Takes a snapshot, before the presses, of the settings file bytes, the currency symbol, both
    // price step sizes and the text of list row 1.
    const QByteArray settingsFile = fileBytes(DocumentFolders::settingsFilePath());
    const QString symbol = ui().label_currency_symbol->text();
    const double programStep = ui().label_program_price->singleStep();
    const double planStep = ui().label_plan_price->singleStep();
    const QString rowText = ui().listWidget_Config_Washer->item(1)->text();

    pressRow(1);
    QTest::mouseClick(button("config_button_lang_de"), Qt::LeftButton);
    pressRow(4);
    QTest::mouseClick(button("config_button_currency_jpy"), Qt::LeftButton);

    // Index 3 is "de" in languageSuffixes. The configuration takes both choices while the editor's
    // settings and everything shown from them stay equal to the snapshot.
    QCOMPARE(config()->language(), 3);
    QCOMPARE(config()->currency(), 74);
    QCOMPARE(WindowTest::settings(*window)->language(), 1);
    QCOMPARE(WindowTest::settings(*window)->currency(), 26);
    QCOMPARE(fileBytes(DocumentFolders::settingsFilePath()), settingsFile);
    QCOMPARE(ui().label_currency_symbol->text(), symbol);
    QCOMPARE(ui().label_program_price->singleStep(), programStep);
    QCOMPARE(ui().label_plan_price->singleStep(), planStep);
    QCOMPARE(ui().listWidget_Config_Washer->item(1)->text(), rowText);
}

// Each row holds a button name, the file element of the mask it changes and the bit within that
// mask.
void TestConfigPages::screenItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("bit");

    struct Item
    {
        const char *suffix;
        const char *mask;
        int bit;
    };
    // Items for the OPL page come first, then the automatic page's, and both pages share the same
    // three mask elements. Each item gives two rows, one for its _off button and one for its _on
    // button.
    const Item items[] = {
        {"id", "standby_visible", 0},
        {"date", "standby_visible", 1},
        {"logo", "standby_visible", 2},
        {"time_main", "main_visible", 0},
        {"load", "main_visible", 1},
        {"config", "main_visible", 3},
        {"time_execution", "exe_visible", 0},
        {"remaining_time", "exe_visible", 1},
        {"stop", "exe_visible", 2},
        {"pause", "exe_visible", 3},
        {"submenu", "exe_visible", 4},
        {"controls", "exe_visible", 5},
        {"auto_off_id", "standby_visible", 0},
        {"auto_date", "standby_visible", 1},
        {"auto_logo", "standby_visible", 2},
        {"auto_main_time", "main_visible", 0},
        {"auto_main_id", "main_visible", 4},
        {"auto_execution_time", "exe_visible", 0},
        {"auto_execution_remaining_time", "exe_visible", 1},
        {"auto_execution_stop", "exe_visible", 2},
        {"auto_execution_id", "exe_visible", 6},
    };
    // Row names are the full button names, which qPrintable turns into the const char * that
    // QTest::newRow takes.
    for (const Item &item : items) {
        for (const char *side : {"_off", "_on"}) {
            const QString name = QLatin1String("config_button_hud_") + item.suffix + side;
            QTest::newRow(qPrintable(name)) << name << QString(item.mask) << item.bit;
        }
    }
}

// An on button starts from masks holding only the bits that no button reaches, an off button
// from masks with every bit set: the file shows the one bit changed and the others carried.
void TestConfigPages::screenItems() {
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(int, bit);
    const bool on = name.endsWith(QLatin1String("_on"));
    // A name without "_auto_" belongs to the OPL page, which mode 1 shows. Mode 2 shows the
    // automatic page, so "config_button_hud_auto_off_id" counts as automatic.
    const bool opl = !name.contains(QLatin1String("_auto_"));
    // The on starts hold only bits that no row reaches: 8 is bit 3 of standby, 4 is bit 2 of main,
    // and exe has none. The off starts 15, 31 and 127 set bits 0 to 3, 0 to 4 and 0 to 6.
    const QMap<QString, int> start = on
        ? QMap<QString, int> {{"standby_visible", 8}, {"main_visible", 4}, {"exe_visible", 0}}
        : QMap<QString, int> {{"standby_visible", 15}, {"main_visible", 31}, {"exe_visible", 127}};
    const QString file = savedConfiguration([&](MachineConfig *c) {
        c->setMode(opl ? 1 : 2);
        c->setStandbyVisible(start["standby_visible"]);
        c->setMainVisible(start["main_visible"]);
        c->setExeVisible(start["exe_visible"]);
    });
    pressRow(8);
    QVERIFY(button(name)->isVisible());
    // Records the look of every button before the press, so any change the press makes elsewhere
    // shows up.
    QMap<QString, QString> before = buttonLooks();

    QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(state().configModified);
    QVERIFY(looksSelected(button(name)));
    QVERIFY(!looksSelected(button(partnerOf(name))));
    // Only the pair itself changes its looks, not the same item's pair on the other page.
    before.remove(name);
    before.remove(partnerOf(name));
    const QMap<QString, QString> after = buttonLooks();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));

    // An on press sets its bit and an off press clears it, and XOR writes both cases. For example,
    // "load_on" turns main 4 into 6, and "stop_off" turns exe 127 into 123.
    QMap<QString, int> expected = start;
    expected[mask] ^= 1 << bit;
    // Each of the three masks is read after its own save, and the two masks that were not touched
    // must keep their start value.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(saved(file, qPrintable(it.key())), QString::number(it.value()));
}

// Each row gives the page-list row that shows the button, then the button's name.
void TestConfigPages::pressThenReleaseOutside_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("language") << 1 << "config_button_lang_kor";
    QTest::newRow("currency") << 4 << "config_button_currency_usd";
    QTest::newRow("screen item") << 8 << "config_button_hud_auto_logo_on";
    QTest::newRow("toggle") << 8 << "config_button_hud_automatic_shutdown";
}

// These buttons act when the mouse button goes down: releasing elsewhere undoes nothing.
void TestConfigPages::pressThenReleaseOutside() {
    QFETCH(int, row);
    QFETCH(QString, name);
    // The currency page needs automatic mode; the toggles are on the OPL page.
    const bool toggle = name.endsWith(QLatin1String("shutdown"));
    // Language, currency and screen-item buttons can be reached in mode 2, while the shutdown
    // toggle needs mode 1.
    savedConfiguration([&](MachineConfig *c) { c->setMode(toggle ? 1 : 2); });
    pressRow(row);
    QVERIFY(button(name)->isVisible());
    QTest::mousePress(button(name), Qt::LeftButton);
    // The release lands at (-20, -20), outside the button, so the button sends no clicked signal.
    // The checks below pass only if the press alone did the work.
    QTest::mouseRelease(button(name), Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(looksSelected(button(name)));
    QVERIFY(state().configModified);
}

// stored is the display text that is expected after the press, both in the configuration and in
// the saved file.
void TestConfigPages::welcomeTextItem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OPL off") << "config_button_hud_text_off"
                             << "";
    QTest::newRow("OPL on") << "config_button_hud_text_on"
                            << "Good day";
    QTest::newRow("automatic off") << "config_button_hud_auto_text_off"
                                   << "";
    QTest::newRow("automatic on") << "config_button_hud_auto_text_on"
                                  << "Good day";
}

// Off empties the text at once; on stores nothing, so the refill after a save shows the item
// from the text.
void TestConfigPages::welcomeTextItem() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const bool opl = !name.contains(QLatin1String("_auto_"));
    const QString file = savedConfiguration([&](MachineConfig *c) {
        c->setMode(opl ? 1 : 2);
        c->setDisplayText(QStringLiteral("Good day"));
    });
    pressRow(8);
    QVERIFY(looksSelected(button("config_button_hud_text_on")));

    QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(config()->displayText(), stored);
    QVERIFY(state().configModified);
    QVERIFY(looksSelected(button(name)));
    QVERIFY(!looksSelected(button(partnerOf(name))));
    QCOMPARE(saved(file, "display_text"), stored);

    // On with an empty text: shown on until the next refill, which shows it off.
    if (!stored.isEmpty())
        return;
    QTest::mouseClick(button(partnerOf(name)), Qt::LeftButton);
    QVERIFY(looksSelected(button(partnerOf(name))));
    QVERIFY(config()->displayText().isEmpty());
    // Save As refills the page from the configuration, and an empty text shows the item as off
    // again.
    dialogs.answerSaveFile(file);
    QTest::mouseClick(ui().buttonSaveConfigAs, Qt::LeftButton);
    QVERIFY(looksSelected(button(name)));
}

// Each row names a toggle button and the file element where its state is written, as TRUE or
// FALSE.
void TestConfigPages::toggles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileElement");
    QTest::newRow("automatic shutdown") << "config_button_hud_automatic_shutdown"
                                        << "auto_off";
    QTest::newRow("power saving") << "config_button_hud_power_saving"
                                  << "energy_save";
}

void TestConfigPages::toggles() {
    QFETCH(QString, name);
    QFETCH(QString, fileElement);
    const QString file = savedConfiguration();
    pressRow(8);
    // A new configuration starts with each toggle off.
    QVERIFY(!looksSelected(button(name)));

    QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(looksSelected(button(name)));
    QVERIFY(state().configModified);
    QCOMPARE(saved(file, qPrintable(fileElement)), QStringLiteral("TRUE"));

    // The save at 392 cleared configModified, so the second press, which switches the toggle off,
    // must set it again.
    QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(!looksSelected(button(name)));
    QVERIFY(state().configModified);
    QCOMPARE(saved(file, qPrintable(fileElement)), QStringLiteral("FALSE"));
}

void TestConfigPages::popups_data() {
    QTest::addColumn<bool>("welcomeText");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("close");
    // Two pop-ups times two modes times three ways to close gives twelve rows, named for example
    // "identifier, automatic, Cancel".
    for (const bool welcomeText : {false, true}) {
        for (const int mode : {1, 2}) {
            for (const char *close : {"OK", "Cancel", "page list"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(welcomeText ? "welcome text" : "identifier")
                                             .arg(mode == 1 ? "OPL" : "automatic")
                                             .arg(close)))
                    << welcomeText << mode << QString(close);
            }
        }
    }
}

// A pop-up opens filled with the stored value from either page; OK stores the entry, Cancel
// and a page change store nothing; the pop-up gives its place back to the mode's page.
void TestConfigPages::popups() {
    QFETCH(bool, welcomeText);
    QFETCH(int, mode);
    QFETCH(QString, close);
    const QString file = savedConfiguration([&](MachineConfig *c) {
        c->setMode(mode);
        c->setId(7);
        c->setDisplayText(QStringLiteral("Hello"));
    });
    pressRow(8);
    const QString page = mode == 1 ? "hud_frame" : "hud_auto_frame";
    QString opener = welcomeText ? "text_edit" : "id_edit";
    // Builds the button that opens the pop-up. The identifier in mode 2 is
    // "config_button_hud_auto_off_id_edit", in mode 1 "config_button_hud_id_edit", and the welcome
    // text in mode 1 "config_button_hud_text_edit".
    opener = QLatin1String("config_button_hud_") + (mode == 1 ? "" : "auto_")
        + (welcomeText || mode == 1 ? opener : "off_" + opener);
    const QString popup = welcomeText ? "hud_text_edit_frame" : "hud_id_edit_frame";
    // The text is entered by select-all and paste, so the entry replaces the whole text. The
    // identifier is set on its spin box directly.
    auto enter = [&](int id, const QString &text) {
        if (welcomeText) {
            ui().config_text_edit_input->selectAll();
            paste(text);
        } else {
            ui().config_id_edit_input->setValue(id);
        }
    };
    auto entered = [&] {
        return welcomeText ? ui().config_text_edit_input->toPlainText()
                           : QString::number(ui().config_id_edit_input->value());
    };

    // An entry cancelled before is not shown again: the editor shows the stored value.
    QTest::mouseClick(button(opener), Qt::LeftButton);
    // An entry is made and then cancelled, to show that opening again starts from the stored 7 or
    // "Hello" and not from 55 or "Cancelled".
    enter(55, QStringLiteral("Cancelled"));
    QTest::mouseClick(welcomeText ? ui().config_text_edit_cancel : ui().config_id_edit_cancel,
                      Qt::LeftButton);
    QTest::mouseClick(button(opener), Qt::LeftButton);
    QCOMPARE(visiblePages(), QStringList {popup});
    // While the pop-up is open, both background frames use the pop-up's images.
    QCOMPARE(ui().background_frame->styleSheet(), background.arg("fondoConfiguracion2"));
    QCOMPARE(ui().background_frame_2->styleSheet(),
             background.arg(welcomeText ? "10/fondoConfig10popupBienvenida"
                                        : "10/fondoConfig10popupID"));
    QCOMPARE(entered(), welcomeText ? QStringLiteral("Hello") : QStringLiteral("7"));
    // Opening, entering and cancelling leave the configuration unmodified.
    QVERIFY(!state().configModified);

    enter(42, QStringLiteral("Bye"));
    QPushButton *ok = welcomeText ? ui().config_text_edit_ok : ui().config_id_edit_ok;
    // OK acts on a completed click only.
    QTest::mousePress(ok, Qt::LeftButton);
    QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(visiblePages(), QStringList {popup});
    QVERIFY(!state().configModified);

    // Choosing row 2 from the page list closes the pop-up in favour of the date and time format
    // page, with no OK.
    if (close == QLatin1String("page list")) {
        pressRow(2);
        QCOMPARE(visiblePages(), QStringList {QStringLiteral("date_time_format_frame")});
    } else {
        QTest::mouseClick(close == QLatin1String("OK") ? ok
                              : welcomeText            ? ui().config_text_edit_cancel
                                                       : ui().config_id_edit_cancel,
                          Qt::LeftButton);
        // OK and Cancel both hand the screen back to the mode's own screen-items page and its
        // background images.
        QCOMPARE(visiblePages(), QStringList {page});
        QCOMPARE(ui().background_frame->styleSheet(), background.arg("fondoConfiguracion"));
        QCOMPARE(ui().background_frame_2->styleSheet(),
                 background.arg(mode == 1 ? "10/fondoConfig10OPL" : "10/fondoConfig10auto"));
    }
    // Only OK stores: the id becomes 42 or the text "Bye", depending on the pop-up, and the other
    // value stays as set in savedConfiguration. The file after Save agrees.
    const bool stored = close == QLatin1String("OK");
    QCOMPARE(state().configModified, stored);
    QCOMPARE(config()->id(), stored && !welcomeText ? 42 : 7);
    QCOMPARE(config()->displayText(), QString(stored && welcomeText ? "Bye" : "Hello"));
    QCOMPARE(saved(file, "id"), QString(stored && !welcomeText ? "42" : "7"));
    QCOMPARE(saved(file, "display_text"), QString(stored && welcomeText ? "Bye" : "Hello"));
}

// Rows give the stored identifier and the value the box is expected to show.
void TestConfigPages::identifierRange_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("0, a new configuration's") << 0 << 1;
    QTest::newRow("negative") << -17 << 1;
    QTest::newRow("99") << 99 << 99;
    QTest::newRow("above 99") << 150 << 99;
}

// The box keeps to 1 to 99; the stored number stays until OK stores what the box shows.
void TestConfigPages::identifierRange() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    savedConfiguration([&](MachineConfig *c) { c->setId(stored); });
    pressRow(8);
    QTest::mouseClick(button("config_button_hud_id_edit"), Qt::LeftButton);
    // The box shows the stored number held within 1 to 99: -17 and 0 show 1, and 150 shows 99.
    QCOMPARE(ui().config_id_edit_input->value(), shown);
    // Opening the pop-up leaves the stored number alone. Only OK replaces it with the shown value.
    QCOMPARE(config()->id(), stored);
    QTest::mouseClick(ui().config_id_edit_ok, Qt::LeftButton);
    QCOMPARE(config()->id(), shown);
    // OK marks the configuration modified even in the 99 row, where the value stays the same.
    QVERIFY(state().configModified);
}

void TestConfigPages::welcomeTextRule_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Twenty characters, the editor's limit.
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    QTest::newRow("typed to 20") << "" << twenty << "" << twenty;
    QTest::newRow("typed to 20, then one more") << "" << twenty + "u"
                                                << "" << twenty;
    QTest::newRow("one more after 20 stored") << twenty << "x"
                                              << "" << twenty;
    // "abc" plus 25 pasted characters would make 28, so the paste is refused whole and the text
    // stays "abc". Pasting 17 into "abc" reaches exactly 20 and is kept.
    QTest::newRow("25 pasted into a short text") << "abc"
                                                 << "" << QString(25, QLatin1Char('p')) << "abc";
    QTest::newRow("25 pasted into an empty text") << ""
                                                  << "" << QString(25, QLatin1Char('p')) << "";
    QTest::newRow("pasted to exactly 20") << "abc"
                                          << "" << twenty.left(17) << "abc" + twenty.left(17);
    QTest::newRow("a line break counts one") << ""
                                             << "abc\ndef"
                                             << ""
                                             << "abc\ndef";
    // The line break fills the twentieth place, so the "x" after it is refused.
    QTest::newRow("19 and a line break, then one more") << "" << twenty.left(19) + "\nx"
                                                        << "" << twenty.left(19) + "\n";
}

// The editor never keeps a change that makes the text longer than 20: it shows the last text
// it accepted, and the counter the characters left.
void TestConfigPages::welcomeTextRule() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    savedConfiguration([&](MachineConfig *c) { c->setDisplayText(stored); });
    openWelcomeText();

    type(typed);
    if (!pasted.isEmpty())
        paste(pasted);
    QCOMPARE(ui().config_text_edit_input->toPlainText(), shown);
    // The counter label and the window state both show 20 minus the length of the text kept.
    QCOMPARE(counter(), QStringLiteral("%1 characters remaining").arg(20 - shown.size()));
    QCOMPARE(state().welcomeCharactersLeft, 20 - shown.size());
    // Typing goes on at the end of the text put back.
    QCOMPARE(ui().config_text_edit_input->textCursor().position(), shown.size());
    // The configuration keeps its stored text until OK, and OK then stores the text shown.
    QCOMPARE(config()->displayText(), stored);

    QTest::mouseClick(ui().config_text_edit_ok, Qt::LeftButton);
    QCOMPARE(config()->displayText(), shown);
}

// A text refused in one configuration gives back that configuration's text, never a text
// typed for another one.
void TestConfigPages::welcomeTextOfAnotherConfiguration() {
    // Mode and text are left as a new configuration has them, so openWelcomeText chooses the
    // button from that mode.
    savedConfiguration();
    openWelcomeText();
    type(QStringLiteral("abcdefghijklmnopqrst"));
    QTest::mouseClick(ui().config_text_edit_cancel, Qt::LeftButton);

    // Cancel left nothing modified before another configuration is created.
    QVERIFY(!state().configModified);
    QTest::mouseClick(ui().buttonCreateNewConfig, Qt::LeftButton);
    // The new configuration's text is set directly, so the editor must show "hi" when the pop-up
    // opens and not the twenty characters cancelled before.
    config()->setDisplayText(QStringLiteral("hi"));
    openWelcomeText();
    QCOMPARE(ui().config_text_edit_input->toPlainText(), QStringLiteral("hi"));
    // "hi" plus 25 would make 27, so the paste is refused and the editor falls back to "hi", not
    // to the text typed earlier. The counter shows 18, which is 20 minus 2.
    paste(QString(25, QLatin1Char('p')));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), QStringLiteral("hi"));
    QCOMPARE(counter(), QStringLiteral("18 characters remaining"));
}

// A text from the file longer than 20 is shown and kept whole, with the counter at 0; it may
// be shortened, never lengthened.
void TestConfigPages::longStoredWelcomeText() {
    // The text is 22 characters, two more than the limit, yet the counter shows 0 and never a
    // negative number.
    const QString longText = QStringLiteral("Welcome to the laundry");
    const QString file = savedConfiguration([&](MachineConfig *c) {
        c->setMode(2);
        c->setDisplayText(longText);
    });
    // The editor is already filled from the configuration after the save, before the pop-up opens.
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText);
    QCOMPARE(counter(), QStringLiteral("0 characters remaining"));
    QCOMPARE(state().welcomeCharactersLeft, 0);
    QCOMPARE(element(fileBytes(file), "display_text"), longText);

    openWelcomeText();
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText);
    type(QStringLiteral("!"));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText);
    // What replaces part of it is held to the limit, even where the whole grows shorter.
    ui().config_text_edit_input->selectAll();
    // Replacing everything with 21 characters would shorten the text from 22, yet it is refused
    // because 21 is still above 20.
    paste(QStringLiteral("Twenty-one characters"));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText);
    // Selects the first two characters. Typing "H" over them would leave 21 characters, which is
    // also refused.
    QTextCursor start = ui().config_text_edit_input->textCursor();
    start.setPosition(0);
    start.setPosition(2, QTextCursor::KeepAnchor);
    ui().config_text_edit_input->setTextCursor(start);
    type(QStringLiteral("H"));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText);
    ui().config_text_edit_input->moveCursor(QTextCursor::End);
    // Backspace at the end leaves 21 characters. That is accepted because it is shorter, and the
    // counter stays at 0. Typing "y" would bring it back to 22, so that is refused.
    QTest::keyClick(ui().config_text_edit_input, Qt::Key_Backspace);
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText.chopped(1));
    QCOMPARE(counter(), QStringLiteral("0 characters remaining"));
    type(QStringLiteral("y"));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), longText.chopped(1));

    // Unchanged, OK keeps it whole.
    QTest::mouseClick(ui().config_text_edit_cancel, Qt::LeftButton);
    QTest::mouseClick(button("config_button_hud_auto_text_edit"), Qt::LeftButton);
    QTest::mouseClick(ui().config_text_edit_ok, Qt::LeftButton);
    QCOMPARE(config()->displayText(), longText);
}

// The editor shows a carriage return and line feed as one line break; OK on the text as it
// came keeps both characters, and an edit stores what the editor holds.
void TestConfigPages::welcomeTextKeepsCarriageReturns() {
    // A fresh window, into which a copy of the test data file is opened through the answered Open
    // dialog.
    makeWindow();
    const QString path = documentPath(DocumentKind::Config, QStringLiteral("crlf.cfg"));
    QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/machine/outofrange.cfg"), path);
    dialogs.answerOpenFile(path);
    QTest::mouseClick(ui().buttonOpenConfig, Qt::LeftButton);
    // The configuration holds the carriage return, while the editor shows only the line feed.
    QCOMPARE(config()->displayText(), QStringLiteral("Hello\r\nthere"));
    QCOMPARE(ui().config_text_edit_input->toPlainText(), QStringLiteral("Hello\nthere"));

    QTest::mouseClick(button("config_button_hud_auto_text_edit"), Qt::LeftButton);
    // OK with no edit stores the text with "\r\n" as it came, but still marks the configuration
    // modified.
    QTest::mouseClick(ui().config_text_edit_ok, Qt::LeftButton);
    QCOMPARE(config()->displayText(), QStringLiteral("Hello\r\nthere"));
    QVERIFY(state().configModified);

    QTest::mouseClick(button("config_button_hud_auto_text_edit"), Qt::LeftButton);
    type(QStringLiteral("!"));
    QTest::mouseClick(ui().config_text_edit_ok, Qt::LeftButton);
    // After an edit, the text stored is the editor's, so the carriage return is gone.
    QCOMPARE(config()->displayText(), QStringLiteral("Hello\nthere!"));
}

// QTEST_MAIN supplies main, which creates the application and runs every slot. The .moc include is
// needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestConfigPages)
#include "tst_configpages.moc"
