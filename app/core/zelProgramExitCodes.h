#ifndef OX_APP_CORE_ZELPROGRAMEXITCODES_H
#define OX_APP_CORE_ZELPROGRAMEXITCODES_H

// The program's exit codes, one for each way it ends, so that a script that
// started it can tell them apart.
namespace zelExitCode {

// Every end within its bound (Exit, the window's close, SIGTERM, SIGINT,
// SIGHUP, the main window destroyed from outside), a failed save included.
inline constexpr int kEnded = 0;
// The X server went: the program ended without a window.
inline constexpr int kDisplayLost = 1;
// A word of the command line the program does not take.
inline constexpr int kBadCommandLine = 2;
// Another copy of the edition runs on the same settings.
inline constexpr int kAnotherCopyRuns = 3;
// The end passed its bound (cZelEndBound): what it left undone was said.
inline constexpr int kEndLeftUndone = 4;

}  // namespace zelExitCode

#endif  // OX_APP_CORE_ZELPROGRAMEXITCODES_H
