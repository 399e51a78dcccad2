#pragma once
#include <QString>
#include <stdexcept>

// An error raised below the windows: a file that cannot be opened or created,
// a cell that does not read as a date or a number. The windows catch it in one
// place and show its text in the standard error box; the program keeps running.
class TamblorError : public std::runtime_error {
public:
    explicit TamblorError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The messages of a file that cannot be read or written, the same wherever it
// happens: "Nie można otworzyć pliku <path>", "Nie można zapisać pliku <path>".
inline QString CannotOpenFileMessage(const QString& path)
{
    return QString::fromUtf8("Nie można otworzyć pliku ") + path;
}
inline QString CannotCreateFileMessage(const QString& path)
{
    return QString::fromUtf8("Nie można zapisać pliku ") + path;
}
