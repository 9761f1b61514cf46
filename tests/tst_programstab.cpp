// The Programs tab driven through the real window: the program commands, the phase list and its
// rows, and the phase display of both phase tabs.
#include "currencytable.h"
#include "customlistwidget.h"
#include "windowtest.h"

#include <dosage.h>
#include <phase.h>
#include <programliterals.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Style-sheet template for pictures of the washing panels; %1 takes a picture file name, as
// washingPicture fills it.
const QString lavado
    = QStringLiteral("background-image: url(:/Programs/01_Programas/ParametrosLAVADO/%1);");
// Same kind of template for the pictures of the spin panels, filled with .arg() in
// spinAfterWashing.
const QString centrifugado
    = QStringLiteral("background-image: url(:/Programs/01_Programas/ParametrosCENTRIFUGADO/%1);");
// The style sheet the tests expect on background_frame when no phase is shown, when the list is
// empty, and when a spin phase is shown.
const QString programsBackground
    = QStringLiteral("background-image: url(:/Programs/01_Programas/fondoProgramas.png);");

// Builds the style sheet a washing-panel widget is expected to carry for one picture file, e.g.
// "fondoLavado.png".
QString washingPicture(const QString &file) {
    return lavado.arg(file);
}

// Makes a heap washing phase with fixed level, speeds and rates, so a test only varies the stored
// temperature and the time in minutes. The caller holds the pointer until it hands it to
// writeProgram or openProgram. A temperature of 0 is what the tests use as cold.
Phase *washingPhase(double temperature, int time = 10) {
    auto *phase = new Phase;
    phase->setPhaseType(PhaseType::Washing);
    phase->setTemperature(temperature);
    phase->setTime(time);
    phase->setLevel(PhaseLevel::Medium);
    phase->setSpeedWashing(WashingSpeed::Normal);
    phase->setSpeedSpin(SpinSpeed::Normal);
    phase->setWashingRateMove(20);
    phase->setWashingRateStop(5);
    return phase;
}

// Makes a heap spin phase; the stop-program and loosen-clumps flags are set so spinAfterWashing
// can check the "on" pictures of both buttons. The speed is passed to setSpeedSpin as given, so
// out-of-range values reach the program unchanged.
Phase *spinPhase(int speed, int time = 6) {
    auto *phase = new Phase;
    phase->setPhaseType(PhaseType::Spin);
    phase->setTime(time);
    phase->setLevel(PhaseLevel::High);
    phase->setSpeedWashing(WashingSpeed::Low);
    phase->setSpeedSpin(speed);
    phase->setStopProgram(true);
    phase->setLoosenClumps(true);
    return phase;
}

// Writes a program file of these phases (which it takes) into the programs folder.
QString writeProgram(const QString &fileName, const QList<Phase *> &phases, double price = 4,
                     const QString &comments = QString()) {
    // A local program that exists only to be written; phases are added in list order, so list
    // index i becomes row i once the file is opened.
    Program program;
    for (Phase *phase : phases)
        program.addPhase(phase);
    program.setPrice(price);
    program.setComments(comments);
    program.setPath(WindowFixture::documentPath(DocumentKind::Program, fileName));
    // Run after every phase is added, so the stored maximum covers all of them; saveInPlace later
    // finds temperature="60" in the file for phases at 60, 40 and a spin.
    program.updateMaxTemperature();
    // A failed write only warns here; the test then fails at the open or at a later comparison.
    if (!FileManager().writeProgram(&program))
        qWarning("could not write %s", qPrintable(program.path()));
    // The path is returned so it can go straight to open().
    return program.path();
}

// The unique_ptr takes the phase, so it is freed on return whether or not the write succeeds.
QString writePhaseFile(const QString &fileName, Phase *taken) {
    std::unique_ptr<Phase> phase(taken);
    // The file name given here becomes the phase name on load: addPhase expects "Rinse_cold.phs"
    // to give "Rinse cold".
    phase->setPath(WindowFixture::documentPath(DocumentKind::Phase, fileName));
    if (!FileManager().writePhase(phase.get()))
        qWarning("could not write %s", qPrintable(phase->path()));
    return phase->path();
}

// The macro is joined to the literal at compile time, so it must expand to a string literal.
QString fixture(const QString &name) {
    return QStringLiteral(VELMORA_TEST_DATA "/programs/") + name;
}

// A copy of a fixture in the programs folder of the test.
QString copyFixture(const QString &name) {
    // Copies into the programs folder of the test, so the open dialog and the window see the file
    // where real programs are kept.
    const QString path = WindowFixture::documentPath(DocumentKind::Program, name);
    // The result of the copy is not checked; the path is returned either way, and a missing
    // fixture shows up as a failed open later on.
    QFile::copy(fixture(name), path);
    return path;
}

// Text of the label with this object name inside a row widget; the name must exist in the row,
// because the result of findChild is used without a check.
QString label(const QWidget *row, const char *name) {
    return row->findChild<QLabel *>(QLatin1String(name))->text();
}

// Looks the child up as a plain QWidget, so it serves both labels and frames.
QString sheet(const QWidget *row, const char *name) {
    return row->findChild<QWidget *>(QLatin1String(name))->styleSheet();
}

} // namespace

// Drives the Programs tab through a real window: each slot below is one Qt Test case, and each
// *_data slot supplies rows that run that case once per row.
class TestProgramsTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole run; init and cleanup run around every case and every data row, so
    // each row starts from a fresh fixture state.
    void initTestCase() { WindowFixture::start(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void openShowsTheProgram();
    void openAskedWhileModified_data();
    void openAskedWhileModified();
    void openUnreadableKeepsTheProgram();
    void newProgram();
    void saveInPlace();
    void saveAsNamesAfterTheFile_data();
    void saveAsNamesAfterTheFile();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void commandsWithoutProgramDoNothing();
    void addPhase_data();
    void addPhase();
    void addUnreadablePhase_data();
    void addUnreadablePhase();
    void deletePhase_data();
    void deletePhase();
    void deleteClickedInBursts_data();
    void deleteClickedInBursts();
    void movePhase_data();
    void movePhase();
    void pressShowsThePhase();
    void nameLimit();
    void commentsLimit();
    void longStoredComments();
    void priceClampedOnScreenOnly();
    void priceInPulses_data();
    void priceInPulses();

    void phaseRow_data();
    void phaseRow();

    void headerNumber_data();
    void headerNumber();
    void temperature_data();
    void temperature();
    void coolTemperature_data();
    void coolTemperature();
    void dosageColumns();
    void delayMaximum_data();
    void delayMaximum();
    void spinAfterWashing();
    void kindlessPhaseShowsItsOwnValues();
    void libraryPhase();

private:
    // The window the fixture made; only valid after makeWindow or openProgram.
    MainWindow &window() { return *fixture.window; }
    MainWindowForm &ui() { return fixture.ui(); }
    // The program the window holds right now; commandsWithoutProgramDoNothing shows there is one
    // even before anything is opened.
    Program *program() { return WindowTest::program(window()); }
    // Reads the modified flag from the window state, which is what the open and save commands
    // check and clear.
    bool modified() { return window().windowState().programModified; }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The answer is queued before the click, because the click runs the handler that asks the
    // scripted dialogs for a file.
    void open(const QString &path) {
        fixture.dialogs.answerOpenFile(path);
        click(ui().buttonOpenProgram);
    }
    // Opens a program of these phases in a fresh window.
    void openProgram(const QList<Phase *> &phases, bool celsius = true) {
        // The third argument is the currency index, as priceInPulses shows; currency 27 gives the
        // coin value that the price tests compare against.
        WindowFixture::writeSettings(celsius, 1, 27);
        fixture.makeWindow();
        // The file is named Test.prg, so the name shown afterwards is "Test".
        open(writeProgram(QStringLiteral("Test.prg"), phases));
    }
    // Presses a row where the user does: on its row widget, which passes the press to the list.
    void press(int row) {
        QListWidget *list = ui().listWidget;
        // A list lays its rows out when it is shown; the window of the test is not.
        list->doItemsLayout();
        // The press goes to the name label of the row, the same label rowNames reads.
        QWidget *name = list->itemWidget(list->item(row))
                            ->findChild<QLabel *>(QStringLiteral("label_phase_name"));
        QTest::mousePress(name, Qt::LeftButton);
        QTest::mouseRelease(name, Qt::LeftButton);
    }
    // Calls the window's displayPhaseOfProgram by name through the meta-object system, so it must
    // be an invokable member with exactly these argument types; QVERIFY fails if the name or
    // signature does not match. Passing the row directly lets headerNumber show numbers far past
    // the rows that exist.
    void display(Phase *phase, int row) {
        QVERIFY(QMetaObject::invokeMethod(&window(), "displayPhaseOfProgram", Qt::DirectConnection,
                                          Q_ARG(Phase *, phase), Q_ARG(int, row)));
    }
    // Makes the program modified by an edit of its comments.
    void editComments() {
        // Moving to the end makes the typed "x" an append: "Night shift" becomes "Night shiftx",
        // and an empty comment becomes "x".
        ui().commentsPrograms->moveCursor(QTextCursor::End);
        QTest::keyClicks(ui().commentsPrograms, QStringLiteral("x"));
        QVERIFY(modified());
    }
    // Names as the rows show them, top to bottom.
    QStringList rowNames() {
        QStringList names;
        for (int i = 0; i < ui().listWidget->count(); ++i)
            names << label(ui().listWidget->itemWidget(ui().listWidget->item(i)),
                           "label_phase_name");
        return names;
    }
    // Tests give phase i the time i + 1 minutes, so this list tells which phases remain and in
    // what order.
    QList<int> phaseTimes() {
        QList<int> times;
        for (const Phase *phase : program()->phases())
            times << phase->time();
        return times;
    }
    // Rows shown selected, by their background.
    QList<int> selectedRows() {
        // A row counts as selected when its background_frame style sheet names the boton_fase_2
        // picture; this can differ from currentRow, which pressShowsThePhase uses.
        QList<int> rows;
        for (int i = 0; i < ui().listWidget->count(); ++i) {
            if (sheet(ui().listWidget->itemWidget(ui().listWidget->item(i)), "background_frame")
                    .contains(QLatin1String("boton_fase_2")))
                rows << i;
        }
        return rows;
    }

    // Holds the window, the scripted dialogs and the work folders for one case; set up in init and
    // torn down in cleanup.
    WindowFixture fixture;
};

void TestProgramsTab::openShowsTheProgram() {
    fixture.makeWindow();
    // Opening a copied fixture is the first dialog call, so calls.first() below is the open-file
    // dialog.
    open(copyFixture(QStringLiteral("Cotton_60@.prg")));

    // The open dialog is asked with a fixed title, the .prg filter and the programs folder as its
    // start folder.
    const ScriptedDialogs::Call call = fixture.dialogs.calls.first();
    QCOMPARE(call.title, QStringLiteral("Select a Program File"));
    QCOMPARE(call.filter, QStringLiteral("Program file (*.prg)"));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::Program));

    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Cotton 60\u00B0"));
    QCOMPARE(ui().commentsPrograms->toPlainText(), QStringLiteral("Night shift"));
    QVERIFY(ui().commentsPrograms->isEnabled());
    QVERIFY(!ui().label_program_price->isHidden());
    QVERIFY(!ui().label_currency_symbol->isHidden());
    QCOMPARE(ui().listWidget->count(), 2);
    // Opening selects row 0 and shows its phase, so the washing frame and its caption follow
    // without a press.
    QCOMPARE(ui().listWidget->currentRow(), 0);
    QCOMPARE(selectedRows(), QList<int> {0});
    QCOMPARE(rowNames(), (QStringList {QStringLiteral("WASH 60"), QStringLiteral("RINSE 1")}));
    QVERIFY(!ui().frame_washing->isHidden());
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("WASH 60"));
    // background_frame_2 carries the washing background while a washing phase is shown.
    QCOMPARE(ui().background_frame_2->styleSheet(), washingPicture("fondoLavado.png"));
    // Loading and showing a program leaves it unmodified.
    QVERIFY(!modified());
}

void TestProgramsTab::openAskedWhileModified_data() {
    // "No" refuses the unsaved-changes question; "Yes, then cancel" accepts it and then cancels
    // the open dialog with an empty path.
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes, then cancel") << true;
}

void TestProgramsTab::openAskedWhileModified() {
    QFETCH(bool, yes);
    fixture.makeWindow();
    const QString path = copyFixture(QStringLiteral("Cotton_60@.prg"));
    open(path);
    editComments();

    // Answers are taken in the order the dialogs are asked: the question first, then the file
    // dialog only when the question is accepted.
    fixture.dialogs.answerQuestion(yes);
    if (yes)
        fixture.dialogs.answerOpenFile(QString());
    click(ui().buttonOpenProgram);

    // Call 0 is the first open; then the question, and with "yes" a second open dialog: 2 or 3
    // calls in all.
    QCOMPARE(fixture.dialogs.calls.size(), yes ? 3 : 2);
    QCOMPARE(fixture.dialogs.calls.at(1).title, QStringLiteral("Warning"));
    QCOMPARE(fixture.dialogs.calls.at(1).text,
             QStringLiteral("There are unsaved changes, do you wish to continue?"));
    // Both ways the loaded program, its edited comment and its modified flag are kept.
    QCOMPARE(program()->path(), path);
    QCOMPARE(program()->comments(), QStringLiteral("Night shiftx"));
    QCOMPARE(ui().listWidget->count(), 2);
    QVERIFY(modified());
}

void TestProgramsTab::openUnreadableKeepsTheProgram() {
    fixture.makeWindow();
    const QString path = copyFixture(QStringLiteral("Cotton_60@.prg"));
    open(path);
    editComments();

    // Three answers queued in asking order: accept the question, pick the truncated file, dismiss
    // the warning.
    fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerOpenFile(copyFixture(QStringLiteral("truncated.prg")));
    fixture.dialogs.answerWarning();
    click(ui().buttonOpenProgram);

    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Warning"));
    QCOMPARE(fixture.dialogs.calls.last().text,
             QStringLiteral("The file could not be read in full."));
    // After the read fails, the earlier program is still held and still shown, including its
    // unsaved edit.
    QCOMPARE(program()->path(), path);
    QCOMPARE(program()->phases().size(), 2);
    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Cotton 60\u00B0"));
    QVERIFY(modified());

    // Nor does a file that is not there.
    fixture.dialogs.answerQuestion(true);
    // No file is ever written at this path, so the open dialog returns a name that cannot be read.
    fixture.dialogs.answerOpenFile(
        DocumentFolders::filePath(DocumentKind::Program, QStringLiteral("missing.prg")));
    fixture.dialogs.answerWarning();
    click(ui().buttonOpenProgram);
    QCOMPARE(program()->path(), path);
}

void TestProgramsTab::newProgram() {
    WindowFixture::writeSettings(true, 1, 27);
    fixture.makeWindow();
    open(copyFixture(QStringLiteral("Cotton_60@.prg")));
    // Replaces an unmodified program without asking, so no answer is queued for a question.
    click(ui().buttonCreateNewProgram);

    QCOMPARE(ui().label_program_name->text(), QStringLiteral("NEW_PROGRAM"));
    // The path is the bare text NEW_PROGRAM, not a file, which is why Save below asks for a file
    // name first.
    QCOMPARE(program()->path(), QStringLiteral("NEW_PROGRAM"));
    // The price label shows pulses times the coin value (priceInPulses checks 3 pulses show as 3
    // coins), so this is one pulse at currency 27.
    QCOMPARE(ui().label_program_price->value(), *CurrencyTable::coinValue(27));
    QCOMPARE(ui().listWidget->count(), 0);
    QVERIFY(ui().frame_washing->isHidden());
    QVERIFY(ui().frame_spinning->isHidden());
    QCOMPARE(ui().background_frame->styleSheet(), programsBackground);
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());
    QVERIFY(!modified());

    // Save asks for a file first.
    const QString file
        = DocumentFolders::filePath(DocumentKind::Program, QStringLiteral("Fresh.prg"));
    // The save dialog is answered with Fresh.prg; the program then takes that path, and its name
    // becomes the base name "Fresh".
    fixture.dialogs.answerSaveFile(file);
    click(ui().buttonSaveProgram);
    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Save as..."));
    QCOMPARE(program()->path(), file);
    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Fresh"));
    QVERIFY(QFile::exists(file));
}

void TestProgramsTab::saveInPlace() {
    openProgram({washingPhase(60), washingPhase(40), spinPhase(3)});
    // Row 1 is selected and shown before the save, so the checks after it can see whether the save
    // refills the list.
    press(1);
    editComments();
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("WASH 40"));

    // A name with the degree sign, as a save as gives it.
    const QString path = program()->path();
    // Only the program's name is changed, not the label, so the label check at the end shows
    // whether the save redraws the name.
    program()->setName(QStringLiteral("Hot 60\u00B0"));
    click(ui().buttonSaveProgram);

    QVERIFY(!modified());
    // Saving rewrites the held name to the text checked here, and the same text appears in the
    // name attribute of the file.
    QCOMPARE(program()->name(), QStringLiteral("Hot 60\u00C2\u00BA"));
    QVERIFY(QString::fromUtf8(WindowFixture::fileBytes(path))
                .contains(QStringLiteral("name=\"Hot 60\u00C2\u00BA\"")));
    // The stored maximum temperature is 60, the highest of the phases at 60 and 40.
    QVERIFY(QString::fromUtf8(WindowFixture::fileBytes(path))
                .contains(QLatin1String("temperature=\"60\"")));
    // Not refilled: the row and the phase shown stay.
    QCOMPARE(ui().listWidget->currentRow(), 1);
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("WASH 40"));
    QCOMPARE(ui().label_program_name->text(), QStringLiteral("Test"));
}

void TestProgramsTab::saveAsNamesAfterTheFile_data() {
    // The name is derived from the file name: underscores become blanks, a trailing @ becomes the
    // degree sign, and only the last dot starts the extension ("v1.2_mix.prg" gives "v1.2 mix").
    // No 40-character limit applies, unlike a typed name in nameLimit.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks and degree sign") << "Hot_wash_90@.prg"
                                            << "Hot wash 90\u00B0";
    QTest::newRow("dots") << "v1.2_mix.prg"
                          << "v1.2 mix";
    QTest::newRow("longer than a typed name may be")
        << "A_very_long_program_name_that_goes_past_forty.prg"
        << "A very long program name that goes past forty";
}

void TestProgramsTab::saveAsNamesAfterTheFile() {
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    openProgram({washingPhase(40)});
    editComments();
    const QString file = DocumentFolders::filePath(DocumentKind::Program, fileName);
    fixture.dialogs.answerSaveFile(file);
    click(ui().buttonSaveProgramAs);

    QCOMPARE(fixture.dialogs.calls.last().filter, QStringLiteral("Program file (*.prg)"));
    QCOMPARE(program()->name(), name);
    QCOMPARE(ui().label_program_name->text(), name);
    QCOMPARE(program()->path(), file);
    QVERIFY(!modified());
    // Reads the written file back: its comment is the "x" typed into an empty comment, with the
    // one phase.
    std::unique_ptr<Program> written(FileManager().readProgram(file));
    QCOMPARE(written->comments(), QStringLiteral("x"));
    QCOMPARE(written->phases().size(), 1);
}

void TestProgramsTab::failedSaveKeepsEverything_data() {
    // The same failure is checked for both save commands.
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestProgramsTab::failedSaveKeepsEverything() {
    QFETCH(bool, saveAs);
    openProgram({washingPhase(40)});
    editComments();
    const QString path = program()->path();
    const QString name = program()->name();
    if (saveAs) {
        // A path under a folder that does not exist, so Save as cannot write it.
        fixture.dialogs.answerSaveFile(fixture.work + QStringLiteral("/no/such/folder/x.prg"));
    } else {
        // The program's folder is gone: nothing can be written in place.
        QVERIFY(QDir(DocumentFolders::folderPath(DocumentKind::Program)).removeRecursively());
    }
    // One answer for the warning that follows the failed write.
    fixture.dialogs.answerWarning();
    click(saveAs ? ui().buttonSaveProgramAs : ui().buttonSaveProgram);

    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Warning"));
    QCOMPARE(fixture.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    // A failed save keeps the modified flag, path and name, both in the program and on the label.
    QVERIFY(modified());
    QCOMPARE(program()->path(), path);
    QCOMPARE(program()->name(), name);
    QCOMPARE(ui().label_program_name->text(), name);
}

void TestProgramsTab::commandsWithoutProgramDoNothing() {
    fixture.makeWindow();
    // With no program opened, none of these commands shows a dialog or marks anything modified.
    for (QPushButton *button :
         {ui().buttonSaveProgram, ui().buttonSaveProgramAs, ui().buttonAddPhase,
          ui().buttonDeleteSelectedPhase, ui().buttonPhaseUp, ui().buttonPhaseDown})
        click(button);
    // Setting the price field directly must not reach the program either: its price stays 1.
    ui().label_program_price->setValue(7);
    QVERIFY(fixture.dialogs.calls.isEmpty());
    QVERIFY(!modified());
    QCOMPARE(program()->price(), 1.0);
}

void TestProgramsTab::addPhase_data() {
    // phases is how many the program has, current the row selected before the add (-1 when empty),
    // and inserted the row the new phase lands on, right after current.
    QTest::addColumn<int>("phases");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("inserted");
    QTest::newRow("into an empty program") << 0 << -1 << 0;
    QTest::newRow("after row 2") << 4 << 2 << 3;
    QTest::newRow("after the last row") << 3 << 2 << 3;
    QTest::newRow("after row 0") << 2 << 0 << 1;
}

void TestProgramsTab::addPhase() {
    QFETCH(int, phases);
    QFETCH(int, current);
    QFETCH(int, inserted);
    QList<Phase *> list;
    // Times 1, 2, 3… tell the phases apart; the added phase has time 77.
    for (int i = 0; i < phases; ++i)
        list << washingPhase(40, i + 1);
    openProgram(list);
    // Opening already selects row 0 (or none in an empty program), so a press is only needed for
    // later rows.
    if (current > 0)
        press(current);
    QCOMPARE(ui().listWidget->currentRow(), current);
    QVERIFY(!modified());

    // A washing phase with time 77 saved as Rinse_cold.phs; its name on load is "Rinse cold".
    const QString file = writePhaseFile(QStringLiteral("Rinse_cold.phs"), washingPhase(0, 77));
    fixture.dialogs.answerOpenFile(file);
    click(ui().buttonAddPhase);

    // The add asks for a .phs file with its own title, filter and start folder, the phases folder.
    const ScriptedDialogs::Call call = fixture.dialogs.calls.last();
    QCOMPARE(call.title, QStringLiteral("Select a Phase File"));
    QCOMPARE(call.filter, QStringLiteral("Phase file (*.phs)"));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::Phase));
    // E.g. with 4 phases and row 2 current, the new phase becomes index 3 and is selected and
    // shown: time 77, header "04".
    QCOMPARE(program()->phases().size(), phases + 1);
    QCOMPARE(program()->phases().at(inserted)->time(), 77);
    QCOMPARE(program()->phases().at(inserted)->phaseName(), QStringLiteral("Rinse cold"));
    QCOMPARE(ui().listWidget->count(), phases + 1);
    QCOMPARE(ui().listWidget->currentRow(), inserted);
    QCOMPARE(selectedRows(), QList<int> {inserted});
    QCOMPARE(ui().labelTime->value(), 77);
    // The header numbers rows from 1, so index inserted shows inserted + 1.
    QCOMPARE(ui().labelNumPhase->text(), CustomListWidget::numberText(inserted + 1));
    QVERIFY(modified());
}

void TestProgramsTab::addUnreadablePhase_data() {
    QTest::addColumn<QByteArray>("content");
    // The declaration is prepended when the file is written, so each row is only the body.
    QTest::newRow("cut off") << QByteArray("<phase><time>4</time><phase_type>WASH");
    // Their phase elements read well, but the file is no phase file, or more than one phase.
    QTest::newRow("a program file")
        << QByteArray("<program name=\"Cotton\"><phase><time>4</time></phase></program>");
    QTest::newRow("two phases") << QByteArray(
        "<library><phase><time>4</time></phase><phase/></library>");
}

void TestProgramsTab::addUnreadablePhase() {
    QFETCH(QByteArray, content);
    openProgram({washingPhase(40), washingPhase(50)});
    QFile broken(WindowFixture::documentPath(DocumentKind::Phase, QStringLiteral("Broken.phs")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A C string plus a QByteArray gives a QByteArray, so the declaration and body are written in
    // one call.
    broken.write("<?xml version=\"1.0\"?>" + content);
    broken.close();
    fixture.dialogs.answerOpenFile(broken.fileName());
    fixture.dialogs.answerWarning();
    click(ui().buttonAddPhase);

    // Each content ends with the same warning, and the program and list keep their two phases,
    // unmodified.
    QCOMPARE(fixture.dialogs.calls.last().text,
             QStringLiteral("The file could not be read in full."));
    QCOMPARE(program()->phases().size(), 2);
    QCOMPARE(ui().listWidget->count(), 2);
    QVERIFY(!modified());
}

void TestProgramsTab::deletePhase_data() {
    // timesLeft lists the times of the phases that remain, in order, after deleting the current
    // row; times start at 1.
    QTest::addColumn<int>("phases");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("timesLeft");
    QTest::newRow("the last row") << 3 << 2 << QList<int> {1, 2};
    QTest::newRow("the middle row") << 3 << 1 << QList<int> {1, 3};
    QTest::newRow("the first row") << 3 << 0 << QList<int> {2, 3};
    QTest::newRow("the only phase") << 1 << 0 << QList<int> {};
}

void TestProgramsTab::deletePhase() {
    QFETCH(int, phases);
    QFETCH(int, current);
    QFETCH(QList<int>, timesLeft);
    QList<Phase *> list;
    for (int i = 0; i < phases; ++i)
        list << washingPhase(40, i + 1);
    openProgram(list);
    // Selects the row to delete; for row 0 the press repeats the selection made by the open.
    press(current);
    click(ui().buttonDeleteSelectedPhase);

    QCOMPARE(phaseTimes(), timesLeft);
    QCOMPARE(ui().listWidget->count(), timesLeft.size());
    QVERIFY(modified());
    // An emptied program shows neither phase frame and goes back to the plain programs background.
    if (timesLeft.isEmpty()) {
        QCOMPARE(ui().listWidget->currentRow(), -1);
        QVERIFY(ui().frame_washing->isHidden());
        QVERIFY(ui().frame_spinning->isHidden());
        QCOMPARE(ui().background_frame->styleSheet(), programsBackground);
        QCOMPARE(ui().background_frame_2->styleSheet(), QString());
        // Nothing left to delete.
        click(ui().buttonDeleteSelectedPhase);
        QCOMPARE(phaseTimes(), timesLeft);
    } else {
        // After a delete row 0 is selected and shown, whichever row went.
        QCOMPARE(ui().listWidget->currentRow(), 0);
        QCOMPARE(ui().labelTime->value(), timesLeft.first());
    }
}

void TestProgramsTab::deleteClickedInBursts_data() {
    // Shared data rows: pressTimes gives when the delete button is pressed, acts how many deletes
    // are expected to take effect.
    WindowFixture::clickBurstRows();
}

void TestProgramsTab::deleteClickedInBursts() {
    QFETCH(QList<int>, pressTimes);
    QFETCH(int, acts);
    openProgram(
        {washingPhase(40, 1), washingPhase(40, 2), washingPhase(40, 3), washingPhase(40, 4)});
    press(1);

    // Presses at the given times; acts tells how many of those presses are expected to delete.
    WindowFixture::clickAt(ui().buttonDeleteSelectedPhase, pressTimes);

    // Each delete leaves the first row selected.
    const QList<int> timesLeft = acts == 1 ? QList<int> {1, 3, 4} : QList<int> {3, 4};
    QCOMPARE(phaseTimes(), timesLeft);
    QCOMPARE(ui().listWidget->count(), timesLeft.size());
}

void TestProgramsTab::movePhase_data() {
    // times is the order of phase times after the move, selected the row that ends up current; at
    // either edge, or with one phase, nothing moves.
    QTest::addColumn<int>("phases");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("selected");
    QTest::newRow("up from row 2") << 3 << 2 << true << QList<int> {1, 3, 2} << 1;
    QTest::newRow("down from row 0") << 3 << 0 << false << QList<int> {2, 1, 3} << 1;
    QTest::newRow("up on row 0") << 3 << 0 << true << QList<int> {1, 2, 3} << 0;
    QTest::newRow("down on the last row") << 3 << 2 << false << QList<int> {1, 2, 3} << 2;
    QTest::newRow("up, single phase") << 1 << 0 << true << QList<int> {1} << 0;
    QTest::newRow("down, single phase") << 1 << 0 << false << QList<int> {1} << 0;
}

void TestProgramsTab::movePhase() {
    QFETCH(int, phases);
    QFETCH(int, current);
    QFETCH(bool, up);
    QFETCH(QList<int>, times);
    QFETCH(int, selected);
    QList<Phase *> list;
    for (int i = 0; i < phases; ++i)
        list << washingPhase(40, i + 1);
    openProgram(list);
    press(current);
    click(up ? ui().buttonPhaseUp : ui().buttonPhaseDown);

    // A move only happened if the selection changed, and only then is the program modified.
    const bool moved = selected != current;
    QCOMPARE(phaseTimes(), times);
    QCOMPARE(ui().listWidget->currentRow(), selected);
    QCOMPARE(selectedRows(), QList<int> {selected});
    // The shown phase follows the moved phase, e.g. moving row 2 up from {1, 2, 3} gives {1, 3, 2}
    // with row 1 showing time 3.
    QCOMPARE(ui().labelTime->value(), times.at(selected));
    QCOMPARE(ui().labelNumPhase->text(), CustomListWidget::numberText(selected + 1));
    QCOMPARE(modified(), moved);
}

void TestProgramsTab::pressShowsThePhase() {
    // Row 1 is the spin phase, so pressing it swaps the washing frame for the spin frame.
    openProgram({washingPhase(40), spinPhase(4), washingPhase(0)});
    press(1);
    QVERIFY(ui().frame_washing->isHidden());
    QVERIFY(!ui().frame_spinning->isHidden());
    QCOMPARE(ui().labelPhaseName2->text(), QStringLiteral("SPIN HIGH"));
    QCOMPARE(selectedRows(), QList<int> {1});

    // A change of the current row alone restyles the rows and shows nothing.
    ui().listWidget->setCurrentRow(2);
    QCOMPARE(selectedRows(), QList<int> {2});
    QCOMPARE(ui().labelPhaseName2->text(), QStringLiteral("SPIN HIGH"));
    QVERIFY(!ui().frame_spinning->isHidden());
    // With no current row, no row is styled as selected.
    ui().listWidget->setCurrentRow(-1);
    QCOMPARE(selectedRows(), QList<int> {});
    QVERIFY(!modified());
}

void TestProgramsTab::nameLimit() {
    openProgram({washingPhase(40)});
    // The field is read-only; what the handler does with a text put into it.
    ui().label_program_name->setText(QString(40, QLatin1Char('n')));
    QCOMPARE(program()->name(), QString(40, QLatin1Char('n')));
    // A 41st character is refused: the program keeps the old name and the field is set back to it,
    // with no modified flag.
    ui().label_program_name->setText(QString(41, QLatin1Char('m')));
    QCOMPARE(program()->name(), QString(40, QLatin1Char('n')));
    QCOMPARE(ui().label_program_name->text(), QString(40, QLatin1Char('n')));
    QVERIFY(!modified());
}

void TestProgramsTab::commentsLimit() {
    openProgram({washingPhase(40)});
    QTextEdit *comments = ui().commentsPrograms;
    // 119 characters, then one more makes 120, the most the comment may hold.
    QTest::keyClicks(comments, QString(119, QLatin1Char('c')));
    QVERIFY(modified());
    QTest::keyClicks(comments, QStringLiteral("d"));
    QCOMPARE(program()->comments(), QString(119, QLatin1Char('c')) + QLatin1Char('d'));
    // The 121st character is refused where it was typed; typing goes on from there.
    comments->moveCursor(QTextCursor::Start);
    QTest::keyClicks(comments, QStringLiteral("e"));
    QCOMPARE(comments->toPlainText(), program()->comments());
    QCOMPARE(comments->textCursor().position(), 0);
    QCOMPARE(program()->comments().size(), 120);
}

void TestProgramsTab::longStoredComments() {
    WindowFixture::writeSettings(true, 1, 27);
    fixture.makeWindow();
    // 150 characters, more than can be typed, stored in the file.
    const QString stored(150, QLatin1Char('s'));
    open(writeProgram(QStringLiteral("Long.prg"), {washingPhase(40)}, 4, stored));
    // A longer stored comment is shown in full and is not cut on load.
    QCOMPARE(ui().commentsPrograms->toPlainText(), stored);
    QVERIFY(!modified());

    ui().commentsPrograms->moveCursor(QTextCursor::End);
    // Typing onto the over-long comment is refused, so the text, the program and the modified flag
    // stay as they were.
    QTest::keyClicks(ui().commentsPrograms, QStringLiteral("ab"));
    QCOMPARE(ui().commentsPrograms->toPlainText(), stored);
    QCOMPARE(program()->comments(), stored);
    QVERIFY(!modified());
}

void TestProgramsTab::priceClampedOnScreenOnly() {
    WindowFixture::writeSettings(true, 1, 27);
    fixture.makeWindow();
    const double coin = *CurrencyTable::coinValue(27);
    // Stores 2000 / coin pulses, i.e. a price of 2000 in money, above what the field can show.
    const QString path = writeProgram(QStringLiteral("Dear.prg"), {washingPhase(40)}, 2000 / coin);
    open(path);
    const double stored = program()->price();
    QVERIFY(stored * coin > 999.99);
    // The field shows its top, 999.99, while the program keeps the full stored price.
    QCOMPARE(ui().label_program_price->value(), 999.99);
    QVERIFY(!modified());

    editComments();
    // Saving writes the stored price, not the clamped figure on screen.
    click(ui().buttonSaveProgram);
    std::unique_ptr<Program> written(FileManager().readProgram(path));
    QCOMPARE(written->price(), stored);
}

void TestProgramsTab::priceInPulses_data() {
    QTest::addColumn<int>("currency");
    QTest::addColumn<double>("money");
    QTest::addColumn<double>("pulses");
    // Indices of the currency table: kwd steps by 0.05, usd by 0.25.
    QTest::newRow("coin 0.05") << 1 << 0.35 << 7.0;
    QTest::newRow("coin 0.25") << 22 << 2.5 << 10.0;
}

void TestProgramsTab::priceInPulses() {
    QFETCH(int, currency);
    QFETCH(double, money);
    QFETCH(double, pulses);
    WindowFixture::writeSettings(true, 1, currency);
    fixture.makeWindow();
    open(writeProgram(QStringLiteral("Priced.prg"), {washingPhase(40)}, 3));
    // On load the field shows pulses times coin, e.g. 3 pulses.
    QCOMPARE(ui().label_program_price->value(), 3 * *CurrencyTable::coinValue(currency));
    QVERIFY(!modified());

    ui().label_program_price->setValue(money);
    // The pulses come from a division of doubles, hence the fuzzy compare.
    QVERIFY(qFuzzyCompare(program()->price(), pulses));
    QVERIFY(modified());
}

void TestProgramsTab::phaseRow_data() {
    // One row per case: display unit, row number, phase type, stored values, then the texts and
    // pictures the row is expected to show.
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("speedWashing");
    QTest::addColumn<int>("speedSpin");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<QString>("temperatureIcon");
    QTest::addColumn<bool>("degreeMark");
    QTest::addColumn<QString>("levelText");
    QTest::addColumn<QString>("speedText");

    const int washing = PhaseType::Washing;
    // Below 20 °C a washing phase shows no figure, the cold icon and no degree mark.
    QTest::newRow("1, 19 C is cold") << true << 1 << washing << 19.9 << 2 << 3 << 1 << "01"
                                     << ""
                                     << "icono_hielo" << false << "2"
                                     << "3";
    QTest::newRow("9, 20 C") << true << 9 << washing << 20.0 << 5 << 4 << 1 << "09"
                             << "20"
                             << "icono_temperatura" << true << "5"
                             << "4";
    QTest::newRow("10, stored cold, F") << false << 10 << washing << 0.0 << 1 << 1 << 1 << "10"
                                        << ""
                                        << "icono_hielo" << false << "1"
                                        << "1";
    // 19 °C counts as cold in °F as well, so no figure is shown.
    QTest::newRow("19 C is 66 F, cold") << false << 1 << washing << 19.0 << 1 << 1 << 1 << "01"
                                        << ""
                                        << "icono_hielo" << false << "1"
                                        << "1";
    // In °F the figure is shown without the degree mark, which is only shown in °C.
    QTest::newRow("20 C is 68 F") << false << 1 << washing << 20.0 << 1 << 1 << 1 << "01"
                                  << "68"
                                  << "icono_temperatura" << false << "1"
                                  << "1";
    // The expected 105 equals 41 × 1.8 + 32 = 105.8 cut to 105, while 41.7 × 1.8 + 32 would be
    // 107.06; temperature() also shows 105 for a stored 41.
    QTest::newRow("41.7 C is 105 F") << false << 1 << washing << 41.7 << 1 << 1 << 1 << "01"
                                     << "105"
                                     << "icono_temperatura" << false << "1"
                                     << "1";
    // A level or washing speed outside the icon range, 0 here, is shown as 1.
    QTest::newRow("level 0, speed 0") << true << 12 << washing << 40.0 << 0 << 0 << 1 << "12"
                                      << "40"
                                      << "icono_temperatura" << true << "1"
                                      << "1";
    // Level 6 and washing speed 5 are likewise shown as 1.
    QTest::newRow("level 6, speed 5") << true << 1 << washing << 90.0 << 6 << 5 << 1 << "01"
                                      << "90"
                                      << "icono_temperatura" << true << "1"
                                      << "1";
    // A spin row shows level 1 and takes its speed column from the spin speed, not the washing
    // speed.
    QTest::newRow("spin: level 1, spin speed")
        << true << 2 << int(PhaseType::Spin) << 0.0 << 4 << 2 << 4 << "02"
        << ""
        << "icono_hielo" << false << "1"
        << "4";
    // A spin speed of 7 is outside the range and is shown as 1.
    QTest::newRow("spin speed out of range")
        << true << 1 << int(PhaseType::Spin) << 0.0 << 4 << 2 << 7 << "01"
        << ""
        << "icono_hielo" << false << "1"
        << "1";
}

void TestProgramsTab::phaseRow() {
    QFETCH(bool, celsius);
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(double, temperature);
    QFETCH(int, level);
    QFETCH(int, speedWashing);
    QFETCH(int, speedSpin);
    QFETCH(QString, numberText);
    QFETCH(QString, temperatureText);
    QFETCH(QString, temperatureIcon);
    QFETCH(bool, degreeMark);
    QFETCH(QString, levelText);
    QFETCH(QString, speedText);

    // The phase under test comes last, after fillers that give it its number.
    QList<Phase *> phases;
    // Fillers at 50 °C push the tested phase to row number − 1, so its number is shown
    // zero-padded, e.g. 9 as "09".
    for (int i = 1; i < number; ++i)
        phases << washingPhase(50);
    Phase *phase = washingPhase(temperature, 5);
    // Type, level and speeds are set after washingPhase, overwriting its fixed values.
    phase->setPhaseType(type);
    phase->setLevel(level);
    phase->setSpeedWashing(speedWashing);
    phase->setSpeedSpin(speedSpin);
    phases << phase;
    openProgram(phases, celsius);

    // The row widget of the tested phase, the last row.
    const QWidget *row = ui().listWidget->itemWidget(ui().listWidget->item(number - 1));
    QCOMPARE(label(row, "label_num_phase"), numberText);
    QCOMPARE(label(row, "label_phase_temp"), temperatureText);
    QVERIFY(sheet(row, "label_phase_temp_2").contains(temperatureIcon + QLatin1String(".png")));
    QCOMPARE(!row->findChild<QLabel *>(QStringLiteral("label_phase_temp_3"))->isHidden(),
             degreeMark);
    // Time is shown in minutes with an apostrophe; every tested phase has 5.
    QCOMPARE(label(row, "label_phase_time"), QStringLiteral("5'"));
    QCOMPARE(label(row, "label_phase_level"), levelText);
    QCOMPARE(sheet(row, "label_phase_level_2"),
             QStringLiteral("background-image: url(:/Programs/01_Programas/icono_nivel%1.png);")
                 .arg(levelText));
    QCOMPARE(label(row, "label_phase_speed"), speedText);
    QCOMPARE(sheet(row, "label_phase_speed_2"),
             QStringLiteral("background-image: url(:/Programs/01_Programas/icono_velocidad%1.png);")
                 .arg(speedText));
}

void TestProgramsTab::headerNumber_data() {
    // numPhase is the row handed to the display; the header shows row + 1, padded to two digits,
    // and 99 gives "100".
    QTest::addColumn<int>("numPhase");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "01";
    QTest::newRow("8") << 8 << "09";
    QTest::newRow("9") << 9 << "10";
    QTest::newRow("99") << 99 << "100";
}

void TestProgramsTab::headerNumber() {
    QFETCH(int, numPhase);
    QFETCH(QString, shown);
    openProgram({washingPhase(40), spinPhase(1)});
    // Row 0 is a washing phase and row 1 a spin phase, so the same number is checked on both
    // frames' headers.
    display(program()->phases().at(0), numPhase);
    QCOMPARE(ui().labelNumPhase->text(), shown);
    display(program()->phases().at(1), numPhase);
    QCOMPARE(ui().labelNumPhase2->text(), shown);
}

void TestProgramsTab::temperature_data() {
    // stored is the phase's temperature, shown the figure in the spin box, and caption the phase
    // name on the washing frame.
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("coldIcon");
    QTest::addColumn<QString>("caption");
    // Cold (0) shows 19 in °C and 67 in °F with the cold icon, and the caption says COLD.
    QTest::newRow("cold, C") << true << 0.0 << 19 << true << "WASH COLD";
    QTest::newRow("cold, F") << false << 0.0 << 67 << true << "WASH COLD";
    QTest::newRow("19.0, C") << true << 19.0 << 19 << true << "WASH 19";
    // 19.5 shows 19 without the cold icon, while a stored 19.0 keeps it.
    QTest::newRow("19.5, C") << true << 19.5 << 19 << false << "WASH 19";
    QTest::newRow("41, C") << true << 41.0 << 41 << false << "WASH 41";
    // The caption keeps the stored °C figure even when the field shows °F.
    QTest::newRow("41, F") << false << 41.0 << 105 << false << "WASH 41";
    // A stored 95 °C is shown as 194 °F rather than clamped to a range.
    QTest::newRow("above the range, F") << false << 95.0 << 194 << false << "WASH 95";
}

void TestProgramsTab::temperature() {
    QFETCH(bool, celsius);
    QFETCH(double, stored);
    QFETCH(int, shown);
    QFETCH(bool, coldIcon);
    QFETCH(QString, caption);
    openProgram({washingPhase(stored)}, celsius);
    QCOMPARE(ui().labelTemperature->value(), shown);
    QCOMPARE(!ui().icon_cold_programs->isHidden(), coldIcon);
    QCOMPARE(ui().labelPhaseName->text(), caption);
    // Showing is no edit.
    QCOMPARE(program()->phases().first()->temperature(), stored);
    QVERIFY(!modified());
}

void TestProgramsTab::coolTemperature_data() {
    // value, minimum and maximum are what the cool-temperature box is expected to have for that
    // stored cool temperature.
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("cool");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // 35 °C gives a box from 30 to 35; in °F the same phase gives 86 to 95 with 95 shown.
    QTest::newRow("35, C") << true << 35.0 << 35 << 30 << 35;
    QTest::newRow("35, F") << false << 35.0 << 95 << 86 << 95;
    // A stored value below the lowest step narrows the box to that one value.
    QTest::newRow("20, below the lowest") << true << 20.0 << 20 << 20 << 20;
    // A cool temperature of 0 means off: the box is 0 to 0 and the OFF button is lit.
    QTest::newRow("off") << true << 0.0 << 0 << 0 << 0;
}

void TestProgramsTab::coolTemperature() {
    QFETCH(bool, celsius);
    QFETCH(double, cool);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // The first phase leaves another range behind.
    Phase *before = washingPhase(80);
    // The first phase gets the opposite on/off state (70 when the tested one is off, 0 when it is
    // on), so showing the second phase must reset both the range and the buttons.
    before->setCoolTemperature(cool > 0 ? 0 : 70);
    Phase *phase = washingPhase(60);
    phase->setCoolTemperature(cool);
    openProgram({before, phase}, celsius);
    press(1);

    // Read after pressing row 1, the second phase.
    QCOMPARE(ui().labelCoolTemperature->value(), value);
    QCOMPARE(ui().labelCoolTemperature->minimum(), minimum);
    QCOMPARE(ui().labelCoolTemperature->maximum(), maximum);
    QCOMPARE(ui().buttonCoolTemperatureOn->styleSheet(),
             washingPicture(cool > 0 ? "botonON_2.png" : "botonON_1.png"));
    QCOMPARE(ui().buttonCoolTemperatureOff->styleSheet(),
             washingPicture(cool > 0 ? "botonOFF_1.png" : "botonOFF_2.png"));
    QCOMPARE(program()->phases().at(1)->coolTemperature(), cool);
    QVERIFY(!modified());
}

void TestProgramsTab::dosageColumns() {
    Phase *phase = washingPhase(40, 10);
    // Arguments are column, delay, start condition and time, as delayMaximum shows by reading the
    // delay back.
    phase->addDosage(5, 100, DosageStart::TargetTemperature, 20);
    phase->addDosage(3, 45, DosageStart::TargetLevel, 30);
    // Column 7 gets a start condition not in the table; its start button falls back to the ML
    // picture and state 1.
    phase->addDosage(7, 0, 9, 12); // a start condition outside the table
    // The phase before shows every column, to see that nothing of it stays.
    Phase *full = washingPhase(40, 20);
    // The phase shown first fills all 14 columns, so any column left over from it would fail the
    // checks.
    for (int n = 1; n <= 14; ++n)
        full->addDosage(n, 50, DosageStart::TargetLevel, 40);
    openProgram({full, phase});
    // Numbers that no column carries; files do not give them, but they must not break the panel.
    program()->phases().at(1)->addDosage(0, 1, 2, 3);
    program()->phases().at(1)->addDosage(15, 1, 3, 3);
    press(1);

    // Start states per column, index n − 1: 2 for TargetLevel, 3 for TargetTemperature, 1
    // otherwise.
    const std::array<int, 14> &states = window().windowState().doseStartStates;
    for (int n = 1; n <= 14; ++n) {
        const QString column = QString::number(n);
        // Only columns 3, 5 and 7 have a dosage; the others show the off picture and gray text.
        const bool present = n == 3 || n == 5 || n == 7;
        const QString start = n == 3 ? "botonDosisL_1.png"
            : n == 5                 ? "botonDosisT_1.png"
                                     : "botonDosisML_1.png";
        QCOMPARE(
            ui().tabWidget->findChild<QPushButton *>("doseButtonActive" + column)->styleSheet(),
            washingPicture(present ? "botonDosis_2.png" : "botonDosis_1.png"));
        QCOMPARE(ui().tabWidget->findChild<QPushButton *>("doseButtonStart" + column)->styleSheet(),
                 washingPicture(start));
        QCOMPARE(ui().tabWidget->findChild<QPushButton *>("label_dosage_" + column)->styleSheet(),
                 present ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
        QCOMPARE(states[n - 1], n == 3 ? 2 : n == 5 ? 3 : 1);
        // Time and delay as given in addDosage; empty columns show 0.
        const int time = n == 3 ? 30 : n == 5 ? 20 : n == 7 ? 12 : 0;
        const int delay = n == 3 ? 45 : n == 5 ? 100 : 0;
        QCOMPARE(ui().tabWidget->findChild<QSpinBox *>("labelTimeD" + column)->value(), time);
        QSpinBox *delayBox = ui().tabWidget->findChild<QSpinBox *>("labelDelayD" + column);
        QCOMPARE(delayBox->value(), delay);
        // The delay is capped at the phase's 10 minutes, 600 seconds, minus the dosage time, e.g.
        // 600 − 30 = 570 for column 3.
        QCOMPARE(delayBox->maximum(), 600 - time);
    }
    // All five dosages stay in the phase, including the two the panel cannot show.
    QCOMPARE(program()->phases().at(1)->dosages().size(), 5);
    QVERIFY(!modified());

    // They are written back as they are.
    editComments();
    click(ui().buttonSaveProgram);
    const QByteArray file = WindowFixture::fileBytes(program()->path());
    // Saving writes the extra columns back unchanged.
    QVERIFY(file.contains(">0</dosage>"));
    QVERIFY(file.contains(">15</dosage>"));
}

void TestProgramsTab::delayMaximum_data() {
    // The delay maximum is 60 × phaseTime − dosageTime, never below 0, and the shown delay is kept
    // within 0 to that maximum.
    QTest::addColumn<int>("phaseTime");
    QTest::addColumn<int>("dosageTime");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shown");
    // 600 − 30 = 570; a stored 500 fits and is shown.
    QTest::newRow("10 minutes, 30 seconds") << 10 << 30 << 500 << 570 << 500;
    QTest::newRow("stored delay past the maximum") << 10 << 30 << 900 << 570 << 570;
    // 60 − 99 is negative, so the maximum is 0 and 0 is shown.
    QTest::newRow("dosage longer than the phase") << 1 << 99 << 5 << 0 << 0;
    // 120 − 10 = 110; the stored −20 is shown as 0.
    QTest::newRow("negative delay in the file") << 2 << 10 << -20 << 110 << 0;
}

void TestProgramsTab::delayMaximum() {
    QFETCH(int, phaseTime);
    QFETCH(int, dosageTime);
    QFETCH(int, delay);
    QFETCH(int, maximum);
    QFETCH(int, shown);
    Phase *phase = washingPhase(40, phaseTime);
    phase->addDosage(2, delay, DosageStart::SecurityLevel, dosageTime);
    openProgram({phase});

    QCOMPARE(ui().labelDelayD2->minimum(), 0);
    QCOMPARE(ui().labelDelayD2->maximum(), maximum);
    QCOMPARE(ui().labelDelayD2->value(), shown);
    // A column without a dosage allows the whole phase.
    QCOMPARE(ui().labelDelayD1->maximum(), 60 * phaseTime);
    // Only the display is clamped; the stored delay keeps the file's value.
    QCOMPARE(program()->phases().first()->dosages().first()->delayDosage(), delay);
}

void TestProgramsTab::spinAfterWashing() {
    Phase *washing = washingPhase(60, 12);
    // Water, hot-water and level settings differ from washingPhase's defaults, so the hidden
    // washing frame can be checked for them after the spin phase is shown.
    washing->setWaterOutput(WaterOutput::T1);
    washing->setInputHotWater(true);
    washing->setLevel(PhaseLevel::Maximum);
    washing->addDosage(4, 10, DosageStart::TargetTemperature, 20);
    Phase *spin = spinPhase(SpinSpeed::Medium, 7);
    openProgram({washing, spin});
    press(1);

    QVERIFY(ui().frame_washing->isHidden());
    QVERIFY(!ui().frame_spinning->isHidden());
    QCOMPARE(ui().background_frame->styleSheet(), programsBackground);
    // The spin frame has its own background, while background_frame goes back to the plain
    // programs picture.
    QCOMPARE(ui().background_frame_2->styleSheet(), centrifugado.arg("fondoCentrifugado.png"));
    QCOMPARE(ui().labelNumPhase2->text(), QStringLiteral("02"));
    QCOMPARE(ui().labelPhaseName2->text(), QStringLiteral("SPIN MEDIUM"));
    QCOMPARE(ui().labelTime2->value(), 7);
    QCOMPARE(ui().buttonSpeed_2->styleSheet(), washingPicture("iconoVelocidad3.png"));
    QCOMPARE(ui().labelSpeed_2->text(), QStringLiteral("3"));
    QCOMPARE(ui().buttonStopProgramSpinning->styleSheet(), washingPicture("botonStatus4_2.png"));
    QCOMPARE(ui().buttonOptimalDistribution->styleSheet(),
             centrifugado.arg("botonCentrifugado2_1.png"));
    QCOMPARE(ui().buttonLoosenClumps->styleSheet(), centrifugado.arg("botonCentrifugado3_2.png"));

    // The hidden washing frame keeps the washing phase.
    QCOMPARE(ui().labelTime->value(), 12);
    QCOMPARE(ui().labelTemperature->value(), 60);
    QCOMPARE(ui().labelLevel->text(), QStringLiteral("5"));
    QCOMPARE(ui().buttonLevel->styleSheet(), washingPicture("iconoNivel5.png"));
    QCOMPARE(ui().buttonWaterOutput_4->styleSheet(), washingPicture("botonWaterUnload4_2.png"));
    QCOMPARE(ui().buttonWaterOutput->styleSheet(), washingPicture("botonWaterUnload1_1.png"));
    QCOMPARE(ui().buttonWaterInputHot->styleSheet(), washingPicture("botonWaterLoad2_2.png"));
    QCOMPARE(ui().buttonWaterInputCold->styleSheet(), washingPicture("botonWaterLoad1_1.png"));
    // Column 4 started on TargetTemperature keeps state 3, the same mapping as dosageColumns.
    QCOMPARE(window().windowState().doseStartStates[3], 3);
    QCOMPARE(ui().labelTimeD4->value(), 20);
    QVERIFY(!modified());
}

void TestProgramsTab::kindlessPhaseShowsItsOwnValues() {
    Phase *kindless = washingPhase(30, 9);
    // A phase of no known type is shown in the washing frame with its own values.
    kindless->setPhaseType(PhaseType::NotExisting);
    kindless->setSpeedWashing(WashingSpeed::High);
    openProgram({spinPhase(2), kindless});
    press(1);

    QVERIFY(!ui().frame_washing->isHidden());
    QVERIFY(ui().frame_spinning->isHidden());
    // Unlike a washing phase, it sets no washing background on background_frame_2.
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());
    QCOMPARE(ui().labelNumPhase->text(), QStringLiteral("02"));
    // The caption is built from its temperature as for a washing phase, with WashingSpeed::High
    // shown as "4".
    QCOMPARE(ui().labelPhaseName->text(), QStringLiteral("WASH 30"));
    QCOMPARE(ui().labelTime->value(), 9);
    QCOMPARE(ui().labelSpeed->text(), QStringLiteral("4"));
    QVERIFY(!modified());
}

void TestProgramsTab::libraryPhase() {
    fixture.makeWindow();
    Phase *spin = spinPhase(SpinSpeed::Maximum, 4);
    spin->setPhaseName(QStringLiteral("<b>Fast</b> spin"));
    spin->setComments(QStringLiteral("Spin comments"));
    // The test keeps both phases; they are never added to a program.
    std::unique_ptr<Phase> spinOwner(spin);
    std::unique_ptr<Phase> kindless(washingPhase(45, 8));
    kindless->setPhaseType(PhaseType::NotExisting);
    kindless->setPhaseName(QStringLiteral("No kind"));
    kindless->addDosage(6, 0, DosageStart::TargetLevel, 5);

    // Calls the window's paint_phase by name through the meta-object system; QVERIFY fails if no
    // invokable member with that signature exists.
    const auto paint = [&](Phase *phase) {
        QVERIFY(QMetaObject::invokeMethod(&window(), "paint_phase", Qt::DirectConnection,
                                          Q_ARG(Phase *, phase)));
    };
    paint(spin);
    // Both the name label and the comments of the Phases tab take the painted phase's values.
    QCOMPARE(ui().label_phase_name->text(), QStringLiteral("<b>Fast</b> spin"));
    QVERIFY(!ui().label_phase_name->isHidden());
    QVERIFY(ui().commentsPhases->isEnabled());
    QCOMPARE(ui().commentsPhases->toPlainText(), QStringLiteral("Spin comments"));
    QVERIFY(!ui().buttonSavePhase->isHidden());
    QVERIFY(!ui().buttonSavePhaseAs->isHidden());
    QVERIFY(ui().frame_create_new->isHidden());
    QVERIFY(!ui().buttonCreatePhase->isChecked());
    QCOMPARE(ui().background_frame->styleSheet(),
             QStringLiteral("background-image: url(:/Phases/02_Fases/fondoFases.png);"));
    QVERIFY(!ui().frame_spinning_phases->isHidden());
    QVERIFY(ui().frame_washing_phases->isHidden());
    QCOMPARE(ui().label_phaseName_phases_2->text(), QStringLiteral("<b>Fast</b> spin"));
    // The name is shown as plain text, so the tags in it appear literally instead of as bold.
    QCOMPARE(ui().label_phaseName_phases_2->textFormat(), Qt::PlainText);
    QCOMPARE(ui().labelTime2_phases->value(), 4);
    QCOMPARE(ui().labelSpeed_2_phases->text(), QStringLiteral("4"));

    paint(kindless.get());
    QVERIFY(!ui().frame_washing_phases->isHidden());
    QVERIFY(ui().frame_spinning_phases->isHidden());
    // A phase of no known type is painted in the washing frame of the Phases tab, with the washing
    // background.
    QCOMPARE(ui().background_frame_2->styleSheet(), washingPicture("fondoLavado.png"));
    QCOMPARE(ui().label_phaseName_phases->text(), QStringLiteral("No kind"));
    QCOMPARE(ui().labelTime_phases->value(), 8);
    QCOMPARE(ui().labelTemperature_phases->value(), 45);
    QCOMPARE(ui().doseButtonActive6_phases->styleSheet(), washingPicture("botonDosis_2.png"));
    QCOMPARE(ui().label_dosage_phases_6->styleSheet(), QStringLiteral("color: black;"));
    // The Phases tab keeps its own start-state array: column 6 started on TargetLevel gives state
    // 2 there, while the Programs array keeps 1.
    QCOMPARE(window().windowState().doseStartStates_phases[5], 2);
    QCOMPARE(window().windowState().doseStartStates[5], 1);
    // A phase without comments clears the text left by the phase painted before.
    QCOMPARE(ui().commentsPhases->toPlainText(), QString());
    // The Programs tab is left alone.
    QVERIFY(ui().frame_washing->isHidden());
    // Painting a library phase does not mark the phase library modified.
    QVERIFY(!window().windowState().phaseLibraryModified);
}

// Creates the application object and runs every private slot of the class in order.
QTEST_MAIN(TestProgramsTab)
#include "tst_programstab.moc"
