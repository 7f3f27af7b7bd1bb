// SPDX-License-Identifier: MIT
#include "base/translations.h"
#include "cli/climodels.h"
#include "cli/clioptions.h"
#include "cli/clirunner.h"
#include "engines/engineregistry.h"
#include "engines/unknownengineerror.h"
#include "model/appmodel.h"
#include "outputs/outputformats.h"
#include "pipeline/stagingfolder.h"
#include "process/processrunner.h"
#include "process/programarguments.h"
#include "process/standardstreams.h"
#include "process/stopsignals.h"
#include "settings/applicationnames.h"
#include "settings/settings.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <optional>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Before anything makes a pipe or socket that could take the place of a closed stream.
    StandardStreams::keepOpen();
    QCoreApplication application(argc, argv);
    // Before the first message to the user, a refused option's included; the help stays English.
    Translations::install(application);
    // Before the options are read: --vad asks the settings' engine.
    ApplicationNames::apply();
    Settings::registerDefaults();
    const CliOptions options = CliOptions::parse(ProgramArguments::fromArgv(argc, argv), QDir::currentPath());
    if (const std::optional<int> answered = options.answer())
        return *answered;

    const CliRunner::Output output = ::isatty(STDOUT_FILENO) ? CliRunner::Output::Terminal : CliRunner::Output::Lines;
    // The model verbs need no tool: nothing is looked for.
    if (options.modelVerb != CliOptions::ModelVerb::None) {
        CliModels models(options, output, stdout, stderr);
        StopSignals stopSignals(StopSignals::ClosedOutput::Stops);
        QObject::connect(&stopSignals, &StopSignals::received, &models, &CliModels::interrupt);
        QObject::connect(&models, &CliModels::finished, &application, &QCoreApplication::exit);
        models.start();
        return QCoreApplication::exec();
    }

    // The login shell is asked here, before anything starts; there is no window to keep alive.
    const ToolLocator &locator = ToolLocator::shared();
    AppModel model(&locator);
    RunOptions run = options.run;
    // No one is there to ask before a damaged model file is fetched again.
    run.refetchDamagedModel = true;
    model.setRunOptions(run);
    // What a killed run left in the output folder goes now, whatever this run does.
    StagingFolder::removeAbandoned(Settings::outputFolder(options.run.outputDirectory));
    // An engine id from a hand-edited settings file: nothing runs with an engine no one knows.
    if (!EngineRegistry::find(model.engineInUse())) {
        const UnknownEngineError unknown(model.engineInUse(), EngineRegistry::ids());
        //: %1 says which engine id is unknown and which ones there are.
        const QString setting = QCoreApplication::translate("quorvel-cli", "%1 (the engine setting).");
        std::fputs(qPrintable(QStringLiteral("quorvel-cli: ") + setting.arg(unknown.message()) + u'\n'), stderr);
        return EarlyAnswer::kBadUsageExitCode;
    }
    // So with a format id: every job would fail on it.
    if (!options.run.alsoSave) {
        for (const QString &id : Settings::alsoSave()) {
            if (!OutputFormats::find(id)) {
                //: %1 is the stored format id, %2 the formats' ids; "Also save" is the setting's name in the window.
                const QString refused = QCoreApplication::translate(
                    "quorvel-cli", "Unknown format \"%1\": use %2 (the Also save setting), or --format.");
                std::fputs(qPrintable(QStringLiteral("quorvel-cli: ")
                                      + refused.arg(id, OutputFormats::ids().join(QStringLiteral(", "))) + u'\n'),
                           stderr);
                return EarlyAnswer::kBadUsageExitCode;
            }
        }
    }
    const QList<Tool> missing = CliRunner::missingTools(options.inputs, model.engineInUse(), locator);
    if (!missing.isEmpty()) {
        std::fputs(CliRunner::missingToolsMessage(missing, locator).toLocal8Bit().constData(), stderr);
        return CliRunner::kExitMissingTools;
    }

    CliRunner runner(&model, output, options.streamLog, stdout, stderr);
    // A closed output (quorvel-cli … | head -1) stops the run as Ctrl+C does.
    StopSignals stopSignals(StopSignals::ClosedOutput::Stops);
    QObject::connect(&stopSignals, &StopSignals::received, &runner, &CliRunner::interrupt);
    QObject::connect(&runner, &CliRunner::finished, &application, &QCoreApplication::exit);
    // Only from the event loop: the runner may finish at once (every input refused).
    QMetaObject::invokeMethod(
        &runner, [&runner, &options] { runner.start(options.inputs, QDir::currentPath()); }, Qt::QueuedConnection);
    const int status = QCoreApplication::exec();
    // Nothing should run any more; whatever does must not outlive the program.
    ProcessRunner::stopAll();
    return status;
}
