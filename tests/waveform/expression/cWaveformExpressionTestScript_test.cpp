// The test-script runner of the calculator, driven by script files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {
namespace {

std::string dataPath(const std::string& name) {
  std::string file = __FILE__;
  return file.substr(0, file.find_last_of('/')) + "/data/" + name;
}

class cErrorAndInfoSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    (level == 3 ? errors : infos).push_back(text);
  }
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

struct cScriptRun {
  bool passed;
  cErrorAndInfoSink sink;
};

void runScript(const std::string& name, cScriptRun& run, cCurvePlotDataFile* dataFile = nullptr) {
  cWaveformExpressionEvaluator evaluator;
  evaluator.setLoggerCallBack(&run.sink);
  evaluator.setDataFile(dataFile);
  run.passed = evaluator.executeTestFile(dataPath(name));
}

TEST(cWaveformExpressionTestScriptTest, PassingScriptLogsEachCheck) {
  cScriptRun run;
  runScript("passing.oxs", run);
  EXPECT_TRUE(run.passed);
  EXPECT_EQ(run.sink.errors, (std::vector<std::string>{"Bad number of arguments for \"sin\".",
                                                        "Expression evaluation error ... (sin(1, 2))"}));
  ASSERT_FALSE(run.sink.infos.empty());
  EXPECT_EQ(run.sink.infos.front(), "Evaluation [10, 20, 30, 40][3] => 30");
  EXPECT_EQ(run.sink.infos.size(), 14u);
}

TEST(cWaveformExpressionTestScriptTest, EveryFailureFailsTheRun) {
  struct cFixture {
    const char* script;
    const char* lastError;
  };
  const std::vector<cFixture> fixtures = {
      {"check_error.oxs", "Evaluation check error ... (Pi => 3.14159 != 3.1)"},
      {"nan_result.oxs", "Evaluation check error ... (undef => undef != 0)"},
      {"nan_complex.oxs", "Evaluation check error ... ([undef][1] => undef != 0 + j * 0)"},
      {"unknown_command.oxs", "File parser error ... in line #5"},
      {"unparsable.oxs", "Expression parser error ... (1+))"},
      {"malformed.oxs", "malformed expression ... (1 = 2)"},
      {"text_mismatch.oxs", "Evaluation check error ... ([1, 2, 3] => [1,2,3] != [1,2,4])"},
      {"bad_definition.oxs", "Failed to parse expression ... (y = 1 +)"},
      {"update_failure.oxs", "Failed to update algebraic curve values for \"nothing\"."},
      {"missing.oxs", nullptr},
  };
  for (const cFixture& fixture : fixtures) {
    cScriptRun run;
    runScript(fixture.script, run);
    EXPECT_FALSE(run.passed) << fixture.script;
    ASSERT_FALSE(run.sink.errors.empty()) << fixture.script;
    std::string expected = fixture.lastError ? fixture.lastError : "Can't open file \"" + dataPath("missing.oxs") + "\"";
    EXPECT_EQ(run.sink.errors.back(), expected) << fixture.script;
  }
}

TEST(cWaveformExpressionTestScriptTest, UnknownCommandDoesNotStopTheRun) {
  cScriptRun run;
  runScript("unknown_command.oxs", run);
  EXPECT_EQ(run.sink.infos, (std::vector<std::string>{"Evaluation 1 => 1", "Evaluation 2 => 2"}));
}

TEST(cWaveformExpressionTestScriptTest, UnreadableWaveFileFailsAndEndsTheRun) {
  for (const char* script : {"open_file.oxs", "open_file_float.oxs"}) {
    cScriptRun withoutModel;
    runScript(script, withoutModel);
    EXPECT_TRUE(withoutModel.passed) << script;
    cCurvePlotDataFile dataFile;
    cScriptRun withModel;
    runScript(script, withModel, &dataFile);
    EXPECT_FALSE(withModel.passed) << script;
    ASSERT_FALSE(withModel.sink.errors.empty()) << script;
    EXPECT_EQ(withModel.sink.errors.back(), "Failed to parse wave file " + dataPath("no_such_file.csv") + ".");
    EXPECT_TRUE(withModel.sink.infos.empty()) << script;
  }
}

TEST(cWaveformExpressionTestScriptTest, AlgebraicAndNumericCurvesAreSampledAndChecked) {
  cCurvePlotDataFile dataFile;
  cScriptRun run;
  cWaveformExpressionEvaluator evaluator;
  evaluator.setLoggerCallBack(&run.sink);
  evaluator.setDataFile(&dataFile);
  evaluator.setTargetSection(dataFile.addDataSection("calculator", ""));
  EXPECT_TRUE(evaluator.executeTestFile(dataPath("algebraic.oxs")));
  EXPECT_TRUE(run.sink.errors.empty()) << run.sink.errors.front();
  EXPECT_EQ(run.sink.infos, (std::vector<std::string>{"Curve evaluation \"f\" OK", "Curve evaluation \"g\" OK",
                                                       "Curve evaluation \"w\" OK",
                                                       "Evaluation size(create_waveform(t, v, [4, 5, 6, 7])) => 4"}));
}

// A transient run of ngspice read through the file access layer: the
// script finds a curve of the raw file, defines it by name and checks its
// values against an independent decoding of the file.
TEST(cWaveformExpressionTestScriptTest, ScriptsReadRawFilesOfASimulator) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  ASSERT_TRUE(test::runNgspice(dir,
                               "rc lowpass\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n"
                               ".tran 10u 1m\n.end\n",
                               "out.raw", false));
  const auto plots = test::decodeBinaryRaw(test::readBytes((dir / "out.raw").string()));
  ASSERT_EQ(plots.size(), 1u);
  const test::rawPlot& plot = plots[0];
  ASSERT_GE(plot.names.size(), 3u);
  ASSERT_GE(plot.points, 10u);
  auto text = [](double v) {
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
  };
  std::string expected;
  for (size_t p = 0; p < 5; ++p) expected += text(plot.values[2][p]) + " ";
  // The target section takes identifier 100, the file's section 101.
  const std::string script = "open_file\nout.raw\n"
                             "define_algebraic_waveform\nvo = waveform(101, 2)\n" + expected + "\n" +
                             "define_algebraic_waveform\nbad = waveform(101, 2)\n1 2 3 4 6\n" +
                             "evaluate_expression\nsize(vo)\n" + std::to_string(plot.points) + "\n" +
                             "evaluate_expression\ninterpolate_linear(" + text(plot.values[0][7]) + ", vo)\n" +
                             text(plot.values[2][7]) + "\n";
  test::writeBytes((dir / "run.oxs").string(), script);

  cCurvePlotDataFile dataFile;
  cErrorAndInfoSink sink;
  cWaveformExpressionEvaluator evaluator;
  evaluator.setLoggerCallBack(&sink);
  evaluator.setDataFile(&dataFile);
  evaluator.setTargetSection(dataFile.addDataSection("calculator", ""));
  testing::internal::CaptureStdout();
  EXPECT_TRUE(evaluator.executeTestFile((dir / "run.oxs").string()));
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(sink.errors, std::vector<std::string>{"Curve comparison \"bad\" failed."});
  // The failed comparison shows the curve's first five values.
  std::istringstream shown(printed);
  std::vector<double> values;
  for (double v; shown >> v;) values.push_back(v);
  ASSERT_EQ(values.size(), 5u) << printed;
  for (size_t p = 0; p < 5; ++p) EXPECT_NEAR(values[p], plot.values[2][p], 1e-5 * std::fabs(plot.values[2][p]));
  ASSERT_EQ(sink.infos.size(), 4u);
  EXPECT_EQ(sink.infos[1], "Curve evaluation \"vo\" OK");
  EXPECT_EQ(sink.infos[2], "Evaluation size(vo) => " + std::to_string(plot.points));
  EXPECT_EQ(dataFile.getDataSectionFromName("calculator")->mVariables.size(), 2u);
}

}  // namespace
}  // namespace ox3
