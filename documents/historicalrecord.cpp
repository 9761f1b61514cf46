#include "historicalrecord.h"

HistoricalRecord::HistoricalRecord()
    : m_total(new HistoricalCounters)
    , m_partial(new HistoricalCounters) { }

HistoricalRecord::~HistoricalRecord() {
    // Owners call deleteAllErrors() first; whatever is left is not leaked.
    deleteAllErrors();
    delete m_total;
    delete m_partial;
}

void HistoricalRecord::replaceBlock(HistoricalCounters *&held, HistoricalCounters *block,
                                    const HistoricalCounters *other) {
    // The other block is owned already: taking it here would free it twice.
    if (!block || block == held || block == other)
        return;
    delete held;
    held = block;
}

void HistoricalRecord::setTotal(HistoricalCounters *total) {
    replaceBlock(m_total, total, m_partial);
}

void HistoricalRecord::setPartial(HistoricalCounters *partial) {
    replaceBlock(m_partial, partial, m_total);
}

void HistoricalRecord::addError(HistoricalError *error) {
    if (error)
        m_errors.append(error);
}

void HistoricalRecord::deleteAllErrors() {
    qDeleteAll(m_errors);
    m_errors.clear();
}
