// The printed listing of a program: its name and price, then each phase with its parameters
// and dosages.
#include "mainwindow.h"

#include "currencytable.h"
#include "dialogs.h"
#include "waitcursor.h"

#include <dosage.h>
#include <phase.h>
#include <program.h>
#include <settings.h>
#include <valuecodec.h>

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
    const auto number = [](int value) { return QString::number(value); };
    // Whole degrees in the display unit, as the phase fields show them.
    const auto degrees = [this](double celsius) {
        return QString::number(getTemp(ValueCodec::truncToInt(celsius)));
    };

    listing.setFormat(true, 14);
    listing.add(label(tr("Program")) + parseTextForDegreeSymbol(program->name())
                + QLatin1Char('\n'));

    // The price as the tab shows it: money, with the currency's sign after it.
    listing.setFormat(false, 10);
    QString price = label(tr("Price: ")) + QString::number(getCurrency(program->price()), 'f', 2);
    const QString symbol = CurrencyTable::symbol(settings->currency()).trimmed();
    if (!symbol.isEmpty())
        price += QLatin1Char(' ') + symbol;
    listing.add(price + QStringLiteral("\n\n"));

    const QList<Phase *> phases = program->phases();
    for (int index = 0; index < phases.size(); ++index) {
        const Phase *phase = phases.at(index);

        listing.setFormat(true, 12);
        listing.add(label(tr("Phase ")) + number(index + 1) + QStringLiteral(": ")
                    + program->phaseCaption(index, tr("COLD"), tr("MINIMUM"), tr("NORMAL"),
                                            tr("MEDIUM"), tr("HIGH"), QStringLiteral("NO"),
                                            tr("PRE WASHING "), tr("WASHING "), tr("RINSE "),
                                            tr("SPIN "), tr("SOAKING"))
                    + QLatin1Char('\n'));

        listing.setFormat(false, 8);
        listing.add(label(tr("Time: ")) + number(phase->time()) + QLatin1Char('\n'));

        if (phase->phaseType() == spinPhase) {
            switch (phase->speedSpin()) {
            case 1:
                line(tr("Minimum speed\n"));
                break;
            case 2:
                line(tr("Normal speed\n"));
                break;
            case 3:
                line(tr("Medium speed\n"));
                break;
            case 4:
                line(tr("Maximum speed\n"));
                break;
            default:
                break;
            }
            line(phase->loosenClumps() ? tr("Loosen Clumps activated\n")
                                       : tr("Not using Loosen Clumps\n"));
            line(phase->optimalDistribution() ? tr("Optimal distribution activated\n")
                                              : tr("Not using optimal distribution\n"));
            listing.add(QStringLiteral("\n"));
            continue;
        }

        listing.add(label(tr("Temperature: ")) + degrees(phase->temperature()) + QLatin1Char('\n'));
        switch (phase->speedWashing()) {
        case 1:
            line(tr("Minimum speed\n"));
            break;
        case 2:
            line(tr("Low speed\n"));
            break;
        case 3:
            line(tr("Normal speed\n"));
            break;
        case 4:
            line(tr("High speed\n"));
            break;
        default:
            break;
        }
        switch (phase->level()) {
        case 1:
            line(tr("Minimum level\n"));
            break;
        case 2:
            line(tr("Low level\n"));
            break;
        case 3:
            line(tr("Medium level\n"));
            break;
        case 4:
            line(tr("High level\n"));
            break;
        case 5:
            line(tr("Maximum level\n"));
            break;
        default:
            break;
        }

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
        listing.add(label(tr("Movement rate: ")) + number(phase->washingRateMove())
                    + QLatin1Char('\n'));
        listing.add(label(tr("Stop rate: ")) + number(phase->washingRateStop())
                    + QLatin1Char('\n'));
        line(phase->fillMovement() ? tr("Movement in filling\n")
                                   : tr("Without movement in filling\n"));
        line(phase->drainMovement() ? tr("Movement in draining\n")
                                    : tr("Without movement in draining\n"));
        line(phase->thermalShutdown() ? tr("With thermal shutdown\n")
                                      : tr("Without thermal shutdown\n"));
        switch (phase->waterOutput()) {
        case 1:
            line(tr("Water output: D1\n"));
            break;
        case 2:
            line(tr("Water output: D2\n"));
            break;
        case 3:
            line(tr("Water output: T1\n"));
            break;
        case 4:
            line(tr("Water output: T2\n"));
            break;
        case 5:
            line(tr("Water output: T3\n"));
            break;
        default:
            break;
        }
        if (phase->coolTemperature() > 0.0)
            listing.add(label(tr("Cool temperature: ")) + degrees(phase->coolTemperature())
                        + QLatin1Char('\n'));
        line(phase->stopProgram() ? tr("Using stop program\n") : tr("Not using stop program\n"));

        const QList<Dosage *> dosages = phase->dosages();
        for (const Dosage *dosage : dosages) {
            listing.setFormat(true, 10);
            listing.add(QLatin1Char('\n') + label(tr("\nDosage ")) + number(dosage->number())
                        + QStringLiteral(":\n"));
            listing.setFormat(false, 8);
            switch (dosage->startDosage()) {
            case 1:
                line(tr("Starts at security level\n"));
                break;
            case 2:
                line(tr("Starts at target level\n"));
                break;
            case 3:
                line(tr("Starts at target temperature\n"));
                break;
            default:
                break;
            }
            listing.add(label(tr("Delay for start dosage: ")) + number(dosage->delayDosage())
                        + QLatin1Char('\n'));
            listing.add(label(tr("Time of dosage: ")) + number(dosage->timeDosage())
                        + QLatin1Char('\n'));
        }
        listing.add(QStringLiteral("\n"));
    }
}
