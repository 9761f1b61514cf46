#pragma once

#include "xmlfile.h"

// Follows the content of one element, from its start tag (the current token when the scope is
// made) to its own end tag, whatever nests inside. A scope opened inside another one tells its
// parent when it ends, so that the parent stays in step.
class ElementScope
{
public:
    explicit ElementScope(XmlFile::Input &input)
        : m_input(input) { }
    // A scope for the start element that parent.next() has just given.
    explicit ElementScope(ElementScope &parent)
        : m_input(parent.m_input)
        , m_parent(&parent) { }

    // The next token inside the element; false at its end tag, the end of the input or an error.
    bool next() {
        if (!m_input.next())
            return false;
        const QXmlStreamReader &reader = m_input.reader();
        if (reader.isStartElement()) {
            ++m_depth;
        } else if (reader.isEndElement()) {
            if (m_depth == 0) {
                if (m_parent)
                    --m_parent->m_depth;
                return false;
            }
            --m_depth;
        }
        return true;
    }

    // The text of the start element that next() has just given; nothing after it is lost.
    QString elementText() {
        const QString text = m_input.elementText();
        if (m_input.reader().isEndElement())
            --m_depth;
        return text;
    }

    QXmlStreamReader &reader() { return m_input.reader(); }

private:
    XmlFile::Input &m_input;
    ElementScope *m_parent = nullptr;
    int m_depth = 0;
};
