/*
 * Reads and writes a program execution record as XML under a program_execution root. readRabc
 * hands each such start tag to readHeader, which takes its attributes, and then to readEntries,
 * which reads its content. readEntries adds phase starts and measured samples to the record as
 * RabcEntry objects in one flat list, in document order. writeRabc rebuilds the nesting from that
 * list: each entry with a nonzero phase number opens a phase_execution element, and the samples
 * after it go inside that element.
 */
#include "elementscope.h"
#include "filemanager.h"
#include "rabcrecord.h"
#include "recordwords.h"
#include "valuecodec.h"
#include "xmlfile.h"

using namespace ValueCodec;

namespace {

// Walks the attributes rather than asking for each name, so unknown ones are skipped and missing
// ones leave the record's values. For the two enum words, the record's present value is passed as
// readEnum's third argument.
void readHeader(const QXmlStreamAttributes &attributes, RabcRecord *record) {
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.qualifiedName();
        const QString value = attribute.value().toString();
        if (name == QLatin1String("date"))
            record->setDate(readDate(value));
        else if (name == QLatin1String("start_time"))
            record->setStartTime(readTime(value));
        else if (name == QLatin1String("program_name"))
            record->setProgramName(value);
        else if (name == QLatin1String("weight"))
            record->setWeight(readInt(value));
        else if (name == QLatin1String("serial_number"))
            record->setSerialNumber(value);
        else if (name == QLatin1String("washing_machine_model"))
            record->setWashingMachineModel(value);
        else if (name == QLatin1String("warming_type"))
            record->setWarmingType(
                readEnum(value, RecordWords::WarmingTypes, record->warmingType()));
        else if (name == QLatin1String("mode"))
            record->setMode(readEnum(value, RecordWords::Modes, record->mode()));
        else if (name == QLatin1String("comments"))
            record->setComments(value);
    }
}

// Returns a new entry that the caller owns. setNumPhase is not called here, and writeRabc tells
// samples from phase starts by that number.
RabcEntry *readSample(const QXmlStreamAttributes &attributes) {
    auto *entry = new RabcEntry;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.qualifiedName();
        if (name == QLatin1String("level"))
            entry->setLevel(readInt(attribute.value().toString()));
        else if (name == QLatin1String("temperature"))
            entry->setTemperature(readInt(attribute.value().toString()));
        else if (name == QLatin1String("error"))
            entry->setError(attribute.value().toString());
    }
    return entry;
}

// Phase starts and samples, in document order, wherever they stand inside the element.
void readEntries(XmlFile::Input &input, RabcRecord *record) {
    ElementScope content(input);
    QXmlStreamReader &reader = content.reader();
    while (content.next()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("phase_execution")) {
            // A phase number that is missing, 0 or no number starts no phase: written back,
            // it would become a sample that was never measured.
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!attributes.hasAttribute(QLatin1String("num_phase")))
                continue;
            const int numPhase = readInt(attributes.value(QLatin1String("num_phase")).toString());
            if (numPhase == 0)
                continue;
            // Only the phase number is set; the entry's level, temperature and error keep their
            // defaults.
            auto *entry = new RabcEntry;
            entry->setNumPhase(numPhase);
            record->addEntry(entry);
        } else if (reader.name() == QLatin1String("record")) {
            // A record element at any depth becomes a sample, including one that stands directly
            // under the root.
            record->addEntry(readSample(reader.attributes()));
        }
    }
}

} // namespace

// The record is returned even when the file fails to open or parse, holding whatever was read.
// readRabc itself prints no parse diagnostic, so complete is what tells the caller.
RabcRecord *FileManager::readRabc(const QString &path, bool *complete) const {
    auto *record = new RabcRecord;
    XmlFile::Input input(path, QLatin1String("program_execution"));
    XmlFile::takePath(input, path, record, "Error opening RABC file\n");

    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        // Each program_execution start tag reached here adds its header values and its entries to
        // the same record.
        if (reader.isStartElement() && reader.name() == QLatin1String("program_execution")) {
            readHeader(reader.attributes(), record);
            readEntries(input, record);
        }
    }
    if (complete)
        *complete = input.isComplete() && input.isOwnKind();
    return record;
}

bool FileManager::writeRabc(const RabcRecord *record) const {
    const bool written
        = record && XmlFile::save(record->path(), [record](QXmlStreamWriter &w) {
              w.writeStartElement(QStringLiteral("program_execution"));
              w.writeAttribute(QStringLiteral("date"), writeDate(record->date()));
              w.writeAttribute(QStringLiteral("start_time"), writeTime(record->startTime()));
              w.writeAttribute(QStringLiteral("program_name"), record->programName());
              w.writeAttribute(QStringLiteral("weight"), writeInt(record->weight()));
              w.writeAttribute(QStringLiteral("serial_number"), record->serialNumber());
              w.writeAttribute(QStringLiteral("washing_machine_model"),
                               record->washingMachineModel());
              w.writeAttribute(QStringLiteral("warming_type"),
                               RecordWords::writeWarmingType(record->warmingType()));
              w.writeAttribute(QStringLiteral("mode"), RecordWords::writeMode(record->mode()));
              w.writeAttribute(QStringLiteral("comments"), record->comments());

              // Samples before the first phase start stand directly under the root.
              bool phaseOpen = false;
              const QList<RabcEntry *> entries = record->entries();
              // For example, the entries [sample A, phase 1, sample B, phase 2] give A under the
              // root, a phase_execution 1 holding B, and an empty phase_execution 2.
              for (const RabcEntry *entry : entries) {
                  if (entry->numPhase() != 0) {
                      if (phaseOpen)
                          w.writeEndElement();
                      w.writeStartElement(QStringLiteral("phase_execution"));
                      w.writeAttribute(QStringLiteral("num_phase"), writeInt(entry->numPhase()));
                      phaseOpen = true;
                  } else {
                      // writeEmptyElement leaves the start tag open, so the attributes written
                      // next belong to this record element.
                      w.writeEmptyElement(QStringLiteral("record"));
                      w.writeAttribute(QStringLiteral("level"), writeInt(entry->level()));
                      w.writeAttribute(QStringLiteral("temperature"),
                                       writeInt(entry->temperature()));
                      w.writeAttribute(QStringLiteral("error"), entry->error());
                  }
              }
              // Closes the last phase before the root itself is closed.
              if (phaseOpen)
                  w.writeEndElement();
              w.writeEndElement();
          });
    if (!written)
        XmlFile::diagnostic("Error opening RABC file to write\n");
    return written;
}
