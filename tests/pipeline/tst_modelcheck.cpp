// SPDX-License-Identifier: MIT
#include "ggmlfiles.h"
#include "pipeline/modelcheck.h"
#include "pipeline/modelverdicts.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace PipelineFixture;

namespace {

using Kind = ModelCheck::Fault::Kind;

// The header of a ggml model is its magic and 11 numbers.
constexpr qsizetype kHeaderBytes = 48;
// The real whisper-cli aborts on a file cut inside these bytes.
constexpr qsizetype kHeaderCut = 44;
// The last tensor of GgmlFiles::wholeModel(): its three numbers, one extent, "tensor.10" and a float.
constexpr qsizetype kLastTensorBytes = 12 + 4 + 9 + 4;
// Seconds a changed file's time is set ahead, so that it differs from the one remembered.
constexpr qint64 kLater = 10;

// The entry describes exactly these bytes, so a file written with them agrees with it in size and
// SHA-1.
ModelFile catalogEntry(const QByteArray &content)
{
    return {QStringLiteral("ggml-tiny.bin"), content.size(),
            QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()};
}

std::optional<ModelCheck::Fault> checked(const QString &path, const ModelFile &file)
{
    const Outcome<std::optional<ModelCheck::Fault>> outcome = runToEnd(ModelCheck::check(path, file));
    // A check that did not finish, failed or gave no value becomes a fault, so tests that expect
    // none fail. It shares its kind with real damage, and only the detail tells them apart.
    if (!outcome.finished || outcome.error || !outcome.value)
        return ModelCheck::Fault{Kind::Damaged, UserText::verbatim(QStringLiteral("the check did not end"))};
    // The outer optional is the outcome's value and the inner one the verdict; an empty result
    // means the model passed.
    return *outcome.value;
}

} // namespace

// Most tests call ModelCheck::structure() on a file directly; the SHA-1 test goes through
// ModelCheck::check() and a remembered fetch. They share one directory but use different file
// names, so none depends on what another left behind.
class TestModelCheck final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCutIsCaught();
    void faultsAreNamed_data();
    void faultsAreNamed();
    void aRealModelAndItsCuts();
    void aFetchedFileIsHeldAgainstItsSha1();
    void aMissingFileCannotBeRead();

private:
    // Lives as long as the test object and removes its files when destroyed.
    QTemporaryDir m_dir;
};

void TestModelCheck::initTestCase()
{
    // Qt Test runs no other test function if this one fails.
    QVERIFY(m_dir.isValid());
    // Set before any test runs, so what is cached under this variable stays out of the user's own
    // cache and goes away with the directory.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))));
}

void TestModelCheck::everyCutIsCaught()
{
    const QByteArray whole = GgmlFiles::wholeModel();
    const QString path = m_dir.filePath(QStringLiteral("cut.bin"));
    QVERIFY(TestFiles::writeFile(path, whole));
    // The whole file has to pass first; otherwise the faults below could come from the model and
    // not from the cut.
    QCOMPARE(ModelCheck::structure(path).has_value(), false);
    // Covers every length from an empty file to one missing only its last byte.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        QVERIFY(TestFiles::writeFile(path, whole.left(length)));
        const std::optional<ModelCheck::Fault> fault = ModelCheck::structure(path);
        // The message carries the length, as the loop would otherwise not tell which cut failed.
        QVERIFY2(fault && fault->kind == Kind::Incomplete, qPrintable(QString::number(length)));
    }
}

void TestModelCheck::faultsAreNamed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<QString>("detail");

    const QByteArray whole = GgmlFiles::wholeModel();
    QTest::newRow("empty") << QByteArray() << true << "it ends inside its header, after 0 bytes";
    QTest::newRow("cut in the header") << whole.left(kHeaderCut) << true << "it ends inside its header, after 44 bytes";
    // All 48 bytes of the header are there, so the next part is the one named.
    QTest::newRow("header alone") << whole.left(kHeaderBytes) << true << "it ends inside its vocabulary";
    // One missing byte costs the whole last tensor, so 10 of 11 remain.
    QTest::newRow("one tensor short") << whole.chopped(1) << true << "it holds 10 of its 11 tensors";
    // At 19 bytes this is also shorter than a header, yet it must not count as incomplete: the
    // magic is judged before the length.
    QTest::newRow("text") << QByteArray("not a model at all\n") << false << "it is not a whisper.cpp model file";
    QByteArray layers = whole;
    // n_audio_layer, after the magic and three numbers.
    layers[20] = '\xff';
    // Offset 20 is the magic and four numbers of 4 bytes each. The lowest byte comes first, so ff
    // 7f reads as 0x7fff, or 32767.
    layers[21] = '\x7f';
    QTest::newRow("absurd layer count") << layers << false << "its header names 32767 and 0 layers";
    // An empty detail stands for no fault, and the `incomplete` value of this row is not read.
    QTest::newRow("whole") << whole << false << QString();
}

void TestModelCheck::faultsAreNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, incomplete);
    QFETCH(QString, detail);
    const QString path = m_dir.filePath(QStringLiteral("named.bin"));
    QVERIFY(TestFiles::writeFile(path, content));
    const std::optional<ModelCheck::Fault> fault = ModelCheck::structure(path);
    QCOMPARE(fault ? fault->detail.english() : QString(), detail);
    if (fault)
        QCOMPARE(fault->kind == Kind::Incomplete, incomplete);
}

void TestModelCheck::aRealModelAndItsCuts()
{
    const QString path = m_dir.filePath(QStringLiteral("real.bin"));
    // The text is empty on success. Otherwise it is the reason shown when the test is skipped, so
    // a machine that cannot make the model does not fail.
    const QString problem = GgmlFiles::makeRealModel(path);
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    // Read before the first cut, because the cuts overwrite this same file.
    const QByteArray whole = TestFiles::readAll(path);
    QCOMPARE(ModelCheck::structure(path).has_value(), false);
    // The tiny model's layout: 4 encoder and 4 decoder layers, 167 tensors.
    QVERIFY(TestFiles::writeFile(path, whole.left(whole.size() / 2)));
    const std::optional<ModelCheck::Fault> half = ModelCheck::structure(path);
    QVERIFY(half && half->kind == Kind::Incomplete);
    // How many tensors fit in half the file is left open; only the total is fixed.
    QVERIFY2(half->detail.english().endsWith(QStringLiteral(" of its 167 tensors")),
             qPrintable(half->detail.english()));
    QVERIFY(TestFiles::writeFile(path, whole.left(kHeaderCut)));
    QCOMPARE(ModelCheck::structure(path)->detail.english(),
             QStringLiteral("it ends inside its header, after 44 bytes"));
    const ModelFile file = catalogEntry(whole);
    // The name comes from the entry, not from the path, which ends in real.bin.
    QCOMPARE(ModelCheck::message(file, *ModelCheck::structure(path)).english(),
             QStringLiteral("The model file ggml-tiny.bin is incomplete (it ends inside its header, after 44 bytes); "
                            "Quorvel will fetch it again"));
}

void TestModelCheck::aFetchedFileIsHeldAgainstItsSha1()
{
    const QByteArray whole = GgmlFiles::wholeModel();
    const ModelFile file = catalogEntry(whole);
    const QString path = m_dir.filePath(QStringLiteral("ggml-tiny.bin"));
    QVERIFY(TestFiles::writeFile(path, whole));
    // Comes after the write, since the file's time is remembered along with the SHA-1.
    ModelVerdicts::rememberFetched(path, file.sha1);
    QCOMPARE(checked(path, file).has_value(), false);

    // The same size with other bytes (and a later time): whole, but not the SHA-1 it was fetched with.
    QByteArray flipped = whole;
    // The last byte lies in the last tensor's float, so size and structure stay as they were and
    // only the checksum can tell.
    flipped[flipped.size() - 1] = '\x01';
    QVERIFY(TestFiles::writeFile(path, flipped));
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    // Two quick writes could leave the same time, and with an equal size the file might then pass
    // for the one remembered.
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(kLater), QFileDevice::FileModificationTime));
    changed.close();
    const std::optional<ModelCheck::Fault> fault = checked(path, file);
    QVERIFY(fault && fault->kind == Kind::Damaged);
    // Also tells this fault from the one checked() returns when a check does not end.
    QCOMPARE(fault->detail.english(), QStringLiteral("its checksum is not the one it was fetched with"));

    // A whole file of another size under the name is the user's own (one more tensor): it is used.
    QVERIFY(TestFiles::writeFile(path, whole + whole.right(kLastTensorBytes)));
    // The file is now 29 bytes longer than the entry says, and the copied tensor keeps its
    // structure whole.
    QCOMPARE(checked(path, file).has_value(), false);
}

void TestModelCheck::aMissingFileCannotBeRead()
{
    const std::optional<ModelCheck::Fault> fault = ModelCheck::structure(m_dir.filePath(QStringLiteral("none.bin")));
    QVERIFY(fault && fault->kind == Kind::Damaged);
    // What follows the colon is the reason for the failure, which may differ between systems.
    QVERIFY2(fault->detail.english().startsWith(QStringLiteral("it cannot be read: ")),
             qPrintable(fault->detail.english()));
}

QTEST_GUILESS_MAIN(TestModelCheck)
#include "tst_modelcheck.moc"
