#include "xmlfile.h"

#include <QBuffer>
#include <QSaveFile>

#include <cstdio>

namespace XmlFile {

bool save(const QString &path, const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QByteArray content;
    {
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writeBody(writer);
        writer.writeEndDocument();
        if (writer.hasError())
            return false;
    }
    // The machines have always been given CRLF files, whatever the platform.
    content.replace("\n", "\r\n");

    if (file.write(content) != content.size())
        return false;
    return file.commit();
}

Input::Input(const QString &path)
    : m_file(path)
{
    m_open = m_file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (m_open)
        m_reader.setDevice(&m_file);
}

bool Input::next()
{
    if (m_held)
        m_held = false;
    else
        m_reader.readNext();
    return !m_reader.atEnd() && !m_reader.hasError();
}

QString Input::elementText()
{
    QString text;
    while (m_reader.readNext() == QXmlStreamReader::Characters)
        text += m_reader.text();
    if (!m_reader.isEndElement())
        m_held = true;
    return text;
}

void diagnostic(const char *line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

void diagnosticFileName(const QString &path)
{
    std::printf("FileName: %s\n", path.toLatin1().constData());
    std::fflush(stdout);
}

} // namespace XmlFile
