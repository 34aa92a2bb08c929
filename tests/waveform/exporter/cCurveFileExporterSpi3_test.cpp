/*
 * Writes sections with the ASCII and binary spice3 writers and checks the bytes, the values
 * ngspice loads from them and what the program's own parser reads back. Most sections come from a
 * fixture that builds the same three curves from a list of times, so the expected values can be
 * computed again from those times. For ngspice, binary files first pass through a copy with the
 * byte order turned round. Tests that need ngspice skip themselves where it is missing, while the
 * others look at the file alone.
 */
#include "waveform/exporter/cCurveFileExporterSpi3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;

using ngspiceVectors = std::map<std::string, std::vector<std::complex<double>>>;

// Loads a raw file into ngspice and has it write the plot again in its own
// ASCII form; the vectors by name, empty when ngspice did not load it.
ngspiceVectors loadedByNgspice(const oxTestTempDirectory& dir, const std::string& raw) {
  const std::string back = (dir / "back.raw").string();
  // The tests call this several times in one folder; without the removal, a load that fails would
  // be answered with the vectors of the call before.
  std::remove(back.c_str());
  runNgspice(dir,
             "* load\n.control\nload " + raw + "\nset filetype=ascii\nwrite " + back + "\n.endc\n.end\n", "",
             false);
  std::istringstream in(readBytes(back));
  std::vector<std::string> names;
  std::string line;
  size_t variables = 0;
  // The header ends at "Values:". When nothing came back, both the count and the name list stay
  // empty and the result is an empty map.
  while (std::getline(in, line) && line != "Values:") {
    if (line.rfind("No. Variables:", 0) == 0) variables = std::stoul(line.substr(14));
    std::istringstream words(line);
    std::string index, name;
    // Variable lines start with a tab, which tells them from the other header lines:
    // "\t0\ttime\ts" gives index 0 and name "time".
    if (line.rfind("\t", 0) == 0 && words >> index >> name) names.push_back(name);
  }
  ngspiceVectors vectors;
  // A name list that does not agree with the announced count would shift every value below, so it
  // counts as not loaded.
  if (names.size() != variables) return vectors;
  std::string token;
  // Each point is its index followed by one value per variable, so four variables take five
  // tokens. A point that breaks off gives an empty map, not a partial one.
  while (in >> token) {  // point index
    for (const std::string& name : names) {
      if (!(in >> token)) return {};
      const size_t comma = token.find(',');
      const double re = std::stod(token.substr(0, comma));
      // A complex value is one token with a comma, so "10,0" gives 10 and 0; a real value has no
      // comma and gets the imaginary part 0.
      const double im = comma == std::string::npos ? 0.0 : std::stod(token.substr(comma + 1));
      vectors[name].emplace_back(re, im);
    }
  }
  return vectors;
}

// The binary raw file with its big-endian value block in host order, as
// ngspice reads it.
std::string hostOrderCopy(const oxTestTempDirectory& dir, const std::string& path) {
  std::string bytes = readBytes(path);
  // The marker "Binary:\n" is 8 characters long, so the values start right behind it. The text
  // header in front must stay as it is.
  const size_t start = bytes.find("Binary:\n") + 8;
  // Each 8-byte double is reversed on its own, which gives host order on a little-endian machine.
  // The bound leaves a tail shorter than 8 bytes untouched.
  for (size_t at = start; at + 8 <= bytes.size(); at += 8) std::reverse(bytes.begin() + at, bytes.begin() + at + 8);
  const std::string copy = (dir / "host.raw").string();
  writeBytes(copy, bytes);
  return copy;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would end the helper and the test would run on.
#define SKIP_WITHOUT_NGSPICE() \
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)"

// The writers get the list "used" and append the path they really opened, extension included, so
// used.back() is the newest file. As members, the list and the root outlive the writers, which are
// locals of the tests.
class cCurveFileExporterSpi3Test : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxspi3"};
  cCurvePlotDataFile root;
  std::list<std::string> used;

  // A transient section of a double, a float and an integer curve.
  cCurvePlotDataSection& transient(const std::vector<double>& t) {
    // At t = 0 the curves hold 0, 1 and -4, so a negative integer is covered too. The formulas
    // must stay the same here, in nextBatch and in expectTransient: the integer cast cuts off, and
    // x * 1e7 may land just below a whole number, which agrees only when computed alike.
    cCurvePlotDataSection& s = addSweptSection(root, "tran1", curvePlotDataSection::tran, "time",
                                               curvePlotDataType::second, t);
    std::vector<double> out;
    std::vector<float> in;
    std::vector<int> count;
    for (double x : t) {
      out.push_back(std::sin(1e6 * x) / 3);
      in.push_back(static_cast<float>(1 + 1e5 * x));
      count.push_back(static_cast<int>(x * 1e7) - 4);
    }
    addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, out);
    addCurve(root, s, "v(in)", kind::data_float, curvePlotDataType::volt, in);
    addCurve(root, s, "count", kind::int_32, curvePlotDataType::no_unit, count);
    return s;
  }
  // Replaces the section's values as a reader does between batches.
  void nextBatch(cCurvePlotDataSection& s, const std::vector<double>& t) {
    // The indices follow the order in which transient adds the curves. The sweep and all three
    // curves need the new length, as the shortest of them sets the size of the batch.
    fillValues(s.mSweepVariables[0], t);
    std::vector<double> out;
    std::vector<float> in;
    std::vector<int> count;
    for (double x : t) {
      out.push_back(std::sin(1e6 * x) / 3);
      in.push_back(static_cast<float>(1 + 1e5 * x));
      count.push_back(static_cast<int>(x * 1e7) - 4);
    }
    fillValues(s.mVariables[0], out);
    fillValues(s.mVariables[1], in);
    fillValues(s.mVariables[2], count);
  }
  void expectTransient(const ngspiceVectors& v, const std::vector<double>& t, double tolerance) {
    // Four vectors are the sweep and three curves. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(v.size(), 4u);
    ASSERT_EQ(v.at("time").size(), t.size());
    for (size_t p = 0; p < t.size(); ++p) {
      // The tolerance for time is relative, since an absolute 1e-5 would accept anything for
      // values near 1e-7. At t = 0 it becomes 0 and demands an exact match.
      EXPECT_NEAR(v.at("time")[p].real(), t[p], tolerance * t[p]);
      EXPECT_NEAR(v.at("v(out)")[p].real(), std::sin(1e6 * t[p]) / 3, tolerance);
      EXPECT_NEAR(v.at("v(in)")[p].real(), static_cast<float>(1 + 1e5 * t[p]), tolerance * 2);
      EXPECT_EQ(v.at("count")[p].real(), static_cast<int>(t[p] * 1e7) - 4);
    }
  }
};

TEST_F(cCurveFileExporterSpi3Test, AsciiTransientInTwoBatchesLoadsIntoNgspice) {
  SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection& s = transient({0, 1e-7, 2e-7});
  cCurveFileExporterSpi3Ascii writer(used);
  ASSERT_EQ(writer.open((dir / "out.raw").string()), rc_ok);
  const std::string path = (dir / "out.spi3asc").string();
  // The writer replaces the extension ".raw" by its own.
  EXPECT_EQ(used.back(), path);
  writer.exportSection(s);
  // The count is readable after the first batch, before the section is finished. The blanks behind
  // it give the number room to change from 3 to 5 without moving the text that follows.
  EXPECT_NE(readBytes(path).find("No. Points: 3         \n"), std::string::npos);
  // finishSection writes the points still in the buffers before it ends the section, so the 2 new
  // ones join the 3 already written.
  nextBatch(s, {3e-7, 4e-7});
  writer.finishSection(s);
  writer.close();
  const std::string text = readBytes(path);
  EXPECT_NE(text.find("No. Points: 5         \nCommand: Vantor\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Flags: real\nNo. Variables: 4\n"), std::string::npos);
  EXPECT_NE(text.find("Variables:\n\t0\ttime\ts\n\t1\tv(out)\tV\n\t2\tv(in)\tV\n\t3\tcount\t"), std::string::npos)
      << text;
  // Points are numbered on across the batches.
  EXPECT_NE(text.find("\n4\t4e-07\n"), std::string::npos);
  // The tolerance of 1e-5 allows for values rounded to decimal text.
  expectTransient(loadedByNgspice(dir, path), {0, 1e-7, 2e-7, 3e-7, 4e-7}, 1e-5);
}

// A French user's locale gives the C library a decimal comma; ngspice
// still reads the file's values.
TEST_F(cCurveFileExporterSpi3Test, AsciiValuesKeepThePointUnderADecimalCommaLocale) {
  SKIP_WITHOUT_NGSPICE();
  // The later times have a digit after the point, so a comma would show in the text; 1e-7 would
  // print without either.
  const std::vector<double> t = {0, 1.5e-7, 2.5e-7};
  cCurvePlotDataSection& s = transient(t);
  {
    // Declared before the writer, so that opening, writing, closing and the writer's destruction
    // all happen under the comma locale.
    const test::oxTestDecimalComma comma;
    OX_TEST_UNDER_DECIMAL_COMMA(comma);
    cCurveFileExporterSpi3Ascii writer(used);
    ASSERT_EQ(writer.open((dir / "comma.raw").string()), rc_ok);
    writer.finishSection(s);
    writer.close();
  }
  const std::string path = (dir / "comma.spi3asc").string();
  EXPECT_NE(readBytes(path).find("\n1\t1.5e-07\n"), std::string::npos) << readBytes(path);
  // ngspice's answers are read back in the C locale, as ngspice writes them.
  expectTransient(loadedByNgspice(dir, path), t, 1e-5);
}

TEST_F(cCurveFileExporterSpi3Test, BinaryTransientHoldsBigEndianDoubles) {
  SKIP_WITHOUT_NGSPICE();
  const std::vector<double> t = {0, 1e-7, 2e-7, 3e-7};
  cCurvePlotDataSection& s = transient(t);
  cCurveFileExporterSpi3Bin writer(used);
  ASSERT_EQ(writer.open((dir / "out.raw").string()), rc_ok);
  writer.finishSection(s);
  writer.close();
  const std::string path = (dir / "out.spi3").string();
  const std::string bytes = readBytes(path);
  const size_t values = bytes.find("Binary:\n") + 8;
  // 4 points of 4 values at 8 bytes make 128 bytes, and nothing may follow them.
  ASSERT_EQ(bytes.size() - values, t.size() * 4 * 8);
  // Point 1, curve v(in): a float converted, most significant byte first.
  std::string expected;
  // The value is rounded to float first and then widened, so the expected bytes are those of the
  // float and not of the double 1.01.
  appendDoubleBE(expected, static_cast<float>(1 + 1e5 * 1e-7));
  // Values are stored point by point: point 0 takes 4 values, and time and v(out) come before
  // v(in) in point 1, so the offset is (4 + 2) * 8 = 48 bytes.
  EXPECT_EQ(bytes.substr(values + (4 + 2) * 8, 8), expected);
  // Doubles pass through unrounded, hence the much tighter tolerance than for ASCII.
  expectTransient(loadedByNgspice(dir, hostOrderCopy(dir, path)), t, 1e-15);
}

// "ac" sections are complex throughout: the frequency with imaginary part
// 0, real curves too.
TEST_F(cCurveFileExporterSpi3Test, AcSectionsWriteComplexValues) {
  SKIP_WITHOUT_NGSPICE();
  const std::vector<double> f = {10, 100, 1000};
  cCurvePlotDataSection& s =
      addSweptSection(root, "ac1", curvePlotDataSection::ac, "frequency", curvePlotDataType::herz, f);
  std::vector<double_complex> h;
  std::vector<float_complex> g;
  for (double x : f) {
    // At 100 Hz this is 0.5 - 0.5i. The float curve takes the two parts swapped, -0.5 + 0.5i, so a
    // writer that mixes up real and imaginary parts is noticed.
    const std::complex<double> z = 1.0 / std::complex<double>(1, x / 100);
    h.push_back({z.real(), z.imag()});
    g.push_back({static_cast<float>(z.imag()), static_cast<float>(z.real())});
  }
  addCurve(root, s, "v(out)", kind::data_double_complex, curvePlotDataType::volt, h);
  addCurve(root, s, "v(g)", kind::data_float_complex, curvePlotDataType::volt, g);
  addCurve(root, s, "gain", kind::data_double, curvePlotDataType::no_unit, std::vector<double>{1, 2, 3});
  // Both writers are given the same section, so finishing it must leave its values in place for
  // the second round.
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary);
    std::list<std::string> names;
    const std::unique_ptr<cCurveFileExporterSpi3Ascii> writer = spi3Writer(binary, names);
    ASSERT_EQ(writer->open((dir / "ac").string()), rc_ok);
    writer->finishSection(s);
    writer->close();
    const std::string text = readBytes(names.back());
    EXPECT_NE(text.find("Flags: complex\n"), std::string::npos);
    // The sweep was added as "frequency" but is written as "freq", the name under which it is
    // looked up in ngspice's answer below.
    EXPECT_NE(text.find("\t0\tfreq\tHz\n"), std::string::npos);
    EXPECT_NE(text.find("No. Points: 3         \n"), std::string::npos);
    const ngspiceVectors v = loadedByNgspice(dir, binary ? hostOrderCopy(dir, names.back()) : names.back());
    ASSERT_EQ(v.size(), 4u);
    const double tolerance = binary ? 1e-7 : 1e-5;
    for (size_t p = 0; p < f.size(); ++p) {
      // Compared without tolerance: 10, 100 and 1000 come through decimal text unchanged, and the
      // imaginary part has to be exactly 0.
      EXPECT_EQ(v.at("freq")[p], std::complex<double>(f[p], 0));
      EXPECT_NEAR(v.at("v(out)")[p].real(), h[p].re, tolerance);
      EXPECT_NEAR(v.at("v(out)")[p].imag(), h[p].im, tolerance);
      EXPECT_NEAR(v.at("v(g)")[p].real(), g[p].re, tolerance);
      EXPECT_NEAR(v.at("v(g)")[p].imag(), g[p].im, tolerance);
      EXPECT_EQ(v.at("gain")[p], std::complex<double>(p + 1.0, 0));
    }
  }
}

// A curve shorter than the sweep limits the batch; nothing is read past
// its end.
TEST_F(cCurveFileExporterSpi3Test, ABatchHasTheSmallestCountOfSweepAndCurves) {
  cCurvePlotDataSection& s = transient({0, 1e-7, 2e-7, 3e-7});
  // Only v(in) shrinks to 2 values; the sweep and the other curves keep 4, so the batch has 2
  // points.
  fillValues(s.mVariables[1], std::vector<float>{1, 2});
  cCurveFileExporterSpi3Bin writer(used);
  ASSERT_EQ(writer.open((dir / "short").string()), rc_ok);
  writer.finishSection(s);
  writer.close();
  const std::string bytes = readBytes(used.back());
  EXPECT_NE(bytes.find("No. Points: 2         \n"), std::string::npos);
  // The bytes must agree with the announced count: 2 points of 4 values at 8 bytes are 64.
  EXPECT_EQ(bytes.size() - (bytes.find("Binary:\n") + 8), 2u * 4 * 8);
}

// Texts, logic values and complex values of a transient cannot be written
// as numbers: the section is refused before any of it is in the file.
TEST_F(cCurveFileExporterSpi3Test, UnreadableCurvesAreRefusedBeforeTheSectionIsWritten) {
  // Complex doubles are refused here because the section is a transient; the ac test above writes
  // the same kind. The discrete curve is refused in an ac section as well.
  const struct {
    kind curveKind;
    curvePlotDataSection::analysisType analysis;
  } cases[] = {{kind::data_string, curvePlotDataSection::tran},
               {kind::sparse_logic, curvePlotDataSection::tran},
               {kind::discrete, curvePlotDataSection::ac},
               {kind::data_double_complex, curvePlotDataSection::tran}};
  cCurveFileExporterSpi3Ascii writer(used);
  ASSERT_EQ(writer.open((dir / "refused").string()), rc_ok);
  // A good section goes first, so "before" holds real content and any byte a refused section adds
  // makes the comparison fail.
  cCurvePlotDataSection& good = transient({0, 1e-7});
  writer.exportSection(good);
  writer.finishSection(good);
  const std::string before = readBytes(used.back());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curveKind);
    cCurvePlotDataSection& s =
        addSweptSection(root, "bad", c.analysis, "time", curvePlotDataType::second, {0, 1e-7});
    // A writable curve stands before the odd one, so the writer has to look at all curves before
    // it puts out anything.
    addCurve(root, s, "v(a)", kind::data_double, curvePlotDataType::volt, std::vector<double>{1, 2});
    // The odd variable is added without values, so the refusal has to rest on its type.
    const cCurvePlotDataType* type = root.addType("odd", c.curveKind, curvePlotDataType::volt);
    s.addVariable(type, "odd");
    EXPECT_THROW(writer.exportSection(s), cCurveFileExporterException);
    // Finishing is refused like exporting, so a caller cannot complete a section that was never
    // started.
    EXPECT_THROW(writer.finishSection(s), cCurveFileExporterException);
    EXPECT_EQ(readBytes(used.back()), before);
  }
  // Every section is written under its own name as the plot name, whatever
  // its kind.
  cCurvePlotDataSection& dc = addSweptSection(root, "dc1", curvePlotDataSection::dc, "v", curvePlotDataType::volt,
                                              {0, 1});
  addCurve(root, dc, "i", kind::data_double, curvePlotDataType::ampere, std::vector<double>{1, 2});
  // The writer still works after the refusals, and finishSection without an exportSection before
  // it writes the whole section.
  writer.finishSection(dc);
  cCurvePlotDataSection& odd = addSweptSection(root, "Transient Analysis", curvePlotDataSection::unknown_analysis,
                                               "x", curvePlotDataType::no_unit, {0, 1});
  addCurve(root, odd, "y", kind::data_double, curvePlotDataType::no_unit, std::vector<double>{3, 4});
  writer.finishSection(odd);
  writer.close();
  const std::string text = readBytes(used.back());
  EXPECT_EQ(text.substr(0, before.size()), before);
  // The exact text fixes the layout: the first value of a point stands on the line of its index
  // and each further value on a line of its own behind a tab. A curve without a unit is written as
  // "notype".
  EXPECT_EQ(text.substr(before.size()),
            "Plotname: dc1\nFlags: real\nNo. Variables: 2\nNo. Points: 2         \n"
            "Command: Vantor\nVariables:\n\t0\tv\tV\n\t1\ti\tA\nValues:\n0\t0\n\t1\n1\t1\n\t2\n"
            "Plotname: Transient Analysis\nFlags: real\nNo. Variables: 2\nNo. Points: 2         \n"
            "Command: Vantor\nVariables:\n\t0\tx\tnotype\n\t1\ty\tnotype\nValues:\n0\t0\n\t3\n1\t1\n\t4\n");
}

TEST_F(cCurveFileExporterSpi3Test, SectionsFollowOneAnotherInOneFile) {
  cCurveFileExporterSpi3Ascii writer(used);
  // Each call of transient adds another section named "tran1" to the root, so the sections in this
  // test differ only in their points.
  EXPECT_THROW(writer.exportSection(transient({0})), cCurveFileExporterException);  // no file
  ASSERT_EQ(writer.open((dir / "two.txt").string()), rc_ok);
  // A second open keeps the first file.
  EXPECT_EQ(writer.open((dir / "other").string()), rc_ok);
  // The second opening reports success, but no path is added to the list and the last line finds
  // no second file.
  EXPECT_EQ(used.size(), 1u);
  writer.finishSection(transient({0, 1e-7}));
  writer.finishSection(transient({5e-7}));
  writer.close();
  const std::string text = readBytes((dir / "two.spi3asc").string());
  // Title and date stand once at the head of the file, and the title is the name of the section.
  // What repeats for each section begins at "Plotname:".
  EXPECT_EQ(text.find("Title: tran1\nDate:  "), 0u);
  EXPECT_EQ(text.find("Title:", 1), std::string::npos);
  // The inner search finds the first plot name, and the outer one starts a character later to find
  // the next.
  const size_t second = text.find("Plotname:", text.find("Plotname:") + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.find("No. Points: 1         \n", second), std::string::npos);
  // Point numbers start again at 0 in a new section, whereas batches of one section are numbered
  // on.
  EXPECT_NE(text.find("Values:\n0\t5e-07\n", second), std::string::npos);
  EXPECT_FALSE(std::ifstream((dir / "other.spi3asc").string()).good());
}

// A write the file system refuses surfaces as an exception that says so,
// and no cut file stays behind.
TEST_F(cCurveFileExporterSpi3Test, AFailedWriteThrowsAndRemovesTheFile) {
  std::vector<double> t;
  // 2000 points of 4 values take 64000 bytes in binary form, far beyond the limit of 1024 set
  // below.
  for (int k = 0; k < 2000; ++k) t.push_back(k * 1e-9);
  cCurvePlotDataSection& s = transient(t);
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary);
    const std::string path = (dir / (binary ? "full.spi3" : "full.spi3asc")).string();
    // The outcome comes back as a number: 1 for a failed opening, 2 for no exception, 3 for a
    // wrong message, 4 for a file left behind, and 0 when all is as expected.
    const int code = runWithFileSizeLimit(1024, [&] {
      std::list<std::string> names;
      const std::unique_ptr<cCurveFileExporterSpi3Ascii> writer = spi3Writer(binary, names);
      if (writer->open((dir / "full").string()) != rc_ok) return 1;
      try {
        // The error may show in either call, depending on when the data reaches the disk, so both
        // stand in the same try block.
        writer->exportSection(s);
        writer->finishSection(s);
      } catch (const std::exception& e) {
        if (std::string(e.what()) != "Failed to write the file \"" + path + "\".") return 3;
        // The writer is still alive here, so the file has to be gone by the time the exception
        // arrives and not only after the destructor.
        return std::ifstream(path).good() ? 4 : 0;
      }
      return 2;
    });
    EXPECT_EQ(code, 0);
  }
}

// Sections ngspice writes for every kind of analysis keep their kind
// through the reader; both writers write them, and ngspice and the reader
// read the files again with every value.
TEST_F(cCurveFileExporterSpi3Test, NgspiceSectionsOfEveryKindWriteAndReadBack) {
  SKIP_WITHOUT_NGSPICE();
  // One circuit runs five analyses, and their plots go into a single raw file, so one parse gives
  // a section of each kind.
  const std::string circuit =
      "kinds\nv1 in 0 dc 1 ac 1 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\nr2 out 0 2k\n"
      ".op\n.dc v1 0 1 0.25\n.noise v(out) v1 dec 3 1 1k\n.tran 100u 1m\n.ac dec 3 1 1k\n.end\n";
  ASSERT_TRUE(runNgspice(dir, circuit, "kinds.raw", true));
  cCurvePlotDataFile read;
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(read, (dir / "kinds.raw").string(), curvePlotParser::by_extension), rc_ok);
  using curvePlotDataSection::analysisType;
  std::map<analysisType, cCurvePlotDataSection*> byKind;
  for (unsigned k = 0; k < read.sectionCount; ++k) {
    cCurvePlotDataSection* section = read.getDataSectionFromIndex(k);
    // The sweep and the curves are loaded up front, because the comparisons below read their
    // values directly.
    ASSERT_EQ(section->mSweepVariables.at(0).loadDataFromDb(nullptr), rc_ok);
    for (cCurvePlotVariable& v : section->mVariables) ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
    // ngspice may give a second noise plot with the integrated values; the first section of a kind
    // is the one that is used.
    if (byKind.count(section->mAnalysisType) == 0) byKind[section->mAnalysisType] = section;
  }
  // Without this check a kind the reader did not recognise would simply be absent from the map,
  // and the loop below would pass without testing it. The loop variable "kind" is an analysis type
  // and hides the alias of that name.
  for (const analysisType kind : {curvePlotDataSection::op, curvePlotDataSection::dc, curvePlotDataSection::noise,
                                  curvePlotDataSection::tran, curvePlotDataSection::ac})
    ASSERT_EQ(byKind.count(kind), 1u) << kind;
  for (const auto& [kind, section] : byKind) {
    for (const bool binary : {false, true}) {
      SCOPED_TRACE(std::to_string(kind) + (binary ? " binary" : " ascii"));
      std::list<std::string> names;
      const std::unique_ptr<cCurveFileExporterSpi3Ascii> writer = spi3Writer(binary, names);
      // The analysis number keeps the files of the kinds apart; the two forms of one kind differ
      // by the extension the writer adds.
      const std::string base = (dir / ("kind" + std::to_string(kind))).string();
      ASSERT_EQ(writer->open(base), rc_ok);
      writer->finishSection(*section);
      writer->close();
      const std::string path = names.back();
      const ngspiceVectors v = loadedByNgspice(dir, binary ? hostOrderCopy(dir, path) : path);
      // The extra vector is the sweep.
      ASSERT_EQ(v.size(), section->mVariables.size() + 1);
      const double tolerance = binary ? 1e-12 : 1e-5;
      for (const cCurvePlotVariable& curve : section->mVariables) {
        ASSERT_EQ(v.count(curve.name), 1u) << curve.name;
        const std::vector<std::complex<double>>& values = v.at(curve.name);
        ASSERT_EQ(values.size(), curve.size()) << curve.name;
        for (unsigned p = 0; p < curve.size(); ++p) {
          // For complex curves only the real part is compared here.
          const double expected = curve.flagComplex() ? curve.doubleComplexValues()[p].re : curve.doubleValues()[p];
          // The tolerance is nearly absolute for small values and relative for large ones: in
          // ASCII an expected 1000 may be off by 1e-5 * 1001, about 0.01.
          EXPECT_NEAR(values[p].real(), expected, tolerance * (1 + std::fabs(expected))) << curve.name << " " << p;
        }
      }
      // One big-endian point does not tell its byte order from its values.
      if (binary && section->mSweepVariables[0].size() < 2) continue;
      cCurvePlotDataFile again;
      cCurvePlotParser reader;
      // The parser gets the file as it was written, big-endian in binary form, and not the
      // reordered copy made for ngspice.
      ASSERT_EQ(reader.parse(again, path, curvePlotParser::nutmeg), rc_ok);
      ASSERT_EQ(again.sectionCount, 1u);
      EXPECT_EQ(again.getDataSectionFromIndex(0)->mAnalysisType, kind);
      EXPECT_EQ(again.getDataSectionFromIndex(0)->mVariables.size(), section->mVariables.size());
    }
  }
}

}  // namespace
