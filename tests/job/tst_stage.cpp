// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"
#include "job/stage.h"

#include <QCoreApplication>
#include <QTest>

// Checks the stages a job goes through: the label of each, whether it counts as active or
// finished, and when two of them are equal. Tables drive the label and group checks, one row per
// stage or variant. The last test makes stages first and installs a translator afterwards, which
// shows that a stage keeps its text untranslated and looks up the words when they are read.
class TestStage final : public QObject
{
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void groups_data();
    void groups();
    void equality();
    void madeInTheLanguageShown();
};

void TestStage::label_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("label");

    QTest::newRow("queued") << Stage::queued() << QStringLiteral("Waiting\u2026");
    QTest::newRow("downloading") << Stage::downloading() << QStringLiteral("Downloading audio\u2026");
    QTest::newRow("downloading model") << Stage::downloadingModel() << QStringLiteral("Downloading model\u2026");
    // A megabyte is 1,048,576 bytes here and whole numbers are shown. One byte above 120 MB still
    // reads 120, and 574,041,195 bytes are about 547.4, so 547.
    QTest::newRow("downloading model, 120 of 547 MB") << Stage::downloadingModel(120 * 1024 * 1024 + 1, 574'041'195)
                                                      << QStringLiteral("Downloading model\u2026 120 MB of 547 MB");
    QTest::newRow("converting") << Stage::converting() << QStringLiteral("Converting to MP3\u2026");
    QTest::newRow("transcribing") << Stage::transcribing() << QStringLiteral("Transcribing\u2026");
    QTest::newRow("done") << Stage::done() << QStringLiteral("Done");
    QTest::newRow("failed") << Stage::failed(QStringLiteral("ffmpeg is not installed"))
                            << QStringLiteral("Failed: ffmpeg is not installed");
    // An empty message leaves the prefix with its trailing blank; nothing is trimmed or filled in.
    QTest::newRow("failed, empty message") << Stage::failed(QString()) << QStringLiteral("Failed: ");
    QTest::newRow("cancelled") << Stage::cancelled() << QStringLiteral("Cancelled");
}

void TestStage::label()
{
    QFETCH(Stage, stage);
    QFETCH(QString, label);
    QCOMPARE(stage.label(), label);
    // The ellipsis is one character, never three full stops.
    QVERIFY(!stage.label().contains(QLatin1String("...")));
}

void TestStage::groups_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("finished");

    // Queued belongs to neither group, so a stage that is not active must not be taken for a
    // finished one.
    QTest::newRow("queued") << Stage::queued() << false << false;
    QTest::newRow("downloading") << Stage::downloading() << true << false;
    QTest::newRow("downloading model") << Stage::downloadingModel() << true << false;
    QTest::newRow("converting") << Stage::converting() << true << false;
    QTest::newRow("transcribing") << Stage::transcribing() << true << false;
    QTest::newRow("done") << Stage::done() << false << true;
    QTest::newRow("failed") << Stage::failed(QStringLiteral("x")) << false << true;
    QTest::newRow("cancelled") << Stage::cancelled() << false << true;
}

void TestStage::groups()
{
    QFETCH(Stage, stage);
    QFETCH(bool, active);
    QFETCH(bool, finished);
    QCOMPARE(stage.isActive(), active);
    QCOMPARE(stage.isFinished(), finished);
}

void TestStage::equality()
{
    // A default-made stage is queued, the same as the stage of a new job.
    QCOMPARE(Stage(), Stage::queued());
    QCOMPARE(Stage::failed(QStringLiteral("a")), Stage::failed(QStringLiteral("a")));
    // The message is part of the comparison, so two failures with different reasons differ.
    QVERIFY(Stage::failed(QStringLiteral("a")) != Stage::failed(QStringLiteral("b")));
    // Without a message a failure is still a failure: the kind is compared as well.
    QVERIFY(Stage::failed(QString()) != Stage::cancelled());
    QVERIFY(Stage::failed(QString()) != Stage::done());
    QVERIFY(Stage::done() != Stage::cancelled());
    // The byte counts take part too, so a download that moves on gives a new value.
    QVERIFY(Stage::downloadingModel(1, 2) != Stage::downloadingModel(2, 2));
    QVERIFY(Stage::downloadingModel() != Stage::downloading());
}

void TestStage::madeInTheLanguageShown()
{
    // Made before the translator is there, as a job fails before its row is drawn.
    const Stage failed = Stage::failed(UserText::translate("Test", "not found"));
    const Stage fetching = Stage::downloadingModel(120 * 1024 * 1024, 574'041'195);
    // An entry holds the context, the English source text and its translation. The labels need
    // several contexts at once: the reason comes from Test, the size from ByteText and the words
    // around them from Stage.
    FixedTranslator german({
        {"Test", "not found", QStringLiteral("nicht gefunden")},
        {"ByteText", "%1 MB", QStringLiteral("%1\u00a0MB")},
        {"Stage", "Failed: %1", QStringLiteral("Fehlgeschlagen: %1")},
        {"Stage", "Downloading model\u2026 %1 of %2", QStringLiteral("Modell wird geladen\u2026 %1 von %2")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The texts are read while the translator is installed and compared after it is gone. QCOMPARE
    // leaves the function when it fails, so comparing first could skip the removal.
    const QString failedLabel = failed.label();
    const QString message = failed.message();
    const QString fetchingLabel = fetching.label();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(failedLabel, QStringLiteral("Fehlgeschlagen: nicht gefunden"));
    QCOMPARE(message, QStringLiteral("nicht gefunden"));
    // The no-break space comes from the ByteText entry, so the sizes inside the label were
    // translated as well and not just the words around them.
    QCOMPARE(fetchingLabel, QStringLiteral("Modell wird geladen\u2026 120\u00a0MB von 547\u00a0MB"));
    // What programs read stays English, and a failure is the same whether its words are ours.
    QCOMPARE(failed.userText().english(), QStringLiteral("not found"));
    // One failure was made from translatable text and the other from a plain string. They are
    // equal because the English text is the same.
    QCOMPARE(failed, Stage::failed(QStringLiteral("not found")));
}

// installTranslator needs an application object, which this macro makes without a GUI.
QTEST_GUILESS_MAIN(TestStage)
#include "tst_stage.moc"
