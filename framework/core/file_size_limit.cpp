#include "framework/core/file_size_limit.h"

#include <csignal>

void AfxIgnoreFileSizeSignal()
{
    // A handler someone installed on purpose is left to do its work.
    struct sigaction old = {};
    if (sigaction(SIGXFSZ, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}
