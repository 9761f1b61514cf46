/*
 * Reads and writes a price plan as XML with a Plan root. readPricePlan walks the whole input and
 * hands each Plan start tag it meets to readPlan. readPlan takes the id and comments attributes,
 * then the text elements, and uses readList for the two number lists, all into one PricePlan.
 * writePricePlan builds the same shape back through XmlFile::save and writeList. ValueCodec turns
 * values to and from text in both directions, so reading and writing share one encoding; the
 * reader accepts child elements in any order, while the writer always emits one fixed order.
 */
#include "elementscope.h"
#include "filemanager.h"
#include "priceplan.h"
#include "valuecodec.h"
#include "xmlfile.h"

using namespace ValueCodec;

namespace {

// The numbers of the items named item inside the list element, at any depth.
void readList(ElementScope &body, const QLatin1String &item, PricePlan *plan,
              void (PricePlan::*add)(int)) {
    ElementScope list(body);
    QXmlStreamReader &reader = list.reader();
    while (list.next()) {
        // add is called once for each matching item, so a repeated number is passed to the plan as
        // often as it occurs; other elements inside the list are passed over.
        if (reader.isStartElement() && reader.name() == item)
            (plan->*add)(readInt(list.elementText()));
    }
}

// The plan's values count only inside Plan, a Day only inside DaysOfWeek and a Program only
// inside Programs.
void readPlan(XmlFile::Input &input, PricePlan *plan) {
    QXmlStreamReader &reader = input.reader();
    // The attributes are copied from the Plan start tag before body moves the reader on; a missing
    // attribute leaves the plan's own value in place.
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(QLatin1String("id")))
        plan->setId(readInt(attributes.value(QLatin1String("id")).toString()));
    if (attributes.hasAttribute(QLatin1String("comments")))
        plan->setComments(attributes.value(QLatin1String("comments")).toString());

    ElementScope body(input);
    while (body.next()) {
        // The body ends at the first end tag of a Plan, also that of a Plan nested inside it.
        if (reader.isEndElement() && reader.name() == QLatin1String("Plan"))
            break;
        // End tags other than Plan, text and other tokens carry nothing, and unknown element names
        // fall through every branch below and are ignored.
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        // Each branch just calls a setter, so a repeated element overwrites the value of the
        // earlier one.
        if (name == QLatin1String("IniDate"))
            plan->setIniDate(readDate(body.elementText()));
        else if (name == QLatin1String("EndDate"))
            plan->setEndDate(readDate(body.elementText()));
        else if (name == QLatin1String("IniTime"))
            plan->setIniTime(readTime(body.elementText(), shortTimeFormat()));
        else if (name == QLatin1String("EndTime"))
            plan->setEndTime(readTime(body.elementText(), shortTimeFormat()));
        else if (name == QLatin1String("Price"))
            plan->setPrice(readReal(body.elementText()));
        else if (name == QLatin1String("AbsolutePrice"))
            plan->setAbsolutePrice(readBool(body.elementText()));
        else if (name == QLatin1String("DaysOfWeek"))
            readList(body, QLatin1String("Day"), plan, &PricePlan::addDay);
        else if (name == QLatin1String("Programs"))
            readList(body, QLatin1String("Program"), plan, &PricePlan::addProgram);
    }
}

void writeList(QXmlStreamWriter &w, const QString &name, const QString &item,
               const QList<int> &numbers) {
    // An empty list still yields its wrapper element with no items; the numbers {2, 5} under Day
    // give two Day elements holding the writeInt text of 2 and of 5.
    w.writeStartElement(name);
    for (int number : numbers)
        w.writeTextElement(item, writeInt(number));
    w.writeEndElement();
}

} // namespace

PricePlan *FileManager::readPricePlan(const QString &path, bool *complete) const {
    // The plan is returned even when the file cannot be opened or parsed, so the caller owns it in
    // every case and gets whatever was read before the failure.
    auto *plan = new PricePlan;
    XmlFile::Input input(path, QLatin1String("Plan"));
    XmlFile::takePath(input, path, plan, "Error opening Price plan file\n");

    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        // Every Plan start tag reached here is read into the same plan: later values overwrite
        // earlier ones and list numbers add up.
        if (reader.isStartElement() && reader.name() == QLatin1String("Plan"))
            readPlan(input, plan);
    }
    if (reader.hasError())
        XmlFile::diagnostic("Error reading Price plan file\n");
    // complete may be null; when it is given, it is true only if the input was read to its end and
    // isOwnKind holds.
    if (complete)
        *complete = input.isComplete() && input.isOwnKind();
    return plan;
}

bool FileManager::writePricePlan(const PricePlan *plan) const {
    // A null plan short-circuits before save, so no file is touched and the diagnostic below is
    // still printed.
    const bool written
        = plan && XmlFile::save(plan->path(), [plan](QXmlStreamWriter &w) {
              w.writeStartElement(QStringLiteral("Plan"));
              w.writeAttribute(QStringLiteral("id"), writeInt(plan->id()));
              w.writeAttribute(QStringLiteral("comments"), plan->comments());
              w.writeTextElement(QStringLiteral("IniDate"), writeDate(plan->iniDate()));
              w.writeTextElement(QStringLiteral("EndDate"), writeDate(plan->endDate()));
              // This write order differs from readPlan's branch order, which does no harm because
              // the reader takes the elements in any order.
              writeList(w, QStringLiteral("DaysOfWeek"), QStringLiteral("Day"), plan->daysOfWeek());
              writeList(w, QStringLiteral("Programs"), QStringLiteral("Program"), plan->programs());
              w.writeTextElement(QStringLiteral("Price"), writeReal(plan->price()));
              w.writeTextElement(QStringLiteral("IniTime"),
                                 writeTime(plan->iniTime(), shortTimeFormat()));
              w.writeTextElement(QStringLiteral("EndTime"),
                                 writeTime(plan->endTime(), shortTimeFormat()));
              w.writeTextElement(QStringLiteral("AbsolutePrice"), writeBool(plan->absolutePrice()));
              w.writeEndElement();
          });
    if (!written)
        XmlFile::diagnostic("Error openining PricePlan to write\n");
    return written;
}
