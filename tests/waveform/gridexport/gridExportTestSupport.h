/*
 * Gives the grid export tests their input data, a ready grid and ways to run outside programs. A
 * test makes a section, fills it with a sweep and curves, adds the curves to the grid by index and
 * calls build(), after which a writer can run on the sections' root, the options and the grid.
 * Written files land in a temporary directory, messages in a log the test can search. The free
 * functions collect the output of shell and Python commands, or run code under a file size limit.
 */
#ifndef OX_TESTS_WAVEFORM_GRIDEXPORT_GRIDEXPORTTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_GRIDEXPORT_GRIDEXPORTTESTSUPPORT_H

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/gridexport/cExportGridList.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3::test {

// Data sections filled through the data model, with types registered in a
// root of their own; sections are held in a list so that handles stay
// valid. Each helper returns the new curve's index.
class cGridSections {
 public:
  using data_type = curvePlotProperties::data_type;
  using dataUnit = curvePlotDataType::dataUnit;

  // Curves refer to the types registered here. Being declared before the sections, the root is
  // destroyed after them.
  cCurvePlotDataFile root;
  std::list<cCurvePlotDataSection> sections;

  cCurvePlotDataSection& section(const std::string& name = "s") {
    // The number is taken from the count before the new section joins, so sections get 100, 101,
    // 102 and so on.
    sections.emplace_back(name, nullptr, static_cast<unsigned>(100 + sections.size()));
    return sections.back();
  }
  const cCurvePlotDataType* type(data_type kind, dataUnit unit, const std::string& name = "", unsigned size = 0) {
    // Size 0 stands for "no size" and picks the overload without one; text and logic curves pass
    // their width.
    return size == 0 ? root.addType(name, kind, unit) : root.addType(name, kind, unit, size);
  }
  unsigned sweep(cCurvePlotDataSection& s, const std::vector<double>& x, dataUnit unit = curvePlotDataType::second,
                 const std::string& name = "time") {
    const unsigned k = s.addSweepVariable(type(curvePlotProperties::data_double, unit), name, 0);
    cCurvePlotSweepVariable& v = s.mSweepVariables[k];
    v.mayGrow = true;
    for (double value : x) v.pushBackValue(value);
    // Range and monotony are computed once all values are in, so that they describe the whole
    // column.
    v.computeMinMaxValues();
    v.computeMonotonyType();
    return k;
  }
  unsigned floatSweep(cCurvePlotDataSection& s, const std::vector<float>& x) {
    const unsigned k = s.addSweepVariable(type(curvePlotProperties::data_float, curvePlotDataType::second), "time", 0);
    cCurvePlotSweepVariable& v = s.mSweepVariables[k];
    v.mayGrow = true;
    // Pushed as float, without widening, to match the float type registered for the column.
    for (float value : x) v.pushBackValue(value);
    v.computeMinMaxValues();
    v.computeMonotonyType();
    return k;
  }
  unsigned doubles(cCurvePlotDataSection& s, const std::string& name, const std::vector<double>& y,
                   dataUnit unit = curvePlotDataType::volt) {
    const unsigned k = s.addVariable(type(curvePlotProperties::data_double, unit), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    for (double value : y) c.pushBackValue(value);
    return k;
  }
  unsigned floats(cCurvePlotDataSection& s, const std::string& name, const std::vector<float>& y) {
    const unsigned k = s.addVariable(type(curvePlotProperties::data_float, curvePlotDataType::volt), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    for (float value : y) c.pushBackValue(value);
    return k;
  }
  unsigned complexes(cCurvePlotDataSection& s, const std::string& name,
                     const std::vector<std::pair<double, double>>& y, dataUnit unit = curvePlotDataType::volt) {
    const unsigned k = s.addVariable(type(curvePlotProperties::data_double_complex, unit), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    for (const auto& [re, im] : y) c.pushBackValue(double_complex{re, im});
    return k;
  }
  template <class T>
  unsigned integers(cCurvePlotDataSection& s, const std::string& name, data_type kind, const std::vector<T>& y) {
    const unsigned k = s.addVariable(type(kind, curvePlotDataType::no_unit), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    // The type T picks the pushBackValue overload while `kind` sets the declared type. Nothing
    // here compares the two, so the caller must pass a matching pair.
    for (T value : y) c.pushBackValue(value);
    return k;
  }
  unsigned texts(cCurvePlotDataSection& s, const std::string& name, const std::vector<std::string>& y,
                 unsigned width = 8) {
    const unsigned k =
        s.addVariable(type(curvePlotProperties::data_constant_size_string, curvePlotDataType::no_unit, "", width), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    for (const std::string& text : y) c.pushBackConstantSizeString(text);
    return k;
  }
  // A sparse logic vector of the width: records of a sweep position and
  // the level letters of every bit.
  unsigned logic(cCurvePlotDataSection& s, const std::string& name, unsigned width,
                 const std::vector<std::pair<unsigned long long, std::string>>& records) {
    const unsigned k =
        s.addVariable(type(curvePlotProperties::sparse_logic_vector, curvePlotDataType::logic_state, "", width), name);
    cCurvePlotVariable& c = s.mVariables[k];
    c.mayGrow = true;
    // The width is passed along with a bare pointer, so each text must hold at least that many
    // letters: for width 4, "0101".
    for (const auto& [position, bits] : records) c.pushBackSparseValueVectorPair(position, bits.data(), width);
    return k;
  }
  // An x/y curve of its own x values.
  unsigned xy(cCurvePlotDataSection& s, const std::string& name, const std::vector<double>& x,
              const std::vector<double>& y, dataUnit xUnit = curvePlotDataType::second) {
    const unsigned k = s.addVariable(type(curvePlotProperties::parameterized_double, curvePlotDataType::volt), name);
    cCurvePlotVariable& c = s.mVariables[k];
    // The curve's own type describes y in volts; the x values need a type of their own to carry
    // their unit.
    c.xType = type(curvePlotProperties::data_double, xUnit);
    c.mayGrow = true;
    std::vector<double> flat;
    // Pairs are laid out one after the other: x {0, 1} and y {5, 6} become {0, 5, 1, 6}. The loop
    // runs over x, so y must be at least as long.
    for (size_t i = 0; i < x.size(); ++i) flat.insert(flat.end(), {x[i], y[i]});
    c.pushBackParameterizedValues(flat);
    c.computeMinMaxValues();
    c.computeMonotonyType();
    return k;
  }
};

// A grid over sections of its own, export options whose messages are
// kept, and a directory for the files written.
class cGridWriterFixture : public ::testing::Test {
 protected:
  using cWriter = cGridExporter<cPostProcessExportGridList>;

  void SetUp() override {
    grid.clear(true);
    options.setLoggerCallBack(&log);
    // A fixed date keeps file headers the same on every run, so tests can compare them as literal
    // text.
    options.creationDate = "Mon Jan 01 00:00:00 2024";
    // A fatal failure in SetUp keeps the test body from running without a directory.
    ASSERT_TRUE(dir.ok());
  }
  void add(cCurvePlotDataSection& section, unsigned curve,
           derivedCurveFunction::complex_data_conversion_type conversion = derivedCurveFunction::conversion_undefined) {
    // The description takes the section's address, so the section must outlive its use by the
    // grid. A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cPostProcessCurveDescription(&section, curve), conversion));
  }
  void build() {
    // Call build() once the curves are added. The check for sparse mode comes before the section
    // data is handled.
    grid.checkIfSparseModeChanged();
    grid.handleAddedSectionData();
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Declared ahead of the grid, and so destroyed after it, because the grid is given pointers to
  // these sections.
  cGridSections data;
  cCurveFileExporterCommonOptions options;
  cPostProcessExportGridList grid;
  oxTestLoggerSink log;
  oxTestTempDirectory dir{"gridexport"};
};

// Lines a program writes on standard output; the command runs through the
// shell.
inline std::vector<std::string> commandLines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = ::popen(command.c_str(), "r");
  // A pipe that cannot be opened gives no lines. The exit status of the command is not reported
  // either, so a failure shows only in what was printed.
  if (pipe == nullptr) return lines;
  std::string text;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
  ::pclose(pipe);
  size_t start = 0;
  // Empty lines are kept: "a\n\nb" gives "a", "" and "b".
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Keeps a last line that lacks its newline; a text that ends in one gets no extra empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The lines the system's Python prints for a program.
inline std::vector<std::string> pythonLines(const std::string& program) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds an
  // escaped quote and opens it again. All other characters pass through the shell unchanged.
  for (char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  // Error output is merged in, so a Python traceback turns up among the lines of a failing
  // comparison.
  return commandLines(std::string(kPython) + " -c " + quoted + " 2>&1");
}

// Runs `body` in a child whose files may not grow beyond `limit` bytes
// (a write past it fails with EFBIG instead of ending the process) and
// answers the byte the child exits with: its result.
inline int inFileSizeLimitedChild(rlim_t limit, const std::function<int()>& body) {
  // Flushes all streams before the fork; otherwise the child would inherit a copy of unwritten
  // text and could write it a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  // The limit and the ignored signal apply to the child alone. It leaves through _exit, so it
  // neither runs the parent's exit handlers nor returns into the test runner.
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    // Sets the soft and the hard limit alike.
    const rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &bound);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Only the low 8 bits of the result survive, so 256 would come back as 0. A child ended by a
  // signal gives 255, the same as a body that returns 255 or -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_GRIDEXPORT_GRIDEXPORTTESTSUPPORT_H
