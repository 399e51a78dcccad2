/*
 * Cuts the view at the first Ctrl-Z, then hands out CR-ended lines one at a time, moving a
 * position past each CR and any LF right after it.
 */
#include "base/file_lines.h"

namespace {
constexpr char16_t kCtrlZ = 0x1A;
}

FileLines::FileLines(QStringView text)
    : m_text(text)
{
    const qsizetype end = text.indexOf(QChar(kCtrlZ));
    if (end >= 0)
        m_text = text.left(end);
}

bool FileLines::next(QStringView* line)
{
    if (m_pos >= m_text.size())
        return false;
    qsizetype end = m_text.indexOf(QLatin1Char('\r'), m_pos);
    if (end < 0)
        end = m_text.size();
    *line = m_text.mid(m_pos, end - m_pos);
    // With no CR left, end is the size and m_pos goes one past it, so the next call returns false.
    m_pos = end + 1;
    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
        ++m_pos;
    return true;
}
