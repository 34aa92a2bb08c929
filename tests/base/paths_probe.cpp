// Prints, one a line: where the probe's own code lives, the same after
// changing to the directory given as argument, the executable, and the
// executable again after its file was removed.
#include <unistd.h>

#include <iostream>

#include "base/cBaseData.h"
#include "base/cBaseInfoCommon.h"

namespace {
// The loader names only the program as it was started, so the probe asks
// for code of its own, wherever the framework itself is linked.
void probeCode() {}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* const code = reinterpret_cast<void*>(&probeCode);
  std::cout << ox3::cBaseData::getLibaryPath(code) << "\n";
  if (::chdir(argv[1]) != 0) return 3;
  std::cout << ox3::cBaseData::getLibaryPath(code) << "\n";
  const std::string executable = ox3::cBaseInfoCommon::getExecutablePath();
  std::cout << executable << "\n";
  if (::unlink(executable.c_str()) != 0) return 4;
  std::cout << ox3::cBaseInfoCommon::getExecutablePath() << "\n";
  return 0;
}
