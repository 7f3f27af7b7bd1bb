// SPDX-License-Identifier: MIT
#include "job/stage.h"

#include "base/bytetext.h"

#include <QCoreApplication>

#include <utility>

// Builds the stages a job passes through and the text shown for them. The factories lead to one
// private constructor, so a message comes only with a failure and byte counts only with a model
// download. A stage has no setters: a job moves on by being given a new one. label() and message()
// make their text on each call, so it follows the language installed at that time.
Stage::Stage()
    : Stage(Kind::Queued, {})
{
}

Stage::Stage(Kind kind, UserText message, qint64 received, qint64 total)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_received(received)
    , m_total(total)
{
}

Stage Stage::queued()
{
    return Stage(Kind::Queued, {});
}
Stage Stage::downloading()
{
    return Stage(Kind::Downloading, {});
}
Stage Stage::downloadingModel(qint64 received, qint64 total)
{
    return Stage(Kind::DownloadingModel, {}, received, total);
}
Stage Stage::converting()
{
    return Stage(Kind::Converting, {});
}
Stage Stage::transcribing()
{
    return Stage(Kind::Transcribing, {});
}
Stage Stage::done()
{
    return Stage(Kind::Done, {});
}
Stage Stage::failed(UserText message)
{
    return Stage(Kind::Failed, std::move(message));
}
// Wraps the words as verbatim text and hands them to the other overload, so both kinds of failure
// are stored and compared alike.
Stage Stage::failed(const QString &message)
{
    return failed(UserText::verbatim(message));
}
Stage Stage::cancelled()
{
    return Stage(Kind::Cancelled, {});
}

Stage::Kind Stage::kind() const
{
    return m_kind;
}

QString Stage::message() const
{
    return m_message.text();
}

const UserText &Stage::userText() const
{
    return m_message;
}

qint64 Stage::received() const
{
    return m_received;
}

qint64 Stage::total() const
{
    return m_total;
}

QString Stage::label() const
{
    switch (m_kind) {
    case Kind::Queued:
        return QCoreApplication::translate("Stage", "Waiting\u2026");
    case Kind::Downloading:
        return QCoreApplication::translate("Stage", "Downloading audio\u2026");
    case Kind::DownloadingModel:
        // Without a total there is nothing to set the bytes against, so both figures are left out:
        // downloadingModel(5000000, 0) reads just "Downloading model…".
        if (m_total > 0) {
            //: %1 is the size fetched so far, %2 the model file's whole size ("12 MB of 547 MB")
            return QCoreApplication::translate("Stage", "Downloading model\u2026 %1 of %2")
                .arg(ByteText::megabytes(m_received).text(), ByteText::megabytes(m_total).text());
        }
        return QCoreApplication::translate("Stage", "Downloading model\u2026");
    case Kind::Converting:
        return QCoreApplication::translate("Stage", "Converting to MP3\u2026");
    case Kind::Transcribing:
        return QCoreApplication::translate("Stage", "Transcribing\u2026");
    case Kind::Done:
        //: A job's stage: it has finished and its files are written
        return QCoreApplication::translate("Stage", "Done");
    case Kind::Failed:
        //: A job's stage; %1 is why it failed
        return QCoreApplication::translate("Stage", "Failed: %1").arg(m_message.text());
    case Kind::Cancelled:
        //: A job's stage: the user stopped it
        return QCoreApplication::translate("Stage", "Cancelled");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks a label.
    return {};
}

bool Stage::isActive() const
{
    return isActive(m_kind);
}

bool Stage::isActive(Kind kind)
{
    return kind == Kind::Downloading || kind == Kind::DownloadingModel || kind == Kind::Converting
           || kind == Kind::Transcribing;
}

// A queued job is neither active nor finished, so the negation of one does not imply the other.
bool Stage::isFinished() const
{
    return m_kind == Kind::Done || m_kind == Kind::Failed || m_kind == Kind::Cancelled;
}

// Byte counts take part, so downloadingModel(1, 10) and downloadingModel(2, 10) differ although
// the step is the same; compare kind() where only the step matters.
bool operator==(const Stage &a, const Stage &b)
{
    return a.m_kind == b.m_kind && a.m_received == b.m_received && a.m_total == b.m_total
           && a.m_message.english() == b.m_message.english();
}
