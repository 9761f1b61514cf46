#include "rabcrecord.h"

RabcRecord::~RabcRecord() {
    // Owners call deleteAllEntries() first; whatever is left is not leaked.
    deleteAllEntries();
}

void RabcRecord::addEntry(RabcEntry *entry) {
    if (entry)
        m_entries.append(entry);
}

void RabcRecord::deleteAllEntries() {
    qDeleteAll(m_entries);
    m_entries.clear();
}
