// Timings of the file readers and writers, each next to a bare stream-reader pass over the same
// bytes. Not a test: run it by hand (build/bench/bench_documents [runs]) on a quiet machine.
//
// To add a file kind: prepare its file in main(), then add a reference pass over its bytes and
// its read and write cases to the table.

#include "benchprogram.h"
#include "dosage.h"
#include "filemanager.h"
#include "historicalrecord.h"
#include "phase.h"
#include "phaselibrary.h"
#include "program.h"
#include "programliterals.h"
#include "rabcrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// One row of the table. name is also the key other rows use to name their reference, and run is
// timed as a whole, including any deletion of what it reads.
struct BenchCase
{
    const char *name;
    std::function<void()> run;
    // The case this one is measured against (nullptr: none) and the ratio or the milliseconds it
    // should stay within (0: no target); a second reference is shown for information.
    const char *reference = nullptr;
    double maxRatio = 0;
    double maxMilliseconds = 0;
    const char *alsoComparedWith = nullptr;
};

// Calls run once untimed, then runs more times, and returns the middle of the sorted times; runs
// must be at least 1, which main ensures.
double medianMilliseconds(const std::function<void()> &run, int runs) {
    run(); // warm caches
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 31 runs the index is 15, the 16th of 31 sorted times; with an even count, say 4, index
    // 2 takes the upper of the two middle times.
    return times[times.size() / 2];
}

// Reads the whole file into memory once, so the passes over bytes time the parse alone, without
// file access.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What any reader of these bytes has to pay at least.
void barePass(const QByteArray &bytes) {
    // Reading every token to the end without keeping anything gives the floor cost of the XML
    // parse.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
}

// The same for a reader that starts from the file: opening and reading it included.
void barePassOverFile(const QString &path) {
    // Opening the file is part of each call, so this is the fitting reference for a reader given a
    // path.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
}

// A hygiene record as long as the longest program runs give: 100,000 samples over 10 phases.
void fillRabc(RabcRecord *record) {
    record->setDate(QDate(2024, 3, 5));
    record->setStartTime(QTime(6, 30, 0));
    record->setProgramName(QStringLiteral("Sanitary 90"));
    record->setWeight(60);
    record->setSerialNumber(QStringLiteral("SN-100000"));
    record->setWashingMachineModel(QStringLiteral("QK-60"));
    record->setWarmingType(2);
    record->setMode(3);
    // A phase-start entry comes before every 10,000th sample: i = 0, 10000, ..., 90000 give phases
    // 1 to 10, so the record holds 100,010 entries.
    for (int i = 0; i < 100000; ++i) {
        if (i % 10000 == 0) {
            auto *start = new RabcEntry;
            start->setNumPhase(i / 10000 + 1);
            record->addEntry(start);
        }
        auto *sample = new RabcEntry;
        // Levels cycle through 0 to 249 and temperatures through 10 to 89, so the values vary from
        // sample to sample.
        sample->setLevel(i * 7 % 250);
        sample->setTemperature(10 + i * 13 % 80);
        // i = 4999, 9999, ... 99999 put an error on 20 samples.
        if (i % 5000 == 4999)
            sample->setError(QStringLiteral("E5"));
        record->addEntry(sample);
    }
}

void fillHistorical(HistoricalRecord *record) {
    record->setDate(QDate(2024, 3, 5));
    record->setTime(QTime(18, 0, 0));
    record->setSerialNumber(QStringLiteral("SN-100000"));
    record->setWashingMachineModel(QStringLiteral("QK-60"));
    record->setSwVersion(QStringLiteral("3.2.1"));
    record->setStartDate(QDate(2019, 1, 1));
    int value = 1;
    // Each counter field gets a distinct value: the first gets 1000 in total and 1 in partial, the
    // second 2000 and 2, and so on.
    for (const HistoricalCounterField &field : HistoricalCounterFields) {
        (record->total()->*field.set)(value * 1000);
        (record->partial()->*field.set)(value++);
    }
    // Twenty errors three days apart from the first of January, at 8:00 to 8:19; i % 30 + 1 gives
    // E1 to E20, since i stays below 20.
    for (int i = 0; i < 20; ++i) {
        auto *error = new HistoricalError;
        error->setDate(QDate(2024, 1, 1).addDays(i * 3));
        error->setTime(QTime(8, i, 0));
        error->setText(QStringLiteral("E%1 fill timeout").arg(i % 30 + 1));
        record->addError(error);
    }
}

// Release step for the records that readRabc returns: the entries are deleted first, then the
// record.
void deleteRabc(RabcRecord *record) {
    record->deleteAllEntries();
    delete record;
}

void deleteHistorical(HistoricalRecord *record) {
    record->deleteAllErrors();
    delete record;
}

// Bytes the heap holds for what build() returns and keeps.
template<typename T>
size_t heapBytes(const std::function<T *()> &build, const std::function<void(T *)> &release) {
    malloc_trim(0);
    // mallinfo2().uordblks is glibc's total of bytes in allocated chunks.
    const size_t before = mallinfo2().uordblks;
    T *object = build();
    const size_t after = mallinfo2().uordblks;
    release(object);
    // If the heap in use shrank meanwhile, 0 is returned rather than an unsigned wrap-around.
    return after > before ? after - before : 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // A non-numeric or non-positive argument makes atoi give 0 or less, which is raised to 1;
    // without an argument, 31 runs are made.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 31;

    QTemporaryDir dir;
    const FileManager fileManager;

    Program program;
    fillBenchProgram(&program, dir.filePath(QStringLiteral("Bench_60@.prg")));
    fileManager.writeProgram(&program);
    // The file as written is read back as bytes for the bare passes over program bytes.
    const QByteArray programBytes = fileBytes(program.path());

    const QString phasePath = dir.filePath(QStringLiteral("Bench.phs"));
    std::unique_ptr<Phase> phaseToWrite(benchPhase(0));
    phaseToWrite->setPath(phasePath);
    fileManager.writePhase(phaseToWrite.get());
    // Repointing the phase after writing it keeps the write case from overwriting Bench.phs, which
    // the read and bare-pass cases use.
    phaseToWrite->setPath(dir.filePath(QStringLiteral("Bench_written.phs")));
    const QByteArray phaseBytes = fileBytes(phasePath);

    const QString libraryFolder = dir.filePath(QStringLiteral("Phase_Library"));
    QDir().mkpath(libraryFolder);
    for (int i = 0; i < 500; ++i) {
        std::unique_ptr<Phase> libraryPhase(benchPhase(i));
        libraryPhase->setPath(libraryFolder
                              + QStringLiteral("/Phase_%1.phs").arg(i, 3, 10, QLatin1Char('0')));
        fileManager.writePhase(libraryPhase.get());
    }
    // entryList gives bare file names, so the bare pass joins the folder back on.
    const QStringList libraryFiles = QDir(libraryFolder).entryList(QDir::Files);

    const QString rabcPath = dir.filePath(QStringLiteral("Bench_100k.rabc"));
    RabcRecord rabc;
    rabc.setPath(rabcPath);
    fillRabc(&rabc);
    fileManager.writeRabc(&rabc);
    const QByteArray rabcBytes = fileBytes(rabcPath);
    // Writes from here on go to a separate file, leaving rabcPath as the source for reads.
    rabc.setPath(dir.filePath(QStringLiteral("Bench_100k_written.rabc")));

    const QString statisticsPath = dir.filePath(QStringLiteral("Bench.sts"));
    HistoricalRecord statistics;
    statistics.setPath(statisticsPath);
    fillHistorical(&statistics);
    fileManager.writeHistorical(&statistics);
    const QByteArray statisticsBytes = fileBytes(statisticsPath);
    // The statistics write case likewise gets a file of its own.
    statistics.setPath(dir.filePath(QStringLiteral("Bench_written.sts")));

    // The write case writes the program as the reader produced it, to a file apart from the one
    // the read cases use.
    std::unique_ptr<Program> programToWrite(fileManager.readProgram(program.path()));
    programToWrite->setPath(dir.filePath(QStringLiteral("Bench_written.prg")));

    // Cases run in this order and store their medians as they go, so a reference must come before
    // the case that names it; a reference not yet measured reads as 0.
    const std::vector<BenchCase> cases = {
        {"bare pass, program bytes", [&] { barePass(programBytes); }},
        {"bare pass, program file", [&] { barePassOverFile(program.path()); }},
        {"read program", [&] { delete fileManager.readProgram(program.path()); },
         "bare pass, program file", 1.5, 0, "bare pass, program bytes"},
        {"write program", [&] { fileManager.writeProgram(programToWrite.get()); }},
        {"bare pass, phase bytes", [&] { barePass(phaseBytes); }},
        {"bare pass, phase file", [&] { barePassOverFile(phasePath); }},
        {"read phase", [&] { delete fileManager.readPhase(phasePath); }, "bare pass, phase file",
         1.5, 0, "bare pass, phase bytes"},
        {"write phase", [&] { fileManager.writePhase(phaseToWrite.get()); }},
        {"bare pass, 500 phase files",
         [&] {
             for (const QString &name : libraryFiles)
                 barePassOverFile(libraryFolder + QLatin1Char('/') + name);
         }},
        {"reload library of 500 phases",
         [&] {
             PhaseLibrary library;
             library.setDirectory(libraryFolder);
             // A new library each run, so no library state carries over between runs; this case is
             // judged against 100 ms, not a ratio.
             library.reload(&fileManager);
         },
         "bare pass, 500 phase files", 0, 100},
        {"bare pass, RABC bytes", [&] { barePass(rabcBytes); }},
        {"bare pass, RABC file", [&] { barePassOverFile(rabcPath); }},
        {"read RABC, 100,000 samples", [&] { deleteRabc(fileManager.readRabc(rabcPath)); },
         "bare pass, RABC bytes", 1.5, 0, "bare pass, RABC file"},
        {"write RABC, 100,000 samples", [&] { fileManager.writeRabc(&rabc); }},
        {"bare pass, statistics bytes", [&] { barePass(statisticsBytes); }},
        {"bare pass, statistics file", [&] { barePassOverFile(statisticsPath); }},
        {"read statistics", [&] { deleteHistorical(fileManager.readHistorical(statisticsPath)); },
         "bare pass, statistics bytes", 0, 0, "bare pass, statistics file"},
        {"write statistics", [&] { fileManager.writeHistorical(&statistics); }},
    };

    std::printf("program file: %d bytes, phase file: %d bytes, %d runs each\n\n",
                int(programBytes.size()), int(phaseBytes.size()), runs);
    std::printf("%-30s %10s %8s  %-18s %s\n", "case", "median ms", "ratio", "target", "ratio to");
    QHash<QString, double> medians;
    bool allMet = true;
    for (const BenchCase &benchCase : cases) {
        const double ms = medianMilliseconds(benchCase.run, runs);
        medians.insert(QLatin1String(benchCase.name), ms);
        QByteArray ratio;
        QByteArray target;
        QByteArray other;
        bool met = true;
        if (benchCase.reference) {
            // Ratio to the reference's median: a read of 3.0 ms against a bare pass of 2.5 ms
            // gives 1.20, within a 1.5 target.
            const double r = ms / medians.value(QLatin1String(benchCase.reference));
            ratio = QByteArray::number(r, 'f', 2);
            if (benchCase.maxRatio > 0) {
                target = "<= " + QByteArray::number(benchCase.maxRatio, 'f', 1) + "x";
                met = r <= benchCase.maxRatio;
            }
        }
        // Checked after the ratio, so a case given both targets would be judged and labelled by
        // milliseconds alone.
        if (benchCase.maxMilliseconds > 0) {
            target = "<= " + QByteArray::number(benchCase.maxMilliseconds) + " ms";
            met = ms <= benchCase.maxMilliseconds;
        }
        if (!target.isEmpty())
            target += met ? " met" : " MISSED";
        // The second comparison is printed only and never decides met.
        if (benchCase.alsoComparedWith) {
            const double r = ms / medians.value(QLatin1String(benchCase.alsoComparedWith));
            other = QByteArray::number(r, 'f', 2) + " x " + benchCase.alsoComparedWith;
        }
        // One missed target marks the whole run as failed.
        allMet = allMet && met;
        std::printf("%-30s %10.3f %8s  %-18s %s\n", benchCase.name, ms, ratio.constData(),
                    target.constData(), other.constData());
    }

    // What the record read from the file holds on the heap, against the size of the file.
    const size_t rabcHeap
        = heapBytes<RabcRecord>([&] { return fileManager.readRabc(rabcPath); }, deleteRabc);
    // For example, 6,000,000 heap bytes for a 2,000,000-byte file is 3.00x, which still meets the
    // bound.
    const double rabcRatio = double(rabcHeap) / rabcBytes.size();
    const bool rabcMet = rabcRatio <= 3.0;
    allMet = allMet && rabcMet;
    std::printf(
        "\nRABC file of 100,000 samples: %d bytes; in memory %d bytes, %.2fx (<= 3.0x %s)\n",
        int(rabcBytes.size()), int(rabcHeap), rabcRatio, rabcMet ? "met" : "MISSED");
    std::printf("statistics file: %d bytes\n", int(statisticsBytes.size()));
    // The exit status is 1 when any target, the heap bound included, was missed, so a script can
    // tell.
    return allMet ? 0 : 1;
}
