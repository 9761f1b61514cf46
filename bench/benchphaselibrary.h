// The phase library that the benchmarks share: files Phase_000.phs on, of every kind in turn.
#pragma once

#include <documentfolders.h>
#include <filemanager.h>
#include <phase.h>

#include <QDir>
#include <QString>

// Writes library phase number i into the phase folder of the working directory.
inline void writeBenchLibraryPhase(int i) {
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
    FileManager().writePhase(&phase);
}

inline void writeBenchLibrary(int count) {
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Phase));
    for (int i = 0; i < count; ++i)
        writeBenchLibraryPhase(i);
}
