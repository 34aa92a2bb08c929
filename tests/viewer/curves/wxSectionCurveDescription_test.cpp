/*
 * Checks how a section's curves get their colours, line styles and symbols, and how those styles
 * are looked up, changed and kept. Most tests call init on a wxSectionCurveDescription with a
 * section, either simulated or built in memory, and a shared set of cycle counters. They then
 * compare the styles with the entries expected from the cycles and the counters with the entries
 * used up. The counters live in the fixture, so the order of the init calls within a test decides
 * which entry a curve receives.
 */
#include "viewer/curves/wxSectionCurveDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "gui/framework/cOxMenuEntry.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using namespace curveStyle;

// The second argument has to match the bool given to init, because the same cycle position yields
// its colour from a different last parameter for each value.
unsigned cycleColour(unsigned n, bool white) { return colourList::get_colour_from_list(n, 255, white ? 0 : 100); }

// A section built in memory over one sweep of the given unit.
struct sectionStylesMemory {
  cCurvePlotDataType seconds{"time", curvePlotProperties::data_double, curvePlotDataType::second};
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataSection section;

  // Tests that use two sections at once pass another identifier, so that the two differ.
  explicit sectionStylesMemory(unsigned curves, unsigned identifier = 100) : section("mem", nullptr, identifier) {
    section.addSweepVariable(&seconds, "time", 0);
    section.mSweepVariables[0].mayGrow = true;
    for (double t : {0.0, 1.0, 2.0}) section.mSweepVariables[0].pushBackValue(t);
    for (unsigned k = 0; k < curves; ++k) addCurve();
  }
  unsigned addCurve() {
    // The name uses the size before the curve is added, so it carries the curve's own index: c0,
    // c1 and so on.
    const unsigned i = section.addVariable(&volts, "c" + std::to_string(section.mVariables.size()));
    section.mVariables[i].mayGrow = true;
    for (double v : {1.0, 2.0, 3.0}) section.mVariables[i].pushBackValue(v);
    return i;
  }
};

class wxSectionCurveDescriptionTest : public curvesNgspiceFixture {
 protected:
  // Shared by all init calls of one test, so a second section carries on where the first one
  // stopped.
  sectionCurveDescription::cAllRandomIndices indices;

  // Sets every line style and symbol of the general default to automatic, because an explicit
  // default would take nothing from the cycles that the tests follow.
  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    wxCurveStyle& automatic = configuration.defaultCurveStyle;
    automatic.realLineStyle = automatic.imagLineStyle = automatic_line;
    automatic.realSymbol = automatic.imagSymbol = automatic_symbol;
  }
};

TEST_F(wxSectionCurveDescriptionTest, EachXAxisUnitRunsItsOwnCycles) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* first = simulate(curvesTransientCircuit, "first.raw");
  cCurvePlotDataSection* second = simulate(curvesTransientCircuit, "second.raw");
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_TRUE(first && second && ac);
  ASSERT_EQ(first->mVariables.size(), 3u);

  wxSectionCurveDescription styles(configuration);
  styles.init(first, indices, false, 1);
  ASSERT_EQ(styles.numberOfStyles(), 3u);
  const int lines[] = {solid_line, dotted_line, dashed_line};
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(styles.style(k).realColour, cycleColour(k, false)) << k;
    EXPECT_EQ(styles.style(k).imagColour, cycleColour(k, false)) << k;
    EXPECT_EQ(styles.style(k).realLineStyle, lines[k]) << k;
    EXPECT_EQ(styles.style(k).realSymbol, int(k + 1)) << k;
  }
  // The counters are colour, line style and symbol, in this order. Three real curves have used
  // three entries of each.
  EXPECT_EQ(indices.indices(curvePlotDataType::second), (std::vector<unsigned>{3, 3, 3}));

  wxSectionCurveDescription next(configuration);
  // The second section has the same x unit, so its first curve takes the fourth entry of each
  // cycle, position 3 for the colour.
  next.init(second, indices, true, 1);
  EXPECT_EQ(next.style(0).realColour, cycleColour(3, true));
  EXPECT_EQ(next.style(0).realLineStyle, short_dashed_line);
  EXPECT_EQ(next.style(0).realSymbol, diamonds);

  // Over Hertz: the frequency-domain default (lines, automatic
  // symbols), a fresh cycle, and complex curves taking two symbols each.
  wxSectionCurveDescription frequency(configuration);
  frequency.init(ac, indices, false, 1);
  ASSERT_EQ(frequency.numberOfStyles(), 3u);
  ASSERT_TRUE(ac->mVariables[0].flagComplex());
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(frequency.style(k).realColour, cycleColour(k, false)) << k;
    EXPECT_EQ(frequency.style(k).realLineStyle, solid_line) << k;
    EXPECT_EQ(frequency.style(k).realSymbol, int(2 * k + 1)) << k;
    EXPECT_EQ(frequency.style(k).imagSymbol, int(2 * k + 2)) << k;
  }
  // Three colours are used, no line style because the lines are fixed, and six symbols, one each
  // for the real and imaginary parts of three curves. Nothing carries over from the curves over
  // time.
  EXPECT_EQ(indices.indices(curvePlotDataType::herz), (std::vector<unsigned>{3, 0, 6}));
}

TEST_F(wxSectionCurveDescriptionTest, CurvePropertiesNameColoursAndStyles) {
  sectionStylesMemory memory(3);
  // The capital letters are deliberate: property values must match whatever their case. The value
  // "short_dashed" is not a complete style name, so that curve has to fall back to the cycle.
  cCurvePlotProperties red, circlesOnly, unknownStyle;
  red.addProperty(curvePlotProperties::property_color, "Red");
  red.addProperty(curvePlotProperties::property_line_style, "Short_Dashed_Line");
  circlesOnly.addProperty(curvePlotProperties::property_symbol, "Circles");
  unknownStyle.addProperty(curvePlotProperties::property_line_style, "short_dashed");
  memory.section.addCurveProperties(0, red);
  memory.section.addCurveProperties(1, circlesOnly);
  memory.section.addCurveProperties(2, unknownStyle);

  wxSectionCurveDescription styles(configuration);
  styles.init(&memory.section, indices, false, 1);
  unsigned parsedRed = 0;
  ASSERT_TRUE(cOxGuiBase::parseColourString(parsedRed, "red"));
  EXPECT_EQ(styles.style(0).realColour, parsedRed);
  EXPECT_EQ(styles.style(0).imagColour, parsedRed);
  EXPECT_EQ(styles.style(0).realLineStyle, short_dashed_line);
  EXPECT_EQ(styles.style(0).imagLineStyle, short_dashed_line);
  EXPECT_EQ(styles.style(0).realSymbol, crosses);
  // A named colour takes no entry from the cycle, so the second curve still gets the first colour.
  EXPECT_EQ(styles.style(1).realColour, cycleColour(0, false));
  EXPECT_EQ(styles.style(1).realLineStyle, dotted_line);
  EXPECT_EQ(styles.style(1).realSymbol, circles);
  EXPECT_EQ(styles.style(2).realColour, cycleColour(1, false));
  EXPECT_EQ(styles.style(2).realLineStyle, dashed_line);
  // Only two colours were drawn, but three line styles and three symbols: curve 0 uses up a line
  // entry and curve 1 a symbol entry although their properties replace them. That is why curve 1
  // is dotted, the second line style, and not solid.
  EXPECT_EQ(indices.indices(curvePlotDataType::second), (std::vector<unsigned>{2, 3, 3}));
}

TEST_F(wxSectionCurveDescriptionTest, DefaultStyleFollowsTheCurveKind) {
  // The four colours are just markers that show which default was chosen.
  configuration.defaultCurveStyle.realColour = 1;
  configuration.frequencyCurveStyle.realColour = 2;
  configuration.matrixCurveStyle.realColour = 3;
  configuration.digitalCurveStyle.realColour = 4;
  // No init is called here, since choosing a default needs only the configuration, the section and
  // the variable.
  const wxSectionCurveDescription styles(configuration);
  cCurvePlotDataType herz{"f", curvePlotProperties::data_double, curvePlotDataType::herz};
  cCurvePlotDataType logic{"bit", curvePlotProperties::data_type(61), curvePlotDataType::undefined_unit, 1};
  cCurvePlotDataType xy{"xy", curvePlotProperties::data_type(30), curvePlotDataType::volt};
  sectionStylesMemory overTime(1);
  cCurvePlotVariable xyOverHertz(nullptr, &xy, "xy");
  xyOverHertz.xType = &herz;
  cCurvePlotVariable bit(nullptr, &logic, "clk");
  // This curve brings its own x type, and that decides, not the time sweep of the section.
  EXPECT_EQ(styles.getDefaultStyle(overTime.section, xyOverHertz).realColour, 2u);
  EXPECT_EQ(styles.getDefaultStyle(overTime.section, bit).realColour, 4u);
  EXPECT_EQ(styles.getDefaultStyle(overTime.section, overTime.section.mVariables[0]).realColour, 1u);
  cCurvePlotDataSection frequency("f", nullptr, 101);
  frequency.addSweepVariable(&herz, "frequency", 0);
  // Frequency comes before digital: the same bit gets the digital default over time but the
  // frequency default here.
  EXPECT_EQ(styles.getDefaultStyle(frequency, bit).realColour, 2u);
  // A second sweep variable turns the section into a sweep matrix, whose default also comes before
  // the digital one.
  overTime.section.addSweepVariable(&overTime.volts, "v2", 0);
  EXPECT_EQ(styles.getDefaultStyle(overTime.section, bit).realColour, 3u);
  xyOverHertz.xType = nullptr;
  // Without an x type such a curve falls back to the general default, even though its section is
  // swept over frequency.
  EXPECT_EQ(styles.getDefaultStyle(frequency, xyOverHertz).realColour, 1u);
}

TEST_F(wxSectionCurveDescriptionTest, EntriesPerCurveAndMissingEntries) {
  sectionStylesMemory five(5);
  wxSectionCurveDescription fiveStyles(configuration);
  fiveStyles.init(&five.section, indices, false, 1);
  EXPECT_THROW(fiveStyles.getCurveDescription(5), cLoggedException);
  EXPECT_THROW(fiveStyles.getCurveDescriptionBase(5), cLoggedException);
  // Zero styles per curve is treated as one. The repeated init also replaces the table, leaving 5
  // entries and not 10.
  fiveStyles.init(&five.section, indices, false, 0);
  EXPECT_EQ(fiveStyles.numberOfStyles(), 5u);

  sectionStylesMemory three(3, 101);
  wxSectionCurveDescription styles(configuration);
  styles.init(&three.section, indices, false, 1);
  const std::vector<unsigned> before = {styles.style(0).realColour, styles.style(1).realColour,
                                        styles.style(2).realColour};
  // Asking for six styles per curve enlarges the table to 3 * 6 = 18 entries. Entry 14 belongs to
  // curve 2, whose block starts at 2 * 6 = 12.
  const wxCurveDescription cut = styles.getCurveDescription(2, 14, 6, indices, false);
  ASSERT_EQ(styles.numberOfStyles(), 18u);
  // Growing fills up behind the old entries and does not move them: the style that was curve 1's
  // stays at position 1, now inside the block of curve 0.
  for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(styles.style(k).realColour, before[k]) << k;
  EXPECT_EQ(cut.postProcessDescription.curveIndex, 2u);
  EXPECT_EQ(cut.curveStyle.realColour, styles.style(14).realColour);
  EXPECT_EQ(int(cut.postProcessDescription.digitalFormat), 4);

  // Single indices name curves: curve c with entry c·6, no curve beyond.
  EXPECT_EQ(styles.getCurveDescription(1).curveStyle.realColour, styles.style(6).realColour);
  EXPECT_EQ(styles.getCurveDescriptionBase(2).curveStyle.realColour, styles.style(12).realColour);
  // Entry 3 exists among the 18, but curve 3 does not, so the limit is the number of curves and
  // not the table size.
  EXPECT_THROW(styles.getCurveDescription(3), cLoggedException);
  std::vector<wxCurveDescription> all;
  styles.addAllCurvesToCurveDescriptions(all);
  // One description per curve, not one per table entry.
  ASSERT_EQ(all.size(), 3u);
  for (unsigned c = 0; c < 3; ++c) {
    EXPECT_EQ(all[c].postProcessDescription.curveIndex, c);
    EXPECT_TRUE(all[c].checkIsVariable());
    EXPECT_EQ(all[c].curveStyle.realColour, styles.style(6 * c).realColour);
  }
  wxZeruZarurereClipBoard clipBoard;
  styles.addAllCurvesToClipBoardCurves(clipBoard);
  EXPECT_EQ(clipBoard.dragAndDropEntries.size(), 3u);
  for (const auto& entry : clipBoard.dragAndDropEntries) EXPECT_TRUE(entry.curve.checkIsVariable());
}

TEST_F(wxSectionCurveDescriptionTest, StylesPerCurveTimesCurvesBeyond32BitsChangesNothing) {
  sectionStylesMemory two(2);
  wxSectionCurveDescription styles(configuration);
  styles.init(&two.section, indices, false, 1);
  const unsigned colour = styles.style(1).realColour;
  // With two curves, 2 * 2^31 is 2^32, which wraps to 0 in 32 bits, and 2 * (2^31 + 1) wraps to 2,
  // exactly the present table size. Both requests must throw before the table or the number of
  // styles per curve changes.
  const unsigned half = 1u << 31;
  EXPECT_THROW(styles.getCurveDescription(1, half + 1, half, indices, false), cLoggedException);
  EXPECT_THROW(styles.getCurveDescriptionBase(1, half + 1, half + 1, indices, false), cLoggedException);
  ASSERT_EQ(styles.numberOfStyles(), 2u);
  EXPECT_EQ(styles.stylesPerCurve(), 1u);
  EXPECT_EQ(styles.style(1).realColour, colour);
  EXPECT_EQ(styles.getCurveDescription(1).curveStyle.realColour, colour);
}

TEST_F(wxSectionCurveDescriptionTest, StyleCommandsAndReloads) {
  sectionStylesMemory memory(4);
  sectionStylesMemory other(1, 101);
  wxSectionCurveDescription styles(configuration);
  styles.init(&memory.section, indices, false, 1);
  wxCurveStyle chosen;
  chosen.realColour = 0x123456;
  chosen.realLineStyle = dashed_line;
  chosen.realSymbol = no_symbol;
  // The result tells whether the section matched, not whether a style was set: a foreign section
  // gives false, while curve 7 of this four-curve section gives true.
  EXPECT_FALSE(styles.setCurveStyle(&other.section, 0, {}, {}, chosen));
  EXPECT_TRUE(styles.setCurveStyle(&memory.section, 7, {}, {}, chosen));
  EXPECT_TRUE(styles.setCurveStyle(&memory.section, 0, {}, {}, chosen));
  chosen.realLineStyle = solid_line;
  chosen.realSymbol = circles;
  EXPECT_TRUE(styles.setCurveStyle(&memory.section, 1, {}, {}, chosen));
  EXPECT_EQ(styles.style(0).realColour, 0x123456u);
  // A copy of the counters, so that the entries handed out below can be worked out from their
  // state before the command.
  const std::vector<unsigned> counters = indices.indices(curvePlotDataType::second);

  // "automatic" keeps an explicit line style above "no line" and any
  // symbol but "no symbol"; the rest take the next cycle entries.
  wxZeruZarurereCommand command;
  command.realLineStyle = "automatic";
  command.realSymbol = "automatic";
  command.realRed = 0, command.realGreen = 255, command.realBlue = 0;
  styles.setCurveStyleAllCurves(command, indices);
  EXPECT_EQ(styles.style(0).realLineStyle, dashed_line);
  // Curve 0 had no symbol and is the first to need one, so it takes the symbol at the saved
  // counter. It keeps its dashed line, which leaves the next line style to curve 1.
  EXPECT_EQ(styles.style(0).realSymbol, get_symbol_from_list(counters[2]));
  EXPECT_EQ(styles.style(1).realLineStyle, get_line_style_from_list(counters[1]));
  EXPECT_EQ(styles.style(1).realSymbol, circles);
  for (unsigned k = 0; k < 4; ++k) EXPECT_EQ(styles.style(k).realColour, 0x00FF00u) << k;
  // The command gives an explicit colour, so the colour cycle stands still.
  EXPECT_EQ(indices.indices(curvePlotDataType::second)[0], counters[0]);

  // A reload that adds two curves gives them fresh styles only.
  const wxCurveStyle kept = styles.style(3);
  memory.addCurve();
  memory.addCurve();
  styles.updateAfterReload(indices, false);
  ASSERT_EQ(styles.numberOfStyles(), 6u);
  EXPECT_EQ(styles.style(3).realColour, kept.realColour);
  EXPECT_EQ(styles.style(3).realSymbol, kept.realSymbol);
  EXPECT_EQ(styles.style(4).realColour, cycleColour(counters[0], false));
  EXPECT_EQ(styles.style(5).realColour, cycleColour(counters[0] + 1, false));
  // A repeated call finds a style for every curve and adds none.
  styles.updateAfterReload(indices, false);
  EXPECT_EQ(styles.numberOfStyles(), 6u);
}

TEST_F(wxSectionCurveDescriptionTest, FindsCurvesNamedInAText) {
  sectionStylesMemory memory(3);
  memory.section.setName("tran");
  wxSectionCurveDescription styles(configuration);
  styles.init(&memory.section, indices, false, 1);
  const std::string named = styles.getCurveDescriptionBase(1).getFullCurveName(false);
  std::list<cCurvePlotDataSection*> sections;
  std::list<unsigned> curves;
  // The name occurs twice in the text, but section and curve are listed once.
  styles.findSectionsAndCurves("x = " + named + " + 2 * " + named, sections, curves);
  EXPECT_EQ(sections, (std::list<cCurvePlotDataSection*>{&memory.section}));
  EXPECT_EQ(curves, (std::list<unsigned>{1}));
  // The lists go in still filled. No curve is called c9, so nothing is added, and the size of one
  // shows that the earlier result was not cleared.
  styles.findSectionsAndCurves("waveform(\"tran\",\"c9\")", sections, curves);
  EXPECT_EQ(curves.size(), 1u);
}

TEST_F(wxSectionCurveDescriptionTest, SweepMatrixNamesAndClipboardSkipClosingCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_NE(dc, nullptr);
  wxSectionCurveDescription styles(configuration);
  styles.init(dc, indices, false, 1);
  // The folded outer source is marked to close by the reader.
  const unsigned folded = dc->findVariableIndex("v(b)");
  ASSERT_TRUE(dc->mVariables[folded].checkMustClose());
  wxZeruZarurereClipBoard clipBoard;
  styles.addAllCurvesToClipBoardCurves(clipBoard);
  // One entry fewer than there are curves: the one marked to close is left out, and the loop below
  // confirms which one.
  EXPECT_EQ(clipBoard.dragAndDropEntries.size(), dc->mVariables.size() - 1);
  for (const auto& entry : clipBoard.dragAndDropEntries) {
    EXPECT_NE(entry.curve.postProcessDescription.curveIndex, folded);
  }

  const unsigned current = dc->findVariableIndex("i(v1)");
  // The complete name carries the permutation and the sweep indices, so the lookup by name has to
  // recover all of them from the text. Building the name again from the result checks the full
  // round trip.
  const std::string reference = dc->mVariables[current].getCompleteName(*dc, {0, 1}, {1, 0});
  const wxCurveDescription cut = styles.getCurveDescription(reference, indices, false);
  EXPECT_EQ(cut.postProcessDescription.curveIndex, current);
  EXPECT_EQ(cut.postProcessDescription.sweepPermutation, (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(cut.postProcessDescription.sweepIndices[0], 1u);
  EXPECT_EQ(cut.getCompleteName(), reference);
  EXPECT_EQ(styles.getCurveDescriptionBase(reference).getCompleteName(), reference);
  // An unknown name throws in both lookups instead of returning a default description.
  EXPECT_THROW(styles.getCurveDescription("no such curve", indices, false), cLoggedException);
  EXPECT_THROW(styles.getCurveDescriptionBase("no such curve"), cLoggedException);
}

}  // namespace
