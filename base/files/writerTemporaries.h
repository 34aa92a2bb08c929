#ifndef OX_BASE_WRITERTEMPORARIES_H
#define OX_BASE_WRITERTEMPORARIES_H

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox3::writerTemporaries {

// The temporary files of the writers that replace a file whole (see
// cOxReplacingFile): each is named ".<target's name>.oxtmp@<machine>.<process
// id>.<6 letters>" in its target's folder, so that it names its writer and
// the machine the writer runs on (a home folder may be shared by several),
// that the word kMarker tells it from a user's file of a like name, and a
// library that writes it by name may make files beside it with "-journal",
// "-wal" or "-shm" after that name. A writer killed before its commit
// leaves them, and nothing but a later process removes them. Older builds
// named them ".<target's name>.oxtmp.<process id>.<6 letters>", without the
// machine, and before that ".<target's name>.<process id>.<6 letters>",
// without the word.

// The word in the name of each temporary file this program makes.
inline constexpr std::string_view kMarker = "oxtmp";

enum class eNameForm {
  none,
  // ".<target>.oxtmp@<machine>.<id>.<letters>", and an older build's
  // ".<target>.oxtmp.<id>.<letters>": this program's own.
  marked,
  // ".<target>.<id>.<letters>": older builds', or a user's file alike.
  unmarked,
};

// What a file name says of the temporary file it may be.
struct sTemporaryName {
  eNameForm form = eNameForm::none;
  // 0 when the name is none of them.
  pid_t writer = 0;
  // The name (without its folder) of the file it stands in for; in the
  // marked form cut short where the whole name would pass the system's
  // limit.
  std::string target;
  // The writer's machine as machineNameOf gives it; empty when the name
  // names none.
  std::string machine;
};

// A host name as it stands in a file name: letters, digits and '-' as they
// are, every other byte as '_' and its two hex digits ("lab.example" ->
// "lab_2Eexample"); a name longer than that allows, as "__" and 16 hex
// digits of its hash. Empty for an empty name.
std::string machineNameOf(std::string_view hostName);
// This machine's name as machineNameOf gives it; empty when the system
// does not tell it.
std::string thisMachine();

// The name, in target's folder, of a temporary file of target for the
// process writer on machine (a name machineNameOf gave; the older form
// without one when it is empty); random picks its letters. The target's
// name is cut short, at a character's end, where the name with a side
// file's suffix would pass the system's limit of a file name.
std::string nameFor(const std::string& target, std::string_view machine, pid_t writer, std::uint64_t random);

// The writer, form, target and machine that a file name (without its
// folder) names as a temporary file or a file beside one; eNameForm::none
// and writer 0 when the name is none of them. A name of both forms is read
// as marked.
sTemporaryName writerOf(std::string_view fileName);

// The state of a process and its start in clock ticks after the boot, as
// the text of its /proc/<id>/stat tells them: "<id> (<command name>)
// <state> ..." with the start the 22nd field. The command name may hold
// any byte, blanks, parentheses and line ends too. nullopt when the text
// tells them not.
struct sProcessStart {
  char state = 0;
  unsigned long long startTicks = 0;
};
std::optional<sProcessStart> readProcessStat(std::string_view stat);

// Whether writer may still write a file last changed at changed: its
// process runs, has not ended, and did not start after that change (give
// or take a minute that clocks may disagree by), as a process that took
// the id of a writer that ended is no writer of that writer's files. When
// the system does not tell, the writer may write.
bool mayStillWrite(pid_t writer, const timespec& changed);

// Removes in folder, a folder of the program's own, the temporary files of
// both forms and the files beside them of all targets there whose writers
// can no longer write them; never a file a running writer may still write,
// never a file of another name, kind or owner, never one that names another
// machine, whose writers this one cannot see. A name without a machine is
// taken for this machine's. Any thread, any number of processes at once.
void removeLeftoversIn(const std::string& folder);

// Removes in folder, a folder of the program's own where a user may keep
// files too, the same as removeLeftoversIn but of the unmarked form only
// those of the targets named (file names without a folder): a user's
// ".thesis.2019.backup" there stays.
void removeLeftoversNamed(const std::string& folder, const std::vector<std::string>& targets);

// Removes in the folder of target, which may be any user's folder, the
// same as removeLeftoversIn but of the unmarked form only those of
// target's own name: a user's ".thesis.2019.backup" beside it stays.
void removeLeftoversBeside(const std::string& target);

// Removes in the folder of target the same as removeLeftoversBeside, and
// of the unmarked form those of every target of target's ending (".db"):
// a folder of saved profiles, which may be the home folder, loses an
// older build's leftovers of other profiles, and a user's
// ".thesis.2019.backup" beside them stays.
void removeLeftoversOfKind(const std::string& target);

}  // namespace ox3::writerTemporaries

#endif  // OX_BASE_WRITERTEMPORARIES_H
