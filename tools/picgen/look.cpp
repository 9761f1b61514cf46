/*
 * Shared drawing helpers that give every picture the same look: a colour-with-alpha copy, a Roboto
 * font factory and rounded-box primitives. Most box helpers pass a fixed fill and border from the
 * palette in look.h to fillRounded. Every drawing helper saves and restores the painter, so the
 * caller's pen, brush and font are left as they were.
 */
#include "look.h"

#include <QLinearGradient>

namespace Look {

// The colour is taken by value, so the palette constants stay unchanged; withAlpha(accent, 128)
// returns a half-transparent copy.
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

QFont font(int pixelSize, int weight) {
    QFont f(QStringLiteral("Roboto"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    // Without hinting, glyph outlines are not snapped to the pixel grid, so letters keep the same
    // shapes at every size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void fillRounded(QPainter &p, const QRectF &r, qreal radius, const QBrush &fill,
                 const QColor &border, qreal borderWidth) {
    p.save();
    // The default transparent border means no stroke at all. Otherwise the box shrinks by half the
    // pen width so the centred stroke stays inside r: a 1.5 border gives a 0.75 inset on each
    // side.
    if (border.alpha() > 0) {
        p.setPen(QPen(border, borderWidth));
        const qreal inset = borderWidth / 2.0;
        p.setBrush(fill);
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, radius, radius);
    }
    p.restore();
}

void fieldBox(QPainter &p, const QRectF &r, qreal radius) {
    fillRounded(p, r, radius, field, fieldLine);
    // A faint inner shadow along the top edge reads as a recessed field.
    p.save();
    // The line stops radius short of each corner, staying on the straight top edge; at top + 1.5
    // it covers the pixel row just under the 1-unit border.
    p.setPen(QPen(withAlpha(Qt::black, 160), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5),
               QPointF(r.right() - radius, r.top() + 1.5));
    p.restore();
}

void lightFieldBox(QPainter &p, const QRectF &r) {
    fillRounded(p, r, 4, lightField, accent, 1.5);
}

void listBox(QPainter &p, const QRectF &r) {
    fillRounded(p, r, 10, QColor(0x10, 0x10, 0x10), lineSoft);
}

void card(QPainter &p, const QRectF &r, qreal radius, int alpha) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, withAlpha(QColor(0x22, 0x22, 0x22), alpha));
    g.setColorAt(1, withAlpha(QColor(0x1C, 0x1C, 0x1C), alpha));
    // Alpha is applied to both gradient stops and the border, so the whole card fades together.
    fillRounded(p, r, radius, g, withAlpha(QColor(0x30, 0x30, 0x30), alpha));
}

void band(QPainter &p, const QRectF &r, qreal radius) {
    fillRounded(p, r, radius, QColor(0x25, 0x25, 0x25), QColor(0x2F, 0x2F, 0x2F));
}

void hRule(QPainter &p, qreal x1, qreal x2, qreal y, const QColor &color) {
    p.save();
    p.setPen(QPen(color, 1));
    // The 0.5 offset centres the 1-unit pen on a pixel row, so an integer y fills one row instead
    // of half-covering two.
    p.drawLine(QPointF(x1, y + 0.5), QPointF(x2, y + 0.5));
    p.restore();
}

void vRule(QPainter &p, qreal x, qreal y1, qreal y2, const QColor &color) {
    p.save();
    p.setPen(QPen(color, 1));
    p.drawLine(QPointF(x + 0.5, y1), QPointF(x + 0.5, y2));
    p.restore();
}

void darkFace(QPainter &p, const QRectF &r, qreal radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x2E, 0x2E, 0x2E));
    g.setColorAt(1, QColor(0x22, 0x22, 0x22));
    fillRounded(p, r, radius, g, QColor(0x44, 0x44, 0x44));
}

void accentFace(QPainter &p, const QRectF &r, qreal radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x3C, 0xBE, 0xB5));
    g.setColorAt(1, QColor(0x2C, 0x9F, 0x97));
    fillRounded(p, r, radius, g, accentLight);
}

void tealFace(QPainter &p, const QRectF &r, qreal radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x1F, 0x62, 0x5D));
    g.setColorAt(1, QColor(0x16, 0x47, 0x43));
    fillRounded(p, r, radius, g, accent, 1.5);
}

void centredText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                 const QColor &color) {
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

} // namespace Look
