// Prints, one a line: the framework's location, the same after changing to
// the directory given as argument, the executable, and the executable again
// after its file was removed.
#include <unistd.h>

#include <iostream>

#include "base/cBaseData.h"
#include "base/cBaseInfoCommon.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::cout << ox3::cBaseData::getLibaryPath() << "\n";
  if (::chdir(argv[1]) != 0) return 3;
  std::cout << ox3::cBaseData::getLibaryPath() << "\n";
  const std::string executable = ox3::cBaseInfoCommon::getExecutablePath();
  std::cout << executable << "\n";
  if (::unlink(executable.c_str()) != 0) return 4;
  std::cout << ox3::cBaseInfoCommon::getExecutablePath() << "\n";
  return 0;
}
