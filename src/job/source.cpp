// SPDX-License-Identifier: MIT
#include "job/source.h"

#include "base/filesystem.h"

#include <utility>

// Builds a source from either a link or a file URL; the two factories call the private constructor
// and leave the other value empty. The title is initialised last and reads the members, since the
// parameters have been moved from by then.
Source::Source(Kind kind, QString link, QUrl fileUrl)
    : m_kind(kind)
    , m_link(std::move(link))
    , m_fileUrl(std::move(fileUrl))
    // A path typed with a trailing "/" still names its last folder.
    , m_title(m_kind == Kind::File ? FileSystem::lastComponent(m_fileUrl.toLocalFile()) : m_link)
{
}

Source Source::url(const QString &link)
{
    return Source(Kind::Url, link, {});
}

Source Source::file(const QUrl &fileUrl)
{
    return Source(Kind::File, {}, fileUrl);
}

Source::Kind Source::kind() const
{
    return m_kind;
}

bool Source::isUrl() const
{
    return m_kind == Kind::Url;
}

bool Source::isFile() const
{
    return m_kind == Kind::File;
}

QString Source::link() const
{
    return m_link;
}

QUrl Source::fileUrl() const
{
    return m_fileUrl;
}

QString Source::title() const
{
    return m_title;
}
