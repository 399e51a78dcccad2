#pragma once
#include <QByteArray>
#include <QStringView>
#include <cstdio>
#include <vector>

// Writes text as UTF-8 through a buffer of its own, to a stream or into a byte
// array, so a long result goes out as it is made instead of as one text.
class Utf8Writer {
public:
    explicit Utf8Writer(std::FILE* stream) : m_stream(stream) { m_buffer.reserve(kBufferSize); }
    explicit Utf8Writer(QByteArray* bytes) : m_bytes(bytes) { m_buffer.reserve(kBufferSize); }
    ~Utf8Writer() { flush(); }
    Utf8Writer(const Utf8Writer&) = delete;
    Utf8Writer& operator=(const Utf8Writer&) = delete;

    void write(QStringView text);
    void writeAscii(const char* text, size_t length);
    template <size_t N>
    void writeAscii(const char (&text)[N]) { writeAscii(text, N - 1); }
    void put(char c)
    {
        if (m_buffer.size() >= kBufferSize)
            flush();
        m_buffer.push_back(c);
    }
    void spaces(qsizetype count);
    void flush();

private:
    static constexpr size_t kBufferSize = 1 << 16;
    std::FILE* m_stream = nullptr;
    QByteArray* m_bytes = nullptr;
    std::vector<char> m_buffer;
};
