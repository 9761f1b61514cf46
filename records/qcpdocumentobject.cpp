/*
 * Records a chart into a picture kept in a text character format, and lays out and paints that
 * picture inside a text document. createPlotTextFormat builds the format once; a QCPDocumentObject
 * registered as the handler for PlotTextFormat then reads the same PicturePropertyId property
 * back. intrinsicSize reads it when the document is laid out, and drawObject reads it each time
 * the document is painted.
 */
#include "qcpdocumentobject.h"

#include <qcustomplot.h>

#include <QDebug>

QCPDocumentObject::QCPDocumentObject(QObject *parent)
    : QObject(parent) { }

// The chart is drawn at width by height into the picture, so later changes to the chart do not
// alter the format.
QTextCharFormat QCPDocumentObject::createPlotTextFormat(QCustomPlot *plot, int width, int height) {
    QPicture picture;
    QCPPainter painter;
    painter.begin(&picture);
    plot->toPainter(&painter, width, height);
    painter.end();

    QTextCharFormat format;
    format.setObjectType(PlotTextFormat);
    format.setProperty(PicturePropertyId, QVariant::fromValue(picture));
    return format;
}

QSizeF QCPDocumentObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format) {
    const QPicture picture = qvariant_cast<QPicture>(format.property(PicturePropertyId));
    if (picture.isNull()) {
        qDebug() << Q_FUNC_INFO << "Plot object is empty";
        // A format without a picture still gets a small 10 by 10 box, so layout can go on;
        // drawObject then paints nothing there.
        return QSizeF(10, 10);
    }
    return QSizeF(picture.boundingRect().size());
}

void QCPDocumentObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                   const QTextFormat &format) {
    const QPicture picture = qvariant_cast<QPicture>(format.property(PicturePropertyId));
    if (picture.isNull())
        return;
    const QSize size = picture.boundingRect().size();
    // Example: a 500 by 500 picture in a 250 by 300 rectangle fits as 250 by 250, so the scale is
    // 0.5.
    const QSize fitted = size.scaled(rect.size().toSize(), Qt::KeepAspectRatio);
    if (size.width() <= 0 || fitted.width() <= 0)
        return;
    const double scale = fitted.width() / double(size.width());

    // Move to the object's place first, so that scaling happens about it; the clip is then the
    // object's own rectangle in the scaled coordinates.
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(scale, scale);
    // With scale 0.5 and a 250 by 300 rectangle, the clip is 500 by 600 in picture units.
    painter->setClipRect(QRectF(0, 0, rect.width() / scale, rect.height() / scale));
    painter->drawPicture(0, 0, picture);
    painter->restore();
}
