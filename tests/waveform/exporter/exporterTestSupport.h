#ifndef OX_TESTS_WAVEFORM_EXPORTER_EXPORTERTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_EXPORTER_EXPORTERTESTSUPPORT_H

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "waveform/exporter/cCurveFileExporterSpi3.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3::test {

inline std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Values as a reader leaves them in memory: `capacity` values of room
// (at least the count), the first values.size() in use.
template <class T>
void fillValues(cCurvePlotVariable& variable, const std::vector<T>& values, unsigned capacity = 0) {
  ASSERT_EQ(variable.elementSize, sizeof(T)) << variable.name;
  variable.resize(std::max<unsigned>(capacity, static_cast<unsigned>(values.size())));
  variable.setSize(static_cast<unsigned>(values.size()));
  if (!values.empty()) std::memcpy(variable.data, values.data(), values.size() * sizeof(T));
}

// The SPICE3 raw writer of either form; it lists its files in `names`.
inline std::unique_ptr<cCurveFileExporterSpi3Ascii> spi3Writer(bool binary, std::list<std::string>& names) {
  if (binary) return std::make_unique<cCurveFileExporterSpi3Bin>(names);
  return std::make_unique<cCurveFileExporterSpi3Ascii>(names);
}

// A section of the root with one sweep variable of doubles.
inline cCurvePlotDataSection& addSweptSection(cCurvePlotDataFile& root, const std::string& name,
                                              curvePlotDataSection::analysisType analysis,
                                              const std::string& sweepName, curvePlotDataType::dataUnit unit,
                                              const std::vector<double>& sweep, unsigned capacity = 0) {
  cCurvePlotDataSection& section = *root.addDataSection(name, "/nonexistent/" + name + ".raw");
  section.setAnalysisType(analysis);
  const cCurvePlotDataType* type = root.addType(sweepName, curvePlotProperties::data_double, unit);
  section.addSweepVariable(type, sweepName, 0);
  fillValues(section.mSweepVariables[0], sweep, capacity);
  return section;
}

// A curve of the given kind and unit holding the values.
template <class T>
cCurvePlotVariable& addCurve(cCurvePlotDataFile& root, cCurvePlotDataSection& section, const std::string& name,
                             curvePlotProperties::data_type kind, curvePlotDataType::dataUnit unit,
                             const std::vector<T>& values) {
  const cCurvePlotDataType* type = root.addType(name, kind, unit);
  cCurvePlotVariable& curve = section.mVariables[section.addVariable(type, name)];
  fillValues(curve, values);
  return curve;
}

// Runs `work` in a forked child whose files may not grow beyond `limit`
// bytes; SIGXFSZ is ignored there, so a write past the limit fails with
// EFBIG. Answers the child's exit code, or -1 when it did not end by
// itself.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit bound{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &bound) != 0) ::_exit(100);
    ::_exit(work());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Big-endian and little-endian numbers of byte fixtures.
inline void appendWordBE(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}
inline void appendDoubleBE(std::string& out, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((bits >> shift) & 0xFF);
}
inline void appendFloatBE(std::string& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  appendWordBE(out, bits);
}
inline void appendDoubleLE(std::string& out, double value) {
  char bytes[8];
  std::memcpy(bytes, &value, 8);
  out.append(bytes, 8);
}
inline uint32_t wordBEAt(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t k = 0; k < 4; ++k) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + k));
  return value;
}
inline double doubleLEAt(const std::string& bytes, size_t at) {
  double value;
  std::memcpy(&value, bytes.data() + at, 8);
  return value;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_EXPORTER_EXPORTERTESTSUPPORT_H
