// SPDX-License-Identifier: MIT
#include "engines/enginetools.h"

#include "engines/engineregistry.h"

// Works out which external programs a setup calls for, starting from the engine's id in the
// registry. The per-job list and the default list are both made from this one, so its order
// carries over to them.
QList<Tool> EngineTools::inUse(const QString &engineId)
{
    QList<Tool> tools;
    if (const std::optional<Engine> engine = EngineRegistry::find(engineId))
        tools.append(engine->tool());
    return tools << Tool::ffmpeg() << Tool::ytdlp();
}

QList<Tool> EngineTools::neededFor(const QString &engineId, bool link)
{
    QList<Tool> needed = inUse(engineId);
    if (!link)
        needed.removeOne(Tool::ytdlp());
    return needed;
}

const QList<Tool> &EngineTools::allCases()
{
    // Filled on the first call and kept from then on; first() needs a registry with at least one
    // engine.
    static const QList<Tool> cases = inUse(EngineRegistry::all().first().id());
    return cases;
}

std::optional<Tool> EngineTools::fromRawValue(const QString &rawValue)
{
    QList<Tool> every{Tool::ffmpeg(), Tool::ytdlp()};
    for (const Engine &engine : EngineRegistry::all())
        every.append(engine.tool());
    for (const Tool &tool : std::as_const(every)) {
        if (tool.rawValue() == rawValue)
            return tool;
    }
    return std::nullopt;
}
