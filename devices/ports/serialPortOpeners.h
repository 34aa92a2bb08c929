#ifndef OX_DEVICES_PORTS_SERIALPORTOPENERS_H
#define OX_DEVICES_PORTS_SERIALPORTOPENERS_H

namespace ox3::serialPortOpeners {

// Whether a process other than this one has the terminal behind the open
// descriptor open, looked up in the processes' descriptor tables under
// /proc (the texts read there: serialPortOpenerRecords.h). A process whose
// table cannot be read counts as not having it, and so does the holder of a
// pseudo-terminal's master: the line's far end.
// For a terminal's exclusive mark: a killed program leaves it behind on a
// pseudo-terminal, and only the opens tell a live mark from a stale one.
bool checkOpenInAnotherProcess(int fd);

}  // namespace ox3::serialPortOpeners

#endif  // OX_DEVICES_PORTS_SERIALPORTOPENERS_H
