#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <initializer_list>

// How values are spelled in every machine file, and how they are read back.
// Numbers are always written in the "C" form; reading accepts the machine's locale first.
namespace ValueCodec {

QString writeBool(bool value);
// True whenever the text contains "TRUE" (the machine writes nothing else for true).
bool readBool(const QString &text);

QString writeInt(int value);
// Blanks around the digits are ignored; anything else that is not an integer gives 0.
int readInt(const QString &text);
// The same for a text still in the stream reader's buffer: plain digits are read without a copy.
int readInt(const QStringRef &text);

// Shortest form with 6 significant digits: 60 -> "60", 42.5 -> "42.5", 1234567 -> "1.23457e+06".
QString writeReal(double value);
// Not a finite number (text, inf, nan, overflow) gives 0.
double readReal(const QString &text);

// Program prices: always two decimals.
QString writePrice(double value);

// Truncates toward zero, clamped to the int range (nan gives 0).
int truncToInt(double value);

inline const char *dateFormat() {
    return "yyyy/MM/dd";
}
inline const char *timeFormat() {
    return "hh:mm:ss";
}
inline const char *shortTimeFormat() {
    return "hh:mm";
}

// Null dates and times are written as an empty text; text that does not match reads as null.
QString writeDate(const QDate &date);
QDate readDate(const QString &text);
QString writeTime(const QTime &time, const char *format = timeFormat());
QTime readTime(const QString &text, const char *format = timeFormat());

struct Literal
{
    int value;
    const char *text;
};
using Literals = std::initializer_list<Literal>;

// The literal of value, or fallback when the table has none.
QString writeEnum(int value, Literals literals, const char *fallback);
// The first literal (in table order) that the text contains gives the value; none gives `none`.
int readEnum(const QString &text, Literals readingOrder, int none = 0);
int readEnum(const QStringRef &text, Literals readingOrder, int none = 0);

// A program's or library phase's name from its file path: the file name without folder and
// extension, "@" shown as the degree sign and "_" as a blank.
QString displayNameFromPath(const QString &path);

} // namespace ValueCodec
