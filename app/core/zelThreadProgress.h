#ifndef OX_APP_CORE_ZELTHREADPROGRESS_H
#define OX_APP_CORE_ZELTHREADPROGRESS_H

#include <sys/types.h>

#include <optional>
#include <string>

// What the kernel shows of one thread of this process (its files under
// /proc/self/task): whether it sleeps in a call that a signal interrupts (a
// FIFO's open, a write to a full pipe, a poll), and the counts that grow
// while it goes on: the processor time it used and the bytes its reads and
// writes passed. Two readings that differ in a count tell that the thread
// moved between them.
namespace zelThreadProgress {

struct cReading {
  bool sleeping = false;  // state "S"
  unsigned long long ticks = 0;
  unsigned long long bytes = 0;

  bool movedSince(const cReading& earlier) const { return ticks != earlier.ticks || bytes != earlier.bytes; }
};

// Nothing where the thread is gone or its files do not read.
std::optional<cReading> of(pid_t thread);

// The same from the texts of the thread's "stat" and "io" files: nothing
// where "stat" has no state of one letter and two tick counts after the
// command's closing parenthesis, or where a count is not the decimal digits
// the kernel writes. An io text without "rchar" or "wchar" counts 0 bytes.
std::optional<cReading> fromTexts(const std::string& stat, const std::string& io);

}  // namespace zelThreadProgress

#endif  // OX_APP_CORE_ZELTHREADPROGRESS_H
