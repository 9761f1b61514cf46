#include "documentfolders.h"
#include "filemanager.h"
#include "settings.h"
#include "valuecodec.h"
#include "xmlfile.h"

#include <QDir>
#include <QFileInfo>

using namespace ValueCodec;

Settings *FileManager::readSettings(const QString &path, bool *complete) const {
    auto *settings = new Settings;
    XmlFile::Input input(path);
    if (!input.isOpen()) {
        XmlFile::diagnostic("Error opening Velmora Config file\n");
        settings->setPath(path);
        // First start: the defaults become the file. A file that is there but cannot be read
        // is left as it is; the defaults only serve this run.
        if (!QFileInfo::exists(path))
            writeSettings(settings);
    }

    QXmlStreamReader &reader = input.reader();
    while (input.next()) {
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("temp_celsius"))
            settings->setTempCelsius(readBool(input.elementText()));
        else if (name == QLatin1String("language"))
            settings->setLanguage(readInt(input.elementText()));
        else if (name == QLatin1String("currency"))
            settings->setCurrency(readInt(input.elementText()));
    }
    if (reader.hasError())
        XmlFile::diagnostic("Error parsing Velmora Config file\n");
    if (complete)
        *complete = input.isComplete();
    return settings;
}

bool FileManager::writeSettings(const Settings *settings) const {
    if (!settings)
        return false;
    const auto writeBody = [settings](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("velmora_config"));
        w.writeTextElement(QStringLiteral("temp_celsius"), writeBool(settings->tempCelsius()));
        w.writeTextElement(QStringLiteral("language"), writeInt(settings->language()));
        w.writeTextElement(QStringLiteral("currency"), writeInt(settings->currency()));
        w.writeEndElement();
    };
    if (XmlFile::save(settings->path(), writeBody))
        return true;
    // The settings folder may have been removed while the editor ran: make it and try once more.
    XmlFile::diagnostic("Error opening Config file to write\n");
    QDir().mkpath(DocumentFolders::folderPath(DocumentKind::Settings));
    return XmlFile::save(settings->path(), writeBody);
}
