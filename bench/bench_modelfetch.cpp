// SPDX-License-Identifier: MIT
// The model fetch next to curl: the same 1 GiB file from the same local server, round by round,
// for throughput; and how much resident memory the fetch adds while the file streams to disk.

#include "figure.h"
#include "peakmemory.h"
#include "samples.h"

#include "job/job.h"
#include "job/source.h"
#include "modelserver.h"
#include "pipeline/modelfetch.h"
#include "pipeline/modelstore.h"
#include "pipelinefixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// 1,048,576 bytes, so the MB and MB/s printed here are binary megabytes.
constexpr qint64 kMegabyte = 1024 * 1024;
// Has to stay a multiple of kSliceBytes, since makeFile() writes only whole slices: 1 GiB is 128
// slices of 8 MiB.
constexpr qint64 kFileBytes = 1024 * kMegabyte;
// Written and hashed in slices, so making the file leaves no peak of its own.
constexpr qint64 kSliceBytes = 8 * kMegabyte;
constexpr int kRounds = 3;
constexpr int kCurlWaitMs = 600'000;
constexpr int kFetchWaitMs = 600'000;
// A lower bound, unlike the memory target: if curl reaches 1,000 MB/s, the fetch has to reach
// about 900.
constexpr double kThroughputTarget = 0.9;
constexpr double kMemoryTargetMb = 50;
const QString kFileName = QStringLiteral("ggml-bench.bin");

// The process's resident memory now, in megabytes (VmRSS), or -1 where unknown.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Multiline mode lets ^ match at the start of the VmRSS line in the middle of the text.
    // Without it only the first line could match.
    static const QRegularExpression resident(QStringLiteral("^VmRSS:\\s+(\\d+) kB"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = resident.match(QString::fromLatin1(status.readAll()));
    // The kernel gives the value in kB, so 51,200 becomes 50 MB.
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

// Random bytes, so nothing on the way can take a short cut; returns the SHA-1 in hex.
QByteArray makeFile(const QString &path)
{
    // An empty result means that the file could not be opened or fully written. main() checks for
    // that before it times anything.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray slice(kSliceBytes, Qt::Uninitialized);
    // The fixed seed gives the same bytes, and so the same SHA-1, on every run.
    QRandomGenerator random(1);
    for (qint64 written = 0; written < kFileBytes; written += kSliceBytes) {
        // fillRange counts 32-bit numbers, not bytes: 8 MiB is 2,097,152 of them. They overwrite
        // the whole slice, which is why it can start uninitialized.
        random.fillRange(reinterpret_cast<quint32 *>(slice.data()), slice.size() / qsizetype(sizeof(quint32)));
        hash.addData(slice);
        if (file.write(slice) != slice.size())
            return {};
    }
    return hash.result().toHex();
}

// The arguments are taken by value because the coroutine can be suspended after the caller's
// expression has ended, when references to temporaries would dangle. The task returns nothing, so
// the resulting path goes out through the shared string.
QCoro::Task<> fetch(ModelFile file, QString folder, QUrl base, std::shared_ptr<QString> path)
{
    const auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(QStringLiteral("/bench.wav"))));
    *path = co_await ModelFetch::ensure(job, std::move(file), std::move(folder), std::move(base), {});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir work;
    const QString served = work.filePath(QStringLiteral("served"));
    const QString models = work.filePath(QStringLiteral("models"));
    QDir().mkpath(served);
    QDir().mkpath(models);
    // The size and SHA-1 describe the file just written.
    const ModelFile file{kFileName, kFileBytes, makeFile(QDir(served).filePath(kFileName))};
    ModelServer server(served);
    if (file.sha1.isEmpty() || !server.isRunning()) {
        out << "could not make the file or start the server" << Qt::endl;
        return 1;
    }
    // curl gets the address that ModelStore builds for this file on the same server.
    const QUrl url = ModelStore::fileUrl(server.base(), file);
    const QString curlTarget = work.filePath(QStringLiteral("curl.bin"));
    const QString target = ModelStore::path(models, file);

    // Read after the file is made and the server is up, so what they still hold is part of the
    // baseline and not of the growth.
    const double residentBefore = residentMegabytes();
    std::vector<double> quorvel;
    std::vector<double> curl;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        QProcess process;
        process.start(QStringLiteral("curl"),
                      {QStringLiteral("-sSf"), QStringLiteral("-o"), curlTarget, url.toString()});
        // The old value of ok comes last, so the wait runs even after an earlier round has failed.
        // Put first, it would skip the wait and the clock would stop too early.
        ok = process.waitForFinished(kCurlWaitMs) && process.exitCode() == 0 && ok;
        curl.push_back(double(clock.nsecsElapsed()));
        // Removed after the clock has been read, so deleting 1 GiB is in neither side's time.
        QFile::remove(curlTarget);

        clock.start();
        // Shared with the coroutine, so the string is valid for as long as either side holds it.
        // It stays empty if the fetch does not get to its end, and the comparison with target then
        // fails.
        const auto path = std::make_shared<QString>();
        const PipelineFixture::Outcome<PipelineFixture::Nothing> outcome = PipelineFixture::runToEnd(
            fetch(file, models, server.base(), path), kFetchWaitMs);
        quorvel.push_back(double(clock.nsecsElapsed()));
        ok = !outcome.error && *path == target && ok;
        // Each round has to start without the file in the model folder, or there would be nothing
        // left to download.
        QFile::remove(target);
    }
    // The peak covers the process's whole life, so a setup step that rose above the baseline would
    // show up here as growth.
    const double growth = peakResidentMegabytes() - residentBefore;

    constexpr double kNanosecondsPerSecond = 1e9;
    const double megabytes = double(kFileBytes) / double(kMegabyte);
    // The samples are in nanoseconds: a median of 2,000,000,000 is 2 s, and 1,024 MB in 2 s is 512
    // MB/s.
    const double quorvelRate = megabytes / (Samples::median(quorvel) / kNanosecondsPerSecond);
    const double curlRate = megabytes / (Samples::median(curl) / kNanosecondsPerSecond);
    out << "model fetch of 1 GiB: " << QString::number(quorvelRate, 'f', 0) << " MB/s through Quorvel (SHA-1 checked), "
        << QString::number(curlRate, 'f', 0) << " MB/s by curl" << Qt::endl;

    // AtLeast turns the check round, because here a higher ratio is better.
    const Figure throughput(QStringLiteral("model fetch throughput vs curl"), quorvelRate / curlRate,
                            QStringLiteral("x"), kThroughputTarget, Figure::Limit::AtLeast);
    throughput.print();
    const Figure memory(QStringLiteral("resident memory growth while 1 GiB streams"), growth, QStringLiteral(" MB"),
                        kMemoryTargetMb);
    memory.print();
    if (!ok)
        out << "a fetch or a curl run failed; the figures above are not to be trusted" << Qt::endl;
    return ok && throughput.holds() && memory.holds() ? 0 : 1;
}
