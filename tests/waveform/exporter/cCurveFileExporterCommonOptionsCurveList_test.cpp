/*
 * Checks the XML curve list that the export options write, by exact text and by reading it back,
 * along with the static helpers that build its pieces. A list runs from printXmlHeader over the
 * curves to printXmlFooter. The options object remembers between calls which section elements it
 * has written, and a new header makes it forget them, so the order of calls decides what appears.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;
using options_t = cCurveFileExporterCommonOptions;

class cCurveFileExporterCurveListTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxcurvelist"};
  cCurvePlotDataFile root;
  options_t options;

  // Adds one section to root, which keeps it, so the reference holds as long as the fixture. The
  // four names bring quotes, angle brackets, an ampersand and an apostrophe through the writer; no
  // values are filled in, as the list carries none.
  cCurvePlotDataSection& section(const std::string& file) {
    cCurvePlotDataSection& s = *root.addDataSection("sec1", file);
    const cCurvePlotDataType* time = root.addType("time", kind::data_double, curvePlotDataType::second);
    const cCurvePlotDataType* volt = root.addType("v", kind::data_double, curvePlotDataType::volt);
    s.addSweepVariable(time, "time", 0);
    for (const char* name : {"out", "a\"b", "v(d<3>)", "x&'y"}) s.addVariable(volt, name);
    return s;
  }
};

// Names with XML's special characters read back as they were; all other
// text is written as it is.
TEST_F(cCurveFileExporterCurveListTest, CurvesReadBackThroughTheXmlReader) {
  const std::string file = (dir / "a.raw").string();
  // The file exists here and its path appears in the section element. The next test names a file
  // it does not create and expects an element without a file attribute.
  std::ofstream(file) << "x";
  cCurvePlotDataSection& s = section(file);
  s.mStepIndex = 2;
  s.setAnalysisType(curvePlotDataSection::tran);
  options.instanceId = 77;
  std::ostringstream out;
  options.printXmlHeader(out);
  for (unsigned k : {0u, 1u, 2u, 3u}) {
    const cPostProcessCurveDescription curve(&s, k);
    options.printXmlVar(out, &curve);
    options.printXmlVarFooter(out);
  }
  options.printXmlFooter(out);
  const std::string text = out.str();
  const std::string id = std::to_string(s.mIdentifier), name = s.completeName(false);
  // Finding the text at position 0 makes this a check of the beginning of the output; the curves
  // after the first are checked further down.
  EXPECT_EQ(text.find("<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"77\" >\n<section id=\"" + id +
                      "\" name=\"" + name + "\" file=\"" + file +
                      "\" run_index=\"2\" analysis=\"tran\" nb_sweep_variables=\"1\" />\n<curve section_id=\"" + id +
                      "\" section=\"" + name + "\" name=\"out\" index=\"1\" unit=\"V\"  >\n</curve>\n"),
            0u)
      << text;
  EXPECT_NE(text.find("name=\"a&quot;b\""), std::string::npos);
  EXPECT_EQ(text.find("<section", text.find("<section") + 1), std::string::npos);  // one section element
  // The closing tag with its line end is 25 characters long, so nothing may follow it.
  EXPECT_EQ(text.substr(text.size() - 25), "</ox_didivov_curve_list>\n");

  cDidIvovXmlParser reader;
  ASSERT_TRUE(reader.parseXmlString(text));
  EXPECT_EQ(reader.mInstanceId, 77);
  ASSERT_EQ(reader.mSections.size(), 1u);
  EXPECT_EQ(reader.mSections[0].mName, name);
  EXPECT_EQ(reader.mSections[0].mFile, file);
  ASSERT_EQ(reader.mCurves.size(), 4u);
  const char* names[] = {"out", "a\"b", "v(d<3>)", "x&'y"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(reader.mCurves[k].mName, names[k]);
    // The written index counts the sweep variables first: with one sweep, curve 0 gets 1 and curve
    // 3 gets 4. The matrix test below has two sweeps, and there curve 0 gets 2.
    EXPECT_EQ(reader.mCurves[k].mIndex, k + 1);
    EXPECT_EQ(reader.mCurves[k].mUnit, "V");
  }
}

TEST_F(cCurveFileExporterCurveListTest, SectionElementsAndHandlesWithoutCurve) {
  cCurvePlotDataSection& s = section((dir / "gone.raw").string());
  s.mAlterIndex = 3;
  s.mAdditionalDifferentiatorIndex = 4;
  std::string element = "kept";
  // A null section leaves the target string alone, whereas a real one replaces its content instead
  // of appending to it.
  options_t::createDndSectionString(nullptr, element);
  EXPECT_EQ(element, "kept");
  options_t::createDndSectionString(&s, element);
  EXPECT_EQ(element, "<section id=\"" + std::to_string(s.mIdentifier) + "\" name=\"" + s.completeName(false) +
                         "\" alter_index=\"3\" additional_index=\"4\" nb_sweep_variables=\"1\" />");
  std::ostringstream out;
  options.printXmlHeader(out);
  options.printXmlVar(out, static_cast<const cPostProcessCurveDescription*>(nullptr));
  // The section has four curves, so index 4 is one past the last. Together with the null pointer
  // and the handle without section, it must leave a single bare curve tag and no attributes.
  const cPostProcessCurveDescription beyond(&s, 4), none(nullptr, 0);
  options.printXmlVar(out, &beyond);
  options.printXmlVar(out, &none);
  EXPECT_EQ(out.str().substr(out.str().find("<curve")), "<curve>\n");
  // A new list writes the section element again.
  const cPostProcessCurveDescription first(&s, 0);
  options.printXmlVar(out, &first);
  options.printXmlHeader(out);
  options.printXmlVar(out, &first);
  // Counts the section elements over both lists in the stream: two headers give two elements.
  size_t count = 0;
  for (size_t at = out.str().find("<section"); at != std::string::npos; at = out.str().find("<section", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);
}

TEST_F(cCurveFileExporterCurveListTest, SweepMatrixCurves) {
  cCurvePlotDataSection& s =
      addSweptSection(root, "m", curvePlotDataSection::dc, "vd", curvePlotDataType::volt, {0, 1, 2});
  s.addSweepVariable(root.addType("vg", kind::data_double, curvePlotDataType::volt), "vg", 0);
  fillValues(s.mSweepVariables[1], std::vector<double>{0.5, 1.5});
  // Three vd values times two vg values make the six values of the matrix.
  addCurve(root, s, "id", kind::data_double_sweep_matrix, curvePlotDataType::ampere, std::vector<double>(6, 0));
  cPostProcessCurveDescription cut(&s, 0);
  cut.sweepPermutation = {0, 1};
  cut.sweepIndices = {2, 0};
  std::ostringstream out;
  options.printXmlVar(out, cut, {});
  const std::string line = out.str().substr(out.str().find("<curve"));
  // The name must be the one getCompleteName builds from the same permutation and indices, so the
  // label and the two attributes describe one cut.
  EXPECT_NE(line.find("\" name=\"" + s.mVariables[0].getCompleteName(s, {0, 1}, {2, 0}) +
                      "\" index=\"2\" unit=\"A\" sweep_var_perm=\"[0,1]\" sweep_var_indices=\"[2,0]\" >\n"),
            std::string::npos)
      << line;
  // Without a cut of its own the handle takes the section's permutation
  // from the map; without one there it gets no name.
  cPostProcessCurveDescription partial(&s, 0);
  // Indices without a permutation do not make a complete cut. The map supplies {1, 0} in the first
  // call; in the second neither attribute is written, although the indices are set.
  partial.sweepIndices = {1, 1};
  std::ostringstream mapped, unmapped;
  options.printXmlVar(mapped, partial, {{&s, {1, 0}}});
  EXPECT_NE(mapped.str().find("sweep_var_perm=\"[1,0]\" sweep_var_indices=\"[1,1]\" >"), std::string::npos);
  options.printXmlVar(unmapped, partial, {});
  EXPECT_NE(unmapped.str().find("name=\"\" index=\"2\" unit=\"A\"  >\n"), std::string::npos) << unmapped.str();
}

TEST(cCurveFileExporterCurveListTexts, ListsAndCurveDefinitions) {
  std::string text = "x";
  // With both lists empty the old text is cleared, not kept. A permutation alone is enough for
  // both attributes, the second then holding an empty list.
  options_t::createSweepPermString({}, {}, text);
  EXPECT_EQ(text, "");
  options_t::createSweepPermString({0, 1}, {}, text);
  EXPECT_EQ(text, "sweep_var_perm=\"[0,1]\" sweep_var_indices=\"[]\"");
  options_t::createVectorString({}, text);
  EXPECT_EQ(text, "\"[]\"");
  // The second argument is added to each element, so {0, 2} with 1 prints as [1,3]; an empty list
  // prints the same whatever is added.
  EXPECT_EQ(options_t::vectorToString({0, 2}, 1), "[1,3]");
  EXPECT_EQ(options_t::vectorToString({}, 5), "[]");

  // The function name matches in either case, and nested parentheses stay within the argument, as
  // in f(b,c). A call without a comma yields nothing, quotes do not shield a comma, and an
  // unclosed call gives a name without an argument, so the two lists can differ in length. A
  // second waveform( before the comma starts the search afresh, giving b and c.
  const struct {
    const char* text;
    std::list<std::string> names, arguments;
  } cases[] = {
      {"waveform(\"v(out)\", 1)", {"\"v(out)\""}, {" 1"}},
      {"2*WaveForm(a,f(b,c)) + waveform(x)", {"a"}, {"f(b,c)"}},
      {"waveform(a,b) waveform(c,d)", {"a", "c"}, {"b", "d"}},
      {"waveform(\"p,q\",r)", {"\"p"}, {"q\",r"}},
      {"waveform(a,b", {"a"}, {}},
      {"waveform(a waveform(b,c)", {"b"}, {"c"}},
  };
  for (const auto& c : cases) {
    // The entry put in beforehand must still be at the front afterwards, which shows that the
    // split appends to the caller's lists.
    std::list<std::string> names{"kept"}, arguments;
    options_t::splitCurveDefinitionString(c.text, names, arguments);
    names.pop_front();
    EXPECT_EQ(names, c.names) << c.text;
    EXPECT_EQ(arguments, c.arguments) << c.text;
  }
}

}  // namespace
