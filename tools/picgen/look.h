#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

// The one visual language of the editor's pictures: dark panels, one accent, gray captions.
namespace Look {

const QColor base0(0x12, 0x12, 0x12);
const QColor base1(0x18, 0x18, 0x18);
const QColor panel(0x1E, 0x1E, 0x1E);
const QColor panel2(0x26, 0x26, 0x26);
const QColor panel3(0x2E, 0x2E, 0x2E);
const QColor line(0x3A, 0x3A, 0x3A);
const QColor lineSoft(0x2A, 0x2A, 0x2A);
const QColor accent(0x32, 0xAD, 0xA5);
const QColor accentLight(0x5F, 0xD0, 0xC8);
const QColor accentDeep(0x24, 0x84, 0x7E);
const QColor teal(0x1B, 0x55, 0x51);
const QColor tealDeep(0x12, 0x36, 0x33);
const QColor caption(0x8C, 0x8C, 0x8C);
const QColor text(0xE6, 0xE6, 0xE6);
const QColor field(0x0C, 0x0C, 0x0C);
const QColor fieldLine(0x40, 0x40, 0x40);
const QColor lightField(0xEC, 0xF1, 0xF0);
const QColor onAccent(0x10, 0x10, 0x10);
const QColor cold(0x6E, 0xC1, 0xFF);
const QColor hot(0xFF, 0x7A, 0x59);

QColor withAlpha(QColor color, int alpha);

// Roboto at a pixel size; weight one of QFont::Black, Bold, Medium, Normal.
QFont font(int pixelSize, int weight = QFont::Black);

void fillRounded(QPainter &p, const QRectF &r, qreal radius, const QBrush &fill,
                 const QColor &border = Qt::transparent, qreal borderWidth = 1.0);

// The box drawn under an editor, spin box, list or table that is transparent over it.
void fieldBox(QPainter &p, const QRectF &r, qreal radius = 4.0);
void lightFieldBox(QPainter &p, const QRectF &r);
void listBox(QPainter &p, const QRectF &r);
// A grouping surface slightly lighter than the page.
void card(QPainter &p, const QRectF &r, qreal radius = 8.0, int alpha = 255);
void band(QPainter &p, const QRectF &r, qreal radius = 6.0);
void hRule(QPainter &p, qreal x1, qreal x2, qreal y, const QColor &color = line);
void vRule(QPainter &p, qreal x, qreal y1, qreal y2, const QColor &color = line);

// Button faces. The normal face is dark; the selected face is accent-filled where the text on
// it turns black, dark teal where it stays light.
void darkFace(QPainter &p, const QRectF &r, qreal radius);
void accentFace(QPainter &p, const QRectF &r, qreal radius);
void tealFace(QPainter &p, const QRectF &r, qreal radius);

// Draws text centred in r with the given font and colour.
void centredText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                 const QColor &color);

} // namespace Look
