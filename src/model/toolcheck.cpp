// SPDX-License-Identifier: MIT
#include "model/toolcheck.h"

#include "engines/enginetools.h"
#include "job/job.h"
#include "settings/settings.h"
#include "tools/toollocator.h"

// Stores which tools the last check() could not find and answers from that stored list until the
// next one. The engine in use decides what check() looks for and, in missingToolsFor(), which of
// the missing tools matter to a job.
ToolCheck::ToolCheck(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_locator(locator)
{
}

ToolCheck::~ToolCheck() = default;

void ToolCheck::check()
{
    QList<Tool> missing;
    for (const Tool &tool : EngineTools::inUse(engineInUse())) {
        if (!locator().find(tool.rawValue()))
            missing.append(tool);
    }
    // Compared before the old list is overwritten. A first check that finds everything equals the
    // initial empty list, so it emits changed() alone.
    const bool differs = missing != m_missingTools;
    m_missingTools = missing;
    m_toolsChecked = true;
    if (differs)
        emit missingChanged();
    emit changed();
}

const QList<Tool> &ToolCheck::missingTools() const
{
    return m_missingTools;
}

bool ToolCheck::toolsChecked() const
{
    return m_toolsChecked;
}

QList<Tool> ToolCheck::missingToolsFor(const Job &job) const
{
    if (job.stage().kind() != Stage::Kind::Queued)
        return {};
    const QList<Tool> required = EngineTools::neededFor(engineInUse(), job.source().isUrl());
    QList<Tool> missing;
    for (const Tool &tool : m_missingTools) {
        if (required.contains(tool))
            missing.append(tool);
    }
    return missing;
}

void ToolCheck::setRunEngine(const std::optional<QString> &engine)
{
    // Looks for nothing itself: missingTools() keeps its last answer until check() runs again.
    m_runEngine = engine;
}

QString ToolCheck::engineInUse() const
{
    return m_runEngine.value_or(Settings::engine());
}

const ToolLocator &ToolCheck::locator() const
{
    return m_locator ? *m_locator : ToolLocator::shared();
}

void ToolCheck::whenLocatorReady(QObject *context, std::function<void()> callback) const
{
    // With a locator of its own there is nothing to wait for, so the callback runs before this
    // returns and `context` goes unused.
    if (m_locator)
        callback();
    else
        ToolLocator::whenSharedReady(context, std::move(callback));
}
