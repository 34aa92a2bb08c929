// A raw file that grows: the first byte says where the bytes are cut, the
// cut file is read, the rest is appended and the file reloaded as the
// viewer reloads it (read on when possible, else read again whole). The
// outcome must equal a fresh read of the whole file, value for value.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
  return size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size);
}

std::vector<const ox3::cCurvePlotVariable*> keptVariables(ox3::cCurvePlotDataFile& root) {
  std::vector<const ox3::cCurvePlotVariable*> variables;
  for (ox3::cCurvePlotDataSection& section : root.sections) {
    if (section.checkMustClose()) continue;
    variables.push_back(nullptr);  // a section boundary
    for (auto& sweep : section.mSweepVariables) variables.push_back(&sweep);
    for (auto& curve : section.mVariables) variables.push_back(&curve);
  }
  return variables;
}

bool sameValues(ox3::cCurvePlotDataFile& a, ox3::cCurvePlotDataFile& b) {
  const auto left = keptVariables(a), right = keptVariables(b);
  if (left.size() != right.size()) return false;
  for (size_t k = 0; k < left.size(); ++k) {
    if ((left[k] == nullptr) != (right[k] == nullptr)) return false;
    if (left[k] == nullptr || left[k]->checkMustClose() || right[k]->checkMustClose()) continue;
    if (left[k]->usedBytes != right[k]->usedBytes ||
        (left[k]->usedBytes != 0 && std::memcmp(left[k]->data, right[k]->data, left[k]->usedBytes) != 0))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t cut = 1 + (size - 1) * data[0] / 255;
  const int fd = ::memfd_create("growing", 0);
  if (fd < 0) return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  ox3::cCurvePlotDataFile grown, fresh;
  ox3::cCurvePlotParserCommon driver;
  driver.flagCreateCurveHierarchy = false;
  ox3::returnCode first = ox3::rc_failed;
  if (writeAll(fd, data + 1, cut - 1)) {
    ox3::cCurvePlotParserNutmeg reader(grown, driver);
    first = driver.parseFromFile(reader, grown, path);
  }
  if ((first == ox3::rc_ok || first == ox3::rc_partly_parsed) && writeAll(fd, data + cut, size - cut)) {
    ox3::cFileDbSupport& record = grown.findDbSupport(path);
    ox3::cCurvePlotParserNutmeg reader(grown, driver);
    ox3::returnCode reloaded = ox3::rc_incompatible;
    if (record.nutmegTextResume != nullptr) reloaded = driver.reloadAppendedFromFile(reader, grown, record);
    const bool appended = reloaded != ox3::rc_incompatible;
    if (!appended) reloaded = driver.reloadFromFile(reader, grown, record);
    ox3::cCurvePlotParserNutmeg freshReader(fresh, driver);
    const ox3::returnCode whole = driver.parseFromFile(freshReader, fresh, path);
    // Only a read on must match a fresh read exactly; a whole reload keeps
    // closing sections and curves the fresh read never made.
    if (appended && (reloaded != whole || !sameValues(grown, fresh))) std::abort();
  }
  ::close(fd);
  return 0;
}
