// Bytes read as a SPICE3/Nutmeg raw file through the reader (text values
// at once, binary layouts analysed), as ngspice wrote its plots and with
// nested sweeps folded into sweep matrices (the viewer's default), then
// every curve loaded from the file as the data model loads it on first use.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("raw", 0);
  if (fd < 0) return 0;
  if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  for (const bool matrices : {false, true}) {
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParserCommon driver;
    driver.setFlagParseSweepMatrices(matrices);
    ox3::cCurvePlotParserNutmeg reader(root, driver);
    const ox3::returnCode result = driver.parseFromFile(reader, root, path);
    if (result == ox3::rc_ok || result == ox3::rc_partly_parsed) {
      for (ox3::cCurvePlotDataSection& section : root.sections) {
        for (auto& sweep : section.mSweepVariables) sweep.loadDataFromDb(nullptr);
        for (auto& curve : section.mVariables) curve.loadDataFromDb(nullptr);
      }
    }
  }
  ::close(fd);
  return 0;
}
