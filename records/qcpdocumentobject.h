#pragma once

#include <QObject>
#include <QPicture>
#include <QTextObjectInterface>

class QCustomPlot;

// Carries a chart inside a text document: the chart is recorded into a picture held by a
// character format, and drawn again wherever the document is laid out or printed.
class QCPDocumentObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The object type of a chart in a document, and the format property holding its picture.
    enum { PlotTextFormat = QTextFormat::UserObject + 3902 };
    enum { PicturePropertyId = 1 };

    explicit QCPDocumentObject(QObject *parent = nullptr);

    // The format of one object replacement character that shows plot as it is drawn now, laid
    // out for width by height pixels.
    static QTextCharFormat createPlotTextFormat(QCustomPlot *plot, int width, int height);

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;
};

Q_DECLARE_METATYPE(QPicture)
