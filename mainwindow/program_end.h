#pragma once

class Program;

// The end of the program by a signal (SIGTERM, SIGHUP, SIGINT) or by the end of the desktop session:
// the main window closes as the user would close it, so every loaded window saves, but no box is shown
// at all; what would be told goes to standard error and the program ends. A box that is open is
// closed first, as its Cancel would, and the end follows once the handler that showed it has returned.
void EndProgramQuietly(Program& program);

// A session manager's request to save before it ends the session: every loaded window saves its file
// as it does at the exit, in the same order, and stays loaded; failures go to standard error.
void SaveForSessionEnd(Program& program);
