#ifndef OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H
#define OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace ox3::serialPortOpenerRecords {

// The texts the look-up of a port's openers reads under /proc, read from
// bytes alone: no file is opened here, so any text may be passed.

// The number of a process directory ("4711"): digits only, no sign, within
// the range of a process id; nullopt for anything else ("self", "", "-1").
std::optional<pid_t> readProcessNumber(std::string_view name);

// The pseudo-terminal a master descriptor stands for, from its fdinfo
// text: the line "tty-index:\t<n>", blanks around the number allowed.
// nullopt when no such line comes, or when the first one holds anything but
// a number within the range of a long.
std::optional<long> readPtyIndex(std::string_view fdinfo);

// A file, as the system's list of locks names it: the device numbers of
// its file system and its inode.
struct sLockedFile {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned long long inode = 0;
};

// Whether the text of the system's list of locks (/proc/locks) has a flock
// held on the file: a line "<n>: FLOCK <kind> <mode> <process>
// <major>:<minor>:<inode> ...", the device numbers in hex. A waiter's line
// ("<n>: -> FLOCK ...") and a lock of another type hold no flock.
bool checkFlockHeld(std::string_view locks, const sLockedFile& file);
// The same for a flock that the process holds.
bool checkFlockHeldBy(std::string_view locks, const sLockedFile& file, pid_t process);

}  // namespace ox3::serialPortOpenerRecords

#endif  // OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H
