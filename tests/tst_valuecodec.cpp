/*
 * Checks how ValueCodec turns booleans, numbers, prices, dates, times, enum literals and file
 * paths into text and back, where DocumentFolders puts each kind of document, and how XmlFile
 * writes and reads a document. Most slots come in pairs: a _data function fills a table, and its
 * partner fetches each row and compares one read or write result. The file tests work in a
 * QTemporaryDir. They write through XmlFile::save with a callback that fills a QXmlStreamWriter,
 * then check the exact bytes or read them back through XmlFile::Input.
 */
#include "documentfolders.h"
#include "valuecodec.h"
#include "xmlfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace ValueCodec;

class TestValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void readBool_data();
    void readBool();
    void readInt_data();
    void readInt();
    void writeNumbers_data();
    void writeNumbers();
    void readReal_data();
    void readReal();
    void truncation_data();
    void truncation();
    void datesAndTimes();
    void enums();
    void displayName_data();
    void displayName();
    void folders();
    void saveReplacesWholeFile();
    void saveKeepsCarriageReturns();
    void unopenedInputEndsInError();
};

// Only upper-case TRUE counts, wherever it appears in the text: "xxTRUEyy" reads true, while lower
// case, a digit or empty text reads false.
void TestValueCodec::readBool_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("lower case") << "true" << false;
    QTest::newRow("digit") << "1" << false;
    QTest::newRow("contained") << "xxTRUEyy" << true;
}

void TestValueCodec::readBool() {
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(ValueCodec::readBool(text), value);
}

// Surrounding whitespace is accepted. Anything else that is not a whole int yields 0, including
// trailing letters, a decimal point, a group separator and values beyond int range.
void TestValueCodec::readInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("blanks") << "  12 \n" << 12;
    QTest::newRow("letters after") << "12a" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("real") << "1.5" << 0;
    QTest::newRow("group separator") << "1,000" << 0;
    QTest::newRow("overflow") << "99999999999" << 0;
}

void TestValueCodec::readInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ValueCodec::readInt(text), value);
}

// Reals get at most six significant digits, so 1234567 becomes 1.23457e+06 and whole values lose
// their point. Prices always keep two decimals.
void TestValueCodec::writeNumbers_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int") << writeInt(-15) << "-15";
    QTest::newRow("real whole") << writeReal(60.0) << "60";
    QTest::newRow("real half") << writeReal(42.5) << "42.5";
    QTest::newRow("real large") << writeReal(1234567) << "1.23457e+06";
    QTest::newRow("real zero") << writeReal(0.0) << "0";
    QTest::newRow("price whole") << writePrice(1) << "1.00";
    QTest::newRow("price half") << writePrice(12.5) << "12.50";
    QTest::newRow("bool true") << writeBool(true) << "TRUE";
    QTest::newRow("bool false") << writeBool(false) << "FALSE";
}

void TestValueCodec::writeNumbers() {
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

void TestValueCodec::readReal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "42.5" << 42.5;
    QTest::newRow("integer") << "3" << 3.0;
    // This is the exponent form written above, and it reads back as 1234570, so a large real loses
    // digits when written and read again.
    QTest::newRow("exponent") << "1.23457e+06" << 1234570.0;
    QTest::newRow("blanks") << " 7.25 " << 7.25;
    QTest::newRow("text") << "warm" << 0.0;
    // Values beyond double range, and the words inf and nan, read as 0.
    QTest::newRow("overflow") << "1e999" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
}

void TestValueCodec::readReal() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ValueCodec::readReal(text), value);
}

// Truncates toward zero, clamps values beyond int range to int's limits and maps NaN to 0.
void TestValueCodec::truncation_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("down") << 59.9 << 59;
    QTest::newRow("negative toward zero") << -2.7 << -2;
    QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max();
    QTest::newRow("huge negative") << -1e300 << std::numeric_limits<int>::min();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestValueCodec::truncation() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(truncToInt(value), expected);
}

// Dates are written year/month/day with zero padding, and other orders read as null. Times default
// to hours, minutes and seconds, while shortTimeFormat() drops the seconds. Invalid dates and
// times are written as empty text.
void TestValueCodec::datesAndTimes() {
    QCOMPARE(writeDate(QDate(2016, 2, 3)), QStringLiteral("2016/02/03"));
    QCOMPARE(writeDate(QDate()), QString());
    QCOMPARE(readDate("2016/02/03"), QDate(2016, 2, 3));
    QVERIFY(readDate("03/02/2016").isNull());
    QCOMPARE(writeTime(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
    QCOMPARE(writeTime(QTime(7, 5), shortTimeFormat()), QStringLiteral("07:05"));
    QCOMPARE(readTime("23:59", shortTimeFormat()), QTime(23, 59));
    QVERIFY(readTime("25:00:00").isNull());
    QCOMPARE(writeTime(QTime()), QString());
}

void TestValueCodec::enums() {
    const Literals written = {{1, "PRE-WASHING"}, {2, "WASHING"}};
    // A value without a literal is written as the fallback given as the third argument.
    QCOMPARE(writeEnum(2, written, "NOT-EXIST"), QStringLiteral("WASHING"));
    QCOMPARE(writeEnum(9, written, "NOT-EXIST"), QStringLiteral("NOT-EXIST"));
    // The first literal contained wins, so "PRE-WASHING" is not taken for "WASHING".
    QCOMPARE(readEnum("PRE-WASHING", written), 1);
    // Matching is case-sensitive. When no literal is contained, readEnum returns its third
    // argument, which is 0 when none is given.
    QCOMPARE(readEnum("washing", written), 0);
    QCOMPARE(readEnum("", written, -1), -1);
}

// The name keeps what follows the last forward slash and drops the extension after the file name's
// last dot. Each underscore becomes a blank and each @ a degree sign.
void TestValueCodec::displayName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("folder and extension")
        << "/w/Phase_Library/Rinse_40@.phs" << QStringLiteral("Rinse 40\u00B0");
    QTest::newRow("bare") << "Cotton_60"
                          << "Cotton 60";
    QTest::newRow("two dots") << "/a/b.c.prg"
                              << "b.c";
    QTest::newRow("two degrees") << "/a/x@y@.prg" << QStringLiteral("x\u00B0y\u00B0");
    QTest::newRow("backslash is no separator") << "C:\\dir\\a_b.prg"
                                               << "C:\\dir\\a b";
    QTest::newRow("dot in folder only") << "/a.b/name"
                                        << "name";
}

void TestValueCodec::displayName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(displayNameFromPath(path), name);
}

// The paths are built from the current directory at the time of the call, not from a fixed root.
void TestValueCodec::folders() {
    const QString cwd = QDir::currentPath();
    QCOMPARE(DocumentFolders::folderPath(DocumentKind::PricePlan), cwd + "/Price Plans");
    QCOMPARE(DocumentFolders::folderPath(DocumentKind::Phase), cwd + "/Phase_Library");
    QCOMPARE(DocumentFolders::settingsFilePath(), cwd + "/Settings/settings.set");
}

// The saved file is UTF-8 with a declaration, CRLF line ends and four-space indenting. Inside an
// attribute, a quote, a < and a line feed become references.
void TestValueCodec::saveReplacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    QVERIFY(XmlFile::save(path, [](QXmlStreamWriter &w) {
        w.writeStartElement("root");
        w.writeAttribute("a", "x\"<\n");
        w.writeTextElement("t", "1 & 2");
        w.writeEmptyElement("e");
    }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<root a=\"x&quot;&lt;&#10;\">\r\n"
                        "    <t>1 &amp; 2</t>\r\n"
                        "    <e/>\r\n"
                        "</root>\r\n"));
    file.close();

    // A folder that does not exist: nothing is created.
    QVERIFY(!XmlFile::save(dir.filePath("missing/doc.xml"), [](QXmlStreamWriter &) {}));
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

// Every document kind writes through save(): a CR in an element's text must come back as a CR,
// not as the line feed that a raw one would read as.
void TestValueCodec::saveKeepsCarriageReturns() {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    // Holds a CRLF pair, a lone CR, a lone LF and a non-ASCII letter.
    const QString text = QStringLiteral("a\r\nb\rc\n\u00E9");
    QVERIFY(XmlFile::save(path, [&text](QXmlStreamWriter &w) {
        w.writeStartElement("root");
        w.writeAttribute("a", text);
        w.writeTextElement("t", text);
        w.writeStartElement("u");
        w.writeCharacters(text);
        w.writeEndElement();
        w.writeEndElement();
    }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // In element text each CR becomes &#13; and each LF is written as CRLF, which an XML reader
    // turns back into a single LF. The é is stored as its two UTF-8 bytes.
    QVERIFY(bytes.contains("<t>a&#13;\r\nb&#13;c\r\n\xC3\xA9</t>"));
    // In an attribute both CR and LF become references, because an XML reader turns a raw line
    // break inside an attribute into a blank.
    QVERIFY(bytes.contains("a=\"a&#13;&#10;b&#13;c&#10;\xC3\xA9\""));

    XmlFile::Input input(path);
    QStringList read;
    // Visits the start elements in order: root gives its attribute, then t and u give their text
    // through elementText.
    while (input.next()) {
        QXmlStreamReader &reader = input.reader();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("root"))
            read << reader.attributes().value("a").toString();
        else
            read << input.elementText();
    }
    QVERIFY(input.isComplete());
    QCOMPARE(read, QStringList({text, text, text}));
}

void TestValueCodec::unopenedInputEndsInError() {
    // A file that cannot be opened still allows the usual next() loop. The reader ends with
    // PrematureEndOfDocumentError, and isComplete is false.
    XmlFile::Input input("/nonexistent/file.xml");
    QVERIFY(!input.isOpen());
    while (input.next()) { }
    QVERIFY(input.reader().hasError());
    QCOMPARE(input.reader().error(), QXmlStreamReader::PrematureEndOfDocumentError);
    QVERIFY(!input.isComplete());
}

// Runs without a GUI application object, because none of these tests uses widgets.
QTEST_GUILESS_MAIN(TestValueCodec)
#include "tst_valuecodec.moc"
