// Saves a picture of the main window on each of its tabs, for looking at.
// Usage: velmora_screenshots <output folder>; runs in the current working directory.
#include "mainwindow.h"

#include <velmoraresources.h>

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Velmora::initResources();
    if (argc < 2) {
        QTextStream(stderr) << "usage: velmora_screenshots <output folder>\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;

    MainWindow window;
    window.show();
    QApplication::processEvents();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (!tabs)
        return 1;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString file = output.filePath(QStringLiteral("tab%1.png").arg(tab + 1));
        if (!window.grab().save(file))
            return 1;
        QTextStream(stdout) << file << '\n';
    }
    return 0;
}
