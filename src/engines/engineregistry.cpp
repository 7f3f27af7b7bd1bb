// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"

#include "engines/fasterwhisperengine.h"
#include "engines/unknownengineerror.h"
#include "engines/whispercppengine.h"
#include "engines/whisperengine.h"
#include "tools/toollocator.h"

#include <algorithm>

// Builds the engine list on the first call and answers each lookup by walking it from the front,
// so an earlier engine wins over a later one that also matches. Lookups hand out copies, which are
// cheap because an Engine is only a pointer to its descriptor; the descriptors must therefore
// outlive the copies too. An empty result means no match, and require() alone turns that into an
// exception.
const QList<Engine> &EngineRegistry::all()
{
    // The registration: one line per engine, in the picker's order.
    static const QList<Engine> engines = {
        Engine(WhisperEngine::descriptor()),
        Engine(WhisperCppEngine::descriptor()),
        Engine(FasterWhisperEngine::descriptor()),
    };
    return engines;
}

QStringList EngineRegistry::ids()
{
    QStringList ids;
    for (const Engine &engine : all())
        ids.append(engine.id());
    return ids;
}

std::optional<Engine> EngineRegistry::find(const QString &id)
{
    const QList<Engine> &engines = all();
    const auto found = std::find_if(engines.cbegin(), engines.cend(),
                                    [&id](const Engine &engine) { return engine.id() == id; });
    if (found == engines.cend())
        return std::nullopt;
    return *found;
}

Engine EngineRegistry::require(const QString &id)
{
    const std::optional<Engine> engine = find(id);
    if (!engine)
        throw UnknownEngineError(id, ids());
    return *engine;
}

std::optional<Engine> EngineRegistry::forTool(const Tool &tool)
{
    const QList<Engine> &engines = all();
    const auto found = std::find_if(engines.cbegin(), engines.cend(),
                                    [&tool](const Engine &engine) { return engine.tool() == tool; });
    if (found == engines.cend())
        return std::nullopt;
    return *found;
}

std::optional<Engine> EngineRegistry::builtIn(const ToolLocator &locator)
{
    const QList<Engine> &engines = all();
    const auto found = std::find_if(engines.cbegin(), engines.cend(), [&locator](const Engine &engine) {
        // Asks the locator about each engine's program in list order and stops at the first
        // bundled one, so the order of the list decides if several are bundled.
        return locator.isBundled(engine.tool().rawValue());
    });
    if (found == engines.cend())
        return std::nullopt;
    return *found;
}
