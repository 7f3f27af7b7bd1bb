// SPDX-License-Identifier: MIT
#pragma once

#include "tools/tool.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Job;
class ToolLocator;

// Which of the tools in use are missing: those of the engine in use (the run's, else the
// setting's), ffmpeg and yt-dlp. Main thread only.
class ToolCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolCheck)

public:
    // Uses ToolLocator::shared() (built on the first check) unless given a locator, which must
    // then outlive the check.
    explicit ToolCheck(const ToolLocator *locator, QObject *parent = nullptr);
    ~ToolCheck() override;

    // Looks for every tool in use now; emits changed() once the answer is stored. Blocks until
    // the login shell has answered (see whenLocatorReady).
    void check();
    // The tools of the engine in use (EngineTools::inUse(engineInUse())) that the last check did not find.
    const QList<Tool> &missingTools() const;
    // Whether check() has run at least once.
    bool toolsChecked() const;
    // The tools a queued job waits for: those it needs that the last check did not find, in
    // EngineTools::inUse() order. Empty for a job in any other stage and before the first check.
    QList<Tool> missingToolsFor(const Job &job) const;

    // The engine this run names, winning over the setting from the next check on; none
    // follows the setting.
    void setRunEngine(const std::optional<QString> &engine);
    // The run's engine when one was named, else the engine setting. An id of EngineRegistry,
    // not checked against it. Never fails.
    QString engineInUse() const;

    // Asking for the user's locator blocks until the login shell has answered; this calls
    // `callback` once that no longer blocks, without blocking meanwhile.
    const ToolLocator &locator() const;
    void whenLocatorReady(QObject *context, std::function<void()> callback) const;

signals:
    // After every check.
    void changed();
    // After a check whose missing tools differ from the last one's; before changed().
    void missingChanged();

private:
    const ToolLocator *m_locator;
    std::optional<QString> m_runEngine;
    QList<Tool> m_missingTools;
    bool m_toolsChecked = false;
};
