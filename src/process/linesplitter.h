// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <mutex>
#include <optional>

// Cuts a stream of raw byte chunks into trimmed, non-empty text lines. CR and LF both end a
// line; a line that is not valid UTF-8 is dropped. A line longer than kMaxLineBytes keeps its
// first kMaxLineBytes (cut back to a whole character) and ends in kCutMarker; the rest of it is
// dropped as it arrives, so a tool that never ends its line costs no more memory than that.
// Safe to call from any thread.
class LineSplitter final
{
public:
    using Emit = std::function<void(const QString &line)>;

    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;
    static constexpr QStringView kCutMarker = u" [\u2026 the rest of this line, over 1 MiB, was left out]";

    explicit LineSplitter(Emit emit);
    LineSplitter(const LineSplitter &) = delete;
    LineSplitter &operator=(const LineSplitter &) = delete;

    void feed(QByteArrayView data);
    // Delivers what is left in the buffer as a last line and empties it.
    void flush();

private:
    // Decodes, trims and hands on one line, marked when it was cut; the caller holds the lock.
    void emitLine(QByteArrayView bytes, bool cut);
    // Adds the start of an unfinished line to the buffer, up to the cap; the caller holds the lock.
    void keep(QByteArrayView bytes);

    QByteArray m_buffer;
    // Whether the line in the buffer has lost bytes to the cap.
    bool m_cut = false;
    std::mutex m_lock;
    const Emit m_emit;
};
