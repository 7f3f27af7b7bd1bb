// SPDX-License-Identifier: MIT
#include "process/standardstreams.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

bool StandardStreams::keepOpen()
{
    bool allOpen = true;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is taken, which is this one: the lower ones are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened != stream) {
            if (opened >= 0)
                ::close(opened);
            allOpen = false;
        }
    }
    return allOpen;
}
