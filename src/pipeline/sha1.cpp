// SPDX-License-Identifier: MIT
#include "pipeline/sha1.h"

#include <openssl/evp.h>

#include <array>

// Keeps one OpenSSL digest context for the object's life: addData feeds it, and hexResult reads it
// without ending the running hash.
Sha1::Sha1()
    : m_context(EVP_MD_CTX_new())
{
    reset();
}

Sha1::~Sha1() = default;

void Sha1::Free::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

void Sha1::addData(QByteArrayView data)
{
    EVP_DigestUpdate(m_context.get(), data.data(), size_t(data.size()));
}

void Sha1::reset()
{
    // Initialising a used context drops its earlier input, so the constructor and later restarts
    // share this call.
    EVP_DigestInit_ex(m_context.get(), EVP_sha1(), nullptr);
}

QByteArray Sha1::hexResult() const
{
    // Finishing consumes a context, so a copy is finished and this one goes on.
    const std::unique_ptr<evp_md_ctx_st, Free> copy(EVP_MD_CTX_new());
    EVP_MD_CTX_copy_ex(copy.get(), m_context.get());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(copy.get(), digest.data(), &length);
    // Only the first `length` bytes are digest: 20 for SHA-1, giving 40 hex characters.
    return QByteArray(reinterpret_cast<const char *>(digest.data()), qsizetype(length)).toHex();
}
