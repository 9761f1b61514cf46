/*
 * Checks how FileManager reads and writes the settings file, and what a default Settings holds.
 * Each test runs in its own temporary working directory, so DocumentFolders::settingsFilePath
 * resolves into it. Reads go through readSettings, whose printed messages are caught with
 * captureStdout and whose optional flag reports whether parsing succeeded. Writes go through
 * writeSettings and are checked byte for byte with fileBytes. The data-driven values test feeds
 * small XML bodies to show how each element is matched and converted.
 */
#include "documentfolders.h"
#include "filemanager.h"
#include "recordtestutil.h"
#include "settings.h"
#include "tableranges.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The exact bytes the reader writes when it creates the file: CRLF line ends, a four-space indent,
// TRUE in upper case and the same values a default Settings holds.
const QByteArray DefaultFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<velmora_config>\r\n"
                               "    <temp_celsius>TRUE</temp_celsius>\r\n"
                               "    <language>1</language>\r\n"
                               "    <currency>27</currency>\r\n"
                               "</velmora_config>\r\n";

} // namespace

// Every test runs in an empty working directory of its own.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newSettings();
    void firstStartInEmptyDirectory();
    void existingUnreadableFileIsLeftAlone();
    void readsStoredFile();
    void values_data();
    void values();
    void cutOffFileIsNotRewritten();
    void writtenBytes();
    void writeRemakesDeletedFolder();
    void writeFailsTwice();

private:
    FileManager m_files;
    // Saved once for the whole run and restored in cleanup before the temporary directory is
    // deleted.
    QString m_startDirectory;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::initTestCase() {
    m_startDirectory = QDir::currentPath();
}

void TestSettings::init() {
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Making the temporary directory current is what puts DocumentFolders::settingsFilePath inside
    // it, as firstStartInEmptyDirectory checks.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestSettings::cleanup() {
    // The working directory is left before the temporary one is removed, so the directory being
    // deleted is not the current one.
    QDir::setCurrent(m_startDirectory);
    m_dir.reset();
}

void TestSettings::newSettings() {
    const Settings settings;
    QCOMPARE(settings.tempCelsius(), true);
    QCOMPARE(settings.language(), 1);
    QCOMPARE(settings.currency(), 27);
    // A Settings made directly has a null path, unlike one the reader built after writing the
    // file.
    QVERIFY(settings.path().isNull());
    // The default language and currency must both be among the indices TableRanges accepts.
    QVERIFY(TableRanges::AppLanguage.contains(settings.language()));
    QVERIFY(TableRanges::Currency.contains(settings.currency()));
}

void TestSettings::firstStartInEmptyDirectory() {
    const QString path = DocumentFolders::settingsFilePath();
    QCOMPARE(path, m_dir->filePath("Settings/settings.set"));
    bool complete = true;
    std::unique_ptr<Settings> settings;
    const QByteArray printed
        = captureStdout([&] { settings.reset(m_files.readSettings(path, &complete)); });
    // Three messages in this order: the missing file fails to open, the first write attempt fails
    // while the Settings folder is not there yet, and parsing then fails. The write still lands,
    // as the file bytes below show, so the writer retried after making the folder.
    QCOMPARE(printed,
             QByteArray("Error opening Velmora Config file\n"
                        "Error opening Config file to write\n"
                        "Error parsing Velmora Config file\n"));
    // The flag is false after the failed parse, even though usable defaults were returned and
    // written.
    QVERIFY(!complete);
    QCOMPARE(settings->tempCelsius(), true);
    QCOMPARE(settings->language(), 1);
    QCOMPARE(settings->currency(), 27);
    QCOMPARE(settings->path(), path);
    QCOMPARE(fileBytes(path), DefaultFile);

    // The next start reads that file quietly.
    const QByteArray second
        = captureStdout([&] { settings.reset(m_files.readSettings(path, &complete)); });
    QCOMPARE(second, QByteArray());
    QVERIFY(complete);
    QCOMPARE(settings->currency(), 27);
}

void TestSettings::existingUnreadableFileIsLeftAlone() {
    // A folder where the file should be: it exists but cannot be read as a file.
    const QString path = DocumentFolders::settingsFilePath();
    // mkpath makes a folder under the file's own name, so the open below fails although the path
    // exists.
    QVERIFY(QDir().mkpath(path));
    std::unique_ptr<Settings> settings;
    const QByteArray printed = captureStdout([&] { settings.reset(m_files.readSettings(path)); });
    // No write message here: an open failure on a path that exists leads to no write, unlike the
    // first start where nothing was there.
    QCOMPARE(printed,
             QByteArray("Error opening Velmora Config file\n"
                        "Error parsing Velmora Config file\n"));
    QCOMPARE(settings->tempCelsius(), true);
    QCOMPARE(settings->language(), 1);
    QCOMPARE(settings->currency(), 27);
    QVERIFY(QFileInfo(path).isDir());
}

void TestSettings::readsStoredFile() {
    // A stored file whose values differ from every default: FALSE, 4 and 12.
    const QString path = testData("settings/settings.set");
    bool complete = false;
    std::unique_ptr<Settings> settings;
    const QByteArray printed
        = captureStdout([&] { settings.reset(m_files.readSettings(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(complete);
    QCOMPARE(settings->tempCelsius(), false);
    QCOMPARE(settings->language(), 4);
    QCOMPARE(settings->currency(), 12);
    // The caller sets the path; the reader keeps it only when it wrote the file itself.
    QVERIFY(settings->path().isEmpty());
}

void TestSettings::values_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("currency");

    // Only upper-case TRUE counts, found anywhere in the text, so lower case and an empty element
    // read false. Elements that are absent keep the defaults true, 1 and 27.
    QTest::newRow("lower case true")
        << QByteArray("<temp_celsius>true</temp_celsius>") << false << 1 << 27;
    QTest::newRow("TRUE contained")
        << QByteArray("<temp_celsius>isTRUEyes</temp_celsius>") << true << 1 << 27;
    QTest::newRow("empty temperature") << QByteArray("<temp_celsius/>") << false << 1 << 27;
    QTest::newRow("currency only") << QByteArray("<currency>3</currency>") << true << 1 << 3;
    // The last of repeated elements wins, here 5, and an element is found at any depth, as the
    // nested row shows.
    QTest::newRow("language twice")
        << QByteArray("<language>2</language><language>5</language>") << true << 5 << 27;
    QTest::newRow("language nested")
        << QByteArray("<group><language>6</language></group>") << true << 6 << 27;
    // Values are not checked against TableRanges on reading: 9 and 200 come through as written.
    QTest::newRow("outside the tables") << QByteArray("<language>9</language><currency>200"
                                                      "</currency>")
                                        << true << 9 << 200;
    // Text that is not a number, and an empty element, both read as 0 rather than as the default.
    QTest::newRow("not numbers") << QByteArray("<language>en</language><currency/>") << true << 0
                                 << 0;
}

void TestSettings::values() {
    QFETCH(QByteArray, content);
    QFETCH(bool, celsius);
    QFETCH(int, language);
    QFETCH(int, currency);
    const QString path = m_dir->filePath("s.set");
    QVERIFY(writeBytes(path, "<velmora_config>" + content + "</velmora_config>"));
    // readSettings is called without the flag here, so only the values are checked.
    std::unique_ptr<Settings> settings(m_files.readSettings(path));
    QCOMPARE(settings->tempCelsius(), celsius);
    QCOMPARE(settings->language(), language);
    QCOMPARE(settings->currency(), currency);
}

void TestSettings::cutOffFileIsNotRewritten() {
    const QString path = m_dir->filePath("cut.set");
    // The file ends inside the currency element. What was read before the break, FALSE and 3,
    // stays, while currency keeps its default 27.
    const QByteArray cut = "<velmora_config><temp_celsius>FALSE</temp_celsius><language>3"
                           "</language><curr";
    QVERIFY(writeBytes(path, cut));
    bool complete = true;
    std::unique_ptr<Settings> settings;
    const QByteArray printed
        = captureStdout([&] { settings.reset(m_files.readSettings(path, &complete)); });
    QCOMPARE(printed, QByteArray("Error parsing Velmora Config file\n"));
    QVERIFY(!complete);
    QCOMPARE(settings->tempCelsius(), false);
    QCOMPARE(settings->language(), 3);
    QCOMPARE(settings->currency(), 27);
    // A parse error in a file that opened does not rewrite it; the bytes stay as cut.
    QCOMPARE(fileBytes(path), cut);
}

void TestSettings::writtenBytes() {
    Settings settings;
    settings.setTempCelsius(false);
    settings.setLanguage(6);
    // The writer does no range check: -3 is written as it stands.
    settings.setCurrency(-3);
    settings.setPath(m_dir->filePath("w.set"));
    // writeSettings writes to the Settings' own path and prints nothing when the first attempt
    // succeeds.
    const QByteArray printed = captureStdout([&] { QVERIFY(m_files.writeSettings(&settings)); });
    QCOMPARE(printed, QByteArray());
    QCOMPARE(fileBytes(settings.path()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<velmora_config>\r\n"
                        "    <temp_celsius>FALSE</temp_celsius>\r\n"
                        "    <language>6</language>\r\n"
                        "    <currency>-3</currency>\r\n"
                        "</velmora_config>\r\n"));
}

void TestSettings::writeRemakesDeletedFolder() {
    const QString path = DocumentFolders::settingsFilePath();
    std::unique_ptr<Settings> settings;
    captureStdout([&] { settings.reset(m_files.readSettings(path)); });
    QVERIFY(QFile::exists(path));
    // Removing the whole folder makes the first write attempt fail. The message below shows that
    // failure, and the true result and the file content show the retry succeeding.
    QVERIFY(QDir(DocumentFolders::folderPath(DocumentKind::Settings)).removeRecursively());

    settings->setLanguage(2);
    const QByteArray printed
        = captureStdout([&] { QVERIFY(m_files.writeSettings(settings.get())); });
    QCOMPARE(printed, QByteArray("Error opening Config file to write\n"));
    QVERIFY(fileBytes(path).contains("    <language>2</language>\r\n"));
}

void TestSettings::writeFailsTwice() {
    // The retry makes the Settings folder of the working directory, not the path's own folder.
    Settings settings;
    settings.setPath(m_dir->filePath("elsewhere/settings.set"));
    // The retry also fails, so writeSettings returns false after one message and no file appears
    // at the path, while the working directory gains its Settings folder.
    const QByteArray printed = captureStdout([&] { QVERIFY(!m_files.writeSettings(&settings)); });
    QCOMPARE(printed, QByteArray("Error opening Config file to write\n"));
    QVERIFY(!QFile::exists(settings.path()));
    QVERIFY(QFileInfo(DocumentFolders::folderPath(DocumentKind::Settings)).isDir());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
