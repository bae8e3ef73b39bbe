// SIGTERM, SIGHUP and SIGINT, handled on the window's thread.
//
// The signal handler itself only writes the signal's number to a pipe (about all a handler may
// safely do); the event loop reads it and calls the handler given here, which may do anything,
// then ends the program as the signal would have.
#pragma once

#include <functional>

// handler runs on the thread that called this, from its event loop. Installing again replaces it.
// A signal the program was started with ignored (nohup, a background job) stays ignored.
void HandleTermSignals(std::function<void(int signo)> handler);
// Ends the process by signo, with its default action (so the parent sees the signal).
[[noreturn]] void EndBySignal(int signo);
