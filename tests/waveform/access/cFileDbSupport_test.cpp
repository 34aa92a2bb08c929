/*
 * Exercises the record kept for an open file: its names, time, size, storage kind and properties,
 * and above all its test for a change on disk. That test compares the file with the stored time
 * and size and takes over the new ones, so a change is reported once and the next call says no.
 * Partial files are compared in the same way, a plug-in file is answered by its plug-in, and a PWF
 * file still being written keeps answering yes. Some records are built directly, others are
 * fetched from the model after a parse.
 */
#include "waveform/access/cFileDbSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"
#include "waveform/pwf/cOxPWFDataBase.h"

namespace {

using namespace ox3;

TEST(cFileDbSupportTest, NamesTimeAndSizeFromTheFile) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  const std::string path = (dir / "w.raw").string();
  // Eight characters plus carriage return and line feed make the 10 bytes expected below.
  std::ofstream(path) << "Title: x\r\n";
  cFileDbSupport record(path, fileDbSupport::db_nutmeg_ascii);
  EXPECT_EQ(record.fullFileName, path);
  EXPECT_EQ(record.fileName, "w.raw");
  EXPECT_EQ(record.displayName, "w.raw");
  EXPECT_EQ(record.fileSize, 10u);
  EXPECT_TRUE(record.flagFileExists);
  EXPECT_GT(record.lastWriteTime, 0);
  // The index shows up in the display name only as a suffix, so that files of the same name can be
  // told apart.
  record.setFileIndex(2);
  EXPECT_EQ(record.displayName, "w.raw (2)");
  EXPECT_FALSE(record.checkDbSupportActive());
  EXPECT_TRUE(record.checkCanBeReloaded());

  // For a file that does not exist the short name is not cut out of the path: both names stay the
  // full path.
  cFileDbSupport missing((dir / "gone" / "x.tr0").string());
  EXPECT_FALSE(missing.flagFileExists);
  EXPECT_EQ(missing.fileName, missing.fullFileName);
  EXPECT_FALSE(missing.openFile());
  EXPECT_FALSE(cFileDbSupport().checkCanBeReloaded());
}

TEST(cFileDbSupportTest, StorageKinds) {
  // The two answers are independent of each other, and all four combinations occur: kind 0 has
  // neither, 3 can only be reloaded, 5 has both and 36 is only read on demand. The kinds are given
  // as plain numbers, so renumbering the enumeration breaks this table.
  const struct {
    int kind;
    bool onDemand, reloadable;
  } cases[] = {{0, false, false}, {3, false, true}, {5, true, true}, {36, true, false}, {37, true, true},
               {48, true, true},  {50, false, false}, {72, false, true}, {73, true, false}, {90, true, false}};
  for (const auto& c : cases) {
    cFileDbSupport record("name", static_cast<fileDbSupport::db_type>(c.kind));
    EXPECT_EQ(record.checkDbSupportActive(), c.onDemand) << c.kind;
    EXPECT_EQ(record.checkCanBeReloaded(), c.reloadable) << c.kind;
  }
  cFileDbSupport tdms("t", fileDbSupport::db_tdms);
  EXPECT_TRUE(tdms.checkSectionNamesAreUniqueByConstruction());

  // The access object starts with the kind of its file. A local kind set on it takes precedence
  // until it is cleared.
  cCurveDbSupport access(&tdms);
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_tdms);
  access.localDbType = fileDbSupport::db_x_start_step;
  access.setDbSize(7);
  access.referenceCount = 3;
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_x_start_step);
  // Called with false, the clearing spares the reference count, which stays 3. The size returns to
  // 0 and the local kind is dropped, so the lookup falls back to the file's TDMS kind.
  access.clearDbSupport(false);
  EXPECT_EQ(access.referenceCount, 3);
  EXPECT_EQ(access.dbSize, 0u);
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_tdms);
  EXPECT_EQ(access.fileName(), "t");
}

// Rewrites a file with new contents and a last-write time `shift` seconds
// away from the old one, so that both the size and the time differ.
void rewriteLater(const std::string& path, const std::string& text, int shift) {
  namespace fs = std::filesystem;
  // The old time has to be read before the write, which sets it to the present. The stream is a
  // temporary and closes at the end of its statement, so no late flush can overwrite the time that
  // is set last.
  const fs::file_time_type before = fs::last_write_time(path);
  std::ofstream(path, std::ios::trunc) << text;
  fs::last_write_time(path, before + std::chrono::seconds(shift));
}

TEST(cFileDbSupportTest, ChangeTestAnswersOnceForEachChange) {
  test::oxTestTempDirectory dir;
  const std::string path = (dir / "t.csv").string();
  std::ofstream(path) << "x,y\n0,1\n1,2\n";
  cCurvePlotDataFile root;
  cCurvePlotParser driver;
  ASSERT_EQ(driver.parse(root, path, curvePlotParser::by_extension), rc_ok);
  // The record got its time and size during the parse, so the first look finds no difference.
  cFileDbSupport* record = root.findDbSupportPtr(path);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->checkFileChanged());

  // One more row and a time 5 seconds later: the record must report this once and hold the new
  // size and time afterwards.
  rewriteLater(path, "x,y\n0,1\n1,2\n2,3\n", 5);
  EXPECT_TRUE(record->checkFileChanged());
  EXPECT_EQ(record->fileSize, std::filesystem::file_size(path));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(record->lastWriteTime, status.st_mtime);
  EXPECT_FALSE(record->checkFileChanged());

  // A file that is gone is no change; one that appears is, once.
  const std::string later = (dir / "later.raw").string();
  // This record starts without a file. The file's appearance counts as a change and brings in its
  // 9 bytes; its removal later is again reported as none.
  cFileDbSupport missing(later);
  EXPECT_FALSE(missing.checkFileChanged());
  std::ofstream(later) << "Title: x\n";
  EXPECT_TRUE(missing.checkFileChanged());
  EXPECT_EQ(missing.fileSize, 9u);
  EXPECT_FALSE(missing.checkFileChanged());
  std::filesystem::remove(later);
  EXPECT_FALSE(missing.checkFileChanged());
}

// A simulator run again within the same second writes a file of the same
// size: the time's nanoseconds tell it, for the file and its partial
// files, while the stored seconds stay the file system's.
TEST(cFileDbSupportTest, ChangeTestSeesARewriteWithinTheSameSecond) {
  test::oxTestTempDirectory dir;
  const std::string main = (dir / "run.raw").string(), part = (dir / "run.1").string();
  std::ofstream(main) << "Title: run 1k\n";
  std::ofstream(part) << "abc";
  cFileDbSupport record(main, fileDbSupport::db_nutmeg_binary_double);
  struct stat status {};
  ASSERT_EQ(::stat(part.c_str(), &status), 0);
  // The partial file is registered with whole seconds and its 3 bytes. The missing nanoseconds
  // must not pass for a change in the check that follows.
  ASSERT_TRUE(record.addPartialFile(part, status.st_mtime, 3));
  EXPECT_FALSE(record.checkFileChanged());
  const int64_t seconds = record.lastWriteTime;

  // Both texts have 14 bytes and the second stays the same, so neither size nor seconds can give
  // the rewrite away. The stored time must still equal the old seconds afterwards.
  ASSERT_TRUE(test::rewriteWithinTheSameSecond(main, "Title: run 3k\n"));
  EXPECT_TRUE(record.checkFileChanged());
  EXPECT_EQ(record.lastWriteTime, seconds);
  EXPECT_FALSE(record.checkFileChanged());

  // The same for a partial file: "abd" is as long as "abc", and the stored seconds again stay as
  // they were.
  ASSERT_TRUE(test::rewriteWithinTheSameSecond(part, "abd"));
  EXPECT_TRUE(record.checkFileChanged());
  EXPECT_EQ(record.partialFiles[0].lastWriteTime, status.st_mtime);
  EXPECT_FALSE(record.checkFileChanged());
}

TEST(cFileDbSupportTest, PartialFilesAreLookedAtInOrder) {
  test::oxTestTempDirectory dir;
  const std::string main = (dir / "m.dat").string(), one = (dir / "m.1").string(), two = (dir / "m.2").string();
  for (const std::string& name : {main, one, two}) std::ofstream(name) << "abc";
  cFileDbSupport record(main, fileDbSupport::db_multi_file);
  struct stat status {};
  ASSERT_EQ(::stat(one.c_str(), &status), 0);
  ASSERT_TRUE(record.addPartialFile(one, status.st_mtime, 3));
  ASSERT_TRUE(record.addPartialFile(two, status.st_mtime, 3));
  // A path already in the list is refused, whatever time and size come with it, and the list stays
  // at two.
  EXPECT_FALSE(record.addPartialFile(two, 0, 0));
  ASSERT_EQ(record.partialFiles.size(), 2u);
  EXPECT_FALSE(record.checkFileChanged());

  rewriteLater(one, "abcdef", 7);
  rewriteLater(two, "abcdefgh", 7);
  // The look stops at the first changed file. This call takes over the 6 bytes of the first and
  // leaves the second at 3; the next call finds the second with 8, and only the third call has
  // nothing left to report.
  EXPECT_TRUE(record.checkFileChanged());
  EXPECT_EQ(record.partialFiles[0].fileSize, 6u);
  EXPECT_EQ(record.partialFiles[1].fileSize, 3u);  // not looked at in that call
  EXPECT_TRUE(record.checkFileChanged());
  EXPECT_EQ(record.partialFiles[1].fileSize, 8u);
  EXPECT_FALSE(record.checkFileChanged());

  // A missing partial file reads as time 0 and size 0.
  fileDbSupport::cPartialFile gone{(dir / "none").string(), 0, 0};
  EXPECT_FALSE(gone.checkFileChanged());
  // A stored size of 4 differs from the 0 of a missing file, so this is a change, and the 0 is
  // stored in its place.
  gone.fileSize = 4;
  EXPECT_TRUE(gone.checkFileChanged());
  EXPECT_EQ(gone.fileSize, 0u);
}

// A plug-in serving files of extension ".chg" from its own data base; it
// reports each file changed or not, and may keep it marked to reload it
// itself.
struct cChangeReportingPlugin {
  // The callbacks are plain functions without an object of their own, so the test steers them
  // through these statics and has to set them before use, since they outlive a test.
  static inline int changed = 0;
  static inline int keepMarked = 0;
  // Only its address matters: it serves as the context and as the handle of the parsed file, and
  // its value is never read.
  static inline int handle = 0;

  static void setInt(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, int64_t value) {
    prop->prop_type = id;
    prop->data_type = ox_wp_data_int;
    prop->int_value = value;
  }
  // Clearing the property first means that an index with nothing to report leaves it all zero,
  // while the return value is 0 in either case.
  static int plugin(void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) {
      prop->prop_type = ox_wp_prop_plugin_handled_extension;
      prop->data_type = ox_wp_data_string;
      prop->string_value = ".chg";
    }
    return 0;
  }
  static void* parse(void*, const char*) { return &handle; }
  static int reload(void*, void*) { return 0; }
  static int release(void*, void*) { return 0; }
  // The statics are read at each call, so a test can change the answer between two looks at the
  // same open file. Index 1 carries the change report, index 2 the wish to stay marked.
  static int file(void*, void*, int index, _ox_wp_prop_type* prop) {
    std::memset(prop, 0, sizeof(*prop));
    if (index == 0) setInt(prop, ox_wp_prop_file_data_base_access, 1);
    if (index == 1) setInt(prop, ox_wp_prop_file_changed, changed);
    if (index == 2) setInt(prop, ox_wp_prop_file_closed, keepMarked);
    return 0;
  }
  static _ox_wp_plugin_functions_type table() {
    _ox_wp_plugin_functions_type functions;
    // Callbacks that are not assigned below stay null.
    std::memset(&functions, 0, sizeof(functions));
    functions.version = ox_wp_plugin_interface_version;
    functions.context = &handle;
    functions.get_plugin_property = plugin;
    functions.parser_parse_file = parse;
    functions.parser_reload_file = reload;
    functions.parser_release_file = release;
    functions.parser_get_file_property = file;
    return functions;
  }
};

TEST(cFileDbSupportTest, ChangeTestOfAPluginFileAsksTheHost) {
  test::oxTestTempDirectory dir;
  // A real file beside the name, rewritten, so that its own time and size
  // would tell a change the host does not report.
  const std::string path = (dir / "d.chg").string();
  std::ofstream(path) << "1";
  cOxLogger logger{7};
  cCurvePlotDataFile root;
  const _ox_wp_plugin_functions_type table = cChangeReportingPlugin::table();
  // The registration has to come before the parse, because only the plug-in claims the extension
  // ".chg".
  ASSERT_TRUE(root.registerPlugin(&logger, &table));
  cChangeReportingPlugin::changed = 0;
  cChangeReportingPlugin::keepMarked = 0;
  cCurvePlotParser driver;
  ASSERT_EQ(driver.parse(root, path, curvePlotParser::by_extension), rc_ok);
  cFileDbSupport* record = root.findDbSupportPtr(path);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->dbType, fileDbSupport::db_plugin_database);
  ASSERT_NE(record->plugin, nullptr);

  // The file grows from 1 to 2 bytes and is 3 seconds newer, yet the answer is no, because the
  // plug-in reports no change.
  rewriteLater(path, "22", 3);
  EXPECT_FALSE(record->checkFileChanged());
  cChangeReportingPlugin::changed = 1;
  EXPECT_TRUE(record->checkFileChanged());
  EXPECT_FALSE(record->flagMarked);
  EXPECT_TRUE(record->flagReloadClearsMark);

  // Kept marked by the plug-in: marked now, and after its reload too.
  ASSERT_EQ(driver.reloadFile(root, path, ""), rc_ok);
  // The change report is off, so the answer yes can only come from the wish to stay marked. Both
  // flags are first set to the opposite of what is expected, which shows that the check itself
  // sets them.
  cChangeReportingPlugin::changed = 0;
  cChangeReportingPlugin::keepMarked = 1;
  record->flagMarked = false;
  record->flagReloadClearsMark = true;
  EXPECT_TRUE(record->checkFileChanged());
  EXPECT_TRUE(record->flagMarked);
  EXPECT_FALSE(record->flagReloadClearsMark);
}

TEST(cFileDbSupportTest, FilePropertiesStartWithTheFileName) {
  cFileDbSupport record("/data/run.raw", fileDbSupport::db_nutmeg_ascii);
  record.properties.addProperty("a", std::string("alpha"));
  record.properties.addProperty("b", 2.5);
  record.properties.addProperty("c", std::string("gamma"));
  // The outputs start with wrong values, so one that is left unwritten shows up in the comparison.
  curvePlotProperties::data_type kind = curvePlotProperties::data_double;
  std::string name = "old", text = "old";
  double value = 1;

  // The index is read and written. Entry 0 is the file name and leaves it at 0; for a later entry
  // it comes back lowered by one, as the position among the record's own properties.
  int index = 0;
  ASSERT_TRUE(record.getFileProperty(index, kind, name, text, value));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(kind, curvePlotProperties::data_string);
  EXPECT_EQ(name, "File Name");
  EXPECT_EQ(text, "/data/run.raw");
  // A string property overwrites the number as well, so the 1 from the start must be gone.
  EXPECT_EQ(value, -1e-300);

  // One step for the file name turns 3 into 2, the third stored property, "c".
  index = 3;
  ASSERT_TRUE(record.getFileProperty(index, kind, name, text, value));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(kind, curvePlotProperties::data_string);
  EXPECT_EQ(name, "c");
  EXPECT_EQ(text, "gamma");

  index = 2;
  ASSERT_TRUE(record.getFileProperty(index, kind, name, text, value));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(kind, curvePlotProperties::data_double);
  EXPECT_EQ(name, "b");
  EXPECT_EQ(value, 2.5);

  // The name and three properties fill the indexes 0 to 3, so 4 is past the end. The call fails
  // but still lowers the index, to 3.
  index = 4;
  EXPECT_FALSE(record.getFileProperty(index, kind, name, text, value));
  EXPECT_EQ(index, 3);
}

TEST(cFileDbSupportTest, PropertyDumpLeavesTheFileLineOutForToolBoxSections) {
  cFileDbSupport record("/data/run.raw", fileDbSupport::db_nutmeg_ascii);
  record.properties.addProperty("a", std::string("alpha"));
  std::stringstream first;
  EXPECT_TRUE(record.dumpProperties(first, false));
  // Lines are separated, not terminated: there is no line end after the last one.
  EXPECT_EQ(first.str(), "File Name : /data/run.raw\na : alpha");
  std::stringstream second;
  second << "head";
  // With true, a line end goes before the first line, which keeps the dump apart from the "head"
  // already in the stream.
  EXPECT_TRUE(record.dumpProperties(second, true));
  EXPECT_EQ(second.str(), "head\nFile Name : /data/run.raw\na : alpha");

  // The name of a tool-box record is a label and no path, so the dump starts directly with the
  // stored properties.
  for (const fileDbSupport::db_type kind : {fileDbSupport::db_tool_box, fileDbSupport::db_tool_box_other}) {
    cFileDbSupport box("Import", kind);
    box.properties.addProperty("a", std::string("alpha"));
    std::stringstream out;
    EXPECT_TRUE(box.dumpProperties(out, false));
    EXPECT_EQ(out.str(), "a : alpha") << kind;
  }
  cFileDbSupport unnamed;
  std::stringstream none;
  // Without a name and without properties nothing is written, not even the separating line end
  // that true would ask for.
  EXPECT_TRUE(unnamed.dumpProperties(none, true));
  EXPECT_EQ(none.str(), "");
}

// A PWF file whose writer still runs may hold more at every look; once
// complete it is a file like any other.
TEST(cFileDbSupportTest, ChangeTestOfAPwfFileStillBeingWritten) {
  using Writer = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;
  test::oxTestTempDirectory dir;
  const std::string live = (dir / "live.pwf").string(), done = (dir / "done.pwf").string();
  // Writes one section with two curves, and leaves the file open so that the caller decides when
  // it is complete. The lambda must return nothing, as the ASSERT macros require.
  auto writeSection = [](Writer& db, const std::string& path) {
    ASSERT_EQ(db.openFileWrite(path), pwf_ok);
    // A reader finds the server only once it has published itself.
    for (int i = 0; i < 500 && !db.server().checkIsPublished(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(db.server().checkIsPublished());
    uint64_t type = 0, section = 0, curve = 0;
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), type), pwf_ok);
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("tran"), section), pwf_ok);
    // The second call overwrites the curve's number; the values below address the curves by
    // position, 0 for time and 1 for v.
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("time", int(type), 1), curve), pwf_ok);
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("v", int(type)), curve), pwf_ok);
    // Two points: v is 0 at time 0 and 2 at time 1.
    for (double t : {0.0, 1.0}) {
      ASSERT_EQ(db.addCurveValues(section, 0, pwf_1::cPWFInterfaceValues(t)), pwf_ok);
      ASSERT_EQ(db.addCurveValues(section, 1, pwf_1::cPWFInterfaceValues(2 * t)), pwf_ok);
    }
    ASSERT_EQ(db.releaseSection(section), pwf_ok);
  };
  Writer finished;
  writeSection(finished, done);
  // Closing makes this file complete, the counterpart to the one whose writer stays open.
  ASSERT_EQ(finished.closeFile(), pwf_ok);
  Writer writer;
  writeSection(writer, live);
  // The data must be in the file before the parse, since the writer is not closed until the end of
  // the test.
  writer.flushFile();

  cCurvePlotDataFile root;
  cCurvePlotParser driver;
  ASSERT_EQ(driver.parse(root, done, curvePlotParser::by_extension), rc_ok);
  ASSERT_EQ(driver.parse(root, live, curvePlotParser::by_extension), rc_ok);
  cFileDbSupport* complete = root.findDbSupportPtr(done);
  cFileDbSupport* growing = root.findDbSupportPtr(live);
  ASSERT_TRUE(complete != nullptr && growing != nullptr);
  ASSERT_EQ(growing->dbType, fileDbSupport::db_pwf);
  ASSERT_NE(growing->pwfData, nullptr);
  EXPECT_FALSE(complete->checkFileChanged());
  // Asked twice with no write in between, the answer stays yes: while the writer runs, a look does
  // not settle the matter as it does for the complete file. The size is brought up to date all the
  // same.
  EXPECT_TRUE(growing->checkFileChanged());
  EXPECT_TRUE(growing->checkFileChanged());
  EXPECT_EQ(growing->fileSize, std::filesystem::file_size(live));
  // Closed only after the checks, which depend on a writer that is still running.
  EXPECT_EQ(writer.closeFile(), pwf_ok);
}

}  // namespace
