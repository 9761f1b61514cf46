// Buttons, rows and small icons.
#include "families.h"
#include "glyphs.h"
#include "look.h"
#include "manifest.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Every painter in this file draws in the picture's own coordinates, from (0, 0) to the entry
// size.
QRectF whole(const PictureEntry &e) {
    return QRectF(QPointF(0, 0), QSizeF(e.size));
}

// Turns a false return from drawGlyph into an error message naming the glyph. error must point
// somewhere when the glyph is unknown.
bool glyphOrFail(QPainter &p, const QString &name, const QRectF &box, const QColor &color,
                 const PictureEntry &e, QString *error) {
    if (drawGlyph(p, name, box, color, e))
        return true;
    *error = QStringLiteral("unknown glyph \"%1\"").arg(name);
    return false;
}

// State 2 marks the selected tab. Its body fills almost the full width and runs 2 pixels past the
// bottom, so the lower rounded corners fall outside the picture. An unselected 100×40 tab has body
// (2, 6, 96, 36), sitting 6 pixels lower.
void paintTab(QPainter &p, const PictureEntry &e) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    const QRectF body = selected ? r.adjusted(1, 0, -1, 2) : r.adjusted(2, 6, -2, 2);
    QPainterPath shape;
    shape.addRoundedRect(body, 7, 7);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    if (selected) {
        g.setColorAt(0, QColor(0x22, 0x6B, 0x66));
        g.setColorAt(1, QColor(0x14, 0x40, 0x3D));
    } else {
        g.setColorAt(0, QColor(0x2C, 0x2C, 0x2C));
        g.setColorAt(1, QColor(0x1E, 0x1E, 0x1E));
    }
    p.setPen(QPen(selected ? Look::accent : QColor(0x3A, 0x3A, 0x3A), 1));
    p.setBrush(g);
    p.drawPath(shape);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(Look::accentLight);
        // Light highlight strip 3 pixels high along the top, inset 6 on each side.
        p.drawRoundedRect(QRectF(body.left() + 6, 1, body.width() - 12, 3), 1.5, 1.5);
    }
}

bool paintCommand(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    if (selected) {
        Look::tealFace(p, r, 4);
    } else {
        Look::darkFace(p, r, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(Look::accent);
        // Only unselected commands get the 3-pixel accent bar at the left edge.
        p.drawRoundedRect(QRectF(3, 4, 3, r.height() - 8), 1.5, 1.5);
    }
    const QString glyph = e.param(QStringLiteral("glyph"));
    // A command without a "glyph" parameter is finished after its face and counts as success.
    if (glyph.isEmpty())
        return true;
    // The glyph square is 62% of the height, centred; a 40-high button gets a 24.8-pixel square.
    const qreal side = r.height() * 0.62;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.setBackground(selected ? Look::teal : Look::panel3);
    return glyphOrFail(p, glyph, box, selected ? Look::text : Look::accent, e, error);
}

bool paintPageTab(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    QPainterPath shape;
    // The shape extends 8 pixels below the picture and is clipped to r, so only its top corners
    // look rounded. The bottom rule then sits on the last pixel row.
    shape.addRoundedRect(r.adjusted(1, 1, -1, 8), 7, 7);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, selected ? QColor(0x20, 0x64, 0x5F) : QColor(0x2E, 0x2E, 0x2E));
    g.setColorAt(1, selected ? QColor(0x16, 0x47, 0x43) : QColor(0x22, 0x22, 0x22));
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(selected ? Look::accent : QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
    Look::hRule(p, 0, r.width(), r.height() - 1, selected ? Look::accent : Look::line);
    // 18-pixel glyph box at x 10, centred vertically: a 30-high tab puts it at y 6.
    const QRectF box(10, (r.height() - 18) / 2, 18, 18);
    p.setBackground(selected ? Look::teal : Look::panel3);
    return glyphOrFail(p, e.param(QStringLiteral("glyph")), box,
                       selected ? Look::text : Look::caption, e, error);
}

void paintChoice(QPainter &p, const PictureEntry &e) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    // Rows at least 40 high get radius 6, lower rows radius 4.
    const qreal radius = r.height() >= 40 ? 6 : 4;
    if (selected)
        Look::accentFace(p, r, radius);
    else
        Look::darkFace(p, r, radius);
    // A "badge" of zero or less draws no badge. Badge 14 gives a box of 18 × 15 at (2, 2).
    const int badge = e.intParam(QStringLiteral("badge"));
    if (badge > 0) {
        // The row number stands in this badge: dark under white digits, deep accent under black.
        const QRectF b(2, 2, badge + 4, badge + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(selected ? Look::accentDeep : QColor(0x38, 0x38, 0x38));
        p.drawRoundedRect(b, 3, 3);
    }
}

bool paintIcon(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    // The radius is 16% and the glyph margin 13% of the shorter side; a 50×40 icon gets radius 6.4
    // and margin 5.2.
    const qreal radius = qMin(r.width(), r.height()) * 0.16;
    if (selected)
        Look::accentFace(p, r, radius);
    else
        Look::darkFace(p, r, radius);
    const qreal margin = qMin(r.width(), r.height()) * 0.13;
    p.setBackground(selected ? QColor(0x34, 0xB0, 0xA7) : QColor(0x28, 0x28, 0x28));
    return glyphOrFail(p, e.param(QStringLiteral("glyph")),
                       r.adjusted(margin, margin, -margin, -margin),
                       selected ? Look::onAccent : Look::accent, e, error);
}

bool paintDose(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    const bool present = e.state == 2;
    if (present)
        Look::accentFace(p, r, 5);
    else
        Look::darkFace(p, r, 5);
    // The dose number sits right of this small drop; time and delay boxes lie in the column.
    p.setBackground(present ? QColor(0x36, 0xB4, 0xAB) : Look::panel3);
    // If the drop glyph fails, the two field boxes are not drawn and the error is returned.
    if (!glyphOrFail(p, QStringLiteral("drop"), QRectF(3, 13, 14, 19),
                     present ? Look::onAccent : Look::caption, e, error))
        return false;
    Look::fieldBox(p, QRectF(8, 65, 25, 30), 3);
    Look::fieldBox(p, QRectF(8, 95, 25, 30), 3);
    return true;
}

bool paintDoseStart(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    if (selected)
        Look::accentFace(p, r, 6);
    else
        Look::fillRounded(p, r, 6, QColor(0x16, 0x16, 0x16), QColor(0x3A, 0x3A, 0x3A));
    p.setBackground(selected ? QColor(0x34, 0xB0, 0xA7) : QColor(0x16, 0x16, 0x16));
    return glyphOrFail(p, e.param(QStringLiteral("glyph")), r.adjusted(5, 5, -5, -5),
                       selected ? Look::onAccent : Look::accent, e, error);
}

bool paintRowIcon(QPainter &p, const PictureEntry &e, QString *error) {
    const QString glyph = e.param(QStringLiteral("glyph"));
    // A "snowflake" glyph uses the cold colour; every other glyph uses the accent.
    const QColor color = glyph == QLatin1String("snowflake") ? Look::cold : Look::accent;
    const QString corner = e.param(QStringLiteral("corner"));
    QRectF box(4, 28, 22, 22); // below the value text of the row
    // A "corner" value of the form "WxH" replaces the default box with one inset 1 pixel on each
    // side: "24x20" gives (1, 1, 22, 18). A value that does not split into exactly two parts keeps
    // the default box.
    if (!corner.isEmpty()) {
        const QStringList wh = corner.split(QLatin1Char('x'));
        if (wh.size() == 2)
            box = QRectF(1, 1, wh[0].toInt() - 2, wh[1].toInt() - 2);
    }
    p.setBackground(Qt::black);
    return glyphOrFail(p, glyph, box, color, e, error);
}

void paintPhaseRow(QPainter &p, const PictureEntry &e) {
    const QRectF r = whole(e);
    const bool selected = e.state == 2;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (selected) {
        g.setColorAt(0, QColor(0x17, 0x45, 0x42));
        g.setColorAt(1, QColor(0x10, 0x31, 0x2F));
        // The selected row gets an accent border 1.5 wide and a 3-pixel accent bar at the left,
        // inset 8 from top and bottom.
        Look::fillRounded(p, r.adjusted(0, 1, 0, -1), 6, g, Look::accent, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Look::accent);
        p.drawRoundedRect(QRectF(2, 8, 3, r.height() - 16), 1.5, 1.5);
    } else {
        g.setColorAt(0, QColor(0x24, 0x24, 0x24));
        g.setColorAt(1, QColor(0x1B, 0x1B, 0x1B));
        Look::fillRounded(p, r.adjusted(0, 1, 0, -1), 6, g, QColor(0x32, 0x32, 0x32));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(selected ? QColor(0x1E, 0x5E, 0x59) : QColor(0x30, 0x30, 0x30));
    // Both states draw the small box at the top left and the divider at x 132, in state-dependent
    // colours.
    p.drawRoundedRect(QRectF(6, 4, 17, 16), 3, 3);
    Look::vRule(p, 132, 9, r.height() - 9, selected ? Look::teal : QColor(0x33, 0x33, 0x33));
}

bool paintModeIcon(QPainter &p, const PictureEntry &e, QString *error) {
    const QRectF r = whole(e);
    // The glyph square is width − 2, centred vertically; a 30×40 picture gets a 28-pixel square at
    // (1, 6).
    const qreal side = r.width() - 2;
    p.setBackground(Look::base1);
    return glyphOrFail(p, e.param(QStringLiteral("glyph")),
                       QRectF(1, (r.height() - side) / 2, side, side), Look::accent, e, error);
}

void paintChart(QPainter &p, const PictureEntry &e) {
    const QRectF r = whole(e);
    p.fillRect(r, Qt::black);
    // Stripes 80 wide every 160 pixels, starting at x 80. A width of 400 gets stripes at 80–160
    // and 240–320 only.
    for (int x = 80; x < r.width(); x += 160)
        p.fillRect(QRectF(x, 0, 80, r.height()), QColor(0x1A, 0x1A, 0x1A));
}

void paintAppIcon(QPainter &p, const PictureEntry &e) {
    const QRectF r = whole(e);
    // Drawn on a 512 grid scaled by width / 512 on both axes, so a width of 256 halves everything,
    // whatever the height.
    const qreal s = r.width() / 512.0;
    p.scale(s, s);
    QLinearGradient g(0, 0, 0, 512);
    g.setColorAt(0, QColor(0x33, 0x33, 0x33));
    g.setColorAt(1, QColor(0x14, 0x14, 0x14));
    Look::fillRounded(p, QRectF(16, 16, 480, 480), 104, g, QColor(0x44, 0x44, 0x44), 6);
    // Control strip of the machine: a display and two keys.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0E, 0x0E, 0x0E));
    p.drawRoundedRect(QRectF(88, 70, 180, 40), 12, 12);
    p.setBrush(Look::accent);
    p.drawRoundedRect(QRectF(100, 82, 100, 16), 8, 8);
    p.drawEllipse(QPointF(372, 90), 16, 16);
    p.setBrush(Look::caption);
    p.drawEllipse(QPointF(420, 90), 16, 16);
    // The door: ring, glass, water.
    const QPointF c(256, 300);
    p.setPen(QPen(Look::accent, 30));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 150, 150);
    QRadialGradient glass(c - QPointF(30, 40), 140);
    glass.setColorAt(0, QColor(0x2A, 0x7F, 0x79));
    glass.setColorAt(1, QColor(0x0E, 0x2C, 0x2A));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, 118, 118);
    QPainterPath water;
    water.moveTo(c.x() - 130, c.y() + 20);
    water.cubicTo(c.x() - 60, c.y() - 20, c.x() + 40, c.y() + 60, c.x() + 130, c.y() + 10);
    water.lineTo(c.x() + 130, c.y() + 140);
    water.lineTo(c.x() - 130, c.y() + 140);
    water.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(c, 118, 118);
    p.setBrush(Look::withAlpha(Look::accent, 150));
    // intersected keeps the water inside the glass disc, so the wave edges do not spill over the
    // ring.
    p.drawPath(water.intersected(disc));
    p.setBrush(Look::withAlpha(Qt::white, 60));
    p.drawEllipse(QPointF(c.x() - 52, c.y() - 58), 22, 14);
}

} // namespace

bool paintPicture(QPainter &p, const PictureEntry &e, QString *error) {
    // Antialiasing is set once here for every family painter.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Dispatches on the entry's family. Families whose painter cannot fail return true directly;
    // the rest pass error on. An unknown family sets *error and paints nothing.
    const QString &f = e.family;
    if (f == QLatin1String("window")) {
        paintWindow(p, e);
        return true;
    }
    if (f == QLatin1String("tabbg"))
        return paintTabBackground(p, e, error);
    if (f == QLatin1String("overlay"))
        return paintOverlay(p, e, error);
    if (f == QLatin1String("tab")) {
        paintTab(p, e);
        return true;
    }
    if (f == QLatin1String("command"))
        return paintCommand(p, e, error);
    if (f == QLatin1String("pagetab"))
        return paintPageTab(p, e, error);
    if (f == QLatin1String("choice")) {
        paintChoice(p, e);
        return true;
    }
    if (f == QLatin1String("icon"))
        return paintIcon(p, e, error);
    if (f == QLatin1String("dose"))
        return paintDose(p, e, error);
    if (f == QLatin1String("dosestart"))
        return paintDoseStart(p, e, error);
    if (f == QLatin1String("rowicon"))
        return paintRowIcon(p, e, error);
    if (f == QLatin1String("phaserow")) {
        paintPhaseRow(p, e);
        return true;
    }
    if (f == QLatin1String("modeicon"))
        return paintModeIcon(p, e, error);
    if (f == QLatin1String("chart")) {
        paintChart(p, e);
        return true;
    }
    if (f == QLatin1String("appicon")) {
        paintAppIcon(p, e);
        return true;
    }
    *error = QStringLiteral("unknown family \"%1\"").arg(f);
    return false;
}
