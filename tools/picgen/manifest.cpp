/*
 * Reads the picture manifest line by line into PictureEntry values. Blank lines and lines starting
 * with '#' are skipped; every other line needs five whitespace-separated fields: path, WxH size,
 * family, state (1, 2 or -) and comma-separated key=value params or -. The first bad line stops
 * reading and sets *error to "file:line: reason"; entries appended before it stay in *entries.
 */
#include "manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

int PictureEntry::intParam(const QString &key, int fallback) const {
    bool ok = false;
    // A missing key gives an empty string, so toInt fails and the fallback is returned, as it is
    // for a value like "12px".
    const int value = params.value(key).toInt(&ok);
    return ok ? value : fallback;
}

bool readPictureManifest(const QString &fileName, QVector<PictureEntry> *entries, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1").arg(fileName);
        return false;
    }
    // Static, so each pattern is built once and shared by later calls.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    QTextStream in(&file);
    int lineNumber = 0;
    QSet<QString> seen;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(blanks);
        const auto fail = [&](const QString &why) {
            *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(why);
            return false;
        };
        if (fields.size() != 5)
            return fail(QStringLiteral("expected 5 fields, found %1").arg(fields.size()));
        PictureEntry entry;
        entry.line = lineNumber;
        entry.path = fields[0];
        // Any "..", even inside a name like "a..b.png", is refused.
        if (entry.path.startsWith(QLatin1Char('/')) || entry.path.contains(QLatin1String("..")))
            return fail(QStringLiteral("path must be relative to the resource root"));
        if (seen.contains(entry.path))
            return fail(QStringLiteral("%1 listed twice").arg(entry.path));
        seen.insert(entry.path);
        const QRegularExpressionMatch size = sizePattern.match(fields[1]);
        if (!size.hasMatch())
            return fail(QStringLiteral("bad size %1").arg(fields[1]));
        entry.size = QSize(size.captured(1).toInt(), size.captured(2).toInt());
        // isEmpty catches a zero side such as "0x16"; each side is capped at 4096.
        if (entry.size.isEmpty() || entry.size.width() > 4096 || entry.size.height() > 4096)
            return fail(QStringLiteral("size out of range"));
        entry.family = fields[2];
        if (fields[3] == QLatin1String("1") || fields[3] == QLatin1String("2"))
            entry.state = fields[3].toInt();
        else if (fields[3] != QLatin1String("-"))
            return fail(QStringLiteral("state must be 1, 2 or -"));
        if (fields[4] != QLatin1String("-")) {
            for (const QString &pair : fields[4].split(QLatin1Char(','))) {
                const int eq = pair.indexOf(QLatin1Char('='));
                // -1 (no '=') and 0 (empty key) are refused; "a=" gives an empty value, and a
                // repeated key keeps its last value.
                if (eq <= 0)
                    return fail(QStringLiteral("bad parameter %1").arg(pair));
                entry.params.insert(pair.left(eq), pair.mid(eq + 1));
            }
        }
        entries->append(entry);
    }
    return true;
}
