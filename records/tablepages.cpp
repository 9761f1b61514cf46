#include "tablepages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextFrame>

namespace {

class PageLayout
{
public:
    PageLayout(QPrinter *printer, const TablePage &page)
        : printer(printer)
        , page(page)
        , body(printer->width(), printer->height()) {
        // Margins are given at the screen's resolution, like a document laid out there; the
        // layout scales them to the printer's.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpiX = screen ? screen->logicalDotsPerInchX() : 96;
        const qreal dpiY = screen ? screen->logicalDotsPerInchY() : 96;
        horizontalMargin = int((2 / 2.54) * dpiX);
        verticalMargin = int((2 / 2.54) * dpiY);
        footer = QPointF(body.width() - horizontalMargin * printer->logicalDpiX() / dpiX,
                         body.height() - verticalMargin * printer->logicalDpiY() / dpiY);
    }

    // The rows from first laid out on the printer's pages.
    std::unique_ptr<QTextDocument> layOut(int first, int count) const {
        std::unique_ptr<QTextDocument> document = page(first, count);
        document->documentLayout()->setPaintDevice(printer);
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setLeftMargin(horizontalMargin);
        frame.setRightMargin(horizontalMargin);
        frame.setTopMargin(verticalMargin);
        frame.setBottomMargin(verticalMargin);
        document->rootFrame()->setFrameFormat(frame);
        document->setPageSize(body);
        return document;
    }

    bool fits(int first, int count) const { return layOut(first, count)->pageCount() == 1; }

    const QSizeF &pageSize() const { return body; }
    // Where the page number ends, at its base line less the font's ascent.
    const QPointF &pageNumberCorner() const { return footer; }

private:
    QPrinter *printer;
    const TablePage &page;
    QSizeF body;
    int horizontalMargin = 0;
    int verticalMargin = 0;
    QPointF footer;
};

} // namespace

void printTablePages(QPrinter *printer, int rows, const TablePage &page) {
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const PageLayout layout(printer, page);
    const QSizeF body = layout.pageSize();
    const int fromPage = printer->fromPage();
    const int toPage = printer->toPage();

    int pageNumber = 0;
    bool pagePrinted = false;
    // Rows are alike: once a full page without the heading has been measured, the same number
    // of rows fills every further page. Until then, and whenever a page overflows all the same,
    // the number is found a row at a time.
    int perPage = 40;
    bool settled = false;
    int first = 0;
    do {
        const int remaining = rows - first;
        int count = qMin(perPage, remaining);
        std::unique_ptr<QTextDocument> document = layout.layOut(first, count);
        if (!settled || document->pageCount() != 1) {
            if (document->pageCount() == 1) {
                while (count < remaining && layout.fits(first, count + 1))
                    ++count;
            } else {
                do
                    --count;
                while (count > 1 && !layout.fits(first, count));
            }
            // A single row too tall for a page still prints, over as many pages as it needs.
            count = qMax(count, qMin(1, remaining));
            document = layout.layOut(first, count);
            perPage = qMax(count, 1);
            settled = first > 0 && count < remaining;
        }
        QAbstractTextDocumentLayout *documentLayout = document->documentLayout();

        for (int index = 0; index < document->pageCount(); ++index) {
            ++pageNumber;
            if ((fromPage > 0 && pageNumber < fromPage) || (toPage > 0 && pageNumber > toPage))
                continue;
            if (pagePrinted)
                printer->newPage();
            pagePrinted = true;

            const QRectF view(0, index * body.height(), body.width(), body.height());
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            context.palette.setColor(QPalette::Text, Qt::black);
            documentLayout->draw(&painter, context);
            painter.restore();

            painter.save();
            const QFont font = document->defaultFont();
            painter.setFont(font);
            const QString number = QString::number(pageNumber);
            const QPointF corner = layout.pageNumberCorner();
            const qreal baseLine = corner.y() + QFontMetrics(font, printer).ascent()
                + 5 * printer->logicalDpiY() / 72.0;
            painter.drawText(qRound(corner.x() - painter.fontMetrics().horizontalAdvance(number)),
                             qRound(baseLine), number);
            painter.restore();
        }
        first += count;
    } while (first < rows);
}
