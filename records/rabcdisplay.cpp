// The R.A.B.C. tab filled from the record in memory: labels, sample table and chart.
#include "mainwindow.h"

#include "mainwindowform.h"

#include <rabcrecord.h>
#include <settings.h>

#include <qcustomplot.h>

#include <QHeaderView>

#include <limits>

namespace {

// The machine takes one sample every 15 seconds.
constexpr double sampleSeconds = 15;

// Seconds since 1970 of the run's start in local time, as an unsigned 32-bit count; a record
// without a whole date and start time, or outside that range, starts at the count's largest
// value, which is what an invalid date-time gives.
double baseTime(const QDate &date, const QTime &time) {
    // The largest unsigned 32-bit count doubles as the start of a run with no usable time.
    constexpr quint32 invalid = std::numeric_limits<quint32>::max();
    // Each part on its own: a date alone would make a valid date-time at midnight.
    if (!date.isValid() || !time.isValid())
        return invalid;
    const QDateTime start(date, time, Qt::LocalTime);
    if (!start.isValid())
        return invalid;
    const qint64 seconds = start.toSecsSinceEpoch();
    // A start before 1970, or one past the 32-bit count, falls back to the invalid start.
    if (seconds < 0 || seconds > qint64(invalid))
        return invalid;
    return double(seconds);
}

// A read-only cell; the table takes ownership once the item is set on it.
QTableWidgetItem *sampleItem(const QString &text, const QColor &foreground,
                             const QColor &background, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(text);
    item->setForeground(foreground);
    item->setBackground(background);
    item->setTextAlignment(int(alignment));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Clears the label so the axis shows only gray lines and tick numbers.
void styleAxis(QCPAxis *axis) {
    const QPen gray(QColor(Qt::gray), 1, Qt::SolidLine);
    axis->setBasePen(gray);
    axis->setTickPen(gray);
    axis->setSubTickPen(gray);
    axis->setTickLabelColor(QColor(Qt::gray));
    axis->setLabel(QString());
}

// A one-pixel line whatever the scale it is drawn at.
QPen graphPen(const QColor &color) {
    QPen pen(color, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

// Warming types other than 1, 2 and 3 leave the label empty.
QString warmingTypeText(int type) {
    switch (type) {
    case 1:
        return MainWindow::tr("ELECTRIC");
    case 2:
        return MainWindow::tr("VAPOR");
    case 3:
        return MainWindow::tr("HOT WATER");
    default:
        return QString();
    }
}

// Any mode other than 0, 2 and 3, mode 1 included, shows as OPL.
QString operationModeText(int mode) {
    switch (mode) {
    case 0:
        return MainWindow::tr("Factory");
    case 2:
        return MainWindow::tr("Self Service");
    case 3:
        return MainWindow::tr("Sanitary");
    default:
        return MainWindow::tr("OPL");
    }
}

} // namespace

void MainWindow::paint_RABC_data() {
    const FillGuard guard(this);

    const QString path = rabc->path();
    // Shows only the file name: the part after the last slash, or the whole path if it has none.
    ui->label_rabc_name->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    ui->commentsRABC->setPlainText(rabc->comments());

    QVector<double> times;
    QVector<double> levels;
    QVector<double> temperatures;
    const QList<RabcEntry *> entries = rabc->entries();
    for (const RabcEntry *entry : entries) {
        // Only phase 0 entries become samples; the others are left out of both the table and the
        // chart.
        if (entry->numPhase() != 0)
            continue;
        times.append(0);
        levels.append(entry->level());
        temperatures.append(getTemp(entry->temperature()));
    }
    // Times are filled after the loop because they depend only on each sample's position. For
    // example, the third sample (k = 2) lies 30 seconds after base.
    const double base = baseTime(rabc->date(), rabc->startTime());
    for (int k = 0; k < times.size(); ++k)
        times[k] = base + sampleSeconds * k;

    QTableWidget *table = ui->tableWidget;
    // One repaint for the whole table, not one per cell.
    table->setUpdatesEnabled(false);
    table->setColumnCount(3);
    // One row per phase 0 sample; a longer table from an earlier record is cut down to this count.
    table->setRowCount(times.size());
    table->horizontalHeader()->hide();
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, 75);
    const QColor number(QStringLiteral("gray"));
    const QColor value(QStringLiteral("#32ADA5"));
    const QColor darkRow(QStringLiteral("#141414"));
    const QColor lightRow(QStringLiteral("#333333"));
    for (int k = 0; k < times.size(); ++k) {
        // Rows alternate, starting dark: row 1 is dark and row 2 is light.
        const QColor &row = k % 2 == 0 ? darkRow : lightRow;
        table->setItem(k, 0, sampleItem(QString::number(k + 1), number, row, Qt::AlignVCenter));
        table->setItem(k, 1, sampleItem(QString::number(levels[k]), value, row, Qt::AlignCenter));
        table->setItem(k, 2,
                       sampleItem(QString::number(temperatures[k]), value, row, Qt::AlignCenter));
    }
    table->setUpdatesEnabled(true);

    QCustomPlot *chart = ui->chart;
    // The two graphs are made on the first fill only. Later fills reuse graph 0 for level and
    // graph 1 for temperature, the indices toggleRabcGraph uses.
    if (chart->graphCount() == 0) {
        chart->addGraph();
        chart->addGraph();
    }
    QCPGraph *level = chart->graph(0);
    QCPGraph *temperature = chart->graph(1);
    // The times grow with k, so the data is passed as already sorted and is not sorted again.
    level->setData(times, levels, true);
    temperature->setData(times, temperatures, true);
    level->setName(tr("Level"));
    temperature->setName(tr("Temperature"));

    chart->setBackground(QPixmap(QStringLiteral(":/RABC/03RABC/graph_background.png")));

    // Reads the x values as seconds since 1970 and labels them as local times of day.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
    ticker->setDateTimeSpec(Qt::LocalTime);
    chart->xAxis->setTicker(ticker);
    styleAxis(chart->xAxis);
    styleAxis(chart->yAxis);

    level->setPen(graphPen(QColor(179, 238, 58)));
    level->setLineStyle(QCPGraph::lsLine);
    level->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3));
    temperature->setPen(graphPen(QColor(238, 64, 0)));
    temperature->setLineStyle(QCPGraph::lsLine);
    temperature->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));

    // Each new record shows both curves again. The flags and the _2 button pictures are reset to
    // match, since toggleRabcGraph uses _2 for a visible curve.
    level->setVisible(true);
    temperature->setVisible(true);
    state.levelGraphVisible = true;
    state.temperatureGraphVisible = true;
    ui->graphLevelButton->setStyleSheet(
        QStringLiteral("background-image: url(:/RABC/03RABC/botonNivel_2.png);"));
    ui->graphTempButton->setStyleSheet(
        QStringLiteral("background-image: url(:/RABC/03RABC/botonTemp_2.png);"));

    // Fits the axes to the visible graphs only; both are visible at this point.
    chart->rescaleAxes(true);

    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::NoSelection);

    chart->show();

    ui->label_rabc_serial_number->setText(rabc->serialNumber());
    ui->label_rabc_model->setText(rabc->washingMachineModel());
    ui->label_rabc_date->setText(rabc->date().toString(QStringLiteral("yyyy/MM/dd")));
    ui->label_rabc_time->setText(rabc->startTime().toString(QStringLiteral("hh:mm:ss")));
    ui->label_rabc_program->setText(rabc->programName());
    ui->label_rabc_weight->setText(QString::number(rabc->weight()));
    ui->label_rabc_warming_type->setText(warmingTypeText(rabc->warmingType()));
    ui->label_rabc_operation_mode->setText(operationModeText(rabc->mode()));
    for (QLabel *label : {ui->label_rabc_serial_number, ui->label_rabc_model, ui->label_rabc_date,
                          ui->label_rabc_time, ui->label_rabc_program, ui->label_rabc_weight,
                          ui->label_rabc_warming_type, ui->label_rabc_operation_mode})
        label->show();

    chart->replot();
}
