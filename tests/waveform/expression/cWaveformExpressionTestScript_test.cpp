// The test-script runner of the calculator, driven by script files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {
namespace {

std::string dataPath(const std::string& name) {
  std::string file = __FILE__;
  return file.substr(0, file.find_last_of('/')) + "/data/" + name;
}

class cCollectingSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    (level == 3 ? errors : infos).push_back(text);
  }
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

struct cScriptRun {
  bool passed;
  cCollectingSink sink;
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
  cScriptRun withoutModel;
  runScript("open_file.oxs", withoutModel);
  EXPECT_TRUE(withoutModel.passed);
  cCurvePlotDataFile dataFile;
  cScriptRun withModel;
  runScript("open_file.oxs", withModel, &dataFile);
  EXPECT_FALSE(withModel.passed);
  EXPECT_EQ(withModel.sink.errors, std::vector<std::string>{"Failed to parse wave file " + dataPath("no_such_file.csv") + "."});
  EXPECT_TRUE(withModel.sink.infos.empty());
}

}  // namespace
}  // namespace ox3
