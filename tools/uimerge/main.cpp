// uimerge merge <out.ui> <frame.ui> [<part.ui> ...]
//     Writes the frame with every placeholder filled by its part.
// uimerge split <ui_header.h> <declarations.h> <definitions.h>
//     Splits uic's header; the definitions go into one translation unit only.
// Outputs are rewritten only when their content changes, so that a change to a
// style sheet does not recompile every file that includes the declarations.
#include "uimerge.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

static int fail(const QString &message) {
    std::fprintf(stderr, "uimerge: %s\n", qPrintable(message));
    return 1;
}

static bool writeIfChanged(const QString &path, const QByteArray &content, QString *error) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return true;
    current.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        *error = path + QStringLiteral(": cannot write: ") + file.errorString();
        return false;
    }
    return true;
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;

    if (args.size() >= 3 && args.first() == QLatin1String("merge")) {
        UiMerge::Node frame;
        if (!UiMerge::readFile(args.at(2), &frame, &error))
            return fail(error);
        QVector<UiMerge::Part> parts;
        for (const QString &path : args.mid(3)) {
            UiMerge::Part part;
            part.file = path;
            if (!UiMerge::readFile(path, &part.ui, &error))
                return fail(error);
            parts.append(part);
        }
        QStringList unfilled;
        if (!UiMerge::merge(&frame, parts, &unfilled, &error))
            return fail(error);
        for (const QString &name : unfilled)
            std::fprintf(stdout, "uimerge: note: placeholder \"%s\" has no part; left empty\n",
                         qPrintable(name));
        if (!writeIfChanged(args.at(1), UiMerge::write(frame), &error))
            return fail(error);
        return 0;
    }

    if (args.size() == 4 && args.first() == QLatin1String("split")) {
        QFile in(args.at(1));
        if (!in.open(QIODevice::ReadOnly))
            return fail(args.at(1) + QStringLiteral(": cannot open: ") + in.errorString());
        QString declarations, definitions;
        if (!UiMerge::splitUicHeader(QString::fromUtf8(in.readAll()), &declarations, &definitions,
                                     &error))
            return fail(args.at(1) + QStringLiteral(": ") + error);
        if (!writeIfChanged(args.at(2), declarations.toUtf8(), &error)
            || !writeIfChanged(args.at(3), definitions.toUtf8(), &error))
            return fail(error);
        return 0;
    }

    return fail(QStringLiteral("usage: uimerge merge <out.ui> <frame.ui> [<part.ui> ...]\n"
                               "       uimerge split <ui_header.h> <declarations.h> "
                               "<definitions.h>"));
}
