#include "valuecodec.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace ValueCodec {

namespace {

QLocale systemNumbers()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

QLocale cNumbers()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString writeBool(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool readBool(const QString &text)
{
    return text.contains(QLatin1String("TRUE"));
}

QString writeInt(int value)
{
    return QString::number(value);
}

int readInt(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = systemNumbers().toInt(trimmed, &ok);
    if (!ok)
        value = cNumbers().toInt(trimmed, &ok);
    return ok ? value : 0;
}

QString writeReal(double value)
{
    return QString::number(value, 'g', 6);
}

double readReal(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = systemNumbers().toDouble(trimmed, &ok);
    if (!ok)
        value = cNumbers().toDouble(trimmed, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString writePrice(double value)
{
    return QString::number(value, 'f', 2);
}

int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString writeDate(const QDate &date)
{
    return date.isNull() ? QString() : date.toString(QLatin1String(dateFormat()));
}

QDate readDate(const QString &text)
{
    return QDate::fromString(text, QLatin1String(dateFormat()));
}

QString writeTime(const QTime &time, const char *format)
{
    return time.isNull() ? QString() : time.toString(QLatin1String(format));
}

QTime readTime(const QString &text, const char *format)
{
    return QTime::fromString(text, QLatin1String(format));
}

QString writeEnum(int value, Literals literals, const char *fallback)
{
    for (const Literal &literal : literals) {
        if (literal.value == value)
            return QString::fromLatin1(literal.text);
    }
    return QString::fromLatin1(fallback);
}

int readEnum(const QString &text, Literals readingOrder, int none)
{
    for (const Literal &literal : readingOrder) {
        if (text.contains(QLatin1String(literal.text)))
            return literal.value;
    }
    return none;
}

QString displayNameFromPath(const QString &path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name.replace(QLatin1Char('@'), QChar(0x00B0));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

} // namespace ValueCodec
