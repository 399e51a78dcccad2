#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Replaces the file at `path` with `bytes` without ever leaving it half written:
// the bytes go to a temporary file beside it, which is then renamed over the old
// one. Returns false, with any old file left as it was, when the file cannot be
// written: a read-only file (no write permission bit, even for the superuser), a
// folder without write access, a full disk.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Several files that change together (the rate tables and odsetki.ini of one
// update): every file is first written whole beside its target, and only when
// all are written are they put in place, one rename after the other. When one
// cannot be written, no target is touched:
//
//   FileSetReplacement files;
//   files.add(taxPath, taxBytes);
//   files.add(iniPath, iniBytes);
//   files.commit();   // throws naming the file and why; then no file has changed
class FileSetReplacement {
public:
    FileSetReplacement() = default;
    FileSetReplacement(const FileSetReplacement&) = delete;
    FileSetReplacement& operator=(const FileSetReplacement&) = delete;
    ~FileSetReplacement();   // removes the temporaries of a set never committed

    void add(const QString& path, const QByteArray& bytes);
    bool empty() const { return m_files.empty(); }

    // Throws TamblorError "Nie można zapisać pliku „<path>” (<why>); żaden plik
    // nie został zmieniony." when a file cannot be written. A rename that fails
    // after all are written (the folder changed under us) names the files
    // already replaced.
    void commit();

private:
    struct File {
        QString path;
        QByteArray bytes;
        QByteArray temporary;   // encoded name of the written temporary, once written
    };
    void writeTemporary(File& file);
    void removeTemporaries();

    std::vector<File> m_files;
};
