#ifndef OX_DEVICES_PORTS_SERIALPORTOPENERS_H
#define OX_DEVICES_PORTS_SERIALPORTOPENERS_H

#include <sys/stat.h>
#include <sys/types.h>

namespace ox3::serialPortOpeners {

// Who has a terminal open, looked up in the processes' descriptor tables
// under /proc (the texts read there: serialPortOpenerRecords.h). A process
// whose table cannot be read (another user's, for a user who is not root)
// counts as not having it, and so does the holder of a pseudo-terminal's
// master: the line's far end. For a terminal's exclusive mark: a program
// that ended leaves it behind on a pseudo-terminal whose far end lives on,
// and only the opens tell a live mark from a left one.

// Whether a process other than this one has the terminal behind the open
// descriptor open.
bool checkOpenInAnotherProcess(int fd);
// Whether any process, this one included, has the character device open.
// Nothing is opened.
bool checkOpenInAnyProcess(dev_t device);
// Whether any process holds a flock on the file, as the system's list of
// locks tells every user, another user's processes included. Nothing is
// opened but that list.
bool checkFlockedByAnyProcess(const struct stat& file);
// Whether this process holds a flock on the file, as that list tells.
bool checkFlockedByThisProcess(const struct stat& file);

}  // namespace ox3::serialPortOpeners

#endif  // OX_DEVICES_PORTS_SERIALPORTOPENERS_H
