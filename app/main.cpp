/*
 * Starts the editor: application, resources, main window, then the event loop.
 */
#include "mainwindow.h"

#include <velmoraresources.h>

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    // Comes before the window, whose constructor loads its fonts and pictures from resources.
    Velmora::initResources();
    MainWindow window;
    window.show();
    return application.exec();
}
