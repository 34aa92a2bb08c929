#ifndef OX_BASE_FILES_OUTPUTWRITES_H
#define OX_BASE_FILES_OUTPUTWRITES_H

#include <sys/types.h>

#include <cstddef>

// The one write loop of every output the door (outputDoor.h) hands out, and
// the end of the program that stops such an output where it waits for its
// reader.
//
// An output onto a pipe or a FIFO goes at its reader's pace: a reader that
// stops, or takes a kilobyte a second, holds the thread that writes in the
// kernel for as long as it likes. Once an end of the program has come (an
// end signal, endHasCome), the loop takes an EINTR, or that end met between
// two writes of the loop (a slow reader's part written at each wake), as the
// output's end: the write fails with EINTR, "Interrupted system call", and
// the writer says its own words with that reason. wakeWriters() brings each
// thread sleeping inside such a loop, or inside the door's wait for a FIFO's
// reader, back from that call, and from no other. Before an end every EINTR
// is retried, so that no other signal ends an output; a regular file's
// writes, which the kernel never cuts short, run to their end either way.
//
// A reader that went makes a write fail with EPIPE, "Broken pipe", never
// end the process by SIGPIPE.
namespace ox3::outputWrites {

// Writes all `size` bytes of data to fd: 0, or the errno of the failure
// (EINTR for an end, ENOSPC for a write that takes nothing). Any thread.
int writeAll(int fd, const void* data, std::size_t size);
// One write of a writer's own loop over its bytes, under the same rule:
// the count written, or -1 with errno set. `continuing` for every write of
// the loop after its first.
ssize_t writeStep(int fd, const void* data, std::size_t size, bool continuing);

// An end has come: for the end signals' handler, async-signal-safe.
void endHasCome() noexcept;
bool hasEndCome() noexcept;
// No end is coming any more (the catch of the end signals went): outputs
// are written as before.
void endWithdrawn() noexcept;

// Each thread inside a write loop, or the door's wait for a reader, returns
// from the call it sleeps in. Any thread; the call of a thread elsewhere
// goes on untouched.
void wakeWriters();

// Marks a call of the calling thread that may sleep for a reader: while it
// lives, wakeWriters() reaches the thread, and SIGPIPE is held off it. The
// door's own, nested in a thread as they come.
class cWakeable {
 public:
  cWakeable();
  ~cWakeable();
  cWakeable(const cWakeable&) = delete;
  cWakeable& operator=(const cWakeable&) = delete;
};

}  // namespace ox3::outputWrites

#endif  // OX_BASE_FILES_OUTPUTWRITES_H
