// SPDX-License-Identifier: MIT
#pragma once

#include "base/usererror.h"

#include <QString>
#include <QStringList>

// An engine id the registry does not have (a hand-edited settings file, a mistyped option).
// Its message names the id and the known ones: "Unknown engine "foo": use one of whisper,
// whisper-cpp, faster-whisper".
class UnknownEngineError final : public UserError
{
public:
    // For the id `id`, with the registry's ids `known` in its message.
    UnknownEngineError(const QString &id, const QStringList &known);
};
