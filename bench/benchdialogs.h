// Answers the window's dialogs in a benchmark: the file to open, the PDF to print into, and a
// screen tall enough for the full window.
#pragma once

#include "dialogs.h"

#include <QPrinter>
#include <QString>

class BenchDialogs : public Dialogs
{
public:
    QString file;
    QString pdf;

    QString openFile(QWidget *, const QString &, const QString &, const QString &) override {
        return file;
    }
    bool print(QWidget *, const QString &, const std::function<void(QPrinter *)> &render) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        render(&printer);
        return true;
    }
    int availableHeight() override { return 1080; }
};
