/*
 * Checks the COU writer by building the expected bytes independently and comparing a whole file,
 * then by reading single slots for batches, units and refused sections. A writer is opened, takes
 * batches through exportSection, ends a section with finishSection, which also takes its last
 * batch, and is closed. The fixed block sizes of 264, 560, 80 and 304 bytes are what the slot
 * offsets in the later tests rest on.
 */
#include "waveform/exporter/cCurveFileExporterCou.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;

// The COU layout, written from its description: little-endian reals and
// 40-byte text fields.
struct couBytes {
  std::string bytes;

  couBytes& real(double value) {
    appendDoubleLE(bytes, value);
    return *this;
  }
  // The text is cut at 38 characters, so the last two of the 40 bytes are blank even for a long
  // name.
  couBytes& text(const std::string& value) {
    const std::string cut = value.substr(0, 38);
    bytes += cut + std::string(40 - cut.size(), ' ');
    return *this;
  }
  // The length written is that of the full value, not of the cut text: a name of 45 characters
  // gives 45 followed by 38 of them. This takes 48 bytes, and an item 56.
  couBytes& sized(const std::string& value) { return real(static_cast<double>(value.size())).text(value); }
  couBytes& item(const std::string& name, double value) { return sized(name).real(value); }
};

// The first two differ in sign alone, which in little-endian order changes just the last of the
// eight bytes.
constexpr double kPlus = 1.9e24, kMinus = -1.9e24, kE23 = 1e23, kFill = 1234567890.9876, kN24 = -1.2345098e24;

class cCurveFileExporterCouTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxcou"};
  cCurvePlotDataFile root;
  std::list<std::string> used;

  // The three vectors must have the same length, one entry for each point. The section belongs to
  // root and can be refilled through the returned reference.
  cCurvePlotDataSection& section(const std::string& name, const std::vector<double>& t,
                                 const std::vector<double>& v, const std::vector<double>& i) {
    cCurvePlotDataSection& s =
        addSweptSection(root, name, curvePlotDataSection::tran, "time", curvePlotDataType::second, t);
    addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, v);
    addCurve(root, s, "i(r1)", kind::data_double, curvePlotDataType::ampere, i);
    return s;
  }
};

TEST_F(cCurveFileExporterCouTest, OneTransientSectionAsLaidOut) {
  cCurveFileExporterCou writer(used);
  ASSERT_EQ(writer.open((dir / "run.raw").string()), rc_ok);
  // The extension given to open is replaced, run.raw becoming run.cou, and the path is added to
  // the caller's list.
  EXPECT_EQ(used.back(), (dir / "run.cou").string());
  writer.finishSection(section("tran1", {0, 1e-9, 2e-9}, {0.5, 1.5, -0.5}, {1e-3, 2e-3, 3e-3}));
  writer.close();
  const std::string written = readFileBytes(used.back());
  ASSERT_EQ(written.size(), 1536u);
  // Date and time are the writer's own.
  EXPECT_TRUE(std::regex_match(written.substr(120, 40), std::regex("[0-9]{2}-[0-9]{2}-[0-9]{4} {30}")));
  EXPECT_TRUE(std::regex_match(written.substr(160, 40), std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2} {32}")));

  couBytes e;
  // Date and time are copied from the written file, so the comparison of all bytes does not depend
  // on the clock.
  e.text("VAX").text("4.3 Vantor 1.0").text("tran1").text(written.substr(120, 10)).text(written.substr(160, 8));
  // The last number is -2 for a file with one section; the next test finds -3 in the same slot at
  // byte 256 after two sections.
  e.text("DOUBLE").real(kMinus).real(kE23).real(-2.0);
  ASSERT_EQ(e.bytes.size(), 264u);
  e.real(kPlus).sized("tran1").real(12).real(0).real(1).real(300.15).real(2e-9).real(7).real(0).real(kFill);
  e.real(0).real(0).real(0).real(kN24).real(50);
  e.item("TEMPERATURE", 300.15).item("ANALYSIS", 1).item("CKTYPE", 84).item("NUMPTS", 3).item("STEP", 2e-9);
  e.item("NOISEF", 0).item("ZCHAR", 50).real(0);
  ASSERT_EQ(e.bytes.size(), 264u + 560);
  // The last two numbers are the least and greatest sweep value, at 64 and 72 within these 80
  // bytes.
  e.real(109).sized("SEC").real(0).real(0).real(2e-9);
  e.real(2);
  // A curve entry takes 88 bytes, with the least value at 64 and the greatest at 72; the count of
  // curves before the first entry adds 8 to both offsets.
  e.real(1001).sized("v(out)").real(0).real(-0.5).real(1.5).real(2);
  e.real(1011).sized("i(r1)").real(0).real(1e-3).real(3e-3).real(2);
  e.real(2);
  for (double k : {1.0, 2.0}) e.real(1).real(k).real(0).real(kE23).real(kE23);
  e.real(1).real(2).real(1).real(2);
  ASSERT_EQ(e.bytes.size(), 264u + 560 + 80 + 304);
  // Values are interleaved by point: sweep, voltage, current. Three points make nine numbers, or
  // 72 bytes, and the marker after them brings the file to 1288.
  for (double x : {0.0, 0.5, 1e-3, 1e-9, 1.5, 2e-3, 2e-9, -0.5, 3e-3}) e.real(x);
  e.real(kMinus);
  ASSERT_EQ(e.bytes.size(), 1288u);
  // The end marker reaches byte 1296, and thirty fill numbers round the file up to 1536, six
  // blocks of 256 bytes.
  e.real(kPlus);
  while (e.bytes.size() < 1536) e.real(kFill);
  EXPECT_EQ(written, e.bytes);
  // The markers have the bytes the layout names.
  EXPECT_EQ(written.substr(240, 8), std::string("\x05\x89\x5B\x4D\x73\x25\xF9\xC4", 8));
  EXPECT_EQ(written.substr(1288, 8), std::string("\x05\x89\x5B\x4D\x73\x25\xF9\x44", 8));
  EXPECT_EQ(written.substr(1296, 8), std::string("\xD7\x34\xBF\xB4\x80\x65\xD2\x41", 8));
}

TEST_F(cCurveFileExporterCouTest, BatchesUpdateTheSummarySlots) {
  cCurveFileExporterCou writer(used);
  ASSERT_EQ(writer.open((dir / "run").string()), rc_ok);
  const std::string longName(45, 'n');
  cCurvePlotDataSection& s = section(longName, {1, 2, 3}, {5, 6, 7}, {0, 0, 0});
  // The section stays open after this batch. The same object is then refilled with two more
  // points, so the summaries written earlier must be brought up to date for all five.
  writer.exportSection(s);
  fillValues(s.mSweepVariables[0], std::vector<double>{-4, 9});
  fillValues(s.mVariables[0], std::vector<double>{-8, 1});
  fillValues(s.mVariables[1], std::vector<double>{2, 0});
  writer.finishSection(s);
  writer.finishSection(section("second", {0, 1}, {1, 1}, {1, 1}));
  writer.close();
  const std::string b = readFileBytes(used.back());
  EXPECT_EQ(b.size() % 256, 0u);
  EXPECT_EQ(doubleLEAt(b, 256), -3.0);
  EXPECT_EQ(b.substr(80, 40), std::string(38, 'n') + "  ");
  const size_t header = 264;
  EXPECT_EQ(doubleLEAt(b, header + 8), 45.0);  // the full length of the name
  // The x values are 1, 2, 3, -4 and 9, so the number is greatest less least, 9 + 4 = 13, not last
  // less first, which would be 8.
  EXPECT_EQ(doubleLEAt(b, header + 88), 13.0);  // step over all five x values
  // The named items start at byte 160 of the header and take 56 bytes each. The fourth, NUMPTS, is
  // thus at 328 and STEP at 384, with the value 48 bytes further on.
  EXPECT_EQ(doubleLEAt(b, header + 328 + 48), 5.0);
  EXPECT_EQ(doubleLEAt(b, header + 384 + 48), 13.0);
  const size_t sweep = header + 560;
  EXPECT_EQ(doubleLEAt(b, sweep + 64), -4.0);
  EXPECT_EQ(doubleLEAt(b, sweep + 72), 9.0);
  const size_t trace = sweep + 80;
  // The least value comes from the second batch and the greatest from the first, so neither batch
  // alone gives this pair.
  EXPECT_EQ(doubleLEAt(b, trace + 8 + 64), -8.0);
  EXPECT_EQ(doubleLEAt(b, trace + 8 + 72), 7.0);
  // The second section begins with the other marker after the first's end.
  const size_t second = trace + 304 + 5 * 3 * 8;
  EXPECT_EQ(doubleLEAt(b, second), kMinus);
  EXPECT_EQ(doubleLEAt(b, second + 8), kMinus);
}

TEST_F(cCurveFileExporterCouTest, UnitsFloatsAndRefusals) {
  cCurveFileExporterCou writer(used);
  // Without an open file the writer throws instead of dropping the section.
  EXPECT_THROW(writer.exportSection(section("early", {0}, {0}, {0})), cCurveFileExporterException);
  ASSERT_EQ(writer.open((dir / "units").string()), rc_ok);
  // A type without unit takes the unit guessed from the curve's name; a
  // float and an integer curve are converted.
  cCurvePlotDataSection& s =
      addSweptSection(root, "tran2", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0, 1});
  const cCurvePlotDataType* plain = root.addType("plain", kind::data_float, curvePlotDataType::undefined_unit);
  fillValues(s.mVariables[s.addVariable(plain, "v(x)")], std::vector<float>{0.25f, 0.5f});
  const cCurvePlotDataType* counts = root.addType("counts", kind::int_16, curvePlotDataType::ampere);
  fillValues(s.mVariables[s.addVariable(counts, "i(n)")], std::vector<short>{-3, 7});
  writer.finishSection(s);
  // Watts, and the magnitude of a voltage, have no code.
  for (curvePlotDataType::dataUnit unit : {curvePlotDataType::watt, curvePlotDataType::volt_magnitude}) {
    cCurvePlotDataSection& w =
        addSweptSection(root, "power", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0});
    addCurve(root, w, "p", kind::data_double, unit, std::vector<double>{1});
    EXPECT_THROW(writer.finishSection(w), cCurveFileExporterException);
  }
  cCurvePlotDataSection& c =
      addSweptSection(root, "ac1", curvePlotDataSection::ac, "f", curvePlotDataType::herz, {1});
  addCurve(root, c, "v(c)", kind::data_double_complex, curvePlotDataType::volt,
           std::vector<double_complex>{{1, 2}});
  // Complex values are refused as well. The writer must still close after these exceptions, with
  // the section finished before them readable in the file.
  EXPECT_THROW(writer.exportSection(c), cCurveFileExporterException);
  writer.close();
  const std::string b = readFileBytes(used.back());
  const size_t values = 264 + 560 + 80 + 304;
  EXPECT_EQ(doubleLEAt(b, 264 + 560 + 80 + 8), 1001.0);
  EXPECT_EQ(doubleLEAt(b, values + 8), 0.25);
  EXPECT_EQ(doubleLEAt(b, values + 16), -3.0);
  // One point takes three numbers, 24 bytes, so this is the integer curve at the second point.
  EXPECT_EQ(doubleLEAt(b, values + 24 + 16), 7.0);
}

TEST_F(cCurveFileExporterCouTest, AWriterWithoutFileWritesNothing) {
  {
    // The inner scope destroys the writer before the checks, so its destructor is covered too:
    // neither it nor close() may create a file.
    cCurveFileExporterCou writer(used);
    writer.close();
  }
  EXPECT_TRUE(used.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
