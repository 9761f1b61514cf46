// Draws every picture of the manifest into an output folder, at exactly its listed size.
//   velmora_picgen --manifest FILE --fonts DIR --out DIR [--only TEXT]
#include "families.h"
#include "manifest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

QString option(const QStringList &args, const QString &name) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

bool isOpaque(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    const QString manifest = option(args, QStringLiteral("--manifest"));
    const QString outDir = option(args, QStringLiteral("--out"));
    const QString fontDir = option(args, QStringLiteral("--fonts"));
    const QString only = option(args, QStringLiteral("--only"));
    if (manifest.isEmpty() || outDir.isEmpty() || fontDir.isEmpty()) {
        err << "usage: velmora_picgen --manifest FILE --fonts DIR --out DIR [--only TEXT]\n";
        return 2;
    }

    // The pictures' few letters are set in the same Roboto files the editor embeds, so the
    // result does not depend on the fonts installed on the build machine.
    const QDir fonts(fontDir);
    int loaded = 0;
    for (const QString &file : fonts.entryList({QStringLiteral("Roboto-*.ttf")}, QDir::Files))
        loaded += QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0 ? 1 : 0;
    if (loaded == 0) {
        err << "velmora_picgen: no Roboto font found in " << fontDir << "\n";
        return 1;
    }

    QVector<PictureEntry> entries;
    QString error;
    if (!readPictureManifest(manifest, &entries, &error)) {
        err << "velmora_picgen: " << error << "\n";
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    int written = 0;
    for (const PictureEntry &entry : entries) {
        if (!only.isEmpty() && !entry.path.contains(only))
            continue;
        QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const bool ok = paintPicture(painter, entry, &error);
        painter.end();
        if (!ok) {
            err << manifest << ":" << entry.line << ": " << entry.path << ": " << error << "\n";
            return 1;
        }
        // Opaque pictures are stored without alpha: smaller, and quicker to decode at start-up.
        if (isOpaque(image))
            image = image.convertToFormat(QImage::Format_RGB32);
        const QString target = QDir(outDir).filePath(entry.path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!image.save(target, "PNG")) {
            err << "velmora_picgen: cannot write " << target << "\n";
            return 1;
        }
        ++written;
    }
    QTextStream(stdout) << "velmora_picgen: " << written << " pictures in " << timer.elapsed()
                        << " ms\n";
    return 0;
}
