// SPDX-License-Identifier: MIT
#include "pipeline/filesha1.h"

#include "pipeline/sha1.h"

#include <QFile>
#include <QPromise>
#include <QThreadPool>

#include <openssl/crypto.h>

#include <memory>

namespace {

constexpr qint64 kChunkBytes = 1024 * 1024;
// Two files at a time: enough to keep a disk busy, and the rest of the machine free.
constexpr int kThreads = 2;

QThreadPool &pool()
{
    static QThreadPool threads;
    threads.setMaxThreadCount(kThreads);
    return threads;
}

} // namespace

QFuture<QByteArray> FileSha1::start(const QString &path)
{
    auto promise = std::make_shared<QPromise<QByteArray>>();
    QFuture<QByteArray> future = promise->future();
    promise->start();
    pool().start([promise, path] {
        QFile file(path);
        QByteArray result;
        if (file.open(QIODevice::ReadOnly)) {
            Sha1 hash;
            QByteArray chunk(kChunkBytes, Qt::Uninitialized);
            bool whole = true;
            for (;;) {
                if (promise->isCanceled()) {
                    whole = false;
                    break;
                }
                const qint64 count = file.read(chunk.data(), chunk.size());
                if (count < 0)
                    whole = false;
                if (count <= 0)
                    break;
                hash.addData(QByteArrayView(chunk.constData(), count));
            }
            if (whole)
                result = hash.hexResult();
        }
        // libcrypto keeps state per thread, freed when the thread ends; a pool thread may end
        // only after libcrypto's own clean-up at exit, which then leaves that state behind.
        OPENSSL_thread_stop();
        promise->addResult(result);
        promise->finish();
    });
    return future;
}
