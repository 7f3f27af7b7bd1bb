// SPDX-License-Identifier: MIT
#include "job/stage.h"

#include <utility>

namespace {

// Model sizes are published in binary megabytes ("547 MB" for 547 MiB).
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / kBytesPerMegabyte) + QStringLiteral(" MB");
}

} // namespace

Stage::Stage()
    : Stage(Kind::Queued, {})
{
}

Stage::Stage(Kind kind, QString message, qint64 received, qint64 total)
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
Stage Stage::failed(const QString &message)
{
    return Stage(Kind::Failed, message);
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
        return QStringLiteral("Waiting\u2026");
    case Kind::Downloading:
        return QStringLiteral("Downloading audio\u2026");
    case Kind::DownloadingModel:
        if (m_total > 0)
            return QStringLiteral("Downloading model\u2026 ") + megabytes(m_received) + QStringLiteral(" of ")
                   + megabytes(m_total);
        return QStringLiteral("Downloading model\u2026");
    case Kind::Converting:
        return QStringLiteral("Converting to MP3\u2026");
    case Kind::Transcribing:
        return QStringLiteral("Transcribing\u2026");
    case Kind::Done:
        return QStringLiteral("Done");
    case Kind::Failed:
        return QStringLiteral("Failed: ") + m_message;
    case Kind::Cancelled:
        return QStringLiteral("Cancelled");
    }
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

bool Stage::isFinished() const
{
    return m_kind == Kind::Done || m_kind == Kind::Failed || m_kind == Kind::Cancelled;
}
