// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

// An engine id the registry does not have (a hand-edited settings file, a mistyped option).
// Its message names the id and the known ones, and is made in the user's language when shown.
class UnknownEngineError final : public std::exception
{
public:
    // For the id `id`, with the registry's ids `known` in its message.
    UnknownEngineError(const QString &id, const QStringList &known);

    // "Unknown engine "foo": use one of whisper, whisper-cpp, faster-whisper", for a sentence
    // made later.
    const UserText &userText() const;
    // The same sentence made now in the installed language.
    QString message() const;
    // The sentence in English as UTF-8, like every error the pipeline passes on.
    const char *what() const noexcept override;

private:
    UserText m_message;
    QByteArray m_utf8;
};
