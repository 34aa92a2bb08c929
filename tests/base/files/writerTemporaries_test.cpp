#include "base/files/writerTemporaries.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace temporaries = ox3::writerTemporaries;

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
  } cases[] = {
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
  }
}

TEST(writerTemporaries, ANewNameLiesBesideItsTargetAndNamesItsWriter) {
  const std::filesystem::path name = temporaries::nameFor("/data/runs/big.cir", 4242, 0x123456789abcdefULL);
  EXPECT_EQ(name.parent_path(), "/data/runs");
  EXPECT_EQ(name.filename().string().rfind(".big.cir.oxtmp.4242.", 0), 0u) << name;
  const temporaries::sTemporaryName read = temporaries::writerOf(name.filename().string());
  EXPECT_EQ(read.writer, 4242);
  EXPECT_EQ(read.form, temporaries::eNameForm::marked);
  EXPECT_EQ(read.target, "big.cir");
  EXPECT_NE(temporaries::nameFor("big.cir", 4242, 1), temporaries::nameFor("big.cir", 4242, 2));
  EXPECT_EQ(std::filesystem::path(temporaries::nameFor("big.cir", 4242, 1)).parent_path(), ".");
}

}  // namespace
