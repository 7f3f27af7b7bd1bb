// SPDX-License-Identifier: MIT
#include "base/accesskey.h"

#include <QTest>

// Checks that AccessKey::removed turns a label with access key marks into the text a person reads,
// running once for each row of the table.
class TestAccessKey final : public QObject
{
    Q_OBJECT

private slots:
    void removed_data();
    void removed();
};

void TestAccessKey::removed_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("read");
    QTest::newRow("first letter") << QStringLiteral("&Save") << QStringLiteral("Save");
    QTest::newRow("inside a word") << QStringLiteral("Check &Again") << QStringLiteral("Check Again");
    // The whole bracketed key goes, not just the ampersand.
    QTest::newRow("added after the word") << QStringLiteral("保存(&S)") << QStringLiteral("保存");
    // The space before the bracket goes too, while the colon stays.
    QTest::newRow("added after a space") << QStringLiteral("Modèle (&M):") << QStringLiteral("Modèle:");
    // A doubled ampersand stands for a real one.
    QTest::newRow("an ampersand") << QStringLiteral("Q&&A &Notes") << QStringLiteral("Q&A Notes");
    QTest::newRow("none") << QStringLiteral("Engine") << QStringLiteral("Engine");
}

void TestAccessKey::removed()
{
    QFETCH(QString, label);
    QFETCH(QString, read);
    QCOMPARE(AccessKey::removed(label), read);
}

QTEST_GUILESS_MAIN(TestAccessKey)
#include "tst_accesskey.moc"
