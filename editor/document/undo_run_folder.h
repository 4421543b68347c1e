#pragma once
// The private folder that holds one run's undo snapshots ("orv3edit-XXXXXX" in the temporary
// folder, readable by its user alone), and the removal of those folders that runs which ended
// without removing theirs (a crash, a kill) left behind.
//
// A folder carries a mark file that its run keeps locked (flock) for as long as the folder is in
// use; the lock goes with the process, however it ends. A folder is taken for a gone run's only
// when it is this user's, named as ours, holds the mark and the mark's lock can be taken: a
// folder of another user, of a run still alive, or without the mark is left alone.
#include <string>

namespace UndoRunFolder
{
// The temporary folder the run folders go into (TMPDIR, else /tmp).
std::string Base();

// Makes a run folder under base with its mark locked; the folder's path, empty when none could
// be made.
std::string Make(const std::string& base);
// Ends the folder's use: unlocks and removes the mark. The caller removes its own files first;
// the folder itself is removed when nothing else is left in it.
void Release(const std::string& folder);

// Removes under base the run folders of this user whose run has ended: their snapshots, the
// snapshot folder, the mark and the folder (anything else in them is kept, and so is the folder
// holding it). The number of folders removed.
int RemoveFoldersOfEndedRuns(const std::string& base);
}  // namespace UndoRunFolder
