// The small records of the viewer configuration: data reduction, 3-D
// plots, calculator and basic appearance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "tests/viewer/configuration/configurationRecordsTestSupport.h"
#include "tests/viewer/configuration/configurationTestSupport.h"
#include "viewer/configuration/wxExplorerConfigurationBasic.h"
#include "viewer/configuration/wxPlot3dConfiguration.h"
#include "viewer/configuration/wxWaveReductionConfiguration.h"
#include "viewer/configuration/wxWaveformCalculatorConfiguration.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// The values in option order. The grid tests below tie slot 0 to the relative error tolerance and
// slot 5 to the rise-fall time, so the order matters as much as the numbers.
const std::vector<double> recordsReductionDefaults = {0.001, 0.0, 1.0, 0.5, 0.3, 1e-15};

// Python's struct for the serializer's items: tags, then little-endian
// values; strings as tag 11, tag 19, length and bytes.
const char* const recordsPythonItems =
    "import struct\n"
    "def u32(v): return struct.pack('<II', 18, v)\n"
    "def i32(v): return struct.pack('<Ii', 16, v)\n"
    "def i64(v): return struct.pack('<Iq', 17, v)\n"
    "def u64(v): return struct.pack('<IQ', 19, v)\n"
    "def boolean(v): return struct.pack('<I', 34 if v else 35)\n"
    "def text(s): b = s.encode(); return struct.pack('<IIQ', 11, 19, len(b)) + b\n"
    "def doubles(v): return struct.pack('<IIQI', 12, 19, len(v), 21) + struct.pack('<%dd' % len(v), *v)\n"
    "def u64s(v): return struct.pack('<IIQI', 12, 19, len(v), 19) + struct.pack('<%dQ' % len(v), *v)\n"
    "def texts(v): return struct.pack('<IIQI', 12, 19, len(v), 11) + b''.join("
    "struct.pack('<IQ', 19, len(s.encode())) + s.encode() for s in v)\n";

// The expression is a sum of Python bytes objects built with the helpers above. Python prints each
// byte as a decimal number and pythonBytes packs them back, so "boolean(False)" becomes the four
// bytes 35, 0, 0, 0.
std::string recordsPython(const std::string& expression) {
  return pythonBytes(std::string(recordsPythonItems) + "print(*(" + expression + "))");
}

TEST(wxWaveReductionConfigurationTest, DefaultsUpdateAndStoredFields) {
  wxWaveReductionConfiguration r;
  EXPECT_EQ(r.kind, 6);
  EXPECT_EQ(r.doubleOptions, recordsReductionDefaults);
  EXPECT_TRUE(r.mShowOriginalCurve);
  EXPECT_EQ(r.mOriginalCurveSymbol, 10u);
  EXPECT_EQ(r.mResultCurveSymbol, 10u);

  // Options of another kind are ignored, even with enough values: kind 1 with six nines leaves the
  // defaults in place.
  cAnalysisOptions fft;
  fft.kind = 1;
  fft.doubleOptions.assign(6, 9.0);
  r.update(fft);
  EXPECT_EQ(r.doubleOptions, recordsReductionDefaults);
  // The right kind is not enough either. Five values are one short of the six this record needs,
  // so the update is dropped whole and the first five are not copied.
  cAnalysisOptions shortReduction;
  shortReduction.kind = 6;
  shortReduction.doubleOptions.assign(5, 9.0);
  r.update(shortReduction);
  EXPECT_EQ(r.doubleOptions, recordsReductionDefaults);
  // A complete page of kind 6 is taken over through the constructor, together with its auxiliary
  // value and its text and flag options.
  cAnalysisOptions page;
  page.kind = 6;
  page.auxiliary = 4;
  page.doubleOptions = {1, 2, 3, 4, 5, 6};
  page.stringOptions = {"s"};
  page.flagOptions = {true};
  // This changes r only. fromPage still shows the original curve because the page carries no such
  // setting, and the false value is what the stored bytes further down begin with.
  r.mShowOriginalCurve = false;
  const wxWaveReductionConfiguration fromPage(page);
  EXPECT_EQ(fromPage.doubleOptions, page.doubleOptions);
  EXPECT_EQ(fromPage.auxiliary, 4);
  EXPECT_EQ(fromPage.stringOptions, page.stringOptions);
  EXPECT_TRUE(fromPage.mShowOriginalCurve);

  r.mOriginalCurveSymbol = 2;
  r.mResultCurveSymbol = 3;
  // The text options must leave no trace in the stored record, which holds the flag, the two
  // symbols and the numbers, in that order.
  r.stringOptions = {"not stored"};
  EXPECT_EQ(serializedRecord(r),
            recordsPython("boolean(False) + u32(2) + u32(3) + doubles([0.001, 0.0, 1.0, 0.5, 0.3, 1e-15])"));

  struct readCase {
    const char* values;
    std::vector<double> expected;
  };
  // A stored list with fewer than six values is replaced by the defaults, while a longer one is
  // kept whole: five values give back the six defaults, seven values stay seven.
  const readCase reads[] = {
      {"[1, 2, 3, 4, 5]", recordsReductionDefaults},
      {"[1, 2, 3, 4, 5, 6, 7]", {1, 2, 3, 4, 5, 6, 7}},
      {"[]", recordsReductionDefaults},
  };
  for (const readCase& k : reads) {
    wxWaveReductionConfiguration back;
    cDataBaseSerializer in;
    // The flag and both symbols differ from their defaults (true, 10 and 10), so the checks after
    // the read fail if a field is skipped or the two symbols are swapped. They must also survive
    // when the number list is rejected.
    loadSerializer(in, recordsPython(std::string("boolean(False) + u32(1) + u32(4) + doubles(") + k.values + ")"));
    back.serializedeserialize(in);
    EXPECT_EQ(back.doubleOptions, k.expected) << k.values;
    EXPECT_FALSE(back.mShowOriginalCurve);
    EXPECT_EQ(back.mOriginalCurveSymbol, 1u);
    EXPECT_EQ(back.mResultCurveSymbol, 4u);
  }
  wxWaveReductionConfiguration back;
  cDataBaseSerializer in;
  // A text tag (11) stands where the boolean tag (34 or 35) is expected, and the mismatch has to
  // surface as an exception.
  loadSerializer(in, recordsPython("text('x')"));
  EXPECT_THROW(back.serializedeserialize(in), cSerializerException);
}

TEST(wxPlot3dAndCalculatorConfigurationTest, DefaultsFlagsAndStoredFields) {
  wxPlot3dConfiguration plot3d;
  // A negative width shows that the field is stored signed and in 64 bits. The reserved word is
  // written out as it is, and setDefaults puts it back to 0.
  plot3d.mMinimumWidth = -5;
  plot3d.mReserved = 7;
  EXPECT_EQ(serializedRecord(plot3d), recordsPython("i64(-5) + i64(300) + boolean(True) + u32(7)"));
  plot3d.setDefaults();
  EXPECT_EQ(plot3d.mMinimumWidth, 300);
  EXPECT_EQ(plot3d.mReserved, 0u);

  wxWaveformCalculatorConfiguration calculator;
  // The keyboard is hidden by default, so hiding it again is no change. The flag goes up only once
  // the value really differs.
  calculator.setFlagShowCalculatorKeyboard(false);
  EXPECT_FALSE(calculator.mFlagChanged);
  calculator.setFlagShowCalculatorKeyboard(true);
  EXPECT_TRUE(calculator.mFlagChanged);
  calculator.mCalculatorFont = "Monospace 9";
  // The value needs more than 32 bits: cut to its low word, 3 * 4294967296 + 1 would come back as
  // 1.
  calculator.mMaximumVectorSize = 4294967296ULL * 3 + 1;
  const std::string bytes =
      recordsPython("text('Monospace 9') + boolean(True) + u32(300) + u64(4294967296 * 3 + 1)");
  EXPECT_EQ(serializedRecord(calculator), bytes);
  // Defaults restore the vector size, the keyboard and the change flag, but the chosen font is
  // kept.
  calculator.setDefaults();
  EXPECT_FALSE(calculator.mFlagChanged);
  EXPECT_FALSE(calculator.mShowCalculatorKeyboard);
  EXPECT_EQ(calculator.mCalculatorFont, "Monospace 9");
  EXPECT_EQ(calculator.mMaximumVectorSize, 1000u);

  wxWaveformCalculatorConfiguration back;
  cDataBaseSerializer in;
  loadSerializer(in, bytes);
  back.serializedeserialize(in);
  EXPECT_EQ(back.mMaximumVectorSize, 4294967296ULL * 3 + 1);
  EXPECT_TRUE(back.mShowCalculatorKeyboard);
  EXPECT_FALSE(back.mFlagChanged) << "reading changes no flag";
}

TEST(wxExplorerConfigurationBasicTest, ColoursWindowStateAndStoredFields) {
  wxExplorerConfigurationBasic basic(800, 600);
  EXPECT_EQ(basic.getBackgroundColor(), 0x00000000u);
  EXPECT_EQ(basic.getForegroundColor(), 0xFFFFFFFFu);
  // The same size as in the constructor counts as no change; one pixel more in height does.
  basic.setWindowDimensions(800, 600);
  EXPECT_FALSE(basic.mFlagWindowChanged);
  basic.setWindowDimensions(800, 601);
  EXPECT_TRUE(basic.mFlagWindowChanged);
  EXPECT_EQ(basic.mWindowHeight, 601);
  // The flag is lowered by hand so that the layout checks start afresh. An empty layout equals the
  // present one and leaves it down.
  basic.mFlagWindowChanged = false;
  basic.setWindowLayout("");
  EXPECT_FALSE(basic.mFlagWindowChanged);
  basic.setWindowLayout("split");
  EXPECT_TRUE(basic.mFlagWindowChanged);

  // White background swaps the two colours. The other values are chosen away from their defaults
  // so that each one shows in the bytes, and 1 << 40 would be lost in a 32-bit list item.
  basic.mUseWhiteBackground = true;
  basic.mLogSeverity = 5;
  basic.mReservedFlag = true;
  basic.mTextList = {"a", "bc"};
  basic.mNumberList = {1, 1ULL << 40};
  EXPECT_EQ(basic.getBackgroundColor(), 0xFFFFFFFFu);
  EXPECT_EQ(basic.getForegroundColor(), 0x00000000u);
  const std::string bytes = recordsPython(
      "i32(5) + i32(800) + i32(601) + text('split') + boolean(True) + boolean(True)"
      " + texts(['a', 'bc']) + u64s([1, 1 << 40])");
  cDataBaseSerializer out;
  basic.serialize(out);
  EXPECT_EQ(out.getBufferAsString(), bytes);

  wxExplorerConfigurationBasic back;
  cDataBaseSerializer in;
  loadSerializer(in, bytes);
  // The direction is set wrong on purpose: deserialize has to switch to reading by itself, or it
  // would write instead of filling the record.
  in.serializing = true;
  back.deserialize(in);
  EXPECT_EQ(back.mTextList, basic.mTextList);
  EXPECT_EQ(back.mNumberList, basic.mNumberList);
  EXPECT_EQ(back.mWindowLayout, "split");
  EXPECT_FALSE(back.mFlagWindowChanged);

  // Defaults reach the colours, the severity, the reserved flag and the layout. The window size
  // and both lists keep their values, and the window flag raised by the "split" layout is still up
  // afterwards.
  basic.setDefaults();
  EXPECT_FALSE(basic.mUseWhiteBackground);
  EXPECT_FALSE(basic.mReservedFlag);
  EXPECT_EQ(basic.mWindowLayout, "");
  EXPECT_EQ(basic.mLogSeverity, 3);
  EXPECT_EQ(basic.mWindowHeight, 601);
  EXPECT_EQ(basic.mTextList.size(), 2u);
  EXPECT_TRUE(basic.mFlagWindowChanged);
}

// The empty subclass gives these tests their own suite name while reusing the fixture's grid and
// its row lookups.
class configurationRecordsGridTest : public configurationGridFixture {};

TEST_F(configurationRecordsGridTest, RowsOfTheThreeGroupsAreBoundAndEditable) {
  wxWaveReductionConfiguration reduction;
  wxPlot3dConfiguration plot3d;
  wxWaveformCalculatorConfiguration calculator;
  // The position in this list is the symbol number stored in the record, so the default symbol 10
  // shows as "automatic" and choosing entry 2, "circles", stores 2.
  const std::vector<std::string> symbols = {"no symbol", "crosses", "circles", "rectangles", "diamonds",
                                            "up triangles", "down triangles", "left triangles",
                                            "right triangles", "histogram", "automatic"};
  reduction.appendReductionConfigToGrid(false, grid, symbols);
  plot3d.append3dConfigToGrid(false, grid);
  calculator.appendCalculatorConfigToGrid(false, grid);
  grid->finishedAddingProperties();

  EXPECT_EQ(names(), (std::vector<std::string>{
                         "Data Reduction", "Relative Error Tolerance", "Logic 0 Level", "Logic 1 Level",
                         "Logic X Level", "Logic Z Level", "Logic Rise-Fall Time", "Add Symbols To Resulting Curves",
                         "Show Original Curve", "Add Symbols To Original Curves", "3 Dimensional Plots",
                         "Minimum Width", "Minimum Height", "Keep Quadratic Window Proportions", "Calculator",
                         "Calculator Font", "Maximum Output Size", "Maximum Vector Size"}));
  // The headings are not counted: 9 + 3 + 3 rows and 3 headings make the 18 names above.
  EXPECT_EQ(groupSizes(), (std::vector<unsigned>{9, 3, 3}));
  EXPECT_EQ(row("Data Reduction").getStringValue(), "");
  // Every data-reduction row is editable although false was asked for.
  for (unsigned i = 1; i <= 9; ++i) EXPECT_TRUE(grid->entries[i].enabled) << grid->entries[i].name;
  // The plot rows follow the false that was passed in, whereas the calculator rows checked below
  // stay editable despite it.
  EXPECT_FALSE(row("Minimum Width").enabled);
  EXPECT_FALSE(row("Keep Quadratic Window Proportions").enabled);
  EXPECT_TRUE(row("Maximum Output Size").enabled);
  EXPECT_TRUE(row("Maximum Vector Size").enabled);

  EXPECT_EQ(row("Add Symbols To Resulting Curves").getStringValue(), "automatic");
  // Entries count the headings too. The first heading is entry 0, so entry 1 edits option 0; the
  // plot heading is entry 10, and the calculator heading is entry 14. Each edit must arrive in the
  // record at once.
  grid->entries[7].setIntegerValue(2);
  EXPECT_EQ(reduction.mResultCurveSymbol, 2u);
  grid->entries[1].setStringValue("0.25");
  EXPECT_EQ(reduction.doubleOptions[0], 0.25);
  grid->entries[12].setStringValue("640");
  EXPECT_EQ(plot3d.mMinimumHeight, 640);
  // 5000000000 is above the 32-bit limit of 4294967295, so the edit has to be parsed in 64 bits.
  grid->entries[17].setStringValue("5000000000");
  EXPECT_EQ(calculator.mMaximumVectorSize, 5000000000ULL);
  grid->entries[15].setStringValue("Sans 12");
  EXPECT_EQ(calculator.mCalculatorFont, "Sans 12");
}

TEST_F(configurationRecordsGridTest, ComputationParametersOfAPageBindToItsOptions) {
  cAnalysisOptions page;
  page.kind = 6;
  // Seven values, but only the first six have a row. The seventh must neither add a row nor
  // disturb the others.
  page.doubleOptions = {1, 2, 3, 4, 5, 6, 7};
  wxWaveReductionConfiguration::appendReductionComputationParametersToGrid(page, false, true, grid);
  // An option record cut short gets rows only for what it holds.
  cAnalysisOptions cut;
  cut.doubleOptions = {1, 2};
  wxWaveReductionConfiguration::appendReductionComputationParametersToGrid(cut, true, false, grid);
  grid->finishedAddingProperties();
  // Six rows for the page and two for the cut record, with no heading rows here, so entry 5 is
  // option 5 of the page and entry 7 is option 1 of the cut record. The assertion stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(grid->entries.size(), 8u);
  EXPECT_EQ(grid->entries[5].name, "Logic Rise-Fall Time");
  EXPECT_FALSE(grid->entries[5].enabled);
  EXPECT_EQ(grid->entries[7].name, "Logic 0 Level");
  EXPECT_TRUE(grid->entries[7].enabled);
  // The row is disabled for the user, yet a value set from code still goes through to the page's
  // own options.
  grid->entries[5].setStringValue("2e-12");
  EXPECT_EQ(page.doubleOptions[5], 2e-12);
}

}  // namespace
