#ifndef OX_TESTS_WALK_SCRIPTWALKTESTSUPPORT_H
#define OX_TESTS_WALK_SCRIPTWALKTESTSUPPORT_H

// The walks of the viewer driven by script: the program started on a
// command file or a command dialogue in a folder that holds an RC circuit's
// results, written by ngspice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/walk/viewerWalkTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

// An RC low-pass of 1 kOhm and `capacitor`, charged by the `pulse` source.
struct cRcCircuit {
  const char* title;
  const char* pulse;      // the source's PULSE(...) arguments
  const char* capacitor;  // C1's value
  const char* transient;  // the tran command's step and end
};

// The circuit simulated by ngspice in batch mode and written to rc.raw in
// `folder` as an ASCII raw file (time, v(in), v(out)), so that the values
// can be read back without a binary reader; ngspice's words go to
// ngspice.log there. False when no raw file came, as without ngspice.
inline bool simulateRc(const std::filesystem::path& folder, const cRcCircuit& rc) {
  std::ofstream(folder / "rc.cir") << "* " << rc.title << "\n"
                                   << "V1 in 0 PULSE(" << rc.pulse << ")\n"
                                   << "R1 in out 1k\n"
                                   << "C1 out 0 " << rc.capacitor << "\n"
                                   << ".control\n"
                                   << "set filetype=ascii\n"
                                   << "tran " << rc.transient << "\n"
                                   << "write " << (folder / "rc.raw").string() << " v(in) v(out)\n"
                                   << "quit\n"
                                   << ".endc\n"
                                   << ".end\n";
  const std::string line =
      "ngspice -b " + (folder / "rc.cir").string() + " > " + (folder / "ngspice.log").string() + " 2>&1";
  return std::system(line.c_str()) == 0 && std::filesystem::exists(folder / "rc.raw");
}

// A script walk's folder with the circuit's results in it; skipped without
// ngspice. The program a test starts ends by SIGTERM, as at a session's
// end, and its main window goes.
class cScriptWalk : public ::testing::Test {
 protected:
  cScriptWalk(const std::string& folderPrefix, const cRcCircuit& rc) : folder(folderPrefix), rc_(rc) {}
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (!simulateRc(folder.path(), rc_)) GTEST_SKIP() << "ngspice is not installed";
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kTuvoMainTitle));
    program.reset();
  }
  std::filesystem::path log() const { return folder / "viewer.log"; }

  cWalkUser user;
  oxTestTempDirectory folder;
  std::unique_ptr<cWalkProgram> program;

 private:
  cRcCircuit rc_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_SCRIPTWALKTESTSUPPORT_H
