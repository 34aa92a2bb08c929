/*
 * Runs exports through the access object and checks the return code, the options the call leaves
 * behind and the file on disk. Export calls and setOption write into one options object owned by
 * the access object, and getExportOptions gives a reference to it, so a check sees the state after
 * the latest call. Format and exporter are chosen by an extension or by the function called. The
 * codes seen are 0 for success, 1 for failure, 7 for a section without content and 9 for an
 * argument that can't be understood.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/pluginHost/accessTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"

namespace {

using namespace ox3;
using namespace ox3::curveFileExporterCommon;

using cAccessExport = test::cAccessFixture;

// One extension and what it must lead to: the return code, the options chosen, and whether complex
// curves are split.
struct cExtensionCase {
  const char* extension;
  int result;
  export_file_format_type format;
  const char* exporterName;
  const char* separator;
  bool split;
};

// The extension chooses the format; a format with a writer leaves a file,
// one without (no plug-in offers "xlsx" or "c", "psf" is only read) leaves
// none and answers failure.
TEST_F(cAccessExport, ExtensionsChooseTheFormat) {
  const int s = id(readSection({0, 1}, {{1, 2}, {3, 4}}));
  const test::oxTestTempDirectory dir("oxaccessformat");
  // The extension is cleaned before the lookup: a leading "*." or "." is dropped and case is
  // ignored, so "*.CSV" becomes "csv". When nothing is left, or the rest is an unknown name such
  // as "cs", the answer is 9 and the exporter name stays empty.
  const cExtensionCase cases[] = {
      {"*.CSV", 0, export_csv, "csv", ",", false},
      {".pwf", 0, export_pwf, "pwf", ",", false},
      {"tab", 0, export_csv, "tab", "\n", false},
      {"vcd", 0, export_vcd, "vcd", ",", true},
      {"Spice_PWL", 0, export_spice_pwl, "spice_pwl", ",", true},
      {"matlab_v5", 0, export_matlab_v5, "matlab_v5", ",", false},
      {"psf", 1, export_psf_bin, "psf", ",", false},
      // The sweep of the curves picks TMF among the simulator formats.
      {"dolphin_integration_compat", 0, export_tmf, "dolphin_integration_compat", ",", false},
      {"xlsx", 1, export_plugin, "xlsx", ",", false},
      {"*.c", 1, export_plugin, "c", ",", false},
      {"cs", 9, export_none, "", ",", false},
      {"*.", 9, export_none, "", ",", false},
  };
  int n = 0;
  for (const cExtensionCase& c : cases) {
    SCOPED_TRACE(c.extension);
    // Every case gets its own file name, so a file written by an earlier case can't be taken for
    // the result of a later one.
    const std::string file = (dir / ("out" + std::to_string(n++))).string();
    // The options outlive each export. Without switching the split off first, the setting made for
    // "spice_pwl" could still be on when "matlab_v5" is checked. The integer value is 0 from the
    // initialisation.
    _ox_wp_prop_type off{};
    off.prop_type = ox_wp_prop_parser_option_export_split_complex_curves;
    off.data_type = ox_wp_data_int;
    ASSERT_EQ(access.setOption(&off), 0);
    messages.clear();
    EXPECT_EQ(access.exportSectionFromExtension(s, file.c_str(), c.extension), c.result);
    const cCurveFileExporterCommonOptions& options = access.getExportOptions();
    EXPECT_STREQ(options.exporterName.c_str(), c.exporterName);
    EXPECT_EQ(options.separator, c.separator);
    EXPECT_EQ(options.flagSplitComplexCurves, c.split);
    EXPECT_EQ(options.textDelimiter, "\"");
    // The simulator formats name their file by the kind chosen.
    const std::string target = c.format == export_tmf ? file + ".tmf" : file;
    // Opened at the end, so tellg gives the size and an empty file doesn't count as written.
    std::ifstream written(target, std::ios::binary | std::ios::ate);
    if (c.result == 0) {
      EXPECT_EQ(options.exportFormat, c.format);
      EXPECT_EQ(options.exportFileName, target);
      EXPECT_EQ(options.curveDescriptions.size(), 2u);
      EXPECT_TRUE(written.good() && written.tellg() > 0);
    } else {
      EXPECT_FALSE(written.good());
      // With code 9 the format in the options isn't compared, so export_none in those rows is
      // never checked.
      if (c.result == 1) {
        EXPECT_EQ(options.exportFormat, c.format);
      }
    }
  }
  // A null extension is answered like an unknown one.
  EXPECT_EQ(access.exportSectionFromExtension(s, (dir / "none").string().c_str(), nullptr), 9);
}

TEST_F(cAccessExport, RefusalsBeforeTheDriver) {
  const int s = id(readSection({0, 1}, {{1, 2}}));
  const test::oxTestTempDirectory dir("oxaccessrefusals");
  const std::string csv = (dir / "e.csv").string(), vcd = (dir / "e.vcd").string();
  // A section without sweeps or curves exists but has nothing to export, which has its own code,
  // 7.
  cCurvePlotDataSection& empty = *root.addDataSection("empty", "/tmp/empty.raw");
  EXPECT_EQ(access.exportSectionFromExtension(id(empty), csv.c_str(), "csv"), 7);
  // No section has this identifier, as only two were made.
  EXPECT_EQ(access.exportSectionFromExtension(s + 50, csv.c_str(), "csv"), 1);
  EXPECT_TRUE(logged("The section id is invalid."));

  messages.clear();
  EXPECT_EQ(access.exportSectionAsVcd(s + 50, vcd.c_str(), nullptr, 5), 9);
  EXPECT_TRUE(messages.empty());  // refused before the section is looked up
  // The unit "xs" is unknown. The section is valid this time, so the time scale alone causes the
  // refusal.
  EXPECT_EQ(access.exportSectionAsVcd(s, vcd.c_str(), "10 xs", 5), 9);
  EXPECT_TRUE(messages.empty());
  // After both refusals the time scale reads "1s", so the rejected text was not stored.
  EXPECT_EQ(access.getExportOptions().vcdTimeScale, "1s");
  EXPECT_EQ(access.exportSectionAsVcd(s, vcd.c_str(), "10 NS", 7), 0);
  const cCurveFileExporterCommonOptions& options = access.getExportOptions();
  EXPECT_EQ(options.vcdTimeScale, "10 NS");
  // Ten nanoseconds are 10 times 1e-9 seconds, so the factor is 1e-8. The unit is accepted in
  // capitals, and the text is kept as written.
  EXPECT_DOUBLE_EQ(options.vcdTimeScaleFactor, 1e-8);
  EXPECT_EQ(options.precision, 7u);
  EXPECT_EQ(options.separator, "");
  EXPECT_TRUE(options.flagSplitComplexCurves);
}

TEST_F(cAccessExport, FormatSettingsReachTheDriver) {
  cCurvePlotDataSection& section = readSection({0, 1}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
  const int s = id(section);
  const test::oxTestTempDirectory out("oxaccesssettings");
  auto path = [&](const char* name) { return (out / name).string(); };
  // A reference, not a copy: each check below reads what the latest export call has set.
  const cCurveFileExporterCommonOptions& options = access.getExportOptions();

  // After the separator come the precision, 1 for line feeds only, the number of curves to take
  // from the start, and the row limit. Two curves give the indexes 0 and 1.
  EXPECT_EQ(access.exportSectionAsCSV(s, path("a.csv").c_str(), ";", 8, 1, 2, 100), 0);
  EXPECT_EQ(options.exportFormat, export_csv);
  EXPECT_EQ(options.separator, ";");
  EXPECT_EQ(options.precision, 8u);
  EXPECT_TRUE(options.flagLineFeedOnly);
  EXPECT_FALSE(options.flagInterpolateMissingValues);
  EXPECT_EQ(options.maxNumberOfRows, 100u);
  ASSERT_EQ(options.curveDescriptions.size(), 2u);
  EXPECT_EQ(options.curveDescriptions.back().curveIndex, 1u);
  EXPECT_EQ(options.section, &section);
  // A curve count of -1 takes all five curves, a row limit of 0 means no limit and is stored as
  // the largest 32-bit value, and a null separator becomes empty.
  EXPECT_EQ(access.exportSectionAsCSV(s, path("a.csv").c_str(), nullptr, 8, 0, -1, 0), 0);
  EXPECT_EQ(options.curveDescriptions.size(), 5u);
  EXPECT_EQ(options.maxNumberOfRows, UINT32_MAX);
  EXPECT_EQ(options.separator, "");
  // No curve chosen: nothing to write.
  EXPECT_EQ(access.exportSectionAsCSV(s, path("a.csv").c_str(), ",", 8, 0, 0, 0), 1);
  // The list from the previous call is replaced even though this export fails.
  EXPECT_TRUE(options.curveDescriptions.empty());

  EXPECT_EQ(access.exportSectionAsTdms(s, path("a.tdms").c_str()), 0);
  EXPECT_EQ(options.exportFormat, export_tdms);
  EXPECT_EQ(options.sectionName, section.completeName(false));
  // The split setting belongs to the format: off after TDMS, on after the SPICE export below.
  EXPECT_FALSE(options.flagSplitComplexCurves);
  EXPECT_EQ(access.exportSectionAsSpicePwl(s, path("a.pwl").c_str(), 4, 1), 0);
  EXPECT_EQ(options.exportFormat, export_spice_pwl);
  EXPECT_TRUE(options.flagSplitComplexCurves);
  EXPECT_TRUE(options.flagLineFeedOnly);
  // No file name: nowhere to write.
  EXPECT_EQ(access.exportSectionAsHtml(s, nullptr, 3, 0), 1);
  EXPECT_EQ(options.exportFormat, export_html);
  EXPECT_EQ(options.exportFileName, "");
  EXPECT_FALSE(options.flagLineFeedOnly);
  EXPECT_EQ(access.exportSectionAsPwf(s, path("a.pwf").c_str()), 0);
  EXPECT_EQ(options.exportFormat, export_pwf);

  // The whole data file goes to PWF and reads back.
  const test::oxTestTempDirectory dir("oxaccesspwf");
  const std::string all = (dir / "all.pwf").string();
  // These two numbers set the waiting times, which are given as doubles and stored as whole
  // microseconds.
  ASSERT_EQ(access.setOption(1001, 250.0), 0);
  ASSERT_EQ(access.setOption(1002, 7.0), 0);
  EXPECT_EQ(access.exportAllSectionsAsPwf(all.c_str()), 0);
  // A null section marks an export of the whole data file.
  EXPECT_EQ(options.section, nullptr);
  EXPECT_EQ(options.waitMicroseconds, 250u);
  EXPECT_EQ(options.valueWaitMicroseconds, 7u);
  EXPECT_EQ(options.exportFileName, all);
  cCurvePlotDataFile back;
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(back, all, curvePlotParser::pwf), rc_ok);
  ASSERT_EQ(back.sectionCount, 1u);
  cCurvePlotDataSection& read = *back.getDataSectionFromIndex(0);
  ASSERT_EQ(read.mVariables.size(), 5u);
  // Parsing creates the curves only; their values have to be loaded before doubleValues can be
  // read.
  ASSERT_EQ(read.mVariables[4].loadDataFromDb(nullptr), rc_ok);
  // The last curve was given as {9, 10}, so index 1 is 10.
  EXPECT_EQ(read.mVariables[4].doubleValues()[1], 10.0);
  // The directory "no" is never created, so the file can't be opened.
  EXPECT_EQ(access.exportAllSectionsAsPwf((dir / "no" / "all.pwf").string().c_str()), 1);
}

// A failed export reaches the C call-back an embedding program registered,
// answers failure and leaves no file.
TEST_F(cAccessExport, AFailedExportIsReportedAsFailure) {
  const int s = id(readSection({0, 1}, {{1, 2}}));
  const test::oxTestTempDirectory dir("oxaccessfailure");
  // The subdirectory "missing" doesn't exist, which makes opening the file fail with the system's
  // own reason in the message.
  const std::string file = (dir / "missing" / "access_export.csv").string();
  messages.clear();
  EXPECT_EQ(access.exportSectionAsCSV(s, file.c_str(), ",", 5, 0, -1, 0), 1);
  // Exactly one message: a failure must not be reported twice on its way to the call-back.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, 3);
  EXPECT_EQ(messages[0].second, "Failed to open the file \"" + file + "\" (No such file or directory).");
  EXPECT_FALSE(std::ifstream(file).good());
  messages.clear();
  // The file name ends in ".c" but the exporter is named by the extension argument, so the message
  // has to speak of "myformat".
  const std::string plain = (dir / "access_export.c").string();
  EXPECT_EQ(access.exportSectionFromExtension(s, plain.c_str(), "myformat"), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second,
            "No writer is available for the exporter \"myformat\": the file \"" + plain + "\" was not written.");
  EXPECT_FALSE(std::ifstream(plain).good());
  messages.clear();
  // "psf" is a known format without a writer, so the message gives the format's own name "psfbin"
  // and not the extension.
  EXPECT_EQ(access.exportSectionFromExtension(s, plain.c_str(), "psf"), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second,
            "No writer is available for export format \"psfbin\": the file \"" + plain + "\" was not written.");
}

TEST_F(cAccessExport, ExporterOptionsGoToThePluginOfferingTheExporter) {
  const std::string path = std::string(OX_TEST_WAVEFORM_PLUGIN_DIR) + "/libox_plugin_sections.so";
  ASSERT_EQ(access.registerPluginLibrary(path.c_str()), 0);
  _ox_wp_prop_type record{};
  // Fills the record with the first option of the exporter. The same record then serves to set it:
  // the name stays and only the text is replaced.
  ASSERT_EQ(access.getExporterOption("csvx", 0, &record), 0);
  EXPECT_STREQ(record.name, "precision");
  record.string_value = "9";
  EXPECT_EQ(access.setExporterOption("csvx", &record), 0);
  // The registered plug-in doesn't offer "xlsx", so there is nobody to pass the option to, either
  // for setting or for reading.
  EXPECT_EQ(access.setExporterOption("xlsx", &record), 1);
  EXPECT_EQ(access.getExporterOption("xlsx", 0, &record), 1);
  EXPECT_EQ(access.setExporterOption(nullptr, &record), 1);
  EXPECT_EQ(access.getExporterOption("csvx", 0, nullptr), 1);
}

TEST_F(cAccessExport, ExportOptionsByRecord) {
  // Takes the option as a plain int and casts it, so that an option can also be given by number,
  // as with 103 below. Fields that aren't set stay null or 0.
  auto text = [](int id, const char* value) {
    _ox_wp_prop_type record{};
    record.prop_type = static_cast<_ox_wp_prop_enum_type>(id);
    record.data_type = ox_wp_data_string;
    record.string_value = value;
    return record;
  };
  auto real = [](int id, double value) {
    _ox_wp_prop_type record{};
    record.prop_type = static_cast<_ox_wp_prop_enum_type>(id);
    record.data_type = ox_wp_data_double;
    record.real_value = value;
    return record;
  };
  const cCurveFileExporterCommonOptions& options = access.getExportOptions();
  _ox_wp_prop_type r = text(ox_wp_prop_global_export_file_name, "/tmp/x.csv");
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_EQ(options.exportFileName, "/tmp/x.csv");
  r = real(ox_wp_prop_parser_option_export_start, 1e-3);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_EQ(options.exportStart, 1e-3);
  // The precision is a whole number: 6.9 is cut to 6, not rounded to 7.
  r = real(ox_wp_prop_parser_option_export_ascii_precision, 6.9);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_EQ(options.precision, 6u);
  r = text(ox_wp_prop_parser_option_export_vcd_time_scale, "1 ps");
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_DOUBLE_EQ(options.vcdTimeScaleFactor, 1e-12);
  // A negative time scale is refused with 9, the code exportSectionAsVcd gives for an unreadable
  // one, while a value of the wrong type below gives 1.
  r = text(ox_wp_prop_parser_option_export_vcd_time_scale, "-1ms");
  EXPECT_EQ(access.setOption(&r), 9);
  // A null text is accepted and empties the option.
  r = text(ox_wp_prop_parser_option_export_matrix_variable_name, nullptr);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_EQ(options.matrixVariableName, "");
  // Flags may be given as a real number, with 0 for off.
  r = real(ox_wp_prop_parser_option_export_compress, 0);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_FALSE(options.flagCompress);
  r = real(103, 0);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_FALSE(options.flagDoublePrecision);
  // Text is refused for a flag, so "yes" doesn't switch it on.
  r = text(ox_wp_prop_parser_option_export_compress, "yes");
  EXPECT_EQ(access.setOption(&r), 1);
  r = real(ox_wp_prop_parser_option_export_creation_date, 1);
  EXPECT_EQ(access.setOption(&r), 1);
  r = real(ox_wp_prop_parser_option_logic_level_X, 0.25);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_EQ(access.getParserOptions().logicLevelX, 0.25);
  // Only the type tag and the integer change; the record still holds 0.25 as its real value. The
  // level takes real records only, so the call fails and the value set before stays.
  r.data_type = ox_wp_data_int;
  r.int_value = 1;
  EXPECT_EQ(access.setOption(&r), 1);
  EXPECT_EQ(access.getParserOptions().logicLevelX, 0.25);
  r = real(ox_wp_prop_parser_option_generate_expanded_logic_bus_curves, 1);
  EXPECT_EQ(access.setOption(&r), 0);
  EXPECT_TRUE(access.getParserOptions().flagGenerateExpandedLogicBusCurves);
  // The two-argument form takes the option by number with a double value, without a record.
  EXPECT_EQ(access.setOption(88, 1.0), 0);
  EXPECT_TRUE(options.flagSinglePrecision);
  // Option 103 switched this flag off above, so the check shows that this call turned it on again.
  EXPECT_EQ(access.setOption(89, 1.0), 0);
  EXPECT_TRUE(options.flagDoublePrecision);
}

}  // namespace
