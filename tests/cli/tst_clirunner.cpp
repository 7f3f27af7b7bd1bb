// SPDX-License-Identifier: MIT
#include "cli/clirunner.h"
#include "testfiles.h"
#include "tools/tool.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Checks how the message about missing tools begins, in the singular for one tool and in the
// plural for two. Before the rows run, initTestCase() writes an os-release file and points
// QUORVEL_OS_RELEASE at it, so the advice does not depend on the machine. Each row then gives the
// tools and the words the message must start with.
class TestCliRunner final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingToolsAreCounted_data();
    void missingToolsAreCounted();

private:
    QTemporaryDir m_root;
};

void TestCliRunner::initTestCase()
{
    // A Debian machine, whose install command names the tools in one apt line.
    const QString osRelease = QDir(m_root.path()).filePath(QStringLiteral("os-release"));
    QVERIFY(TestFiles::writeFile(osRelease, "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"));
    qputenv("QUORVEL_OS_RELEASE", osRelease.toLocal8Bit());
}

void TestCliRunner::missingToolsAreCounted_data()
{
    QTest::addColumn<QList<Tool>>("missing");
    QTest::addColumn<QString>("start");
    QTest::newRow("one") << QList<Tool>{Tool::ffmpeg()} << QStringLiteral("Missing tool: ffmpeg. Install it with:\n");
    // The names are joined by QLocale, so the row holds in whatever language the tests run.
    QTest::newRow("two") << QList<Tool>{Tool::ffmpeg(), Tool::ytdlp()}
                         << QStringLiteral("Missing tools: %1. Install them with:\n")
                                .arg(QLocale().createSeparatedList(
                                    {QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")}));
}

void TestCliRunner::missingToolsAreCounted()
{
    QFETCH(QList<Tool>, missing);
    QFETCH(QString, start);
    const ToolLocator locator({m_root.path()}, QProcessEnvironment());
    const QString message = CliRunner::missingToolsMessage(missing, locator);
    // The commands that follow these words are not compared; the message is shown when the check
    // fails.
    QVERIFY2(message.startsWith(start), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestCliRunner)
#include "tst_clirunner.moc"
