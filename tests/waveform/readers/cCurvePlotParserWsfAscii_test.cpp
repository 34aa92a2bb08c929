/*
 * Gives the WSF ASCII reader whole files put together from strings and checks the curves,
 * properties and return codes. wsf() wraps a fixed header, one type and one sweep around the parts
 * a test supplies, and parse() writes the result to a new file and reads it into the shared root.
 * section() and curve() look at the last section, which after a successful parse is the one just
 * read. The reload test keeps its file name, overwrites the file and reads it again into the same
 * section.
 */
#include "waveform/readers/cCurvePlotParserWsfAscii.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/parsers/oxComplex.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;
using kind = curvePlotProperties::data_type;

// Files written by hand from the format's grammar.
std::string wsf(const std::string& types, const std::string& variables, const std::string& values,
                const std::string& trailer = "") {
  // Type "s" is declared here first, so it is number 1 and the caller's types start at 2. The
  // sweep likewise takes slot 1 of the value records, and the caller's first variable is slot 2.
  return "/* written by hand */ Header \"wsfversion\" \"1\" \"temp\" 27.5\n"
         "TYPE \"s\" float 52 -1022 1023\n" + types +
         "Sweep \"time\" 1 INC 0 1e-6\nVARIABLE\n" + variables + "VALUE\n" + values + "TRAILER\n" + trailer +
         "\nEnd\n";
}

class cCurvePlotParserWsfAsciiTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory dir;
  cCurvePlotDataFile root;
  cCurvePlotParserOptions options;
  int files = 0;

  // The counter gives each content its own file. The temporary stream is closed at the end of its
  // statement, so the data is on disk before the name is returned.
  std::string write(const std::string& content) {
    const std::string name = (dir / ("f" + std::to_string(++files) + ".wsf")).string();
    std::ofstream(name, std::ios::binary) << content;
    return name;
  }
  returnCode parse(const std::string& content) {
    cCurvePlotParserWsfAscii reader(root, options);
    return reader.parseFile(write(content));
  }
  // Needs at least one section; the tests assert a successful parse before they call it.
  cCurvePlotDataSection& section() { return root.sections.back(); }
  // Returns the first curve of exactly this name, or null. The pointer leads into the section
  // itself, which lets the reload test compare addresses.
  const cCurvePlotVariable* curve(const std::string& name) {
    for (const cCurvePlotVariable& v : section().mVariables) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
};

TEST_F(cCurvePlotParserWsfAsciiTest, DeclarationsAndValuesOfAWholeFile) {
  options.flagConvertSparseToParameterized = false;
  // With "s" as number 1, these become types 2 to 6: "V", "c", "n", "x" and "t".
  const std::string types =
      "\"V\" float 52 -1022 1023\n\"c\" array ( 2 ) float 52 -1022 1023\n\"n\" unsigned 8\n"
      "\"x\" logic\n\"t\" char\n";
  // Slots run on from the sweep: v 2, z 3, k 4, the group g 5, its members a 6 and b 7, label 8,
  // free 9. The group takes a slot of its own although it is no curve.
  const std::string variables =
      "\"v\" 2 \"z\" 3 \"k\" 4 \"g\" GROUP 2 \"a\" 2 \"b\" 5 \"label\" 6 \"free\" None\n";
  // In the first point "5 1.0 1" is one record of the group and gives a = 1.0 and b = 1. The
  // second point writes the members singly, "6 3 7 8", and the third mixes both ways: the group
  // sets b to 1 and slot 7 replaces that with 7.
  const std::string values =
      "1 0 2 0.5 3 (1 2) 4 7 5 1.0 1 8 \"x\"\n"
      "1 1e-7 2 0.7 3 (5 6) 4 300 /* a comment */ 6 3 7 8 8 \"y\"\n"
      "1 2e-7 2 0.9 3 (3 4) 4 1 5 2.0 7 8 \"z\"\n";
  ASSERT_EQ(parse(wsf(types, variables, values, "\"a\" \"b\"")), rc_ok);
  const cCurvePlotVariable& time = section().mSweepVariables[0];
  EXPECT_EQ(time.name, "time");
  EXPECT_EQ(time.type->unit, curvePlotDataType::second);
  ASSERT_EQ(time.size(), 3u);
  EXPECT_EQ(curve("v")->type->unit, curvePlotDataType::volt);
  EXPECT_EQ(curve("v")->values<double>()[1], 0.7);
  // An array of two floats is read as one complex value, so (1 2) has the imaginary part 2.
  EXPECT_EQ(curve("z")->values<double_complex>()[0].im, 2.0);
  EXPECT_EQ(curve("k")->getDataType(), kind::uint_8);
  // The declared width of 8 bits decides the storage, and 300 wraps to 44.
  EXPECT_EQ(curve("k")->values<uint8_t>()[1], 300 % 256);
  // "a" and "b" take their values from the group's records or their own.
  EXPECT_EQ(curve("a")->values<double>()[1], 3.0);
  EXPECT_EQ(curve("b")->values<uint8_t>()[2], 7);
  EXPECT_EQ(curve("label")->getStringValue(1), "y");
  // A variable of type None has a slot but no data.
  EXPECT_EQ(curve("free")->getDataType(), kind::data_empty);
  EXPECT_EQ(section().findStringDefinedProperty("wsfversion")->text, "1");
  EXPECT_EQ(section().mFileDbSupport->dbType, fileDbSupport::db_wsf_ascii);
}

TEST_F(cCurvePlotParserWsfAsciiTest, MissingValuesAndLoneSweepValues) {
  // With the conversion off, a curve that lacks values must show up as a sparse one.
  options.flagConvertSparseToParameterized = false;
  const std::string types = "\"V\" float 52 -1022 1023\n\"n\" unsigned 8\n";
  // The sweep runs 0, 1, 2. "v" has 5 and 6 but nothing at 1, so it turns sparse; "k" has 1 and 4
  // but nothing at 2, so it is filled up to the length of the sweep.
  ASSERT_EQ(parse(wsf(types, "\"v\" 2 \"k\" 3\n", "1 0 2 5 3 1 1 1 3 4 1 2 2 6\n")), rc_ok);
  EXPECT_EQ(section().mSweepVariables[0].size(), 3u);
  EXPECT_EQ(curve("v")->getDataType(), kind::sparse_double);
  ASSERT_EQ(curve("k")->size(), 3u);
  EXPECT_EQ(curve("k")->values<uint8_t>()[2], 4);  // the last value repeated

  // Sweep values 0 and 2 stand alone, with no curve value behind them. Both are dropped, which
  // leaves the single point (1, 5).
  ASSERT_EQ(parse(wsf(types, "\"v\" 2\n", "1 0 1 1 2 5 1 2\n")), rc_ok);
  ASSERT_EQ(section().mSweepVariables[0].size(), 1u);
  EXPECT_EQ(section().mSweepVariables[0].values<double>()[0], 1.0);
  EXPECT_EQ(curve("v")->values<double>()[0], 5.0);
}

TEST_F(cCurvePlotParserWsfAsciiTest, DamagedFilesGiveCleanCodes) {
  const std::string types = "\"V\" float 23 -126 127\n";
  struct Case { std::string content; returnCode expected; };
  // The first three fail before the header is accepted: a wrong first property, a temperature that
  // is no number, an empty file. The others pass the header and so report a recognized format.
  // Among them are slot 0, slot 3 where the list ends at 2, type 7 where two are declared, a value
  // for a variable without a type, and a trailer of three strings, which leaves a name without its
  // value.
  const Case cases[] = {
      {"header \"version\" \"1\" type", rc_failed},
      {"header \"wsfversion\" \"1\" \"temp\" abc type", rc_failed},
      {"", rc_failed},
      {wsf("\"c\" array ( 3 ) float 23 -126 127\n", "\"v\" 1\n", ""), rc_file_format_recognized},
      {wsf("\"c\" array ( 4 2 ) char\n", "\"v\" 1\n", ""), rc_file_format_recognized},
      {wsf(types, "\"v\" 2\n", "0 1\n"), rc_file_format_recognized},
      {wsf(types, "\"v\" 2\n", "3 1\n"), rc_file_format_recognized},
      {wsf(types, "\"v\" 2\n", "1 0 2 1V\n"), rc_file_format_recognized},
      {wsf(types, "\"v\" none\n", "1 0 2 1\n"), rc_file_format_recognized},
      {wsf(types, "\"v\" 7\n", ""), rc_file_format_recognized},
      {wsf(types, "\"v\" other\n", ""), rc_file_format_recognized},
      {wsf(types, "\"v\" 2\n", "1 0 2 1\n", "\"a\" \"b\" \"c\""), rc_file_format_recognized},
      {wsf(types, "\"v\" 2\n", "1 0 2 (1\n"), rc_file_format_recognized},
      {"header \"wsfversion\" \"1\" type \"s\" float 1 2 3 sweep \"t\" 0 inc 0 1 variable \"v\" 1 value end",
       rc_file_format_recognized},
  };
  for (const Case& c : cases) {
    // A new data file for each case keeps the remains of one failure from touching the next.
    cCurvePlotDataFile fresh;
    cCurvePlotParserWsfAscii reader(fresh, options);
    EXPECT_EQ(reader.parseFile(write(c.content)), c.expected) << c.content;
  }
  cCurvePlotParserWsfAscii reader(root, options);
  EXPECT_EQ(reader.parseFile((dir / "missing.wsf").string()), rc_file_not_found);
}

TEST_F(cCurvePlotParserWsfAsciiTest, ReloadOfAGrownFileKeepsSectionAndCurves) {
  const std::string types = "\"V\" float 23 -126 127\n";
  const std::string name = write(wsf(types, "\"v\" 2\n", "1 0 2 1\n"));
  cCurvePlotParserWsfAscii first(root, options);
  ASSERT_EQ(first.parseFile(name), rc_ok);
  // Both addresses are taken before the reload, because the point of the test is that they stay
  // valid after it.
  cCurvePlotDataSection* old = &section();
  const cCurvePlotVariable* v = curve("v");
  EXPECT_EQ(v->getDataType(), kind::data_float);
  // The declarations stay the same and only the values grow, from one point to three.
  std::ofstream(name, std::ios::binary) << wsf(types, "\"v\" 2\n", "1 0 2 1\n1 1 2 2\n1 2 2 3\n");
  for (cCurvePlotVariable& c : old->mVariables) c.setFlagMustClose(true);  // as the reload driver marks them
  // The second reader is a new object, so what it knows of the old section comes from the list
  // passed to reloadFile().
  cCurvePlotParserWsfAscii again(root, options);
  ASSERT_EQ(again.reloadFile(name, {old}), rc_ok);
  EXPECT_EQ(&section(), old);
  EXPECT_EQ(curve("v"), v);
  ASSERT_EQ(v->size(), 3u);
  EXPECT_EQ(v->values<float>()[2], 3.0f);
}

// A value of a string array holds several strings but counts once, so the
// curve keeps step with the sweep and nothing is cut or padded.
TEST_F(cCurvePlotParserWsfAsciiTest, StringArraysCountOneValueEach) {
  const std::string types = "\"names\" array ( 3 ) char\n";
  // Six strings over two points must give a size of 2, equal to the sweep, and not 6.
  ASSERT_EQ(parse(wsf(types, "\"n\" 2\n", "1 0 2 (\"a\" \"b\" \"c\")\n1 1 2 (\"d\" \"e\" \"f\")\n")), rc_ok);
  ASSERT_EQ(section().mSweepVariables[0].size(), 2u);
  const cCurvePlotVariable* names = curve("n");
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->getDataType(), kind::string_vector);
  ASSERT_EQ(names->size(), 2u);
  std::vector<std::string> texts;
  names->getStringVector(1, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"d", "e", "f"}));
}

// A point that gives a text curve two values leaves it one value ahead of
// the sweep: the extra value goes whole, the others stay as they were.
TEST_F(cCurvePlotParserWsfAsciiTest, SurplusTextValuesAreDroppedWhole) {
  const std::string types = "\"names\" array ( 2 ) char\n\"t\" char\n";
  // Both curves get one value at the first point and two at the second, so each holds three
  // against a sweep of two. For "n" the pair (e, f) must go as a unit; for "label" it is "third".
  const std::string values =
      "1 0 2 (\"a\" \"b\") 3 \"first\"\n1 1 2 (\"c\" \"d\") 2 (\"e\" \"f\") 3 \"second\" 3 \"third\"\n";
  ASSERT_EQ(parse(wsf(types, "\"n\" 2 \"label\" 3\n", values)), rc_ok);
  ASSERT_EQ(section().mSweepVariables[0].size(), 2u);
  const cCurvePlotVariable* names = curve("n");
  const cCurvePlotVariable* label = curve("label");
  ASSERT_EQ(names->size(), 2u);
  ASSERT_EQ(label->size(), 2u);
  std::vector<std::string> texts;
  names->getStringVector(1, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(label->getStringValue(1), "second");
}

}  // namespace
