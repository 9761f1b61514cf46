#include "phaselibrary.h"

#include "documentfolders.h"
#include "filemanager.h"
#include "phase.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <utility>

PhaseLibrary::~PhaseLibrary() {
    deleteAllPhases();
}

void PhaseLibrary::deleteAllPhases() {
    QList<Phase *> phases = std::exchange(m_phases, {});
    // A list given to setPhases may name one phase twice; it is still deleted once.
    std::sort(phases.begin(), phases.end(), std::less<Phase *>());
    phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
    qDeleteAll(phases); // each phase deletes its dosages
}

void PhaseLibrary::reload(const FileManager *fileManager) {
    deleteAllPhases();
    m_unreadFiles.clear();
    if (m_directory.isEmpty())
        return;

    const QString folder = QDir::cleanPath(m_directory);
    // Without QDir::System and QDir::Hidden: no device, pipe or socket (a pipe would block the
    // read), no hidden file. Name filters ignore case unless told otherwise.
    const QDir dir(folder, QStringLiteral("*.phs"), QDir::NoSort, QDir::Files);
    QStringList names = dir.entryList();

    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
        return order != 0 ? order < 0 : a < b;
    });

    const FileManager defaultManager;
    const FileManager *manager = fileManager ? fileManager : &defaultManager;
    m_phases.reserve(names.size());
    for (const QString &name : qAsConst(names)) {
        const QString path = dir.filePath(name);
        bool complete = false;
        Phase *phase = manager->readPhase(path, &complete);
        if (!complete) {
            // What was read of it is no phase that saving could write back in its place.
            delete phase;
            phase = new Phase;
            m_unreadFiles.append(path);
        }
        m_phases.append(phase);
    }
}

bool PhaseLibrary::isUnreadFile(const QString &file) const {
    return std::any_of(m_unreadFiles.begin(), m_unreadFiles.end(), [&](const QString &unread) {
        return DocumentFolders::isSameFile(unread, file);
    });
}

void PhaseLibrary::phaseWrittenTo(const QString &file) {
    m_unreadFiles.erase(std::remove_if(m_unreadFiles.begin(), m_unreadFiles.end(),
                                       [&](const QString &unread) {
                                           return DocumentFolders::isSameFile(unread, file);
                                       }),
                        m_unreadFiles.end());
}
