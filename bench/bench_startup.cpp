// Start-up of the editor: constructing and showing the main window over a phase library of 500
// files, as the user meets it. Run offscreen: QT_QPA_PLATFORM=offscreen bench_startup [folder]
// The first window of the process is the figure that matters: later ones find the pictures
// decoded, the fonts registered and the style loaded.
#include "mainwindow.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <phase.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {

void writeLibrary(int count) {
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Phase));
    const FileManager files;
    for (int i = 0; i < count; ++i) {
        Phase phase;
        phase.setPhaseType(1 + i % 5);
        phase.setTime(1 + i % 30);
        phase.setTemperature(i % 90);
        phase.setLevel(1 + i % 5);
        phase.setSpeedWashing(1 + i % 4);
        phase.setSpeedSpin(1 + i % 4);
        for (int dose = 1; dose <= i % 15; ++dose)
            phase.addDosage(dose, 10, 1 + dose % 3, 20);
        const QString name = QStringLiteral("Phase_%1.phs").arg(i, 3, 10, QLatin1Char('0'));
        phase.setPath(DocumentFolders::filePath(DocumentKind::Phase, name));
        files.writePhase(&phase);
    }
}

double cpuMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    // An existing working folder may be given; a temporary one is filled with 500 phases.
    QTemporaryDir temporary;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir::setCurrent(work);
    if (!QDir(DocumentFolders::folderPath(DocumentKind::Phase)).exists())
        writeLibrary(500);

    QTextStream out(stdout);
    for (int run = 1; run <= 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuMilliseconds();
        auto *window = new MainWindow;
        const double constructed = timer.nsecsElapsed() / 1e6;
        window->show();
        // The first frame and the language change that installing the catalogue posted.
        QApplication::processEvents();
        const double shown = timer.nsecsElapsed() / 1e6;
        const double cpu = cpuMilliseconds() - cpuStart;
        out << "window " << run << ": constructed " << constructed << " ms, shown " << shown
            << " ms (processor time " << cpu << " ms)\n";
        out.flush();
        delete window;
        QApplication::processEvents();
    }
    return 0;
}
