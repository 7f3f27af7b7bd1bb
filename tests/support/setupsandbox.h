// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

#include <memory>
#include <optional>

// A private home, runtime folder and temporary folder per test; the tools and brew live in a
// bin folder that is the locator's whole search path. For the tests of the setup sheet, the
// install script and the terminal: a test class derives from it and calls setUpSandbox() in
// init() and tearDownSandbox() in cleanup().
class SetupSandbox
{
protected:
    SetupSandbox() = default;
    ~SetupSandbox() = default;
    Q_DISABLE_COPY_MOVE(SetupSandbox)

    // Makes the folders and points HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR (0700) and TMPDIR at
    // them, unsets TERMINAL and sets SHELL to /bin/sh; the stand-ins' environment finds the
    // bin folder first. The system is one without a package manager Quorvel knows
    // (setOsRelease() makes it another). A failure fails the running test.
    void setUpSandbox();
    // Puts back every variable setEnvironment changed and removes the folders.
    void tearDownSandbox();

    // Sets (a null value unsets) an environment variable until tearDownSandbox().
    void setEnvironment(const QByteArray &name, const QByteArray &value);
    // The brew stand-in in the bin folder; `knobs` ("NAME=value") go into its environment.
    void addBrew(const QByteArrayList &knobs = {});
    // Debian's way in the bin folder: the pkexec and apt-get stand-ins, and pipx's with
    // `withPipx`; the system becomes a Debian.
    void addDebianTools(bool withPipx);
    // Makes the os-release file Quorvel reads hold `text`.
    void setOsRelease(const QByteArray &text);
    // An executable that exits 0 under each name in the bin folder.
    void addTools(const QStringList &names);
    // A login shell's profile that finds the stand-ins, as a user's own would find brew.
    QString profileWithStandIns() const;

    // Writes `text` to `path`, executable by the owner; false when it cannot.
    static bool makeExecutable(const QString &path, const QByteArray &text = QByteArrayLiteral("#!/bin/sh\nexit 0\n"));
    // The file's text; empty when it cannot be read.
    static QString readText(const QString &path);
    // The permission bits of `path` itself (not a link's target); 0 when it does not exist.
    static mode_t modeOf(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QString m_bin;
    QString m_runtime;
    QString m_temp;
    QString m_record;
    QProcessEnvironment m_childEnvironment;

private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_savedEnvironment;
};
