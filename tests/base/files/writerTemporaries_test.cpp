#include "base/files/writerTemporaries.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace temporaries = ox3::writerTemporaries;
namespace test = ox3::test;

// A name names its writer only in the whole form, marked or an older
// build's unmarked one; a target's own dots and digits do not shift where
// the writer's id is read, and the target read is what nameFor took.
TEST(writerTemporaries, ANameNamesItsWriterOnlyInTheWholeForm) {
  using enum temporaries::eNameForm;
  const struct {
    const char* name;
    pid_t writer;
    temporaries::eNameForm form;
    const char* target;
    const char* machine = "";
  } cases[] = {
      {".big.cir.oxtmp@lab1.4242.aB3xYz", 4242, marked, "big.cir", "lab1"},
      {".kp00.db.oxtmp@lab1_2Eexample.31337.Zz09aa-journal", 31337, marked, "kp00.db", "lab1_2Eexample"},
      {".x.oxtmp.oxtmp@m.1.abcdef", 1, marked, "x.oxtmp", "m"},
      {".a.oxtmp@b.oxtmp.1.abcdef", 1, marked, "a.oxtmp@b"},  // an older build's, of an odd target
      {".big.cir.oxtmp@.4242.abcdef", 4242, unmarked, "big.cir.oxtmp@"},
      {".big.cir.oxtmp@lab.one.4242.abcdef", 4242, unmarked, "big.cir.oxtmp@lab.one"},
      {".oxtmp@lab1.1.abcdef", 1, unmarked, "oxtmp@lab1"},  // no target before the word
      {".big.cir.oxtmp.4242.aB3xYz", 4242, marked, "big.cir"},
      {".run.12.raw.oxtmp.7.abcdef", 7, marked, "run.12.raw"},
      {".kp00.db.oxtmp.31337.Zz09aa-journal", 31337, marked, "kp00.db"},
      {".kp00.db.oxtmp.31337.Zz09aa-wal", 31337, marked, "kp00.db"},
      {".kp00.db.oxtmp.31337.Zz09aa-shm", 31337, marked, "kp00.db"},
      {".x.oxtmp.1.abcdef", 1, marked, "x"},
      {".oxtmp.oxtmp.1.abcdef", 1, marked, "oxtmp"},
      {".oxtmp.1.abcdef", 1, unmarked, "oxtmp"},  // no target before the word
      {".big.cir.4242.aB3xYz", 4242, unmarked, "big.cir"},
      {".kp00.db.31337.Zz09aa-journal", 31337, unmarked, "kp00.db"},
      {".thesis.2019.backup", 2019, unmarked, "thesis"},
      {".big.cir.xoxtmp.4242.abcdef", 4242, unmarked, "big.cir.xoxtmp"},
      {"big.cir.oxtmp.4242.abcdef", 0, none, ""},         // not hidden
      {"..4242.abcdef", 0, none, ""},                     // no target's name
      {".big.cir.oxtmp.4242.abcde", 0, none, ""},         // five letters
      {".big.cir.oxtmp.4242.abcdefg", 0, none, ""},       // seven letters
      {".big.cir.oxtmp.4242.abc-ef", 0, none, ""},        // a letter that is none
      {".big.cir.oxtmp.x4242.abcdef", 0, none, ""},       // an id that is none
      {".big.cir.oxtmp..abcdef", 0, none, ""},            // no id
      {".big.cir.oxtmp.0.abcdef", 0, none, ""},           // no process has id 0
      {".big.cir.oxtmp.12345678901.abcdef", 0, none, ""}, // longer than any id
      {".big.cir.oxtmp.4242.abcdef.txt", 0, none, ""},
      {".big.cir.oxtmp.4242.abcdef-backup", 0, none, ""},
      {"-journal", 0, none, ""},
  };
  for (const auto& c : cases) {
    const temporaries::sTemporaryName read = temporaries::writerOf(c.name);
    EXPECT_EQ(read.writer, c.writer) << c.name;
    EXPECT_EQ(read.form, c.form) << c.name;
    EXPECT_EQ(read.target, c.target) << c.name;
    EXPECT_EQ(read.machine, c.machine) << c.name;
  }
}

// A host name stands in a file name as it is when it holds only what a
// host name may (letters, digits, '-'), escaped byte by byte otherwise, and
// hashed (FNV-1a, figures from Python) when that grows past 64 bytes: two
// names never meet in one.
TEST(writerTemporaries, AMachineNamesItselfSafelyInAFileName) {
  const std::string longName = std::string(50, 'x') + ".lab.example.org";
  const struct {
    std::string host;
    std::string inName;
  } cases[] = {
      {"vm", "vm"},
      {"Lab-PC-07", "Lab-PC-07"},
      {"lab1.example.org", "lab1_2Eexample_2Eorg"},
      {"a_b", "a_5Fb"},
      {"a b/c@\xff", "a_20b_2Fc_40_FF"},
      {std::string(64, 'a'), std::string(64, 'a')},
      {std::string(65, 'a'), "__8087E9A889F8A14C"},
      {longName, "__7E918B82CFC45FA4"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(temporaries::machineNameOf(c.host), c.inName) << c.host;
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(temporaries::thisMachine(), temporaries::machineNameOf(host));
}

TEST(writerTemporaries, ANewNameLiesBesideItsTargetAndNamesItsWriterAndMachine) {
  const std::filesystem::path name = temporaries::nameFor("/data/runs/big.cir", "lab1", 4242, 0x123456789abcdefULL);
  EXPECT_EQ(name.parent_path(), "/data/runs");
  EXPECT_EQ(name.filename().string().rfind(".big.cir.oxtmp@lab1.4242.", 0), 0u) << name;
  const temporaries::sTemporaryName read = temporaries::writerOf(name.filename().string());
  EXPECT_EQ(read.writer, 4242);
  EXPECT_EQ(read.form, temporaries::eNameForm::marked);
  EXPECT_EQ(read.target, "big.cir");
  EXPECT_EQ(read.machine, "lab1");
  EXPECT_NE(temporaries::nameFor("big.cir", "lab1", 4242, 1), temporaries::nameFor("big.cir", "lab1", 4242, 2));
  EXPECT_EQ(std::filesystem::path(temporaries::nameFor("big.cir", "lab1", 4242, 1)).parent_path(), ".");
  EXPECT_EQ(std::filesystem::path(temporaries::nameFor("big.cir", "", 4242, 1)).filename().string().rfind(
                ".big.cir.oxtmp.4242.", 0),
            0u);
}

// A target whose name nearly fills the system's limit still gets a
// temporary file, with its journal's name within the limit too: its name
// in the temporary's is cut short at a character's end.
TEST(writerTemporaries, ANameStaysWithinTheSystemsLimitOfAFileName) {
  const test::oxTestTempDirectory folder;
  ASSERT_TRUE(folder.ok());
  std::string target;
  while (target.size() + 2 <= 250) target += "\xc3\xa9";  // é
  target += ".db";
  const std::string machine = temporaries::machineNameOf(std::string(64, 'm'));
  const std::filesystem::path name = temporaries::nameFor((folder / target).string(), machine, 2147483647, 7);
  const std::string journal = name.string() + "-journal";
  EXPECT_TRUE(std::ofstream(name).good()) << name.filename().string().size();
  EXPECT_TRUE(std::ofstream(journal).good()) << std::filesystem::path(journal).filename().string().size();
  const temporaries::sTemporaryName read = temporaries::writerOf(std::filesystem::path(journal).filename().string());
  EXPECT_EQ(read.form, temporaries::eNameForm::marked);
  EXPECT_EQ(read.writer, 2147483647);
  EXPECT_EQ(read.machine, machine);
  ASSERT_FALSE(read.target.empty());
  EXPECT_EQ(target.rfind(read.target, 0), 0u);
  EXPECT_EQ(read.target.size() % 2, 0u) << "cut inside a character";
}

// A process's stat line read through the command name, whatever it holds:
// blanks, parentheses and line ends.
TEST(writerTemporaries, AStatLineIsReadPastAnyCommandName) {
  const std::string tail = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 4711 19 20\n";
  const struct {
    std::string stat;
    bool read;
    char state;
    unsigned long long start;
  } cases[] = {
      {"42 (sleep) S" + tail, true, 'S', 4711},
      {"42 (a) b (c) Z" + tail, true, 'Z', 4711},
      {"42 (save\n) R\n) t" + tail, true, 't', 4711},
      {"42 (x)  \t S" + tail, true, 'S', 4711},
      {"42 (sleep) S 1 2 3", false, 0, 0},
      {"42 (sleep) SS" + tail, false, 0, 0},
      {"42 (sleep) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 -4711 19\n", false, 0, 0},
      {"42 (sleep) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 99999999999999999999 19\n", false, 0, 0},
      {"42 sleep S" + tail, false, 0, 0},
      {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<temporaries::sProcessStart> read = temporaries::readProcessStat(c.stat);
    ASSERT_EQ(read.has_value(), c.read) << c.stat;
    if (!read) continue;
    EXPECT_EQ(read->state, c.state) << c.stat;
    EXPECT_EQ(read->startTicks, c.start) << c.stat;
  }
}

// A process that has ended, and that its parent has not collected yet.
class cEndedProcess {
 public:
  explicit cEndedProcess(const char* commandName) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_NAME, commandName);
      ::_exit(0);
    }
    siginfo_t ended{};
    if (pid_ > 0) ::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOWAIT);
  }
  ~cEndedProcess() {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  cEndedProcess(const cEndedProcess&) = delete;
  cEndedProcess& operator=(const cEndedProcess&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A sweep removes the temporaries of this machine's writers that ended, and
// of an older build's name without a machine, which is likely this
// machine's; another machine's stay, for its writers may run there. A
// writer's command name may hold a line end.
TEST(writerTemporaries, ASweepRemovesOnlyThisMachinesEndedWritersTemporaries) {
  const test::oxTestTempDirectory folder;
  ASSERT_TRUE(folder.ok());
  const std::string here = temporaries::thisMachine();
  ASSERT_FALSE(here.empty());
  const cEndedProcess writer("save\n) x");
  ASSERT_GT(writer.pid(), 0);
  const std::string id = std::to_string(writer.pid());
  const std::set<std::string> elsewhere = {".big.cir.oxtmp@" + here + "x." + id + ".abcdef",
                                           ".big.cir.oxtmp@" + temporaries::machineNameOf(std::string(80, 'h')) +
                                               "." + id + ".abcdef-journal"};
  const std::string ours[] = {".big.cir.oxtmp@" + here + "." + id + ".abcdef",
                              ".big.cir.oxtmp@" + here + "." + id + ".abcdef-journal",
                              ".big.cir.oxtmp." + id + ".abcdef"};
  for (const std::string& name : elsewhere) std::ofstream(folder / name) << "another machine's save";
  for (const std::string& name : ours) std::ofstream(folder / name) << "a save whose writer ended";
  temporaries::removeLeftoversIn(folder.string());
  EXPECT_EQ(filesIn(folder.path()), elsewhere);
}

}  // namespace
