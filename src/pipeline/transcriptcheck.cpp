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

// The signal's number and the system's name for it ("signal 6: aborted").
UserText signalName(int number)
{
    const char *name = ::strsignal(number);
    if (!name)
        return UserText::translate("TranscriptCheck", "signal %1").arg(QString::number(number));
    QString text = QString::fromLocal8Bit(name);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    //: %1 is a signal's number, %2 the system's name for it ("signal 6: aborted")
    return UserText::translate("TranscriptCheck", "signal %1: %2").arg(QString::number(number)).arg(text);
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
std::optional<UserText> fullDisk(const QString &folder, const UserText &what, qint64 below)
{
    const QStorageInfo storage(folder);
    const qint64 available = storage.bytesAvailable();
    if (!storage.isValid() || available < 0 || available >= below)
        return std::nullopt;
    //: %1 is the job's folder, %2 what went wrong there, %3 where the disk is mounted
    return UserText::translate("TranscriptCheck", "Not enough space in %1: %2 (the disk at %3 is full)")
        .arg(folder)
        .arg(what)
        .arg(storage.rootPath());
}

} // namespace

std::optional<UserText> TranscriptCheck::runFailure(const QString &engine, const ProcessRunner::Exit &exit,
                                                    bool txtWritten, const std::optional<QString> &errorLine,
                                                    const QStringList &lastErrorOutput)
{
    if (exit.bySignal) {
        QStringList quoted;
        for (auto line = lastErrorOutput.crbegin(); line != lastErrorOutput.crend() && quoted.size() < kQuotedLines;
             ++line) {
            if (!isBacktraceLine(*line))
                quoted.prepend(*line);
        }
        if (quoted.isEmpty()) {
            //: %1 is the engine's name, %2 the signal that ended it ("signal 6: aborted")
            return UserText::translate("TranscriptCheck", "%1 crashed (%2)").arg(engine).arg(signalName(exit.status));
        }
        // The program's own lines, quoted as it printed them.
        //: %1 is the engine's name, %2 the signal that ended it, %3 the program's last lines
        return UserText::translate("TranscriptCheck", "%1 crashed (%2); its last lines: %3")
            .arg(engine)
            .arg(signalName(exit.status))
            .arg(quoted.join(QStringLiteral(" | ")));
    }
    if (exit.status == 0 && txtWritten)
        return std::nullopt;
    if (errorLine)
        return UserText::verbatim(*errorLine);
    //: %1 is the engine's name, %2 its exit status
    return UserText::translate("TranscriptCheck", "%1 failed (exit code %2)")
        .arg(engine)
        .arg(QString::number(exit.status));
}

std::optional<UserText> TranscriptCheck::filesFailure(const QString &engine, const QStringList &written,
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
        //: Why a full disk matters here; %1 is a file's name
        const UserText what = UserText::translate("TranscriptCheck", "%1 came out empty").arg(info.fileName());
        if (std::optional<UserText> full = fullDisk(folder, what, kFullDiskBytes))
            return full;
        if (segmentsWithText > 0) {
            //: %1 is the engine's name, %n the segments with text it printed, %2 a file's name
            return UserText::translate("TranscriptCheck", "%1 heard %n segments but wrote an empty %2", nullptr,
                                       segmentsWithText)
                .arg(engine)
                .arg(info.fileName());
        }
        //: %1 is the engine's name, %2 a file's name
        return UserText::translate("TranscriptCheck", "%1 wrote an empty %2").arg(engine).arg(info.fileName());
    }
    // Files written up to the last byte the disk had are cut short.
    //: Why a full disk matters here
    return fullDisk(folder, UserText::translate("TranscriptCheck", "the transcript may be cut short"), 1);
}
