#pragma once
// The signals that end the program from outside (SIGTERM: a kill or a shutdown; SIGHUP: the
// session went, as at a logout) end it in the same orderly way as Quit, from the event loop.
// The signal handler itself only writes the signal's number into a pipe; the loop reads it.
//
// SIGTERM with a person there: the windows the model runs modal end as by Cancel, an alert that
// is up stays for the person to answer, and then `ask` runs at the loop's top level (the save
// question and the quit). SIGHUP, or a second signal: nobody is there to answer; every modal
// window and alert is closed unanswered and `endWithoutQuestion` runs at the top level (nothing
// is saved: a file is written whole or not at all, and a save in progress is never cut, as the
// loop reads the signal only between events).
#include <functional>

namespace QtEndSignals
{
void install(std::function<void()> ask, std::function<void()> endWithoutQuestion);
// The signals' default handling again; a request not yet carried out is dropped.
void uninstall();
}  // namespace QtEndSignals
