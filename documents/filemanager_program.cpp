// The program and phase files.

#include "filemanager.h"

#include "dosage.h"
#include "phase.h"
#include "program.h"
#include "programliterals.h"
#include "valuecodec.h"
#include "xmlfile.h"

#include <memory>

using namespace ValueCodec;
namespace L = ProgramLiterals;

namespace {

// Dosage channels run from 1 to this count; arrays indexed by channel number are one larger, and
// index 0 is left unused.
const int dosageChannels = 14;

// What differs between a phase inside a program file and the root of a phase file.
struct PhaseFormat
{
    // True when reading or writing the root phase of a phase file; the phase_name and water_output
    // entries of the table branch on it.
    bool phaseFile = false;
    // A phase file's name comes from its file name, not from its phase_name element.
    QString fileName;
};

// The text elements of a phase, in the order they are written. Reading an element without text
// gives 0, false or an empty text, as the field's encoding says.
struct PhaseElement
{
    QLatin1String name;
    // write and read are plain function pointers, which is why none of the table's lambdas capture
    // anything; both receive the format so that a field can differ between program and phase
    // files.
    QString (*write)(const Phase &, const PhaseFormat &);
    void (*read)(Phase &, const QString &, const PhaseFormat &);
};

using F = PhaseFormat;

// Table order is the write order. Reading looks entries up by name, so files may hold them in any
// order, and clearPhaseValues relies on every read accepting an empty text.
const PhaseElement phaseElements[] = {
    {QLatin1String("phase_name"), [](const Phase &p, const F &) { return p.phaseName(); },
     [](Phase &p, const QString &t, const F &f) {
         // In a phase file the element's own text is ignored, and the file's display name is used
         // instead.
         if (f.phaseFile) {
             p.setPhaseName(f.fileName);
         } else {
             // Names keep the degree sign as "@"; U+00BA, its look-alike, stands for it too.
             p.setPhaseName(QString(t).replace(QChar(0x00BA), QLatin1Char('@')));
         }
     }},
    {QLatin1String("phase_type"),
     [](const Phase &p, const F &) {
         // The third argument is writeEnum's fallback: phase_type, water_output, dosage starts and
         // program types each have their own, while level and the two speeds use L::noLiteral.
         return writeEnum(p.phaseType(), L::phaseTypes, L::phaseTypeFallback);
     },
     [](Phase &p, const QString &t, const F &) { p.setPhaseType(readEnum(t, L::phaseTypes)); }},
    {QLatin1String("time"), [](const Phase &p, const F &) { return writeInt(p.time()); },
     [](Phase &p, const QString &t, const F &) { p.setTime(readInt(t)); }},
    {QLatin1String("temperature"),
     [](const Phase &p, const F &) { return writeReal(p.temperature()); },
     [](Phase &p, const QString &t, const F &) { p.setTemperature(readReal(t)); }},
    {QLatin1String("level"),
     [](const Phase &p, const F &) { return writeEnum(p.level(), L::levels, L::noLiteral); },
     [](Phase &p, const QString &t, const F &) { p.setLevel(readEnum(t, L::levels)); }},
    {QLatin1String("speed_washing"),
     [](const Phase &p, const F &) {
         return writeEnum(p.speedWashing(), L::washingSpeeds, L::noLiteral);
     },
     [](Phase &p, const QString &t, const F &) {
         p.setSpeedWashing(readEnum(t, L::washingSpeeds));
     }},
    {QLatin1String("speed_spin"),
     [](const Phase &p, const F &) {
         return writeEnum(p.speedSpin(), L::spinSpeeds, L::noLiteral);
     },
     [](Phase &p, const QString &t, const F &) { p.setSpeedSpin(readEnum(t, L::spinSpeeds)); }},
    {QLatin1String("input_hot_water"),
     [](const Phase &p, const F &) { return writeBool(p.inputHotWater()); },
     [](Phase &p, const QString &t, const F &) { p.setInputHotWater(readBool(t)); }},
    {QLatin1String("input_cold_water"),
     [](const Phase &p, const F &) { return writeBool(p.inputColdWater()); },
     [](Phase &p, const QString &t, const F &) { p.setInputColdWater(readBool(t)); }},
    {QLatin1String("input_auxiliar"),
     [](const Phase &p, const F &) { return writeBool(p.inputAuxiliar()); },
     [](Phase &p, const QString &t, const F &) { p.setInputAuxiliar(readBool(t)); }},
    {QLatin1String("input_T1"), [](const Phase &p, const F &) { return writeBool(p.inputT1()); },
     [](Phase &p, const QString &t, const F &) { p.setInputT1(readBool(t)); }},
    {QLatin1String("input_T2"), [](const Phase &p, const F &) { return writeBool(p.inputT2()); },
     [](Phase &p, const QString &t, const F &) { p.setInputT2(readBool(t)); }},
    {QLatin1String("input_T3"), [](const Phase &p, const F &) { return writeBool(p.inputT3()); },
     [](Phase &p, const QString &t, const F &) { p.setInputT3(readBool(t)); }},
    {QLatin1String("input_regulation"),
     [](const Phase &p, const F &) { return writeBool(p.inputRegulation()); },
     [](Phase &p, const QString &t, const F &) { p.setInputRegulation(readBool(t)); }},
    {QLatin1String("washing_rate_move"),
     [](const Phase &p, const F &) { return writeInt(p.washingRateMove()); },
     [](Phase &p, const QString &t, const F &) { p.setWashingRateMove(readInt(t)); }},
    {QLatin1String("washing_rate_stop"),
     [](const Phase &p, const F &) { return writeInt(p.washingRateStop()); },
     [](Phase &p, const QString &t, const F &) { p.setWashingRateStop(readInt(t)); }},
    {QLatin1String("fill_movement"),
     [](const Phase &p, const F &) { return writeBool(p.fillMovement()); },
     [](Phase &p, const QString &t, const F &) { p.setFillMovement(readBool(t)); }},
    {QLatin1String("thermal_shutdown"),
     [](const Phase &p, const F &) { return writeBool(p.thermalShutdown()); },
     [](Phase &p, const QString &t, const F &) { p.setThermalShutdown(readBool(t)); }},
    {QLatin1String("drain_movement"),
     [](const Phase &p, const F &) { return writeBool(p.drainMovement()); },
     [](Phase &p, const QString &t, const F &) { p.setDrainMovement(readBool(t)); }},
    {QLatin1String("water_output"),
     [](const Phase &p, const F &f) {
         // No output is an empty text inside a program, "NO" in a phase file.
         if (p.waterOutput() == WaterOutput::None && !f.phaseFile)
             return QString();
         // Any other value inside a program, and every value in a phase file including None, goes
         // through the waterOutputs list.
         return writeEnum(p.waterOutput(), L::waterOutputs, L::waterOutputFallback);
     },
     [](Phase &p, const QString &t, const F &) { p.setWaterOutput(readEnum(t, L::waterOutputs)); }},
    {QLatin1String("cool_temperature"),
     [](const Phase &p, const F &) { return writeReal(p.coolTemperature()); },
     [](Phase &p, const QString &t, const F &) { p.setCoolTemperature(readReal(t)); }},
    {QLatin1String("optimal_distribution"),
     [](const Phase &p, const F &) { return writeBool(p.optimalDistribution()); },
     [](Phase &p, const QString &t, const F &) { p.setOptimalDistribution(readBool(t)); }},
    {QLatin1String("stop_program"),
     [](const Phase &p, const F &) { return writeBool(p.stopProgram()); },
     [](Phase &p, const QString &t, const F &) { p.setStopProgram(readBool(t)); }},
    {QLatin1String("loosen_clumps"),
     [](const Phase &p, const F &) { return writeBool(p.loosenClumps()); },
     [](Phase &p, const QString &t, const F &) { p.setLoosenClumps(readBool(t)); }},
};

// Linear search over the table; the size test rejects most names before the text compare. Returns
// null for names the table lacks, and readPhaseContent then skips those elements.
const PhaseElement *findPhaseElement(const QStringRef &name) {
    for (const PhaseElement &element : phaseElements) {
        if (name.size() == element.name.size() && name == element.name)
            return &element;
    }
    return nullptr;
}

// The text elements come first, in table order, then one dosage element for each dosage, in the
// phase's list order.
void writePhaseContent(QXmlStreamWriter &writer, const Phase &phase, const PhaseFormat &format) {
    for (const PhaseElement &element : phaseElements)
        writer.writeTextElement(element.name, element.write(phase, format));

    const QList<Dosage *> dosages = phase.dosages();
    for (const Dosage *dosage : dosages) {
        // The start, time and delay become attributes and the number becomes the text, the inverse
        // of readDosage.
        writer.writeStartElement(QStringLiteral("dosage"));
        writer.writeAttribute(
            QStringLiteral("start_dosage"),
            writeEnum(dosage->startDosage(), L::dosageStarts, L::dosageStartFallback));
        writer.writeAttribute(QStringLiteral("time_dosage"), writeInt(dosage->timeDosage()));
        writer.writeAttribute(QStringLiteral("delay_dosage"), writeInt(dosage->delayDosage()));
        writer.writeCharacters(writeInt(dosage->number()));
        writer.writeEndElement();
    }
}

// One channel's dosage while a phase is read. filled marks a channel that some dosage element set,
// since zero start, time and delay are valid values in their own right.
struct DosageSlot
{
    bool filled = false;
    int start = 0;
    int time = 0;
    int delay = 0;
};

// A missing attribute gives an empty value, so the result is whatever readInt makes of empty text.
int intAttribute(const QXmlStreamAttributes &attributes, QLatin1String name) {
    return readInt(attributes.value(name));
}

// The dosage element whose start tag is current. Its number chooses the slot; a later dosage of
// the same number replaces an earlier one, and numbers outside 1 to 14 are ignored.
void readDosage(XmlFile::Input &input, DosageSlot *channels) {
    // Taken before the text, which moves the reader on.
    const QXmlStreamAttributes &attributes = input.reader().attributes();
    DosageSlot read;
    read.filled = true;
    read.start = readEnum(attributes.value(QLatin1String("start_dosage")), L::dosageStarts);
    read.time = intAttribute(attributes, QLatin1String("time_dosage"));
    read.delay = intAttribute(attributes, QLatin1String("delay_dosage"));

    // For example, text 3 stores the slot at channels[3], while 0, 15 or text that readInt cannot
    // turn into 1 to 14 stores nothing.
    const int number = readInt(input.elementText());
    if (number >= 1 && number <= dosageChannels)
        channels[number] = read;
}

// Reads the content of the phase element whose start tag is current, up to its end tag, into
// phase, whose value fields start at zero. Elements may come in any order and the last of a name
// stands. False when the input ends or fails first.
bool readPhaseContent(XmlFile::Input &input, Phase &phase, const PhaseFormat &format) {
    // The index is the channel number itself, 1 to 14; a slot stays unfilled unless a dosage
    // element sets it.
    DosageSlot channels[dosageChannels + 1];
    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        // Ends at the first end tag named phase. Start tags of other names are stepped into, so
        // table elements nested deeper are read like direct children.
        if (reader.isEndElement() && reader.name() == QLatin1String("phase"))
            break;
        if (!reader.isStartElement())
            continue;
        // dosage is checked before the table lookup because the table has no entry of that name.
        if (reader.name() == QLatin1String("dosage")) {
            readDosage(input, channels);
        } else if (const PhaseElement *element = findPhaseElement(reader.name())) {
            element->read(phase, input.elementText(), format);
        }
    }
    // A loop that ran out of input leaves a token other than an end tag current, and the phase
    // then gets neither the cold-water default nor its dosages.
    if (!reader.isEndElement())
        return false;

    // A phase with no water input at all is given cold water, so a file that lists none reads as
    // cold water only.
    if (!phase.inputHotWater() && !phase.inputColdWater() && !phase.inputAuxiliar()
        && !phase.inputT1() && !phase.inputT2() && !phase.inputT3()) {
        phase.setInputColdWater(true);
    }
    // Dosages are added in channel order, not file order: dosage 5 followed by dosage 2 in the
    // file are added as 2, then 5.
    for (int number = 1; number <= dosageChannels; ++number) {
        const DosageSlot &slot = channels[number];
        if (slot.filled)
            phase.addDosage(number, slot.delay, slot.start, slot.time);
    }
    return true;
}

// Resets every table field by feeding it empty text in program format, so phase_name becomes empty
// rather than the file name; comments and dosages are left as they are.
void clearPhaseValues(Phase &phase) {
    const PhaseFormat inProgram;
    for (const PhaseElement &element : phaseElements)
        element.read(phase, QString(), inProgram);
}

// The name comes from the caller, not from the name attribute that writeProgram stores. Every
// other attribute is set only when present, so a missing one keeps the Program's own value, and
// favorite is reset to 0 whatever the file says.
void readProgramHeader(const QXmlStreamAttributes &attributes, Program &program,
                       const QString &name) {
    program.setName(name);
    const QLatin1String temperature("temperature");
    if (attributes.hasAttribute(temperature))
        program.setTemperature(intAttribute(attributes, temperature));
    const QLatin1String id("id");
    if (attributes.hasAttribute(id))
        program.setId(intAttribute(attributes, id));
    const QLatin1String price("price");
    if (attributes.hasAttribute(price))
        program.setPrice(readReal(attributes.value(price).toString()));
    const QLatin1String programType("program_type");
    if (attributes.hasAttribute(programType))
        program.setProgramType(readEnum(attributes.value(programType), L::programTypes));
    const QLatin1String comments("comments");
    if (attributes.hasAttribute(comments))
        program.setComments(attributes.value(comments).toString());
    program.setFavorite(0);
}

// Reports the failure first, then the path it concerns.
void reportWriteFailure(const QString &path) {
    XmlFile::diagnostic("Error opening file to write\n");
    XmlFile::diagnosticFileName(path);
}

} // namespace

// The unique_ptr owns the program until the end, so the partly read program is freed when parsing
// fails.
Program *FileManager::readProgram(const QString &path, bool *complete) const {
    const QString name = displayNameFromPath(path);
    auto program = std::make_unique<Program>();
    XmlFile::Input input(path, QLatin1String("program"));
    XmlFile::takePath(input, path, program.get(), "Error reading\n");

    const PhaseFormat inProgram;
    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("program")) {
            // Nothing is skipped after the start tag: in a file without line breaks the next
            // token is already the first phase.
            readProgramHeader(reader.attributes(), *program, name);
        } else if (reader.name() == QLatin1String("phase")) {
            // A phase whose input ends before its end tag is destroyed here and not added to the
            // program.
            auto phase = std::make_unique<Phase>();
            if (readPhaseContent(input, *phase, inProgram))
                program->addPhase(phase.release());
        }
    }

    const bool parsed = input.isComplete();
    if (complete)
        *complete = parsed && input.isOwnKind();
    // On a parse error the caller gets a fresh Program, not the part read so far, and a given
    // complete has already been set to false.
    if (!parsed) {
        XmlFile::diagnostic("XML contains errors\n");
        return new Program;
    }
    return program.release();
}

bool FileManager::writeProgram(const Program *program) const {
    if (!program)
        return false;
    const bool written = XmlFile::save(program->path(), [program](QXmlStreamWriter &writer) {
        writer.writeStartElement(QStringLiteral("program"));
        writer.writeAttribute(QStringLiteral("name"), program->name());
        writer.writeAttribute(QStringLiteral("temperature"), writeInt(program->temperature()));
        writer.writeAttribute(QStringLiteral("id"), writeInt(program->id()));
        // The price is written with writePrice and read back with readReal.
        writer.writeAttribute(QStringLiteral("price"), writePrice(program->price()));
        writer.writeAttribute(
            QStringLiteral("program_type"),
            writeEnum(program->programType(), L::programTypes, L::programTypeFallback));
        // Written to the file, although readProgramHeader ignores it and sets favorite to 0.
        writer.writeAttribute(QStringLiteral("favorite"), writeInt(program->favorite()));
        writer.writeAttribute(QStringLiteral("comments"), program->comments());

        // Program format, so phase_name holds the phase's own name and a water_output of None is
        // written as empty text.
        const PhaseFormat inProgram;
        const QList<Phase *> phases = program->phases();
        for (const Phase *phase : phases) {
            writer.writeStartElement(QStringLiteral("phase"));
            writePhaseContent(writer, *phase, inProgram);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    });
    if (!written)
        reportWriteFailure(program->path());
    return written;
}

// The phase takes its name from the file's display name through the format, not from its
// phase_name text.
Phase *FileManager::readPhase(const QString &path, bool *complete) const {
    PhaseFormat phaseFile;
    phaseFile.phaseFile = true;
    phaseFile.fileName = displayNameFromPath(path);

    auto phase = std::make_unique<Phase>();
    XmlFile::Input input(path, QLatin1String("phase"));
    XmlFile::takePath(input, path, phase.get(), "Error reading\n");

    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        // Only phase start tags matter here, because readPhaseContent consumes everything up to
        // the matching end tag.
        if (!reader.isStartElement() || reader.name() != QLatin1String("phase"))
            continue;
        // A second phase element starts the values afresh; the dosages of both are kept.
        clearPhaseValues(*phase);
        const QLatin1String comments("comments");
        if (reader.attributes().hasAttribute(comments))
            phase->setComments(reader.attributes().value(comments).toString());
        // The result is ignored: a phase cut off by the end of input keeps the values it read but
        // not its dosages.
        readPhaseContent(input, *phase, phaseFile);
    }

    const bool parsed = input.isComplete();
    // One phase cannot hold what two phase elements hold: such a file is not read in full.
    if (complete)
        *complete = parsed && input.isOwnKind() && input.kindElementCount() == 1;
    if (!parsed) {
        XmlFile::diagnostic("XML contains errors\n");
        // As in readProgram, a parse error yields a fresh Phase and frees the partly read one.
        return new Phase;
    }
    return phase.release();
}

bool FileManager::writePhase(const Phase *phase) const {
    if (!phase)
        return false;
    const bool written = XmlFile::save(phase->path(), [phase](QXmlStreamWriter &writer) {
        // fileName stays empty because only reading uses it; phaseFile switches water_output to
        // its phase-file text.
        PhaseFormat phaseFile;
        phaseFile.phaseFile = true;
        writer.writeStartElement(QStringLiteral("phase"));
        // comments is always written, even when empty, while readPhase sets it only when the
        // attribute is present.
        writer.writeAttribute(QStringLiteral("comments"), phase->comments());
        writePhaseContent(writer, *phase, phaseFile);
        writer.writeEndElement();
    });
    if (!written)
        reportWriteFailure(phase->path());
    return written;
}
