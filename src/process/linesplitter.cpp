// SPDX-License-Identifier: MIT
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

// Bytes can be compared before decoding, since no byte of a multi-byte UTF-8 sequence equals CR or
// LF.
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

// A cut line may end inside a character: the cut moves back to where that character starts,
// so that the kept start still decodes.
QByteArrayView wholeCharacters(QByteArrayView bytes, bool cut)
{
    if (!cut)
        return bytes;
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    constexpr unsigned char kLeadOfTwo = 0xC0;
    constexpr unsigned char kLeadOfThree = 0xE0;
    constexpr unsigned char kLeadOfFour = 0xF0;
    constexpr qsizetype kLongestSequence = 4;
    qsizetype start = bytes.size();
    while (start > 0 && bytes.size() - start < kLongestSequence
           && (static_cast<unsigned char>(bytes[start - 1]) & kContinuationMask) == kContinuation)
        --start;
    if (start == 0)
        return bytes;
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    // The bytes a sequence takes, by its lead byte; 1 for ASCII and for stray bytes.
    const qsizetype length = lead >= kLeadOfFour ? 4 : lead >= kLeadOfThree ? 3 : lead >= kLeadOfTwo ? 2 : 1;
    if (start - 1 + length > bytes.size())
        return bytes.first(start - 1);
    return bytes;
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
    const char *bytes = data.data();
    const qsizetype size = data.size();
    qsizetype lineStart = 0;
    for (qsizetype scan = 0; scan < size; ++scan) {
        if (!isTerminator(bytes[scan]))
            continue;
        const QByteArrayView piece(bytes + lineStart, scan - lineStart);
        // A line that lies whole in this chunk goes out without a copy.
        if (m_buffer.isEmpty() && !m_cut) {
            const bool cut = piece.size() > kMaxLineBytes;
            emitLine(cut ? piece.first(kMaxLineBytes) : piece, cut);
        } else {
            keep(piece);
            emitLine(m_buffer, m_cut);
            // Keeps the memory for the next unfinished line.
            m_buffer.resize(0);
            m_cut = false;
        }
        lineStart = scan + 1;
    }
    keep(QByteArrayView(bytes + lineStart, size - lineStart));
    if (m_buffer.capacity() > kShrinkAboveBytes && m_buffer.size() < m_buffer.capacity() / 4)
        m_buffer.squeeze();
}

void LineSplitter::flush()
{
    const std::lock_guard guard(m_lock);
    if (!m_buffer.isEmpty()) {
        if (std::optional<QString> text = decodeStrictly(wholeCharacters(m_buffer, m_cut))) {
            const QString line = trimmed(std::move(*text), isSpaceOrNewline);
            if (!line.isEmpty())
                m_emit(m_cut ? QString(line).append(kCutMarker) : line);
        }
    }
    m_buffer = QByteArray();
    m_cut = false;
}

void LineSplitter::keep(QByteArrayView bytes)
{
    if (m_cut || bytes.isEmpty())
        return;
    const qsizetype room = kMaxLineBytes - m_buffer.size();
    if (bytes.size() > room) {
        m_buffer.append(bytes.first(room));
        m_cut = true;
        return;
    }
    m_buffer.append(bytes);
}

void LineSplitter::emitLine(QByteArrayView bytes, bool cut)
{
    if (bytes.isEmpty())
        return;
    std::optional<QString> text = decodeStrictly(wholeCharacters(bytes, cut));
    if (!text)
        return;
    const QString line = trimmed(std::move(*text), isHorizontalSpace);
    if (!line.isEmpty())
        m_emit(cut ? QString(line).append(kCutMarker) : line);
}
