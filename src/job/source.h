// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// What a job processes: a video link as text, or a local media file.
class Source final
{
public:
    enum class Kind { Url, File };

    static Source url(const QString &link);
    static Source file(const QUrl &fileUrl);

    Kind kind() const;
    bool isUrl() const;
    bool isFile() const;

    // The link text of a url source; empty for a file.
    QString link() const;
    // The file URL of a file source; empty for a link.
    QUrl fileUrl() const;

    // The title a new job starts with: the file name with its extension (the last non-empty
    // path component, so "/some/folder/" gives "folder"), or the link itself.
    QString title() const;

    friend bool operator==(const Source &, const Source &) = default;

private:
    Source(Kind kind, QString link, QUrl fileUrl);

    Kind m_kind;
    QString m_link;
    QUrl m_fileUrl;
    // Worked out once, where the source is made: a folder's files are made on its worker.
    QString m_title;
};
