// SPDX-License-Identifier: MIT
#include "engines/subtitlearguments.h"
#include "settings/settings.h"

#include <QTest>

class TestSubtitleArguments final : public QObject
{
    Q_OBJECT

private slots:
    void ofEveryChoice_data();
    void ofEveryChoice();
};

void TestSubtitleArguments::ofEveryChoice_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<SubtitleArguments::Dialect>("dialect");
    QTest::addColumn<QStringList>("expected");

    using Dialect = SubtitleArguments::Dialect;
    const QString asMade = Settings::kSubtitlesAsMade.toString();
    QTest::newRow("as made, whisper") << asMade << Dialect::Whisper << QStringList();
    QTest::newRow("as made, whisper.cpp") << asMade << Dialect::WhisperCpp << QStringList();
    // Whisper honours the line width and line count only with word timestamps on, so the three
    // options go together.
    QTest::newRow("short, whisper") << QStringLiteral("short") << Dialect::Whisper
                                    << QStringList{"--word_timestamps", "True", "--max_line_width", "42",
                                                   "--max_line_count",  "2"};
    // whisper.cpp limits the length of a segment with -ml, and -sow makes it split at words. There
    // is no line count to pass.
    QTest::newRow("short, whisper.cpp") << QStringLiteral("short") << Dialect::WhisperCpp
                                        << QStringList{"-ml", "42", "-sow"};
    QTest::newRow("very short, whisper") << QStringLiteral("veryShort") << Dialect::Whisper
                                         << QStringList{"--word_timestamps", "True", "--max_line_width", "32",
                                                        "--max_line_count",  "1"};
    QTest::newRow("very short, whisper.cpp")
        << QStringLiteral("veryShort") << Dialect::WhisperCpp << QStringList{"-ml", "32", "-sow"};
    // An id that is not among the choices ends up like the choice as made: no arguments.
    QTest::newRow("unknown id, whisper") << QStringLiteral("huge") << Dialect::Whisper << QStringList();
}

void TestSubtitleArguments::ofEveryChoice()
{
    QFETCH(QString, id);
    QFETCH(SubtitleArguments::Dialect, dialect);
    QFETCH(QStringList, expected);
    QCOMPARE(SubtitleArguments::of(Settings::subtitleOption(id), dialect), expected);
}

QTEST_GUILESS_MAIN(TestSubtitleArguments)
#include "tst_subtitlearguments.moc"
