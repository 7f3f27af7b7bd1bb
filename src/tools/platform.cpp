// SPDX-License-Identifier: MIT
#include "tools/platform.h"

#include <QFile>
#include <QStringList>

namespace {

// Maps the text of an os-release file to a family of systems. Off macOS, current() takes a path
// from osReleasePath(), fromOsRelease() reads that file, and fromOsReleaseText() picks out its ID
// and ID_LIKE values for familyOf() to match. A failure on the way ends in OtherLinux instead of
// an error. Nothing is cached, so a further call to current() reads the file again.
const QString kOsRelease = QStringLiteral("/etc/os-release");
const QString kVendorOsRelease = QStringLiteral("/usr/lib/os-release");
const char *const kOsReleaseVariable = "QUORVEL_OS_RELEASE";

// The value of `key` in os-release text, without its shell quotes; empty when absent.
QString valueOf(const QString &text, const QString &key)
{
    // The "=" belongs to the prefix so that a search for ID does not stop at an ID_LIKE= line.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (!line.startsWith(prefix))
            continue;
        QString value = line.sliced(prefix.size());
        // The size check keeps a value that is a single quote character from being cut to a
        // negative length.
        if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
            && value.endsWith(value.front()))
            value = value.sliced(1, value.size() - 2);
        return value;
    }
    return QString();
}

std::optional<Platform::Family> familyOf(const QString &id)
{
    if (id == QLatin1String("debian") || id == QLatin1String("ubuntu"))
        return Platform::Family::Debian;
    if (id == QLatin1String("fedora"))
        return Platform::Family::Fedora;
    if (id == QLatin1String("arch"))
        return Platform::Family::Arch;
    return std::nullopt;
}

} // namespace

Platform::Platform(Family family)
    : m_family(family)
{
}

Platform Platform::current()
{
#ifdef Q_OS_MACOS
    return Platform(Family::MacOS);
#else
    return fromOsRelease(osReleasePath());
#endif
}

QString Platform::osReleasePath()
{
    const QString chosen = qEnvironmentVariable(kOsReleaseVariable);
    if (!chosen.isEmpty())
        return chosen;
    // With neither file present the first path is still returned; opening it then fails and gives
    // OtherLinux.
    if (!QFile::exists(kOsRelease) && QFile::exists(kVendorOsRelease))
        return kVendorOsRelease;
    return kOsRelease;
}

Platform Platform::fromOsRelease(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Platform(Family::OtherLinux);
    return fromOsReleaseText(QString::fromUtf8(file.readAll()));
}

Platform Platform::fromOsReleaseText(const QString &text)
{
    // ID goes first so that it wins over ID_LIKE: "rocky" with "rhel fedora" tries rocky, rhel,
    // then fedora, and gives Fedora.
    QStringList ids{valueOf(text, QStringLiteral("ID"))};
    ids += valueOf(text, QStringLiteral("ID_LIKE")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &id : std::as_const(ids)) {
        if (const std::optional<Family> family = familyOf(id.toLower()))
            return Platform(*family);
    }
    return Platform(Family::OtherLinux);
}

Platform::Family Platform::family() const
{
    return m_family;
}

bool Platform::hasSystemPackages() const
{
    return m_family == Family::Debian || m_family == Family::Fedora || m_family == Family::Arch;
}
