// The Historical tab's display of the statistics in memory.
#include "historicalrows.h"
#include "mainwindow.h"
#include "mainwindowform.h"

#include <historicalrecord.h>
#include <settings.h>

#include <QHeaderView>
#include <QTableWidget>

#include <functional>
#include <initializer_list>

using namespace HistoricalRows;

namespace {

// Adds a selected look to the form's rows: the page buttons above a row turn black with it.
const char pageListStyleSheet[]
    = "QListWidget#listWidget_2::item{background-image: "
      "url(:/Historic/04Historico/botonHistorico_1.png);min-height:28px;color: white;}"
      "QListWidget#listWidget_2::item:selected{background-image: "
      "url(:/Historic/04Historico/botonHistorico_2.png);color: black;}";

// Every cell gets a fresh item that cannot be edited, on the row's background; the first column
// of the three-column tables holds a caption at the left, every other cell is centred.
void fillRow(QTableWidget *table, int row, const QStringList &texts) {
    // Rows alternate in colour: even rows such as 0 and 2 get #333333, odd rows get #141414. Only
    // tables with exactly three columns keep column 0 left-aligned; the four-column error-code
    // table centres every cell, its code column included.
    const QColor background(row % 2 == 0 ? QStringLiteral("#333333") : QStringLiteral("#141414"));
    const bool captionColumn = table->columnCount() == 3;
    for (int column = 0; column < table->columnCount(); ++column) {
        // QStringList::value gives an empty string past the end of the list. An empty row list
        // therefore still yields blank, non-editable cells in the row's colour.
        auto *item = new QTableWidgetItem(texts.value(column));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(background);
        table->setItem(row, column, item);
        item->setTextAlignment(column == 0 && captionColumn ? int(Qt::AlignVCenter)
                                                            : int(Qt::AlignCenter));
    }
}

// Rows of 26 pixels; the last four rows of a 20-row table take 25, so that the rows fill the
// table's 520 pixels exactly.
void fillTable(QTableWidget *table, std::initializer_list<int> columnWidths,
               const std::function<QStringList(int row)> &rowTexts) {
    // The row count comes from the table, not from the data. For a 20-row table, rows 16 to 19 get
    // 25 pixels; a table with any other row count gets 26 on every row.
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row)
        table->setRowHeight(row, rows == 20 && row >= 16 ? 25 : 26);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // rowTexts is called once per row, from row 0 to rows - 1. Data past the table's row count is
    // never shown.
    for (int row = 0; row < rows; ++row)
        fillRow(table, row, rowTexts(row));
    int column = 0;
    // Widths are applied to columns 0, 1, 2… in the order given. Columns without a width keep the
    // width they had.
    for (int width : columnWidths)
        table->setColumnWidth(column++, width);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
}

} // namespace

// The guard is held for the whole repaint, so texts set here, such as the comments, do not pass
// through the edit handlers. A statistics file without a partial or total block shows zeros in
// that column.
void MainWindow::paint_Historical_data() {
    const FillGuard guard(this);
    const HistoricalCounters &partial = countersOrZeros(historical->partial());
    const HistoricalCounters &total = countersOrZeros(historical->total());

    ui->listWidget_2->setStyleSheet(QLatin1String(pageListStyleSheet));
    const QString path = historical->path();
    // Only the part after the last '/' is shown. A path without a '/' gives lastIndexOf -1, so
    // mid(0) shows the whole path.
    ui->label_historical_name->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    ui->commentsHistorics->setPlainText(historical->comments());

    for (QLabel *label : {ui->label_historic_serial_number, ui->label_historic_model,
                          ui->label_historic_date, ui->label_historic_time,
                          ui->label_historic_warming_type, ui->label_historic_operation_mode,
                          ui->label_historic_sw_version, ui->label_historic_start_date})
        label->show();
    // Texts from the file are never taken for markup.
    for (QLabel *label : {ui->label_historic_serial_number, ui->label_historic_model,
                          ui->label_historic_sw_version})
        label->setTextFormat(Qt::PlainText);
    ui->label_historic_serial_number->setText(historical->serialNumber());
    ui->label_historic_model->setText(historical->washingMachineModel());
    ui->label_historic_date->setText(dateText(historical->date()));
    ui->label_historic_time->setText(timeText(historical->time()));
    ui->label_historic_sw_version->setText(historical->swVersion());
    ui->label_historic_start_date->setText(dateText(historical->startDate()));

    // Each repaint opens page 1 and selects the first row of the list to match it.
    showHistoricalPage(1);
    ui->listWidget_2->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);

    // Values outside the lists show no warming type, and OPL as the mode.
    const QString warmingTypes[] = {QString(), tr("ELECTRIC"), tr("VAPOR"), tr("HOT WATER")};
    // Index 0 and any value outside 0 to 3 show an empty warming type; 1 to 3 show their texts.
    const int warming = historical->warmingType();
    ui->label_historic_warming_type->setText(
        warming >= 0 && warming < int(std::size(warmingTypes)) ? warmingTypes[warming] : QString());
    const QString modes[] = {tr("Factory"), tr("OPL"), tr("Self Service"), tr("Sanitary")};
    // Values outside 0 to 3 fall back to the same text as mode 1.
    const int mode = historical->mode();
    ui->label_historic_operation_mode->setText(
        mode >= 0 && mode < int(std::size(modes)) ? modes[mode] : tr("OPL"));

    const QList<HistoricalError *> errors = historical->errors();
    // Rows past the last error are left blank. Errors past the table's row count are not shown.
    fillTable(ui->errorsTable, {390, 101, 100}, [&errors](int row) {
        if (row >= errors.size())
            return QStringList();
        const HistoricalError *error = errors.at(row);
        return QStringList {error->text(), dateText(error->date()), timeText(error->time())};
    });

    fillTable(ui->individual_output_Table, {390, 101, 100}, [&](int row) {
        if (row >= int(shownOutputs.size()))
            return QStringList();
        const Row &output = shownOutputs[row];
        // Each Row names a counter getter; it is called on the partial block for the middle column
        // and on the total block for the last column.
        return QStringList {tr(output.text), QString::number((partial.*output.counter)()),
                            QString::number((total.*output.counter)())};
    });

    fillTable(ui->num_errors_table, {77, 313, 101, 100}, [&](int row) {
        if (row >= int(errorCodes.size()))
            return QStringList();
        const ErrorCode &code = errorCodes[row];
        // The code label comes from the row index, not from the table entry: row 0 shows E1, row
        // 29 shows E30.
        return QStringList {QLatin1Char('E') + QString::number(row + 1), tr(code.description),
                            QString::number((partial.*code.counter)()),
                            QString::number((total.*code.counter)())};
    });

    // Minutes, shown as whole hours truncated toward zero.
    const auto hours = [](int minutes) {
        // Integer division: 150 minutes shows as "2 hours" and 59 minutes as "0 hours".
        return QString::number(minutes / 60) + QLatin1Char(' ') + tr("hours");
    };
    // Marked with QT_TR_NOOP and translated later through tr when each row is filled.
    const Row workingTimes[] = {
        {QT_TR_NOOP("Total working time accumulated"), &HistoricalCounters::workingTimeTotal},
        {QT_TR_NOOP("Washing working time accumulated"), &HistoricalCounters::workingTimeWashing},
        {QT_TR_NOOP("Spinning working time accumulated"), &HistoricalCounters::workingTimeSpinning},
    };
    fillTable(ui->working_times_table, {390, 101, 100}, [&](int row) {
        if (row >= int(std::size(workingTimes)))
            return QStringList();
        const Row &time = workingTimes[row];
        return QStringList {tr(time.text), hours((partial.*time.counter)()),
                            hours((total.*time.counter)())};
    });

    const QString unit = temperatureUnit(settings->tempCelsius());
    // With 'g' and a precision of 6, the converted temperature keeps at most six significant
    // digits. The unit text brings its own leading blank.
    const auto temperature
        = [&](int celsius) { return QString::number(getTemp(celsius), 'g', 6) + unit; };
    fillTable(ui->max_values_table, {390, 101, 100}, [&](int row) {
        // The table has three fixed rows: temperature, level in millimetres and speed in rpm. Any
        // further row is left blank.
        switch (row) {
        case 0:
            return QStringList {tr("Maximum temperature value registered"),
                                temperature(partial.maxTemperatureValue()),
                                temperature(total.maxTemperatureValue())};
        case 1:
            return QStringList {tr("Maximum level value registered"),
                                QString::number(partial.maxLevelValue()) + QStringLiteral(" mm"),
                                QString::number(total.maxLevelValue()) + QStringLiteral(" mm")};
        case 2:
            return QStringList {tr("Maximum speed value registered"),
                                QString::number(partial.maxSpeedValue()) + QStringLiteral(" rpm"),
                                QString::number(total.maxSpeedValue()) + QStringLiteral(" rpm")};
        default:
            return QStringList();
        }
    });
}
