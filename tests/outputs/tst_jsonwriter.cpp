// SPDX-License-Identifier: MIT
#include "outputs/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Checks the JSON by parsing what the writer returns and comparing values, so key order and
// spacing do not matter. Optional details follow two different rules: a missing language or
// duration is written as null, while a missing probability or an empty word list leaves its key
// out.
class TestJsonWriter final : public QObject
{
    Q_OBJECT

private slots:
    void segmentsWithAndWithoutWords();
    void whatIsNotKnownIsNull();
};

void TestJsonWriter::segmentsWithAndWithoutWords()
{
    OutputContent content;
    content.language = QStringLiteral("de");
    content.duration = 12.5;
    content.engine = QStringLiteral("whisper-cpp");
    content.model = QStringLiteral("small");
    // One word has a probability and one has none, and the second segment has no words, so one
    // document covers both forms of each.
    content.segments = {
        {0.0,
         1.25,
         QStringLiteral("Guten Tag."),
         {{0.0, 0.5, QStringLiteral(" Guten"), 0.75}, {0.5, 1.25, QStringLiteral(" Tag."), std::nullopt}}},
        {1.25, 3.0, QStringLiteral("\u00dcbrigens \"so\"."), {}},
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(JsonWriter::write(content), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The second word has no "probability" key and the second segment no "words" key. The leading
    // blanks of the words must survive.
    const QJsonObject expected{
        {"language", "de"},
        {"duration", 12.5},
        {"engine", "whisper-cpp"},
        {"model", "small"},
        {"segments",
         QJsonArray{
             QJsonObject{
                 {"start", 0.0},
                 {"end", 1.25},
                 {"text", "Guten Tag."},
                 {"words",
                  QJsonArray{QJsonObject{{"start", 0.0}, {"end", 0.5}, {"word", " Guten"}, {"probability", 0.75}},
                             QJsonObject{{"start", 0.5}, {"end", 1.25}, {"word", " Tag."}}}}},
             QJsonObject{{"start", 1.25}, {"end", 3.0}, {"text", QStringLiteral("\u00dcbrigens \"so\".")}},
         }},
    };
    QCOMPARE(document.object(), expected);
}

void TestJsonWriter::whatIsNotKnownIsNull()
{
    OutputContent content;
    content.engine = QStringLiteral("whisper");
    content.model = QStringLiteral("turbo");
    const QJsonObject root = QJsonDocument::fromJson(JsonWriter::write(content)).object();
    // The key must be there with a null in it: a key left out would read as undefined, for which
    // isNull() is false.
    QVERIFY(root.value(u"language").isNull());
    QVERIFY(root.value(u"duration").isNull());
    QCOMPARE(root.value(u"segments").toArray(), QJsonArray());
}

QTEST_APPLESS_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"
