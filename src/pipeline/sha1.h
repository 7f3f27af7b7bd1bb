// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

struct evp_md_ctx_st;

// An incremental SHA-1 over OpenSSL's libcrypto, which uses the processor's SHA instructions:
// about three times QCryptographicHash's speed, enough to hash a model as fast as it arrives.
class Sha1 final
{
public:
    Sha1();
    ~Sha1();
    Sha1(const Sha1 &) = delete;
    Sha1 &operator=(const Sha1 &) = delete;

    // Hashes `data` after everything added so far.
    void addData(QByteArrayView data);
    // Forgets everything added so far.
    void reset();
    // The digest of everything added so far, in lower-case hex; the hash can go on afterwards.
    QByteArray hexResult() const;

private:
    struct Free
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> m_context;
};
