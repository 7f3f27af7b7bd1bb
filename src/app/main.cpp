// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "app/fontwarmup.h"
#include "app/graphicalsession.h"
#include "app/quorvelapp.h"
#include "base/translations.h"
#include "process/programarguments.h"
#include "process/standardstreams.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    // Before anything makes a pipe or socket that could take the place of a closed stream.
    StandardStreams::keepOpen();
    // Help, the version and bad options are answered before a display is needed.
    const QStringList arguments = ProgramArguments::fromArgv(argc, argv);
    CommandLine line = CommandLine::parse(arguments);
    if (line.action == EarlyAnswer::Action::Fail) {
        // The refusal in the user's language: its translators need an application object, not
        // a display. The help stays English.
        QCoreApplication refusing(argc, argv);
        Translations::install(refusing);
        line = CommandLine::parse(arguments);
    }
    if (const std::optional<int> answered = line.answer())
        return *answered;
    const FontWarmUp fonts;
    const std::unique_ptr<QApplication> application = GraphicalSession::open(argc, argv);
    // Before the first widget.
    Translations::install(*application);
    return QuorvelApp::run(*application, line.files);
}
