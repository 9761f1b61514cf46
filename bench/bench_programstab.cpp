// The Programs tab over the benchmark program (60 phases of 14 dosages): opening it, which reads
// the file, rebuilds the phase list and shows the first phase, and pressing a row, which shows
// that phase. Run offscreen: QT_QPA_PLATFORM=offscreen bench_programstab [runs]
#include "benchdialogs.h"
#include "benchprogram.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <velmoraresources.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Median milliseconds of run, and of the turn of the event loop after it (the rows that the
// last run dropped are deleted, the window is painted).
void measure(const char *name, int runs, double target, const std::function<void(int)> &run) {
    std::vector<double> times;
    std::vector<double> after;
    for (int i = -1; i < runs; ++i) { // the first run warms caches
        QElapsedTimer timer;
        timer.start();
        run(i + 1);
        const double ms = timer.nsecsElapsed() / 1e6;
        timer.restart();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (i >= 0) {
            times.push_back(ms);
            after.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const double ms = median(times);
    std::printf("%-44s %9.3f ms  (then %7.3f ms in the event loop)  target %g ms: %s\n", name, ms,
                median(after), target,
                target <= 0        ? "-"
                    : ms <= target ? "met"
                                   : "MISSED");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    QTemporaryDir temporary;
    QDir::setCurrent(temporary.path());
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Program));
    const FileManager files;
    Program benchProgram;
    fillBenchProgram(
        &benchProgram,
        DocumentFolders::filePath(DocumentKind::Program, QStringLiteral("Bench_60@.prg")));
    files.writeProgram(&benchProgram);

    BenchDialogs dialogs;
    dialogs.file = benchProgram.path();
    MainWindow window(nullptr, &dialogs);
    window.show();
    QApplication::processEvents();

    auto *open = window.findChild<QPushButton *>(QStringLiteral("buttonOpenProgram"));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidget"));
    const auto press = [&](int row) {
        QMetaObject::invokeMethod(&window, "on_listWidget_pressed", Qt::DirectConnection,
                                  Q_ARG(QModelIndex, list->model()->index(row, 0)));
    };

    std::printf("%d runs each, medians\n", runs);
    measure("read the program file", runs, 0, [&](int) { delete files.readProgram(dialogs.file); });
    measure("open: read, rebuild 60 rows, show phase 1", runs, 100, [&](int) { open->click(); });
    measure("refill the tab from memory", runs, 0, [&](int) {
        QMetaObject::invokeMethod(&window, "setProgramTabInfoFromProgramInMemory",
                                  Qt::DirectConnection);
    });
    measure("press a row (phases alike)", runs, 20, [&](int i) { press(i % 60); });

    // Phases of changing kinds, toggles and dosages: most pictures of the panel change at
    // every press.
    Program mixed;
    fillBenchProgram(&mixed,
                     DocumentFolders::filePath(DocumentKind::Program, QStringLiteral("Mixed.prg")));
    const QList<Phase *> phases = mixed.phases();
    for (int i = 0; i < phases.size(); ++i) {
        Phase *phase = phases.at(i);
        if (i % 3 == 1) {
            phase->setPhaseType(PhaseType::Spin);
        } else if (i % 3 == 2) {
            phase->setPhaseType(PhaseType::Rinse);
            phase->setInputHotWater(false);
            phase->setFillMovement(false);
            phase->setWaterOutput(WaterOutput::T3);
            phase->setCoolTemperature(0);
            phase->deleteAllDosages();
            phase->setDosages({});
        }
    }
    files.writeProgram(&mixed);
    dialogs.file = mixed.path();
    open->click();
    measure("press a row (kinds and dosages change)", runs, 20, [&](int i) { press(i % 60); });
    return 0;
}
