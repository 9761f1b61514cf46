// The compiled-in resource tree: every manifest picture at its size, every picture that the
// code names present, the fonts usable on a machine without them, the licence.
#include "manifest.h"
#include "velmoraresources.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the source tree, two directories above the test data folder; both the manifest and the
// source scan below start from here.
const QString sourceRoot = QStringLiteral(VELMORA_TEST_DATA "/../..");

// Reads the manifest afresh on each call; qFatal aborts the whole run when it cannot be read, so
// no test goes on with an empty list.
QVector<PictureEntry> manifestEntries() {
    QVector<PictureEntry> entries;
    QString error;
    if (!readPictureManifest(sourceRoot + QStringLiteral("/resources/pictures.manifest"), &entries,
                             &error))
        qFatal("%s", qPrintable(error));
    return entries;
}

QSet<QString> manifestPaths() {
    QSet<QString> paths;
    for (const PictureEntry &e : manifestEntries())
        paths.insert(e.path);
    return paths;
}

// Converting to ARGB32 gives every picture four-byte pixels with alpha, which meanDifference reads
// row by row and the transparency checks read with qAlpha.
QImage resourceImage(const QString &path) {
    return QImage(QStringLiteral(":/") + path).convertToFormat(QImage::Format_ARGB32);
}

// Mean absolute difference per channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b) {
    // Precondition: a and b have the same size and are ARGB32, as resourceImage makes them; alpha
    // is ignored. Example: all black against all white gives 255 for each channel, so the mean is
    // 255.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += qAbs(qRed(ra[x]) - qRed(rb[x])) + qAbs(qGreen(ra[x]) - qGreen(rb[x]))
                + qAbs(qBlue(ra[x]) - qBlue(rb[x]));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void selectedLookDiffersFromNormal();
    void panelPicturesLetTheTabShowThrough();
    void everyNamedPictureIsInTheManifest();
    void everyPictureTheSourcesNameIsInTheManifest();
    void robotoBlackResolvesFromTheEmbeddedFonts();
    void fontLicenceIsThere();
};

// One data row per manifest entry, named by its path, so a failure names the picture.
void TestResources::pictureHasItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const PictureEntry &e : manifestEntries())
        QTest::newRow(qPrintable(e.path)) << e.path << e.size;
}

void TestResources::pictureHasItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/") + path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // The content must be PNG whatever the file name says; reader.size() then comes from the
    // header.
    QCOMPARE(reader.format(), QByteArray("png"));
    // Style-sheet pictures are drawn unscaled: a wrong size shows as a cut or tiled picture.
    QCOMPARE(reader.size(), size);
}

void TestResources::selectedLookDiffersFromNormal() {
    // "_2" marks the selected or on state; a user must tell it from "_1" at a glance.
    const QSet<QString> paths = manifestPaths();
    int pairs = 0;
    for (const QString &path : paths) {
        if (!path.endsWith(QLatin1String("_1.png")))
            continue;
        QString selected = path;
        // Swaps the last six characters, so "x/tab_1.png" becomes "x/tab_2.png"; a _1 picture
        // without a _2 partner is skipped.
        selected.replace(selected.size() - 6, 6, QStringLiteral("_2.png"));
        if (!paths.contains(selected))
            continue;
        ++pairs;
        const QImage normal = resourceImage(path);
        const QImage other = resourceImage(selected);
        // Checked first because meanDifference walks both images with the size of the normal one.
        QCOMPARE(other.size(), normal.size());
        const double difference = meanDifference(normal, other);
        QVERIFY2(difference > 20.0,
                 qPrintable(
                     QStringLiteral("%1 and its _2 differ by %2 only").arg(path).arg(difference)));
    }
    // Guards against a pass that compared nothing, for example after the naming scheme changes.
    QVERIFY(pairs > 50);
}

void TestResources::panelPicturesLetTheTabShowThrough() {
    // A panel picture covers the whole window: outside its panel it must be transparent.
    int overlays = 0;
    for (const PictureEntry &e : manifestEntries()) {
        if (e.family != QLatin1String("overlay"))
            continue;
        ++overlays;
        const QImage image = resourceImage(e.path);
        // The four corners of a 1024 by 768 picture plus one point along its top edge; the sizes
        // come from the manifest and pictureHasItsSize checks them.
        for (const QPoint &corner :
             {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 767), QPoint(1023, 767), QPoint(512, 60)})
            QVERIFY2(qAlpha(image.pixel(corner)) == 0, qPrintable(e.path));
        // A pixel with alpha above zero at this point shows that the panel itself is drawn and the
        // picture is not empty.
        QVERIFY2(qAlpha(image.pixel(660, 450)) > 0,
                 qPrintable(e.path + QStringLiteral(" has no panel")));
    }
    QVERIFY(overlays > 0);
}

void TestResources::everyNamedPictureIsInTheManifest() {
    QFile list(QStringLiteral(VELMORA_TEST_DATA "/resources/named-pictures.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QSet<QString> paths = manifestPaths();
    int named = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        ++named;
        QVERIFY2(paths.contains(line), qPrintable(line));
    }
    // The list must name exactly this many pictures; adding or removing a line needs this count to
    // change too.
    QCOMPARE(named, 205);
}

void TestResources::everyPictureTheSourcesNameIsInTheManifest() {
    // A typo in a picture path of a form part or a slot leaves a control without its picture.
    static const QRegularExpression picturePath(QStringLiteral(":/([A-Za-z0-9_/]+\\.(?:png|jpg))"));
    const QSet<QString> paths = manifestPaths();
    int files = 0;
    QDirIterator it(sourceRoot,
                    {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(sourceRoot).relativeFilePath(file);
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        // Top-level folders starting with "build" or a dot are not scanned, so build output and
        // hidden folders cannot add or hide matches.
        if (top.startsWith(QLatin1String("build")) || top.startsWith(QLatin1Char('.')))
            continue;
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        ++files;
        // Only paths made of letters, digits, underscores and slashes that end in .png or .jpg are
        // matched; a path with a hyphen or a space is not checked.
        auto matches = picturePath.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = matches.next().captured(1);
            QVERIFY2(paths.contains(path),
                     qPrintable(QStringLiteral("%1 names :/%2").arg(relative, path)));
        }
    }
    QVERIFY(files > 0);
}

void TestResources::robotoBlackResolvesFromTheEmbeddedFonts() {
    // main() hid the system's fonts, so only the embedded files can supply the family.
    QVERIFY(!QFontDatabase().families().contains(QStringLiteral("Roboto Black")));
    const QString folder = QStringLiteral(":/General/00_General/Roboto_Font/");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.ttf")});
    // The resource folder must hold exactly twelve TTF files.
    QCOMPARE(files.size(), 12);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(folder + file);
        QVERIFY2(id >= 0, qPrintable(file));
        // Each file must report Roboto as its first family, so the weights are told apart by style
        // name.
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), QStringLiteral("Roboto"));
    }
    // QFontInfo reports the font actually matched, so a fallback family or style fails here even
    // though the requested name would still read back.
    const QFontInfo black(QFont(QStringLiteral("Roboto Black"), 8));
    QCOMPARE(black.family(), QStringLiteral("Roboto Black"));
    QCOMPARE(black.styleName(), QStringLiteral("Black"));
    const QFontInfo regular(QFont(QStringLiteral("Roboto"), 8));
    QCOMPARE(regular.styleName(), QStringLiteral("Regular"));
}

void TestResources::fontLicenceIsThere() {
    QFile licence(QStringLiteral(":/General/00_General/Roboto_Font/LICENSE.txt"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QByteArray text = licence.readAll();
    QVERIFY(text.contains("Apache License"));
    QVERIFY(text.contains("Version 2.0"));
}

// The QTemporaryDir lives until main returns, so the configuration and cache folder last through
// the whole run.
int main(int argc, char *argv[]) {
    // An empty font configuration: the machine's own fonts (Roboto among them) stay out of sight.
    QTemporaryDir fontConfig;
    QFile conf(fontConfig.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return 1;
    // The configuration names no font folders, only a cache folder inside the temporary directory,
    // so fontconfig finds no fonts on the machine.
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + fontConfig.path().toUtf8()
               + "</cachedir></fontconfig>\n");
    conf.close();
    // Set before the QGuiApplication is built, so fontconfig reads this file when the platform
    // fonts load.
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());

    QGuiApplication app(argc, argv);
    // Must run before qExec, because every test reads pictures or fonts from the :/ tree.
    Velmora::initResources();
    TestResources test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resources.moc"
