// Opening a configuration on the Config tab: reading the file and repainting the tab (about 440
// style sheets). Two configurations that differ in every group are opened in turn, from another
// page of the tab, so that every open restyles. Run offscreen: QT_QPA_PLATFORM=offscreen
// bench_config
#include "benchdialogs.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <machineconfig.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Variant 0 or 1 decides every field, so the two files differ in each setting written here; the
// file goes to the Config documents folder under the given name, and its stored path is returned.
QString writeConfiguration(const QString &name, int variant) {
    MachineConfig stored;
    stored.setMode(variant ? 2 : 1);
    stored.setWarmingType(1 + variant);
    stored.setLanguage(variant * 20);
    stored.setDateFormat(1 + variant);
    stored.setHourFormat(variant ? 12 : 24);
    stored.setTempUnit(1 + variant);
    stored.setWeightUnit(1 + variant);
    stored.setLengthUnit(1 + variant);
    stored.setCurrency(variant * 40);
    stored.setPayMode(1 + variant);
    stored.setWaterSave(1 + variant);
    stored.setThermalShutdown(variant);
    stored.setBuzzerActive(variant);
    stored.setStandbyVisible(variant ? 15 : 0);
    stored.setMainVisible(variant ? 31 : 0);
    stored.setExeVisible(variant ? 127 : 0);
    stored.setAutoOff(variant);
    stored.setEnergySave(variant);
    stored.setDisplayText(variant ? QStringLiteral("Welcome") : QString());
    stored.setComments(QStringLiteral("configuration %1").arg(variant));
    stored.setPath(DocumentFolders::filePath(DocumentKind::Config, name));
    FileManager().writeConfig(&stored);
    return stored.path();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    // The directory and what is in it are removed when temporary goes out of scope at the end of
    // main.
    QTemporaryDir temporary;
    QDir::setCurrent(temporary.path());
    // writeConfiguration writes into this folder, so it is made first.
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Config));
    const QString files[] = {writeConfiguration(QStringLiteral("a.cfg"), 0),
                             writeConfiguration(QStringLiteral("b.cfg"), 1)};

    BenchDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidget_Config_Washer"));
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(4);
    window.show();
    // An untimed open of b.cfg comes first, so run 0, which opens a.cfg, already changes every
    // group.
    dialogs.file = files[1];
    QMetaObject::invokeMethod(&window, "on_buttonOpenConfig_clicked");
    QApplication::processEvents();

    QTextStream out(stdout);
    const int runs = 40;
    double total = 0;
    double worst = 0;
    for (int run = 0; run < runs; ++run) {
        // Each run presses row 3 of the list first, so the open starts from another page of the
        // tab.
        QMetaObject::invokeMethod(&window, "on_listWidget_Config_Washer_pressed",
                                  Q_ARG(QModelIndex, list->model()->index(3, 0)));
        QApplication::processEvents();
        // Even runs open a.cfg and odd runs open b.cfg, so each file differs from the one opened
        // just before.
        dialogs.file = files[run % 2];
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&window, "on_buttonOpenConfig_clicked");
        // Processing events inside the timing counts the repaint that the open queued.
        QApplication::processEvents();
        // Nanoseconds divided by 1e6 give milliseconds with their fraction.
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = qMax(worst, ms);
    }
    // The mean is total over the 40 runs; the worst is the largest single run.
    out << "open and repaint: mean " << total / runs << " ms, worst " << worst << " ms over "
        << runs << " runs\n";
    return 0;
}
