// Lays the generated pictures out on a few PNG pages for review, each with its name.
//   velmora_contact_sheet --manifest FILE --pictures DIR --fonts DIR --out DIR
// Buttons that carry text get a sample in the colour the window gives it in that state, so
// the sheet shows whether text reads on both looks. Panel pictures are shown over the tab
// background they appear on.
#include "manifest.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

// Returns the argument that follows the flag. It returns an empty string when the flag is absent
// or is the last argument, and main treats an empty output folder as a usage error.
QString option(const QStringList &args, const QString &name) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// What cell draws over a picture. An empty text means no sample is drawn, which is what sampleFor
// returns for families that carry no text.
struct Sample
{
    QString text;
    QColor color;
    Qt::Alignment align = Qt::AlignCenter;
};

// The text that lies on a picture in the window, and its colour in the picture's state.
Sample sampleFor(const PictureEntry &e) {
    const QString &p = e.path;
    // Only state 2 gets the selected colour. Every other state gets the unselected one.
    const bool selected = e.state == 2;
    if (e.family == QLatin1String("tab"))
        return {QStringLiteral("Programs"), Qt::white};
    // Command buttons with a glyph parameter skip this and fall through to the empty sample below.
    if (e.family == QLatin1String("command") && !e.params.contains(QStringLiteral("glyph")))
        return {QStringLiteral("Save As"), Qt::white};
    if (e.family == QLatin1String("pagetab"))
        return {QStringLiteral("Language Settings"),
                selected ? QColor(0x32, 0xAD, 0xA5) : QColor(Qt::gray)};
    // Past this point only choice pictures remain. They are matched by substrings of their path in
    // this order, the first match wins, and any choice path that matches none gets the language
    // row at the end.
    if (e.family != QLatin1String("choice"))
        return {};
    if (p.contains(QLatin1String("botonHistorico")))
        return {QStringLiteral("Number of Errors by type"), selected ? Qt::black : Qt::white,
                Qt::AlignRight | Qt::AlignVCenter};
    if (p.contains(QLatin1String("botonConfig_")))
        return {QStringLiteral("03     Date and Time Format"),
                selected ? Qt::black : QColor(0xE6, 0xE6, 0xE6), Qt::AlignLeft | Qt::AlignVCenter};
    if (p.contains(QLatin1String("botonPrecio_")))
        return {QStringLiteral("Program 1"), selected ? Qt::black : Qt::white};
    if (p.contains(QLatin1String("botonVacio")))
        return {QStringLiteral("Mo"), selected ? Qt::black : Qt::white};
    if (p.contains(QLatin1String("botonConfig06")))
        return {QStringLiteral("EUR"), selected ? Qt::black : QColor(0x32, 0xAD, 0xA5)};
    return {QStringLiteral("     Deutsch"), selected ? Qt::black : QColor(0x32, 0xAD, 0xA5),
            Qt::AlignLeft | Qt::AlignVCenter};
}

// Picks the background that an overlay picture is composed over, or an empty string to show the
// picture alone. The "popup" test comes before the "Config/" prefix test, so Config pop-ups get
// the second Config background.
QString baseFor(const QString &path) {
    if (path.contains(QLatin1String("Parametros")))
        return QStringLiteral("Programs/01_Programas/fondoProgramas.png");
    if (path.contains(QLatin1String("NUEVA_SELECCION")))
        return QStringLiteral("Phases/02_Fases/fondoFases.png");
    if (path.contains(QLatin1String("popup")))
        return QStringLiteral("Config/05Config/fondoConfiguracion2.png");
    if (path.startsWith(QLatin1String("Config/")))
        return QStringLiteral("Config/05Config/fondoConfiguracion.png");
    if (path.startsWith(QLatin1String("Settings/")))
        return QStringLiteral("General/00_General/fondoAplicacion.png");
    return QString();
}

// Packs cells left to right in rows up to the given width, with 12 pixel gaps and margins, and
// starts a new page when a cell would reach past 1300 pixels. Pages are written as stem-1.png,
// stem-2.png and so on. The destructor writes the last page, so pages also appear when main leaves
// early through a return inside the block that owns the writers.
class SheetWriter
{
public:
    SheetWriter(const QString &outDir, const QString &stem, int width)
        : m_outDir(outDir)
        , m_stem(stem)
        , m_width(width) { }
    ~SheetWriter() { flush(); }

    void add(const QImage &cell) {
        // Wraps to a new row. Example: with a width of 1100, m_x at 900 and a 250 pixel wide cell,
        // m_y moves down by the tallest cell of the row plus 12.
        if (m_x + cell.width() > m_width) {
            m_x = 0;
            m_y += m_rowHeight + 12;
            m_rowHeight = 0;
        }
        // Writes the cells placed so far and restarts at the origin. The test is not repeated
        // after the flush, so a cell taller than 1300 still gets a page of its own.
        if (m_y + cell.height() > 1300)
            flush();
        // Positions are kept without the margin, and the 12 pixel page margin is added here.
        m_cells.append({QPoint(m_x + 12, m_y + 12), cell});
        m_x += cell.width() + 12;
        m_rowHeight = qMax(m_rowHeight, cell.height());
    }

private:
    void flush() {
        if (m_cells.isEmpty())
            return;
        // Width is the row width plus both margins. Height runs to the bottom of the last row plus
        // both margins.
        QImage page(m_width + 24, m_y + m_rowHeight + 24, QImage::Format_RGB32);
        page.fill(QColor(0x5A, 0x5A, 0x5A));
        QPainter p(&page);
        for (const auto &c : qAsConst(m_cells))
            p.drawImage(c.first, c.second);
        p.end();
        // m_pages is incremented before formatting, so the first page is numbered 1, as in
        // small-1.png.
        page.save(QDir(m_outDir).filePath(QStringLiteral("%1-%2.png").arg(m_stem).arg(++m_pages)));
        m_cells.clear();
        m_x = m_y = m_rowHeight = 0;
    }

    QString m_outDir, m_stem;
    int m_width, m_x = 0, m_y = 0, m_rowHeight = 0, m_pages = 0;
    QVector<QPair<QPoint, QImage>> m_cells;
};

// Builds one tile: the scaled picture at (8, 8) on a dark ground, with 34 pixels below it for the
// name. The tile is widened when the name is wider than the picture. Example: a 50 × 30 picture at
// scale 3 is shown at 150 × 90, giving a 166 × 124 tile.
QImage cell(const QImage &picture, const QString &name, const Sample &sample, qreal scale) {
    const QSize shown = (QSizeF(picture.size()) * scale).toSize();
    const QFont font(QStringLiteral("Roboto"), 8);
    const int textWidth = QFontMetrics(font).horizontalAdvance(name) + 8;
    QImage out(qMax(shown.width() + 16, textWidth), shown.height() + 34, QImage::Format_RGB32);
    out.fill(QColor(0x18, 0x18, 0x18));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target(QPoint(8, 8), shown);
    p.drawImage(target, picture);
    if (!sample.text.isEmpty()) {
        QFont f(QStringLiteral("Roboto Black"));
        // The sample's point size grows with the scale, so the text keeps its size relative to the
        // picture.
        f.setPointSizeF(10 * scale);
        p.setFont(f);
        p.setPen(sample.color);
        // The text box is inset by 3 scaled pixels on the left and 4 on the right.
        p.drawText(target.adjusted(int(3 * scale), 0, -int(4 * scale), 0), int(sample.align),
                   sample.text);
    }
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.setFont(font);
    // The name sits in a 20 pixel row that starts 4 pixels below the picture's bottom edge.
    p.drawText(QRect(4, shown.height() + 12, out.width() - 8, 20), Qt::AlignLeft | Qt::AlignVCenter,
               name);
    return out;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString manifest = option(args, QStringLiteral("--manifest"));
    const QDir pictures(option(args, QStringLiteral("--pictures")));
    const QString outDir = option(args, QStringLiteral("--out"));
    const QDir fonts(option(args, QStringLiteral("--fonts")));
    // The fonts are registered before any cell is built, so the Roboto families named in cell can
    // be resolved.
    for (const QString &file : fonts.entryList({QStringLiteral("Roboto-*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));

    QVector<PictureEntry> entries;
    QString error;
    // Prints the manifest reader's error, or "usage" when there is none, for example when only
    // --out is missing.
    if (!readPictureManifest(manifest, &entries, &error) || outDir.isEmpty()) {
        QTextStream(stderr) << "velmora_contact_sheet: "
                            << (error.isEmpty() ? QStringLiteral("usage") : error) << "\n";
        return 1;
    }
    QDir().mkpath(outDir);
    {
        // The block scope makes both writers flush their last pages before main returns 0.
        SheetWriter small(outDir, QStringLiteral("small"), 1100);
        SheetWriter large(outDir, QStringLiteral("backgrounds"), 1100);
        for (const PictureEntry &e : entries) {
            QImage picture(pictures.filePath(e.path));
            // A missing picture stops the run with exit code 1.
            if (picture.isNull()) {
                QTextStream(stderr) << "missing " << e.path << "\n";
                return 1;
            }
            // Keeps the last two path segments, so "a/b/c.png" is named "b/c.png".
            const QString name = e.path.section(QLatin1Char('/'), -2);
            // Decided by the size recorded in the manifest, not by the loaded image. Pictures 800
            // or more pixels wide go on the backgrounds sheet at half scale and without a text
            // sample.
            if (e.size.width() >= 800) {
                const QString base
                    = e.family == QLatin1String("overlay") ? baseFor(e.path) : QString();
                if (!base.isEmpty()) {
                    QImage composed(pictures.filePath(base));
                    // The base is converted to premultiplied ARGB before the overlay is drawn over
                    // it with the painter's default composition, so the overlay's transparent
                    // areas show the base.
                    composed = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                    QPainter p(&composed);
                    p.drawImage(0, 0, picture);
                    p.end();
                    picture = composed;
                }
                large.add(
                    cell(picture,
                         name
                             + (base.isEmpty() ? QString()
                                               : QStringLiteral("  (over ")
                                        + base.section(QLatin1Char('/'), -1) + QLatin1Char(')')),
                         {}, 0.5));
            } else {
                // Pictures wider than 300 or taller than 100 keep scale 1, pictures up to 60 wide
                // get scale 3, and all others get scale 2. Example: 48 × 48 gives 3, and 120 × 40
                // gives 2.
                const qreal scale = e.size.width() > 300 || e.size.height() > 100 ? 1.0
                    : e.size.width() <= 60                                        ? 3.0
                                                                                  : 2.0;
                small.add(cell(picture, name, sampleFor(e), scale));
            }
        }
    }
    return 0;
}
