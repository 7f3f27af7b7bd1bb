// SPDX-License-Identifier: MIT
#include "pipeline/transcriptcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cstring>

namespace {

// Less room than this left where a file came out empty means the disk filled up.
constexpr qint64 kFullDiskBytes = 1024 * 1024;
// Files are read this far to find text in them: any cue comes well before.
constexpr qint64 kTextSearchBytes = 64 * 1024;
// What every VTT file begins with, text or not.
constexpr QByteArrayView kVttHeader = "WEBVTT";

QString signalName(int number)
{
    const char *name = ::strsignal(number);
    if (!name)
        return QStringLiteral("signal %1").arg(number);
    QString text = QString::fromLocal8Bit(name);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return QStringLiteral("signal %1: %2").arg(number).arg(text);
}

// A line of the backtrace ggml prints (through gdb when it is installed) before it aborts.
bool isBacktraceLine(const QString &line)
{
    static const QRegularExpression backtrace(QStringLiteral(
        R"(^(#\d+\s|\[Inferior |\[New Thread|\[Thread |Using host libthread_db|0x[0-9a-f]+ in |\d+\t))"));
    return backtrace.match(line).hasMatch();
}

bool holdsText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(kTextSearchBytes).trimmed();
    if (path.endsWith(QStringLiteral(".vtt")) && head.startsWith(kVttHeader))
        head = head.mid(kVttHeader.size()).trimmed();
    return !head.isEmpty();
}

// The message when the disk at `folder` has less than `below` bytes free.
std::optional<QString> fullDisk(const QString &folder, const QString &what, qint64 below)
{
    const QStorageInfo storage(folder);
    const qint64 available = storage.bytesAvailable();
    if (!storage.isValid() || available < 0 || available >= below)
        return std::nullopt;
    return QStringLiteral("Not enough space in %1: %2 (the disk at %3 is full)").arg(folder, what, storage.rootPath());
}

} // namespace

std::optional<QString> TranscriptCheck::runFailure(const QString &engine, const ProcessRunner::Exit &exit,
                                                   bool txtWritten, const std::optional<QString> &errorLine,
                                                   const QStringList &lastErrorOutput)
{
    if (exit.bySignal) {
        QString message = QStringLiteral("%1 crashed (%2)").arg(engine, signalName(exit.status));
        QStringList quoted;
        for (auto line = lastErrorOutput.crbegin(); line != lastErrorOutput.crend() && quoted.size() < kQuotedLines;
             ++line) {
            if (!isBacktraceLine(*line))
                quoted.prepend(*line);
        }
        if (!quoted.isEmpty())
            message += QStringLiteral("; its last lines: ") + quoted.join(QStringLiteral(" | "));
        return message;
    }
    if (exit.status == 0 && txtWritten)
        return std::nullopt;
    return errorLine.value_or(engine + QStringLiteral(" failed (exit code %1)").arg(exit.status));
}

std::optional<QString> TranscriptCheck::filesFailure(const QString &engine, const QStringList &written,
                                                     int segmentsWithText, const QString &folder)
{
    // Audio with no speech gives an empty TXT and SRT, but the VTT still holds its header.
    const bool allEmpty = std::all_of(written.cbegin(), written.cend(),
                                      [](const QString &path) { return QFileInfo(path).size() == 0; });
    for (const QString &path : written) {
        const QFileInfo info(path);
        const bool noBytes = info.size() == 0 && (allEmpty || path.endsWith(QStringLiteral(".vtt")));
        if (!noBytes && (segmentsWithText == 0 || holdsText(path)))
            continue;
        const QString what = QStringLiteral("%1 came out empty").arg(info.fileName());
        if (const std::optional<QString> full = fullDisk(folder, what, kFullDiskBytes))
            return full;
        if (segmentsWithText > 0) {
            return QStringLiteral("%1 heard %2 segments but wrote an empty %3")
                .arg(engine)
                .arg(segmentsWithText)
                .arg(info.fileName());
        }
        return QStringLiteral("%1 wrote an empty %2").arg(engine, info.fileName());
    }
    // Files written up to the last byte the disk had are cut short.
    return fullDisk(folder, QStringLiteral("the transcript may be cut short"), 1);
}
