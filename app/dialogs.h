#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Every modal exchange with the user, and the one question asked of the screen. The window
// goes through this alone, so that tests can answer in the user's place.
class Dialogs
{
public:
    virtual ~Dialogs();

    // A Yes/No question box; true only for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
    // A warning box with a single OK button.
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter);
    // As openFile; a name typed without extension gets the one of the filter.
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter);
    // Lets the user choose a printer; when accepted, render prints on it and true is returned.
    virtual bool print(QWidget *parent, const QString &title,
                       const std::function<void(QPrinter *)> &render);
    // Height of the primary screen's work area, without task bars.
    virtual int availableHeight();

    // The extension of the first pattern of a filter such as "Program file (*.prg)": "prg".
    static QString filterExtension(const QString &filter);
};
