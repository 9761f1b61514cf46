// Start-up of the editor: constructing and showing the main window over a phase library of 500
// files, as the user meets it. Run offscreen: QT_QPA_PLATFORM=offscreen bench_startup [folder]
// The first window of the process is the figure that matters: later ones find the pictures
// decoded, the fonts registered and the style loaded.
#include "benchphaselibrary.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {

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
        writeBenchLibrary(500);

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
