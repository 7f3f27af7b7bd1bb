// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The kind of system Quorvel runs on, as far as installing tools goes: which package manager
// has the tools' packages. Read from os-release on Linux, fixed on macOS.
class Platform final
{
public:
    enum class Family { Debian, Fedora, Arch, MacOS, OtherLinux };

    // This machine: MacOS on macOS, else fromOsRelease(osReleasePath()). Never fails; an
    // unreadable or unknown os-release gives OtherLinux.
    static Platform current();
    // The os-release file to read: $QUORVEL_OS_RELEASE when set (a test's own file), else
    // /etc/os-release, else /usr/lib/os-release when only that exists.
    static QString osReleasePath();
    // The family named by the file's ID, else by the first of its ID_LIKE words that is known
    // (Ubuntu and Mint say "debian", Rocky "rhel fedora", Manjaro "arch"). OtherLinux when
    // the file cannot be read or names none.
    static Platform fromOsRelease(const QString &path);
    // The same for the text of an os-release file. Never fails.
    static Platform fromOsReleaseText(const QString &text);
    // A platform of the given family, for the ones Quorvel cannot read from a file.
    explicit Platform(Family family);

    Family family() const;
    // Whether the system's package manager needs the administrator (apt, dnf, pacman), so that
    // Quorvel runs it through pkexec; false on macOS and unknown systems.
    bool hasSystemPackages() const;

private:
    Family m_family;
};
