/*
 * Converts document values to and from the text of program, phase and record files: booleans,
 * integers, reals, prices, dates, times, enumerations spelled through literal tables, and display
 * names taken from paths. Reading never reports an error. Text that cannot be parsed gives 0, 0.0,
 * a null date or time, or the caller's none value. Numbers are first read in the fixed "C" form
 * and only then in the system locale with group separators rejected.
 */
#include "valuecodec.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace ValueCodec {

namespace {

QLocale systemNumbers() {
    QLocale locale;
    // Rejecting group separators makes a text such as "1,000" fail instead of being read as a
    // thousand in a locale that groups with commas.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// Plain decimal digits with an optional minus and no more than 9 digits: the form every file
// writes, read without the cost of the general number parser.
bool readPlainInt(const QChar *c, int size, int *value) {
    int i = 0;
    const bool negative = size > 0 && c[0] == QLatin1Char('-');
    if (negative)
        ++i;
    // At most nine digits keeps result below 10^9, so result * 10 cannot overflow int. An empty
    // text, a lone "-" or a longer number falls through to the general parser.
    if (i == size || size - i > 9)
        return false;
    int result = 0;
    for (; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return false;
        result = result * 10 + (u - '0');
    }
    *value = negative ? -result : result;
    return true;
}

} // namespace

QString writeBool(bool value) {
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool readBool(const QString &text) {
    // The match is case-sensitive and may be anywhere in the text: "ISTRUE" reads true, while
    // "true" reads false.
    return text.contains(QLatin1String("TRUE"));
}

QString writeInt(int value) {
    return QString::number(value);
}

int readInt(const QString &text) {
    // A text in the "C" form reads the same in every locale that reads it at all (a locale that
    // takes "." for a group separator rejects it), so the cheap "C" parse can come first.
    int value = 0;
    if (readPlainInt(text.constData(), text.size(), &value))
        return value;
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = trimmed.toInt(&ok);
    if (!ok)
        value = systemNumbers().toInt(trimmed, &ok);
    // A text that neither parser accepts reads as 0.
    return ok ? value : 0;
}

int readInt(const QStringRef &text) {
    int value = 0;
    if (readPlainInt(text.unicode(), text.size(), &value))
        return value;
    // Only a text outside the plain form pays for the copy into a QString.
    return readInt(text.toString());
}

QString writeReal(double value) {
    // Six significant digits: 12.3456789 is written as "12.3457".
    return QString::number(value, 'g', 6);
}

double readReal(const QString &text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = trimmed.toDouble(&ok); // the "C" form first, as for integers
    if (!ok)
        value = systemNumbers().toDouble(trimmed, &ok);
    // Infinity and NaN read as 0.0, just like unparsable text.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString writePrice(double value) {
    // Always two decimals: 1.5 is written as "1.50".
    return QString::number(value, 'f', 2);
}

int truncToInt(double value) {
    // NaN gives 0 and out-of-range values saturate: 3e9 gives INT_MAX. Otherwise the cast
    // truncates toward zero, so -2.7 gives -2.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString writeDate(const QDate &date) {
    // A null date is written as an empty text, and reading an empty text gives back an invalid
    // date.
    return date.isNull() ? QString() : date.toString(QLatin1String(dateFormat()));
}

QDate readDate(const QString &text) {
    return QDate::fromString(text, QLatin1String(dateFormat()));
}

QString writeTime(const QTime &time, const char *format) {
    return time.isNull() ? QString() : time.toString(QLatin1String(format));
}

QTime readTime(const QString &text, const char *format) {
    return QTime::fromString(text, QLatin1String(format));
}

QString writeEnum(int value, Literals literals, const char *fallback) {
    for (const Literal &literal : literals) {
        if (literal.value == value)
            return QString::fromLatin1(literal.text);
    }
    return QString::fromLatin1(fallback);
}

int readEnum(const QString &text, Literals readingOrder, int none) {
    return readEnum(QStringRef(&text), readingOrder, none);
}

int readEnum(const QStringRef &text, Literals readingOrder, int none) {
    for (const Literal &literal : readingOrder) {
        const QLatin1String word(literal.text);
        // A literal longer than the text cannot be in it, so the size test skips the search. The
        // first literal found in reading order wins.
        if (word.size() <= text.size() && text.contains(word))
            return literal.value;
    }
    return none;
}

QString displayNameFromPath(const QString &path) {
    // Without a slash, lastIndexOf returns -1, so the whole path is kept.
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension is dropped: "a.b.prg" becomes "a.b".
    if (dot >= 0)
        name.truncate(dot);
    // "Cotton_40@.prg" becomes "Cotton 40°".
    name.replace(QLatin1Char('@'), QChar(0x00B0));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

} // namespace ValueCodec
