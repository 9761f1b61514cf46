#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

struct PictureEntry;

// Pictograms that carry each picture's meaning. Every glyph is drawn on a 100-unit square
// centred in box (wide glyphs such as the switch use the whole box). Returns false for an
// unknown name.
bool drawGlyph(QPainter &p, const QString &name, const QRectF &box, const QColor &color,
               const PictureEntry &entry);
