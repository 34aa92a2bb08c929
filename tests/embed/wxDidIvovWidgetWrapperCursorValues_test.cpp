// The values at a plot's rulers, as a host that registered cursor_values
// receives them: only curves stored as "string double" are reported, by
// name in ascending order, and a name whose label went is reported once
// empty, then dropped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3::test {
namespace {

// One report: the plot name and the name/label pairs in array order.
struct cursorValuesReport {
  std::string plot;
  std::vector<std::pair<std::string, std::string>> pairs;
};

class wxDidIvovWidgetWrapperCursorValuesTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    record.user_data = this;
    record.cursor_values = [](void* user, const char* plot, const char** pairs) {
      cursorValuesReport report{plot == nullptr ? "(null)" : plot, {}};
      for (; pairs[0] != nullptr || pairs[1] != nullptr; pairs += 2)
        report.pairs.emplace_back(pairs[0] == nullptr ? "(null)" : pairs[0], pairs[1] == nullptr ? "(null)" : pairs[1]);
      static_cast<wxDidIvovWidgetWrapperCursorValuesTest*>(user)->reports.push_back(std::move(report));
    };
    ASSERT_EQ(gtk_didivov_register_callback(id, &record), 0);
  }

  // Runs a command and lets the viewer draw and report.
  void run(const std::string& command) {
    ASSERT_EQ(gtk_didivov_execute_command(id, command.c_str()), 0) << command;
    gtkPumpFor(300);
  }
  // The data model stores that curve of the section as the given kind;
  // the curve keeps its values.
  void storeAs(const std::string& sectionName, unsigned curve, curvePlotProperties::data_type kind) {
    cCurvePlotDataFile& data = viewer().getExplorer()->dataFile;
    cOxScopedLock lock(data.mutex);
    unsigned index = 0;
    ASSERT_TRUE(data.getDataSectionIndexFromName(sectionName, index));
    cCurvePlotVariable& variable = data.getDataSectionFromIndex(index)->mVariables.at(curve);
    variable.setType(data.addType(variable.type->name, kind, variable.type->unitStr()));
  }

  _ox_didivov_callback_type record{};
  std::vector<cursorValuesReport> reports;
};

TEST_F(wxDidIvovWidgetWrapperCursorValuesTest, OnlyStringDoubleCurvesAreReportedAndAGoneLabelIsReportedOnceEmpty) {
  run("add_section \"levels\"");
  run("add_curve \"levels\" \"zeta\" 0 \"t\" \"V\" 0 1 1 3 2 4 4 0");
  run("add_curve \"levels\" \"alpha\" 0 \"t\" \"V\" 0 -2 4 6");
  run("add_curve \"levels\" \"plain\" 0 \"t\" \"V\" 0 5 4 5");
  run("add_plot \"cursors\" analog 1 1");
  for (int curve = 0; curve < 3; ++curve)
    run("add_curve_to_plot_by_index \"cursors\" \"levels\" " + std::to_string(curve) + " 0");
  // A plot is active but no ruler is, and nothing was reported before.
  EXPECT_TRUE(reports.empty());
  storeAs("levels", 0, curvePlotProperties::data_string_double);
  storeAs("levels", 1, curvePlotProperties::data_string_double);

  run("set_cursor \"cursors\" 1.5");
  ASSERT_FALSE(reports.empty()) << "no report after the ruler was set";
  EXPECT_EQ(reports.back().plot, "cursors");
  ASSERT_EQ(reports.back().pairs.size(), 2u) << "only the two string double curves, once each";
  EXPECT_EQ(reports.back().pairs[0].first, "alpha");
  EXPECT_EQ(reports.back().pairs[1].first, "zeta");
  for (const auto& [name, label] : reports.back().pairs) EXPECT_FALSE(label.empty()) << name;

  // Stored as plain curves again, they lose their labels: one report
  // names them with empty labels, the next is empty, then none comes.
  storeAs("levels", 0, curvePlotProperties::parameterized_double);
  storeAs("levels", 1, curvePlotProperties::parameterized_double);
  reports.clear();
  run("set_cursor \"cursors\" 2.5");
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> emptied{{"alpha", ""}, {"zeta", ""}};
  EXPECT_EQ(reports[0].pairs, emptied);
  run("set_cursor \"cursors\" 3");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[1].pairs.empty());
  EXPECT_EQ(reports[1].plot, "cursors");
  run("set_cursor \"cursors\" 3.5");
  EXPECT_EQ(reports.size(), 2u);
}

}  // namespace
}  // namespace ox3::test
