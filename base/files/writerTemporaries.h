#ifndef OX_BASE_WRITERTEMPORARIES_H
#define OX_BASE_WRITERTEMPORARIES_H

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ox3::writerTemporaries {

// The temporary files of the writers that replace a file whole (see
// cOxReplacingFile): each is named ".<target's name>.<process id>.<6
// letters>" in its target's folder, so that it names its writer, and a
// library that writes it by name may make files beside it with "-journal",
// "-wal" or "-shm" after that name. A writer killed before its commit
// leaves them, and nothing but a later process removes them.

// The name, in target's folder, of a temporary file of target for the
// process writer; random picks its letters.
std::string nameFor(const std::string& target, pid_t writer, std::uint64_t random);

// The writer that a file name (without its folder) names as a temporary
// file or a file beside one; 0 when the name is none of them.
pid_t writerOf(std::string_view fileName);

// Whether writer may still write a file last changed at changed: its
// process runs, has not ended, and did not start after that change (give
// or take a minute that clocks may disagree by), as a process that took
// the id of a writer that ended is no writer of that writer's files. When
// the system does not tell, the writer may write.
bool mayStillWrite(pid_t writer, const timespec& changed);

// Removes in folder the temporary files and the files beside them of all
// targets there whose writers can no longer write them; never a file a
// running writer may still write, never a file of another name, kind or
// owner. Any thread, any number of processes at once.
void removeLeftoversIn(const std::string& folder);

}  // namespace ox3::writerTemporaries

#endif  // OX_BASE_WRITERTEMPORARIES_H
