#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

// What every file kind shares: the layout of written files and the stream that reads them.
namespace XmlFile {

// Writes the declaration, lets writeBody add the root element, ends the document and replaces
// the file at path in one step: CRLF line ends, 4-blank indentation, UTF-8 without BOM.
// On any failure the file on disk stays as it was and false is returned.
bool save(const QString &path, const std::function<void(QXmlStreamWriter &)> &writeBody);

// A file opened for reading with a stream reader on it. When the file does not open, the
// reader sees an empty input and ends in its premature-end error, as for an empty file.
//
// Given the root element of the reader's kind, it also tells whether the file is of that kind:
// the readers find their elements wherever they stand, so a file of another kind would
// otherwise read as a sparse document of theirs.
class Input
{
public:
    explicit Input(const QString &path, QLatin1String kindRoot = QLatin1String());
    bool isOpen() const { return m_open; }
    QXmlStreamReader &reader() { return m_reader; }
    // Moves to the next token, unless the current one was held back for the caller's loop;
    // false once the input has ended or failed.
    bool next();
    // The text of the element whose start tag is current (empty for an empty element). Stops
    // on the element's end tag; any other token after the text is held for next().
    QString elementText();
    // True when the input was opened and read to its end without an XML error.
    bool isComplete() const { return m_open && !m_reader.hasError(); }
    // True when the root element is no other kind's and the kind's root element appears,
    // wherever it stands (names compared exactly). Meaningful once the input has been read.
    bool isOwnKind() const;
    // How many elements named as the kind's root the input has given so far.
    int kindElementCount() const { return m_kindElements; }

private:
    void noteStartElement();

    QFile m_file;
    QXmlStreamReader m_reader;
    QLatin1String m_kindRoot;
    QString m_root;
    int m_kindElements = 0;
    bool m_open = false;
    bool m_held = false;
};

// Writes a diagnostic line to standard output, as it stands.
void diagnostic(const char *line);

// Every reader's start: the document takes the path when its file opened, otherwise the kind's
// open-failure line is printed and the path stays as constructed.
template<typename Document>
void takePath(const Input &input, const QString &path, Document *document,
              const char *openFailureLine) {
    if (input.isOpen())
        document->setPath(path);
    else
        diagnostic(openFailureLine);
}
// "FileName: %s\n" with characters outside Latin-1 shown as "?".
void diagnosticFileName(const QString &path);

} // namespace XmlFile
