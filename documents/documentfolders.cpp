/*
 * Maps each document kind to a folder under the current working directory and builds file paths
 * inside it, resolving the directory anew on every call so that a QDir::setCurrent, as the
 * benchmarks make, moves every folder at once.
 */
#include "documentfolders.h"

#include <QDir>
#include <QFileInfo>

namespace DocumentFolders {

QString folderName(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Program:
        return QStringLiteral("Program_Library");
    case DocumentKind::Phase:
        return QStringLiteral("Phase_Library");
    case DocumentKind::Rabc:
        return QStringLiteral("RABC");
    case DocumentKind::Historical:
        return QStringLiteral("Statistics");
    case DocumentKind::Config:
        return QStringLiteral("Configs");
    case DocumentKind::PricePlan:
        return QStringLiteral("Price Plans");
    case DocumentKind::Settings:
        return QStringLiteral("Settings");
    }
    // Reached only for a value outside the enumerators, such as an int cast to DocumentKind; the
    // caller then gets an empty folder name.
    return QString();
}

QString folderPath(DocumentKind kind) {
    // The working directory is read at call time, not cached, and cleanPath leaves Qt's "/"
    // separators with no trailing one.
    return QDir::cleanPath(QDir(QDir::currentPath()).filePath(folderName(kind)));
}

QString filePath(DocumentKind kind, const QString &fileName) {
    return QDir(folderPath(kind)).filePath(fileName);
}

QString settingsFilePath() {
    return filePath(DocumentKind::Settings, QStringLiteral("settings.set"));
}

bool isSameFile(const QString &a, const QString &b) {
    // Not QFileInfo's ==, which takes two missing files for one: both canonical paths are empty.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // Testing only a's canonical path for emptiness is enough: when a exists and b does not, b's
    // canonical path is empty and cannot match.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace DocumentFolders
