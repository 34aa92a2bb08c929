/*
 * Pins the values a fresh options record starts with, the two ways its VCD time scale is set, and
 * the mapping between format names and types. The scale is held twice, as text and as a factor in
 * seconds, and both must change together. The tables use a new record for each row, so no row sees
 * the result of another.
 */
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

#include <gtest/gtest.h>

#include <regex>


namespace {

using namespace ox3;
using namespace ox3::curveFileExporterCommon;

TEST(cCurveFileExporterCommonOptions, DefaultsOfAFreshRecord) {
  const cCurveFileExporterCommonOptions options;
  EXPECT_EQ(options.vcdTimeScale, "1s");
  EXPECT_EQ(options.vcdTimeScaleFactor, 1.0);
  EXPECT_TRUE(options.flagCompress);
  EXPECT_TRUE(options.flagDoublePrecision);
  EXPECT_EQ(options.logicHighLevel, 1.0);
  EXPECT_EQ(options.logicTransitionTime, 1e-10);
  EXPECT_EQ(options.maxNumberOfRows, UINT32_MAX);
  EXPECT_EQ(options.matrixVariableName, "curve_data");
  EXPECT_EQ(options.columnVectorVariableName, "curve_names");
  EXPECT_EQ(options.unitVectorVariableName, "curve_units");
  EXPECT_EQ(options.exportFormat, export_none);
  EXPECT_EQ(options.exportStart, -1e300);
  EXPECT_EQ(options.exportStop, 1e300);
  EXPECT_EQ(options.separator, ",");
  EXPECT_EQ(options.textDelimiter, "\"");
  EXPECT_EQ(options.precision, 5u);
  EXPECT_FALSE(options.flagSplitComplexCurves);
  EXPECT_TRUE(options.flagVcdCaseSensitive);
  EXPECT_EQ(options.section, nullptr);
  EXPECT_EQ(options.getLoggerCallBack(), nullptr);
  // Without a call-back a message goes nowhere and nothing is kept.
  options.errorMsg("dropped");
  // The generated date has the form weekday, month, two-digit day, time, year. A date set
  // beforehand is returned unchanged.
  EXPECT_TRUE(std::regex_match(options.getCreationDate(),
                               std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}")));
  cCurveFileExporterCommonOptions dated;
  dated.creationDate = "then";
  EXPECT_EQ(dated.getCreationDate(), "then");
}

// The scale is a power of ten below the step: 5e-9 gives 1ns, while exactly 1e-9 goes down to
// 100ps. It stays within 1fs and 10s here, so 1e-16 gets a scale larger than itself and 250 gets
// 10s, not 100s. A step of zero or less leaves empty text and factor 0.
TEST(cCurveFileExporterCommonOptions, TimeScaleFromTheSmallestStep) {
  const struct {
    double step;
    const char* text;
    double factor;
  } cases[] = {{1e-9, "100ps", 1e-10}, {5e-9, "1ns", 1e-9}, {1, "100ms", 0.1},   {2, "1000ms", 1.0},
               {250, "10s", 10.0},     {1e-16, "1fs", 1e-15}, {0.005, "1ms", 1e-3}, {1e-14, "1fs", 1e-15},
               {0, "", 0},             {-1, "", 0}};
  for (const auto& c : cases) {
    cCurveFileExporterCommonOptions options;
    options.setVcdTimeScaleFactor(c.step);
    EXPECT_EQ(options.vcdTimeScale, c.text) << c.step;
    EXPECT_DOUBLE_EQ(options.vcdTimeScaleFactor, c.factor) << c.step;
  }
}

// Accepted text is kept as typed, blanks and quotes included, while the unit is read in either
// case: "10 NS" gives 10 times 1e-9, or 1e-8. The word auto must be lower case and, like empty
// text, sets factor 0.
TEST(cCurveFileExporterCommonOptions, TimeScaleTypedByTheUser) {
  const struct {
    const char* text;
    bool accepted;
    const char* kept;
    double factor;
  } cases[] = {{"auto", true, "", 0},        {"", true, "", 0},
               {"10 NS", true, "10 NS", 1e-8}, {"10ns", true, "10ns", 1e-8},
               {"2.5\tus ", true, "2.5\tus ", 2.5e-6}, {"1 \"fs\"", true, "1 \"fs\"", 1e-15},
               {"AUTO", false, "1s", 1.0},  {"0ns", false, "1s", 1.0},
               {"10", false, "1s", 1.0},    {"10 ns x", false, "1s", 1.0},
               {"-1ms", false, "1s", 1.0},  {"1 min", false, "1s", 1.0}};
  for (const auto& c : cases) {
    cCurveFileExporterCommonOptions options;
    // A value that is neither typed nor a default, so a refused text must be seen to reset the
    // scale to 1s, not to leave it.
    options.vcdTimeScale = "x";
    EXPECT_EQ(options.parseVcdTimeScale(c.text), c.accepted) << c.text;
    EXPECT_EQ(options.vcdTimeScale, c.kept) << c.text;
    EXPECT_DOUBLE_EQ(options.vcdTimeScaleFactor, c.factor) << c.text;
  }
}

// The two directions are not inverses: "PSF" reads as the type printed as "psfbin", and "tmf" is
// printed but not read. Names are read in either case.
TEST(cCurveFileExporterCommonOptions, FormatNames) {
  EXPECT_EQ(stringToType("PSF"), export_psf_bin);
  EXPECT_EQ(stringToType("Spice3"), export_spice3_bin);
  EXPECT_EQ(stringToType("psffloat"), export_psf_bin_float);
  EXPECT_EQ(stringToType("html"), export_html);
  EXPECT_EQ(stringToType("tmf"), export_none);
  EXPECT_EQ(typeToString(export_tmf_auto), "");
  EXPECT_EQ(typeToString(export_pwf), "unknown");
  EXPECT_EQ(typeToString(export_file_format_type(99)), "unknown");
  const std::pair<export_file_format_type, const char*> names[] = {
      {export_csv, "csv"}, {export_html, "html"}, {export_psf_bin, "psfbin"}, {export_amf, "amf"},
      {export_dmf, "dmf"}, {export_mmf, "mmf"},   {export_nmf, "nmf"},       {export_tmf, "tmf"},
      {export_matlab_v5, "mat"}};
  for (const auto& [format, name] : names) EXPECT_EQ(typeToString(format), name);
}

}  // namespace
