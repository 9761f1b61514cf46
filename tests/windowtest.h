// What the tests of every tab share: a fresh working folder for each test, the scripted
// answerer, the real window built in that folder, and a look inside the window.
#pragma once

#include "mainwindow.h"
#include "mainwindowform.h"
#include "scripteddialogs.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <historicalrecord.h>
#include <machineconfig.h>
#include <phaselibrary.h>
#include <priceplan.h>
#include <program.h>
#include <rabcrecord.h>
#include <settings.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// The window's form, documents and private slots, which the tests read and call directly.
class WindowTest
{
public:
    static MainWindowForm &ui(MainWindow &window) { return *window.ui; }
    static Program *program(MainWindow &window) { return window.program.get(); }
    static RabcRecord *rabc(MainWindow &window) { return window.rabc.get(); }
    static HistoricalRecord *historical(MainWindow &window) { return window.historical.get(); }
    static MachineConfig *config(MainWindow &window) { return window.config.get(); }
    static PricePlan *pricePlan(MainWindow &window) { return window.pricePlan.get(); }
    static PhaseLibrary *phaseLibrary(MainWindow &window) { return window.phaseLibrary.get(); }
    static Settings *settings(MainWindow &window) { return window.settings.get(); }
    static bool filling(const MainWindow &window) { return window.filling(); }
    static WindowState &state(MainWindow &window) { return window.state; }
    static void programListing(MainWindow &window, QTextDocument *document) {
        window.writeProgramListing(document);
    }
    static void composeHistoricalPrint(MainWindow &window, QTextDocument *document) {
        window.composeHistoricalPrint(document);
    }
    static std::unique_ptr<QTextDocument> rabcTableDocument(MainWindow &window, int first,
                                                            int count) {
        return window.rabcTableDocument(first, count);
    }
    static std::unique_ptr<QTextDocument> rabcChartDocument(MainWindow &window) {
        return window.rabcChartDocument();
    }
};

// Use from a test class: initTestCase() calls start(), init() calls setUp(), cleanup() calls
// tearDown(). Each test then runs in a folder of its own, which it leaves behind it.
class WindowFixture
{
public:
    static void start() {
        Velmora::initResources();
        // The tests close windows; that must not end anything.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void setUp() {
        startDirectory = QDir::currentPath();
        temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(temporary->isValid());
        work = temporary->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QDir::setCurrent(work));
        dialogs = ScriptedDialogs();
    }

    void tearDown() {
        window.reset();
        QVERIFY2(dialogs.allAnswered(), "a scripted answer was not asked for");
        QDir::setCurrent(startDirectory);
        temporary.reset();
    }

    // Writes the settings file that the next window reads at start.
    static void writeSettings(bool celsius, int language, int currency) {
        Settings stored;
        stored.setTempCelsius(celsius);
        stored.setLanguage(language);
        stored.setCurrency(currency);
        stored.setPath(DocumentFolders::settingsFilePath());
        QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Settings));
        QVERIFY(FileManager().writeSettings(&stored));
    }

    MainWindow &makeWindow() {
        window = std::make_unique<MainWindow>(nullptr, &dialogs);
        return *window;
    }
    MainWindowForm &ui() { return WindowTest::ui(*window); }

    // A file of the kind's folder in this test's working folder.
    static QString documentPath(DocumentKind kind, const QString &fileName) {
        QDir().mkpath(DocumentFolders::folderPath(kind));
        return DocumentFolders::filePath(kind, fileName);
    }

    // Clicks of the left button whose presses come at these times (ms), each released at once,
    // as the window system gives them: a press within the double-click interval of the one
    // before arrives as a double-click event, unless that one was a double click itself.
    static void clickAt(QWidget *widget, const QList<int> &pressTimes) {
        const QPoint centre = widget->rect().center();
        const auto send = [&](QEvent::Type type, ulong time) {
            const Qt::MouseButtons held
                = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton, held,
                              Qt::NoModifier);
            event.setTimestamp(time);
            QApplication::sendEvent(widget, &event);
        };
        // Well past any time stamp of an earlier click by QTest, so no burst starts before.
        constexpr ulong start = 10000000;
        const ulong interval = ulong(QApplication::doubleClickInterval());
        ulong previous = 0;
        bool previousDouble = true;
        for (const int at : pressTimes) {
            const ulong time = start + ulong(at);
            const bool isDouble = !previousDouble && time - previous < interval;
            send(isDouble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, time);
            send(QEvent::MouseButtonRelease, time + 1);
            previous = time;
            previousDouble = isDouble;
        }
    }

    // Rows of a test table of clicks on a command that asks nothing before it acts: the
    // presses' times, and how many times the command acts.
    static void clickBurstRows() {
        QTest::addColumn<QList<int>>("pressTimes");
        QTest::addColumn<int>("acts");
        const int interval = QApplication::doubleClickInterval();
        QVERIFY(interval >= 100);
        QTest::newRow("one click") << QList<int> {0} << 1;
        QTest::newRow("double click") << QList<int> {0, interval / 2} << 1;
        QTest::newRow("triple click") << QList<int> {0, interval / 4, interval / 2} << 1;
        // Each press close to the one before: one burst, however long it lasts.
        QTest::newRow("burst longer than the interval")
            << QList<int> {0, interval * 3 / 4, interval * 3 / 2, interval * 9 / 4} << 1;
        QTest::newRow("two clicks apart") << QList<int> {0, interval + 100} << 2;
        QTest::newRow("two clicks the interval apart") << QList<int> {0, interval} << 2;
        QTest::newRow("two double clicks apart")
            << QList<int> {0, interval / 4, interval * 2, interval * 9 / 4} << 2;
    }

    static QByteArray fileBytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text of a printed PDF, page breaks as form feeds, through pdftotext.
    static QString pdfText(const QString &pdf, bool layout = false) {
        QProcess process;
        QStringList arguments;
        if (layout)
            arguments << QStringLiteral("-layout");
        arguments << pdf << QStringLiteral("-");
        process.start(QStringLiteral("pdftotext"), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    std::unique_ptr<QTemporaryDir> temporary;
    // The working directory of the test: a fresh folder inside temporary.
    QString work;
    QString startDirectory;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};
