/*
 * Takes one options object through its defaults, numbered options, import naming and logger
 * callback, then copies it. State builds up from step to step, so the order of the calls matters:
 * the copy must reach the sink that was set on the original.
 */
#include "waveform/access/cCurvePlotParserOptions.h"

#include <gtest/gtest.h>

#include "tests/support/oxTestLoggerSink.h"

namespace {

using namespace ox3;

class oxInterrupted : public ox3::test::oxTestLoggerSink {
 public:
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return true; }
};

TEST(cCurvePlotParserOptionsTest, DefaultsOptionsAndCopies) {
  cCurvePlotParserOptions options;
  EXPECT_FALSE(options.flagMonitorReloadChangesInSections);
  EXPECT_TRUE(options.flagCreateCurveHierarchy);
  EXPECT_EQ(options.curveHierarchyMergeThreshold, 1u);
  EXPECT_TRUE(options.flagConvertSparseToParameterized);
  EXPECT_TRUE(options.flagParseReferencedFiles);
  EXPECT_EQ(options.timeStampConversion, derivedCurveFunction::date_month_day_year);
  EXPECT_FALSE(options.checkActionIsInterrupted());

  options.setOption(137, 1);
  EXPECT_TRUE(options.flagReloadViaPartnerFile);
  // Neither of these numbers may disturb the flag that 137 has just set.
  options.setOption(121, 0);
  options.setOption(9999, 0);
  EXPECT_TRUE(options.flagReloadViaPartnerFile);
  // 0.5 is not zero, yet it switches the flag off: a fraction below one does not count as set.
  options.setOption(137, 0.5);
  EXPECT_FALSE(options.flagReloadViaPartnerFile);

  options.setImportParameters("clip", "Import", 4);
  EXPECT_EQ(options.importFileName, "clip");
  EXPECT_EQ(options.importSectionName, "Import");
  EXPECT_EQ(options.importCounter, 4u);

  oxInterrupted sink;
  options.setLoggerCallBack(&sink);
  const cCurvePlotParserOptions copy = options;
  EXPECT_TRUE(copy.checkActionIsInterrupted());
  copy.errorMsg("through the copy");
  EXPECT_TRUE(sink.has(3, "through the copy"));
}

}  // namespace
