#pragma once
// A limit on file sizes (ulimit -f) makes the system kill a program whose write passes it, by
// SIGXFSZ, unless the program ignores that signal: then the write fails with EFBIG, which every
// write of the framework checks and reports as a failed write. Saving ignores the signal, so that
// a save under a limit fails as a full disk does and nothing the user has is lost.
void AfxIgnoreFileSizeSignal();
