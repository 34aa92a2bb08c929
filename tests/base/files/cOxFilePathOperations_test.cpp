/*
 * Runs the path class's disk operations on files made afresh in a temporary directory for each
 * test: kinds, sizes, creating, deleting, copying, naming, links, listings and mount points. The
 * outcome is checked on the disk itself where that matters, through onDisk and readWholeFile.
 * Finding a unique name, resolving wildcards and resolving links along the path rewrite the
 * object's own name, so those tests look at name() as well. Failure shows as false, zero, an empty
 * result or an unchanged name.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <filesystem>
#include <list>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"
#include "tests/base/cOxFilePathTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestFullDisk.h"

namespace {

using ox3::cOxFilePath;
using ox3test::cTempDir;
using ox3::test::readWholeFile;

// Uses lstat, which does not follow links, so a dangling link counts as present and a test can see
// whether the link itself is gone.
bool onDisk(const std::string& text) {
  struct stat info;
  return ::lstat(text.c_str(), &info) == 0;
}

TEST(cOxFilePathOperations, KindTests) {
  cTempDir temp;
  const std::string file = temp.file("f.txt", "x");
  const std::string dir = temp.dir("d");
  const std::string dangling = temp.link("dangling", temp / "missing");
  const std::string toDir = temp.link("todir", dir);
  struct Case {
    std::string text;
    bool exists, isFile, isDirectory, isSymLink;
  };
  // Existence and kind follow a link to its target, while isSymLink looks at the link: the
  // dangling one does not exist yet is a link, and the one to a directory is both link and
  // directory. A file is whatever exists and is no directory, so /dev/null counts.
  const std::vector<Case> cases = {
      {file, true, true, false, false},        {dir, true, false, true, false},
      {dangling, false, false, false, true},   {toDir, true, false, true, true},
      {"/dev/null", true, true, false, false}, {temp / "missing", false, false, false, false},
  };
  for (const Case& c : cases) {
    cOxFilePath path(c.text);
    EXPECT_EQ(path.exists(), c.exists) << c.text;
    EXPECT_EQ(path.isFile(), c.isFile) << c.text;
    EXPECT_EQ(path.isDirectory(), c.isDirectory) << c.text;
    EXPECT_EQ(path.isSymLink(), c.isSymLink) << c.text;
    EXPECT_EQ(path.isSymLink(c.text), c.isSymLink) << c.text;
    EXPECT_EQ(cOxFilePath::existsImpl(c.text), c.exists) << c.text;
    EXPECT_EQ(cOxFilePath::isDirectoryImpl(c.text), c.isDirectory) << c.text;
  }
}

TEST(cOxFilePathOperations, SizeTimeAndPermission) {
  cTempDir temp;
  const std::string empty = temp.file("empty");
  const std::string full = temp.file("full", std::string(1000, 'z'));
  const std::string locked = temp.file("locked", "r");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  // Set outright, so that the umask of the test run does not decide the answer.
  ASSERT_EQ(::chmod(full.c_str(), 0644), 0);
  // The access time comes first and the modification time second. They differ, so the check below
  // shows which one is reported.
  struct utimbuf times = {1500000000, 1600000000};
  ASSERT_EQ(::utime(full.c_str(), &times), 0);

  cOxFilePath missing(temp / "missing");
  // A missing file has size 0 like an empty one, so the size alone cannot tell them apart.
  EXPECT_EQ(missing.getFileSize(), 0u);
  EXPECT_EQ(missing.lastWriteTime(), 0);
  EXPECT_FALSE(missing.checkIsReadOnly());
  EXPECT_EQ(cOxFilePath(empty).getFileSize(), 0u);
  cOxFilePath fullPath(full);
  EXPECT_EQ(fullPath.getFileSize(), 1000u);
  EXPECT_EQ(fullPath.lastWriteTime(), 1600000000);
  EXPECT_FALSE(fullPath.checkIsReadOnly());
  EXPECT_TRUE(cOxFilePath(locked).checkIsReadOnly());
}

TEST(cOxFilePathOperations, CreatesDirectories) {
  cTempDir temp;
  EXPECT_TRUE(cOxFilePath::createDirectory(temp / "one"));
  // A directory that is there already counts as success, a plain file of that name does not.
  EXPECT_TRUE(cOxFilePath::createDirectory(temp / "one"));
  EXPECT_FALSE(cOxFilePath::createDirectory(temp.file("plain")));
  // Makes one level only; missing parents are left to createDirectories.
  EXPECT_FALSE(cOxFilePath::createDirectory(temp / "no/such/parent"));

  cOxFilePath deep(temp / "a/b/c");
  deep.createDirectories();
  EXPECT_TRUE(deep.isDirectory());

  temp.file("blocked");
  cOxFilePath blocked(temp / "blocked/x/y");
  // A plain file stands where a directory is needed, so nothing can be made below it. The call
  // returns no result here, so a caller has to look at the disk afterwards.
  blocked.createDirectories();
  EXPECT_FALSE(onDisk(temp / "blocked/x"));
}

TEST(cOxFilePathOperations, DeletesFilesButNotDirectories) {
  cTempDir temp;
  const std::string target = temp.file("target", "keep");
  cOxFilePath link(temp.link("link", target));
  // Deleting a link removes the link alone and leaves its target with its bytes.
  EXPECT_TRUE(link.deleteFile());
  EXPECT_FALSE(onDisk(temp / "link"));
  EXPECT_EQ(readWholeFile(target), "keep");
  cOxFilePath dir(temp.dir("d"));
  // The directory is empty, yet this call refuses it.
  EXPECT_FALSE(dir.deleteFile());
  EXPECT_TRUE(dir.isDirectory());
  cOxFilePath file(target);
  EXPECT_TRUE(file.deleteFile());
  EXPECT_FALSE(file.deleteFile());
}

TEST(cOxFilePathOperations, DeletesTreeWithoutFollowingLinks) {
  cTempDir temp;
  const std::string outside = temp.file("outside/precious", "data");
  temp.file("tree/a.txt", "a");
  temp.file("tree/sub/deeper/b.txt", "b");
  // This link leads to a directory outside the tree. It must be removed as a link; following it
  // would delete outside/precious as well.
  temp.link("tree/sub/toOutside", temp / "outside");
  temp.link("tree/dangling", temp / "nowhere");
  cOxFilePath tree(temp / "tree");
  EXPECT_TRUE(tree.deleteDirectory());
  EXPECT_FALSE(onDisk(temp / "tree"));
  EXPECT_EQ(readWholeFile(outside), "data");

  cOxFilePath file(outside);
  // Given a plain file, the call refuses and leaves it in place.
  EXPECT_FALSE(file.deleteDirectory());
  EXPECT_TRUE(file.exists());
}

TEST(cOxFilePathOperations, DeleteTreeStopsAtHiddenEntry) {
  cTempDir temp;
  temp.file("tree/.hidden", "h");
  temp.file("tree/visible", "v");
  cOxFilePath tree(temp / "tree");
  // The hidden file is not deleted, so the directory never becomes empty and cannot be removed.
  // Visible entries are gone by then: false does not mean that the tree is unchanged.
  EXPECT_FALSE(tree.deleteDirectory());
  EXPECT_FALSE(onDisk(temp / "tree/visible"));
  EXPECT_TRUE(onDisk(temp / "tree/.hidden"));
}

TEST(cOxFilePathOperations, DeleteTreeRemovesOnlyItsOwnEntries) {
  cTempDir temp;
  // Parsed as path text, these names would name other files.
  const std::string sibling = temp.file("keep", "k");
  // Read as path text, this name would be tree/x/../../keep, the file beside the tree. Deleting
  // has to use the entry's raw name.
  temp.file("tree/x\\..\\..\\keep", "x");
  temp.file("tree/inner^keep", "x");
  temp.dir("tree/inner");
  cOxFilePath tree(temp / "tree");
  EXPECT_TRUE(tree.deleteDirectory());
  EXPECT_FALSE(onDisk(temp / "tree"));
  EXPECT_EQ(readWholeFile(sibling), "k");
}

TEST(cOxFilePathOperations, CopiesBytes) {
  cTempDir temp;
  std::string bytes;
  // The pattern holds zero bytes and repeats after 251, which divides no power of two, so a block
  // copied twice or to the wrong place would show.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i % 251);
  cOxFilePath source(temp.file("source.bin", bytes));
  std::string target = temp / "copy.bin";
  temp.file("copy.bin", std::string(5000, 'o'));  // must be cut to length
  EXPECT_TRUE(source.copyToFile(target));
  EXPECT_EQ(readWholeFile(target), bytes);

  cOxFilePath empty(temp.file("empty"));
  std::string emptyCopy = temp / "empty.copy";
  // With no byte to write, the target must be created all the same.
  EXPECT_TRUE(empty.copyToFile(emptyCopy));
  EXPECT_TRUE(onDisk(emptyCopy));
}

TEST(cOxFilePathOperations, CopyOntoItselfLeavesFileIntact) {
  cTempDir temp;
  const std::string file = temp.file("d/self.txt", "self");
  temp.link("alias.txt", file);
  // The same file by its own name, by a roundabout path and through a link. Comparing texts would
  // catch only the first; for the others, opening the target for writing would cut the source to
  // nothing before it was read.
  for (std::string target : {file, temp / "d/../d/./self.txt", temp / "alias.txt"}) {
    cOxFilePath source(file);
    EXPECT_TRUE(source.copyToFile(target)) << target;
    EXPECT_EQ(readWholeFile(file), "self") << target;
  }
}

TEST(cOxFilePathOperations, CopyReportsFailures) {
  cTempDir temp;
  // Only 600 bytes, which buffered output may hold back until it is flushed or closed, so a
  // failure may show no sooner than that.
  const std::string file = temp.file("f.txt", std::string(600, 'q'));
  struct Case {
    std::string source, target;
  };
  const std::vector<Case> cases = {
      {temp / "missing", temp / "out1"},
      {file, temp / "no/dir/out2"},
      // Every write fails there: the device is full.
      {file, "/dev/full"},
  };
  for (const Case& c : cases) {
    cOxFilePath source(c.source);
    std::string target = c.target;
    EXPECT_FALSE(source.copyToFile(target)) << c.source << " -> " << c.target;
  }
}

TEST(cOxFilePathOperations, LoadsFile) {
  cTempDir temp;
  cOxFilePath file(temp.file("t.txt", "line\r\nmore"));
  ox3::cOxString text;
  EXPECT_TRUE(file.loadFromFile(text));
  // Line ends arrive as they are in the file, with the carriage return kept.
  EXPECT_EQ(text, "line\r\nmore");
  cOxFilePath missing(temp / "missing");
  EXPECT_FALSE(missing.loadFromFile(text));
}

TEST(cOxFilePathOperations, UniqueNames) {
  cTempDir temp;
  cOxFilePath free(temp / "x.log");
  EXPECT_EQ(free.makeSureFileNameIsUnique(), temp / "x.log");

  temp.file("x.log");
  cOxFilePath taken(temp / "x.log");
  EXPECT_EQ(taken.makeSureFileNameIsUnique(), temp / "x_1.log");
  temp.file("x_1.log");
  cOxFilePath both(temp / "x.log");
  // Counts up from 1 until a name is free: x.log and x_1.log are taken, so x_2.log is next. The
  // object takes over the new name too.
  EXPECT_EQ(both.makeSureFileNameIsUnique(), temp / "x_2.log");
  EXPECT_EQ(both.name(), temp / "x_2.log");

  temp.file("run");
  cOxFilePath plain(temp / "run");
  // Without an extension the number goes at the very end.
  EXPECT_EQ(plain.makeSureFileNameIsUnique(), temp / "run_1");

  // The counted form replaces the name even when it was free.
  temp.file("y_7.txt");
  cOxFilePath counted(temp / "y.txt");
  unsigned int counter = 7;
  // y_7.txt is taken, so the result is y_8.txt, and the counter comes back as 8, the number used.
  EXPECT_EQ(counted.makeSureFileNameIsUnique(counter), temp / "y_8.txt");
  EXPECT_EQ(counter, 8u);

  cOxFilePath overflow(temp / "z.txt");
  // This close to the top of the range no number is tried: name and counter stay as they are
  // instead of wrapping round to small values.
  counter = UINT_MAX - 5;
  EXPECT_EQ(overflow.makeSureFileNameIsUnique(counter), temp / "z.txt");
  EXPECT_EQ(counter, UINT_MAX - 5);
}

TEST(cOxFilePathOperations, ResolvesWildcards) {
  cTempDir temp;
  temp.file("d/b.csv");
  temp.file("d/a.csv");
  temp.file("d/.hidden");
  temp.file("d/notes.txt");

  cOxFilePath directory(temp / "d");
  std::vector<std::string> listed;
  ox3::cOxFilePathIterator end;
  // The directory's order is not sorted, so a.csv need not come first. The expected match is found
  // by the same walk over the same unchanged directory.
  for (ox3::cOxFilePathIterator it(directory); it != end; ++it) listed.push_back(it.entryName());
  std::string firstCsv;
  for (const std::string& name : listed)
    if (firstCsv.empty() && name.size() > 4 && name.substr(name.size() - 4) == ".csv") firstCsv = name;

  cOxFilePath csv(temp / "d/*.csv");
  EXPECT_TRUE(csv.resolveWildcardCharacters());
  EXPECT_EQ(csv.name(), temp / "d/" + firstCsv);

  cOxFilePath one(temp / "d/note?.txt");
  EXPECT_TRUE(one.resolveWildcardCharacters());
  EXPECT_EQ(one.name(), temp / "d/notes.txt");

  // A hidden file is not matched even by a pattern that begins with a dot. With no match, or no
  // directory to search, the pattern stays in the name.
  for (const char* pattern : {"d/.h*", "d/*.xml", "missing/*"}) {
    cOxFilePath none(temp / pattern);
    EXPECT_FALSE(none.resolveWildcardCharacters()) << pattern;
    EXPECT_EQ(none.name(), temp / pattern);
  }

  // Entries of the root directory.
  cOxFilePath root("/tm?");
  // The directory is the bare slash here, and joining it with the entry must not double the slash.
  EXPECT_TRUE(root.resolveWildcardCharacters());
  EXPECT_EQ(root.name(), "/tmp");
}

TEST(cOxFilePathOperations, ReadsLinkTargets) {
  cTempDir temp;
  cOxFilePath path;
  // Longer than the first buffers: read in full after growing.
  const std::string longTarget = "/" + std::string(4000, 't');
  const std::string longLink = temp.link("long", longTarget);
  // Some file systems may refuse so long a target, and the read below would then say nothing.
  ASSERT_FALSE(longLink.empty());
  EXPECT_EQ(path.getEquivalentSymLink(longLink), longTarget);
  EXPECT_EQ(path.getEquivalentSymLink(temp.link("short", "../x")), "../x");
  // An ordinary file and a missing one both give an empty text, so the result does not tell them
  // apart.
  EXPECT_EQ(path.getEquivalentSymLink(temp.file("plain")), "");
  EXPECT_EQ(path.getEquivalentSymLink(temp / "missing"), "");

  struct Case {
    std::string link, directory, resolved;
    bool isLink;
  };
  temp.link("rel", "sub/target");
  temp.link("abs", "/etc/hosts");
  // A relative target is joined to the directory given, or stays relative when that is empty. An
  // absolute target ignores the directory, and a text that is no link comes back unchanged with
  // false.
  const std::vector<Case> cases = {
      {temp / "rel", temp.path(), temp / "sub/target", true},
      {temp / "rel", "", "sub/target", true},
      {temp / "abs", temp.path(), "/etc/hosts", true},
      {temp / "plain", temp.path(), temp / "plain", false},
  };
  for (const Case& c : cases) {
    std::string text = c.link;
    EXPECT_EQ(path.resolveSymbolicLink(text, c.directory), c.isLink) << c.link;
    EXPECT_EQ(text, c.resolved) << c.link;
  }
}

TEST(cOxFilePathOperations, ResolvesLinksAlongThePath) {
  cTempDir temp;
  // The target counts from the link's own directory: two levels up from dev/serial/by-id is dev,
  // hence dev/ttyUSB0. It need not exist.
  temp.link("dev/serial/by-id/x", "../../ttyUSB0");
  cOxFilePath serial(temp / "dev/serial/by-id/x");
  EXPECT_TRUE(serial.resolveSymbolicLinks());
  EXPECT_EQ(serial.name(), temp / "dev/ttyUSB0");

  // A linked directory in the middle, whose target holds a link again.
  temp.file("real/inner/f", "f");
  temp.link("real/hop", "inner");
  temp.link("alias", "real");
  // Takes two rounds: alias becomes real, giving real/hop/f, and only then does hop come up as a
  // link to inner, giving real/inner/f.
  cOxFilePath middle(temp / "alias/hop/f");
  EXPECT_TRUE(middle.resolveSymbolicLinks());
  EXPECT_EQ(middle.name(), temp / "real/inner/f");

  cOxFilePath noLink(temp / "real/inner/f");
  // False means that nothing was replaced, not that the path is missing.
  EXPECT_FALSE(noLink.resolveSymbolicLinks());
  EXPECT_EQ(noLink.name(), temp / "real/inner/f");
  cOxFilePath empty;
  EXPECT_FALSE(empty.resolveSymbolicLinks());
}

TEST(cOxFilePathOperations, ListsDirectoryEntries) {
  cTempDir temp;
  temp.dir("d/sub");
  temp.file("d/b.txt");
  temp.file("d/a.txt");
  temp.file("d/.hidden");
  temp.file("d/odd\\name");
  temp.link("d/toSub", temp / "d/sub");
  temp.link("d/dangling", temp / "nowhere");
  // Old contents must go, both before a listing and when the directory cannot be read, as the
  // second call shows.
  std::set<std::string> directories = {"stale"};
  std::set<std::string> files = {"stale"};
  cOxFilePath d(temp / "d");
  d.createFileLists(directories, files);
  // A link to a directory is listed with the directories, a dangling one with the files. Names are
  // the raw ones, so the backslash in odd\name stays.
  EXPECT_EQ(directories, (std::set<std::string>{"sub", "toSub"}));
  EXPECT_EQ(files, (std::set<std::string>{"a.txt", "b.txt", "dangling", "odd\\name"}));

  cOxFilePath missing(temp / "missing");
  missing.createFileLists(directories, files);
  EXPECT_TRUE(directories.empty());
  EXPECT_TRUE(files.empty());
}

// The disks' lines of a mount table give their mount points in order;
// other file systems, lines cut short and a line of any length around them
// change nothing.
TEST(cOxFilePathOperations, MountPointsAreReadFromTheDisksLinesOfTheTable) {
  const std::string longOptions(2000, 'o');
  const std::string table = "proc /proc proc rw,nosuid 0 0\n"
                            "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
                            "/dev/sdb1 /media/lab/MEASURE vfat rw," + longOptions + " 0 0\n"
                            "/dev/sdc1 /short\n"
                            "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                            "/dev/sdd1 /data ext4 rw 0 0";
  // The line of /dev/sdc1 ends after two fields and is dropped, while /data counts although no
  // newline closes its line.
  EXPECT_EQ(cOxFilePath::readMountPoints(table), (std::vector<std::string>{"/", "/media/lab/MEASURE", "/data"}));
  EXPECT_TRUE(cOxFilePath::readMountPoints("").empty());
}

TEST(cOxFilePathOperations, MountPointsAreDirectories) {
  std::vector<std::string> mountPoints = {"stale"};
  // The result depends on the machine, so only its kind is checked. The old entry must be gone,
  // since "stale" is not expected to be a directory; an empty list passes.
  cOxFilePath::getDriveNames(mountPoints);
  for (const std::string& point : mountPoints) EXPECT_TRUE(cOxFilePath::isDirectoryImpl(point)) << point;
}

TEST(cOxFilePathOperations, FileNamesFromDroppedText) {
  cTempDir temp;
  const std::string a = temp.file("a.txt");
  const std::string b = temp.file("b.txt");
  std::list<std::string> names = {"stale"};
  // The slash binds tighter than the plus, so temp / "missing" is joined first and the text has
  // two lines. One existing file is enough for true, and the missing one is left out.
  EXPECT_TRUE(cOxFilePath::parseStringDefiningFileNames("file://" + a + "\n" + temp / "missing", names));
  EXPECT_EQ(names, std::list<std::string>{a});

  EXPECT_TRUE(cOxFilePath::parseStringDefiningFileNames("  " + a + " \r\n\r\nfile://" + b + "\r\n", names));
  EXPECT_EQ(names, (std::list<std::string>{a, b}));

  // With no existing file in the text the list is emptied as well, so no names of an earlier call
  // remain.
  EXPECT_FALSE(cOxFilePath::parseStringDefiningFileNames(temp / "missing", names));
  EXPECT_TRUE(names.empty());

  // Long texts count only when they look like a list of files.
  const std::string padding(400, 'p');
  // With 400 characters of padding the text is long, and its first line decides: padding or
  // "nofile" there refuses the whole text although a later line names a file. Once the first line
  // is a file, lines that name none are merely skipped.
  EXPECT_FALSE(cOxFilePath::parseStringDefiningFileNames(padding + "\n" + a, names));
  EXPECT_FALSE(cOxFilePath::parseStringDefiningFileNames("nofile\n" + a + "\n" + padding, names));
  EXPECT_TRUE(cOxFilePath::parseStringDefiningFileNames(a + "\n" + padding + "\n" + b, names));
  EXPECT_EQ(names, (std::list<std::string>{a, b}));
  EXPECT_TRUE(cOxFilePath::parseStringDefiningFileNames("file://" + a + "\n" + padding, names));
  EXPECT_EQ(names, std::list<std::string>{a});
}

// A copy onto an older file that does not fit leaves the older file whole.
TEST(cOxFilePathOperations, ACopyThatDoesNotFitKeepsTheOlderTarget) {
  ox3::test::oxTestFullDisk disk;
  // Mounting needs rights that a test run may lack.
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  cTempDir temp;
  cOxFilePath source(temp.file("big.txt", std::string(100000, 'b')));
  // The older copy has to be there before the disk is filled, or there would be no room for it.
  ASSERT_TRUE(disk.put("copy.txt", "older copy"));
  ASSERT_TRUE(disk.fill());
  std::string target = (disk / "copy.txt").string();
  EXPECT_FALSE(source.copyToFile(target));
  // Cutting the target to nothing before the new bytes are known to fit would lose the older text,
  // so false alone is not enough here.
  EXPECT_EQ(readWholeFile(target), "older copy");
}

}  // namespace
