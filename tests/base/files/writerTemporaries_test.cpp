#include "base/files/writerTemporaries.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace temporaries = ox3::writerTemporaries;

// A name names its writer only in the whole form; a target's own dots and
// digits do not shift where the writer's id is read.
TEST(writerTemporaries, ANameNamesItsWriterOnlyInTheWholeForm) {
  const struct {
    const char* name;
    pid_t writer;
  } cases[] = {
      {".big.cir.4242.aB3xYz", 4242},
      {".run.12.raw.7.abcdef", 7},
      {".kp00.db.31337.Zz09aa-journal", 31337},
      {".kp00.db.31337.Zz09aa-wal", 31337},
      {".kp00.db.31337.Zz09aa-shm", 31337},
      {".x.1.abcdef", 1},
      {"big.cir.4242.abcdef", 0},         // not hidden
      {"..4242.abcdef", 0},               // no target's name
      {".big.cir.4242.abcde", 0},         // five letters
      {".big.cir.4242.abcdefg", 0},       // seven letters
      {".big.cir.4242.abc-ef", 0},        // a letter that is none
      {".big.cir.x4242.abcdef", 0},       // an id that is none
      {".big.cir..abcdef", 0},            // no id
      {".big.cir.0.abcdef", 0},           // no process has id 0
      {".big.cir.12345678901.abcdef", 0}, // longer than any id
      {".big.cir.4242.abcdef.txt", 0},
      {".big.cir.4242.abcdef-backup", 0},
      {"-journal", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(temporaries::writerOf(c.name), c.writer) << c.name;
}

TEST(writerTemporaries, ANewNameLiesBesideItsTargetAndNamesItsWriter) {
  const std::filesystem::path name = temporaries::nameFor("/data/runs/big.cir", 4242, 0x123456789abcdefULL);
  EXPECT_EQ(name.parent_path(), "/data/runs");
  EXPECT_EQ(name.filename().string().rfind(".big.cir.4242.", 0), 0u) << name;
  EXPECT_EQ(temporaries::writerOf(name.filename().string()), 4242);
  EXPECT_NE(temporaries::nameFor("big.cir", 4242, 1), temporaries::nameFor("big.cir", 4242, 2));
  EXPECT_EQ(std::filesystem::path(temporaries::nameFor("big.cir", 4242, 1)).parent_path(), ".");
}

}  // namespace
