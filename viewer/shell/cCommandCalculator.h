#ifndef OX_VIEWER_SHELL_CCOMMANDCALCULATOR_H
#define OX_VIEWER_SHELL_CCOMMANDCALCULATOR_H

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ox3 {
class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cOxLogger;
class cOxLoggerCallBack;
class cWaveformExpressionEvaluator;
}  // namespace ox3

// The calculator behind "add_algebraic_equation" and
// "dump_calculator_terminal_contents" when no page of the plot name takes
// them. One evaluator serves the whole session, so that a name one
// equation defines ("vmax = max(...)") serves the next. A curve an
// equation gives goes into a tool-box section "Post Processing" of its
// own, named after the plot, where the browser shows it; every equation
// adds one line to the plot's terminal, its transcript. The data model
// must outlive the calculator. GUI thread only.
class cCommandCalculator {
 public:
  struct cOutcome {
    bool ok = false;
    bool newCurve = false;  // a curve went into the section
    std::string line;       // the terminal line: "vmax = 0.99", "v2 = curve of 101 points"
  };

  cCommandCalculator(ox3::cCurvePlotDataFile& data, ox3::cOxLoggerCallBack* logger);
  ~cCommandCalculator();
  cCommandCalculator(const cCommandCalculator&) = delete;
  cCommandCalculator& operator=(const cCommandCalculator&) = delete;

  // Evaluates the equation; on success its line is the plot's next
  // terminal line. A failure is reported on the logger (the evaluator's
  // message, or "Syntax error in expression." and "The expression
  // evaluation failed.") and adds no line.
  cOutcome evaluate(const std::string& plot, const std::string& equation);
  // The plot's terminal lines, oldest first; empty for a plot without any.
  std::vector<std::string> transcript(const std::string& plot) const;
  // Writes the transcript, one line each, in place of the file once whole;
  // false, with the reason in failure and an older file kept, when it
  // cannot be written.
  bool writeTranscript(const std::string& plot, const std::string& fileName, std::string& failure) const;

 private:
  // The plot's section: the one made before while it still stands in the
  // data model, else a new one.
  ox3::cCurvePlotDataSection* sectionOf(const std::string& plot);

  ox3::cCurvePlotDataFile& data_;
  std::unique_ptr<ox3::cOxLogger> logger_;
  std::unique_ptr<ox3::cWaveformExpressionEvaluator> evaluator_;
  std::map<std::string, const ox3::cCurvePlotDataSection*> sections_;
  std::map<std::string, std::vector<std::string>> transcripts_;
};

#endif  // OX_VIEWER_SHELL_CCOMMANDCALCULATOR_H
