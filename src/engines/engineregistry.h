// SPDX-License-Identifier: MIT
#pragma once

#include "engines/engine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ToolLocator;

// The speech-to-text engines Quorvel can drive, in the picker's order, the default engine
// (OpenAI whisper, the engine setting's default) first. The one list of them: the pickers, the
// command line's --engine, the tool lists and the transcription stage all come from it. An
// engine is added by its descriptor and one line in engineregistry.cpp.
class EngineRegistry final
{
public:
    EngineRegistry() = delete;

    // Every engine, default first. Built once; never fails.
    static const QList<Engine> &all();
    // Their ids, in the same order.
    static QStringList ids();
    // The engine with the id `id`; nothing for an id no engine has.
    static std::optional<Engine> find(const QString &id);
    // The engine with the id `id`. Throws UnknownEngineError, naming the id and the known ones,
    // for an id no engine has: no other engine stands in for it.
    static Engine require(const QString &id);
    // The engine whose program is `tool`; nothing for the other tools.
    static std::optional<Engine> forTool(const Tool &tool);
    // The engine whose program came with Quorvel and is there (`locator` finds it in its
    // bundled folder): whisper.cpp, unless the build bundles no engine or its folder lacks
    // the program. Nothing then.
    static std::optional<Engine> builtIn(const ToolLocator &locator);
};
