// The build-time merge of the form's .ui parts and the split of uic's output.
#include "uimerge.h"

#include <QTemporaryDir>
#include <QTest>

using UiMerge::Node;

namespace {

// The frame form that every test merges into: under centralWidget sit three empty placeholders,
// page_a and page_d of class QWidget and panel_b of class QFrame, and a top-level <resources>
// element that merged custom widget declarations must come before.
const char frameXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>MainWindow</class>
 <widget class="QMainWindow" name="MainWindow">
  <widget class="QWidget" name="centralWidget">
   <widget class="QWidget" name="page_a"/>
   <widget class="QFrame" name="panel_b"/>
   <widget class="QWidget" name="page_d"/>
  </widget>
 </widget>
 <resources/>
</ui>
)";

// Builds a part form whose <class> and root widget name are both name, so it matches the frame
// placeholder of that name; body goes inside the root widget and extra after it at the top level,
// such as a <customwidgets> block. All four arguments are substituted in one arg() call, so a %
// sign inside body is not expanded again.
QString partXml(const QString &className, const QString &name, const QString &body,
                const QString &extra = QString()) {
    return QStringLiteral("<ui version=\"4.0\">\n <class>%2</class>\n <widget class=\"%1\" "
                          "name=\"%2\">\n%3 </widget>\n%4</ui>\n")
        .arg(className, name, body, extra);
}

// A top-level <customwidgets> block that declares one class extending QWidget together with its
// header, for use as a part's extra argument.
QString customWidget(const QString &className, const QString &header) {
    return QStringLiteral(" <customwidgets>\n  <customwidget>\n   <class>%1</class>\n   "
                          "<extends>QWidget</extends>\n   <header>%2</header>\n  </customwidget>\n"
                          " </customwidgets>\n")
        .arg(className, header);
}

// Depth-first search through every descendant for the first <widget> element whose name attribute
// matches. It returns a pointer into node's own tree, so the pointer stays valid only while that
// tree is unchanged, and it returns null when nothing matches.
const Node *findWidget(const Node &node, const QString &name) {
    for (const Node &c : node.children) {
        if (c.name == QLatin1String("widget") && c.attribute(QStringLiteral("name")) == name)
            return &c;
        if (const Node *found = findWidget(c, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestUiMerge : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The QTemporaryDir is a member made with the test object, so all tests
    // share one folder and each test overwrites files such as frame.ui and part0.ui.
    void init() { QVERIFY(dir.isValid()); }
    void mergesPartsRecursively();
    void keepsTextExactly();
    void rejects_data();
    void rejects();
    void splitsUicOutput();
    void refusesUnexpectedUicOutput();

private:
    // Writes content as UTF-8 into the temporary folder and returns its path, or an empty path
    // when the file cannot be opened for writing.
    QString write(const QString &file, const QString &content) {
        const QString path = dir.filePath(file);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(content.toUtf8());
        return path;
    }

    // Writes the fixed frame and each part to disk before reading them, so readFile's file-based
    // errors are exercised, such as the part0.ui:1: prefix checked in rejects. Parts are named
    // part0.ui, part1.ui and so on in list order. The first read failure returns false at once;
    // otherwise the result is merge's.
    bool mergeFiles(const QStringList &partContents, Node *frame, QStringList *unfilled,
                    QString *error) {
        if (!UiMerge::readFile(write(QStringLiteral("frame.ui"), QString::fromLatin1(frameXml)),
                               frame, error))
            return false;
        QVector<UiMerge::Part> parts;
        for (int i = 0; i < partContents.size(); ++i) {
            UiMerge::Part part;
            part.file = write(QStringLiteral("part%1.ui").arg(i), partContents.at(i));
            if (!UiMerge::readFile(part.file, &part.ui, error))
                return false;
            parts.append(part);
        }
        return UiMerge::merge(frame, parts, unfilled, error);
    }

    QTemporaryDir dir;
};

// The first part fills page_a and itself holds the placeholder nested_c, which the second part
// fills, so a part must be able to land inside another part. panel_b gets only a property. Two
// parts declare QCustomPlot with the same header, and those declarations must collapse into one.
void TestUiMerge::mergesPartsRecursively() {
    const QStringList parts = {
        partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"),
                QStringLiteral("  <widget class=\"QLabel\" name=\"label_1\"><property "
                               "name=\"text\"><string>x</string></property></widget>\n"
                               "  <widget class=\"QFrame\" name=\"nested_c\"/>\n"
                               "  <zorder>nested_c</zorder>\n"),
                customWidget(QStringLiteral("QCustomPlot"), QStringLiteral("qcustomplot.h"))),
        partXml(QStringLiteral("QFrame"), QStringLiteral("nested_c"),
                QStringLiteral("  <widget class=\"QPushButton\" name=\"button_c\"><property "
                               "name=\"flat\"><bool>true</bool></property></widget>\n"),
                customWidget(QStringLiteral("QCustomPlot"), QStringLiteral("qcustomplot.h"))),
        partXml(QStringLiteral("QFrame"), QStringLiteral("panel_b"),
                QStringLiteral("  <property name=\"flat\">\n   <bool>true</bool>\n  "
                               "</property>\n")),
    };
    Node frame;
    QStringList unfilled;
    QString error;
    QVERIFY2(mergeFiles(parts, &frame, &unfilled, &error), qPrintable(error));
    // A placeholder without a part stays an empty widget and is reported.
    QCOMPARE(unfilled, QStringList {QStringLiteral("page_d")});
    // page_d has no part but must still be in the tree.
    QVERIFY(findWidget(frame, QStringLiteral("page_d")));

    const Node *a = findWidget(frame, QStringLiteral("page_a"));
    QVERIFY(a);
    const Node *c = findWidget(*a, QStringLiteral("nested_c"));
    QVERIFY(c);
    QVERIFY(findWidget(*c, QStringLiteral("button_c")));
    // The <zorder> element of page_a's part, which is not a widget, must also end up under page_a.
    QVERIFY(a->child(QStringLiteral("zorder")));
    const Node *b = findWidget(frame, QStringLiteral("panel_b"));
    QVERIFY(b && b->child(QStringLiteral("property")));

    // The custom widget is declared once, before <resources>.
    int customAt = -1, resourcesAt = -1;
    // Only the root's direct children are scanned; if several elements shared a name, the last
    // index would win.
    for (int i = 0; i < frame.children.size(); ++i) {
        if (frame.children.at(i).name == QLatin1String("customwidgets"))
            customAt = i;
        if (frame.children.at(i).name == QLatin1String("resources"))
            resourcesAt = i;
    }
    QVERIFY(customAt >= 0 && customAt < resourcesAt);
    // QCustomPlot was declared by two parts, yet exactly one <customwidget> entry is expected.
    QCOMPARE(frame.children.at(customAt).children.size(), 1);

    // Written and read back, the tree is the same.
    const QString out
        = write(QStringLiteral("merged.ui"), QString::fromUtf8(UiMerge::write(frame)));
    Node again;
    QVERIFY2(UiMerge::readFile(out, &again, &error), qPrintable(error));
    // The serialized bytes are compared instead of the trees, so writing the same tree twice must
    // give the same bytes, and reading must keep all whitespace and text.
    QCOMPARE(UiMerge::write(again), UiMerge::write(frame));
}

void TestUiMerge::keepsTextExactly() {
    // Style sheets keep real line breaks and tabs; titles their leading blanks;
    // markup characters and non-ASCII survive the round trip.
    const QString sheet = QStringLiteral("QPushButton{\n\tborder:0px;\n}\n\n");
    // The four strings: a tab title with leading blanks, a style sheet with a tab and two trailing
    // line breaks, a text with entity and character references, and a tool tip made only of
    // blanks.
    const QString body
        = QStringLiteral("  <attribute name=\"title\">\n   <string>      Programs</string>\n"
                         "  </attribute>\n"
                         "  <property name=\"styleSheet\">\n   <string notr=\"true\">QPushButton{\n"
                         "\tborder:0px;\n}\n\n</string>\n  </property>\n"
                         "  <property name=\"text\">\n   <string notr=\"true\">a &amp; &lt;b&gt; "
                         "&#xBA;C &#x20AC;</string>\n  </property>\n"
                         "  <property name=\"toolTip\">\n   <string>   </string>\n  </property>\n");
    Node frame;
    QStringList unfilled;
    QString error;
    QVERIFY2(mergeFiles({partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"), body)},
                        &frame, &unfilled, &error),
             qPrintable(error));
    const QString out
        = write(QStringLiteral("merged.ui"), QString::fromUtf8(UiMerge::write(frame)));
    Node merged;
    QVERIFY2(UiMerge::readFile(out, &merged, &error), qPrintable(error));
    const Node *a = findWidget(merged, QStringLiteral("page_a"));
    QVERIFY(a);
    QStringList texts;
    // Takes the <string> of each <attribute> and <property> in document order, so the comparison
    // below also checks that the order is kept.
    for (const Node &p : a->children) {
        if (const Node *s = p.child(QStringLiteral("string")))
            texts << s->text;
    }
    QCOMPARE(texts,
             (QStringList {QStringLiteral("      Programs"), sheet,
                           QStringLiteral("a & <b> \u00baC \u20ac"), QStringLiteral("   ")}));
}

// Each row gives parts that either readFile or merge must refuse, plus a fragment that the error
// must contain. The shared body empty holds one property, so any part built with it is not an
// empty placeholder.
void TestUiMerge::rejects_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("message");
    const QString empty
        = QStringLiteral("  <property name=\"x\">\n   <bool>true</bool>\n  </property>\n");
    const QString a = partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"), empty);
    QTest::newRow("no placeholder")
        << QStringList {partXml(QStringLiteral("QWidget"), QStringLiteral("page_x"), empty)}
        << QStringLiteral("no placeholder named \"page_x\"");
    // Two parts both claim page_a.
    QTest::newRow("same part twice") << QStringList {a, a} << QStringLiteral("is also the part");
    // The first part puts a second panel_b inside page_a, so the part for panel_b matches two
    // placeholders.
    QTest::newRow("placeholder twice")
        << QStringList {partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"),
                                QStringLiteral("  <widget class=\"QFrame\" name=\"panel_b\"/>\n")),
                        partXml(QStringLiteral("QFrame"), QStringLiteral("panel_b"), empty)}
        << QStringLiteral("fills a second placeholder");
    // A part that holds a placeholder with its own name matches two placeholders as well.
    QTest::newRow("part holds itself")
        << QStringList {partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"),
                                QStringLiteral("  <widget class=\"QWidget\" name=\"page_a\"/>\n"))}
        << QStringLiteral("fills a second placeholder");
    // The part's root is a QFrame, but the frame's page_a is a QWidget.
    QTest::newRow("class mismatch")
        << QStringList {partXml(QStringLiteral("QFrame"), QStringLiteral("page_a"), empty)}
        << QStringLiteral("is a QFrame, its placeholder a QWidget");
    // Written out by hand, because partXml always makes <class> equal to the root widget's name.
    QTest::newRow("class element differs")
        << QStringList {QStringLiteral("<ui version=\"4.0\"><class>other</class><widget "
                                       "class=\"QWidget\" name=\"page_a\"><property "
                                       "name=\"x\"><bool>true</bool></property></widget></ui>")}
        << QStringLiteral("<class> must equal");
    // Apart from the widget and <customwidgets>, a top-level element in a part, here <resources>,
    // is refused.
    QTest::newRow("unexpected element")
        << QStringList {partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"), empty,
                                QStringLiteral(" <resources/>\n"))}
        << QStringLiteral("unexpected <resources>");
    // A root widget without children would leave its placeholder just as empty as before.
    QTest::newRow("empty part") << QStringList {partXml(QStringLiteral("QWidget"),
                                                        QStringLiteral("page_a"), QString())}
                                << QStringLiteral("itself an empty placeholder");
    // The same custom class is declared in two parts with different headers.
    QTest::newRow("two headers for one custom widget")
        << QStringList {partXml(QStringLiteral("QWidget"), QStringLiteral("page_a"), empty,
                                customWidget(QStringLiteral("Chart"), QStringLiteral("a.h"))),
                        partXml(QStringLiteral("QFrame"), QStringLiteral("panel_b"), empty,
                                customWidget(QStringLiteral("Chart"), QStringLiteral("b.h")))}
        << QStringLiteral("custom widget Chart declared with another header");
    // Truncated XML; the error must begin with the part's file name and a line number.
    QTest::newRow("broken XML") << QStringList {QStringLiteral("<ui version=\"4.0\"><class>")}
                                << QStringLiteral("part0.ui:1:");
    // Well-formed XML whose root element is not <ui>.
    QTest::newRow("not a form") << QStringList {QStringLiteral("<form/>")}
                                << QStringLiteral("no <ui> root element");
}

void TestUiMerge::rejects() {
    QFETCH(QStringList, parts);
    QFETCH(QString, message);
    Node frame;
    QStringList unfilled;
    QString error;
    // Only failure and the message fragment are checked, not whether readFile or merge refused the
    // input.
    QVERIFY(!mergeFiles(parts, &frame, &unfilled, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// A minimal header in uic's layout: setupUi and retranslateUi are defined inside the class, each
// closed by a brace with a "// setupUi" or "// retranslateUi" comment. The label's text literal
// spans two source lines and holds a tab, which shows that function bodies are moved unchanged.
void TestUiMerge::splitsUicOutput() {
    const QString header = QStringLiteral(
        "#ifndef UI_MAINWINDOW_H\n#define UI_MAINWINDOW_H\n\n#include <QtWidgets/QLabel>\n\n"
        "QT_BEGIN_NAMESPACE\n\nclass Ui_MainWindow\n{\npublic:\n    QLabel *label;\n\n"
        "    void setupUi(QMainWindow *MainWindow)\n    {\n"
        "        label = new QLabel(MainWindow);\n"
        "        label->setText(QString::fromUtf8(\"a\\n\"\n\"\tb\"));\n\n"
        "        retranslateUi(MainWindow);\n    } // setupUi\n\n"
        "    void retranslateUi(QMainWindow *MainWindow)\n    {\n"
        "        (void)MainWindow;\n    } // retranslateUi\n\n};\n\n"
        "namespace Ui {\n    class MainWindow: public Ui_MainWindow {};\n} // namespace Ui\n\n"
        "QT_END_NAMESPACE\n\n#endif // UI_MAINWINDOW_H\n");
    QString declarations, definitions, error;
    QVERIFY2(UiMerge::splitUicHeader(header, &declarations, &definitions, &error),
             qPrintable(error));
    // The declarations keep the header verbatim, except that each function becomes its signature
    // plus a semicolon. The blank line between the two functions goes, while the one before the
    // class's closing brace stays.
    QCOMPARE(declarations,
             QStringLiteral("#ifndef UI_MAINWINDOW_H\n#define UI_MAINWINDOW_H\n\n#include "
                            "<QtWidgets/QLabel>\n\nQT_BEGIN_NAMESPACE\n\nclass Ui_MainWindow\n{\n"
                            "public:\n    QLabel *label;\n\n"
                            "    void setupUi(QMainWindow *MainWindow);\n"
                            "    void retranslateUi(QMainWindow *MainWindow);\n\n};\n\n"
                            "namespace Ui {\n    class MainWindow: public Ui_MainWindow {};\n} // "
                            "namespace Ui\n\nQT_END_NAMESPACE\n\n#endif // UI_MAINWINDOW_H\n"));
    // Checked with contains() only, so whatever comes before QT_BEGIN_NAMESPACE is left open. The
    // bodies are qualified with Ui_MainWindow:: and lose the four spaces of class indentation.
    QVERIFY(definitions.contains(
        QStringLiteral("QT_BEGIN_NAMESPACE\n\nvoid Ui_MainWindow::setupUi(QMainWindow "
                       "*MainWindow)\n{\n    label = new QLabel(MainWindow);\n"
                       "    label->setText(QString::fromUtf8(\"a\\n\"\n\"\tb\"));\n\n"
                       "    retranslateUi(MainWindow);\n}\n\n"
                       "void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)\n{\n"
                       "    (void)MainWindow;\n}\n\nQT_END_NAMESPACE\n")));
}

void TestUiMerge::refusesUnexpectedUicOutput() {
    QString declarations, definitions, error;
    // A class without setupUi and retranslateUi cannot be split, and the refusal must come with a
    // message.
    QVERIFY(!UiMerge::splitUicHeader(QStringLiteral("class Ui_MainWindow\n{\npublic:\n};\n"),
                                     &declarations, &definitions, &error));
    QVERIFY(!error.isEmpty());
    // Something between the two functions is not dropped silently.
    QVERIFY(!UiMerge::splitUicHeader(
        QStringLiteral("class Ui_MainWindow\n{\npublic:\n    void setupUi(QMainWindow *w)\n    "
                       "{\n    } // setupUi\n\n    int stray;\n\n"
                       "    void retranslateUi(QMainWindow *w)\n    {\n    } // "
                       "retranslateUi\n};\n"),
        &declarations, &definitions, &error));
}

// The test class is declared in this source file, so its moc output is included right after.
QTEST_MAIN(TestUiMerge)
#include "tst_uimerge.moc"
