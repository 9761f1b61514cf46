#include "uimerge.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace UiMerge {

const Node *Node::child(const QString &elementName) const {
    for (const Node &c : children) {
        if (c.name == elementName)
            return &c;
    }
    return nullptr;
}

bool readFile(const QString &path, Node *root, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot open: ") + file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    QVector<Node *> stack;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node node;
            node.name = reader.name().toString();
            node.attributes = reader.attributes();
            if (stack.isEmpty()) {
                if (haveRoot)
                    break;
                *root = node;
                haveRoot = true;
                stack.append(root);
            } else {
                Node *parent = stack.last();
                parent->children.append(node);
                stack.append(&parent->children.last());
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            Node *node = stack.takeLast();
            if (!node->children.isEmpty()) {
                if (!node->text.trimmed().isEmpty()) {
                    *error = QStringLiteral("%1:%2: text mixed with elements in <%3>")
                                 .arg(path)
                                 .arg(reader.lineNumber())
                                 .arg(node->name);
                    return false;
                }
                node->text.clear();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.isEmpty())
                stack.last()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("%1:%2: %3")
                     .arg(path)
                     .arg(reader.lineNumber())
                     .arg(reader.errorString());
        return false;
    }
    if (!haveRoot || root->name != QLatin1String("ui")) {
        *error = path + QStringLiteral(": not a .ui file (no <ui> root element)");
        return false;
    }
    return true;
}

static void writeNode(QXmlStreamWriter &writer, const Node &node) {
    writer.writeStartElement(node.name);
    writer.writeAttributes(node.attributes);
    if (node.children.isEmpty()) {
        if (!node.text.isEmpty())
            writer.writeCharacters(node.text);
    } else {
        for (const Node &c : node.children)
            writeNode(writer, c);
    }
    writer.writeEndElement();
}

QByteArray write(const Node &root) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartDocument();
    writeNode(writer, root);
    writer.writeEndDocument();
    return out;
}

namespace {

struct PartState
{
    const Part *part;
    const Node *widget;
    bool used = false;
};

bool isPlaceholder(const Node &node) {
    return node.name == QLatin1String("widget") && node.children.isEmpty()
        && node.text.trimmed().isEmpty();
}

bool fill(Node *node, QHash<QString, PartState> &parts, QStringList *unfilled, QString *error) {
    for (Node &c : node->children) {
        if (isPlaceholder(c)) {
            const QString name = c.attribute(QStringLiteral("name"));
            auto it = parts.find(name);
            if (it == parts.end()) {
                unfilled->append(name);
                continue;
            }
            if (it->used) {
                *error = QStringLiteral("%1: widget \"%2\" fills a second placeholder of that "
                                        "name (each part is used exactly once)")
                             .arg(it->part->file, name);
                return false;
            }
            const QString placeholderClass = c.attribute(QStringLiteral("class"));
            const QString partClass = it->widget->attribute(QStringLiteral("class"));
            if (placeholderClass != partClass) {
                *error = QStringLiteral("%1: widget \"%2\" is a %3, its placeholder a %4")
                             .arg(it->part->file, name, partClass, placeholderClass);
                return false;
            }
            it->used = true;
            c = *it->widget;
        }
        if (!fill(&c, parts, unfilled, error))
            return false;
    }
    return true;
}

bool mergeCustomWidgets(Node *frame, const Node &partUi, const QString &file, QString *error) {
    const Node *extra = partUi.child(QStringLiteral("customwidgets"));
    if (!extra)
        return true;
    Node *target = nullptr;
    for (Node &c : frame->children) {
        if (c.name == QLatin1String("customwidgets"))
            target = &c;
    }
    if (!target) {
        Node created;
        created.name = QStringLiteral("customwidgets");
        // Designer's order: class, widget, layoutdefault, customwidgets, resources, ...
        int at = frame->children.size();
        for (int i = 0; i < frame->children.size(); ++i) {
            const QString &n = frame->children.at(i).name;
            if (n == QLatin1String("resources") || n == QLatin1String("connections")) {
                at = i;
                break;
            }
        }
        frame->children.insert(at, created);
        target = &frame->children[at];
    }
    for (const Node &entry : extra->children) {
        const Node *cls = entry.child(QStringLiteral("class"));
        if (entry.name != QLatin1String("customwidget") || !cls) {
            *error = file + QStringLiteral(": malformed <customwidgets> entry");
            return false;
        }
        const Node *same = nullptr;
        for (const Node &have : target->children) {
            const Node *haveClass = have.child(QStringLiteral("class"));
            if (haveClass && haveClass->text == cls->text)
                same = &have;
        }
        if (!same) {
            target->children.append(entry);
            continue;
        }
        const Node *header = entry.child(QStringLiteral("header"));
        const Node *haveHeader = same->child(QStringLiteral("header"));
        if ((header ? header->text : QString()) != (haveHeader ? haveHeader->text : QString())) {
            *error = QStringLiteral("%1: custom widget %2 declared with another header elsewhere")
                         .arg(file, cls->text);
            return false;
        }
    }
    return true;
}

} // namespace

bool merge(Node *frame, const QVector<Part> &parts, QStringList *unfilled, QString *error) {
    QHash<QString, PartState> byName;
    for (const Part &part : parts) {
        const Node *widget = nullptr;
        for (const Node &c : part.ui.children) {
            if (c.name == QLatin1String("widget")) {
                if (widget) {
                    *error = part.file + QStringLiteral(": a part holds exactly one <widget>");
                    return false;
                }
                widget = &c;
            } else if (c.name != QLatin1String("class")
                       && c.name != QLatin1String("customwidgets")) {
                *error = QStringLiteral("%1: unexpected <%2> in a part (only <class>, <widget> "
                                        "and <customwidgets>)")
                             .arg(part.file, c.name);
                return false;
            }
        }
        if (!widget) {
            *error = part.file + QStringLiteral(": no <widget> element");
            return false;
        }
        const QString name = widget->attribute(QStringLiteral("name"));
        const Node *cls = part.ui.child(QStringLiteral("class"));
        if (name.isEmpty() || !cls || cls->text != name) {
            *error = QStringLiteral("%1: <class> must equal the widget's name \"%2\"")
                         .arg(part.file, name);
            return false;
        }
        if (isPlaceholder(*widget)) {
            *error = QStringLiteral("%1: widget \"%2\" is itself an empty placeholder")
                         .arg(part.file, name);
            return false;
        }
        if (byName.contains(name)) {
            *error = QStringLiteral("%1: widget \"%2\" is also the part %3")
                         .arg(part.file, name, byName.value(name).part->file);
            return false;
        }
        byName.insert(name, PartState {&part, widget});
    }

    if (!fill(frame, byName, unfilled, error))
        return false;

    for (const Part &part : parts) {
        const PartState &state = byName[part.ui.child(QStringLiteral("class"))->text];
        if (!state.used) {
            *error = QStringLiteral("%1: no placeholder named \"%2\" in the form")
                         .arg(part.file, state.widget->attribute(QStringLiteral("name")));
            return false;
        }
        if (!mergeCustomWidgets(frame, part.ui, part.file, error))
            return false;
    }
    return true;
}

bool splitUicHeader(const QString &header, QString *declarations, QString *definitions,
                    QString *error) {
    const QRegularExpression classLine(QStringLiteral("^class (\\w+)\\n\\{\\n"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch cls = classLine.match(header);
    if (!cls.hasMatch()) {
        *error = QStringLiteral("no generated class found");
        return false;
    }
    const QString className = cls.captured(1);

    struct Function
    {
        int begin = -1; // start of the signature line
        int end = -1; // after the closing line
        QString signature; // "void setupUi(QMainWindow *MainWindow)"
        QString body; // the lines between the braces, one level less indented
    };
    auto find = [&](const QString &name, Function *f) {
        const QRegularExpression start(
            QStringLiteral("^    (void %1\\([^)\\n]*\\))\\n    \\{\\n").arg(name),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = start.match(header, cls.capturedEnd());
        const QString close = QStringLiteral("\n    } // %1\n").arg(name);
        if (!m.hasMatch())
            return false;
        const int closeAt = header.indexOf(close, m.capturedEnd());
        if (closeAt < 0)
            return false;
        f->begin = m.capturedStart();
        f->end = closeAt + close.size();
        f->signature = m.captured(1);
        const QStringList lines
            = header.mid(m.capturedEnd(), closeAt - m.capturedEnd()).split(QLatin1Char('\n'));
        QStringList body;
        for (const QString &line : lines)
            body.append(line.startsWith(QLatin1String("    ")) ? line.mid(4) : line);
        f->body = body.join(QLatin1Char('\n'));
        return true;
    };
    Function setup, retranslate;
    if (!find(QStringLiteral("setupUi"), &setup)
        || !find(QStringLiteral("retranslateUi"), &retranslate)
        || !header.mid(setup.end, retranslate.begin - setup.end).trimmed().isEmpty()) {
        *error = QStringLiteral("setupUi and retranslateUi not found in the expected shape");
        return false;
    }

    *declarations = header.left(setup.begin) + QStringLiteral("    ") + setup.signature
        + QStringLiteral(";\n    ") + retranslate.signature + QStringLiteral(";\n")
        + header.mid(retranslate.end);

    auto define = [&](const Function &f) {
        QString signature = f.signature;
        signature.insert(signature.indexOf(QLatin1Char(' ')) + 1, className + QStringLiteral("::"));
        return signature + QStringLiteral("\n{\n") + f.body + QStringLiteral("\n}\n");
    };
    *definitions = QStringLiteral("// Generated by uimerge from uic's output; do not edit.\n"
                                  "// Included by exactly one source file.\n\n"
                                  "QT_BEGIN_NAMESPACE\n\n")
        + define(setup) + QStringLiteral("\n") + define(retranslate)
        + QStringLiteral("\nQT_END_NAMESPACE\n");
    return true;
}

} // namespace UiMerge
