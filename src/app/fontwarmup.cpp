// SPDX-License-Identifier: MIT
#include "app/fontwarmup.h"

#ifdef QUORVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// Starts FcInit() on a thread that the destructor joins.
FontWarmUp::FontWarmUp()
{
#ifdef QUORVEL_HAVE_FONTCONFIG
    m_reader = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    // Without fontconfig no thread was started, and join() would throw.
    if (m_reader.joinable())
        m_reader.join();
}
