// SPDX-License-Identifier: MIT
#include "pipeline/sha1.h"

#include <QCryptographicHash>
#include <QTest>

class TestSha1 final : public QObject
{
    Q_OBJECT

private slots:
    void digests_data();
    void digests();
    void goesOnAfterAResultAndStartsOverAfterAReset();
};

void TestSha1::digests_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("empty") << QByteArray() << QByteArrayLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("abc") << QByteArrayLiteral("abc") << QByteArrayLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("a megabyte") << QByteArray(
        1024 * 1024, 'q') << QCryptographicHash::hash(QByteArray(1024 * 1024, 'q'), QCryptographicHash::Sha1).toHex();
}

void TestSha1::digests()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, hex);
    Sha1 hash;
    // In two pieces, as a transfer delivers it.
    hash.addData(QByteArrayView(data).first(data.size() / 2));
    // Half the size rounds down: "abc" goes in as 1 and 2 bytes, and the empty input as two empty
    // pieces.
    hash.addData(QByteArrayView(data).sliced(data.size() / 2));
    QCOMPARE(hash.hexResult(), hex);
}

void TestSha1::goesOnAfterAResultAndStartsOverAfterAReset()
{
    Sha1 hash;
    hash.addData("ab");
    QCOMPARE(hash.hexResult(), QCryptographicHash::hash("ab", QCryptographicHash::Sha1).toHex());
    // Adding "c" after a result must give the digest of "abc", so hexResult() may not close the
    // running state.
    hash.addData("c");
    QCOMPARE(hash.hexResult(), QByteArrayLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    hash.reset();
    hash.addData("abc");
    QCOMPARE(hash.hexResult(), QByteArrayLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

QTEST_APPLESS_MAIN(TestSha1)
#include "tst_sha1.moc"
