#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class FileManager;
class Phase;

// The phases of the phase folder, read in one pass.
//
// The library owns its phases: reload() and the destructor delete those it holds, with their
// dosages, each distinct phase once. The library is not copyable: a copy would share the phases.
class PhaseLibrary
{
public:
    PhaseLibrary() = default;
    ~PhaseLibrary();
    PhaseLibrary(const PhaseLibrary &) = delete;
    PhaseLibrary &operator=(const PhaseLibrary &) = delete;

    // A copy of the list; the phases in it are the library's own.
    QList<Phase *> phases() const { return m_phases; }
    // Phases left out of the new list are not deleted: the caller deletes what it removed.
    void setPhases(const QList<Phase *> &phases) { m_phases = phases; }

    // The window's library reads DocumentFolders::folderPath(DocumentKind::Phase).
    QString directory() const { return m_directory; }
    void setDirectory(const QString &directory) { m_directory = directory; }

    // Replaces the phases by one phase for each "*.phs" file of the directory (any case of the
    // extension; plain, visible files only), in the order of their lower-case names. A file that
    // cannot be read in full (unreadable, broken, of another kind, more than one phase) still
    // gives its entry: a default phase with an empty path. A missing folder gives no phases.
    void reload(const FileManager *fileManager);
    // The files of the last reload that gave no phase of their own: none may be written over
    // with a library phase, since each holds something else than one phase.
    QStringList unreadFiles() const { return m_unreadFiles; }
    // Whether file exists now and is one of those files, under any spelling or through a link.
    // The name of one that has since been removed is free.
    bool isUnreadFile(const QString &file) const;
    // A library phase was written to file: it holds a phase now, whatever stood there before.
    void phaseWrittenTo(const QString &file);

private:
    void deleteAllPhases();

    QList<Phase *> m_phases;
    QString m_directory;
    QStringList m_unreadFiles;
};
