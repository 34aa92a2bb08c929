/*
 * Feeds hand-written PSF ASCII texts to cCurvePlotParserPsfAscii and checks the curves, units,
 * properties and return codes that come out. The fixture writes a text to a numbered file and
 * parses it into a shared model, where lastSection and curve look up the results. One text has a
 * sweep with traces, another has typed single values without a sweep, and a table of damaged texts
 * separates an unknown format from a known one that breaks later. The last test reads a file again
 * into the section it already filled.
 */
#include "waveform/readers/cCurvePlotParserPsfAscii.h"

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
const char kTransient[] = R"(header
"PSFversion" "1.00"
"simulator" "sim"
"tstop" 1e-06
TYPE
"sweep" FLOAT DOUBLE PROP(
"key" "sweep"
"units" "s"
)
"V" FLOAT DOUBLE PROP(
"units" "V"
)
"C" COMPLEX DOUBLE
SWEEP
"time" "sweep" PROP(
"units" "s"
)
TRACE
"out" "V"
"in" "V" PROP(
"units" "A"
)
"pair" GROUP 2
"p1" "V"
"p2" "V"
VALUE
"time" 0
"out" 1.5
"in" -2
"pair" 3 4
"time" 1e-9
"out" 2.5
"in" 7e-1
"pair" 5 6
"time" 2e-9
"in" 8
"pair" 9 10
"time" 3e-9
"time" 4e-9
END
)";

// Holds the model and the options for the readers. The readers themselves are made per parse and
// refer to both, so options must be set before parse is called.
class cCurvePlotParserPsfAsciiTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory dir;
  cCurvePlotDataFile root;
  cCurvePlotParserOptions options;

  // Counts up to give a new name per call (f1.psf, f2.psf), so earlier files stay in place. Binary
  // mode keeps the line ends as written.
  std::string write(const std::string& content) {
    const std::string name = (dir / ("f" + std::to_string(++files) + ".psf")).string();
    std::ofstream(name, std::ios::binary) << content;
    return name;
  }
  returnCode parse(const std::string& content) {
    cCurvePlotParserPsfAscii reader(root, options);
    return reader.parseFile(write(content));
  }
  // Returns null while the model has no section. curve() dereferences the result, so it may be
  // called only after a parse that made one.
  cCurvePlotDataSection* lastSection() { return root.sections.empty() ? nullptr : &root.sections.back(); }
  // Searches mVariables alone, so the sweep "time" is not found here; an unknown name gives null.
  const cCurvePlotVariable* curve(const std::string& name) {
    for (const cCurvePlotVariable& v : lastSection()->mVariables) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
  int files = 0;
};

TEST_F(cCurvePlotParserPsfAsciiTest, SweptTracesGroupsAndUnits) {
  // With the conversion off, a trace that lacks points stays sparse_double, which is the form
  // checked below.
  options.flagConvertSparseToParameterized = false;
  ASSERT_EQ(parse(kTransient), rc_ok);
  cCurvePlotDataSection* section = lastSection();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->mSweepVariables.size(), 1u);
  const cCurvePlotVariable& time = section->mSweepVariables[0];
  EXPECT_EQ(time.name, "time");
  // The lone last sweep values are dropped, a repeated one replaced.
  ASSERT_EQ(time.size(), 3u);
  // Of the five time lines, 4e-9 takes the place of 3e-9, which no trace followed, and is itself
  // dropped at END. That leaves 0, 1e-9 and 2e-9.
  EXPECT_EQ(time.values<double>()[2], 2e-9);
  EXPECT_NE(section->findStringDefinedProperty("simulator"), nullptr);
  // The version entry identifies the format and is not kept as a property, unlike "simulator".
  EXPECT_EQ(section->findStringDefinedProperty("PSFversion"), nullptr);

  const cCurvePlotVariable* in = curve("in");
  ASSERT_NE(in, nullptr);
  // The unit in the trace's own PROP wins over the volt of its type "V"; "out" has no PROP and
  // takes the type's unit.
  EXPECT_EQ(in->type->unit, curvePlotDataType::ampere);
  ASSERT_EQ(in->size(), 3u);
  EXPECT_EQ(in->values<double>()[1], 0.7);
  EXPECT_EQ(curve("out")->type->unit, curvePlotDataType::volt);
  // "out" lacks the third point: it becomes a curve of (point, value) pairs.
  EXPECT_EQ(curve("out")->getDataType(), kind::sparse_double);
  ASSERT_NE(curve("p2"), nullptr);
  // The group itself is no curve: a line such as "pair" 9 10 gives 9 to p1 and 10 to p2.
  ASSERT_EQ(curve("p2")->size(), 3u);
  EXPECT_EQ(curve("p2")->values<double>()[2], 10.0);
  EXPECT_EQ(curve("p1")->values<double>()[1], 5.0);
  EXPECT_EQ(lastSection()->mFileDbSupport->dbType, fileDbSupport::db_psf_ascii);
}

TEST_F(cCurvePlotParserPsfAsciiTest, ScalarEntriesStructsAndStrings) {
  // Has no SWEEP, TRACE or END: each value line names its type itself. The version entry is
  // spelled in another case and does not come first, and both must be accepted.
  const char file[] = R"(HEADER
"start" 0
"psfVersion" "1.00"
TYPE
"real" FLOAT DOUBLE
"cplx" COMPLEX SINGLE
"name" STRING *
"names" ARRAY ( * ) STRING *
"op" STRUCT(
"id" FLOAT DOUBLE PROP( "units" "A" )
"vd" FLOAT DOUBLE
) PROP( "key" "op" )
"bytes" ARRAY ( * ) FLOAT DOUBLE
VALUE
"r1" "real" 1.25 PROP(
"Model" "nmos"
"note" "a \"quoted\"
 text  "
)
"c1" "cplx" (1 -2)
"s1" "name" "hello"
"v1" "names" ("a" "b")
"m1" "op" (1e-3 0.5)
"d1" "bytes" 2.0
)";
  ASSERT_EQ(parse(file), rc_ok);
  ASSERT_NE(curve("r1"), nullptr);
  EXPECT_EQ(curve("r1")->values<double>()[0], 1.25);
  const cCurvePlotProperties* list = lastSection()->getCurvePropertyPtr(0);
  ASSERT_NE(list, nullptr);
  // "Model" is recognized as a predefined property, while "note" stays under its own name.
  ASSERT_NE(list->findProperty(curvePlotProperties::property_model), nullptr);
  ASSERT_NE(list->findStringDefinedProperty("note"), nullptr);
  // Escaped quotes are resolved and the line break and the blank after it are kept, but the two
  // blanks at the end are dropped.
  EXPECT_EQ(list->findStringDefinedProperty("note")->text, "a \"quoted\"\n text");
  EXPECT_EQ(curve("c1")->values<float_complex>()[0].im, -2.0f);
  EXPECT_EQ(curve("s1")->getStringValue(0), "hello");
  std::vector<std::string> texts;
  curve("v1")->getStringVector(0, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
  const cCurvePlotVariable* op = curve("m1");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->getDataType(), kind::struct_scalar_double);
  // One struct counts as one point although it holds two doubles, so index 1 below is the field
  // "vd" of that point.
  EXPECT_EQ(op->size(), 1u);
  EXPECT_EQ(op->values<double>()[1], 0.5);
}

TEST_F(cCurvePlotParserPsfAsciiTest, DamagedFilesGiveCleanCodes) {
  const std::string header = "HEADER\n\"PSFversion\" \"1\"\n";
  struct Case { std::string content; returnCode expected; };
  // The first four texts fail at the header (misspelled keyword, wrong version name, unquoted
  // version, nothing at all) and give rc_failed. Once the header is accepted, a later error such
  // as a value for the undeclared trace "zz" gives rc_file_format_recognized.
  const Case cases[] = {
      {"HEADR\n\"PSFversion\" \"1\"\nTYPE\nVALUE\n", rc_failed},
      {"header\n\"PSFversionX\" \"1\"\nTYPE\nVALUE\n", rc_failed},
      {"header\n\"psfversion\" 1\nTYPE\nVALUE\n", rc_failed},
      {"", rc_failed},
      {header + "VALUE\n", rc_file_format_recognized},
      {header + "TYPE\n\"s\" ARRAY ( 2 3 ) STRING *\nVALUE\n", rc_file_format_recognized},
      {header + "TYPE\n\"s\" FLOAT DOUBLE PROP(\"units\" \"V\")\nVALUE\n", rc_file_format_recognized},
      {header + "TYPE\n\"o\" STRUCT(\n\"i\" STRUCT(\n)\n)\nVALUE\n", rc_file_format_recognized},
      {header + "TYPE\n\"t\" FLOAT DOUBLE\nSWEEP\n\"time\" \"t\"\nTRACE\n\"a\" \"t\"\nVALUE\n\"zz\" 1\n",
       rc_file_format_recognized},
      {header + "TYPE\n\"t\" FLOAT DOUBLE\nSWEEP\n\"time\" \"t\"\nTRACE\n\"a\" \"t\"\nVALUE\n\"time\" 0\n\"a\" x1\n",
       rc_file_format_recognized},
      {header + "TYPE\n\"t\" FLOAT DOUBLE\nVALUE\n\"x\" \"t\" 1\n", rc_ok},  // no END
      {header + "TYPE\n\"t\" FLOAT DOUBLE\nVALUE\n\"x\" \"t\" (", rc_file_format_recognized},
  };
  for (const Case& c : cases) {
    // A model per case keeps what a broken text left behind away from the next one.
    cCurvePlotDataFile fresh;
    cCurvePlotParserPsfAscii reader(fresh, options);
    EXPECT_EQ(reader.parseFile(write(c.content)), c.expected) << c.content;
  }
  cCurvePlotParserPsfAscii reader(root, options);
  EXPECT_EQ(reader.parseFile((dir / "missing.psf").string()), rc_failed);
}

TEST_F(cCurvePlotParserPsfAsciiTest, ReloadRefillsTheSameSection) {
  const std::string name = write(kTransient);
  cCurvePlotParserPsfAscii first(root, options);
  ASSERT_EQ(first.parseFile(name), rc_ok);
  cCurvePlotDataSection* section = lastSection();
  std::ofstream(name, std::ios::binary | std::ios::app) << "";
  cCurvePlotParserPsfAscii again(root, options);
  // Takes the sections to refill, and the pointer must still be the model's last section
  // afterwards.
  ASSERT_EQ(again.reloadFile(name, {section}), rc_ok);
  EXPECT_EQ(lastSection(), section);
  // Still 3 points and not 6: the reload replaces the values instead of adding to them.
  EXPECT_EQ(section->mSweepVariables[0].size(), 3u);
  EXPECT_EQ(curve("in")->size(), 3u);
}

}  // namespace
