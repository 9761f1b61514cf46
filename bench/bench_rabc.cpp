// The R.A.B.C. tab with long records: opening a record (reading it, filling the table and the
// chart), one graph toggle, and printing the table to PDF at two lengths, whose ratio shows how
// the cost grows. Run offscreen: QT_QPA_PLATFORM=offscreen bench_rabc
#include "benchdialogs.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <rabcrecord.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A record of the given number of samples, a phase start every 240 of them.
QString writeRecord(int samples) {
    RabcRecord record;
    record.setDate(QDate(2016, 2, 3));
    record.setStartTime(QTime(0, 0));
    for (int k = 0; k < samples; ++k) {
        if (k % 240 == 0) {
            auto *phase = new RabcEntry;
            phase->setNumPhase(k / 240 + 1);
            record.addEntry(phase);
        }
        auto *sample = new RabcEntry;
        sample->setLevel(k % 240 < 150 ? 120 - k % 7 : 0);
        sample->setTemperature(20 + k % 45);
        record.addEntry(sample);
    }
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Rabc));
    record.setPath(
        DocumentFolders::filePath(DocumentKind::Rabc, QStringLiteral("run_%1.rabc").arg(samples)));
    FileManager().writeRabc(&record);
    return record.path();
}

template<class F> double milliseconds(F action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    QTemporaryDir temporary;
    QDir::setCurrent(temporary.path());

    BenchDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    window.show();
    // The R.A.B.C. tab in front, so that a replot is drawn on the screen.
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
    QTextStream out(stdout);

    auto button = [&window](const char *name) {
        return window.findChild<QPushButton *>(QLatin1String(name));
    };
    auto open = [&](int samples) {
        dialogs.file = writeRecord(samples);
        return milliseconds([&] {
            button("buttonOpenRABC")->click();
            QApplication::processEvents();
        });
    };

    for (int samples : {5760, 100000}) {
        open(samples);
        out << "open " << samples << " samples: " << open(samples) << " ms (limit "
            << (samples == 5760 ? 200 : 1500) << ")\n";
        out << "  fill only: " << milliseconds([&] {
            QMetaObject::invokeMethod(&window, "paint_RABC_data");
        }) << " ms\n";
        out << "  curve toggle: " << milliseconds([&] {
            button("graphLevelButton")->click();
            QApplication::processEvents();
        }) << " ms (limit 50)\n";
        out.flush();
    }

    double first = 0;
    for (int samples : {5760, 20000}) {
        open(samples);
        dialogs.pdf = temporary.filePath(QStringLiteral("table_%1.pdf").arg(samples));
        const double printed = milliseconds([&] { button("buttonPrintRABCTable")->click(); });
        out << "print table " << samples << " samples: " << printed << " ms";
        if (first > 0)
            out << ", " << printed / first << " times the first for " << samples / 5760.0
                << " times the samples";
        out << "\n";
        out.flush();
        first = first > 0 ? first : printed;
    }
    return 0;
}
