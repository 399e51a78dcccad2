/*
 * Collects output bytes in m_buffer up to kBufferSize and hands them on at each flush, either to
 * the FILE stream or to the byte array. ASCII text is copied a byte at a time, while the rest is
 * encoded by Qt.
 */
#include "cli/utf8_writer.h"

void Utf8Writer::write(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // From the first non-ASCII unit on, the whole remainder is encoded at once, so a surrogate
        // pair is never split.
        if (c >= 0x80) {
            // The rare text beyond ASCII (a no-break space, a Polish letter) is
            // left to Qt's encoder, surrogate pairs and all.
            const QByteArray rest = text.mid(i).toUtf8();
            writeAscii(rest.constData(), static_cast<size_t>(rest.size()));
            return;
        }
        put(static_cast<char>(c));
    }
}

void Utf8Writer::writeAscii(const char* text, size_t length)
{
    if (m_buffer.size() + length > kBufferSize)
        flush();
    // A piece longer than the buffer is appended whole and sent out at once, so the vector grows
    // past its reserve only for that moment.
    if (length > kBufferSize) {
        m_buffer.insert(m_buffer.end(), text, text + length);
        flush();
        return;
    }
    m_buffer.insert(m_buffer.end(), text, text + length);
}

void Utf8Writer::spaces(qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        put(' ');
}

void Utf8Writer::flush()
{
    if (m_buffer.empty())
        return;
    if (m_stream) {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_stream);
        // fflush after every write, so the bytes leave the C stream's buffer as well.
        std::fflush(m_stream);
    } else if (m_bytes) {
        m_bytes->append(m_buffer.data(), static_cast<qsizetype>(m_buffer.size()));
    }
    m_buffer.clear();
}
