#include "app/commandline.h"
#include "app/quorvelapp.h"
#include "process/programarguments.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    // Help, the version and bad options are answered before a display is needed.
    const CommandLine line = CommandLine::parse(ProgramArguments::fromArgv(argc, argv));
    if (const std::optional<int> answered = line.answer())
        return *answered;
    QApplication application(argc, argv);
    return QuorvelApp::run(application, line.files);
}
