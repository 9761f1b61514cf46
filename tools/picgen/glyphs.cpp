/*
 * Draws named pictograms into a box on a caller's painter. Each glyph function draws on a 100 ×
 * 100 unit grid laid over the largest square centred in the box, and Grid turns those units into
 * pixels. glyphTable maps each name to its function. drawGlyph looks the name up, builds the
 * square, saves the painter, turns on antialiasing, runs the function and restores the painter.
 * Glyphs set the pen and brush themselves and read their options from the manifest entry. A few
 * glyphs cut gaps using the painter's background colour, and two of them, the switch and the
 * saving drops, size themselves from the whole box instead of the square.
 */
#include "glyphs.h"

#include "look.h"
#include "manifest.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// A 100 x 100 unit drawing grid centred in a box.
struct Grid
{
    // Shared with the caller. The helpers change its pen and brush without restoring them, and
    // drawGlyph's save and restore limit that to one glyph.
    QPainter &p;
    // The whole box given to drawGlyph. toggleSwitch and drops size themselves from it instead of
    // from sq.
    QRectF box;
    // The square that the 100 unit grid maps onto.
    QRectF sq;
    QColor c;
    // The manifest entry whose parameters some glyphs read, such as n, label and tint.
    const PictureEntry &e;

    // Grid units to pixels. Example: with a 40 pixel square, u(50) is 20 pixels.
    qreal u(qreal v) const { return v * sq.width() / 100.0; }
    // (0, 0) is the square's top-left corner, and y grows downward.
    QPointF at(qreal x, qreal y) const { return QPointF(sq.left() + u(x), sq.top() + u(y)); }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const {
        return QRectF(at(x, y), QSizeF(u(w), u(h)));
    }
    QPen pen(qreal width, const QColor &color) const {
        // Widths are floored at 1 pixel so thin strokes still show in small boxes.
        return QPen(color, qMax(1.0, u(width)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
    QPen pen(qreal width) const { return pen(width, c); }
    // Passes the glyph colour and 80 to Look::withAlpha. It is used for the unfilled bars, the
    // gauge segments, the inner ring of the drum and the water of the tub.
    QColor dim() const { return Look::withAlpha(c, 80); }

    void stroke(const QPainterPath &path, qreal width) const { p.strokePath(path, pen(width)); }
    void circle(qreal cx, qreal cy, qreal r, qreal width) const {
        p.setPen(pen(width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(cx, cy), u(r), u(r));
    }
    void disc(qreal cx, qreal cy, qreal r, const QColor &color) const {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(at(cx, cy), u(r), u(r));
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width) const {
        p.setPen(pen(width));
        p.drawLine(at(x1, y1), at(x2, y2));
    }
    // unitRect is given in grid units, but pixelSize is already in pixels, since callers pass
    // g.u(...). The font size is floored at 6, and save and restore keep the painter's font and
    // pen.
    void label(const QRectF &unitRect, const QString &text, qreal pixelSize, int align) const {
        p.save();
        p.setFont(Look::font(qMax(6, qRound(pixelSize))));
        p.setPen(c);
        p.drawText(rect(unitRect.x(), unitRect.y(), unitRect.width(), unitRect.height()), align,
                   text);
        p.restore();
    }
    // A water drop with its tip up.
    QPainterPath drop(qreal cx, qreal cy, qreal r) const {
        // The tip is at cy − 1.9r, and the bowl is the lower half of a circle of radius r centred
        // at cy + 0.1r. Example: drop(50, 64, 30) spans y 7 to 97.
        QPainterPath path;
        path.moveTo(at(cx, cy - 1.9 * r));
        path.cubicTo(at(cx + 0.35 * r, cy - 1.2 * r), at(cx + r, cy - 0.55 * r),
                     at(cx + r, cy + 0.1 * r));
        // The arc starts at 0°, the right side, and sweeps −180°, clockwise, under the bowl to the
        // left side, where the second curve climbs back to the tip.
        path.arcTo(rect(cx - r, cy - 0.9 * r, 2 * r, 2 * r), 0, -180);
        path.cubicTo(at(cx - r, cy - 0.55 * r), at(cx - 0.35 * r, cy - 1.2 * r),
                     at(cx, cy - 1.9 * r));
        return path;
    }
    // The door of a washer drum: an outer ring and the glass inside it.
    void drum(qreal cx, qreal cy, qreal r) const {
        circle(cx, cy, r, 7);
        p.setPen(pen(3.5, dim()));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(cx, cy), u(r * 0.62), u(r * 0.62));
    }
    void arrowHead(const QPointF &tip, qreal angleDeg, qreal size) const {
        // angleDeg is the direction the head points: 0 is right, 90 is up, −90 is down and 180 is
        // left. Screen y grows downward, hence the signs. size is the length in units, and the
        // half-width is 0.6 × size.
        const qreal a = qDegreesToRadians(angleDeg);
        const QPointF back(-qCos(a) * u(size), qSin(a) * u(size));
        const QPointF side(qSin(a) * u(size) * 0.6, qCos(a) * u(size) * 0.6);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + back + side);
        head.lineTo(tip + back - side);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(head);
    }
    // An arc around (cx, cy) from startDeg spanning spanDeg, with an arrow head at its end.
    void arcArrow(qreal cx, qreal cy, qreal r, qreal startDeg, qreal spanDeg, qreal width) const {
        QPainterPath path;
        const QRectF bounds = rect(cx - r, cy - r, 2 * r, 2 * r);
        // Qt arc angles run counterclockwise from three o'clock, and a negative span turns
        // clockwise.
        path.arcMoveTo(bounds, startDeg);
        path.arcTo(bounds, startDeg, spanDeg);
        stroke(path, width);
        const qreal end = qDegreesToRadians(startDeg + spanDeg);
        // The end point uses −sin because screen y grows downward.
        const QPointF tip = at(cx + r * qCos(end), cy - r * qSin(end));
        // The direction of travel at the arc's end is the end angle plus 90° for a
        // counterclockwise arc or minus 90° for a clockwise one. Example: a start of 160 and a
        // span of −120 end at 40°, giving a direction of −50°.
        const qreal dir = startDeg + spanDeg + (spanDeg > 0 ? 90 : -90);
        // The tip is pushed 4 units forward so the head sits past the stroke's round cap.
        arrowHead(tip + QPointF(qCos(qDegreesToRadians(dir)), -qSin(qDegreesToRadians(dir))) * u(4),
                  dir, 12);
    }
};

using GlyphFn = std::function<void(const Grid &)>;

// Bar i is 18 + 17i units tall, giving 18, 35, 52, 69 and 86, and sits on y = 92 at x = 8 + 18i.
// Bars past the first n use the dim colour.
void level(const Grid &g, int n) {
    // Rising bars: the first n of five are filled.
    for (int i = 0; i < 5; ++i) {
        const qreal h = 18 + i * 17;
        const QRectF bar = g.rect(8 + i * 18, 92 - h, 12, h);
        g.p.setPen(Qt::NoPen);
        g.p.setBrush(i < n ? g.c : g.dim());
        g.p.drawRoundedRect(bar, g.u(2.5), g.u(2.5));
    }
}

void speed(const Grid &g, int n) {
    // A gauge of four arc segments with its needle on the last filled one.
    const QRectF bounds = g.rect(10, 18, 80, 80);
    for (int i = 0; i < 4; ++i) {
        QPainterPath seg;
        // Segment i starts at 200 − 55i degrees and sweeps 47° clockwise, so 8° gaps separate
        // segments 0 to 3: 200 to 153, 145 to 98, 90 to 43 and 35 to −12.
        const qreal start = 200 - i * 55;
        seg.arcMoveTo(bounds, start);
        seg.arcTo(bounds, start, -47);
        g.p.strokePath(seg, QPen(i < n ? g.c : g.dim(), g.u(13), Qt::SolidLine, Qt::FlatCap));
    }
    // Example: n = 1 points the needle at 149°, just past segment 0's end at 153°. The needle
    // pivots at (50, 58), the centre of the gauge's bounds.
    const qreal angle = qDegreesToRadians(200 - n * 55 + 4.0);
    g.line(50, 58, 50 + 30 * qCos(angle), 58 - 30 * qSin(angle), 8);
    g.disc(50, 58, 8, g.c);
}

void thermometer(const Grid &g, qreal fill = 0.6) {
    QPainterPath body;
    body.addRoundedRect(g.rect(40, 6, 20, 64), g.u(10), g.u(10));
    body.addEllipse(g.at(50, 76), g.u(16), g.u(16));
    // Merges the tube and the bulb into one outline so the stroke does not cross the joint.
    body = body.simplified();
    g.stroke(body, 6);
    g.disc(50, 76, 9, g.c);
    // fill runs from 0 to 1, and the column top moves from 62 up to 12. Example: 0.6 gives a top
    // of 32 and a column 40 units long down into the bulb.
    const qreal top = 62 - 50 * fill;
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawRoundedRect(g.rect(46.5, top, 7, 72 - top), g.u(3.5), g.u(3.5));
    for (int i = 0; i < 3; ++i)
        g.line(66, 18 + i * 14, 74, 18 + i * 14, 5);
}

void snowflake(const Grid &g) {
    for (int i = 0; i < 3; ++i) {
        // Three lines through the centre at 90°, 150° and 210° give the six arms. Each arm gets
        // two branches at ±45°, 62% of the way out.
        const qreal a = qDegreesToRadians(90.0 + i * 60);
        const qreal dx = qCos(a) * 42, dy = qSin(a) * 42;
        g.line(50 - dx, 50 - dy, 50 + dx, 50 + dy, 7);
        for (int side : {-1, 1}) {
            const qreal ex = 50 + side * dx * 0.62, ey = 50 + side * dy * 0.62;
            for (int branch : {-1, 1}) {
                const qreal b = a + branch * qDegreesToRadians(45.0);
                g.line(ex, ey, ex + side * qCos(b) * 17, ey + side * qSin(b) * 17, 6);
            }
        }
    }
}

void clock(const Grid &g) {
    g.circle(50, 52, 38, 7);
    g.line(50, 52, 50, 28, 7);
    g.line(50, 52, 68, 62, 7);
    g.disc(50, 52, 5, g.c);
    g.line(42, 8, 58, 8, 7);
}

// A tap with its water drop; label names the input (letter or number).
void tap(const Grid &g, const QString &label, const QColor &tint) {
    QPainterPath spout;
    spout.moveTo(g.at(0, 30));
    spout.lineTo(g.at(30, 30));
    spout.quadTo(g.at(42, 30), g.at(42, 42));
    spout.lineTo(g.at(42, 46));
    g.p.strokePath(spout, g.pen(12));
    g.line(20, 30, 20, 14, 8);
    g.line(8, 10, 32, 10, 9);
    g.p.setPen(Qt::NoPen);
    // An invalid tint, the default when the tint parameter is neither cold nor hot, uses the glyph
    // colour.
    g.p.setBrush(tint.isValid() ? tint : g.c);
    g.p.drawPath(g.drop(42, 76, 10));
    // Labels of more than one character use 40 units instead of 50 so they fit. The label's
    // rectangle reaches past the right edge of the grid to x 104.
    g.label(QRectF(52, 30, 52, 72), label, g.u(label.size() > 1 ? 40 : 50),
            Qt::AlignRight | Qt::AlignBottom);
}

void drain(const Grid &g, const QString &label) {
    QPainterPath basin;
    basin.moveTo(g.at(8, 10));
    basin.lineTo(g.at(8, 30));
    basin.quadTo(g.at(8, 44), g.at(24, 44));
    basin.lineTo(g.at(56, 44));
    basin.quadTo(g.at(72, 44), g.at(72, 30));
    basin.lineTo(g.at(72, 10));
    g.stroke(basin, 8);
    g.line(40, 44, 40, 70, 10);
    // The arrow head at y 94 points down, below the stem that ends at 70.
    g.arrowHead(g.at(40, 94), -90, 22);
    g.label(QRectF(52, 40, 52, 62), label, g.u(50), Qt::AlignRight | Qt::AlignBottom);
}

void fillMove(const Grid &g, bool filling) {
    // Drum turning while water comes in at the top or leaves at the bottom.
    g.drum(40, 56, 28);
    // The arc starts at 160° and turns 120° clockwise to end at 40°, around the drum's upper side.
    g.arcArrow(40, 56, 40, 160, -120, 7);
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    if (filling) {
        g.p.drawPath(g.drop(86, 36, 11));
    } else {
        g.line(86, 52, 86, 80, 9);
        g.arrowHead(g.at(86, 98), -90, 18);
    }
}

void thermalStop(const Grid &g) {
    thermometer(g, 0.8);
    // A wide stroke in the painter's background colour first cuts a gap through the thermometer,
    // and then a thin slash is drawn in the glyph colour inside it.
    g.p.setPen(g.pen(18, g.p.background().color()));
    g.p.drawLine(g.at(14, 88), g.at(86, 12));
    g.line(14, 88, 86, 12, 8);
}

void stop(const Grid &g) {
    g.circle(50, 50, 40, 7);
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawRoundedRect(g.rect(32, 32, 36, 36), g.u(4), g.u(4));
}

// An on/off switch: the track spans the box width that a wide button leaves.
void toggleSwitch(const Grid &g, bool on) {
    // The track is half the box height, at most 16 pixels, and 1.9 times as wide. Example: a 20
    // pixel tall box gives a 10 × 19 track and a 6.2 pixel knob.
    const qreal h = qMin(g.box.height() * 0.5, 16.0);
    const qreal w = h * 1.9;
    const QRectF track(g.box.center().x() - w / 2, g.box.center().y() - h / 2, w, h);
    g.p.setPen(QPen(g.c, qMax(1.5, h / 8)));
    // On means a filled track with a knob in the background colour on the right. Off means an
    // outlined track with a knob in the glyph colour on the left.
    g.p.setBrush(on ? QBrush(g.c) : Qt::NoBrush);
    g.p.drawRoundedRect(track, h / 2, h / 2);
    const qreal knob = h * 0.62;
    const qreal kx = on ? track.right() - h / 2 : track.left() + h / 2;
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(on ? g.p.background().color() : g.c);
    g.p.drawEllipse(QPointF(kx, track.center().y()), knob / 2, knob / 2);
}

void tub(const Grid &g, qreal waterLevel) {
    QPainterPath t;
    t.moveTo(g.at(18, 22));
    t.lineTo(g.at(24, 84));
    t.lineTo(g.at(76, 84));
    t.lineTo(g.at(82, 22));
    g.stroke(t, 7);
    // The water line runs from y 84 at level 0 to 24 at level 1. Its side edges move out with the
    // level, following the slanted walls.
    const qreal y = 84 - 60 * waterLevel;
    QPainterPath water;
    water.moveTo(g.at(24, 84));
    water.lineTo(g.at(22 - 4 * waterLevel, y));
    water.quadTo(g.at(36, y - 6), g.at(50, y));
    water.quadTo(g.at(64, y + 6), g.at(78 + 4 * waterLevel, y));
    water.lineTo(g.at(76, 84));
    water.closeSubpath();
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.dim());
    g.p.drawPath(water);
}

void doseSecurity(const Grid &g) {
    QPainterPath shield;
    shield.moveTo(g.at(50, 8));
    shield.lineTo(g.at(84, 20));
    shield.cubicTo(g.at(84, 56), g.at(70, 80), g.at(50, 94));
    shield.cubicTo(g.at(30, 80), g.at(16, 56), g.at(16, 20));
    shield.closeSubpath();
    g.stroke(shield, 7);
    QPainterPath wave;
    wave.moveTo(g.at(28, 54));
    wave.quadTo(g.at(39, 46), g.at(50, 54));
    wave.quadTo(g.at(61, 62), g.at(72, 54));
    g.stroke(wave, 7);
}

void doseLevel(const Grid &g) {
    tub(g, 0.62);
    // The arrow points right at the water line, which tub(0.62) puts at about y 46.8.
    g.line(4, 46, 14, 46, 6);
    g.arrowHead(g.at(22, 46), 0, 12);
}

void doseTemperature(const Grid &g) {
    // The same square shifted 8 units left, so the thermometer leaves room for the arrow on the
    // right.
    const Grid narrow {g.p, g.box, g.rect(-8, 0, 100, 100), g.c, g.e};
    thermometer(narrow, 0.55);
    // The arrow points left at the tube, 80 to 72, at height 46.
    g.line(92, 46, 80, 46, 6);
    g.arrowHead(g.at(72, 46), 180, 12);
}

void distribution(const Grid &g) {
    g.circle(50, 50, 40, 7);
    // Four dots at 45°, 135°, 225° and 315°, 22 units out.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45.0 + i * 90);
        g.disc(50 + qCos(a) * 22, 50 + qSin(a) * 22, 8, g.c);
    }
    g.disc(50, 50, 5, g.dim());
}

void loosen(const Grid &g) {
    g.circle(50, 50, 40, 7);
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(i * 60.0 + 30);
        g.line(50 + qCos(a) * 10, 50 + qSin(a) * 10, 50 + qCos(a) * 26, 50 + qSin(a) * 26, 7);
    }
}

void soak(const Grid &g) {
    tub(g, 0.8);
    QPainterPath wave;
    wave.moveTo(g.at(30, 58));
    wave.quadTo(g.at(40, 52), g.at(50, 58));
    wave.quadTo(g.at(60, 64), g.at(70, 58));
    g.stroke(wave, 5);
}

// A drum door with water up to level (0 to 1) behind the glass.
void drumWater(const Grid &g, qreal cx, qreal cy, qreal r, qreal level) {
    g.circle(cx, cy, r, 7);
    QPainterPath glass;
    glass.addEllipse(g.at(cx, cy), g.u(r - 9), g.u(r - 9));
    // The glass has radius r − 9. A level of 0 puts the surface at the glass's bottom, 1 at its
    // top, and 0.5 at the centre. Example: prewash, with r = 42 and a level of 0.35, gives y ≈
    // 59.9.
    const qreal y = cy + (r - 9) - 2 * (r - 9) * level;
    QPainterPath water;
    water.moveTo(g.at(cx - r, y));
    water.quadTo(g.at(cx - r / 2, y - 7), g.at(cx, y));
    water.quadTo(g.at(cx + r / 2, y + 7), g.at(cx + r, y));
    water.lineTo(g.at(cx + r, cy + r));
    water.lineTo(g.at(cx - r, cy + r));
    water.closeSubpath();
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    // The wavy water shape is clipped to the glass circle.
    g.p.drawPath(water.intersected(glass));
}

void prewash(const Grid &g) {
    drumWater(g, 50, 50, 42, 0.35);
}

void wash(const Grid &g) {
    drumWater(g, 50, 50, 42, 0.5);
    for (const QPointF &b : {QPointF(38, 36), QPointF(56, 30), QPointF(64, 44)})
        g.circle(b.x(), b.y(), 6, 4.5);
}

void rinse(const Grid &g) {
    drumWater(g, 50, 66, 32, 0.35);
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    for (const qreal x : {30.0, 50.0, 70.0})
        g.p.drawPath(g.drop(x, 16, 6));
}

void spin(const Grid &g) {
    g.drum(50, 50, 26);
    // Two arcs of 150° on opposite sides of the drum, starting at 120° and 300°.
    g.arcArrow(50, 50, 42, 120, -150, 6);
    g.arcArrow(50, 50, 42, 300, -150, 6);
}

void person(const Grid &g) {
    g.disc(50, 28, 16, g.c);
    QPainterPath body;
    body.moveTo(g.at(16, 92));
    body.cubicTo(g.at(16, 60), g.at(34, 50), g.at(50, 50));
    body.cubicTo(g.at(66, 50), g.at(84, 60), g.at(84, 92));
    body.closeSubpath();
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(body);
}

void selfService(const Grid &g) {
    QPainterPath m;
    m.addRoundedRect(g.rect(18, 30, 64, 64), g.u(8), g.u(8));
    g.stroke(m, 6);
    g.circle(50, 66, 17, 5);
    g.line(38, 42, 62, 42, 5);
    g.disc(50, 14, 11, g.c);
    g.line(50, 24, 50, 34, 5);
}

void bolt(const Grid &g) {
    QPainterPath b;
    b.moveTo(g.at(58, 4));
    b.lineTo(g.at(22, 56));
    b.lineTo(g.at(48, 56));
    b.lineTo(g.at(40, 96));
    b.lineTo(g.at(78, 40));
    b.lineTo(g.at(52, 40));
    b.closeSubpath();
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(b);
}

void heatWaves(const Grid &g, qreal top, qreal bottom) {
    for (int i = 0; i < 3; ++i) {
        const qreal x = 30 + i * 20;
        QPainterPath w;
        w.moveTo(g.at(x, bottom));
        // Each wave is an S curve from bottom to top at x = 30, 50 and 70.
        w.cubicTo(g.at(x - 8, bottom - (bottom - top) * 0.35),
                  g.at(x + 8, bottom - (bottom - top) * 0.65), g.at(x, top));
        g.stroke(w, 6);
    }
}

void warmWater(const Grid &g) {
    heatWaves(g, 6, 36);
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(g.drop(50, 76, 16));
}

void steam(const Grid &g) {
    heatWaves(g, 6, 52);
    QPainterPath base;
    base.addRoundedRect(g.rect(14, 64, 72, 26), g.u(13), g.u(13));
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(base);
}

void coinStack(const Grid &g) {
    for (int i = 0; i < 3; ++i) {
        const qreal y = 74 - i * 18;
        g.p.setPen(g.pen(5));
        // The coins are drawn from the bottom up, so each covers the one below it. The lower two
        // are filled with the background colour, and only the top one is filled with the glyph
        // colour.
        g.p.setBrush(i == 2 ? QBrush(g.c) : QBrush(g.p.background().color()));
        g.p.drawEllipse(g.rect(14, y - 14, 72, 28));
    }
}

void coin(const Grid &g) {
    // A coin: rim, face and a highlight; no currency sign, the currency is a setting.
    g.circle(50, 50, 40, 7);
    g.circle(50, 50, 24, 5);
    QPainterPath shine;
    const QRectF face = g.rect(37, 37, 26, 26);
    shine.arcMoveTo(face, 100);
    shine.arcTo(face, 100, 80);
    g.stroke(shine, 5);
}

void card(const Grid &g) {
    QPainterPath c;
    c.addRoundedRect(g.rect(8, 20, 84, 60), g.u(8), g.u(8));
    g.stroke(c, 6);
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawRect(g.rect(8, 34, 84, 12));
    g.line(18, 64, 40, 64, 6);
}

void central(const Grid &g) {
    const QPointF nodes[3] = {{18, 80}, {50, 86}, {82, 80}};
    // The links are drawn before the screen, so the screen covers their upper ends at (50, 46),
    // its bottom edge.
    for (const QPointF &n : nodes) {
        g.line(50, 46, n.x(), n.y(), 5);
        g.disc(n.x(), n.y(), 9, g.c);
    }
    QPainterPath screen;
    screen.addRoundedRect(g.rect(24, 8, 52, 38), g.u(6), g.u(6));
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(screen);
}

void drops(const Grid &g, int n) {
    // Water saving: one, two or three drops, across the whole width of a wide button.
    const qreal h = qMin(g.box.height() * 0.62, 18.0);
    const qreal step = h * 0.95;
    const qreal x0 = g.box.center().x() - step * (n - 1) / 2.0;
    for (int i = 0; i < n; ++i) {
        const QRectF sq(x0 + i * step - h / 2, g.box.center().y() - h / 2 + h * 0.08, h, h);
        // Each drop gets a grid of its own whose square is the drop's h × h cell.
        const Grid one {g.p, g.box, sq, g.c, g.e};
        g.p.setPen(Qt::NoPen);
        g.p.setBrush(g.c);
        g.p.drawPath(one.drop(50, 62, 28));
    }
}

void eye(const Grid &g, bool crossed) {
    QPainterPath almond;
    almond.moveTo(g.at(6, 50));
    almond.quadTo(g.at(50, 8), g.at(94, 50));
    almond.quadTo(g.at(50, 92), g.at(6, 50));
    g.stroke(almond, 7);
    g.disc(50, 50, 14, g.c);
    if (crossed) {
        // Like thermalStop, a wide background-coloured stroke cuts the eye before the slash is
        // drawn.
        g.p.setPen(g.pen(16, g.p.background().color()));
        g.p.drawLine(g.at(16, 86), g.at(84, 14));
        g.line(16, 86, 84, 14, 7);
    }
}

void pencil(const Grid &g) {
    g.p.save();
    // The painter is moved to the centre and rotated −45°, so the lengths below are in pixels
    // along the pencil. The tip is the triangle on the −x end. save and restore undo the transform
    // before the baseline is drawn.
    g.p.translate(g.at(50, 50));
    g.p.rotate(-45);
    const qreal w = g.u(18), l = g.u(70);
    QPainterPath body;
    body.addRect(QRectF(-l / 2 + g.u(14), -w / 2, l - g.u(14), w));
    QPainterPath tip;
    tip.moveTo(-l / 2, 0);
    tip.lineTo(-l / 2 + g.u(14), -w / 2);
    tip.lineTo(-l / 2 + g.u(14), w / 2);
    tip.closeSubpath();
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(body);
    g.p.drawPath(tip);
    g.p.restore();
    g.line(20, 92, 84, 92, 5);
}

void leaf(const Grid &g) {
    QPainterPath l;
    l.moveTo(g.at(16, 86));
    l.cubicTo(g.at(10, 40), g.at(40, 10), g.at(88, 12));
    l.cubicTo(g.at(90, 60), g.at(60, 90), g.at(16, 86));
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(l);
    g.p.setPen(g.pen(5, g.p.background().color()));
    g.p.drawLine(g.at(22, 80), g.at(70, 32));
}

void autoOff(const Grid &g) {
    QPainterPath ring;
    const QRectF bounds = g.rect(12, 16, 68, 68);
    ring.arcMoveTo(bounds, 60);
    // The ring turns 300° clockwise from 60°, leaving its gap between 60° and 120°, where the stem
    // runs down into it.
    ring.arcTo(bounds, 60, -300);
    g.stroke(ring, 8);
    g.line(46, 8, 46, 46, 8);
    g.p.setPen(g.pen(5));
    // The small clock face is filled with the background colour so it covers the ring behind it.
    g.p.setBrush(g.p.background().color());
    g.p.drawEllipse(g.at(78, 78), g.u(18), g.u(18));
    g.line(78, 78, 78, 68, 5);
    g.line(78, 78, 86, 82, 5);
}

void percent(const Grid &g) {
    g.circle(28, 28, 13, 7);
    g.circle(72, 72, 13, 7);
    g.line(80, 14, 20, 86, 8);
}

void gear(const Grid &g) {
    QPainterPath gearPath;
    gearPath.addEllipse(g.at(50, 50), g.u(32), g.u(32));
    for (int i = 0; i < 8; ++i) {
        QPainterPath t;
        t.addRoundedRect(QRectF(-g.u(9), -g.u(46), g.u(18), g.u(24)), g.u(3), g.u(3));
        QTransform tr;
        tr.translate(g.at(50, 50).x(), g.at(50, 50).y());
        // Eight teeth, each running 22 to 46 units from the centre, are rotated in 45° steps and
        // merged with the hub. The hole is subtracted last.
        tr.rotate(i * 45);
        gearPath = gearPath.united(tr.map(t));
    }
    QPainterPath hole;
    hole.addEllipse(g.at(50, 50), g.u(14), g.u(14));
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(g.c);
    g.p.drawPath(gearPath.subtracted(hole));
}

void globe(const Grid &g) {
    g.circle(50, 50, 40, 6);
    g.p.setPen(g.pen(5));
    g.p.setBrush(Qt::NoBrush);
    g.p.drawEllipse(g.at(50, 50), g.u(18), g.u(40));
    g.line(10, 50, 90, 50, 5);
    g.line(16, 30, 84, 30, 4);
    g.line(16, 70, 84, 70, 4);
}

void rowEdit(const Grid &g, bool add) {
    QPainterPath row;
    // Coordinates below 0 and above 100 reach past the square on both sides. The row is half off
    // the square on the left, and the minus or plus sign sits on the right.
    row.addRoundedRect(g.rect(-30, 30, 64, 40), g.u(8), g.u(8));
    g.stroke(row, 6);
    g.line(-18, 50, 18, 50, 6);
    g.line(58, 50, 110, 50, 11);
    if (add)
        g.line(84, 24, 84, 76, 11);
}

void arrow(const Grid &g, bool up) {
    const qreal y0 = up ? 84 : 16, y1 = up ? 26 : 74;
    g.line(50, y0, 50, y1, 11);
    // The head's tip sits at y 8 or 92, and the 34 unit head covers the shaft's end at 26 or 74.
    g.arrowHead(g.at(50, up ? 8 : 92), up ? 90 : -90, 34);
}

const QHash<QString, GlyphFn> &glyphTable() {
    // Built once, on the first call. The n parameter defaults to 1 when intParam does not find it.
    static const QHash<QString, GlyphFn> table = {
        {QStringLiteral("level"),
         [](const Grid &g) { level(g, g.e.intParam(QStringLiteral("n"), 1)); }},
        {QStringLiteral("speed"),
         [](const Grid &g) { speed(g, g.e.intParam(QStringLiteral("n"), 1)); }},
        {QStringLiteral("thermometer"), [](const Grid &g) { thermometer(g); }},
        {QStringLiteral("snowflake"), snowflake},
        {QStringLiteral("clock"), clock},
        {QStringLiteral("tap"),
         [](const Grid &g) {
             const QString tint = g.e.param(QStringLiteral("tint"));
             tap(g, g.e.param(QStringLiteral("label")),
                 tint == QLatin1String("cold")      ? Look::cold
                     : tint == QLatin1String("hot") ? Look::hot
                                                    : QColor());
         }},
        {QStringLiteral("regulation"),
         [](const Grid &g) { tap(g, QStringLiteral("R"), QColor()); }},
        {QStringLiteral("drain"),
         [](const Grid &g) { drain(g, g.e.param(QStringLiteral("label"))); }},
        {QStringLiteral("fill-move"), [](const Grid &g) { fillMove(g, true); }},
        {QStringLiteral("drain-move"), [](const Grid &g) { fillMove(g, false); }},
        {QStringLiteral("thermal-stop"), thermalStop},
        {QStringLiteral("stop"), stop},
        {QStringLiteral("switch-on"), [](const Grid &g) { toggleSwitch(g, true); }},
        {QStringLiteral("switch-off"), [](const Grid &g) { toggleSwitch(g, false); }},
        {QStringLiteral("dose-security"), doseSecurity},
        {QStringLiteral("dose-level"), doseLevel},
        {QStringLiteral("dose-temperature"), doseTemperature},
        {QStringLiteral("distribution"), distribution},
        {QStringLiteral("loosen"), loosen},
        {QStringLiteral("soak"), soak},
        {QStringLiteral("prewash"), prewash},
        {QStringLiteral("wash"), wash},
        {QStringLiteral("rinse"), rinse},
        {QStringLiteral("spin"), spin},
        {QStringLiteral("opl"), person},
        {QStringLiteral("self-service"), selfService},
        {QStringLiteral("electric"), bolt},
        {QStringLiteral("warm-water"), warmWater},
        {QStringLiteral("steam"), steam},
        {QStringLiteral("coins"), coinStack},
        {QStringLiteral("coin"), coin},
        {QStringLiteral("drop"),
         [](const Grid &g) {
             g.p.setPen(Qt::NoPen);
             g.p.setBrush(g.c);
             g.p.drawPath(g.drop(50, 64, 30));
         }},
        {QStringLiteral("card"), card},
        {QStringLiteral("central"), central},
        {QStringLiteral("saving"),
         [](const Grid &g) { drops(g, g.e.intParam(QStringLiteral("n"), 1)); }},
        {QStringLiteral("eye"), [](const Grid &g) { eye(g, false); }},
        {QStringLiteral("eye-off"), [](const Grid &g) { eye(g, true); }},
        {QStringLiteral("pencil"), pencil},
        {QStringLiteral("power-saving"), leaf},
        {QStringLiteral("auto-off"), autoOff},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("gear"), gear},
        {QStringLiteral("globe"), globe},
        {QStringLiteral("row-add"), [](const Grid &g) { rowEdit(g, true); }},
        {QStringLiteral("row-remove"), [](const Grid &g) { rowEdit(g, false); }},
        {QStringLiteral("arrow-up"), [](const Grid &g) { arrow(g, true); }},
        {QStringLiteral("arrow-down"), [](const Grid &g) { arrow(g, false); }},
    };
    return table;
}

} // namespace

bool drawGlyph(QPainter &p, const QString &name, const QRectF &box, const QColor &color,
               const PictureEntry &entry) {
    const auto fn = glyphTable().constFind(name);
    // Unknown names draw nothing and return false.
    if (fn == glyphTable().constEnd())
        return false;
    // The largest square centred in the box. Example: a 120 × 40 box gives a 40 × 40 square
    // centred horizontally.
    const qreal side = qMin(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // Saving and restoring keeps the glyph's pen, brush and antialiasing from reaching the
    // caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    (*fn)(Grid {p, box, square, color, entry});
    p.restore();
    return true;
}
