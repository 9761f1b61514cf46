// The window background, the tab backgrounds and the panel overlays. Coordinates in the
// layouts are those of the form: tab pages lie at window offset (16, 88), the phase panels at
// (331, 60) and the Config pages at (340, 65) of their page, the settings pages at (360, 210).
#include "families.h"
#include "glyphs.h"
#include "look.h"
#include "manifest.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

namespace {

const QPoint pageOrigin(16, 88);
const QRect phasePanel(331, 60, 650, 561);
const QRect configPage(340, 65, 651, 550);
const QPoint settingsPageOrigin(360, 210);
// Field box drawn by nameAndComments on every tab layout. Layouts that pass no box of their own
// get this comments box; "prices" and "prices-empty" pass one 15 pixels higher.
const QRect fileName(397, 17, 401, 25);
const QRect comments(36, 577, 241, 70);

void wordMark(QPainter &p, const QPointF &at, int pixelSize, const QColor &color) {
    const qreal r = pixelSize * 0.55;
    const QPointF c(at.x() + r, at.y());
    // The pen, brush and font set here would otherwise stay on the caller's painter; restore hands
    // it back unchanged.
    p.save();
    p.setPen(QPen(Look::accent, qMax(2.0, pixelSize / 6.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::withAlpha(Look::accent, 140));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    QFont f = Look::font(pixelSize);
    f.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.22);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QPointF(c.x() + r + pixelSize * 0.6, at.y() + pixelSize * 0.36),
               QStringLiteral("VELMORA"));
    p.restore();
}

// The chrome that every full-window picture repeats: top strip with the word mark, tab row,
// the accent rule under the tabs and the page area.
void chrome(QPainter &p) {
    // Paints in fixed 1024×768 window coordinates whatever the entry size, so callers that want a
    // page-relative layout must translate after this call, as paintTabBackground does.
    QLinearGradient bg(0, 0, 0, 768);
    bg.setColorAt(0, QColor(0x1A, 0x1A, 0x1A));
    bg.setColorAt(1, QColor(0x12, 0x12, 0x12));
    p.fillRect(QRect(0, 0, 1024, 768), bg);

    QLinearGradient strip(0, 0, 0, 30);
    strip.setColorAt(0, QColor(0x34, 0x34, 0x34));
    strip.setColorAt(1, QColor(0x28, 0x28, 0x28));
    p.fillRect(QRect(0, 0, 1024, 30), strip);
    // y 29 is the last pixel row of the 30-high strip, so the rule closes the strip from inside.
    Look::hRule(p, 0, 1024, 29, QColor(0x40, 0x40, 0x40));
    wordMark(p, QPointF(12, 15), 14, Look::text);

    // The tab row runs from y 30 to 88, where pageOrigin begins. The 2-pixel accent line covers
    // rows 88–89 and a faint 3-pixel glow of the accent follows below it.
    p.fillRect(QRect(0, 30, 1024, 58), QColor(0x14, 0x14, 0x14));
    p.fillRect(QRect(0, 88, 1024, 2), Look::accent);
    p.fillRect(QRect(0, 90, 1024, 3), Look::withAlpha(Look::accent, 40));

    Look::fillRounded(p, QRectF(8, 96, 1008, 662), 10, QColor(0x17, 0x17, 0x17),
                      QColor(0x24, 0x24, 0x24));
}

// An empty-state mark: a large faint glyph.
void watermark(QPainter &p, const QString &glyph, const QRectF &box) {
    // drawGlyph is handed a default-constructed entry, not the caller's, so the watermark does not
    // depend on the parameters of the picture being painted.
    PictureEntry none;
    // The background colour is set before each drawGlyph call, as every glyph painter in these
    // files does.
    p.setBackground(QColor(0x1C, 0x1C, 0x1C));
    // Alpha 34 of 255 keeps the glyph faint against the card.
    drawGlyph(p, glyph, box, Look::withAlpha(Look::accent, 34), none);
}

void nameAndComments(QPainter &p, const QRect &commentsBox = comments) {
    Look::fieldBox(p, fileName);
    Look::fieldBox(p, commentsBox);
}

void leftColumn(QPainter &p) {
    // Card spanning the full left column of the page, with the list box inset 6 pixels from its
    // left edge.
    Look::card(p, QRectF(0, 60, 324, 594), 10);
    Look::listBox(p, QRectF(6, 111, 311, 401));
}

void panelPlaceholder(QPainter &p, const QString &glyph) {
    // The watermark box is centred on phasePanel. QRect::center gives ((331+980)/2, (60+620)/2) =
    // (655, 340), so the 160-pixel box is drawn at (575, 260).
    Look::card(p, phasePanel, 10, 150);
    watermark(p, glyph,
              QRectF(phasePanel.center().x() - 80, phasePanel.center().y() - 80, 160, 160));
}

// Draws the header band and the table body at the same x and width inside configPage. Each
// separator is an x offset from the table's left edge and gets a lighter rule in the header and a
// darker one in the body. For separator 390 both rules sit at x 350 + 390 = 740. The header rule
// runs from 71 to 85 (header rows 67–88) and the body rule from 97 to 612 (table rows 95–614).
void historicTable(QPainter &p, const QVector<int> &separators) {
    Look::card(p, configPage, 10);
    const QRect header(configPage.x() + 10, configPage.y() + 2, 621, 22);
    Look::band(p, header, 4);
    const QRect table(configPage.x() + 10, configPage.y() + 30, 621, 520);
    Look::fieldBox(p, table);
    for (int x : separators) {
        Look::vRule(p, table.x() + x, header.top() + 4, header.bottom() - 3,
                    QColor(0x3C, 0x3C, 0x3C));
        Look::vRule(p, table.x() + x, table.top() + 2, table.bottom() - 2,
                    QColor(0x22, 0x22, 0x22));
    }
}

void recordHeader(QPainter &p, int top, int bottom) {
    // Card 330 wide spanning top to bottom, split by a vertical rule at x 164 that stops 10 pixels
    // short of each end.
    Look::card(p, QRectF(0, top, 330, bottom - top), 10);
    Look::vRule(p, 164, top + 10, bottom - 10, QColor(0x2E, 0x2E, 0x2E));
}

using Layout = std::function<void(QPainter &, const PictureEntry &)>;

// The table is built once, on the first call, and then shared. paintTabBackground matches its keys
// against the entry's "layout" parameter. Every lambda draws in page coordinates, because the
// caller has already translated by pageOrigin, and none reads the entry.
const QHash<QString, Layout> &tabLayouts() {
    static const QHash<QString, Layout> table = {
        {QStringLiteral("programs"),
         [](QPainter &p, const PictureEntry &) {
             leftColumn(p);
             nameAndComments(p);
             // Extra field box at the top right of the page, drawn only in the "programs" layout.
             Look::fieldBox(p, QRect(905, 12, 57, 34));
             panelPlaceholder(p, QStringLiteral("wash"));
         }},
        {QStringLiteral("phases"),
         [](QPainter &p, const PictureEntry &) {
             leftColumn(p);
             nameAndComments(p);
             Look::band(p, QRectF(131, 63, 186, 44));
             panelPlaceholder(p, QStringLiteral("rinse"));
         }},
        {QStringLiteral("rabc"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p);
             recordHeader(p, 92, 256);
             Look::band(p, QRectF(24, 266, 260, 22), 4);
             Look::fieldBox(p, QRect(24, 290, 260, 251));
             // Column dividers inside the 266–288 header band above the field box.
             for (int x : {99, 174})
                 Look::vRule(p, x, 270, 284, QColor(0x3C, 0x3C, 0x3C));
             // A right-hand card with a rule near its top, a band in its top-right corner and a
             // black area filling most of its lower part.
             Look::card(p, QRectF(365, 88, 590, 523), 10);
             Look::hRule(p, 385, 935, 116, QColor(0x2E, 0x2E, 0x2E));
             Look::band(p, QRectF(862, 100, 84, 64));
             Look::fillRounded(p, QRectF(372, 171, 573, 433), 2, Qt::black,
                               QColor(0x33, 0x33, 0x33));
         }},
        {QStringLiteral("historic"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p);
             recordHeader(p, 118, 254);
             Look::listBox(p, QRectF(5, 325, 287, 144));
             // "historic" and "historic-codes" differ only in the extra separator at offset 77.
             historicTable(p, {390, 491});
         }},
        {QStringLiteral("historic-codes"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p);
             recordHeader(p, 118, 254);
             Look::listBox(p, QRectF(5, 325, 287, 144));
             historicTable(p, {77, 390, 491});
         }},
        {QStringLiteral("config"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p);
             Look::card(p, QRectF(20, 80, 292, 265), 10);
             Look::listBox(p, QRectF(30, 90, 272, 245));
             // Placeholder card with a gear watermark centred on configPage. configPage.center()
             // is (665, 339), so the 140-pixel box lands at (595, 269).
             Look::card(p, configPage, 10, 150);
             watermark(
                 p, QStringLiteral("gear"),
                 QRectF(configPage.center().x() - 70, configPage.center().y() - 70, 140, 140));
         }},
        {QStringLiteral("config-popup"),
         [](QPainter &p, const PictureEntry &) {
             // A pop-up is open over the page area: the page card recedes, no empty-page mark.
             nameAndComments(p);
             Look::card(p, QRectF(20, 80, 292, 265), 10);
             Look::listBox(p, QRectF(30, 90, 272, 245));
             // The popup variant fills the page area darker instead of drawing a card.
             Look::fillRounded(p, configPage, 10, QColor(0x10, 0x10, 0x10),
                               QColor(0x26, 0x26, 0x26));
         }},
        {QStringLiteral("prices"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p, QRect(36, 562, 241, 70));
             p.save();
             // The whole block is drawn shifted by (-1, 59), so the first card's (24, 22) lands at
             // page (23, 81). restore removes the shift before the lambda returns.
             p.translate(-1, 59);
             Look::card(p, QRectF(24, 22, 274, 410), 10);
             Look::hRule(p, 40, 282, 62, QColor(0x30, 0x30, 0x30));
             Look::card(p, QRectF(386, 24, 598, 452), 10);
             Look::hRule(p, 398, 968, 62, QColor(0x30, 0x30, 0x30));
             // Two rows of five field boxes, at y 73 and 132 in the shifted coordinates.
             for (int y : {73, 132}) {
                 for (const QRect &r :
                      {QRect(490, y, 36, 34), QRect(530, y, 36, 34), QRect(575, y, 56, 34),
                       QRect(680, y, 36, 34), QRect(720, y, 36, 34)})
                     Look::fieldBox(p, r);
             }
             Look::hRule(p, 398, 968, 190, QColor(0x30, 0x30, 0x30));
             Look::band(p, QRectF(428, 232, 92, 146));
             Look::fieldBox(p, QRect(545, 285, 61, 34));
             Look::hRule(p, 398, 968, 384, QColor(0x30, 0x30, 0x30));
             Look::band(p, QRectF(393, 424, 356, 54));
             p.restore();
         }},
        {QStringLiteral("prices-empty"),
         [](QPainter &p, const PictureEntry &) {
             nameAndComments(p, QRect(36, 562, 241, 70));
             // The same (-1, 59) shift is added by hand, so this card shares its top-left (23, 81)
             // with the first "prices" card but spans 960 pixels across both columns.
             Look::card(p, QRectF(-1 + 24, 59 + 22, 960, 452), 10, 120);
             watermark(p, QStringLiteral("coins"), QRectF(420, 220, 150, 150));
         }},
    };
    return table;
}

// The card of a panel that the overlay shows; everything outside stays transparent.
void panelCard(QPainter &p, const QRectF &r, bool accentTop = false) {
    // Vertical gradient card. With accentTop the border is drawn in the accent and a 3-pixel
    // accent bar is added along the top, inset 10 pixels each side so it clears the radius-10
    // corners.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x22, 0x22));
    g.setColorAt(1, QColor(0x1A, 0x1A, 0x1A));
    Look::fillRounded(p, r, 10, g, accentTop ? Look::accent : QColor(0x34, 0x34, 0x34), 1);
    if (accentTop)
        p.fillRect(QRectF(r.left() + 10, r.top(), r.width() - 20, 3), Look::accent);
}

void phaseHeader(QPainter &p, bool withNumber) {
    // The rounded box at the left of the header appears only when withNumber is true.
    if (withNumber)
        Look::fillRounded(p, QRectF(12, 18, 48, 35), 8, QColor(0x14, 0x14, 0x14), Look::accentDeep);
    // Accent rule under the header, from x 67 to 638 at y 57.
    Look::hRule(p, 67, 638, 57, Look::withAlpha(Look::accent, 120));
}

void sectionRules(QPainter &p, std::initializer_list<int> ys) {
    // Neutral horizontal rules spanning x 60–640 at each given y.
    for (int y : ys)
        Look::hRule(p, 60, 640, y, QColor(0x2E, 0x2E, 0x2E));
}

void pageCard(QPainter &p) {
    // 651×550, the same size as configPage, with an accent rule under its top area.
    panelCard(p, QRectF(0, 0, 651, 550));
    Look::hRule(p, 60, 641, 53, Look::withAlpha(Look::accent, 120));
}

// Splits on sep and drops empty parts, so "120::180:" gives {120, 180}. QString::toInt gives 0 for
// a part that is not a number, so "a:50" gives {0, 50}.
QVector<int> numbers(const QString &list, QChar sep) {
    QVector<int> out;
    for (const QString &n : list.split(sep, Qt::SkipEmptyParts))
        out.append(n.toInt());
    return out;
}

// Screen-item pairs: the off button at x, the on button 47 further, an edit button 47 further.
struct Pair
{
    int x, y;
    bool edit;
};

// Each band starts 4 pixels above and left of its pair and is 44 high. Its width of 100 covers the
// off and on buttons; with edit it is 147, adding the 47 to the edit button.
void screenItems(QPainter &p, const QVector<Pair> &pairs, std::initializer_list<int> rules) {
    pageCard(p);
    for (int y : rules)
        Look::hRule(p, 60, 641, y, QColor(0x30, 0x30, 0x30));
    for (const Pair &pair : pairs)
        Look::band(p, QRectF(pair.x - 4, pair.y - 4, pair.edit ? 147 : 100, 44), 8);
}

void popupCard(QPainter &p, bool lightField) {
    // Dims the whole page under the pop-up.
    Look::fillRounded(p, QRectF(0, 0, 651, 550), 10, Look::withAlpha(Qt::black, 90));
    // A soft shadow lifts the pop-up off the page.
    for (int i = 6; i >= 1; --i)
        Look::fillRounded(p, QRectF(100 - i, 22 - i + 4, 545 + 2 * i, 240 + 2 * i), 10 + i,
                          Look::withAlpha(Qt::black, 22));
    // Six shadow layers are drawn from i = 6 inward, each at alpha 22, so they stack darker toward
    // the card. For i = 6 the layer is (94, 20, 557, 252) with radius 16; each layer is shifted 4
    // pixels down so the shadow falls below the card.
    panelCard(p, QRectF(100, 22, 545, 240), true);
    Look::hRule(p, 120, 630, 78, QColor(0x34, 0x34, 0x34));
    Look::hRule(p, 120, 630, 208, QColor(0x34, 0x34, 0x34));
    // lightField selects a wide light box; otherwise a single small field box is drawn.
    if (lightField)
        Look::lightFieldBox(p, QRectF(120, 100, 491, 81));
    else
        Look::fieldBox(p, QRectF(160, 105, 36, 34));
}

// The caller has already translated by settingsPageOrigin, so the card and band are page-relative.
// The watermark and word mark are in window coordinates, hence the reverse translate.
void settingsPage(QPainter &p, const QString &glyph, const QRectF &bandRect) {
    // Page buttons sit on the top edge; OK and Cancel below the bottom edge.
    panelCard(p, QRectF(0, 0, 636, 500));
    Look::band(p, bandRect, 8);
    p.save();
    p.translate(-settingsPageOrigin);
    // In window coordinates these land at x 95–265 and x 104, left of the card, which starts at
    // window x 360.
    watermark(p, glyph, QRectF(95, 300, 170, 170));
    wordMark(p, QPointF(104, 500), 16, Look::withAlpha(Look::caption, 160));
    p.restore();
}

// Unlike tabLayouts, each lambda applies its own translation, because paintOverlay adds none and
// only saves and restores around the call. Only the panels drawn here are painted, with nothing
// behind them.
const QHash<QString, Layout> &overlayLayouts() {
    static const QHash<QString, Layout> table = {
        {QStringLiteral("washing"),
         [](QPainter &p, const PictureEntry &) {
             // Phase overlays sit at window (16 + 331, 88 + 60) = (347, 148).
             p.translate(pageOrigin + phasePanel.topLeft());
             panelCard(p, QRectF(0, 0, 650, 560));
             phaseHeader(p, true);
             // Rules at y 120, 183, 247, 314 and 381 split the phase panel into sections; two
             // bands sit below the last one.
             sectionRules(p, {120, 183, 247, 314, 381});
             for (const QRect &r :
                  {QRect(110, 82, 36, 34), QRect(210, 82, 44, 34), QRect(317, 82, 44, 34),
                   QRect(330, 140, 36, 34), QRect(380, 140, 36, 34)})
                 Look::fieldBox(p, r);
             Look::band(p, QRectF(58, 408, 328, 140), 8);
             Look::band(p, QRectF(389, 408, 248, 140), 8);
         }},
        {QStringLiteral("spinning"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + phasePanel.topLeft());
             panelCard(p, QRectF(0, 0, 650, 561));
             phaseHeader(p, true);
             sectionRules(p, {120, 183, 250});
             Look::fieldBox(p, QRect(110, 82, 36, 34));
             watermark(p, QStringLiteral("spin"), QRectF(245, 320, 160, 160));
         }},
        {QStringLiteral("new-phase"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + phasePanel.topLeft());
             panelCard(p, QRectF(0, 0, 650, 561), true);
             Look::hRule(p, 67, 638, 80, QColor(0x34, 0x34, 0x34));
             // Five bands 60 pixels apart, each starting 6 above its y and 48 high.
             for (int y : {140, 200, 260, 320, 380})
                 Look::band(p, QRectF(200, y - 6, 440, 48), 8);
             Look::hRule(p, 67, 638, 466, QColor(0x34, 0x34, 0x34));
         }},
        {QStringLiteral("config-rows"),
         [](QPainter &p, const PictureEntry &e) {
             // Config overlays sit at window (16 + 340, 88 + 65) = (356, 153).
             p.translate(pageOrigin + configPage.topLeft());
             pageCard(p);
             // "rows" is a colon list of y values, one band per value, each starting 6 above it
             // and 54 high. "100:160" gives bands at y 94 and 154.
             for (int y : numbers(e.param(QStringLiteral("rows")), QLatin1Char(':')))
                 Look::band(p, QRectF(52, y - 6, 589, 54), 8);
         }},
        {QStringLiteral("config-grid"),
         [](QPainter &p, const PictureEntry &e) {
             p.translate(pageOrigin + configPage.topLeft());
             pageCard(p);
             // A single band encloses a grid of cols × rows cells, with an 8-pixel margin on every
             // side. The width is (cols − 1)·dx + w + 16 and the height is (rows − 1)·dy + 28 +
             // 16. For cols 3, dx 50 and w 40 the width is 2·50 + 40 + 16 = 156.
             const int cols = e.intParam(QStringLiteral("cols")),
                       rows = e.intParam(QStringLiteral("rows"));
             const int x = e.intParam(QStringLiteral("x")), y = e.intParam(QStringLiteral("y"));
             const int dx = e.intParam(QStringLiteral("dx")), dy = e.intParam(QStringLiteral("dy"));
             const int w = e.intParam(QStringLiteral("w"));
             Look::band(
                 p, QRectF(x - 8, y - 8, (cols - 1) * dx + w + 16, (rows - 1) * dy + 28 + 16), 8);
         }},
        {QStringLiteral("config-bands"),
         [](QPainter &p, const PictureEntry &e) {
             p.translate(pageOrigin + configPage.topLeft());
             pageCard(p);
             // A non-zero "captions" raises the top of every band by 16 and makes it that much
             // taller.
             const int above = e.intParam(QStringLiteral("captions")) ? 16 : 0;
             // "bands" holds slash-separated groups of four colon-separated numbers, and a group
             // of any other size is skipped. The width is (third − 1) × fourth + 131 + 16.
             // "60:100:3:140" gives QRectF(52, 92, 427, 44), or (52, 76, 427, 60) with captions.
             for (const QString &b : e.param(QStringLiteral("bands")).split(QLatin1Char('/'))) {
                 const QVector<int> v = numbers(b, QLatin1Char(':'));
                 if (v.size() != 4)
                     continue;
                 Look::band(
                     p,
                     QRectF(v[0] - 8, v[1] - 8 - above, (v[2] - 1) * v[3] + 131 + 16, 44 + above),
                     8);
             }
         }},
        {QStringLiteral("screen-items-opl"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + configPage.topLeft());
             screenItems(p,
                         {{280, 70, true},
                          {280, 115, false},
                          {490, 70, true},
                          {490, 115, false},
                          {280, 198, false},
                          {490, 198, false},
                          {490, 243, false},
                          {280, 335, false},
                          {280, 380, false},
                          {280, 425, false},
                          {490, 335, false},
                          {490, 380, false},
                          {490, 425, false}},
                         {176, 308});
             // Below the third section, a rule and two wide bands.
             Look::hRule(p, 60, 641, 482, QColor(0x30, 0x30, 0x30));
             Look::band(p, QRectF(54, 489, 162, 54), 8);
             Look::band(p, QRectF(222, 489, 344, 54), 8);
         }},
        {QStringLiteral("screen-items-auto"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + configPage.topLeft());
             screenItems(p,
                         {{280, 70, true},
                          {280, 115, false},
                          {490, 70, true},
                          {490, 115, false},
                          {280, 242, false},
                          {280, 287, false},
                          {280, 416, false},
                          {280, 461, false},
                          {490, 416, false},
                          {490, 461, false}},
                         {223, 393});
         }},
        {QStringLiteral("popup-id"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + configPage.topLeft());
             popupCard(p, false);
         }},
        {QStringLiteral("popup-welcome"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(pageOrigin + configPage.topLeft());
             popupCard(p, true);
         }},
        {QStringLiteral("settings-language"),
         [](QPainter &p, const PictureEntry &) {
             // Settings overlays are page-relative to window (360, 210); settingsPage undoes this
             // shift for its window-placed marks.
             p.translate(settingsPageOrigin);
             settingsPage(p, QStringLiteral("globe"), QRectF(110, 200, 431, 118));
         }},
        {QStringLiteral("settings-temperature"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(settingsPageOrigin);
             settingsPage(p, QStringLiteral("thermometer"), QRectF(180, 200, 291, 48));
         }},
        {QStringLiteral("settings-currency"),
         [](QPainter &p, const PictureEntry &) {
             p.translate(settingsPageOrigin);
             settingsPage(p, QStringLiteral("coin"), QRectF(72, 37, 490, 462));
         }},
    };
    return table;
}

} // namespace

void paintWindow(QPainter &p, const PictureEntry &e) {
    // Any "variant" value other than "compact" paints the full window.
    const bool compact = e.param(QStringLiteral("variant")) == QLatin1String("compact");
    p.save();
    // The compact window shows its contents 42 pixels higher: the top strip falls outside.
    if (compact)
        p.translate(0, -42);
    chrome(p);
    // Drawn before restore, so the -42 shift applies: y 62 lands at window y 20.
    if (compact)
        wordMark(p, QPointF(850, 62), 12, Look::caption);
    p.restore();
}

// The layout is looked up before anything is painted, so an unknown name leaves the picture blank
// and sets *error. error is dereferenced only on that path. The chrome is painted in window
// coordinates; the layout then runs shifted by pageOrigin.
bool paintTabBackground(QPainter &p, const PictureEntry &e, QString *error) {
    const QString name = e.param(QStringLiteral("layout"));
    const auto layout = tabLayouts().constFind(name);
    if (layout == tabLayouts().constEnd()) {
        *error = QStringLiteral("unknown tab layout \"%1\"").arg(name);
        return false;
    }
    chrome(p);
    p.save();
    p.translate(pageOrigin);
    (*layout)(p, e);
    p.restore();
    return true;
}

// No chrome is drawn here. save and restore undo the translation each overlay lambda applies to
// the painter. An unknown name sets *error and paints nothing.
bool paintOverlay(QPainter &p, const PictureEntry &e, QString *error) {
    const QString name = e.param(QStringLiteral("layout"));
    const auto layout = overlayLayouts().constFind(name);
    if (layout == overlayLayouts().constEnd()) {
        *error = QStringLiteral("unknown overlay layout \"%1\"").arg(name);
        return false;
    }
    p.save();
    (*layout)(p, e);
    p.restore();
    return true;
}
