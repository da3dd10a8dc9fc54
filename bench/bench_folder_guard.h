#pragma once

// A benchmark's folder that goes with the benchmark however it ends: at the
// end of main, through _Exit halfway, killed or crashed. A small process,
// the benchmark's own program run in a mode of its own, waits for the end of
// the process that started it (the closing of a pipe that only that process
// holds) and then removes the folder with everything in it. It runs in a
// session of its own, so that a terminal's interrupt or a kill of the
// benchmark's process group leaves it to do its work.

#include <QString>

#include <optional>

// Starts the process that removes `folder` once the calling process ends.
// Ends the run with status 1 when it cannot be started.
void benchRemoveFolderAtEnd(const QString &folder);

// When the command line is that process's: waits for the end of the
// process that started it, removes the folder, and answers the exit status;
// otherwise answers nothing at once.
std::optional<int> benchRunFolderRemover(int argc, char **argv);
