// SPDX-License-Identifier: MIT
#include "pipeline/mp3length.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// ffprobe's figure comes from the same count, so only rounding may part them.
constexpr double kAgreement = 0.05;

constexpr qsizetype kId3HeaderBytes = 10;
// The bit in the tag header's flag byte that announces a footer. id3Tag sets it only when it also
// appends one, so flag and bytes agree.
constexpr char kId3FooterFlag = 0x10;

// A tone of `seconds` at the rate and channels asked for, encoded with the conversion stage's
// own encoder arguments, plus `extra` before the output.
bool makeMp3(const QString &path, double seconds, int sampleRate, int channels, const QStringList &extra = {})
{
    QProcess ffmpeg;
    QStringList arguments = {
        QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-y"),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=%1:sample_rate=%2").arg(seconds).arg(sampleRate),
        QStringLiteral("-ac"),
        QString::number(channels),
        QStringLiteral("-vn"),
        QStringLiteral("-c:a"),
        QStringLiteral("libmp3lame"),
        QStringLiteral("-q:a"),
        QStringLiteral("2"),
    };
    // `extra` has to stand before the path, since ffmpeg applies output options to the file named
    // after them.
    arguments << extra << path;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"), arguments);
    // waitForFinished() is false when ffmpeg can't start or runs too long, so the exit code is
    // read only for a process that has ended.
    return ffmpeg.waitForFinished(kLongWaitMs) && ffmpeg.exitCode() == 0 && QFile::exists(path);
}

// Writes an ID3v2 size: four bytes of seven bits each, the highest first, with the top bit clear.
// The loop fills from the last byte back: 2000 is 15 * 128 + 80, so it gives 00 00 0F 50. Bits
// above the 28th are dropped.
QByteArray syncsafe(qint64 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = char(value & 0x7f);
    return bytes;
}

// An ID3v2.4 tag of `bodyBytes` zero padding, with a footer if asked.
QByteArray id3Tag(qint64 bodyBytes, bool footer)
{
    const char flags = footer ? kId3FooterFlag : 0;
    // The length of 5 is given because the version ends in a zero byte, at which a plain C string
    // would stop. The size counts the body alone: with a footer, a body of 100 makes a tag of 120
    // bytes that still says 100.
    const QByteArray header = QByteArray("ID3\x04\x00", 5) + flags + syncsafe(bodyBytes);
    QByteArray tag = header + QByteArray(bodyBytes, '\0');
    // The footer is the header again under the name "3DI": mid(3) takes over its version, flags
    // and size.
    if (footer)
        tag += QByteArray("3DI") + header.mid(3);
    return tag;
}

} // namespace

// Checks Mp3Length::read() on real files from ffmpeg: first against ffprobe on whole files, then
// on files cut short, then on files that must give no length. Each _data() slot fills the table
// from which Qt Test runs the slot of the same name, once per row.
class TestMp3Length final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void agreesWithFfprobe_data();
    void agreesWithFfprobe();
    void aCutMp3HoldsLess_data();
    void aCutMp3HoldsLess();
    void givesNothingWithoutACount_data();
    void givesNothingWithoutACount();

private:
    // Shared by all rows, which write over each other's tone.mp3 and cut.mp3. Nothing may create
    // missing.mp3 here, as its row needs the file to be absent.
    QTemporaryDir m_work;
};

void TestMp3Length::initTestCase()
{
    QVERIFY(m_work.isValid());
}

void TestMp3Length::agreesWithFfprobe_data()
{
    // Values streamed into a row must have their column's exact type, hence 3.0 and not 3 for the
    // seconds.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("extra");
    // The ID3v2 tag that ffmpeg writes by default is in front of all but the last rows.
    QTest::newRow("0.5 s, mono, 44.1 kHz: MPEG-1") << 0.5 << 44100 << 1 << QStringList();
    QTest::newRow("3 s, stereo, 44.1 kHz") << 3.0 << 44100 << 2 << QStringList();
    QTest::newRow("61 s, stereo, 44.1 kHz") << 61.0 << 44100 << 2 << QStringList();
    QTest::newRow("3 s, mono, 48 kHz") << 3.0 << 48000 << 1 << QStringList();
    QTest::newRow("3 s, mono, 22.05 kHz: MPEG-2") << 3.0 << 22050 << 1 << QStringList();
    QTest::newRow("61 s, stereo, 22.05 kHz") << 61.0 << 22050 << 2 << QStringList();
    QTest::newRow("0.5 s, mono, 8 kHz: MPEG-2.5") << 0.5 << 8000 << 1 << QStringList();
    QTest::newRow("3 s, stereo, 8 kHz") << 3.0 << 8000 << 2 << QStringList();
    QTest::newRow("constant bit rate: an Info tag")
        << 3.0 << 44100 << 2 << QStringList{QStringLiteral("-b:a"), QStringLiteral("128k")};
    // Version 0 makes ffmpeg leave the ID3v2 tag out, so the file opens with its first MPEG frame.
    const QStringList noId3 = {QStringLiteral("-id3v2_version"), QStringLiteral("0")};
    QTest::newRow("no ID3v2 tag") << 3.0 << 44100 << 2 << noId3;
    QTest::newRow("no ID3v2 tag, mono, 22.05 kHz") << 3.0 << 22050 << 1 << noId3;
}

void TestMp3Length::agreesWithFfprobe()
{
    QFETCH(double, seconds);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QStringList, extra);
    const QString mp3 = m_work.filePath(QStringLiteral("tone.mp3"));
    QVERIFY(makeMp3(mp3, seconds, sampleRate, channels, extra));
    const double probed = probeDuration(mp3);
    QVERIFY(probed > 0);

    const std::optional<double> length = Mp3Length::read(mp3);
    // A failed QVERIFY returns from the slot, so the value below is read only when there is one.
    QVERIFY(length);
    QVERIFY2(qAbs(*length - probed) < kAgreement,
             qPrintable(QStringLiteral("%1 vs ffprobe's %2").arg(*length).arg(probed)));
}

void TestMp3Length::aCutMp3HoldsLess_data()
{
    // An empty tag stands for the one ffmpeg writes itself. The other rows bring their own, with
    // and without a footer, as a footer adds ten bytes that the tag's size leaves out.
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<double>("keptFraction");
    QTest::newRow("ffmpeg's own ID3v2 tag, half left") << QByteArray() << 0.5;
    QTest::newRow("a tag with a footer, a third left") << id3Tag(100, true) << 1.0 / 3;
    QTest::newRow("a tag without one, a tenth left") << id3Tag(2000, false) << 0.1;
}

// ffprobe goes by the tag alone and so gives a cut MP3 its full length; the bytes the tag
// counts show what is missing.
void TestMp3Length::aCutMp3HoldsLess()
{
    QFETCH(QByteArray, tag);
    QFETCH(double, keptFraction);
    const QString mp3 = m_work.filePath(QStringLiteral("cut.mp3"));
    // With a tag of the row's own, ffmpeg must write none, or the file would start with two.
    const QStringList extra = tag.isEmpty() ? QStringList()
                                            : QStringList{QStringLiteral("-id3v2_version"), QStringLiteral("0")};
    constexpr double kSeconds = 61.0;
    QVERIFY(makeMp3(mp3, kSeconds, 44100, 2, extra));
    if (!tag.isEmpty())
        QVERIFY(writeFile(mp3, tag + readAll(mp3)));
    const std::optional<double> whole = Mp3Length::read(mp3);
    QVERIFY(whole);
    // The uncut file has to agree first, so that a shorter figure later can come only from the
    // cut.
    QVERIFY(qAbs(*whole - probeDuration(mp3)) < kAgreement);

    QFile file(mp3);
    // The fraction is of the whole file, tag included. Half of 61 s expects 30.5 s, and the 3.05 s
    // of tolerance below leaves room for the tag and for frames of uneven size.
    QVERIFY(file.resize(qint64(file.size() * keptFraction)));
    const std::optional<double> left = Mp3Length::read(mp3);
    QVERIFY(left);
    // A tone's frames are all about the same size, so the bytes left tell the seconds left.
    QVERIFY2(qAbs(*left - kSeconds * keptFraction) < kSeconds * 0.05, qPrintable(QString::number(*left)));
}

void TestMp3Length::givesNothingWithoutACount_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("missing") << QStringLiteral("missing.mp3");
    QTest::newRow("empty") << QStringLiteral("empty.mp3");
    QTest::newRow("a WAV") << QStringLiteral("tone.wav");
    QTest::newRow("only an ID3v2 tag") << QStringLiteral("tag only.mp3");
    QTest::newRow("no Xing tag") << QStringLiteral("no xing.mp3");
    QTest::newRow("a count of 0: the trailer failed") << QStringLiteral("zero.mp3");
    QTest::newRow("an ID3v2 tag too large to read past") << QStringLiteral("large tag.mp3");
}

// The file name picks how the file is made. A name without a branch leaves no file, which is what
// "missing.mp3" wants; a new row needs a branch of its own, or it passes merely as another missing
// file.
void TestMp3Length::givesNothingWithoutACount()
{
    QFETCH(QString, fileName);
    const QString path = m_work.filePath(fileName);
    if (fileName == u"empty.mp3") {
        QVERIFY(writeFile(path, {}));
    } else if (fileName == u"tone.wav") {
        QVERIFY(makeAudio(path, 1.0));
    } else if (fileName == u"tag only.mp3") {
        QVERIFY(writeFile(path, id3Tag(100, false)));
    } else if (fileName == u"no xing.mp3") {
        QVERIFY(makeMp3(path, 3.0, 44100, 2, {QStringLiteral("-write_xing"), QStringLiteral("0")}));
    } else if (fileName == u"zero.mp3") {
        QVERIFY(makeMp3(path, 3.0, 44100, 2));
        QByteArray content = readAll(path);
        // The variable bit rate that makeMp3 asks for gives a tag named "Xing"; at a constant rate
        // it would be "Info". The name takes four bytes and the flags four more, so the count
        // starts 8 bytes on.
        const qsizetype xing = content.indexOf("Xing");
        QVERIFY(xing > 0);
        // The frame count follows the name and the flags.
        content.replace(xing + 8, 4, QByteArray(4, '\0'));
        QVERIFY(writeFile(path, content));
    } else if (fileName == u"large tag.mp3") {
        // The MP3 behind the tag is whole and has its count, so only the megabyte of tag in front
        // can be why no length is given.
        QVERIFY(makeMp3(path, 3.0, 44100, 2, {QStringLiteral("-id3v2_version"), QStringLiteral("0")}));
        QVERIFY(writeFile(path, id3Tag(1024 * 1024, false) + readAll(path)));
    }
    const std::optional<double> length = Mp3Length::read(path);
    QVERIFY2(!length, qPrintable(QString::number(length.value_or(0))));
}

QTEST_GUILESS_MAIN(TestMp3Length)
#include "tst_mp3length.moc"
