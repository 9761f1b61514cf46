// The Phases tab over a library of 500 phases: pressing a row, re-reading the library (the same
// files, and one file more, which rebuilds the list) and switching the type filter. Each figure
// includes the repaint that follows. Run offscreen: QT_QPA_PLATFORM=offscreen bench_phases
#include "benchphaselibrary.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// The median of runs of action, in milliseconds, each followed by the events it caused.
double median(int runs, const std::function<void(int)> &action) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action(run);
        QApplication::processEvents();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void press(QWidget *viewport, const QPoint &point) {
    QMouseEvent down(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(viewport, &up);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    QTemporaryDir temporary;
    QDir::setCurrent(temporary.path());
    writeBenchLibrary(500);

    MainWindow window;
    window.show();
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QApplication::processEvents();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidgetPhaseLibrary"));
    QTextStream out(stdout);

    // Rows 0 to 6 are on screen; the press alternates between two of them.
    const double pressing = median(21, [&](int run) {
        press(list->viewport(), list->visualItemRect(list->item(run % 2 ? 5 : 1)).center());
    });
    // The last press was on row 1: it must be current, or the presses missed the rows.
    out << "press a row: " << pressing << " ms (row " << list->currentRow() << " current)\n";

    const double rereadSame
        = median(11, [&](int) { QMetaObject::invokeMethod(&window, "reReadAllPhaseLibrary"); });
    out << "re-read, same files: " << rereadSame << " ms\n";

    const double rereadRebuilt = median(11, [&](int run) {
        // Every run finds a different number of files, so the list is rebuilt.
        if (run % 2)
            QFile::remove(DocumentFolders::filePath(DocumentKind::Phase, "Phase_500.phs"));
        else
            writeBenchLibraryPhase(500);
        QMetaObject::invokeMethod(&window, "reReadAllPhaseLibrary");
    });
    out << "re-read, one file more or less: " << rereadRebuilt << " ms\n";

    QList<QPushButton *> filters;
    for (int k = 1; k <= 5; ++k)
        filters.append(
            window.findChild<QPushButton *>(QStringLiteral("pushButtonPhaseType%1").arg(k)));
    const double filtering = median(21, [&](int run) { filters.at(run % 5)->click(); });
    out << "switch the filter: " << filtering << " ms\n";
    const double unfiltering = median(11, [&](int) {
        filters.at(2)->click();
        filters.at(2)->click();
    });
    out << "filter on and off again: " << unfiltering << " ms\n";
    return 0;
}
