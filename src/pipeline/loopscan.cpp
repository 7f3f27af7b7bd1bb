// SPDX-License-Identifier: MIT
#include "pipeline/loopscan.h"

#include "job/transcripttext.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Thresholds, chosen on the cases in tests/pipeline/tst_loopscan.cpp. A loop an engine falls
// into lasts for dozens of repeats over minutes; people repeat themselves far less.
//
// Consecutive equal lines: a chorus line sung back to back comes some four to six times and a
// "Yes." exchange a few times within seconds, so a loop needs at least eight equal lines whose
// starts span at least half a minute.
constexpr qsizetype kMinRepeatedLines = 8;
constexpr double kMinRepeatedLinesSeconds = 30.0;
// One line that is one phrase over and over: "no, no, no" or a sung "la la la" stay short,
// so the phrase must come at least five times back to back, fill at least forty words (or
// characters, in scripts without spaces) and cover at least half the line. Phrases of up to
// twenty words are tried, enough for a sentence or a Japanese set phrase.
constexpr qsizetype kMinPhraseRepeats = 5;
constexpr qsizetype kMinPhraseWords = 40;
constexpr qsizetype kMaxPhraseWords = 20;
constexpr qsizetype kPhraseCoverageDivisor = 2;

// One word of a line's compared form: where it lies in the folded text, a hash that tells
// most unequal words apart at once, and where its characters lie in the line's own text.
struct Word
{
    qsizetype foldedStart;
    qsizetype foldedLength;
    quint32 hash;
    qsizetype textStart;
};

// A line's compared form: its words case-folded, one space between them. The buffer only ever
// grows, so a scan allocates a few times, not once a line.
struct Folded
{
    std::vector<char16_t> units;
    qsizetype size = 0;
    std::vector<Word> words;

    bool isEmpty() const { return size == 0; }
    QStringView text() const { return QStringView(units.data(), size); }
    QStringView word(qsizetype index) const
    {
        return text().sliced(words[index].foldedStart, words[index].foldedLength);
    }
    bool sameWord(qsizetype a, qsizetype b) const { return words[a].hash == words[b].hash && word(a) == word(b); }
};

// One segment of the transcript, with its place in the list.
struct Line
{
    qsizetype index = 0;
    const TranscriptSegment *segment = nullptr;
    QStringView text;
};

// Scripts written without spaces between words: each character is a word of its own.
bool isWrittenWithoutSpaces(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
        return true;
    default:
        return false;
    }
}

enum class CharClass { Separator, Word, Single, Mark };

CharClass classify(char32_t c)
{
    if (c < 0x80) {
        const bool alphanumeric = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        return alphanumeric ? CharClass::Word : CharClass::Separator;
    }
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return CharClass::Mark;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return isWrittenWithoutSpaces(c) ? CharClass::Single : CharClass::Word;
    default:
        return CharClass::Separator;
    }
}

// The most UTF-16 units the folded form of one unit of text takes: a letter whose folding
// needs a surrogate pair, and the space before a new word.
constexpr qsizetype kFoldedUnitsPerUnit = 3;
constexpr quint32 kHashPrime = 16777619u; // FNV-1a
constexpr quint32 kHashBasis = 2166136261u;

void appendFolded(Folded &folded, char32_t c)
{
    Word &word = folded.words.back();
    const auto put = [&folded, &word](char16_t unit) {
        folded.units[folded.size++] = unit;
        word.hash = (word.hash ^ unit) * kHashPrime;
    };
    if (c < 0x80) {
        put(char16_t(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c));
    } else {
        const char32_t lower = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(lower)) {
            put(QChar::highSurrogate(lower));
            put(QChar::lowSurrogate(lower));
        } else {
            put(char16_t(lower));
        }
    }
    word.foldedLength = folded.size - word.foldedStart;
}

// The line's compared form and where each of its words lies.
void fold(QStringView text, Folded &folded)
{
    folded.size = 0;
    folded.words.clear();
    const auto needed = size_t(text.size() * kFoldedUnitsPerUnit);
    if (folded.units.size() < needed)
        folded.units.resize(needed);
    bool inWord = false;
    bool lastSingle = false;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const CharClass kind = classify(c);
        const bool startsWord = kind == CharClass::Single || (kind == CharClass::Word && (!inWord || lastSingle));
        if (startsWord) {
            if (!folded.words.empty())
                folded.units[folded.size++] = u' ';
            folded.words.push_back(Word{folded.size, 0, kHashBasis, i});
        }
        if (kind == CharClass::Separator) {
            inWord = false;
        } else if (inWord || startsWord) {
            // A mark belongs to the letter before it; a mark with none is dropped.
            appendFolded(folded, c);
            inWord = true;
            if (kind != CharClass::Mark)
                lastSingle = kind == CharClass::Single;
        }
        i += width;
    }
}

class Scanner final
{
public:
    explicit Scanner(const QList<TranscriptSegment> &segments)
        : m_segments(segments)
    {
    }

    void add(const Line &line)
    {
        fold(line.text, m_current);
        if (m_current.isEmpty()) {
            // Music marks and the like say nothing and end a run.
            closeRun();
            m_previous.size = 0;
            return;
        }
        if (m_runLength > 0 && m_current.text() == m_previous.text()) {
            ++m_runLength;
            m_runLast = line;
            return;
        }
        closeRun();
        checkPhrase(line);
        m_runFirst = m_runLast = line;
        m_runLength = 1;
        std::swap(m_previous, m_current);
    }

    std::optional<TranscriptLoop> finish()
    {
        closeRun();
        return std::move(m_worst);
    }

private:
    void offer(TranscriptLoop loop)
    {
        if (!m_worst || loop.repeats() > m_worst->repeats())
            m_worst = std::move(loop);
    }

    // Offers the run that ends here, if it is a loop, and starts over.
    void closeRun()
    {
        const qsizetype length = std::exchange(m_runLength, 0);
        if (length < kMinRepeatedLines)
            return;
        // Start times as the transcript shows them, in whole seconds.
        const double from = std::trunc(m_runFirst.segment->start);
        const double to = std::trunc(m_runLast.segment->start);
        if (!(to - from >= kMinRepeatedLinesSeconds))
            return;
        offer(loopAt(TranscriptLoop::Kind::RepeatedLines, m_runFirst.text.toString(), length, m_runFirst, m_runLast));
    }

    TranscriptLoop loopAt(TranscriptLoop::Kind kind, QString text, qsizetype repeats, const Line &first,
                          const Line &last) const
    {
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < first.index; ++i)
            lineStart += TranscriptText::lineLength(m_segments[i]) + 1;
        return TranscriptLoop(kind, std::move(text), repeats, TranscriptText::clock(first.segment->start),
                              TranscriptText::clock(last.segment->start), first.index, lineStart,
                              TranscriptText::lineLength(*first.segment));
    }

    // The shortest phrase that fills the line as the thresholds ask. Linear: each phrase
    // length looks at every word once.
    void checkPhrase(const Line &line)
    {
        const auto count = qsizetype(m_current.words.size());
        if (count < kMinPhraseWords)
            return;
        const qsizetype longest = std::min(kMaxPhraseWords, count / kMinPhraseRepeats);
        for (qsizetype phrase = 1; phrase <= longest; ++phrase) {
            // The longest stretch where every word equals the one a phrase further on.
            qsizetype bestStart = 0;
            qsizetype bestMatches = 0;
            qsizetype matches = 0;
            for (qsizetype i = 0; i + phrase < count; ++i) {
                matches = m_current.sameWord(i, i + phrase) ? matches + 1 : 0;
                if (matches > bestMatches) {
                    bestMatches = matches;
                    bestStart = i + 1 - matches;
                }
            }
            const qsizetype repeats = (bestMatches + phrase) / phrase;
            const qsizetype covered = repeats * phrase;
            if (repeats >= kMinPhraseRepeats && covered >= kMinPhraseWords
                && covered * kPhraseCoverageDivisor >= count) {
                const qsizetype from = m_current.words[bestStart].textStart;
                const qsizetype to = m_current.words[bestStart + phrase].textStart;
                offer(loopAt(TranscriptLoop::Kind::RepeatedPhrase,
                             line.text.sliced(from, to - from).trimmed().toString(), repeats, line, line));
                return;
            }
        }
    }

    const QList<TranscriptSegment> &m_segments;
    Folded m_current;
    Folded m_previous;
    Line m_runFirst;
    Line m_runLast;
    qsizetype m_runLength = 0;
    std::optional<TranscriptLoop> m_worst;
};

} // namespace

std::optional<TranscriptLoop> LoopScan::find(const QList<TranscriptSegment> &segments)
{
    Scanner scanner(segments);
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const TranscriptSegment &segment = segments[index];
        scanner.add(Line{index, &segment, QStringView(segment.text).trimmed()});
    }
    return scanner.finish();
}

QCoro::Task<std::optional<TranscriptLoop>> LoopScan::scan(QList<TranscriptSegment> segments)
{
    if (segments.size() <= kInlineSegments)
        co_return find(segments);

    auto promise = std::make_shared<QPromise<std::optional<TranscriptLoop>>>();
    QFuture<std::optional<TranscriptLoop>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, segments]() {
        promise->addResult(find(segments));
        promise->finish();
    });
    std::optional<TranscriptLoop> loop = co_await future;
    co_return loop;
}
