#include "xmlfile.h"

#include <QBuffer>
#include <QSaveFile>

#include <cstdio>

namespace XmlFile {

bool save(const QString &path, const std::function<void(QXmlStreamWriter &)> &writeBody) {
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
    // The writer escapes a carriage return in attributes but puts it raw into element text,
    // where the next read would turn it into a line feed. Only text can hold one here, and in
    // UTF-8 the byte stands for nothing else.
    content.replace('\r', "&#13;");
    // The machines have always been given CRLF files, whatever the platform.
    content.replace("\n", "\r\n");

    if (file.write(content) != content.size())
        return false;
    return file.commit();
}

Input::Input(const QString &path, QLatin1String kindRoot)
    : m_file(path)
    , m_kindRoot(kindRoot) {
    // Not in text mode: the parser normalises line ends itself, and text mode would also drop
    // the 0x0D bytes inside UTF-16 characters.
    m_open = m_file.open(QIODevice::ReadOnly);
    if (!m_open)
        return;
    // An ordinary file of ordinary size is parsed from memory in one piece, which saves the
    // reads in small blocks; anything else (huge, a device) is streamed, so that memory stays
    // bounded by what the parser itself keeps.
    const qint64 wholeReadLimit = 16 * 1024 * 1024;
    if (!m_file.isSequential() && m_file.size() <= wholeReadLimit) {
        m_reader.addData(m_file.readAll());
        m_file.close();
    } else {
        m_reader.setDevice(&m_file);
    }
}

bool Input::next() {
    if (m_held)
        m_held = false;
    else
        m_reader.readNext();
    // Every token reaches the readers through here once, a held one too.
    if (m_reader.isStartElement())
        noteStartElement();
    return !m_reader.atEnd() && !m_reader.hasError();
}

void Input::noteStartElement() {
    const QStringRef name = m_reader.name();
    if (m_root.isNull())
        m_root = name.toString();
    if (name == m_kindRoot)
        ++m_kindElements;
}

bool Input::isOwnKind() const {
    static const QLatin1String kindRoots[] = {
        QLatin1String("program"),           QLatin1String("phase"),
        QLatin1String("program_execution"), QLatin1String("values"),
        QLatin1String("config_washer"),     QLatin1String("Plan"),
        QLatin1String("velmora_config"),
    };
    if (m_kindElements == 0)
        return false;
    for (const QLatin1String &root : kindRoots) {
        if (m_root == root && root != m_kindRoot)
            return false;
    }
    return true;
}

QString Input::elementText() {
    QString text;
    while (m_reader.readNext() == QXmlStreamReader::Characters) {
        const QStringRef piece = m_reader.text();
        // Mostly the only piece: copied at its size. (QStringRef::toString() would share the
        // reader's own buffer, which then copies itself on the next token.)
        if (text.isEmpty())
            text = QString(piece.unicode(), piece.size());
        else
            text += piece;
    }
    if (!m_reader.isEndElement())
        m_held = true;
    return text;
}

void diagnostic(const char *line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

void diagnosticFileName(const QString &path) {
    std::printf("FileName: %s\n", path.toLatin1().constData());
    std::fflush(stdout);
}

} // namespace XmlFile
