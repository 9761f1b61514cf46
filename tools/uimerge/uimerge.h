// Structural merge of the form's .ui part files, and the split of uic's output
// into a light declaration header and the one file that defines setupUi.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

namespace UiMerge {

// One XML element. Text is kept verbatim for elements without child elements
// (style sheets hold real line breaks and tabs, titles leading blanks).
struct Node
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QVector<Node> children;

    QString attribute(const QString &key) const { return attributes.value(key).toString(); }
    const Node *child(const QString &elementName) const;
};

bool readFile(const QString &path, Node *root, QString *error);
QByteArray write(const Node &root);

struct Part
{
    QString file;
    Node ui; // the part's <ui> element
};

// Replaces every placeholder of the frame (a <widget> with no children) by the
// part whose widget has the same name, recursively, and merges the parts'
// custom widgets into the frame's. Every part must fill exactly one placeholder;
// placeholders without a part stay as they are and are listed in *unfilled.
bool merge(Node *frame, const QVector<Part> &parts, QStringList *unfilled, QString *error);

// Splits uic's header into the class with its members and the declarations of
// setupUi and retranslateUi, and the out-of-class definitions of those two.
bool splitUicHeader(const QString &header, QString *declarations, QString *definitions,
                    QString *error);

} // namespace UiMerge
