// The printed listing of a program: its name and price, then each phase with its parameters
// and dosages.
#include "mainwindow.h"

#include "currencytable.h"
#include "dialogs.h"
#include "mainwindowform.h"
#include "waitcursor.h"

#include <dosage.h>
#include <phase.h>
#include <program.h>
#include <settings.h>
#include <valuecodec.h>

#include <QLocale>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int spinPhase = 4;

// Appends the listing's lines with the character format of the block they belong to.
class Listing
{
public:
    explicit Listing(QTextDocument *document)
        : cursor(document) {
        cursor.movePosition(QTextCursor::End);
    }

    void setFormat(bool bold, qreal pointSize) {
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(pointSize);
    }
    void add(const QString &text) { cursor.insertText(text, format); }

private:
    QTextCursor cursor;
    QTextCharFormat format;
};

// The catalogues carry their texts without the blanks and line ends at their edges, the source
// texts with them: trimmed, both print alike and the listing adds its own separators.
QString bare(const QString &translated) {
    return translated.trimmed();
}

} // namespace

void MainWindow::on_buttonPrintProgram_clicked() {
    if (program->path().isEmpty())
        return;
    dialogs->print(this, tr("Print Program"), [this](QPrinter *printer) {
        const WaitCursor wait;
        QTextDocument document;
        writeProgramListing(&document);
        document.print(printer);
    });
}

void MainWindow::writeProgramListing(QTextDocument *document) {
    Listing listing(document);
    // A label is followed by one blank before its value; a line of its own ends it.
    const auto label
        = [](const QString &translated) { return bare(translated) + QLatin1Char(' '); };
    const auto line = [&listing](const QString &translated) {
        listing.add(bare(translated) + QLatin1Char('\n'));
    };
    const auto labelled = [&listing, &label](const QString &translated, const QString &value) {
        listing.add(label(translated) + value + QLatin1Char('\n'));
    };
    // The line of a value numbered from 1; a value outside the list prints none.
    const auto lineOf = [&line](int value, const QStringList &lines) {
        if (value >= 1 && value <= lines.size())
            line(lines.at(value - 1));
    };
    const auto number = [](int value) { return QString::number(value); };
    // Whole degrees in the display unit, as the phase fields show them.
    const auto degrees = [this](double celsius) {
        return QString::number(getTemp(ValueCodec::truncToInt(celsius)));
    };

    listing.setFormat(true, 14);
    labelled(tr("Program"), parseTextForDegreeSymbol(program->name()));

    // The price as the tab shows it: money written as its field writes it (the user's decimal
    // sign, no group separator), with the currency's sign after it.
    listing.setFormat(false, 10);
    QLocale numbers = ui->label_program_price->locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    QString price
        = numbers.toString(getCurrency(program->price()), 'f', ui->label_program_price->decimals());
    const QString symbol = CurrencyTable::symbol(settings->currency()).trimmed();
    if (!symbol.isEmpty())
        price += QLatin1Char(' ') + symbol;
    labelled(tr("Price: "), price + QLatin1Char('\n'));

    const QList<Phase *> phases = program->phases();
    for (int index = 0; index < phases.size(); ++index) {
        const Phase *phase = phases.at(index);

        listing.setFormat(true, 12);
        labelled(tr("Phase "),
                 number(index + 1) + QStringLiteral(": ") + programPhaseCaption(index));

        listing.setFormat(false, 8);
        labelled(tr("Time: "), number(phase->time()));

        if (phase->phaseType() == spinPhase) {
            lineOf(phase->speedSpin(),
                   {tr("Minimum speed\n"), tr("Normal speed\n"), tr("Medium speed\n"),
                    tr("Maximum speed\n")});
            line(phase->loosenClumps() ? tr("Loosen Clumps activated\n")
                                       : tr("Not using Loosen Clumps\n"));
            line(phase->optimalDistribution() ? tr("Optimal distribution activated\n")
                                              : tr("Not using optimal distribution\n"));
            listing.add(QStringLiteral("\n"));
            continue;
        }

        labelled(tr("Temperature: "), degrees(phase->temperature()));
        lineOf(
            phase->speedWashing(),
            {tr("Minimum speed\n"), tr("Low speed\n"), tr("Normal speed\n"), tr("High speed\n")});
        lineOf(phase->level(),
               {tr("Minimum level\n"), tr("Low level\n"), tr("Medium level\n"), tr("High level\n"),
                tr("Maximum level\n")});

        line(tr("Water inputs:\n"));
        const std::pair<bool, QString> inputs[] = {
            {phase->inputColdWater(), tr(" -Cold water input\n")},
            {phase->inputHotWater(), tr(" -Hot water input\n")},
            {phase->inputAuxiliar(), tr(" -Auxiliary water input\n")},
            {phase->inputT1(), tr(" -T1 water input\n")},
            {phase->inputT2(), tr(" -T2 water input\n")},
            {phase->inputT3(), tr(" -T3 water input\n")},
        };
        for (const auto &[on, text] : inputs) {
            if (on)
                listing.add(QLatin1Char(' ') + bare(text) + QLatin1Char('\n'));
        }
        line(phase->inputRegulation() ? tr("Using water input regulation\n")
                                      : tr("Not using water input regulation\n"));
        labelled(tr("Movement rate: "), number(phase->washingRateMove()));
        labelled(tr("Stop rate: "), number(phase->washingRateStop()));
        line(phase->fillMovement() ? tr("Movement in filling\n")
                                   : tr("Without movement in filling\n"));
        line(phase->drainMovement() ? tr("Movement in draining\n")
                                    : tr("Without movement in draining\n"));
        line(phase->thermalShutdown() ? tr("With thermal shutdown\n")
                                      : tr("Without thermal shutdown\n"));
        lineOf(phase->waterOutput(),
               {tr("Water output: D1\n"), tr("Water output: D2\n"), tr("Water output: T1\n"),
                tr("Water output: T2\n"), tr("Water output: T3\n")});
        if (phase->coolTemperature() > 0.0)
            labelled(tr("Cool temperature: "), degrees(phase->coolTemperature()));
        line(phase->stopProgram() ? tr("Using stop program\n") : tr("Not using stop program\n"));

        const QList<Dosage *> dosages = phase->dosages();
        for (const Dosage *dosage : dosages) {
            listing.setFormat(true, 10);
            listing.add(QStringLiteral("\n"));
            labelled(tr("\nDosage "), number(dosage->number()) + QLatin1Char(':'));
            listing.setFormat(false, 8);
            lineOf(dosage->startDosage(),
                   {tr("Starts at security level\n"), tr("Starts at target level\n"),
                    tr("Starts at target temperature\n")});
            labelled(tr("Delay for start dosage: "), number(dosage->delayDosage()));
            labelled(tr("Time of dosage: "), number(dosage->timeDosage()));
        }
        listing.add(QStringLiteral("\n"));
    }
}
