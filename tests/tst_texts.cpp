// The translatable texts and the seven catalogues: every catalogue holds every key with a usable
// translation, the English catalogue follows its fixed rules, and the texts that lupdate reads
// from the form and the window's sources are exactly the keys the catalogues carry.
#include "velmoraresources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iterator>

namespace {

// Filled from an include file of C string literals, one per form text, kept exactly as written,
// with blanks and line breaks included.
const char *const formKeyList[] = {
#include "texts/form_keys.inc"
};

// The window's own texts, listed the same way. keyList checks that the two lists share none.
const char *const slotKeyList[] = {
#include "texts/slot_keys.inc"
};

// Decodes each entry as UTF-8 so the three non-ASCII keys compare equal to the texts read from the
// catalogue sources.
QStringList keysOf(const char *const *list, int count) {
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << QString::fromUtf8(list[i]);
    return keys;
}

// Built on first use and kept for the run. std::size counts the array entries, so adding a line to
// the include file changes the counts that keyList expects.
const QStringList &formKeys() {
    static const QStringList keys = keysOf(formKeyList, int(std::size(formKeyList)));
    return keys;
}

const QStringList &slotKeys() {
    static const QStringList keys = keysOf(slotKeyList, int(std::size(slotKeyList)));
    return keys;
}

const QStringList &allKeys() {
    // Form keys come first, then window keys, and failure messages and the non-ASCII list follow
    // this order.
    static const QStringList keys = formKeys() + slotKeys();
    return keys;
}

// The order matters: tellingRows_data takes each expected text by its position in this list, and
// initTestCase loads one translator per entry.
const QStringList languages = {"es", "en", "fr", "de", "it", "pt", "ru"};

// Only spaces and line feeds count as edge blanks, so any other whitespace at an edge stays in
// place, unlike with QString::trimmed.
bool isEdge(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

// An empty text has no edges, so compiledCatalogues reports it as untranslated instead.
bool hasEdgeBlanks(const QString &text) {
    return !text.isEmpty() && (isEdge(text.front()) || isEdge(text.back()));
}

// Strips spaces and line feeds from both ends while inner blanks stay, so "\nLast errors
// ocurred:\n" becomes "Last errors ocurred:".
QString withoutEdgeBlanks(QString text) {
    while (!text.isEmpty() && isEdge(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isEdge(text.back()))
        text.chop(1);
    return text;
}

// The English catalogue's own wordings; every other key reads as itself without edge blanks,
// except the output names, which drop the word "Output" (englishFor).
const QHash<QString, QString> &englishRewordings() {
    // Keys are matched exactly, blanks included. The entries beginning with "Output " take
    // precedence over the generic output rule, because isOutputName excludes them.
    static const QHash<QString, QString> table = {
        {"      Historical", "Statistics"},
        {"Historic files (*.sts)", "Statistics files (*.sts)"},
        {"Historical Comments", "Statistics Comments"},
        {"Historical file (*.sts)", "Statistics file (*.sts)"},
        {"Open existing historical file", "Open existing statistics file"},
        {"Print Historical data", "Print Statistics data"},
        {"Print active historical data", "Print active statistics data"},
        {"Select Historical Data", "Select Statistics Data"},
        {"Select a Historical File", "Select a Statistics File"},
        {"Washing Machine Historical Information\n\n", "Washing Machine Statistics Information"},
        {"Print actual RABC graph", "Print current RABC graph"},
        {"Print actual RABC table", "Print current RABC table"},
        {"Print actual program", "Print current program"},
        {"Save actual RABC file", "Save current RABC file"},
        {"Save actual RABC file as...", "Save current RABC file as..."},
        {"Save actual configuration", "Save current configuration"},
        {"Save actual configuration as...", "Save current configuration as..."},
        {"Save actual program", "Save current program"},
        {"Save actual program as...", "Save current program as..."},
        {"PRE WASHING ", "PRE WASH"},
        {"WASHING ", "WASH"},
        {"SOAKING", "SOAK"},
        {"VAPOR", "STEAM"},
        {"Warming type: Vapor\n", "Warming type: Steam"},
        {"Time2", "Time"},
        {"Time2:", "Time:"},
        {"Write your welcome text. Max. 100 characters.",
         "Write your welcome text. Max. 20 characters."},
        {"Output aux water", "Auxiliar water"},
        {"Output basculation back: ", "Back Basculation:"},
        {"Output basculation front: ", "Front Basculation:"},
        {"Output inflate back", "Back Basculation"},
        {"Output inflate front", "Front Basculation"},
        {"Output dose 2 cold water", "Dose cold water"},
        {"Output dose 2 cold water: ", "Dose cold water:"},
        {"Output dose 2 hot water", "Dose hot water"},
        {"Output dose 2 hot water: ", "Dose hot water:"},
        {"Output lock door 1", "Door Lock"},
        {"Output lock door: ", "Door Lock:"},
        {"Output lock door 2", "Door Lock 2"},
        {"Output lock door 2: ", "Door Lock 2:"},
        {"Output unlock door 1", "Door Unlock"},
        {"Output unlock door: ", "Door Unlock:"},
        {"Output unlock door 2", "Door Unlock 2"},
        {"Output unlock door 2: ", "Door Unlock 2:"},
        {"Output variator direction", "Inverter - FWD/REV"},
        {"Output variator direction: ", "Inverter - FWD/REV:"},
        {"Output variator move", "Inverter - RUN/STOP"},
        {"Output variator: ", "Inverter - RUN/STOP:"},
    };
    return table;
}

// This is true for keys that start with "Output " and have no wording of their own, such as
// "Output T1 fill".
bool isOutputName(const QString &key) {
    return key.startsWith(QLatin1String("Output ")) && !englishRewordings().contains(key);
}

// The table is checked first, then the output rule, then trimming, and englishCatalogue classifies
// keys in the same order.
QString englishFor(const QString &key) {
    const auto reworded = englishRewordings().constFind(key);
    if (reworded != englishRewordings().constEnd())
        return *reworded;
    if (isOutputName(key)) {
        // Worked through: "Output dose 1: " leaves "dose 1: ", which is capitalised to "Dose 1: ",
        // and one chop then gives "Dose 1:".
        QString rest = key.mid(int(qstrlen("Output ")));
        rest[0] = rest[0].toUpper();
        // Only a trailing ": " loses its space. Any other blanks of an output name are kept.
        if (rest.endsWith(QLatin1String(": ")))
            rest.chop(1);
        return rest;
    }
    return withoutEdgeBlanks(key);
}

// One message of a Qt Linguist source, keeping only the parts the checks compare.
struct SourceEntry
{
    QString context;
    QString source;
    QString translation;
    QString translationType; // "unfinished", "vanished", "obsolete" or empty
    // hasComment records that a comment element was present but not its text. numerus marks a
    // plural message, whose translation stays empty.
    bool hasComment = false;
    bool numerus = false;
};

struct CatalogueSource
{
    QString language;
    QList<SourceEntry> entries;
    // Empty when the file opened and parsed. Otherwise it holds the open or XML error, and the
    // entries read so far are kept.
    QString error;
};

// Reads a Qt Linguist source: the language and every message with what the checks need.
CatalogueSource readCatalogueSource(const QString &path) {
    CatalogueSource result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SourceEntry entry;
    // Streams the XML: the context name is remembered from its name element, each message start
    // resets entry and each message end appends it, so every field filled in between belongs to
    // that message.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                // The TS element's language attribute is what catalogueSources compares against
                // the file's language code.
                result.language = xml.attributes().value("language").toString();
            } else if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = SourceEntry();
                entry.context = context;
                entry.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                entry.hasComment = true;
            } else if (name == QLatin1String("translation")) {
                entry.translationType = xml.attributes().value("type").toString();
                // A plural translation holds numerusform children, which readElementText rejects
                // with an error by default, so its text is not read.
                if (!entry.numerus)
                    entry.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            result.entries << entry;
        }
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

QString catalogueSourcePath(const QString &language) {
    // VELMORA_SOURCE_DIR is a string literal pasted onto the pattern, and %1 takes the language
    // code, so "de" gives .../resources/translations/velmora_de.ts.
    return QStringLiteral(VELMORA_SOURCE_DIR "/resources/translations/velmora_%1.ts").arg(language);
}

QStringList windowSourceDirs() {
    QStringList dirs;
    for (const char *dir : {"app", "programs", "records", "machine"}) {
        const QString path = QStringLiteral(VELMORA_SOURCE_DIR "/") + QLatin1String(dir);
        // Only the folders that exist are handed to lupdate.
        if (QDir(path).exists())
            dirs << path;
    }
    return dirs;
}

// Quotes each key and writes line feeds as \n so a failure message stays on one line. The list
// arrives by value, so the caller's keys are untouched.
QString describe(QStringList keys) {
    for (QString &key : keys)
        key = QLatin1Char('"') + QString(key).replace(QLatin1Char('\n'), QLatin1String("\\n"))
            + QLatin1Char('"');
    return keys.join(QLatin1String(", "));
}

} // namespace

// Data rows cover the seven languages. The lupdate tests need the merged form built, and they skip
// until it exists.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyList();
    void catalogueSources_data();
    void catalogueSources();
    void compiledCatalogues_data();
    void compiledCatalogues();
    void englishCatalogue();
    void tellingRows_data();
    void tellingRows();
    void welcomeHint_data();
    void welcomeHint();
    void lupdateReadsTheFormKeys();
    void lupdateReadsOnlyCatalogueKeys();
    void lupdateReadsAllKeys();

private:
    // Every lookup goes through QTranslator itself: it answers an empty text for a key it lacks.
    QHash<QString, QTranslator *> translators;
};

// Registers the resources, then loads each compiled catalogue from the :/Languages folder. A
// failed load fails initTestCase, which stops the whole run, and the translators are children of
// the test object.
void TestTexts::initTestCase() {
    Velmora::initResources();
    for (const QString &language : languages) {
        auto *translator = new QTranslator(this);
        QVERIFY2(
            translator->load(QStringLiteral("velmora_") + language, QStringLiteral(":/Languages")),
            qPrintable(language));
        translators.insert(language, translator);
    }
}

// The transcribed key list: the form's 218 distinct texts and the window's 263, none in both,
// 152 of them with edge blanks, three with characters outside ASCII.
void TestTexts::keyList() {
    QCOMPARE(formKeys().size(), 218);
    QCOMPARE(slotKeys().size(), 263);
    // A set of 481 built from 218 plus 263 keys shows that no key repeats or appears in both
    // lists.
    const QSet<QString> keys(allKeys().cbegin(), allKeys().cend());
    QCOMPARE(keys.size(), 481);

    int edged = 0;
    QStringList nonAscii;
    for (const QString &key : allKeys()) {
        // The bool adds as 0 or 1.
        edged += hasEdgeBlanks(key);
        for (QChar c : key) {
            // Any code unit above 0x7F marks the key once, and the expected list is in allKeys
            // order.
            if (c.unicode() > 0x7F) {
                nonAscii << key;
                break;
            }
        }
    }
    QCOMPARE(edged, 152);
    QCOMPARE(nonAscii,
             QStringList({QStringLiteral("Celsius \u00BAC"), QStringLiteral("Fahrenheit \u00BAF"),
                          QStringLiteral("Euro \u20AC")}));
    // Spot checks that the include files keep leading blanks and line feeds verbatim.
    QVERIFY(formKeys().contains(QStringLiteral("      Programs")));
    QVERIFY(slotKeys().contains(QStringLiteral("\nLast errors ocurred:\n")));
}

void TestTexts::catalogueSources_data() {
    QTest::addColumn<QString>("language");
    // One row per language, named by its code. compiledCatalogues_data and welcomeHint_data reuse
    // these rows.
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The committed sources: the language set, one context, every key once with a finished
// translation, nothing else (no vanished, obsolete, plural or disambiguated entry).
void TestTexts::catalogueSources() {
    QFETCH(QString, language);
    const CatalogueSource catalogue = readCatalogueSource(catalogueSourcePath(language));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QCOMPARE(catalogue.language, language);

    // Each key can be removed only once. A source that is not a key, or a key seen a second time,
    // makes remove return false and lands in problems.
    QSet<QString> missing(allKeys().cbegin(), allKeys().cend());
    QStringList problems;
    for (const SourceEntry &entry : catalogue.entries) {
        // When the context is wrong the condition stops before remove, so that key is also
        // reported as missing.
        if (entry.context != QLatin1String("MainWindow") || !missing.remove(entry.source)
            || !entry.translationType.isEmpty() || entry.hasComment || entry.numerus)
            problems << entry.source;
    }
    QVERIFY2(problems.isEmpty(), qPrintable("unexpected entries: " + describe(problems)));
    QVERIFY2(missing.isEmpty(), qPrintable("missing keys: " + describe(missing.values())));
}

void TestTexts::compiledCatalogues_data() {
    catalogueSources_data();
}

// What the window loads: each compiled catalogue, compressed in the resource tree, translates
// every key to a non-empty text without leading or trailing blanks or line breaks.
void TestTexts::compiledCatalogues() {
    QFETCH(QString, language);
    // The resource is looked up by its name without an extension, and it must be stored
    // compressed.
    const QResource resource(QStringLiteral(":/Languages/velmora_") + language);
    QVERIFY(resource.isValid());
    QVERIFY(resource.compressionAlgorithm() != QResource::NoCompression);

    const QTranslator *translator = translators.value(language);
    // language() gives the language recorded in the compiled catalogue, which must match the code
    // it was loaded under.
    QCOMPARE(translator->language(), language);
    QStringList untranslated;
    QStringList edged;
    for (const QString &key : allKeys()) {
        const QString text = translator->translate("MainWindow", key.toUtf8().constData());
        // An empty text is only counted as untranslated, never also as edged.
        if (text.isEmpty())
            untranslated << key;
        else if (hasEdgeBlanks(text))
            edged << key;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable("untranslated: " + describe(untranslated)));
    QVERIFY2(edged.isEmpty(), qPrintable("edge blanks kept: " + describe(edged)));
}

// 269 keys read as themselves, 109 as themselves without edge blanks, 103 reworded.
void TestTexts::englishCatalogue() {
    const QTranslator *english = translators.value(QStringLiteral("en"));
    // Every key falls into exactly one of the three counts, so they add up to 481.
    int identical = 0;
    int trimmed = 0;
    int reworded = 0;
    for (const QString &key : allKeys()) {
        const QString expected = englishFor(key);
        QCOMPARE(english->translate("MainWindow", key.toUtf8().constData()), expected);
        // Keys are classified by the rule englishFor applied, not by whether the text changed.
        if (englishRewordings().contains(key) || isOutputName(key))
            ++reworded;
        else if (expected == key)
            ++identical;
        else
            ++trimmed;
    }
    QCOMPARE(identical, 269);
    QCOMPARE(trimmed, 109);
    QCOMPARE(reworded, 103);
    // These keys need not be in the lists, since they pin the output rule: the first letter is
    // raised, ": " becomes ":", and an existing capital T is left as it is.
    QCOMPARE(englishFor(QStringLiteral("Output dose 1: ")), QStringLiteral("Dose 1:"));
    QCOMPARE(englishFor(QStringLiteral("Output T1 fill")), QStringLiteral("T1 fill"));
}

void TestTexts::tellingRows_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Each key with its seven expected texts, in the order of languages. Time and Time2 both read
    // "Time" in English but differ in Spanish and French.
    const QList<QPair<QString, QStringList>> rows = {
        {QStringLiteral("      Historical"),
         {QStringLiteral("Estad\u00EDsticas"), QStringLiteral("Statistics"),
          QStringLiteral("Statistiques"), QStringLiteral("Statistiken"),
          QStringLiteral("Statistiche"), QStringLiteral("Estat\u00EDsticas"),
          QStringLiteral("\u0421\u0442\u0430\u0442\u0438\u0441\u0442\u0438\u043A\u0430")}},
        {QStringLiteral("Time"),
         {QStringLiteral("Tiempo"), QStringLiteral("Time"), QStringLiteral("Dur\u00E9e"),
          QStringLiteral("Dauer"), QStringLiteral("Tempo"), QStringLiteral("Tempo"),
          QStringLiteral("\u0412\u0440\u0435\u043C\u044F")}},
        {QStringLiteral("Time2"),
         {QStringLiteral("Hora"), QStringLiteral("Time"), QStringLiteral("Heure"),
          QStringLiteral("Uhrzeit"), QStringLiteral("Ora"), QStringLiteral("Hora"),
          QStringLiteral("\u0412\u0440\u0435\u043C\u044F")}},
        {QStringLiteral("OK"),
         {QStringLiteral("ACEPTAR"), QStringLiteral("OK"), QStringLiteral("ACCEPTER"),
          QStringLiteral("BEST\u00C4TIGEN"), QStringLiteral("ACCETTA"), QStringLiteral("ACEITAR"),
          QStringLiteral("\u041F\u0420\u0418\u041D\u042F\u0422\u042C")}},
        {QStringLiteral("Temperature: "),
         {QStringLiteral("Temperatura:"), QStringLiteral("Temperature:"),
          QStringLiteral("Temp\u00E9rature :"), QStringLiteral("Temperatur:"),
          QStringLiteral("Temperatura:"), QStringLiteral("Temperatura:"),
          QStringLiteral("\u0422\u0435\u043C\u043F\u0435\u0440\u0430\u0442\u0443\u0440\u0430:")}},
    };
    for (const auto &row : rows) {
        for (int i = 0; i < languages.size(); ++i) {
            // Row names use the trimmed key, so the key with leading spaces gives "fr Historical".
            const QString name = languages.at(i) + QLatin1Char(' ') + row.first.trimmed();
            QTest::newRow(qPrintable(name)) << languages.at(i) << row.first << row.second.at(i);
        }
    }
}

void TestTexts::tellingRows() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(translators.value(language)->translate("MainWindow", key.toUtf8().constData()),
             expected);
}

void TestTexts::welcomeHint_data() {
    catalogueSources_data();
}

// The configuration editor keeps the welcome text to 20 characters: every catalogue says 20,
// although the key says 100.
void TestTexts::welcomeHint() {
    QFETCH(QString, language);
    const QString hint = translators.value(language)->translate(
        "MainWindow", "Write your welcome text. Max. 100 characters.");
    // A hint passes whatever its other wording, as long as it contains "20" and not "100".
    QVERIFY2(hint.contains(QLatin1String("20")), qPrintable(hint));
    QVERIFY2(!hint.contains(QLatin1String("100")), qPrintable(hint));
}

namespace {

// Runs lupdate over the inputs into a fresh catalogue source and reads it back.
CatalogueSource lupdate(const QStringList &inputs) {
    CatalogueSource result;
    // The temporary folder and the extracted file are removed when dir leaves scope, which happens
    // after readCatalogueSource has read the file.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.error = QStringLiteral("no temporary directory");
        return result;
    }
    const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess process;
    // Merged channels let readAll return lupdate's error output and standard output together for
    // the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // "-locations none" keeps file references out of the extracted entries. The inputs come before
    // -ts and its output file.
    process.start(QStringLiteral(VELMORA_LUPDATE),
                  QStringList {QStringLiteral("-silent"), QStringLiteral("-locations"),
                               QStringLiteral("none")}
                      + inputs + QStringList {QStringLiteral("-ts"), extracted});
    // Waits up to 120000 ms, that is two minutes. A timeout, a crash or a non-zero exit code each
    // becomes an error carrying lupdate's output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        result.error
            = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(process.readAll());
        return result;
    }
    return readCatalogueSource(extracted);
}

} // namespace

// The merged form translates exactly the form keys, all in the one context and without
// disambiguation: a text marked for translation by mistake, or a key with a blank more or less,
// shows here.
void TestTexts::lupdateReadsTheFormKeys() {
    // The test skips rather than fails while the generated form is absent.
    if (!QFile::exists(QStringLiteral(VELMORA_FORM_UI)))
        QSKIP("The merged form " VELMORA_FORM_UI " is not built yet (target velmora_window).");
    const CatalogueSource extracted = lupdate({QStringLiteral(VELMORA_FORM_UI)});
    QVERIFY2(extracted.error.isEmpty(), qPrintable(extracted.error));

    QSet<QString> missing(formKeys().cbegin(), formKeys().cend());
    QStringList unexpected;
    for (const SourceEntry &entry : extracted.entries) {
        // Any other context, a comment, a text that is not a form key, or a form key extracted
        // twice counts as unexpected.
        if (entry.context != QLatin1String("MainWindow") || entry.hasComment
            || !missing.remove(entry.source))
            unexpected << entry.context + QLatin1Char('/') + entry.source;
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable("not form keys: " + describe(unexpected)));
    QVERIFY2(missing.isEmpty(),
             qPrintable("form keys not in the form: " + describe(missing.values())));
}

namespace {

// The form and whichever source folders exist go into a single lupdate run.
CatalogueSource lupdateFormAndSources() {
    return lupdate(QStringList {QStringLiteral(VELMORA_FORM_UI)} + windowSourceDirs());
}

} // namespace

// The form and the window's sources together translate only keys that the catalogues carry.
void TestTexts::lupdateReadsOnlyCatalogueKeys() {
    if (!QFile::exists(QStringLiteral(VELMORA_FORM_UI)))
        QSKIP("The merged form " VELMORA_FORM_UI " is not built yet (target velmora_window).");
    const CatalogueSource extracted = lupdateFormAndSources();
    QVERIFY2(extracted.error.isEmpty(), qPrintable(extracted.error));

    const QSet<QString> keys(allKeys().cbegin(), allKeys().cend());
    QStringList unexpected;
    for (const SourceEntry &entry : extracted.entries) {
        // This uses contains rather than remove, so a key extracted more than once is not flagged
        // here.
        if (entry.context != QLatin1String("MainWindow") || entry.hasComment
            || !keys.contains(entry.source))
            unexpected << entry.context + QLatin1Char('/') + entry.source;
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable("not catalogue keys: " + describe(unexpected)));
}

// The form and the sources translate all 481 keys.
void TestTexts::lupdateReadsAllKeys() {
    if (!QFile::exists(QStringLiteral(VELMORA_FORM_UI)))
        QSKIP("The merged form " VELMORA_FORM_UI " is not built yet (target velmora_window).");
    const CatalogueSource extracted = lupdateFormAndSources();
    QVERIFY2(extracted.error.isEmpty(), qPrintable(extracted.error));

    // Context and comments are not checked here, because the two lupdate tests above cover them.
    QSet<QString> missing(allKeys().cbegin(), allKeys().cend());
    for (const SourceEntry &entry : extracted.entries)
        missing.remove(entry.source);
    QVERIFY2(missing.isEmpty(),
             qPrintable("keys that no source translates: " + describe(missing.values())));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is enough for QTranslator and QProcess
// without any widget.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
