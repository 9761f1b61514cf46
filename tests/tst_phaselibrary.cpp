/*
 * Drives the main window's phase library tab through real mouse clicks and scripted dialog
 * answers, then checks both the widgets and the phase files on disk. Each test writes its phase
 * files first with writePhase or writeLibrary, then opens the window, which reads that folder, and
 * switches to the library tab. The fixture's dialogs object hands out queued answers to questions,
 * save-file dialogs and warnings, so every answer must be queued before the click that raises it.
 * The library's phases and the window's state flags are read through WindowTest and compared with
 * what the rows and panel show.
 */
#include "tabbackgrounds.h"
#include "windowtest.h"

#include <dosage.h>
#include <phase.h>
#include <programliterals.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace PhaseType;

// Wording of the question raised when the user leaves one edited phase; dialog texts are compared
// against it exactly.
const QString unsavedQuestion
    = QStringLiteral("There are unsaved changes in phase, do you wish to save them?");

// Places a bare file name in the phase document folder, the same folder the window lists and the
// save dialog opens in.
QString phaseFile(const QString &fileName) {
    return WindowFixture::documentPath(DocumentKind::Phase, fileName);
}

// A phase file of the library folder; its time tells it apart from the others.
void writePhase(const QString &fileName, int type, int time, double temperature = 40) {
    Phase phase;
    phase.setPhaseType(type);
    phase.setTime(time);
    phase.setTemperature(temperature);
    // Level and both speeds are the same for every file written here, so phases differ only in
    // type, time and temperature.
    phase.setLevel(2);
    phase.setSpeedWashing(2);
    phase.setSpeedSpin(3);
    phase.setPath(phaseFile(fileName));
    // On failure QVERIFY returns from this helper only; the failure is still recorded for the
    // calling test.
    QVERIFY(FileManager().writePhase(&phase));
}

// Files A.phs, B.phs, ... of these types, read in this order; phase i has the time i + 1.
void writeLibrary(const QList<int> &types) {
    // For {Washing, Rinse} this writes A.phs of type Washing with time 1, then B.phs of type Rinse
    // with time 2. The letters sort in list order, and the window lists files by name, so row i
    // holds phase i.
    for (int i = 0; i < types.size(); ++i)
        writePhase(QString(QChar('A' + i)) + QStringLiteral(".phs"), types.at(i), i + 1);
}

// Reads a file with a fresh FileManager, apart from the window's own phases, so a check sees what
// was really written; the unique_ptr owns and frees the result.
std::unique_ptr<Phase> phaseOnDisk(const QString &path) {
    return std::unique_ptr<Phase>(FileManager().readPhase(path));
}

// Library files that give no phase of their own: a program, two phases, a phase cut off.
QMap<QString, QByteArray> writeFilesOfNoPhase() {
    // Three contents that do not amount to a single phase: a phase inside a program, two phases in
    // one file, and a document cut off mid-tag. The names start with B, C and D so they sort after
    // A.phs.
    const QMap<QString, QByteArray> files {
        {QStringLiteral("B_program.phs"),
         "<program name=\"Cotton\"><phase><time>5</time></phase></program>"},
        {QStringLiteral("C_two.phs"), "<library><phase><time>7</time></phase><phase/></library>"},
        {QStringLiteral("D_cut.phs"), "<phase comments=\"cut\"><time>4</ti"},
    };
    // The map's keys are the file names and its values the exact bytes, kept so tests can later
    // compare each file byte for byte.
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile written(phaseFile(file.key()));
        // A failed open or a short write returns an empty map; callers catch that by checking the
        // size is 3.
        if (!written.open(QIODevice::WriteOnly) || written.write(file.value()) != file->size())
            return {};
    }
    return files;
}

// Expected style sheet of type filter button 1 to 5, with suffix 2 when on and 1 when off; button
// 3 on gives botonTipoFase3_2.png.
QString filterPicture(int button, bool on) {
    return QStringLiteral("background-image: url(:/Phases/02_Fases/botonTipoFase%1_%2.png);")
        .arg(button)
        .arg(on ? 2 : 1);
}

// Same scheme for the kind buttons of the new-phase pop-up, whose pictures sit in a subfolder.
QString kindPicture(int button, bool on) {
    return QStringLiteral("background-image: url(:/Phases/02_Fases/NUEVA_SELECCION_FASE/"
                          "botonTipoFase%1_%2.png);")
        .arg(button)
        .arg(on ? 2 : 1);
}

} // namespace

// Each slot with a _data partner runs once for every row that partner adds, with setUp and
// tearDown around every row.
class TestPhaseLibrary : public QObject
{
    Q_OBJECT

private slots:
    // start runs once for the whole run; init and cleanup wrap every test function and every data
    // row, so each starts from a fresh fixture.
    void initTestCase() { WindowFixture::start(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void startShowsEveryPhaseUnselected();
    void pressQuestion_data();
    void pressQuestion();
    void pressAfterNoDropsNewPhase();
    void saveNewPhaseTakesTheFileName();
    void failedSaveKeepsThePhase_data();
    void failedSaveKeepsThePhase();
    void saveAsLeavesTheOldFile();
    void phaseLeftUnsavedStaysModified_data();
    void phaseLeftUnsavedStaysModified();
    void savedOverAnotherPhase_data();
    void savedOverAnotherPhase();
    void saveAllWithACancelledDialog();
    void filesOfNoPhaseKeptOnExit();
    void filesOfNoPhaseNotSavedOver_data();
    void filesOfNoPhaseNotSavedOver();
    void fileOfNoPhaseRemoved_data();
    void fileOfNoPhaseRemoved();
    void deletePhase_data();
    void deletePhase();
    void deleteTheOnlyPhase();
    void deleteClickedInBursts_data();
    void deleteClickedInBursts();
    void filterOnAndOff();
    void filterAfterRebuilds();
    void reReadRefillsOrRebuilds();
    void nameAndCommentsLimits();
    void nothingWithoutACurrentRow();
    void rowTemperatures_data();
    void rowTemperatures();

    void newPhaseDefaults_data();
    void newPhaseDefaults();
    void kindChoiceStaysExclusive();
    void okTwice();
    void openingSettlesEdits_data();
    void openingSettlesEdits();
    void cancel_data();
    void cancel();

private:
    MainWindow &openWindow();
    MainWindowForm &ui() { return fixture.ui(); }
    WindowState &state() { return WindowTest::state(*fixture.window); }
    // The library's own phase objects, not the list rows; tests set fields on them directly, the
    // way the value controls would, and the window sees the change through these same objects.
    QList<Phase *> phases() { return WindowTest::phaseLibrary(*fixture.window)->phases(); }
    QListWidget *list() { return ui().listWidgetPhaseLibrary; }
    // Maps filter number 1 to 5 onto its button; any other number fails the list's range check.
    QPushButton *filterButton(int number) {
        return QList<QPushButton *> {ui().pushButtonPhaseType1, ui().pushButtonPhaseType2,
                                     ui().pushButtonPhaseType3, ui().pushButtonPhaseType4,
                                     ui().pushButtonPhaseType5}
            .at(number - 1);
    }
    void pressRow(int row);
    QStringList rowNames();
    QList<int> visibleRows();
    void createPhase(int kindButton);

    WindowFixture fixture;
};

// The window reads the library while it is built here, so every file a test needs must be written
// before this call.
MainWindow &TestPhaseLibrary::openWindow() {
    MainWindow &window = fixture.makeWindow();
    window.show();
    // The language change that the start-up posted arrives before the user can act.
    QApplication::processEvents();
    // Index 1 is the tab holding the phase library widgets that every test checks.
    ui().tabWidget->setCurrentIndex(1);
    return window;
}

// A real mouse press, as the user gives it.
void TestPhaseLibrary::pressRow(int row) {
    QListWidgetItem *item = list()->item(row);
    QVERIFY(item);
    // Scrolling first keeps the item's rectangle inside the viewport, so the press lands on that
    // item and not on empty space.
    list()->scrollToItem(item);
    const QPoint centre = list()->visualItemRect(item).center();
    // The list view takes mouse events on its viewport, so both press and release go there, at the
    // item's centre.
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, centre);
}

// Names come from the label inside each row's widget, not from the item text; a row with no widget
// gives an empty string, keeping one entry per row.
QStringList TestPhaseLibrary::rowNames() {
    QStringList names;
    for (int row = 0; row < list()->count(); ++row) {
        QWidget *widget = list()->itemWidget(list()->item(row));
        names.append(widget ? widget->findChild<QLabel *>("label_phase_name")->text() : QString());
    }
    return names;
}

// Rows hidden by the type filter are left out; with the washing filter on over Washing, Rinse,
// Washing the result is {0, 2}.
QList<int> TestPhaseLibrary::visibleRows() {
    QList<int> rows;
    for (int row = 0; row < list()->count(); ++row) {
        if (!list()->item(row)->isHidden())
            rows.append(row);
    }
    return rows;
}

// Kind buttons 1 to 5 are soaking, pre-washing, washing, rinse and spinning. With unsaved edits in
// the library, opening the pop-up asks the unsaved question first, so callers queue that answer
// beforehand.
void TestPhaseLibrary::createPhase(int kindButton) {
    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    const QList<QPushButton *> kinds {
        ui().button_new_soaking_phase, ui().button_new_pre_washing_I_phase,
        ui().button_new_washing_phase, ui().button_new_rinse_phase, ui().button_new_spinning_phase};
    QTest::mouseClick(kinds.at(kindButton - 1), Qt::LeftButton);
    QTest::mouseClick(ui().button_create_new_phase_ok, Qt::LeftButton);
}

void TestPhaseLibrary::startShowsEveryPhaseUnselected() {
    // The underscore shows as a space and the @ as a degree sign; rows sort by file name, so Cold
    // spin comes first.
    writePhase(QStringLiteral("Hot_rinse@60.phs"), Rinse, 4);
    writePhase(QStringLiteral("Cold_spin.phs"), Spin, 6, 0);
    openWindow();

    QCOMPARE(rowNames(), (QStringList {"Cold spin", "Hot rinse" + QString(QChar(0x00B0)) + "60"}));
    // Nothing is selected at start, which also leaves the comments field disabled and the library
    // unmodified.
    QCOMPARE(list()->currentRow(), -1);
    QCOMPARE(list()->item(0)->sizeHint(), QSize(284, 54));
    QVERIFY(!ui().commentsPhases->isEnabled());
    QVERIFY(!state().phaseLibraryModified);
}

// modified and lastEdited set the window state before row 3 is pressed; answers are queued for the
// question; timeOnDisk is what B.phs holds afterwards and timeInMemory what phase 1 holds.
void TestPhaseLibrary::pressQuestion_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("lastEdited");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("timeOnDisk");
    QTest::addColumn<int>("timeInMemory");
    QTest::addColumn<bool>("modifiedAfter");

    using Answers = QList<bool>;
    // Phase 1 (time 2) is edited to 42; then row 3 is pressed.
    QTest::newRow("not modified") << false << 1 << Answers {} << 2 << 42 << false;
    // Pressing the row that was last edited asks nothing, writes nothing and keeps the flag.
    QTest::newRow("edited row pressed again") << true << 3 << Answers {} << 2 << 42 << true;
    // Yes writes phase 1's time 42 into B.phs and clears the flag.
    QTest::newRow("other row, Yes") << true << 1 << Answers {true} << 42 << 42 << false;
    // No reads the files again, so phase 1 returns to the time 2 of B.phs, and the flag clears.
    QTest::newRow("other row, No") << true << 1 << Answers {false} << 2 << 2 << false;
}

void TestPhaseLibrary::pressQuestion() {
    QFETCH(bool, modified);
    QFETCH(int, lastEdited);
    QFETCH(QList<bool>, answers);
    QFETCH(int, timeOnDisk);
    QFETCH(int, timeInMemory);
    QFETCH(bool, modifiedAfter);

    writeLibrary({Washing, Rinse, Soaking, Spin, PreWashing});
    openWindow();
    // This first press selects lastEdited; when that is 3, the later press on row 3 is a press on
    // the row already edited.
    pressRow(lastEdited);
    phases().at(1)->setTime(42);
    // The state is set by hand so that the data row, not the edit, decides whether the window sees
    // unsaved changes.
    state().phaseLibraryModified = modified;
    state().lastEditedLibraryRow = lastEdited;
    for (bool yes : answers)
        fixture.dialogs.answerQuestion(yes);

    pressRow(3);

    // The question appears exactly once when an answer was queued, and not at all otherwise.
    QCOMPARE(fixture.dialogs.texts(),
             answers.isEmpty() ? QStringList() : QStringList {unsavedQuestion});
    QCOMPARE(phaseOnDisk(phaseFile("B.phs"))->time(), timeOnDisk);
    QCOMPARE(state().phaseLibraryModified, modifiedAfter);
    QCOMPARE(state().lastEditedLibraryRow, lastEdited);
    QCOMPARE(phases().at(1)->time(), timeInMemory);
    // Phase 3, a spin phase, is shown.
    QCOMPARE(list()->currentRow(), 3);
    // Row 3 is D.phs, a spin phase; the panel shows its file's base name and the spin frame and
    // background.
    QCOMPARE(ui().label_phase_name->text(), QStringLiteral("D"));
    QVERIFY(ui().frame_spinning_phases->isVisibleTo(fixture.window.get()));
    QCOMPARE(ui().background_frame_2->styleSheet(), TabBackgrounds::spinPanel());
}

void TestPhaseLibrary::pressAfterNoDropsNewPhase() {
    writeLibrary({Washing, Rinse});
    openWindow();
    // The new soaking phase is appended as row 2 and recorded as the last edited row.
    createPhase(1);
    QCOMPARE(list()->count(), 3);
    QCOMPARE(state().lastEditedLibraryRow, 2);
    // An edit of phase 0, as its value controls make it.
    list()->setCurrentRow(0);
    phases().at(0)->setTime(30);
    // Marking row 0 as edited makes the coming press on row 2 a press on another row, which asks;
    // No is queued.
    state().lastEditedLibraryRow = 0;
    fixture.dialogs.answerQuestion(false);

    // The new phase's row: it had no file, so the re-read leaves no phase for it.
    pressRow(2);

    // Only A and B come back from disk; the pressed row no longer exists, so nothing is current,
    // the panel is hidden and phase 0 has time 1 from A.phs again.
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->currentRow(), -1);
    QCOMPARE(phases().at(0)->time(), 1);
    QVERIFY(ui().label_phase_name->isHidden());
    QVERIFY(ui().frame_washing_phases->isHidden());
    QVERIFY(ui().buttonSavePhase->isHidden());
    QVERIFY(!ui().commentsPhases->isEnabled());
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());
    QVERIFY(!state().phaseLibraryModified);
}

void TestPhaseLibrary::saveNewPhaseTakesTheFileName() {
    writeLibrary({Washing});
    openWindow();
    // A new rinse phase at row 1 has the path NEW_PHASE, so Save asks for a file name instead of
    // writing in place.
    createPhase(4);
    const QString chosen = phaseFile(QStringLiteral("Hot_rinse@60.phs"));
    fixture.dialogs.answerSaveFile(chosen);

    QTest::mouseClick(ui().buttonSavePhase, Qt::LeftButton);

    // The name shown is derived from the chosen file: underscore to space, @ to degree sign,
    // extension dropped.
    const QString name = QStringLiteral("Hot rinse") + QChar(0x00B0) + QStringLiteral("60");
    // The last recorded dialog call is the save dialog, checked for its title, starting folder and
    // filter.
    const ScriptedDialogs::Call &call = fixture.dialogs.calls.last();
    QCOMPARE(call.title, QStringLiteral("Save as..."));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::Phase));
    QCOMPARE(call.filter, QStringLiteral("Phase file (*.phs)"));
    QCOMPARE(phases().at(1)->path(), chosen);
    QCOMPARE(phases().at(1)->phaseName(), name);
    QCOMPARE(ui().label_phase_name->text(), name);
    QCOMPARE(rowNames().at(1), name);
    // The panel's title no longer shows the marker.
    QCOMPARE(ui().label_phaseName_phases->text(), name);
    // The file written holds the rinse type the phase was created with.
    QCOMPARE(phaseOnDisk(chosen)->phaseType(), int(Rinse));
    QVERIFY(!state().phaseLibraryModified);

    // From now on Save writes in place, without a dialog.
    phases().at(1)->setTime(9);
    QTest::mouseClick(ui().buttonSavePhase, Qt::LeftButton);
    QCOMPARE(phaseOnDisk(chosen)->time(), 9);
}

void TestPhaseLibrary::failedSaveKeepsThePhase_data() {
    QTest::addColumn<bool>("newPhase");
    QTest::addColumn<bool>("saveAs");

    QTest::newRow("save of a new phase") << true << false;
    QTest::newRow("save in place") << false << false;
    QTest::newRow("save as") << false << true;
}

void TestPhaseLibrary::failedSaveKeepsThePhase() {
    QFETCH(bool, newPhase);
    QFETCH(bool, saveAs);

    writeLibrary({Washing});
    openWindow();
    if (newPhase) {
        // A new washing phase has no file, so Save goes through the file dialog.
        createPhase(3);
    } else {
        pressRow(0);
        // With the flag set, Save on row 0 writes in place to A.phs.
        state().phaseLibraryModified = true;
    }
    Phase *phase = phases().last();
    const QString path = phase->path();
    const QString name = phase->phaseName();
    // A folder that does not exist cannot take the file; neither can a file that is a folder.
    if (newPhase || saveAs)
        fixture.dialogs.answerSaveFile(QDir(fixture.work).filePath("missing/folder/Kept.phs"));
    else
        QVERIFY(QFile::remove(path) && QDir().mkpath(path));
    // The warning that reports the failure is answered so the click can return.
    fixture.dialogs.answerWarning();

    QTest::mouseClick(saveAs ? ui().buttonSavePhaseAs : ui().buttonSavePhase, Qt::LeftButton);

    QCOMPARE(fixture.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    // After the failure the phase keeps its old path and name, and the library stays modified.
    QCOMPARE(phase->path(), path);
    QCOMPARE(phase->phaseName(), name);
    QCOMPARE(ui().label_phase_name->text(), name);
    QCOMPARE(rowNames().last(), name);
    QVERIFY(state().phaseLibraryModified);
}

void TestPhaseLibrary::phaseLeftUnsavedStaysModified_data() {
    QTest::addColumn<QString>("command");
    // Each value is a button's object name, found on the window with findChild when clicked.
    QTest::newRow("save") << QStringLiteral("buttonSavePhase");
    QTest::newRow("save as") << QStringLiteral("buttonSavePhaseAs");
    QTest::newRow("delete") << QStringLiteral("buttonDeletePhase");
    QTest::newRow("new phase, saved") << QStringLiteral("buttonCreatePhase");
}

// A phase whose write failed while leaving it keeps the library modified, whatever the user
// then does with another phase; else its edit would go unasked when the window closes.
void TestPhaseLibrary::phaseLeftUnsavedStaysModified() {
    QFETCH(QString, command);
    // Row 2, C.phs, is edited to 30, then C.phs is turned into a folder; the Yes to the question
    // raised by pressing row 0 fails and is answered with a warning.
    writeLibrary({Washing, Washing, Washing});
    openWindow();
    pressRow(2);
    phases().at(2)->setTime(30);
    state().phaseLibraryModified = true;
    state().lastEditedLibraryRow = 2;
    const QString blocked = phaseFile(QStringLiteral("C.phs"));
    QVERIFY(QFile::remove(blocked) && QDir().mkpath(blocked));
    fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerWarning();
    pressRow(0);
    QVERIFY(state().phaseLibraryModified);

    if (command == QLatin1String("buttonCreatePhase")) {
        // The pop-up tries all once more; the new phase is then saved on its own, as Save As.
        fixture.dialogs.answerQuestion(true);
        fixture.dialogs.answerWarning();
        createPhase(3);
        // From here the new phase is handled as a Save As of the current row.
        command = QStringLiteral("buttonSavePhaseAs");
    }
    if (command == QLatin1String("buttonSavePhaseAs"))
        fixture.dialogs.answerSaveFile(phaseFile(QStringLiteral("Other.phs")));
    // The current row here is row 0, or the new phase in the last data row.
    QTest::mouseClick(fixture.window->findChild<QPushButton *>(command), Qt::LeftButton);

    QVERIFY(state().phaseLibraryModified);
    // Whatever the command did to the rows, lastEditedLibraryRow still points at the phase holding
    // the unsaved 30.
    QCOMPARE(phases().at(state().lastEditedLibraryRow)->time(), 30);
    // No to the closing question lets the window close; the asserted text shows the question
    // covered the whole library.
    fixture.dialogs.answerQuestion(false);
    QVERIFY(fixture.window->close());
    QCOMPARE(
        fixture.dialogs.texts().last(),
        QStringLiteral("There are unsaved changes in phase library, do you wish to save them?"));
}

void TestPhaseLibrary::savedOverAnotherPhase_data() {
    QTest::addColumn<bool>("newPhase");
    QTest::newRow("save as") << false;
    QTest::newRow("new phase, saved on leaving it") << true;
}

// Saved over the file of another library phase, a phase takes that phase's place; the stale
// one, written again when all are saved, would silently undo the save.
void TestPhaseLibrary::savedOverAnotherPhase() {
    QFETCH(bool, newPhase);
    writeLibrary({Washing, Washing, Washing});
    openWindow();
    const QString target = phaseFile(QStringLiteral("B.phs"));
    if (newPhase) {
        // A new washing phase D at row 3 gets time 44; pressing row 0 asks, and Yes saves it
        // through the dialog onto B.phs.
        createPhase(3);
        phases().last()->setTime(44);
        fixture.dialogs.answerQuestion(true);
        fixture.dialogs.answerSaveFile(target);
        pressRow(0);
    } else {
        pressRow(0);
        phases().at(0)->setTime(44);
        fixture.dialogs.answerSaveFile(target);
        QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);
    }

    QCOMPARE(phaseOnDisk(target)->time(), 44);
    // For the new phase the stale B row goes and the saved phase, now named B, stays last, giving
    // A, C, B. For Save As, A's row becomes B and the old B row goes, giving B, C.
    const QStringList expected = newPhase ? QStringList {"A", "C", "B"} : QStringList {"B", "C"};
    QCOMPARE(rowNames(), expected);
    QCOMPARE(phases().size(), expected.size());
    // The current row still holds the phase pressed or saved: A for the new phase, B for the Save
    // As.
    QCOMPARE(phases().at(list()->currentRow())->phaseName(),
             QString::fromLatin1(newPhase ? "A" : "B"));
    // Forcing the flag makes closing save every phase, the step that would rewrite B.phs from a
    // stale phase.
    state().phaseLibraryModified = true;
    fixture.dialogs.answerQuestion(true);
    QVERIFY(fixture.window->close());
    QCOMPARE(phaseOnDisk(target)->time(), 44);
}

void TestPhaseLibrary::filesOfNoPhaseKeptOnExit() {
    writeLibrary({Washing});
    const QMap<QString, QByteArray> files = writeFilesOfNoPhase();
    QCOMPARE(files.size(), 3);
    openWindow();
    // Listed like unreadable files: no name, no file to save to.
    QCOMPARE(rowNames(), (QStringList {"A", "", "", ""}));
    // Rows 1 to 3 have empty paths, so saving all on close has no file to write for them.
    for (int row = 1; row < 4; ++row)
        QVERIFY(phases().at(row)->path().isEmpty());

    pressRow(0);
    phases().at(0)->setTime(20);
    state().phaseLibraryModified = true;
    // Yes to the closing question saves all; A.phs gets time 20.
    fixture.dialogs.answerQuestion(true);
    QVERIFY(fixture.window->close());

    QCOMPARE(phaseOnDisk(phaseFile("A.phs"))->time(), 20);
    // The three files stay exactly as written, byte for byte.
    for (auto file = files.begin(); file != files.end(); ++file)
        QCOMPARE(WindowFixture::fileBytes(phaseFile(file.key())), file.value());
}

void TestPhaseLibrary::filesOfNoPhaseNotSavedOver_data() {
    QTest::addColumn<QString>("target");
    // The name the file dialog gives, when not the target's own; a link to the target when
    // made after the start.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("newPhase");
    QTest::newRow("save as over a program") << "B_program.phs" << QString() << false << false;
    QTest::newRow("save as over two phases") << "C_two.phs" << QString() << false << false;
    QTest::newRow("save as over a cut-off phase") << "D_cut.phs" << QString() << false << false;
    // The answer passes through phaseFile, so the dialog returns a path with .. and . segments
    // meant to name the same file.
    QTest::newRow("save as over a program, spelled otherwise")
        << "B_program.phs" << QStringLiteral("../Phase_Library/./B_program.phs") << false << false;
    // With link true the test makes Link.phs point at the target after the window has read the
    // folder.
    QTest::newRow("save as through a link to a program")
        << "B_program.phs" << QStringLiteral("Link.phs") << true << false;
    QTest::newRow("new phase saved on exit over a program")
        << "B_program.phs" << QString() << false << true;
}

// Another phase saved under the name of such a file does not replace it: the user is told the
// save failed, and the phase keeps its own file, or stays new.
void TestPhaseLibrary::filesOfNoPhaseNotSavedOver() {
    QFETCH(QString, target);
    QFETCH(QString, answer);
    QFETCH(bool, link);
    QFETCH(bool, newPhase);
    // An empty answer means the dialog returns the target's own name.
    if (answer.isEmpty())
        answer = target;
    writeLibrary({Washing});
    const QMap<QString, QByteArray> files = writeFilesOfNoPhase();
    QCOMPARE(files.size(), 3);
    openWindow();
    if (link)
        QVERIFY(QFile::link(phaseFile(target), phaseFile(answer)));
    if (newPhase)
        createPhase(3);
    else
        pressRow(0);
    // The phase being saved: the new one when newPhase, else row 0.
    Phase *phase = phases().at(list()->currentRow());
    const QString path = phase->path();

    // For a new phase the closing question comes first, then the save dialog for that phase.
    if (newPhase)
        fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerSaveFile(phaseFile(answer));
    fixture.dialogs.answerWarning();
    // Closing is refused because the new phase could not be saved, so the window stays open.
    if (newPhase)
        QVERIFY(!fixture.window->close());
    else
        QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);

    QCOMPARE(fixture.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    // The target keeps its original bytes and the phase keeps its own path, NEW_PHASE or A.phs.
    QCOMPARE(WindowFixture::fileBytes(phaseFile(target)), files.value(target));
    QCOMPARE(phase->path(), path);
    // A Save As of the unmodified row 0 leaves the flag false; the unsaved new phase keeps it
    // true.
    QCOMPARE(state().phaseLibraryModified, newPhase);
}

void TestPhaseLibrary::fileOfNoPhaseRemoved_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("newPhase");
    QTest::newRow("save as onto a new name") << "Fresh.phs" << false;
    QTest::newRow("save as onto the removed file's name") << "B_program.phs" << false;
    QTest::newRow("new phase saved on exit onto a new name") << "Fresh.phs" << true;
    QTest::newRow("new phase saved on exit onto the removed file's name")
        << "B_program.phs" << true;
}

// Once such a file has gone, its name and every other are free again: the guard holds only
// for a file that is there.
void TestPhaseLibrary::fileOfNoPhaseRemoved() {
    QFETCH(QString, target);
    QFETCH(bool, newPhase);
    writeLibrary({Washing});
    QCOMPARE(writeFilesOfNoPhase().size(), 3);
    openWindow();
    // Removed after the window read the folder, so the library still lists a row for it.
    QVERIFY(QFile::remove(phaseFile(QStringLiteral("B_program.phs"))));
    // A new spin phase, or row 0 of type Washing; both get time 20.
    if (newPhase)
        createPhase(5);
    else
        pressRow(0);
    Phase *phase = phases().at(list()->currentRow());
    phase->setTime(20);
    state().phaseLibraryModified = true;

    if (newPhase)
        fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerSaveFile(phaseFile(target));
    // Closing with Yes saves the new phase through the queued dialog.
    if (newPhase) {
        QVERIFY(fixture.window->close());
    } else {
        QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);
        QCOMPARE(phase->path(), phaseFile(target));
        QVERIFY(!state().phaseLibraryModified);
    }

    // Every queued answer was used and no warning was raised.
    QVERIFY(fixture.dialogs.allAnswered());
    QVERIFY(!fixture.dialogs.texts().contains(QStringLiteral("The file could not be saved.")));
    QCOMPARE(phaseOnDisk(phaseFile(target))->time(), 20);
    // The type shows which phase was written: spin for the new one, washing for A.
    QCOMPARE(phaseOnDisk(phaseFile(target))->phaseType(), int(newPhase ? Spin : Washing));
    if (newPhase)
        return;

    // The file written holds a phase of the library now: saving onto it again is no overwrite
    // of a file of another kind.
    phase->setTime(30);
    state().phaseLibraryModified = true;
    fixture.dialogs.answerSaveFile(phaseFile(target));
    QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);
    QVERIFY(fixture.dialogs.allAnswered());
    QCOMPARE(phaseOnDisk(phaseFile(target))->time(), 30);
    QVERIFY(!state().phaseLibraryModified);
}

void TestPhaseLibrary::saveAsLeavesTheOldFile() {
    writeLibrary({Washing, Spin});
    openWindow();
    pressRow(0);
    phases().at(0)->setTime(20);
    state().phaseLibraryModified = true;
    fixture.dialogs.answerSaveFile(phaseFile(QStringLiteral("Long_wash.phs")));

    QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);

    QVERIFY(!state().phaseLibraryModified);
    // A's row is renamed in place; the list is not re-sorted until the next read.
    QCOMPARE(rowNames(), (QStringList {"Long wash", "B"}));
    QCOMPARE(ui().label_phaseName_phases->text(), QStringLiteral("Long wash"));
    // Save As writes the new file only; A.phs keeps its time 1.
    QCOMPARE(phaseOnDisk(phaseFile("A.phs"))->time(), 1);
    QCOMPARE(phaseOnDisk(phaseFile("Long_wash.phs"))->time(), 20);

    // Called by name, so reReadAllPhaseLibrary must be a slot or invokable; the read lists A.phs
    // again and sorts Long wash after B.
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "reReadAllPhaseLibrary"));
    QCOMPARE(rowNames(), (QStringList {"A", "B", "Long wash"}));
}

void TestPhaseLibrary::saveAllWithACancelledDialog() {
    writeLibrary({Washing, Spin});
    openWindow();
    createPhase(1);
    // Opening the pop-up again saves first; the new phase's dialog is cancelled and it stays
    // unsaved, with the library modified at its row.
    fixture.dialogs.answerQuestion(true);
    // An empty string from the save dialog is a cancelled dialog.
    fixture.dialogs.answerSaveFile(QString());
    createPhase(5);
    QCOMPARE(list()->count(), 4);
    // Two unsaved new phases now sit at rows 2 and 3, the second current.
    QCOMPARE(rowNames().mid(2), (QStringList {"NEW_PHASE", "NEW_PHASE"}));
    QCOMPARE(list()->currentRow(), 3);
    QCOMPARE(state().lastEditedLibraryRow, 3);

    // Phase 0 is also edited, so saving all covers an existing file and both new phases.
    phases().at(0)->setTime(33);
    // Pressing row 1 asks; after Yes the answers go in row order: A in place without a dialog, the
    // dialog for row 2 cancelled, the one for row 3 given Final_spin.phs.
    fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerSaveFile(QString());
    fixture.dialogs.answerSaveFile(phaseFile(QStringLiteral("Final_spin.phs")));

    pressRow(1);

    QCOMPARE(phaseOnDisk(phaseFile("A.phs"))->time(), 33);
    // The cancelled new phase keeps its NEW_PHASE path and name.
    QCOMPARE(phases().at(2)->path(), QStringLiteral("NEW_PHASE"));
    QCOMPARE(phases().at(2)->phaseName(), QStringLiteral("NEW_PHASE"));
    QCOMPARE(phases().at(3)->phaseName(), QStringLiteral("Final spin"));
    QCOMPARE(rowNames().at(3), QStringLiteral("Final spin"));
    QCOMPARE(phaseOnDisk(phaseFile("Final_spin.phs"))->phaseType(), int(Spin));
    // The unsaved new phase keeps the library modified, pointing at it.
    QVERIFY(state().phaseLibraryModified);
    // The flag now points at row 2, the phase left without a file.
    QCOMPARE(state().lastEditedLibraryRow, 2);
    // The press still completes and shows row 1.
    QCOMPARE(ui().label_phase_name->text(), QStringLiteral("B"));
}

void TestPhaseLibrary::deletePhase_data() {
    // types are written as A.phs, B.phs and so on; row is deleted with filter on (0 for none);
    // fileGone removes its file first; the rest is the expected list afterwards.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QList<int>>("visibleAfter");

    const QList<int> five {Washing, Rinse, Washing, Spin, Soaking};
    // Deleting the last row makes the new last row, 3, current.
    QTest::newRow("last row") << five << 4 << 0 << false << QStringList {"A", "B", "C", "D"} << 3
                              << QList<int> {0, 1, 2, 3};
    // Deleting the first row leaves row 0 current, now holding B.
    QTest::newRow("first row") << five << 0 << 0 << false << QStringList {"B", "C", "D", "E"} << 0
                               << QList<int> {0, 1, 2, 3};
    // Washing filter on; deleting C leaves A the only washing row visible, while row 2, now D, is
    // current though hidden, and the filter stays on.
    QTest::newRow("middle row, washing filter on")
        << five << 2 << 3 << false << QStringList {"A", "B", "D", "E"} << 2 << QList<int> {0};
    // The row is dropped even though its file was already removed.
    QTest::newRow("file already gone") << five << 1 << 0 << true << QStringList {"A", "C", "D", "E"}
                                       << 1 << QList<int> {0, 1, 2, 3};
    // Row 5 is a new phase with no file; deleting it leaves the five files and makes row 4
    // current.
    QTest::newRow("new phase") << five << 5 << 0 << false << QStringList {"A", "B", "C", "D", "E"}
                               << 4 << QList<int> {0, 1, 2, 3, 4};
}

void TestPhaseLibrary::deletePhase() {
    QFETCH(QList<int>, types);
    QFETCH(int, row);
    QFETCH(int, filter);
    QFETCH(bool, fileGone);
    QFETCH(QStringList, namesAfter);
    QFETCH(int, currentAfter);
    QFETCH(QList<int>, visibleAfter);

    writeLibrary(types);
    openWindow();
    // A row equal to the file count means the new pre-washing phase created at that row.
    if (row == types.size())
        createPhase(2);
    if (filter != 0)
        QTest::mouseClick(filterButton(filter), Qt::LeftButton);
    pressRow(row);
    // Read before deleting; for the new phase it is NEW_PHASE.
    const QString path = phases().at(row)->path();
    if (fileGone)
        QVERIFY(QFile::remove(path));
    const QDir folder(DocumentFolders::folderPath(DocumentKind::Phase));
    // Listed after any removal, so only the delete's own effect shows in the comparison below.
    const QStringList filesBefore = folder.entryList(QDir::Files);

    QTest::mouseClick(ui().buttonDeletePhase, Qt::LeftButton);

    QCOMPARE(rowNames(), namesAfter);
    QCOMPARE(list()->currentRow(), currentAfter);
    QCOMPARE(ui().label_phase_name->text(), namesAfter.at(currentAfter));
    QCOMPARE(visibleRows(), visibleAfter);
    QCOMPARE(state().phaseTypeFilter, filter);
    QVERIFY(!state().phaseLibraryModified);
    QStringList filesAfter = filesBefore;
    // removeOne does nothing when the file is already gone or the path is NEW_PHASE.
    filesAfter.removeOne(QFileInfo(path).fileName());
    QCOMPARE(folder.entryList(QDir::Files), filesAfter);
    QVERIFY(!QFile::exists(path) || path == QLatin1String("NEW_PHASE"));
}

void TestPhaseLibrary::deleteTheOnlyPhase() {
    writeLibrary({Spin});
    openWindow();
    pressRow(0);
    QVERIFY(ui().frame_spinning_phases->isVisibleTo(fixture.window.get()));

    QTest::mouseClick(ui().buttonDeletePhase, Qt::LeftButton);

    QCOMPARE(list()->count(), 0);
    QVERIFY(phases().isEmpty());
    QVERIFY(!QFile::exists(phaseFile("A.phs")));
    // Each widget that is not hidden is named in the failure message.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             ui().frame_spinning_phases, ui().frame_washing_phases, ui().label_phase_name,
             ui().buttonSavePhase, ui().buttonSavePhaseAs})
        QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
    QVERIFY(!ui().commentsPhases->isEnabled());
    QCOMPARE(ui().background_frame_2->styleSheet(), QString());

    // Nothing is left to act on.
    QTest::mouseClick(ui().buttonDeletePhase, Qt::LeftButton);
    QTest::mouseClick(ui().buttonSavePhase, Qt::LeftButton);
    // Neither click raises any dialog.
    QVERIFY(fixture.dialogs.calls.isEmpty());
}

void TestPhaseLibrary::deleteClickedInBursts_data() {
    // Supplies the pressTimes and acts columns used below.
    WindowFixture::clickBurstRows();
}

// Deleting asks nothing, so a double click, a common habit, or a few quick clicks of a user
// unsure the first one was taken, must not take the next phases too.
void TestPhaseLibrary::deleteClickedInBursts() {
    QFETCH(QList<int>, pressTimes);
    QFETCH(int, acts);
    writeLibrary({Washing, Washing, Washing, Washing});
    openWindow();
    // B is selected, so deletes take B and then the phase that moves into its row.
    pressRow(1);

    WindowFixture::clickAt(ui().buttonDeletePhase, pressTimes);

    // One act removes only B; otherwise the burst is expected to remove B and C and no more.
    const QStringList namesAfter = acts == 1 ? QStringList {"A", "C", "D"} : QStringList {"A", "D"};
    QCOMPARE(rowNames(), namesAfter);
    QStringList files;
    for (const QString &name : namesAfter)
        files.append(name + QStringLiteral(".phs"));
    // The files left match the rows left.
    QCOMPARE(QDir(DocumentFolders::folderPath(DocumentKind::Phase)).entryList(QDir::Files), files);
}

void TestPhaseLibrary::filterOnAndOff() {
    // B has the type NotExisting, which no filter button matches.
    writeLibrary({Washing, NotExisting, Rinse, Washing, Spin, Soaking, PreWashing});
    openWindow();
    pressRow(2);
    // Rows per button: 1 soaking F, 2 pre-washing G, 3 washing A and D, 4 rinse C, 5 spin E.
    const QList<QList<int>> rowsOfButton {{5}, {6}, {0, 3}, {2}, {4}};

    // Clicking another button switches the filter directly, lighting only that button.
    for (int button = 1; button <= 5; ++button) {
        QTest::mouseClick(filterButton(button), Qt::LeftButton);
        QCOMPARE(state().phaseTypeFilter, button);
        QCOMPARE(visibleRows(), rowsOfButton.at(button - 1));
        for (int other = 1; other <= 5; ++other)
            QCOMPARE(filterButton(other)->styleSheet(), filterPicture(other, other == button));
        // The current row and the phase shown stay, hidden or not.
        QCOMPARE(list()->currentRow(), 2);
        QCOMPARE(ui().label_phase_name->text(), QStringLiteral("C"));
    }

    // Clicking the active button again turns the filter off, value 0, and all seven rows show,
    // NotExisting included.
    QTest::mouseClick(filterButton(5), Qt::LeftButton);
    QCOMPARE(state().phaseTypeFilter, 0);
    QCOMPARE(visibleRows().size(), 7);
    for (int button = 1; button <= 5; ++button)
        QCOMPARE(filterButton(button)->styleSheet(), filterPicture(button, false));
    QVERIFY(!state().phaseLibraryModified);
}

void TestPhaseLibrary::filterAfterRebuilds() {
    writeLibrary({Washing, Rinse, Washing});
    openWindow();
    // Washing filter on: rows 0 and 2 show.
    QTest::mouseClick(filterButton(3), Qt::LeftButton);
    QCOMPARE(visibleRows(), (QList<int> {0, 2}));

    // A new phase of the filter's kind: the filter stays on and shows it.
    createPhase(3);
    QCOMPARE(state().phaseTypeFilter, 3);
    QCOMPARE(visibleRows(), (QList<int> {0, 2, 3}));

    // A re-read that rebuilds the list (the new phase has no file) keeps filtering.
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "reReadAllPhaseLibrary"));
    QCOMPARE(list()->count(), 3);
    QCOMPARE(visibleRows(), (QList<int> {0, 2}));

    // A new phase of another kind turns the filter off, so that it can be seen. (The phase
    // dropped by the re-read had left the library modified.)
    fixture.dialogs.answerQuestion(false);
    createPhase(4);
    QCOMPARE(state().phaseTypeFilter, 0);
    QCOMPARE(visibleRows(), (QList<int> {0, 1, 2, 3}));
    QCOMPARE(filterButton(3)->styleSheet(), filterPicture(3, false));
    QCOMPARE(list()->currentRow(), 3);
}

void TestPhaseLibrary::reReadRefillsOrRebuilds() {
    writeLibrary({Washing, Rinse, Spin});
    openWindow();
    pressRow(1);
    QWidget *rowWidget = list()->itemWidget(list()->item(1));

    // Same number of files: the rows are refilled in place, the selection stays.
    writePhase(QStringLiteral("B.phs"), Rinse, 44);
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "reReadAllPhaseLibrary"));
    QCOMPARE(list()->itemWidget(list()->item(1)), rowWidget);
    // The time label shows the minutes followed by an apostrophe.
    QCOMPARE(rowWidget->findChild<QLabel *>("label_phase_time")->text(), QStringLiteral("44'"));
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(phases().at(1)->time(), 44);

    // One more file: the list is rebuilt, the current row made current again.
    writePhase(QStringLiteral("0_first.phs"), Soaking, 7);
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "reReadAllPhaseLibrary"));
    // 0_first.phs sorts before A.phs and takes row 0.
    QCOMPARE(rowNames(), (QStringList {"0 first", "A", "B", "C"}));
    // Index 1 is current again though it now holds A, since the new file shifted the rows.
    QCOMPARE(list()->currentRow(), 1);
    // The current row's background uses the _2 picture.
    QCOMPARE(
        list()->itemWidget(list()->item(1))->findChild<QFrame *>("background_frame")->styleSheet(),
        QStringLiteral("background-image: url(:/Programs/01_Programas/boton_fase_2.png);"));
}

void TestPhaseLibrary::nameAndCommentsLimits() {
    writeLibrary({Washing});
    openWindow();
    pressRow(0);
    Phase *phase = phases().at(0);
    // Comments are set on the phase directly, so the 120-character check below replaces a known
    // value.
    phase->setComments(QStringLiteral("kept"));
    const QString name40(40, QLatin1Char('n'));

    // Setting the label's text updates the phase and its row at once.
    ui().label_phase_name->setText(name40);
    QCOMPARE(phase->phaseName(), name40);
    QCOMPARE(rowNames().at(0), name40);
    // A 41st character is refused: the label keeps the 40-character name and so does the phase.
    ui().label_phase_name->setText(name40 + QLatin1Char('x'));
    QCOMPARE(ui().label_phase_name->text(), name40);
    QCOMPARE(phase->phaseName(), name40);

    const QString comments120(120, QLatin1Char('c'));
    // 120 characters are taken as they are; the keystroke that follows is refused.
    ui().commentsPhases->setPlainText(comments120);
    QCOMPARE(phase->comments(), comments120);
    QTest::keyClick(ui().commentsPhases, Qt::Key_X);
    QCOMPARE(ui().commentsPhases->toPlainText(), comments120);
    QCOMPARE(phase->comments(), comments120);
    // A refused key stroke leaves the cursor where it was typed, so typing can go on there.
    ui().commentsPhases->moveCursor(QTextCursor::End);
    QTest::keyClick(ui().commentsPhases, Qt::Key_X);
    QCOMPARE(ui().commentsPhases->toPlainText(), comments120);
    // 120 is the end of the text, where the cursor was moved before the refused key.
    QCOMPARE(ui().commentsPhases->textCursor().position(), 120);
    // Neither is an edit that the question guards.
    QVERIFY(!state().phaseLibraryModified);
}

void TestPhaseLibrary::nothingWithoutACurrentRow() {
    writeLibrary({Washing, Rinse});
    openWindow();
    pressRow(1);
    const QString nameBefore = phases().at(1)->phaseName();
    // A current row past the phases (the list and library out of step) counts as none.
    auto *extra = new QListWidgetItem(QStringLiteral("extra"), list());
    list()->setCurrentItem(extra);

    // Edits and the three commands with no valid current row leave phases, files and dialogs
    // untouched.
    ui().label_phase_name->setText(QStringLiteral("changed"));
    ui().commentsPhases->setPlainText(QStringLiteral("changed"));
    QTest::mouseClick(ui().buttonSavePhase, Qt::LeftButton);
    QTest::mouseClick(ui().buttonSavePhaseAs, Qt::LeftButton);
    QTest::mouseClick(ui().buttonDeletePhase, Qt::LeftButton);

    QCOMPARE(phases().size(), 2);
    QCOMPARE(phases().at(1)->phaseName(), nameBefore);
    // writePhase sets no comments, so an empty value shows the edit above was not taken.
    QVERIFY(phases().at(1)->comments().isEmpty());
    QVERIFY(QFile::exists(phaseFile("A.phs")) && QFile::exists(phaseFile("B.phs")));
    QVERIFY(fixture.dialogs.calls.isEmpty());
}

void TestPhaseLibrary::rowTemperatures_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QString>("shown");

    // Celsius drops the fraction: 25.5 shows 25 and 65.5 shows 65. Fahrenheit: 25.5 × 9 / 5 + 32 =
    // 77.9, shown 77; 65.5 gives 149.9, shown 149. A temperature of 0 shows an empty label.
    QTest::newRow("Celsius 25.5") << true << 25.5 << "25";
    QTest::newRow("Celsius 65.5") << true << 65.5 << "65";
    QTest::newRow("Fahrenheit 25.5") << false << 25.5 << "77";
    QTest::newRow("Fahrenheit 65.5") << false << 65.5 << "149";
    QTest::newRow("cold") << false << 0.0 << "";
}

void TestPhaseLibrary::rowTemperatures() {
    QFETCH(bool, celsius);
    QFETCH(double, temperature);
    QFETCH(QString, shown);

    // Settings are written before the window opens, so it reads the unit chosen here.
    WindowFixture::writeSettings(celsius, 1, 27);
    writePhase(QStringLiteral("Warm.phs"), Washing, 10, temperature);
    openWindow();

    QWidget *row = list()->itemWidget(list()->item(0));
    QCOMPARE(row->findChild<QLabel *>("label_phase_temp")->text(), shown);
}

void TestPhaseLibrary::newPhaseDefaults_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("washingSpeed");
    QTest::addColumn<int>("spinSpeed");
    // rate is the expected washingRateMove; washingRateStop is expected as rate / 3, so 15 gives 5
    // and the spin phase's 0 gives 0.
    QTest::addColumn<int>("rate");
    // washingKind is true for all but spinning; it decides cold water, water output, fill and
    // drain movement, and the opposite of optimal distribution and loosen clumps.
    QTest::addColumn<bool>("washingKind");
    QTest::addColumn<QList<int>>("dosages");

    // Dosage numbers: none for soaking and rinse, 1 for pre-washing, 2 and 3 for washing.
    QTest::newRow("soaking") << 1 << int(Soaking) << 3 << 3 << 3 << 0 << 15 << true << QList<int>();
    QTest::newRow("pre-washing") << 2 << int(PreWashing) << 5 << 1 << 3 << 0 << 15 << true
                                 << QList<int> {1};
    QTest::newRow("washing") << 3 << int(Washing) << 10 << 1 << 3 << 0 << 15 << true
                             << QList<int> {2, 3};
    QTest::newRow("rinse") << 4 << int(Rinse) << 2 << 4 << 3 << 0 << 15 << true << QList<int>();
    QTest::newRow("spinning") << 5 << int(Spin) << 6 << 0 << 0 << 4 << 0 << false << QList<int>();
}

void TestPhaseLibrary::newPhaseDefaults() {
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(int, time);
    QFETCH(int, level);
    QFETCH(int, washingSpeed);
    QFETCH(int, spinSpeed);
    QFETCH(int, rate);
    QFETCH(bool, washingKind);
    QFETCH(QList<int>, dosages);

    // One rinse file, so the new phase lands at row 1.
    writeLibrary({Rinse});
    openWindow();
    createPhase(button);

    QCOMPARE(phases().size(), 2);
    const Phase *phase = phases().last();
    // Until saved, both path and name are NEW_PHASE.
    QCOMPARE(phase->path(), QStringLiteral("NEW_PHASE"));
    QCOMPARE(phase->phaseName(), QStringLiteral("NEW_PHASE"));
    QCOMPARE(phase->phaseType(), type);
    QCOMPARE(phase->time(), time);
    QCOMPARE(phase->temperature(), 0.0);
    QCOMPARE(phase->level(), level);
    QCOMPARE(phase->speedWashing(), washingSpeed);
    QCOMPARE(phase->speedSpin(), spinSpeed);
    QCOMPARE(phase->washingRateMove(), rate);
    QCOMPARE(phase->washingRateStop(), rate / 3);
    QCOMPARE(phase->inputColdWater(), washingKind);
    QVERIFY(!phase->inputHotWater() && !phase->inputAuxiliar() && !phase->inputT1()
            && !phase->inputT2() && !phase->inputT3() && !phase->inputRegulation());
    QCOMPARE(phase->waterOutput(), washingKind ? 1 : 0);
    QCOMPARE(phase->coolTemperature(), 0.0);
    QCOMPARE(phase->fillMovement(), washingKind);
    QCOMPARE(phase->drainMovement(), washingKind);
    QVERIFY(!phase->thermalShutdown() && !phase->stopProgram());
    QCOMPARE(phase->optimalDistribution(), !washingKind);
    QCOMPARE(phase->loosenClumps(), !washingKind);
    QVERIFY(phase->comments().isEmpty());
    QList<int> numbers;
    for (const Dosage *dosage : phase->dosages()) {
        numbers.append(dosage->number());
        QCOMPARE(dosage->delayDosage(), 0);
        // Each dosage starts at the security level with no delay and 30 as its time.
        QCOMPARE(dosage->startDosage(), int(DosageStart::SecurityLevel));
        QCOMPARE(dosage->timeDosage(), 30);
    }
    QCOMPARE(numbers, dosages);

    // Selected, shown, and the pop-up closed; nothing on disk yet.
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(rowNames().last(), QStringLiteral("NEW_PHASE"));
    QCOMPARE(ui().label_phase_name->text(), QStringLiteral("NEW_PHASE"));
    QVERIFY(ui().frame_create_new->isHidden());
    QVERIFY(!ui().buttonCreatePhase->isChecked());
    QCOMPARE(ui().buttonCreatePhase->styleSheet(),
             QStringLiteral("background-image: url(:/Phases/02_Fases/botonCrearFase_1.png);"));
    QCOMPARE((washingKind ? ui().frame_washing_phases : ui().frame_spinning_phases)
                 ->isVisibleTo(fixture.window.get()),
             true);
    QVERIFY(state().phaseLibraryModified);
    QCOMPARE(state().lastEditedLibraryRow, 1);
    // Only A.phs is on disk: a new phase is written only when saved.
    QCOMPARE(QDir(DocumentFolders::folderPath(DocumentKind::Phase)).entryList(QDir::Files).size(),
             1);
}

void TestPhaseLibrary::kindChoiceStaysExclusive() {
    // No library files are needed to check the kind buttons.
    openWindow();
    const QList<QPushButton *> kinds {
        ui().button_new_soaking_phase, ui().button_new_pre_washing_I_phase,
        ui().button_new_washing_phase, ui().button_new_rinse_phase, ui().button_new_spinning_phase};
    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    // Clicking the chosen button again keeps it checked; exactly one button is on after each
    // click.
    for (int chosen : {3, 3, 5, 1, 1}) {
        QTest::mouseClick(kinds.at(chosen - 1), Qt::LeftButton);
        for (int button = 1; button <= 5; ++button) {
            QCOMPARE(kinds.at(button - 1)->isChecked(), button == chosen);
            QCOMPARE(kinds.at(button - 1)->styleSheet(), kindPicture(button, button == chosen));
        }
    }
    // The choice outlives the pop-up.
    QTest::mouseClick(kinds.at(3), Qt::LeftButton);
    QTest::mouseClick(ui().button_create_new_phase_cancel, Qt::LeftButton);
    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    QTest::mouseClick(ui().button_create_new_phase_ok, Qt::LeftButton);
    QCOMPARE(phases().last()->phaseType(), int(Rinse));
}

void TestPhaseLibrary::okTwice() {
    writeLibrary({Washing});
    openWindow();
    // The first new soaking phase becomes row 1 and makes the library modified.
    createPhase(1);
    // The second opening asks about the first new phase; Yes with a cancelled dialog keeps it.
    fixture.dialogs.answerQuestion(true);
    fixture.dialogs.answerSaveFile(QString());
    createPhase(1);

    QCOMPARE(rowNames(), (QStringList {"A", "NEW_PHASE", "NEW_PHASE"}));
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(state().lastEditedLibraryRow, 2);
    QVERIFY(state().phaseLibraryModified);
    QCOMPARE(ui().label_phase_name->text(), QStringLiteral("NEW_PHASE"));

    // Deleting the second leaves the first, which still has no file, to be asked about.
    QTest::mouseClick(ui().buttonDeletePhase, Qt::LeftButton);
    QCOMPARE(rowNames(), (QStringList {"A", "NEW_PHASE"}));
    QVERIFY(state().phaseLibraryModified);
    // The flag now points at row 1, the first new phase.
    QCOMPARE(state().lastEditedLibraryRow, 1);
}

void TestPhaseLibrary::openingSettlesEdits_data() {
    QTest::addColumn<bool>("yes");
    // rowsAfter counts the rows before the second new phase: 3 when Yes saved the first, 2 when No
    // dropped it.
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("Yes saves the new phase") << true << 3;
    QTest::newRow("No drops it") << false << 2;
}

void TestPhaseLibrary::openingSettlesEdits() {
    QFETCH(bool, yes);
    QFETCH(int, rowsAfter);

    writeLibrary({Washing, Rinse});
    openWindow();
    createPhase(2);
    // The question is raised when the pop-up opens; Yes then needs the save dialog for the new
    // phase.
    fixture.dialogs.answerQuestion(yes);
    if (yes)
        fixture.dialogs.answerSaveFile(phaseFile(QStringLiteral("Prewash.phs")));

    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    // OK without choosing a kind uses pre-washing again, the choice kept from createPhase(2).
    QTest::mouseClick(ui().button_create_new_phase_ok, Qt::LeftButton);

    QCOMPARE(fixture.dialogs.texts().first(), unsavedQuestion);
    // One more row for the new phase, which becomes current and last edited.
    QCOMPARE(list()->count(), rowsAfter + 1);
    QCOMPARE(QFile::exists(phaseFile("Prewash.phs")), yes);
    QCOMPARE(list()->currentRow(), rowsAfter);
    QCOMPARE(state().lastEditedLibraryRow, rowsAfter);
}

void TestPhaseLibrary::cancel_data() {
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("row");
    // row -1 means no row is pressed; panel is the background expected once the pop-up is
    // cancelled.
    QTest::addColumn<QString>("panel");

    QTest::newRow("empty library") << QList<int>() << -1 << QString();
    QTest::newRow("spin phase") << QList<int> {Washing, Spin} << 1 << TabBackgrounds::spinPanel();
    QTest::newRow("washing phase")
        << QList<int> {Washing, Spin} << 0 << TabBackgrounds::washingPanel();
}

void TestPhaseLibrary::cancel() {
    QFETCH(QList<int>, types);
    QFETCH(int, row);
    QFETCH(QString, panel);

    writeLibrary(types);
    MainWindow &window = openWindow();
    if (row >= 0)
        pressRow(row);
    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    // A second click leaves the pop-up open.
    QTest::mouseClick(ui().buttonCreatePhase, Qt::LeftButton);
    QVERIFY(ui().buttonCreatePhase->isChecked());
    QVERIFY(ui().frame_create_new->isVisibleTo(&window));
    QCOMPARE(ui().buttonCreatePhase->styleSheet(),
             QStringLiteral("background-image: url(:/Phases/02_Fases/botonCrearFase_2.png);"));
    // While the pop-up is open, the panel background shows the pop-up picture and the outer
    // background the phases picture.
    QCOMPARE(ui().background_frame_2->styleSheet(), TabBackgrounds::newPhasePopup());
    QCOMPARE(ui().background_frame->styleSheet(), TabBackgrounds::phases());
    // Save is hidden while the pop-up is open.
    QVERIFY(ui().buttonSavePhase->isHidden());
    // The tab switch shows the pop-up's picture while it is open.
    ui().tabWidget->setCurrentIndex(0);
    ui().tabWidget->setCurrentIndex(1);
    QCOMPARE(ui().background_frame_2->styleSheet(), TabBackgrounds::newPhasePopup());

    QTest::mouseClick(ui().button_create_new_phase_cancel, Qt::LeftButton);

    QVERIFY(ui().frame_create_new->isHidden());
    QVERIFY(!ui().buttonCreatePhase->isChecked());
    // The panel returns to the shown phase's background, or to none with an empty library.
    QCOMPARE(ui().background_frame_2->styleSheet(), panel);
    QCOMPARE(ui().frame_spinning_phases->isVisibleTo(&window),
             panel == TabBackgrounds::spinPanel());
    QCOMPARE(ui().frame_washing_phases->isVisibleTo(&window),
             panel == TabBackgrounds::washingPanel());
    // After cancelling, both save buttons stay hidden even with a phase shown.
    QVERIFY(ui().buttonSavePhase->isHidden() && ui().buttonSavePhaseAs->isHidden());
    QCOMPARE(phases().size(), types.size());
    // Opening and cancelling the pop-up adds no phase and no unsaved change.
    QVERIFY(!state().phaseLibraryModified);
}

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPhaseLibrary)
#include "tst_phaselibrary.moc"
