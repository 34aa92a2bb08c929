/*
 * Loads a client library, hands it the access object's table of call-back functions, and has it
 * build, write and read back a curve through that table alone. The client fills a report, which is
 * compared with the expected codes and sums, and the model is then read directly.
 */
#include <gtest/gtest.h>

#include "base/cOxPlugin.h"
#include "tests/waveform/pluginHost/accessTestSupport.h"
#include "tests/waveform/pluginHost/data/accessClient.h"

namespace {

using namespace ox3;
using cAccessClient = test::cAccessFixture;

TEST_F(cAccessClient, ProgramInCBuildsWritesAndReadsThroughTheTable) {
  cOxPlugin library;
  ASSERT_TRUE(library.load(OX_TEST_ACCESS_CLIENT)) << library.getErrorMessage();
  auto client = reinterpret_cast<ox_test_access_client_function>(library.getSymbol("ox_test_access_client"));
  ASSERT_NE(client, nullptr);
  _ox_wp_access_functions_type table;
  ASSERT_EQ(access.getWaveformParserCallbackFunctions(&table, true), 0);

  ox_test_access_report report;
  ASSERT_EQ(client(&table, 1000, &report), 0);
  EXPECT_EQ(report.section, 100);
  EXPECT_EQ(report.curve, 0);
  EXPECT_EQ(report.written, 1000);
  EXPECT_EQ(report.read, 1000);
  // The client writes x = i and y = 2i for i from 0 to 999, so the sums are 499500 and 999000.
  EXPECT_EQ(report.sum_x, 999.0 * 1000 / 2);
  EXPECT_EQ(report.sum_y, 999.0 * 1000);
  EXPECT_EQ(report.end_code, ox_wp_bad_index);
  EXPECT_EQ(report.null_iterator_code, 1);
  EXPECT_EQ(report.null_name_code, 0);
  EXPECT_EQ(report.null_text_property_code, 0);
  EXPECT_EQ(report.rename_code, 0);
  EXPECT_STREQ(report.name, "client curve");
  EXPECT_STREQ(report.data_type_name, "data_double");
  EXPECT_TRUE(logged("Empty property name."));
  // After the client's last call the model's lock must be free again, or later users of root would
  // wait on it.
  EXPECT_FALSE(root.mutex.isLocked());

  // What the client wrote is an ordinary curve of the model.
  EXPECT_EQ(access.getVariableDataDouble(100, 0, 10), 20);
}

}  // namespace
