/*
 * Checks how a list of dragged curves is collected and then written in two text forms, an XML list
 * and a waveform() expression that names a single curve. Sections built in memory go into a list
 * through its add methods, and two helpers turn the list into text that is compared with strings
 * assembled from the same sections. Other tests cover odd entries, the counting of curves and the
 * closing of sections. The last test simulates circuits with ngspice, sends the XML through
 * xmllint and cDidIvovXmlParser, and compares what is read back with the sections.
 */
#include "viewer/curves/wxListOfCurveDescriptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/viewer/curves/curvesTestSupport.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// Sections built in memory, named as the worked examples name them.
struct curveListMemory {
  // The types stand before the sections because the sections are given their addresses: members
  // are destroyed in reverse order, so the types outlive them.
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataType bus{"bus", curvePlotProperties::data_type(62), curvePlotDataType::undefined_unit, 8};
  cCurvePlotDataSection tran{"tran", nullptr, 101};
  cCurvePlotDataSection dc{"dc", nullptr, 102};
  cCurvePlotDataSection mc{"mc", nullptr, 103};
  cCurvePlotDataSection empty{"empty", nullptr, 104};
  cOxLogger logger;

  // Curve numbers in the tests follow the order of addVariable: in dc, a is 0, b is 1, out is 2
  // and d[7:0] is 3. Sweep variables are counted apart from them.
  curveListMemory() {
    for (const char* name : {"a", "b"}) tran.addVariable(&volts, name);
    tran.addSweepVariable(&volts, "time", 0);
    dc.addSweepVariable(&volts, "v1", 0);
    for (const char* name : {"a", "b", "out"}) dc.addVariable(&volts, name);
    dc.addVariable(&bus, "d[7:0]");
    // Both sweeps hold three values, so the sweep indices 0 to 2 are in range for mc.
    for (const char* name : {"t", "temp"}) {
      mc.addSweepVariable(&volts, name, 0);
      mc.mSweepVariables.back().mayGrow = true;
      for (double v : {10.0, 20.0, 30.0}) mc.mSweepVariables.back().pushBackValue(v);
    }
    mc.addVariable(&volts, "v(x)");
  }

  static std::string sectionLine(const cCurvePlotDataSection& section) {
    std::string line;
    cCurveFileExporterCommonOptions::createDndSectionString(&section, line);
    return line + "\n";
  }
  // Stops inside the open name attribute, so the caller adds the name and whatever follows it. The
  // section name goes in unescaped, which suits only names without XML special characters.
  static std::string curveStart(const cCurvePlotDataSection& section) {
    return "<curve section_id=\"" + std::to_string(section.mIdentifier) + "\" section=\"" +
           section.completeName(false) + "\" name=\"";
  }
};

// The text starts non-empty to prove that the call replaces it instead of appending. For XML,
// success is expected even when the list has nothing to write.
std::string curveListXml(const wxListOfCurveDescriptions& list, const wxZeruZarurereClipBoard* clipBoard) {
  std::string text = "left over";
  EXPECT_TRUE(list.createDndCurveListString(0, text, false, false, clipBoard, 7));
  return text;
}

// Unlike the XML form, an expression can fail. The result must then be false with an empty text,
// so callers compare with "" to see that the old content is gone too.
std::string curveListExpression(const wxListOfCurveDescriptions& list, bool oneBased,
                                const wxZeruZarurereClipBoard* clipBoard) {
  std::string text = "left over";
  const bool written = list.createDndCurveListString(0, text, true, oneBased, clipBoard, 7);
  EXPECT_EQ(written, !text.empty());
  return text;
}

const char* const curveListHead = "<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"7\" >\n";
const char* const curveListTail = "</ox_didivov_curve_list>\n";

TEST(wxListOfCurveDescriptionsTest, WorkedExampleInBothForms) {
  curveListMemory m;
  wxListOfCurveDescriptions list;
  list.addSection(&m.tran);
  list.addCurve(&m.dc, 2, m.logger);
  list.addCurve(&m.dc, 3, m.logger);
  list.instanceNames.insert("x1");
  list.addCurve(&m.mc, 0, {0, 1}, {0, 2}, m.logger);
  const std::string permuted = m.mc.mVariables[0].getCompleteName(m.mc, {0, 1}, {0, 2});
  // Whole sections come first, then plain curves, permuted curves and instances. The section line
  // of dc is written once for its two curves. The index attribute counts the sweep variables
  // before the curves: out is curve 2 after one sweep, giving 3, and v(x) is curve 0 after two
  // sweeps, giving 2.
  EXPECT_EQ(curveListXml(list, nullptr),
            curveListHead + m.sectionLine(m.tran) + m.curveStart(m.tran) + "*\" />\n" + m.sectionLine(m.dc) +
                m.curveStart(m.dc) + "out\" index=\"3\" unit=\"V\" />\n" + m.curveStart(m.dc) +
                "d[7:0]\" index=\"4\" unit=\"" + m.dc.mVariables[3].getUnitStr() + "\" bus_width=\"8\" />\n" +
                m.sectionLine(m.mc) + m.curveStart(m.mc) + permuted +
                "\" index=\"2\" unit=\"V\" sweep_var_perm=\"[0,1]\" sweep_var_indices=\"[0,2]\" />\n" +
                "<instance name=\"x1\" />\n" + curveListTail);
  // An expression holds one curve, so the whole section wins over the other entries and stands for
  // its first curve, written as 1.
  EXPECT_EQ(curveListExpression(list, false, nullptr), "waveform(\"" + m.tran.completeName(false) + "\", 1)");

  wxListOfCurveDescriptions single;
  single.addCurve(&m.dc, 2, m.logger);
  // The curve number is one-based whatever the flag says, and it leaves out sweep variables: curve
  // 2 gives 3 both times. The flag acts on the bracketed sweep lists.
  for (bool oneBased : {false, true}) {
    EXPECT_EQ(curveListExpression(single, oneBased, nullptr), "waveform(\"" + m.dc.completeName(false) + "\", 3)");
  }

  // A sweep-index entry needs the clipboard; its permutation when it has one.
  wxListOfCurveDescriptions cut;
  cut.addCurve(&m.mc, 0, {2, 0}, m.logger);
  wxZeruZarurereClipBoard clipBoard;
  const std::string mc = "waveform(\"" + m.mc.completeName(false) + "\", 1, ";
  // The clipboard has no permutation for mc yet, so just the sweep indices are written, {2,0}
  // raised by one to [3,1].
  EXPECT_EQ(curveListExpression(cut, true, &clipBoard), mc + "[3,1])");
  EXPECT_EQ(curveListExpression(cut, false, nullptr), "");
  // Without a permutation the XML form writes the section line but leaves out the curve.
  EXPECT_EQ(curveListXml(cut, &clipBoard), curveListHead + m.sectionLine(m.mc) + curveListTail);
  clipBoard.sweepPermutations[&m.mc] = {1, 0};
  EXPECT_EQ(curveListExpression(cut, true, &clipBoard), mc + "[2,1],[3,1])");
  EXPECT_EQ(curveListExpression(cut, false, &clipBoard), mc + "[1,0],[2,0])");
  // With the permutation from the clipboard, the entry is written in the same form as one added
  // with its own permutation.
  EXPECT_EQ(curveListXml(cut, &clipBoard),
            curveListHead + m.sectionLine(m.mc) + m.curveStart(m.mc) +
                m.mc.mVariables[0].getCompleteName(m.mc, {1, 0}, {2, 0}) +
                "\" index=\"2\" unit=\"V\" sweep_var_perm=\"[1,0]\" sweep_var_indices=\"[2,0]\" />\n" + curveListTail);
}

TEST(wxListOfCurveDescriptionsTest, EmptyOddAndRepeatedEntries) {
  curveListMemory m;
  wxListOfCurveDescriptions list;
  EXPECT_EQ(curveListXml(list, nullptr), std::string(curveListHead) + curveListTail);
  EXPECT_EQ(curveListExpression(list, false, nullptr), "");

  // This section has no curves, yet XML still writes its "*" line.
  list.addSection(&m.empty);
  list.addCurve(&m.dc, 4, m.logger);  // one past the last curve
  list.addCurve(&m.dc, 0, m.logger);
  list.addCurve(&m.dc, 0, m.logger);
  // An empty index vector still makes this a permuted entry, and it is written as "[]".
  list.addCurve(&m.mc, 0, {0, 1}, {}, m.logger);
  const std::string line = m.curveStart(m.dc) + "a\" index=\"1\" unit=\"V\" />\n";
  const std::string xml = curveListXml(list, nullptr);
  EXPECT_NE(xml.find(m.curveStart(m.empty) + "*\" />\n"), std::string::npos) << xml;
  // Finding these lines back to back proves two things: the entry for curve 4 left nothing between
  // them, and curve 0, added twice, is written twice.
  EXPECT_NE(xml.find(m.sectionLine(m.dc) + line + line + m.sectionLine(m.mc)), std::string::npos) << xml;
  EXPECT_NE(xml.find("sweep_var_perm=\"[0,1]\" sweep_var_indices=\"[]\" />"), std::string::npos) << xml;
  // The search for a usable curve passes over the section without curves and over index 4, and
  // settles on curve 0 of dc, written as 1.
  EXPECT_EQ(curveListExpression(list, false, nullptr), "waveform(\"" + m.dc.completeName(false) + "\", 1)");

  wxListOfCurveDescriptions beyond;
  beyond.addCurve(&m.dc, 4, m.logger);
  EXPECT_EQ(curveListXml(beyond, nullptr), curveListHead + m.sectionLine(m.dc) + curveListTail);
  EXPECT_EQ(curveListExpression(beyond, false, nullptr), "");

  oxTestLoggerSink sink;
  cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  // A null section is logged and dropped. The size checked below counts sections, not curves, so
  // it stays at one for dc.
  beyond.addCurve(nullptr, 0, logger);
  beyond.addCurve(nullptr, 0, {1}, logger);
  EXPECT_EQ(sink.count("Can't add curve."), 2);
  EXPECT_EQ(beyond.curveIndices.size(), 1u);
}

TEST(wxListOfCurveDescriptionsTest, GroupsCountsAndClosing) {
  curveListMemory m;
  wxListOfCurveDescriptions list;
  list.addCurve(&m.dc, 1, m.logger);
  list.addCurve(&m.dc, 1, {0}, m.logger);
  list.addCurve(&m.dc, 1, {0}, {0}, m.logger);
  // Adding the whole section removes its single entries from all three curve groups, since it
  // already covers them.
  list.addSection(&m.dc);
  EXPECT_TRUE(list.curveIndices.empty());
  EXPECT_TRUE(list.sweepIndexCurves.empty());
  EXPECT_TRUE(list.permutedCurves.empty());
  // The reverse does not hold: a curve added after its whole section is stored beside it.
  list.addCurve(&m.dc, 1, m.logger);
  EXPECT_EQ(list.sections.size(), 1u);
  EXPECT_EQ(list.curveIndices[&m.dc], (std::list<unsigned>{1}));

  unsigned count = 0;
  const cCurvePlotDataSection* section = nullptr;
  unsigned curveIndex = 99;
  // The outputs start with values that no result below has, so an output that is not written shows
  // up.
  std::vector<unsigned> permutation{5}, indices{5};
  wxListOfCurveDescriptions one;
  // A whole section counts by its curves. mc has exactly one, so it passes as a single curve with
  // index 0 and no sweep lists.
  one.addSection(&m.mc);
  EXPECT_TRUE(one.checkJustOneCurveDefined(count, section, curveIndex, permutation, indices));
  EXPECT_EQ(section, &m.mc);
  EXPECT_EQ(curveIndex, 0u);
  EXPECT_TRUE(permutation.empty() && indices.empty());

  wxListOfCurveDescriptions instance;
  instance.instanceNames.insert("x1.x2");
  // An instance name counts as one entry but has no section or curve, so these two outputs must
  // keep what the caller put in.
  section = &m.dc, curveIndex = 42;
  EXPECT_TRUE(instance.checkJustOneCurveDefined(count, section, curveIndex, permutation, indices));
  EXPECT_EQ(section, &m.dc);
  EXPECT_EQ(curveIndex, 42u);
  instance.addCurve(&m.dc, 1, m.logger);
  EXPECT_FALSE(instance.checkJustOneCurveDefined(count));
  EXPECT_EQ(count, 2u);

  wxListOfCurveDescriptions permuted;
  permuted.addCurve(&m.mc, 0, {1, 0}, {2, 1}, m.logger);
  EXPECT_TRUE(permuted.checkJustOneCurveDefined(count, section, curveIndex, permutation, indices));
  EXPECT_EQ(permutation, (std::vector<unsigned>{1, 0}));
  EXPECT_EQ(indices, (std::vector<unsigned>{2, 1}));
  wxListOfCurveDescriptions twoWhole;
  // tran has two curves, so one whole section is already too many here.
  twoWhole.addSection(&m.tran);
  EXPECT_FALSE(twoWhole.checkJustOneCurveDefined(count));

  // Puts an entry into every group before closing, with dc and mc marked and tran left unmarked.
  // The instance name belongs to no section and therefore survives until clear().
  list.addSection(&m.tran);
  list.addCurve(&m.mc, 0, {1}, m.logger);
  list.addCurve(&m.mc, 0, {1, 0}, {0, 0}, m.logger);
  list.instanceNames.insert("x1");
  m.dc.setFlagMustClose(true);
  m.mc.setFlagMustClose(true);
  list.closeAllThatIsMarked();
  EXPECT_EQ(list.sections, (std::set<cCurvePlotDataSection*>{&m.tran}));
  EXPECT_TRUE(list.curveIndices.empty() && list.sweepIndexCurves.empty() && list.permutedCurves.empty());
  EXPECT_EQ(list.instanceNames.size(), 1u);
  list.clear();
  EXPECT_TRUE(list.sections.empty() && list.instanceNames.empty());
}

class wxListOfCurveDescriptionsNgspiceTest : public curvesNgspiceFixture {
 protected:
  // Whether xmllint takes the text as well-formed XML.
  bool xmllintAccepts(const std::string& text) {
    // The output goes to a log beside the list so that a failing check can print it.
    const std::string file = path("list.xml");
    writeBytes(file, text);
    return std::system(("xmllint --noout '" + file + "' > " + path("xmllint.log") + " 2>&1").c_str()) == 0;
  }
};

TEST_F(wxListOfCurveDescriptionsNgspiceTest, XmlListRoundTripsThroughTheReaderAndXmllint) {
  OX_SKIP_WITHOUT_NGSPICE();
  if (std::system("command -v xmllint > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_TRUE(tran && dc);
  // Covers a quote, angle brackets, and a name that already looks escaped and must come back
  // unchanged.
  const std::vector<std::string> names = {"a\"b", "v(d<3>)", "x&amp;y"};
  for (unsigned k = 0; k < 3; ++k) tran->mVariables[k].name = names[k];
  // The names were changed directly in the variables, so an index built from the old names has to
  // be dropped.
  tran->invalidateCurveNameIndex();
  tran->setName("r&d 'one'");
  tran->mShowSectionName = true;

  cOxLogger logger;
  wxListOfCurveDescriptions list;
  for (unsigned k = 0; k < 3; ++k) list.addCurve(tran, k, logger);
  list.addCurve(dc, 0, {0, 1}, {2, 0}, logger);
  list.instanceNames.insert("x<1>.'q'");
  const std::string xml = curveListXml(list, nullptr);
  EXPECT_TRUE(xmllintAccepts(xml)) << readBytes(path("xmllint.log")) << xml;

  cDidIvovXmlParser reader;
  ASSERT_TRUE(reader.parseXmlString(xml)) << xml;
  EXPECT_EQ(reader.mInstanceId, 7);
  ASSERT_EQ(reader.mSections.size(), 2u);
  // Section lines come the first time a group meets their section.
  const cCurvePlotDataSection* expected[] = {tran, dc};
  for (unsigned k = 0; k < 2; ++k) {
    EXPECT_EQ(reader.mSections[k].mId, int(expected[k]->mIdentifier));
    EXPECT_EQ(reader.mSections[k].mName, expected[k]->completeName(false));
    EXPECT_EQ(reader.mSections[k].mFile, expected[k]->fileName());
  }
  EXPECT_NE(tran->completeName(false).find("r&d 'one'"), std::string::npos);
  ASSERT_EQ(reader.mCurves.size(), 4u);
  std::vector<std::string> read;
  for (const auto& curve : reader.mCurves) {
    if (curve.mSectionId == int(tran->mIdentifier)) {
      read.push_back(curve.mName);
      EXPECT_EQ(curve.mSectionName, tran->completeName(false));
      // tran has one sweep variable, so its first curve is written with index 1 and subtracting
      // one gives the curve again. The nested dc section has two, hence index 2 for its curve 0
      // below.
      EXPECT_EQ(curve.mUnit, tran->mVariables[curve.mIndex - 1].getUnitStr());
    } else {
      EXPECT_EQ(curve.mName, dc->mVariables[0].getCompleteName(*dc, {0, 1}, {2, 0}));
      EXPECT_EQ(curve.mIndex, 2);
      EXPECT_EQ(curve.mSweepVarPerm, (std::vector<unsigned>{0, 1}));
      EXPECT_EQ(curve.mSweepVarIndices, (std::vector<unsigned>{2, 0}));
    }
  }
  EXPECT_EQ(read, names);
  ASSERT_EQ(reader.mInstances.size(), 1u);
  EXPECT_EQ(reader.mInstances[0].mName, "x<1>.'q'");

  // Other names are written byte for byte.
  EXPECT_NE(xml.find("name=\"a&quot;b\""), std::string::npos);
  // The ampersand of the existing entity is escaped again; otherwise the reader would return x&y
  // instead of the original name.
  EXPECT_NE(xml.find("name=\"x&amp;amp;y\""), std::string::npos);
  // The expression is not XML, so the section name appears in it without escaping.
  EXPECT_EQ(curveListExpression(list, false, nullptr), "waveform(\"" + tran->completeName(false) + "\", 1)");
}

}  // namespace
