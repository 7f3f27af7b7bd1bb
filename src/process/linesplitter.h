#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// Cuts a stream of raw byte chunks into trimmed, non-empty text lines. CR and LF both end a
// line; a line that is not valid UTF-8 is dropped. Safe to call from any thread.
class LineSplitter final
{
public:
    using Emit = std::function<void(const QString &line)>;

    explicit LineSplitter(Emit emit);
    LineSplitter(const LineSplitter &) = delete;
    LineSplitter &operator=(const LineSplitter &) = delete;

    void feed(QByteArrayView data);
    // Delivers what is left in the buffer as a last line and empties it.
    void flush();

private:
    // Decodes, trims and hands on one line; the caller holds the lock.
    void emitLine(QByteArrayView bytes);

    QByteArray m_buffer;
    std::mutex m_lock;
    const Emit m_emit;
};
