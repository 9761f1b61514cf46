/*
 * Test helpers for output and files: captureStdout points the process's standard output descriptor
 * at a temporary file while a callback runs and returns what landed there. fileBytes and
 * writeBytes read or write a whole file, and testData joins a path onto the build's test data
 * folder.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <unistd.h>

// What run() printed on standard output (the file descriptor itself, so that every way of
// printing is caught).
inline QByteArray captureStdout(const std::function<void()> &run) {
    std::fflush(stdout);
    QTemporaryFile capture;
    if (!capture.open())
        return QByteArray("<no capture file>");
    // Keeps a duplicate of the real descriptor so it can be put back once run() returns.
    const int saved = dup(STDOUT_FILENO);
    dup2(capture.handle(), STDOUT_FILENO);
    run();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    QFile printed(capture.fileName());
    printed.open(QIODevice::ReadOnly);
    return printed.readAll();
}

inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString testData(const char *relativePath) {
    return QStringLiteral(VELMORA_TEST_DATA "/") + QLatin1String(relativePath);
}
