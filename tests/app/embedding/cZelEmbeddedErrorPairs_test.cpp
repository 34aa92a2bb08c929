#include "app/embedding/cZelEmbeddedErrorPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/embedding/zelEmbeddedStatusText.h"

namespace {

using eFate = cZelEmbeddedErrorPairs::eFate;
using eReport = cZelEmbeddedErrorPairs::eReport;

struct cReport {
  eReport report;
  int severity;
  const char* text;
  eFate fate;
};

// Runs of reports as an embedded viewer sends them, with the fate each
// gets: an error's second report of the other kind is the one that goes
// off "Messages", in either order; anything else keeps its line.
TEST(cZelEmbeddedErrorPairs, TheSecondReportOfAnErrorLeavesMessages) {
  const std::vector<std::vector<cReport>> runs = {
      {{eReport::statusBar, severity_fatal_error, "A", eFate::store}, {eReport::log, severity_error, "A", eFate::drop}},
      {{eReport::log, severity_error, "A", eFate::store}, {eReport::statusBar, severity_fatal_error, "A", eFate::showOnly}},
      // Another text, the same kind twice, or no error: no pair.
      {{eReport::log, severity_error, "A", eFate::store}, {eReport::statusBar, severity_error, "B", eFate::store}},
      {{eReport::log, severity_error, "A", eFate::store}, {eReport::log, severity_error, "A", eFate::store}},
      {{eReport::statusBar, severity_information, "A", eFate::store}, {eReport::log, severity_information, "A", eFate::store}},
      // A pair ends the wait: the same error again pairs anew.
      {{eReport::statusBar, severity_error, "A", eFate::store},
       {eReport::log, severity_error, "A", eFate::drop},
       {eReport::log, severity_error, "A", eFate::store},
       {eReport::statusBar, severity_error, "A", eFate::showOnly}},
      // A report in between parts them.
      {{eReport::log, severity_error, "A", eFate::store},
       {eReport::log, severity_warning, "W", eFate::store},
       {eReport::statusBar, severity_error, "A", eFate::store}},
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    cZelEmbeddedErrorPairs pairs;
    for (size_t i = 0; i < runs[r].size(); ++i) {
      const cReport& c = runs[r][i];
      EXPECT_EQ(pairs.take(c.report, c.severity, c.text), c.fate) << "run " << r << ", report " << i;
    }
  }
}

}  // namespace
