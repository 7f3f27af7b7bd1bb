#include "process/linesplitter.h"

#include <QChar>
#include <QStringDecoder>

#include <utility>

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char16_t kTab = u'\t';
constexpr char16_t kNextLine = u'\u0085';
// Once a long line has gone, give its memory back rather than keep a huge buffer for short ones.
constexpr qsizetype kShrinkAboveBytes = 1024 * 1024;

bool isTerminator(char byte)
{
    return byte == kCarriageReturn || byte == kLineFeed;
}

bool isHorizontalSpace(QChar c)
{
    return c == kTab || c.category() == QChar::Separator_Space;
}

bool isSpaceOrNewline(QChar c)
{
    const char16_t u = c.unicode();
    if (isHorizontalSpace(c) || (u >= u'\n' && u <= u'\r') || u == kNextLine)
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Strict: a BOM is kept as a character, and an invalid or cut-off sequence is an error.
std::optional<QString> decodeStrictly(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

template<typename IsSpace>
QString trimmed(QString text, IsSpace isSpace)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text.at(begin)))
        ++begin;
    while (end > begin && isSpace(text.at(end - 1)))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.sliced(begin, end - begin);
}

} // namespace

LineSplitter::LineSplitter(Emit deliver)
    : m_emit(std::move(deliver))
{
}

void LineSplitter::feed(QByteArrayView data)
{
    const std::lock_guard guard(m_lock);
    if (data.isEmpty())
        return;

    // The buffer holds no terminator between calls, so only the new bytes need scanning.
    qsizetype scan = m_buffer.size();
    m_buffer.append(data);
    qsizetype lineStart = 0;
    const char *bytes = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    for (; scan < size; ++scan) {
        if (!isTerminator(bytes[scan]))
            continue;
        emitLine(QByteArrayView(bytes + lineStart, scan - lineStart));
        lineStart = scan + 1;
    }
    if (lineStart == 0)
        return;
    m_buffer.remove(0, lineStart);
    if (m_buffer.capacity() > kShrinkAboveBytes && m_buffer.size() < m_buffer.capacity() / 4)
        m_buffer.squeeze();
}

void LineSplitter::flush()
{
    const std::lock_guard guard(m_lock);
    if (!m_buffer.isEmpty()) {
        if (std::optional<QString> text = decodeStrictly(m_buffer)) {
            const QString line = trimmed(std::move(*text), isSpaceOrNewline);
            if (!line.isEmpty())
                m_emit(line);
        }
    }
    m_buffer = QByteArray();
}

void LineSplitter::emitLine(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    std::optional<QString> text = decodeStrictly(bytes);
    if (!text)
        return;
    const QString line = trimmed(std::move(*text), isHorizontalSpace);
    if (!line.isEmpty())
        m_emit(line);
}
