// SPDX-License-Identifier: MIT
#include "engines/unknownengineerror.h"

UnknownEngineError::UnknownEngineError(const QString &id, const QStringList &known)
    // The ids are what the setting and --engine take, so they are listed as they are typed.
    //: %1 is the engine id given; %2 the ids there are, separated by commas
    : UserError(UserText::translate("UnknownEngineError", "Unknown engine \"%1\": use one of %2")
                    .arg(id)
                    .arg(known.join(QStringLiteral(", "))))
{
}
