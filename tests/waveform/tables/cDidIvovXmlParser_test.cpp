/*
 * Feeds small XML texts to cDidIvovXmlParser::parseXmlString and compares the sections, curves,
 * instances and command lines left in its public fields. The fixture first shows each document to
 * xmllint, so an expectation about the parser rests on an independent verdict on the same text.
 * Every parse uses a parser of its own, so nothing carries over between documents. The last test
 * parses no document: it fills mInstances by hand and calls the helper functions directly.
 */
#include "waveform/tables/cDidIvovXmlParser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"

namespace ox3 {
namespace {

class XmlDocumentTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory scratch;

  // Every test document is first checked well-formed by xmllint.
  void expectWellFormed(const std::string& document, bool wellFormed = true) {
    test::writeFile(scratch / "d.xml", document);
    // A status that stays unset reads as not well-formed, since only 0 counts as success.
    int status = -1;
    // 2>&1 folds xmllint's messages into the captured text, so a failed expectation prints the
    // reason.
    const std::string out =
        test::runCommand("xmllint --noout '" + (scratch / "d.xml").string() + "' 2>&1", &status);
    EXPECT_EQ(status == 0, wellFormed) << out;
  }
};

TEST_F(XmlDocumentTest, CurveListWithSectionsCurvesAndAnnotations) {
  const std::string document =
      "<?xml version=\"1.0\" ?>\n"
      "<ox_didivov_curve_list instance_id=\"42\">\n"
      "  <section id=\"7\" name=\"tran\" file=\"/data/a &amp; b.raw\" nb_sweep_variables=\"1\" "
      "analysis=\"tran\"/>\n"
      "  <section id=\"9\" name=\"ac\" file=\"b.raw\"/>\n"
      "  <curve section_id=\"7\" name=\"v(out)\" index=\"3\" unit=\"V\" bus_width=\"0\" "
      "sweep_var_perm=\"[2, 0, 1]\" sweep_var_indices=\"2,0,1\" color=\"red\">\n"
      "    <annotation type=\"marker\" text=\"peak\" data=\"1.5 2.5\" extra=\"x\"/>\n"
      "    <annotation type=\"x\" data=\"1,5 2,5\"/>\n"
      "    <annotation type=\"y\" data=\"1.5,2.5\"/>\n"
      "    <annotation type=\"z\" data=\"1.5 abc\"/>\n"
      "    <spice_pwl_src>\n  PWL(0 0 1 1)  \n</spice_pwl_src>\n"
      "  </curve>\n"
      "  <curve section_id=\"99\" section=\"ac\" name=\"i(r1)\"/>\n"
      "  <curve section_id=\"99\" section=\"none\" name=\"x\"/>\n"
      "  <instance name=\"top.a\"/><instance name=\"top\"/><instance name=\"top.b.c\"/>\n"
      "  <annotation type=\"misplaced\"/>\n"
      "</ox_didivov_curve_list>\n";
  expectWellFormed(document);
  // The numeric locale belongs to the whole process, so it is fixed before the annotation numbers
  // are read.
  std::setlocale(LC_NUMERIC, "C");
  cDidIvovXmlParser parser;
  ASSERT_TRUE(parser.parseXmlString(document));
  EXPECT_EQ(parser.mInstanceId, 42);
  ASSERT_EQ(parser.mSections.size(), 2u);
  EXPECT_EQ(parser.mSections[0].mFile, "/data/a & b.raw");
  EXPECT_EQ(parser.mSections[0].mNbSweepVariables, 1);
  // Only analysis becomes a property; the other four attributes of the section do not.
  ASSERT_EQ(parser.mSections[0].mProperties.size(), 1u);
  EXPECT_EQ(parser.mSections[0].mProperties[0].mName, "analysis");
  ASSERT_EQ(parser.mCurves.size(), 3u);
  const auto& curve = parser.mCurves[0];
  EXPECT_EQ(curve.mIndex, 3);
  // The bracketed list is read, while sweep_var_indices, written without brackets, leaves its
  // vector empty.
  EXPECT_EQ(curve.mSweepVarPerm, (std::vector<unsigned>{2, 0, 1}));
  EXPECT_TRUE(curve.mSweepVarIndices.empty());
  ASSERT_EQ(curve.mAnnotations.size(), 4u);
  // Blanks separate the numbers, so "1,5 2,5" also gives 1.5 and 2.5 with decimal commas.
  // "1.5,2.5" has no blank and gives nothing, and in "1.5 abc" the bad second word discards the
  // good 1.5 too.
  EXPECT_EQ(curve.mAnnotations[0].mData, (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(curve.mAnnotations[1].mData, (std::vector<double>{1.5, 2.5}));
  EXPECT_TRUE(curve.mAnnotations[2].mData.empty());
  EXPECT_TRUE(curve.mAnnotations[3].mData.empty());
  EXPECT_EQ(curve.mPwlSource, "PWL(0 0 1 1)");
  EXPECT_EQ(curve.mProperties.size(), 1u);
  // Curve 0 finds its section by id 7. Curve 1 has the unknown id 99 and falls back on the section
  // name "ac", index 1. Curve 2 matches neither way, and 3 is past the last curve; both give -1.
  EXPECT_EQ(parser.findSectionIndexForCurve(0), 0);
  EXPECT_EQ(parser.findSectionIndexForCurve(1), 1);
  EXPECT_EQ(parser.mCurves[1].mSectionIndex, 1);
  EXPECT_EQ(parser.findSectionIndexForCurve(2), -1);
  EXPECT_EQ(parser.findSectionIndexForCurve(3), -1);
  // Curve 1 has no unit attribute, only the name i(r1), and still counts as a current.
  EXPECT_TRUE(parser.mCurves[1].checkUnitIsCurrent());
  EXPECT_FALSE(parser.mCurves[0].checkUnitIsCurrent());
  // "top" stands second in the document, so the result does not depend on the parent coming first.
  EXPECT_EQ(parser.findHighestLevelInstanceIndex(), 1u);
  std::string name;
  EXPECT_TRUE(parser.findHighestLevelInstanceName(name));
  EXPECT_EQ(name, "top");
}

TEST_F(XmlDocumentTest, CommandDocumentLines) {
  const std::string document =
      "<?xml version=\"1.0\" ?>\r\n<ox_didivov_command instance_id=\"-3x\">\r\n"
      "    open_file a.raw\r\n    add_curve_to_plot v(1)\r\n\r\n  zoom_full\r\n"
      "<curve name=\"ignored\"/></ox_didivov_command>\r\n";
  expectWellFormed(document);
  cDidIvovXmlParser parser;
  ASSERT_TRUE(parser.parseXmlString(document));
  // The number is read up to the first character that does not fit, so "-3x" gives -3.
  EXPECT_EQ(parser.mInstanceId, -3);
  // Leading blanks survive, while carriage returns and the empty line are dropped.
  EXPECT_EQ(parser.mCommandLines,
            (std::vector<std::string>{"    open_file a.raw", "    add_curve_to_plot v(1)",
                                      "  zoom_full"}));
  EXPECT_TRUE(parser.mCurves.empty());
}

TEST_F(XmlDocumentTest, ForeignElementEndsTheListState) {
  const std::string document =
      "<ox_didivov_curve_list><curve name=\"a\"/><other/><curve name=\"b\"/>"
      "</ox_didivov_curve_list>";
  expectWellFormed(document);
  cDidIvovXmlParser parser;
  ASSERT_TRUE(parser.parseXmlString(document));
  // Curve b is skipped although the list element is still open, and the parse still succeeds.
  ASSERT_EQ(parser.mCurves.size(), 1u);
  EXPECT_EQ(parser.mCurves[0].mName, "a");
}

TEST_F(XmlDocumentTest, MalformedDocumentsReadNothing) {
  for (const char* bad : {"<ox_didivov_curve_list><curve></ox_didivov_curve_list>", "",
                          "<a b=\"1></a>"}) {
    expectWellFormed(bad, false);
    cDidIvovXmlParser parser;
    EXPECT_FALSE(parser.parseXmlString(bad)) << bad;
    // The first text opens a curve before its error, so this also checks that no partial result
    // stays behind.
    EXPECT_TRUE(parser.mCurves.empty());
  }
}

TEST(XmlDocumentParts, InstancesVectorsAndSplitting) {
  cDidIvovXmlParser parser;
  parser.mInstances.push_back({"a.x", {}});
  parser.mInstances.push_back({"b.y", {}});
  // Neither instance contains the other; the answer is then the number of instances, one past the
  // last index.
  EXPECT_EQ(parser.findHighestLevelInstanceIndex(), 2u);
  std::vector<unsigned> values;
  didIvovXmlParser::cCurve::parseVector("[ 0, 2, 1 ]", values);
  EXPECT_EQ(values, (std::vector<unsigned>{0, 2, 1}));
  // The vector still holds 0, 2, 1 here, so an empty result shows that old values are replaced.
  didIvovXmlParser::cCurve::parseVector("[]", values);
  EXPECT_TRUE(values.empty());
  // -1 wraps round to the largest 32-bit unsigned value.
  didIvovXmlParser::cCurve::parseVector("[-1]", values);
  EXPECT_EQ(values, (std::vector<unsigned>{4294967295u}));
  std::vector<std::string> pieces;
  // The five dots would cut out six pieces; the four empty ones are dropped.
  parser.splitString("..a..b.", '.', pieces);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace ox3
