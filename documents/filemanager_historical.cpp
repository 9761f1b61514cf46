/*
 * Reads and writes historical statistics files: a values root whose attributes form the header,
 * holding total and partial counter blocks and an errors list. Reading nests ElementScope objects,
 * values then errors or a block, so each helper stops at its own end tag while the parent's depth
 * stays in step; counters are matched by name against HistoricalCounterFields through a rotating
 * search. Writing emits header, total, partial and errors in that order, every counter in table
 * order, which is the order the search expects.
 */
#include "elementscope.h"
#include "filemanager.h"
#include "historicalrecord.h"
#include "recordwords.h"
#include "valuecodec.h"
#include "xmlfile.h"

using namespace ValueCodec;

namespace {

// Attributes are taken one by one in file order; names not listed here are ignored.
void readHeader(const QXmlStreamAttributes &attributes, HistoricalRecord *record) {
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.qualifiedName();
        const QString value = attribute.value().toString();
        if (name == QLatin1String("date")) {
            record->setDate(readDate(value));
        } else if (name == QLatin1String("time")) {
            record->setTime(readTime(value));
        } else if (name == QLatin1String("serial_number")) {
            record->setSerialNumber(value);
        } else if (name == QLatin1String("washing_machine_model")) {
            record->setWashingMachineModel(value);
        } else if (name == QLatin1String("warming_type")) {
            // The record's current type is the fallback, so an unknown word leaves the warming
            // type unchanged.
            record->setWarmingType(
                readEnum(value, RecordWords::WarmingTypes, record->warmingType()));
        } else if (name == QLatin1String("mode")) {
            // -1 is a sentinel no word maps to, so an unknown mode word changes neither mode nor
            // the self-service flag.
            const int none = -1;
            const int mode = readEnum(value, RecordWords::Modes, none);
            if (mode != none) {
                record->setMode(mode);
                record->setSelfService(mode == 2);
            }
        } else if (name == QLatin1String("swVersion")) {
            record->setSwVersion(value);
        } else if (name == QLatin1String("start_date")) {
            record->setStartDate(readDate(value));
        } else if (name == QLatin1String("comments")) {
            record->setComments(value);
        }
    }
}

void readErrors(ElementScope &values, HistoricalRecord *record) {
    // A child scope, so when it ends at the errors end tag the values scope's depth is corrected.
    ElementScope errors(values);
    QXmlStreamReader &reader = errors.reader();
    while (errors.next()) {
        // Other tags inside errors are skipped, along with their content.
        if (!reader.isStartElement() || reader.name() != QLatin1String("error"))
            continue;
        auto *error = new HistoricalError;
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing date or time attribute leaves the error's default in place.
        if (attributes.hasAttribute(QLatin1String("date")))
            error->setDate(readDate(attributes.value(QLatin1String("date")).toString()));
        if (attributes.hasAttribute(QLatin1String("time")))
            error->setTime(readTime(attributes.value(QLatin1String("time")).toString()));
        // Read through the scope, not the input, so consuming the text up to the error's end tag
        // keeps the errors scope's depth right.
        error->setText(errors.elementText());
        record->addError(error);
    }
}

// The counter named name, searched from *next on: files list the counters in table order, so
// the search usually ends at once. *next moves past the counter found.
const HistoricalCounterField *counterField(const QStringRef &name, size_t *next) {
    // Each name is compared at most count times, once against every field.
    const size_t count = HistoricalCounterFields.size();
    for (size_t i = 0; i < count; ++i) {
        // The start rotates: with count 10 and *next at 8 the order is 8, 9, 0, 1 and so on, so a
        // file in table order matches on the first comparison each time.
        const size_t index = (*next + i) % count;
        if (name == QLatin1String(HistoricalCounterFields[index].name)) {
            *next = (index + 1) % count;
            return &HistoricalCounterFields[index];
        }
    }
    // An unknown name leaves *next where it was, so the next known counter is still looked for
    // from the same place.
    return nullptr;
}

// A fresh block from the element's counters; missing ones stay 0, a cut keeps what was read.
HistoricalCounters *readBlock(ElementScope &values) {
    auto *block = new HistoricalCounters;
    ElementScope content(values);
    QXmlStreamReader &reader = content.reader();
    // Restarts at the first field for each block, since every block lists its counters from the
    // top.
    size_t next = 0;
    while (content.next()) {
        if (!reader.isStartElement())
            continue;
        // A counter missing from the table is skipped; one repeated later overwrites the earlier
        // value.
        if (const HistoricalCounterField *field = counterField(reader.name(), &next))
            (block->*field->set)(readInt(content.elementText()));
    }
    return block;
}

// Called with the values start tag as the current token, which the scope then follows to its end.
void readValues(XmlFile::Input &input, HistoricalRecord *record) {
    ElementScope values(input);
    QXmlStreamReader &reader = values.reader();
    while (values.next()) {
        if (!reader.isStartElement())
            continue;
        // The names are compared only at this level of values; errors, total and partial nested
        // deeper are consumed by the helper already reading them.
        if (reader.name() == QLatin1String("errors"))
            readErrors(values, record);
        else if (reader.name() == QLatin1String("total"))
            record->setTotal(readBlock(values));
        else if (reader.name() == QLatin1String("partial"))
            record->setPartial(readBlock(values));
    }
}

// Writes every counter in table order, so a file written here reads back with one comparison per
// counter.
void writeBlock(QXmlStreamWriter &w, const QString &name, const HistoricalCounters *block) {
    w.writeStartElement(name);
    for (const HistoricalCounterField &field : HistoricalCounterFields)
        w.writeTextElement(QLatin1String(field.name), writeInt((block->*field.get)()));
    w.writeEndElement();
}

} // namespace

// Always returns a new record owned by the caller, empty apart from defaults when nothing could be
// read.
HistoricalRecord *FileManager::readHistorical(const QString &path, bool *complete) const {
    auto *record = new HistoricalRecord;
    XmlFile::Input input(path, QLatin1String("values"));
    XmlFile::takePath(input, path, record, "Error opening historical file\n");

    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        // Only a values start element triggers reading; the loop continues after readValues has
        // consumed up to its end tag.
        if (reader.isStartElement() && reader.name() == QLatin1String("values")) {
            readHeader(reader.attributes(), record);
            readValues(input, record);
        }
    }
    // Complete means read to the end and rooted in values, the kind this reader expects.
    if (complete)
        *complete = input.isComplete() && input.isOwnKind();
    return record;
}

// Silent on failure, unlike the other writers: the result is the only trace.
bool FileManager::writeHistorical(const HistoricalRecord *record) const {
    // A null record yields false at once, and no failure is printed in either case.
    return record && XmlFile::save(record->path(), [record](QXmlStreamWriter &w) {
               w.writeStartElement(QStringLiteral("values"));
               w.writeAttribute(QStringLiteral("date"), writeDate(record->date()));
               w.writeAttribute(QStringLiteral("time"), writeTime(record->time()));
               w.writeAttribute(QStringLiteral("serial_number"), record->serialNumber());
               w.writeAttribute(QStringLiteral("washing_machine_model"),
                                record->washingMachineModel());
               w.writeAttribute(QStringLiteral("warming_type"),
                                RecordWords::writeWarmingType(record->warmingType()));
               w.writeAttribute(QStringLiteral("mode"), RecordWords::writeMode(record->mode()));
               w.writeAttribute(QStringLiteral("swVersion"), record->swVersion());
               w.writeAttribute(QStringLiteral("start_date"), writeDate(record->startDate()));
               w.writeAttribute(QStringLiteral("comments"), record->comments());

               // Total before partial before errors; the reader accepts these sections in any
               // order.
               writeBlock(w, QStringLiteral("total"), record->total());
               writeBlock(w, QStringLiteral("partial"), record->partial());

               w.writeStartElement(QStringLiteral("errors"));
               const QList<HistoricalError *> errors = record->errors();
               for (const HistoricalError *error : errors) {
                   w.writeStartElement(QStringLiteral("error"));
                   w.writeAttribute(QStringLiteral("date"), writeDate(error->date()));
                   w.writeAttribute(QStringLiteral("time"), writeTime(error->time()));
                   // writeCharacters escapes the text, so any characters in an error message
                   // survive the round trip.
                   w.writeCharacters(error->text());
                   w.writeEndElement();
               }
               w.writeEndElement();
               w.writeEndElement();
           });
}
