// The Historical tab: opening a statistics file (read and paint all five tables) and switching
// pages, as the user meets them. Run offscreen: QT_QPA_PLATFORM=offscreen bench_historical
#include "benchdialogs.h"
#include "mainwindow.h"

#include <documentfolders.h>
#include <filemanager.h>
#include <historicalrecord.h>
#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// A full record: every counter set, and more errors than the tab shows.
QString writeStatistics() {
    HistoricalRecord record;
    record.setSerialNumber(QStringLiteral("SN-4711"));
    record.setWashingMachineModel(QStringLiteral("WX-80 Pro"));
    record.setDate(QDate(2026, 11, 30));
    record.setTime(QTime(17, 45, 9));
    record.setSwVersion(QStringLiteral("3.2.1"));
    record.setStartDate(QDate(2020, 2, 29));
    record.setWarmingType(1);
    int value = 0;
    for (const HistoricalCounterField &field : HistoricalCounterFields) {
        (record.total()->*field.set)(value += 97);
        (record.partial()->*field.set)(value / 3);
    }
    for (int i = 0; i < 200; ++i) {
        auto *error = new HistoricalError;
        error->setText(QStringLiteral("E%1 error").arg(1 + i % 30));
        error->setDate(QDate(2026, 1, 1).addDays(i));
        error->setTime(QTime(8, 0).addSecs(i * 37));
        record.addError(error);
    }
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Historical));
    record.setPath(DocumentFolders::filePath(DocumentKind::Historical, QStringLiteral("m1.sts")));
    FileManager().writeHistorical(&record);
    return record.path();
}

void report(QTextStream &out, const char *what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    out << what << ": median " << times[times.size() / 2] << " ms, worst " << times.back()
        << " ms over " << times.size() << " runs\n";
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    QTemporaryDir temporary;
    QDir::setCurrent(temporary.path());

    BenchDialogs answer;
    answer.file = writeStatistics();
    MainWindow window(nullptr, &answer);
    window.show();
    QApplication::processEvents();

    // Page 3 has a background of its own: changing the window's background restyles every
    // control, so switches to and from it are counted apart.
    std::vector<double> opens;
    std::vector<double> switches;
    std::vector<double> backgroundSwitches;
    const int pages[] = {2, 4, 5, 1, 3, 4, 3, 1};
    int shown = 1;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&window, "on_buttonOpenHistorical_clicked");
        opens.push_back(timer.nsecsElapsed() / 1e6);
        shown = 1;
        for (int page : pages) {
            const QByteArray slot = "label" + QByteArray::number(page) + "_listWidget2_clicked";
            timer.restart();
            QMetaObject::invokeMethod(&window, slot.constData());
            const double time = timer.nsecsElapsed() / 1e6;
            (page == 3 || shown == 3 ? backgroundSwitches : switches).push_back(time);
            shown = page;
        }
    }
    QTextStream out(stdout);
    report(out, "open and paint", opens);
    report(out, "page switch", switches);
    report(out, "page switch to or from page 3", backgroundSwitches);
    return 0;
}
