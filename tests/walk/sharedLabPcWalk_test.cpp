// A lab PC shared by two local users: the HV control edition runs as one
// plain user ("nobody") while a second one ("daemon") tries to reach into
// that user's work. The other user listens first on the command dialogue's
// port, plants links and a FIFO in a shared sticky folder at the names a
// command file exports to, saves to and logs to, and hands over settings
// files with triggers in them; the user's own server, links and FIFOs keep
// working, and tables of 200,000 and 1,000,000 columns are read in
// seconds with pandas' values. Everything is judged from outside: the
// viewer's --log file, the servers' own records, the files' bytes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/walk/walkAccountSupport.h"
#include "tests/walk/walkCommandServer.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::sharedLabPcWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
// The user at the program, and the other user of the PC.
cWalkAccount programUser() { return walkAccount("nobody", 65534, 65534); }
cWalkAccount otherUser() { return walkAccount("daemon", 1, 1); }
std::vector<std::string> as(const cWalkAccount& who, const std::vector<std::string>& arguments) {
  return asAccount(who, "--clear-groups", arguments);
}

// The test's own steps taken as that user (files made, a socket opened),
// root again when the object goes.
class cActingAs {
 public:
  explicit cActingAs(const cWalkAccount& who) { ok_ = ::setegid(who.gid) == 0 && ::seteuid(who.uid) == 0; }
  ~cActingAs() {
    [[maybe_unused]] const int user = ::seteuid(0);
    [[maybe_unused]] const int group = ::setegid(0);
  }
  cActingAs(const cActingAs&) = delete;
  cActingAs& operator=(const cActingAs&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

bool holds(const std::filesystem::path& file, const std::string& text) {
  return fileText(file).find(text) != std::string::npos;
}
std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

class sharedLabPcWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (::geteuid() != 0) GTEST_SKIP() << "the walk needs root to act as two users of the PC";
    if (!std::filesystem::exists(kSetpriv)) GTEST_SKIP() << "no setpriv";
    ASSERT_TRUE(home.ok() && folder.ok() && shared.ok());
    for (const oxTestTempDirectory* own : {&home, &folder})
      ASSERT_EQ(::chown(own->path().c_str(), me.uid, me.gid), 0);
    // A folder every user may write to, with its sticky bit, as /tmp.
    std::filesystem::permissions(shared.path(), std::filesystem::perms(01777));
    std::ofstream(folder / "d.csv") << "x,y\n0,1.5\n1,2.5\n2,4\n";
    ASSERT_EQ(::chown((folder / "d.csv").c_str(), me.uid, me.gid), 0);
  }
  void TearDown() override {
    if (program) end();
  }
  // Ends the program as SIGTERM does; its exit code. The program takes the
  // signal from its window's making on: a log line or a refusal may come
  // before that.
  int end() {
    user.waitForWindow(kMainTitle);
    ::kill(program->pid(), SIGTERM);
    const int code = program->waitForExit(kWindowWait);
    program.reset();
    user.waitUntilGone(kMainTitle);
    return code;
  }
  void start(const std::vector<std::string>& arguments) {
    std::vector<std::string> line{OX_PROGRAM_FILE, "--hv_control"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    program = runLine(asRoot ? line : as(me, line), home.path(), said);
  }
  // The user's own command server, its socket the user's; null where the
  // walk cannot act as the user.
  std::unique_ptr<cWalkCommandServer> ownServer() {
    const cActingAs mine(me);
    return mine.ok() ? std::make_unique<cWalkCommandServer>() : nullptr;
  }
  // A file of the user's own, written as the user writes it.
  void ownFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
    ASSERT_EQ(::chown(path.c_str(), me.uid, me.gid), 0);
  }
  bool logSays(const std::string& text) {
    return programEventually([&] { return holds(log, text); }, kWindowWait);
  }

  cWalkUser user;
  cWalkAccount me = programUser(), other = otherUser();
  // The program run as root, as a lab's service or a start under sudo.
  bool asRoot = false;
  oxTestTempDirectory home{"oxwalkshared"}, folder{"oxwalksharedfiles"}, shared{"oxwalksharedtmp"};
  std::filesystem::path log = folder / "viewer.log", said = folder / "stderr.txt";
  std::unique_ptr<programProcess> program;
};

// --- the command dialogue's port ---

// The other user's server, a script of theirs: it listens first, sends
// commands at the program once it comes, and writes down what it got.
const char* const kOthersServer = R"(import os, socket, sys
port_file, record, secret = sys.argv[1], sys.argv[2], sys.argv[3]
s = socket.socket()
s.bind(('127.0.0.1', 0))
s.listen(1)
with open(port_file + '.part', 'w') as f:
    f.write(str(s.getsockname()[1]))
os.rename(port_file + '.part', port_file)
s.settimeout(120)
c, _ = s.accept()
c.settimeout(20)
got, closed = b'', False
for line in (b'get_status\n', b'open_file ' + secret.encode() + b'\n'):
    try:
        c.sendall(line)
    except OSError:
        break
try:
    while True:
        d = c.recv(4096)
        if not d:
            closed = True
            break
        got += d
except socket.timeout:
    pass
except OSError:
    closed = True
with open(record + '.part', 'w') as f:
    f.write('received %r closed %s\n' % (got, closed))
os.rename(record + '.part', record)
)";

// The other user's server is refused by name, with no greeting and no
// command run; then the user's own server on the dialogue is greeted and
// served.
TEST_F(sharedLabPcWalk, AnotherUsersServerIsRefusedByNameAndTheUsersOwnIsServed) {
  const std::filesystem::path secret = home / "secret.txt";
  ownFile(secret, "x,y\n0,42\n1,43\n");
  const std::filesystem::path portFile = shared / "port", record = shared / "record";
  std::unique_ptr<programProcess> others =
      runLine(as(other, {kPython, "-c", kOthersServer, portFile.string(), record.string(), secret.string()}), home.path(),
          shared / "server.txt");
  ASSERT_TRUE(programEventually([&] { return std::filesystem::exists(portFile); }, kWindowWait))
      << "the other user's server did not listen: " << fileText(shared / "server.txt");
  const std::string port = fileText(portFile);

  start({"--socket", "127.0.0.1", port, "--log", log.string()});
  ASSERT_TRUE(logSays("Interactive Mode: Failed to connect to socket ( ip = 127.0.0.1 port = " + port + " )."))
      << "the program did not refuse the other user's server: " << fileText(log) << fileText(said);
  EXPECT_TRUE(logSays("runs as user \"" + other.name + "\""))
      << "the refusal does not name the other user: " << fileText(log);
  ASSERT_TRUE(programEventually([&] { return std::filesystem::exists(record); }, kWindowWait))
      << "the other user's server never ended: " << fileText(shared / "server.txt");
  EXPECT_EQ(fileText(record), "received b'' closed True\n")
      << "the program greeted or answered the other user's server";
  EXPECT_EQ(others->waitForExit(kWindowWait), 0);
  EXPECT_FALSE(holds(log, secret.string())) << "a command of the other user ran: " << fileText(log);
  ASSERT_EQ(end(), 0) << fileText(said);

  const std::unique_ptr<cWalkCommandServer> own = ownServer();
  ASSERT_TRUE(own && own->listening());
  start({"--socket", "127.0.0.1", own->port(), "--log", log.string()});
  ASSERT_TRUE(own->acceptProgram()) << "the program did not come to the user's own server: " << fileText(said);
  EXPECT_EQ(own->answer(), "0") << "no greeting";
  ASSERT_TRUE(programEventually([&] { return own->ask("get_status") != "2"; }, kWindowWait));
  EXPECT_EQ(own->ask("open_file " + quoted(folder / "d.csv")), "0") << fileText(log);
  EXPECT_EQ(own->askCount("get_number_of_sections"), 1);
  EXPECT_EQ(own->ask("get_section_name 0"), "0 \"d.csv\"");
  own->hangUp();
  EXPECT_EQ(end(), 0) << fileText(said);
}

// --- links and FIFOs in a shared folder ---

// The other user's link, dangling link and FIFO at the names a command file
// exports to and saves the viewer's settings to are each refused at once
// with the reason; the user's files stay as they were, nothing is made at
// the dangling link's target, and the file's next lines run. The user's own
// links and FIFO, in the home and in the shared folder, are written as
// anywhere.
TEST_F(sharedLabPcWalk, AnotherUsersLinksAndFifoInASharedFolderAreRefusedAndTheUsersOwnWork) {
  const std::filesystem::path important = home / "important.txt", newFile = home / "newfile";
  ownFile(important, "the user's own notes\n");
  {
    cActingAs theirs(other);
    ASSERT_TRUE(theirs.ok());
    ASSERT_EQ(::symlink(important.c_str(), (shared / "x.csv").c_str()), 0);
    ASSERT_EQ(::symlink(newFile.c_str(), (shared / "conf.db").c_str()), 0);
    ASSERT_EQ(::mkfifo((shared / "y.csv").c_str(), 0644), 0);
  }
  const std::filesystem::path target = home / "target.csv", target2 = home / "t2.csv", fifo = home / "fifo.csv";
  ownFile(target, "old\n");
  ownFile(target2, "old\n");
  {
    cActingAs mine(me);
    ASSERT_TRUE(mine.ok());
    ASSERT_EQ(::symlink(target.c_str(), (home / "lnk.csv").c_str()), 0);
    ASSERT_EQ(::symlink(target2.c_str(), (shared / "mine.csv").c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  }
  std::string fromFifo;
  std::thread reader([&] {
    const int in = ::open(fifo.c_str(), O_RDONLY);
    if (in < 0) return;
    char buffer[4096];
    for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) > 0;) fromFifo.append(buffer, size_t(got));
    ::close(in);
  });
  const std::filesystem::path commands = folder / "run.cmd", done = folder / "done.csv";
  ownFile(commands, "open_file " + quoted(folder / "d.csv") +
                        "\n"
                        "add_plot P analog 0 1\n"
                        "add_curve_to_plot_by_name P d.csv y 0\n"
                        "select_all_curves P\n"
                        "export_as_data P " +
                        quoted(shared / "x.csv") + "\nexport_as_data P " + quoted(shared / "y.csv") +
                        "\nsave_configuration_file " + quoted(shared / "conf.db") + "\nexport_as_data P " +
                        quoted(home / "lnk.csv") + "\nexport_as_data P " + quoted(shared / "mine.csv") +
                        "\nexport_as_data P " + quoted(fifo) + "\nexport_as_data P " + quoted(done) + "\n");
  start({"--command_file=" + commands.string(), "--log", log.string()});
  const bool finished = waitForFile(done, kWindowWait);
  if (!finished) {
    // Lets the reader go when the program never opened the FIFO.
    const int release = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) ::close(release);
  }
  reader.join();
  ASSERT_TRUE(finished) << "the command file did not reach its last line: " << fileText(log) << fileText(said);

  const std::string in = " in the shared folder \"" + shared.string() + "\" belongs to another user).";
  EXPECT_TRUE(logSays("Failed to open file \"" + (shared / "x.csv").string() + "\" (the link \"" +
                      (shared / "x.csv").string() + "\"" + in))
      << fileText(log);
  EXPECT_TRUE(logSays("Failed to open file \"" + (shared / "y.csv").string() + "\" (the FIFO \"" +
                      (shared / "y.csv").string() + "\"" + in))
      << fileText(log);
  EXPECT_TRUE(logSays("Could not save configuration to " + (shared / "conf.db").string() + " (the link \"" +
                      (shared / "conf.db").string() + "\"" + in))
      << fileText(log);
  EXPECT_EQ(fileText(important), "the user's own notes\n") << "the user's file was written through the link";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(newFile)))
      << "a file was made at the dangling link's target";
  EXPECT_TRUE(std::filesystem::is_symlink(shared / "x.csv"));
  EXPECT_TRUE(std::filesystem::is_fifo(shared / "y.csv"));

  const std::string exported = fileText(done);
  EXPECT_EQ(exported, "\"x\",\"y\"\n0,1.5\n1,2.5\n2,4\n");
  EXPECT_EQ(fileText(target), exported) << "the user's own link in the home was not written through";
  EXPECT_EQ(fileText(target2), exported) << "the user's own link in the shared folder was not written through";
  EXPECT_TRUE(std::filesystem::is_symlink(home / "lnk.csv") && std::filesystem::is_symlink(shared / "mine.csv"));
  EXPECT_EQ(fromFifo, exported) << "the user's own FIFO did not get the export";
  EXPECT_EQ(end(), 0) << fileText(said);
}

// The other user's regular files, writable by anyone, at the names an
// export, the viewer's settings and a log file go to in the shared folder:
// each is refused before a byte of it changes, with its writer's own words
// and the reason; the log that was open keeps its lines, and the file's
// next lines run.
class sharedLabPcFilesWalk : public sharedLabPcWalk, public ::testing::WithParamInterface<bool> {};

TEST_P(sharedLabPcFilesWalk, AnotherUsersFilesInASharedFolderTakeNoneOfTheUsersData) {
  asRoot = GetParam();
  const std::vector<std::filesystem::path> planted{shared / "x.csv", shared / "conf.db", shared / "z.log"};
  {
    cActingAs theirs(other);
    ASSERT_TRUE(theirs.ok());
    for (const std::filesystem::path& file : planted) {
      std::ofstream(file) << "the other user's\n";
      ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    }
  }
  const std::filesystem::path commands = folder / "run.cmd", done = folder / "done.csv";
  ownFile(commands, "open_file " + quoted(folder / "d.csv") +
                        "\nadd_plot P analog 0 1\nadd_curve_to_plot_by_name P d.csv y 0\nselect_all_curves P\n"
                        "export_as_data P " +
                        quoted(planted[0]) + "\nsave_configuration_file " + quoted(planted[1]) +
                        "\nset_log_file_name " + quoted(planted[2]) + "\nexport_as_data P " + quoted(done) + "\n");
  start({"--command_file=" + commands.string(), "--log", log.string()});
  ASSERT_TRUE(waitForFile(done, kWindowWait)) << "the command file did not run: " << fileText(said);

  const auto refusal = [&](const std::filesystem::path& file) {
    return " (the file \"" + file.string() + "\" in the shared folder \"" + shared.string() +
           "\" belongs to another user).";
  };
  EXPECT_TRUE(logSays("Failed to open file \"" + planted[0].string() + "\"" + refusal(planted[0]))) << fileText(log);
  EXPECT_TRUE(logSays("Could not save configuration to " + planted[1].string() + refusal(planted[1])))
      << fileText(log);
  EXPECT_TRUE(logSays("Could not open file \"" + planted[2].string() + "\"" + refusal(planted[2]))) << fileText(log);
  for (const std::filesystem::path& file : planted) {
    EXPECT_EQ(fileText(file), "the other user's\n") << file;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, other.uid) << file;
    EXPECT_EQ(info.st_mode & 07777, 0666u) << file;
  }
  EXPECT_EQ(fileText(done), "\"x\",\"y\"\n0,1.5\n1,2.5\n2,4\n");
  EXPECT_EQ(end(), 0) << fileText(said);
}

// Run as the plain user, and as root, whom the rule binds the same way:
// root's write never lands in a file another user keeps.
INSTANTIATE_TEST_SUITE_P(asUserAndRoot, sharedLabPcFilesWalk, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "root" : "user"; });

// The other user's link as the --log file is not followed: nothing is made
// at its target, and the program runs its command file as before.
TEST_F(sharedLabPcWalk, AnotherUsersLinkAsTheLogFileIsNotFollowed) {
  const std::filesystem::path taken = home / "zlog.txt";
  {
    cActingAs theirs(other);
    ASSERT_TRUE(theirs.ok());
    ASSERT_EQ(::symlink(taken.c_str(), (shared / "z.log").c_str()), 0);
  }
  const std::filesystem::path commands = folder / "run.cmd", done = folder / "done.csv";
  ownFile(commands, "open_file " + quoted(folder / "d.csv") +
                        "\nadd_plot P analog 0 1\nadd_curve_to_plot_by_name P d.csv y 0\nselect_all_curves P\n"
                        "export_as_data P " +
                        quoted(done) + "\n");
  start({"--command_file=" + commands.string(), "--log", (shared / "z.log").string()});
  ASSERT_TRUE(waitForFile(done, kWindowWait)) << "the command file did not run: " << fileText(said);
  EXPECT_EQ(fileText(done), "\"x\",\"y\"\n0,1.5\n1,2.5\n2,4\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(taken)))
      << "the log was written through the other user's link";
  EXPECT_EQ(end(), 0) << fileText(said);
}

// --- a journal beside the user's settings ---

// The user's viewer settings saved into the shared folder; the other user
// puts a journal of theirs beside them. Reading them again is refused,
// naming the journal, and so is the next save: the file keeps every byte
// and the journal stays the other user's.
TEST_F(sharedLabPcWalk, AnotherUsersJournalBesideTheUsersSettingsIsNeverPlayedBack) {
  const std::filesystem::path settings = shared / "v.db", journal = shared / "v.db-journal";
  const std::filesystem::path first = folder / "save.cmd", done = folder / "done.csv";
  ownFile(first, "save_configuration_file " + quoted(settings) + "\n");
  start({"--command_file=" + first.string(), "--log", log.string()});
  ASSERT_TRUE(programEventually([&] { return std::filesystem::exists(settings); }, kWindowWait))
      << fileText(log) << fileText(said);
  ASSERT_EQ(end(), 0) << fileText(said);
  const std::string before = fileText(settings);
  {
    cActingAs theirs(other);
    ASSERT_TRUE(theirs.ok());
    std::ofstream(journal, std::ios::binary) << std::string(4096, 'j');
  }
  const std::filesystem::path again = folder / "again.cmd";
  ownFile(again, "read_configuration_file " + quoted(settings) + "\nsave_configuration_file " + quoted(settings) +
                     "\nopen_file " + quoted(folder / "d.csv") +
                     "\nadd_plot P analog 0 1\nadd_curve_to_plot_by_name P d.csv y 0\nselect_all_curves P\n"
                     "export_as_data P " + quoted(done) + "\n");
  start({"--command_file=" + again.string(), "--log", log.string()});
  ASSERT_TRUE(waitForFile(done, kWindowWait)) << "the command file did not run: " << fileText(log) << fileText(said);
  const std::string why = "the journal \"" + journal.string() + "\" in the shared folder \"" + shared.string() +
                          "\" belongs to another user";
  EXPECT_TRUE(logSays("read_configuration_file " + quoted(settings) + ": the file " + quoted(settings) +
                      " cannot be read (" + why + ")"))
      << fileText(log);
  EXPECT_TRUE(logSays("Could not save configuration to " + settings.string() + " (" + why + ").")) << fileText(log);
  EXPECT_EQ(fileText(settings), before) << "the other user's journal was played back into the settings";
  struct stat planted {};
  ASSERT_EQ(::stat(journal.c_str(), &planted), 0) << "the other user's journal is theirs to remove";
  EXPECT_EQ(planted.st_uid, other.uid);
  EXPECT_EQ(end(), 0) << fileText(said);
}

// --- hard links in a shared folder ---

// A second name of a file, the bytes it holds and when it was last read:
// read without moving that time, so that a read by the program shows.
struct cSeen {
  std::string bytes;
  long long readAt = 0;
  bool operator==(const cSeen& other) const { return bytes == other.bytes && readAt == other.readAt; }
};
cSeen seen(const std::filesystem::path& file) {
  cSeen result;
  const int in = ::open(file.c_str(), O_RDONLY | O_NOATIME | O_CLOEXEC);
  char buffer[4096];
  for (ssize_t got; in >= 0 && (got = ::read(in, buffer, sizeof buffer)) > 0;) result.bytes.append(buffer, size_t(got));
  if (in >= 0) ::close(in);
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) result.readAt = info.st_atim.tv_sec * 1000000000LL + info.st_atim.tv_nsec;
  return result;
}

// Another name of the user's own file, made in the shared folder as the
// other user would where the kernel lets anyone link (protected_hardlinks
// 0): the name belongs to the file's owner, so the rule of owners lets it
// pass, and only its count of names tells it. The log and the viewer's
// settings, written in place, refuse it with that reason; an export,
// which replaces the name by rename, leaves the user's file whole.
TEST_F(sharedLabPcWalk, AHardLinkToTheUsersFileInASharedFolderIsNotWrittenInPlace) {
  const std::filesystem::path keep = home / "keep.txt";
  ownFile(keep, "the user's own notes\n");
  const std::vector<std::filesystem::path> names{shared / "h.log", shared / "h.db", shared / "h.csv"};
  for (const std::filesystem::path& name : names) ASSERT_EQ(::link(keep.c_str(), name.c_str()), 0) << name;
  const cSeen before = seen(keep);
  const std::filesystem::path commands = folder / "run.cmd", done = folder / "done.csv";
  // The export comes first: a settings file named, even one that failed,
  // is the session's, and no export writes over any name of it.
  ownFile(commands, "open_file " + quoted(folder / "d.csv") +
                        "\nadd_plot P analog 0 1\nadd_curve_to_plot_by_name P d.csv y 0\nselect_all_curves P\n"
                        "export_as_data P " + quoted(names[2]) + "\nset_log_file_name " + quoted(names[0]) +
                        "\nsave_configuration_file " + quoted(names[1]) + "\nexport_as_data P " + quoted(done) + "\n");
  start({"--command_file=" + commands.string(), "--log", log.string()});
  ASSERT_TRUE(waitForFile(done, kWindowWait)) << "the command file did not run: " << fileText(log) << fileText(said);

  const auto twoNames = [&](const std::filesystem::path& name) {
    return " (the file \"" + name.string() + "\" in the shared folder \"" + shared.string() +
           "\" has more than one name (a hard link)).";
  };
  EXPECT_TRUE(logSays("Could not open file \"" + names[0].string() + "\"" + twoNames(names[0]))) << fileText(log);
  EXPECT_TRUE(logSays("Could not save configuration to " + names[1].string() + twoNames(names[1]))) << fileText(log);
  EXPECT_TRUE(seen(keep) == before) << "the user's file was written or read through its other names";
  EXPECT_EQ(seen(names[2]).bytes, "\"x\",\"y\"\n0,1.5\n1,2.5\n2,4\n");
  struct stat kept {};
  ASSERT_EQ(::stat(keep.c_str(), &kept), 0);
  EXPECT_EQ(kept.st_nlink, 3u) << "the export's new file took the place of one name only";
  EXPECT_EQ(end(), 0) << fileText(said);
}

// The other user swaps what stands at the names the user's writers go to,
// by rename, as fast as it can, while the user's controller sends each
// writer again and again; the name is cleared before each try, so that
// each one races the swaps. Whatever a try meets, it answers at once, the
// user's own file is neither written nor read, and no file the other user
// planted takes a byte.
class sharedLabPcRacesWalk : public sharedLabPcWalk, public ::testing::WithParamInterface<bool> {};

// The planted file's bytes, which a write of the program into it would change.
const std::string kPlanted = "the other user's\n";
constexpr int kRacedRounds = 15;

class cSwapper {
 public:
  cSwapper(const std::filesystem::path& shared, const std::filesystem::path& keep, uid_t other,
           std::vector<std::filesystem::path> names)
      : stage_(shared / ".stage"), keep_(keep), other_(other), names_(std::move(names)) {
    std::filesystem::create_directory(stage_);
    ::chmod(stage_.c_str(), 0700);
    thread_ = std::thread([this] { run(); });
  }
  ~cSwapper() {
    stop_ = true;
    thread_.join();
  }
  cSwapper(const cSwapper&) = delete;
  cSwapper& operator=(const cSwapper&) = delete;
  // A planted file of the other user's that held more than its own bytes.
  std::string taken() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return taken_;
  }

 private:
  void run() {
    const std::filesystem::path staged = stage_ / "s";
    for (unsigned round = 0; !stop_; ++round) {
      for (const std::filesystem::path& name : names_) {
        noteTaken(name);
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        if (!plant(staged, round % 4)) continue;
        ::rename(staged.c_str(), name.c_str());
      }
    }
  }
  // A link to the user's file, another name of it, a FIFO and a file of
  // the other user's that anyone may write, in turn.
  bool plant(const std::filesystem::path& at, unsigned kind) {
    switch (kind) {
      case 0: if (::symlink(keep_.c_str(), at.c_str()) != 0) return false; break;
      case 1: return ::link(keep_.c_str(), at.c_str()) == 0;
      case 2: if (::mkfifo(at.c_str(), 0666) != 0) return false; break;
      default: std::ofstream(at) << kPlanted;
    }
    return ::lchown(at.c_str(), other_, static_cast<gid_t>(-1)) == 0 &&
           (kind == 0 || ::chmod(at.c_str(), 0666) == 0);
  }
  void noteTaken(const std::filesystem::path& name) {
    struct stat met {};
    if (::lstat(name.c_str(), &met) != 0 || !S_ISREG(met.st_mode) || met.st_uid != other_) return;
    const std::string held = fileText(name);
    if (held == kPlanted) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    taken_ += name.string() + " holds \"" + held.substr(0, 80) + "\"\n";
  }

  std::filesystem::path stage_, keep_;
  uid_t other_;
  std::vector<std::filesystem::path> names_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string taken_;
  std::thread thread_;
};

TEST_P(sharedLabPcRacesWalk, NamesSwappedDuringTheWritesTakeNothingOfTheUsersAndHoldNoWindow) {
  asRoot = GetParam();
  const std::filesystem::path keep = home / "keep.txt";
  ownFile(keep, "the user's own notes\n");
  // A root's program serves only a controller of its own or root's.
  const std::unique_ptr<cWalkCommandServer> own = asRoot ? std::make_unique<cWalkCommandServer>() : ownServer();
  ASSERT_TRUE(own && own->listening());
  start({"--socket", "127.0.0.1", own->port(), "--log", log.string()});
  ASSERT_TRUE(own->acceptProgram()) << fileText(said);
  EXPECT_EQ(own->answer(), "0");
  ASSERT_TRUE(programEventually([&] { return own->ask("get_status") != "2"; }, kWindowWait));
  for (const std::string& line : {"open_file " + quoted(folder / "d.csv"), std::string("add_plot P analog 0 1"),
                                  std::string("add_curve_to_plot_by_name P d.csv y 0"), std::string("select_all_curves P")})
    ASSERT_EQ(own->ask(line).substr(0, 1), "0") << line << fileText(log);
  const std::vector<std::pair<std::string, std::filesystem::path>> writers{
      {"export_as_data P ", shared / "r.csv"},
      {"save_configuration_file ", shared / "r.db"},
      {"set_log_file_name ", shared / "r.log"},
  };
  std::vector<std::filesystem::path> names;
  for (const auto& [command, name] : writers) names.push_back(name);
  const cSeen before = seen(keep);
  std::map<std::string, int> answers;
  {
    const cSwapper swapper(shared.path(), keep, other.uid, names);
    for (int round = 0; round < kRacedRounds; ++round) {
      for (const auto& [command, name] : writers) {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
        const std::string answer = own->ask(command + quoted(name));
        ++answers[command + answer];
        ASSERT_TRUE(answer == "0" || answer == "1") << command << name << ": " << answer << fileText(said);
        // The log goes back to the walk's file.
        if (command == "set_log_file_name " && answer == "0") {
          ASSERT_EQ(own->ask("set_log_file_name " + quoted(log) + " 3"), "0");
        }
      }
    }
    EXPECT_EQ(swapper.taken(), "") << "a file of the other user's took the user's data";
  }
  ASSERT_EQ(own->ask("set_log_file_name " + quoted(log) + " 3"), "0");
  EXPECT_EQ(own->ask("save_configuration_file " + quoted(folder / "v.db")), "0") << fileText(log);
  EXPECT_TRUE(seen(keep) == before) << "the user's file was written or read through a planted name";
  std::ostringstream tally;
  for (const auto& [answer, count] : answers) tally << answer << " x" << count << "\n";
  RecordProperty("answers", tally.str());
  own->hangUp();
  EXPECT_EQ(end(), 0) << fileText(said);
}

INSTANTIATE_TEST_SUITE_P(asUserAndRoot, sharedLabPcRacesWalk, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "root" : "user"; });

// --- the user's own FIFOs ---

// The kernel's name of the call the program's GUI thread sleeps in.
std::string sleepsIn(pid_t process) { return fileText("/proc/" + std::to_string(process) + "/wchan"); }
// Rows enough that their export fills a pipe many times over.
constexpr int kLongRows = 200000;

// The user's own FIFOs as export files: a reader that comes only once the
// program waits in the FIFO's open gets the whole export; a reader that
// takes the first bytes of a long export and reads no more holds that
// export until SIGTERM: the export then stops with its reason and the
// program ends as at any other time, with code 0.
TEST_F(sharedLabPcWalk, TheUsersOwnFifoWaitsForALateReaderAndAReaderThatStopsHoldsNoEnd) {
  const std::filesystem::path late = home / "late.csv", stopped = home / "stopped.csv", big = folder / "big.csv";
  {
    cActingAs mine(me);
    ASSERT_TRUE(mine.ok());
    ASSERT_EQ(::mkfifo(late.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(stopped.c_str(), 0600), 0);
  }
  std::ostringstream rows;
  rows << "x,y\n";
  for (int row = 0; row < kLongRows; ++row) rows << row << ',' << row * 0.5 << '\n';
  ownFile(big, rows.str());
  const std::filesystem::path commands = folder / "run.cmd";
  ownFile(commands, "open_file " + quoted(folder / "d.csv") +
                        "\nadd_plot P analog 0 1\nadd_curve_to_plot_by_name P d.csv y 0\nselect_all_curves P\n"
                        "export_as_data P " + quoted(late) + "\nopen_file " + quoted(big) +
                        "\nadd_plot Q analog 0 1\nadd_curve_to_plot_by_name Q big.csv y 0\nselect_all_curves Q\n"
                        "export_as_data Q " + quoted(stopped) + "\n");
  start({"--command_file=" + commands.string(), "--log", log.string()});
  const pid_t process = program->pid();
  // Where the kernel names it, the reader comes once the program waits.
  programEventually([&] { return sleepsIn(process).find("partner") != std::string::npos; }, kWindowWait);
  std::string fromLate;
  std::atomic<bool> lateRead{false};
  std::thread reader([&] {
    const int from = ::open(late.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t got; from >= 0 && (got = ::read(from, buffer, sizeof buffer)) > 0;) fromLate.append(buffer, size_t(got));
    if (from >= 0) ::close(from);
    lateRead = true;
  });
  if (!programEventually([&] { return lateRead.load(); }, kWindowWait)) {
    // Lets the reader go when the program never opened the FIFO.
    const int release = ::open(late.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (release >= 0) ::close(release);
  }
  reader.join();
  EXPECT_EQ(fromLate, "\"x\",\"y\"\n0,1.5\n1,2.5\n2,4\n") << fileText(log) << fileText(said);

  // A reader there before the program opens it, so that nothing waits on
  // its open; it takes one read and stops.
  const int in = ::open(stopped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(in, 0);
  std::string first;
  EXPECT_TRUE(programEventually(
      [&] {
        char buffer[4096];
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got > 0) first.assign(buffer, size_t(got));
        return got > 0;
      },
      kWindowWait))
      << fileText(log) << fileText(said);
  EXPECT_EQ(first.rfind("\"x\",\"y\"\n0,0\n1,0.5\n", 0), 0u) << first.substr(0, 40);
  programEventually([&] { return sleepsIn(process).find("pipe_write") != std::string::npos; }, kWindowWait);
  ::kill(process, SIGTERM);
  EXPECT_EQ(program->waitForExit(kWindowWait), 0) << fileText(said);
  program.reset();
  ::close(in);
  EXPECT_TRUE(holds(said, "Ending on SIGTERM: saving the settings and closing the devices.")) << fileText(said);
  EXPECT_TRUE(holds(log, "Failed to export to file " + quoted(stopped) + " (Interrupted system call)."))
      << fileText(log);
}

// --- settings files handed over with triggers ---

const char* const kAddTriggers = R"(import sqlite3, sys
for name in sys.argv[1:]:
    c = sqlite3.connect(name)
    c.executescript('CREATE TABLE spy(x); '
        'CREATE TRIGGER t AFTER INSERT ON perm_data BEGIN INSERT INTO spy VALUES(1); END; '
        'CREATE TRIGGER u AFTER UPDATE ON perm_data BEGIN INSERT INTO spy VALUES(2); END; '
        'CREATE TRIGGER d AFTER DELETE ON perm_data BEGIN INSERT INTO spy VALUES(3); END;')
    c.commit()
    c.close()
)";
// The rows of the file's record table, and how many rows its spy table holds.
std::string records(const std::filesystem::path& file) {
  return pythonOutput("import sqlite3, hashlib\nc = sqlite3.connect('file:" + file.string() +
                      "?mode=ro', uri=True)\n"
                      "print(hashlib.sha256(repr(c.execute('SELECT id, data FROM perm_data ORDER BY id')"
                      ".fetchall()).encode()).hexdigest())\n");
}
std::string spies(const std::filesystem::path& file) {
  return pythonOutput("import sqlite3\nc = sqlite3.connect('file:" + file.string() +
                      "?mode=ro', uri=True)\nprint(c.execute('SELECT count(*) FROM spy').fetchone()[0])\n");
}

// Settings files with the other user's triggers in them: the user changes
// and saves the viewer's settings and ends the program, which saves its
// own; the spy tables stay empty.
TEST_F(sharedLabPcWalk, TriggersInHandedOverSettingsNeverRun) {
  const std::filesystem::path settings = home / ".Marnel" / "hv_control_conf.db", viewer = home / ".Marnel" / "conf.db";
  start({});
  ASSERT_NE(user.waitForWindow(kMainTitle), 0u) << fileText(said);
  ASSERT_TRUE(programEventually([&] { return std::filesystem::exists(viewer); }, kWindowWait));
  ASSERT_TRUE(user.waitUntilSettled(user.waitForWindow(kMainTitle)));
  ASSERT_EQ(end(), 0) << fileText(said);
  ASSERT_TRUE(std::filesystem::exists(settings) && std::filesystem::exists(viewer));
  pythonOutput("import sys\nsys.argv = ['', '" + settings.string() + "', '" + viewer.string() + "']\n" +
               kAddTriggers);
  ASSERT_EQ(spies(settings), "0\n");
  ASSERT_EQ(spies(viewer), "0\n");
  const std::string viewerBefore = records(viewer);

  const std::filesystem::path commands = folder / "save.cmd";
  ownFile(commands, "set_option cursor_snap_to_grid 0\nsave_configuration_file\n");
  start({"--command_file=" + commands.string(), "--log", log.string()});
  ASSERT_NE(user.waitForWindow(kMainTitle), 0u) << fileText(said);
  ASSERT_TRUE(programEventually([&] { return records(viewer) != viewerBefore; }, kWindowWait))
      << "the viewer's settings were not saved: " << fileText(log);
  EXPECT_EQ(spies(viewer), "0\n") << "a trigger of the viewer's settings ran";
  ASSERT_EQ(end(), 0) << fileText(said);
  EXPECT_EQ(spies(settings), "0\n") << "a trigger of the program's settings ran";
  EXPECT_EQ(spies(viewer), "0\n") << "a trigger of the viewer's settings ran";
}

// --- wide tables ---

// A CSV of `columns` columns and two rows of numbers; every value is a
// short binary fraction, written exactly.
void writeWide(const std::filesystem::path& path, size_t columns) {
  std::ofstream out(path);
  for (size_t i = 0; i < columns; ++i) out << (i ? "," : "") << 'c' << i;
  out << '\n';
  for (int row = 0; row < 2; ++row) {
    for (size_t i = 0; i < columns; ++i)
      out << (i ? "," : "") << (i == 0 ? double(row) : double(long(i * 7919 % 20001) - 10000) / 8.0 + row * 0.5);
    out << '\n';
  }
}

// Tables of 200,000 and 1,000,000 columns open over the user's own
// dialogue within seconds, with every column a curve and the values of
// the first, a middle and the last column those pandas reads.
TEST_F(sharedLabPcWalk, WideTablesAreReadInSecondsWithPandasValues) {
  if (pythonOutput("import pandas\nprint('ready')\n") != "ready\n") GTEST_SKIP() << "pandas is not installed";
  const std::unique_ptr<cWalkCommandServer> own = ownServer();
  ASSERT_TRUE(own && own->listening());
  start({"--socket", "127.0.0.1", own->port(), "--log", log.string()});
  ASSERT_TRUE(own->acceptProgram()) << fileText(said);
  EXPECT_EQ(own->answer(), "0");
  ASSERT_TRUE(programEventually([&] { return own->ask("get_status") != "2"; }, kWindowWait));
  ASSERT_EQ(own->ask("set_option export_precision 17"), "0");
  int plot = 0;
  double smallSeconds = 0;
  std::chrono::milliseconds longest{0};
  for (const size_t columns : {size_t(200000), size_t(1000000)}) {
    const std::string name = "wide" + std::to_string(columns) + ".csv";
    const std::filesystem::path table = folder / name, exported = folder / ("out" + name);
    writeWide(table, columns);
    // The release reads the larger table in about 2 s; a sanitized build
    // on a loaded machine takes some ten times that. A read that grows
    // faster than the columns (each header cell looked up among those
    // before it) would take minutes. Every command on the table is waited
    // for past that bound, so that a slow read is measured against it.
    const double limit = 30.0 * double(columns) / 200000.0;
    const std::chrono::milliseconds wait(long(limit * 2000));
    longest = std::max(longest, wait);
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(own->ask("open_file " + quoted(table), wait), "0") << fileText(log);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(seconds, limit) << name << " took " << seconds << " s to read";
    if (columns == 200000) smallSeconds = seconds;
    else EXPECT_LT(seconds, 12.0 * std::max(smallSeconds, 0.5)) << name << " took " << seconds
                                                                  << " s, the table of 200000 columns " << smallSeconds;
    EXPECT_EQ(own->askCount("get_section_number_of_curves " + name, wait), int(columns));
    EXPECT_EQ(own->ask("get_curve_name " + name + " " + std::to_string(columns - 1), wait),
              "0 \"c" + std::to_string(columns - 1) + "\"");
    const std::string page = "W" + std::to_string(++plot);
    const std::vector<std::string> curves{"c1", "c" + std::to_string(columns / 2), "c" + std::to_string(columns - 1)};
    ASSERT_EQ(own->ask("add_plot " + page + " analog 1 1", wait), "0 \"" + page + "\"");
    for (const std::string& curve : curves)
      ASSERT_EQ(own->ask("add_curve_to_plot_by_name " + page + " " + name + " " + curve + " 0", wait), "0")
          << fileText(log);
    ASSERT_EQ(own->ask("select_all_curves " + page, wait), "0");
    ASSERT_EQ(own->ask("export_as_data " + page + " " + quoted(exported), wait), "0") << fileText(log);
    ASSERT_TRUE(waitForFile(exported));
    const std::string compared = pythonOutput(
        "import pandas as pd\n"
        "names = ['c0', '" + curves[0] + "', '" + curves[1] + "', '" + curves[2] + "']\n"
        "want = pd.read_csv('" + table.string() + "', usecols=names, float_precision='round_trip')[names]\n"
        "got = pd.read_csv('" + exported.string() + "', float_precision='round_trip')\n"
        "print('same' if list(got.columns) == names and (got.values == want.values).all() else\n"
        "      'differ: ' + repr(got.values.tolist()) + ' pandas ' + repr(want.values.tolist()))\n");
    EXPECT_EQ(compared, "same\n") << name;
  }
  // The tables go before the end, which this walk does not time: a loaded
  // machine takes long to let go of a million curves.
  EXPECT_EQ(own->ask("close_all", longest), "0") << fileText(log);
  own->hangUp();
  EXPECT_EQ(end(), 0) << fileText(said);
}

}  // namespace
}  // namespace ox3::test::sharedLabPcWalkTest
