// SPDX-License-Identifier: MIT
#include "tools/platform.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// Checks how Platform derives a system family from the text of an os-release file. The data-driven
// test feeds each sample in twice, directly as text and through a temporary file, and expects the
// same family. The last test points the QUORVEL_OS_RELEASE variable at a file of its own and
// removes it at the end, as it would otherwise affect later lookups in the same process.
class TestPlatform final : public QObject
{
    Q_OBJECT

private slots:
    void familyFromOsRelease_data();
    void familyFromOsRelease();
    void theFileCanBeChosen();
};

void TestPlatform::familyFromOsRelease_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Platform::Family>("family");

    QTest::newRow("Debian 12") << "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                  "VERSION_ID=\"12\"\nID=debian\nHOME_URL=\"https://www.debian.org/\"\n"
                               << Platform::Family::Debian;
    QTest::newRow("Ubuntu") << "NAME=\"Ubuntu\"\nID=ubuntu\nID_LIKE=debian\n" << Platform::Family::Debian;
    // ID_LIKE may hold several words in quotes. linuxmint itself is not known, so the family comes
    // from that list.
    QTest::newRow("Mint, quoted, two likes") << "ID=linuxmint\nID_LIKE=\"ubuntu debian\"\n" << Platform::Family::Debian;
    QTest::newRow("Fedora") << "NAME=\"Fedora Linux\"\nID=fedora\nVERSION_ID=40\n" << Platform::Family::Fedora;
    QTest::newRow("Rocky: the first known like") << "ID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"\n"
                                                 << Platform::Family::Fedora;
    QTest::newRow("Arch") << "NAME=\"Arch Linux\"\nID=arch\n" << Platform::Family::Arch;
    QTest::newRow("Manjaro") << "ID=manjaro\nID_LIKE=arch\n" << Platform::Family::Arch;
    QTest::newRow("single quotes, spaces around") << "  ID='debian'  \n" << Platform::Family::Debian;
    QTest::newRow("ID's own word counts first") << "ID=fedora\nID_LIKE=debian\n" << Platform::Family::Fedora;
    // Neither the ID nor a word of ID_LIKE is known, so the result is OtherLinux and not a
    // failure.
    QTest::newRow("openSUSE") << "ID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"\n"
                              << Platform::Family::OtherLinux;
    // The key has to match as a whole: a search for "ID=" anywhere in the text would find debian
    // here.
    QTest::newRow("a key that only ends in ID") << "VARIANT_ID=debian\nID=nixos\n" << Platform::Family::OtherLinux;
    QTest::newRow("empty") << "" << Platform::Family::OtherLinux;
}

void TestPlatform::familyFromOsRelease()
{
    QFETCH(QString, text);
    QFETCH(Platform::Family, family);
    QCOMPARE(Platform::fromOsReleaseText(text).family(), family);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("os-release"));
    QVERIFY(TestFiles::writeFile(path, text.toUtf8()));
    QCOMPARE(Platform::fromOsRelease(path).family(), family);
}

void TestPlatform::theFileCanBeChosen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("os-release"));
    QVERIFY(TestFiles::writeFile(path, "ID=arch\n"));
    qputenv("QUORVEL_OS_RELEASE", QFile::encodeName(path));
    QCOMPARE(Platform::osReleasePath(), path);
    QCOMPARE(Platform::current().family(), Platform::Family::Arch);
    // A file that cannot be read says nothing about the system.
    qputenv("QUORVEL_OS_RELEASE", QFile::encodeName(dir.filePath(QStringLiteral("missing"))));
    // The previous check gave Arch in the same process, so current() has to read the variable and
    // the file anew and cannot keep its first answer.
    QCOMPARE(Platform::current().family(), Platform::Family::OtherLinux);
    qunsetenv("QUORVEL_OS_RELEASE");
    // With the variable gone the default path applies; only its ending is checked, as the folder
    // may differ.
    QVERIFY(Platform::osReleasePath().endsWith(QLatin1String("/os-release")));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
