#include "app/commandline.h"
#include "app/quorvelapp.h"
#include "process/programarguments.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Help, the version and bad options are answered before a display is needed.
    const CommandLine line = CommandLine::parse(ProgramArguments::fromArgv(argc, argv));
    switch (line.action) {
    case CommandLine::Action::Print:
        std::fputs(line.text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fputs(line.text.toLocal8Bit().constData(), stderr);
        return CommandLine::kBadUsageExitCode;
    case CommandLine::Action::Run:
        break;
    }
    QApplication application(argc, argv);
    return QuorvelApp::run(application, line.files);
}
