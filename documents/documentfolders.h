#pragma once

#include <QString>

// Each kind of document has its own folder under the working directory.
enum class DocumentKind { Program, Phase, Rabc, Historical, Config, PricePlan, Settings };

namespace DocumentFolders {

// "Program_Library", "Phase_Library", "RABC", "Statistics", "Configs", "Price Plans", "Settings".
QString folderName(DocumentKind kind);
// The kind's folder under the current working directory, in Qt's form ("/", no trailing separator).
QString folderPath(DocumentKind kind);
// A file in the kind's folder.
QString filePath(DocumentKind kind, const QString &fileName);
// The settings file, "Settings/settings.set" under the working directory.
QString settingsFilePath();
// Whether both paths name one file that exists now, however spelled or linked. A path that
// names no file is the same as no other: it has no identity to compare.
bool isSameFile(const QString &a, const QString &b);

} // namespace DocumentFolders
