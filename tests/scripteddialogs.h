// Answers the window's modal questions in the user's place, from a script set up by the test.
// Every call is recorded; a call that the script does not expect fails the running test.
#pragma once

#include "dialogs.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QTest>

class ScriptedDialogs : public Dialogs
{
public:
    enum Kind { Question, Warning, OpenFile, SaveFile, Print };

    struct Call
    {
        Kind kind;
        // The title of a question, warning or print dialog, or the caption of a file dialog.
        QString title;
        QString text;
        QString folder;
        QString filter;
    };

    // The screen height that the window is told.
    int screenHeight = 1080;
    QList<Call> calls;

    // Queue the answer of the next call, which must be of that kind.
    void answerQuestion(bool yes) { script.append({Question, yes, QString()}); }
    void answerWarning() { script.append({Warning, true, QString()}); }
    // An empty file stands for a cancelled dialog.
    void answerOpenFile(const QString &file) { script.append({OpenFile, true, file}); }
    void answerSaveFile(const QString &file) { script.append({SaveFile, true, file}); }
    // Prints into this PDF file; an empty name stands for a cancelled print dialog.
    void answerPrint(const QString &pdfFile) { script.append({Print, true, pdfFile}); }

    bool allAnswered() const { return script.isEmpty(); }
    QStringList titles() const {
        QStringList list;
        for (const Call &call : calls)
            list.append(call.title);
        return list;
    }
    QStringList texts() const {
        QStringList list;
        for (const Call &call : calls)
            list.append(call.text);
        return list;
    }

    bool question(QWidget *, const QString &title, const QString &text) override {
        return take({Question, title, text, QString(), QString()}).yes;
    }
    void warning(QWidget *, const QString &title, const QString &text) override {
        take({Warning, title, text, QString(), QString()});
    }
    QString openFile(QWidget *, const QString &caption, const QString &folder,
                     const QString &filter) override {
        return take({OpenFile, caption, QString(), folder, filter}).file;
    }
    QString saveFile(QWidget *, const QString &caption, const QString &folder,
                     const QString &filter) override {
        return take({SaveFile, caption, QString(), folder, filter}).file;
    }
    bool print(QWidget *, const QString &title,
               const std::function<void(QPrinter *)> &render) override {
        const QString pdf = take({Print, title, QString(), QString(), QString()}).file;
        if (pdf.isEmpty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        render(&printer);
        return true;
    }
    int availableHeight() override { return screenHeight; }

private:
    struct Answer
    {
        Kind kind;
        bool yes;
        QString file;
    };
    QList<Answer> script;

    Answer take(const Call &call) {
        calls.append(call);
        if (script.isEmpty() || script.first().kind != call.kind) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("unexpected dialog \"%1\" \"%2\"").arg(call.title, call.text)),
                __FILE__, __LINE__);
            return {call.kind, false, QString()};
        }
        return script.takeFirst();
    }
};
