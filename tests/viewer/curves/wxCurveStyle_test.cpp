/*
 * Checks a curve's style from four sides: its stored bytes, the names and commands that set it,
 * the pens and copies made from it, and the menus that offer it. The fixture tests send a style
 * through the database interface and use the sqlite command line tool on the same file as an
 * independent view, so writer and reader cannot agree on a mistake unnoticed. One method both
 * writes and reads the fields, in an order that the byte comparison pins down. The remaining tests
 * work in memory and need no database.
 */
#include "viewer/curves/wxCurveStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/settings/cDataBaseInterface.h"
#include "gui/framework/cOxMenuEntry.h"
#include "tests/base/byteTextTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace curveStyle;
using ox3test::hexU32;

// The stored form as the record format lays it out: two unsigned records
// (tag 18), six signed ones (tag 16), low byte first.
std::string storedStyleHex(const std::vector<unsigned>& colours, const std::vector<int>& rest) {
  // Each value takes eight bytes, a tag and then the number, so a signed 5 is tag 16 followed by
  // 05000000. Eight fields make 64 bytes.
  std::string text;
  for (unsigned c : colours) text += hexU32(18) + hexU32(c);
  // The cast keeps the bit pattern of a negative number: -1 is written as FFFFFFFF, which reads
  // back as -1 from a signed record.
  for (int v : rest) text += hexU32(16) + hexU32(unsigned(v));
  return text;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own directory and its
// own database file.
class wxCurveStyleStoreTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a directory to write in.
  void SetUp() override { ASSERT_TRUE(temp.ok()); }

  std::string cli(const std::string& sql) { return ox3::test::runSqliteCli(file, temp.path(), sql); }

  // The flag `serializing` picks the direction of the shared read and write method. The buffer is
  // emptied first so that the blob holds this style alone. The style is passed non-const because
  // the same method fills the fields when reading.
  void store(unsigned long long key, wxCurveStyle& style) {
    ox3::cDataBaseInterface db(file, ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
    db.serializing = true;
    db.emptyBuffer();
    style.serializedeserialize(db);
    db.putToDb(key, db, ox3::sqliteDataBaseInterface::tablePermData);
  }

  // Mirrors store(): the blob is fetched into the buffer first, then the flag is turned to reading
  // and the fields are taken from it in the same order. The record has to be in the file already,
  // as the database is opened read-only.
  wxCurveStyle load(unsigned long long key) {
    ox3::cDataBaseInterface db(file, ox3::sqliteDataBaseInterface::flagReadOnly);
    db.getDb(key, ox3::sqliteDataBaseInterface::tablePermData);
    db.serializing = false;
    wxCurveStyle style;
    style.serializedeserialize(db);
    return style;
  }

  // Has to stay above `file`: members are initialised in order of declaration, and the path of the
  // file is built from this directory.
  const ox3::test::oxTestTempDirectory temp{"oxcurvestyle"};
  std::string file = (temp.path() / "conf.db").string();
};

TEST_F(wxCurveStyleStoreTest, StoredFormIsEightIntegersByteForByte) {
  // The defaults are grey 0x808080 for both parts, width 1, and code 0 for line style and symbol,
  // which are the solid line and no symbol.
  wxCurveStyle fresh;
  store(100, fresh);
  EXPECT_EQ(cli("select hex(data) from perm_data where id=100;"),
            storedStyleHex({0x808080, 0x808080}, {1, 1, 0, 0, 0, 0}) + "\n");

  wxCurveStyle styled;
  // With all 32 bits set, this colour shows that the word survives unsigned and unmasked. Real and
  // imaginary fields get different values throughout, so swapping a pair would change the bytes.
  styled.realColour = 0xFFFFFFFF;
  styled.imagColour = 0x00563412;
  styled.realLineWidth = 5;
  styled.imagLineWidth = 3;
  styled.realLineStyle = short_dashed_line;
  styled.imagLineStyle = automatic_line;
  styled.realSymbol = right_triangles;
  styled.imagSymbol = automatic_symbol;
  store(101, styled);
  // In stored order: both colours, widths 5 and 3, line styles 5 (short dashed) and 7 (automatic),
  // symbols 8 (right triangles) and 10 (automatic). These codes are part of the file format, so
  // renumbering an enumerator would change what saved styles mean.
  EXPECT_EQ(cli("select hex(data) from perm_data where id=101;"),
            storedStyleHex({0xFFFFFFFF, 0x563412}, {5, 3, 5, 7, 8, 10}) + "\n");
  const wxCurveStyle back = load(101);
  EXPECT_EQ(back.realColour, 0xFFFFFFFFu);
  EXPECT_EQ(back.imagColour, 0x563412u);
  EXPECT_EQ(back.realLineWidth, 5);
  EXPECT_EQ(back.imagLineWidth, 3);
  EXPECT_EQ(back.realLineStyle, short_dashed_line);
  EXPECT_EQ(back.imagLineStyle, automatic_line);
  EXPECT_EQ(back.realSymbol, right_triangles);
  EXPECT_EQ(back.imagSymbol, automatic_symbol);
}

TEST_F(wxCurveStyleStoreTest, ReadingBringsValuesWrittenByTheToolIntoRange) {
  // Opening for writing creates the file with its table, which the tool's insert below relies on.
  // It is closed again before the tool writes.
  ox3::cDataBaseInterface(file, ox3::sqliteDataBaseInterface::flagReadWriteMakePath).close();
  struct row {
    int widthReal, widthImag, lineReal, lineImag, symbolReal, symbolImag;
    int expect[6];
  };
  // Widths go to the nearer end of 1 to 5: 0 and -7 become 1, 9 and 6 become 5. Codes are not
  // clamped that way: line styles outside 0 to 7 become 0, and symbols outside 0 to 10 become 1.
  // The second row holds codes at the upper end of the range, which come back unchanged.
  const row rows[] = {
      {0, 9, 8, -1, 11, -1, {1, 5, 0, 0, 1, 1}},
      {-7, 6, 7, 6, 10, 9, {1, 5, 7, 6, 10, 9}},
  };
  unsigned long long key = 200;
  for (const row& r : rows) {
    // Any integer record is taken: the imaginary colour as a 64-bit one.
    const std::string blob =
        hexU32(18) + hexU32(0xFFFFFFFF) + hexU32(19) + hexU32(0x00FF00) + hexU32(0) +
        storedStyleHex({}, {r.widthReal, r.widthImag, r.lineReal, r.lineImag, r.symbolReal, r.symbolImag});
    // Inserting through the tool gets values into the record that no style object had to hold
    // first, so the range check on reading is tested by itself.
    cli("insert into perm_data values (" + std::to_string(key) + ", X'" + blob + "');");
    const wxCurveStyle style = load(key++);
    EXPECT_EQ(style.realColour, 0xFFFFFFFFu);
    EXPECT_EQ(style.imagColour, 0x00FF00u);
    const int read[] = {style.realLineWidth, style.imagLineWidth, style.realLineStyle,
                        style.imagLineStyle, style.realSymbol,    style.imagSymbol};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(read[k], r.expect[k]) << "field " << k << " of row " << key;
  }
}

TEST(wxCurveStyleTest, SetCurveStyleComposesRedGreenBlueIntoTheColourWord) {
  wxCurveStyle style;
  wxZeruZarurereCommand command;
  command.sectionName = "s";
  command.curveName = "v";
  // "x" names no line style and no symbol, so the real part keeps its defaults, solid line and no
  // symbol.
  command.realLineStyle = command.realSymbol = "x";
  command.realLineWidth = 2;
  command.realRed = 255, command.realGreen = 0, command.realBlue = 0;
  command.imagLineStyle = "dashed line";
  command.imagSymbol = "circles";
  command.imagLineWidth = 4;
  // Composed as red + green * 256 + blue * 65536, so 0x12, 0x34, 0x56 give 0x563412. Three
  // different values expose any swapped component.
  command.imagRed = 0x12, command.imagGreen = 0x34, command.imagBlue = 0x56;
  style.setStyle(command);
  // Red lies in the low byte of a colour word.
  EXPECT_EQ(style.realColour, 0x0000FFu);
  EXPECT_EQ(style.getRealPen().colour, 0x0000FFu);
  EXPECT_EQ(style.imagColour, 0x563412u);
  EXPECT_EQ(style.realLineWidth, 2);
  EXPECT_EQ(style.imagLineWidth, 4);
  EXPECT_EQ(style.realLineStyle, solid_line);
  EXPECT_EQ(style.realSymbol, no_symbol);
  EXPECT_EQ(style.imagLineStyle, dashed_line);
  EXPECT_EQ(style.imagSymbol, circles);

  style.setRealLineColour(0, 255, 0);
  EXPECT_EQ(style.realColour, 0x00FF00u);
  style.setImagLineColour(0, 0, 255);
  EXPECT_EQ(style.imagColour, 0xFF0000u);
  // Each triple has one component outside 0 to 255. The call is then dropped as a whole: the green
  // set above stays, and no valid component is taken over.
  for (const auto& [r, g, b] : std::vector<std::tuple<int, int, int>>{{256, 0, 0}, {0, -1, 0}, {0, 0, 300}}) {
    style.setRealLineColour(r, g, b);
    EXPECT_EQ(style.realColour, 0x00FF00u);
  }

  // The embedding application's symbol request changes nothing else.
  wxZeruZarurereCommand automatic;
  automatic.realLineStyle = automatic.imagLineStyle = "x";
  automatic.realSymbol = automatic.imagSymbol = "automatic";
  const wxCurveStyle before = style;
  style.setStyle(automatic);
  EXPECT_EQ(style.realSymbol, automatic_symbol);
  EXPECT_EQ(style.imagSymbol, automatic_symbol);
  EXPECT_EQ(style.realColour, before.realColour);
  EXPECT_EQ(style.imagColour, before.imagColour);
  EXPECT_EQ(style.realLineWidth, before.realLineWidth);
  EXPECT_EQ(style.imagLineStyle, before.imagLineStyle);
}

TEST(wxCurveStyleTest, NamesWidthsAndCycles) {
  wxCurveStyle style;
  // Names are matched by exact case. The dotted line set in between is what proves it: were "Solid
  // Line" accepted, the last call would have gone back to solid.
  style.setLineStyleReal("Solid Line");
  style.setLineStyleReal("dotted line");
  style.setLineStyleReal("Solid Line");
  EXPECT_EQ(style.realLineStyle, dotted_line);
  style.setLineStyleReal("solid line");
  EXPECT_EQ(style.realLineStyle, solid_line);
  style.setLineStyleImag("automatic");
  EXPECT_EQ(style.imagLineStyle, automatic_line);
  style.setSymbolReal("automatic");
  EXPECT_EQ(style.realSymbol, automatic_symbol);
  style.setSymbolReal("");
  EXPECT_EQ(style.realSymbol, automatic_symbol);

  // None of these lies in 1 to 5, and both widths end at 1. The upper end, 5, is accepted below.
  for (int width : {0, 6, -1}) {
    style.setRealLineWidth(width);
    style.setImagLineWidth(width);
  }
  EXPECT_EQ(style.realLineWidth, 1);
  EXPECT_EQ(style.imagLineWidth, 1);
  style.setRealLineWidth(5);
  EXPECT_EQ(style.realLineWidth, 5);

  // Valid codes are 0 to 7 for line styles and 0 to 10 for symbols. One past the end or below zero
  // gives an empty text instead of a failure.
  EXPECT_EQ(line_style_type_to_string(8), "");
  EXPECT_EQ(line_style_type_to_string(-1), "");
  EXPECT_EQ(symbol_type_to_string(11), "");
  EXPECT_EQ(symbol_type_to_string(up_triangles), "up triangles");
  // The index wraps round a short list. Line styles repeat after four, so 5 lands on position 1,
  // code 3, dotted. Symbols repeat after eight, so 8 lands on position 0, code 1, crosses.
  EXPECT_EQ(get_line_style_from_list(5), dotted_line);
  EXPECT_EQ(get_symbol_from_list(8), crosses);
  std::vector<int> lines, symbols;
  for (unsigned n = 0; n < 8; ++n) lines.push_back(get_line_style_from_list(n));
  for (unsigned n = 0; n < 9; ++n) symbols.push_back(get_symbol_from_list(n));
  // Only styles that draw a line take part in the cycle, and only codes 1 to 8 among symbols, so
  // an automatically styled curve never becomes invisible, a histogram or "automatic".
  EXPECT_EQ(lines, (std::vector<int>{0, 3, 4, 5, 0, 3, 4, 5}));
  EXPECT_EQ(symbols, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));

  // The old entry must vanish: seven names and not eight show that the list is replaced, not
  // extended. With the flag set, "automatic" is added at the end.
  std::vector<std::string> names{"left over"};
  style.getLineStylesAsStrings(names, false);
  EXPECT_EQ(names.size(), 7u);
  style.getLineStylesAsStrings(names, true);
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(names.back(), "automatic");
  style.getSymbolsAsStrings(names, false);
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(names.back(), "histogram");
  style.getSymbolsAsStrings(names, true);
  EXPECT_EQ(names.size(), 11u);
  wxCurveStyle::getDigitalDataAsStrings(names);
  EXPECT_EQ(names, (std::vector<std::string>{"hexadecimal", "decimal", "binary", "octal", "hexadecimal with base",
                                             "decimal with base", "binary with base", "octal with base"}));
}

TEST(wxCurveStyleTest, LinesPensAndPartCopies) {
  struct row {
    line_style_type style;
    bool drawsLine;
    oxDrawContext::ox_line_style pen;
  };
  // Four styles draw a connecting line. The others report false, yet their pen is still valid and
  // falls back to solid.
  const row rows[] = {
      {solid_line, true, oxDrawContext::line_solid},        {no_line, false, oxDrawContext::line_solid},
      {data_points, false, oxDrawContext::line_solid},      {dotted_line, true, oxDrawContext::line_dotted},
      {dashed_line, true, oxDrawContext::line_long_dashed}, {short_dashed_line, true, oxDrawContext::line_short_dashed},
      {histogram_line, false, oxDrawContext::line_solid},   {automatic_line, false, oxDrawContext::line_solid}};
  for (const row& r : rows) {
    wxCurveStyle style;
    // Only the imaginary part is set. A getter that looked at the real part by mistake would see
    // the default solid line and fail on the rows that draw none.
    style.imagLineStyle = r.style;
    style.imagColour = 0x123456;
    style.imagLineWidth = 3;
    EXPECT_EQ(style.checkDrawImagLine(), r.drawsLine) << r.style;
    const oxDrawContext::cOxPen pen = style.getImagPen();
    EXPECT_EQ(pen.lineStyle, r.pen) << r.style;
    EXPECT_EQ(pen.colour, 0x123456u);
    EXPECT_EQ(pen.width, 3);
    EXPECT_EQ(pen.extraWidth, 0u);
  }

  wxCurveStyle source;
  source.realLineWidth = 0;  // out of range, as a hand-made style may hold
  source.realLineStyle = dashed_line;
  source.realSymbol = diamonds;
  source.realColour = 0x0000FF;
  source.imagLineWidth = 4;
  source.imagLineStyle = data_points;
  source.imagSymbol = circles;
  wxCurveStyle target;
  target.imagLineWidth = 2;
  // Line style and symbol cross over to the other part. The colour is never copied, and a source
  // width of 0 is skipped, so the target keeps its own 2.
  target.copyRealToImagStyle(source);
  EXPECT_EQ(target.imagLineWidth, 2);
  EXPECT_EQ(target.imagLineStyle, dashed_line);
  EXPECT_EQ(target.imagSymbol, diamonds);
  EXPECT_EQ(target.imagColour, 0x808080u);
  target.copyImagToRealStyle(source);
  EXPECT_EQ(target.realLineWidth, 4);
  EXPECT_EQ(target.realLineStyle, data_points);
  EXPECT_EQ(target.realSymbol, circles);
  // The width 0 is skipped again, so the 4 from the previous copy remains while line style and
  // symbol are replaced.
  target.copyRealStyle(source);
  EXPECT_EQ(target.realLineWidth, 4);
  EXPECT_EQ(target.realLineStyle, dashed_line);
  EXPECT_EQ(target.realColour, 0x808080u);
}

// The sub-menu's entries as (id, label, checked, enabled).
struct menuItem {
  long id;
  std::string label;
  bool checked, enabled;
  bool operator==(const menuItem&) const = default;
};

// Flattens a sub-menu for comparison. The check inside does not abort, since GoogleTest's fatal
// assertions can be used only in functions returning void.
std::vector<menuItem> styleMenuItems(const ox3::cOxMenuEntry& menu) {
  std::vector<menuItem> items;
  for (const ox3::cOxMenuEntry& item : menu.items) {
    EXPECT_EQ(item.type, ox3::oxMenuEntry::check_item);
    items.push_back({item.id, item.label, item.checked, item.enabled});
  }
  return items;
}

TEST(wxCurveStyleTest, StyleMenusFollowTheCurveKind) {
  using namespace ox3;
  const cCurvePlotDataType complexType("v", curvePlotProperties::data_double_complex, curvePlotDataType::volt);
  const cCurvePlotDataType busType("bus", curvePlotProperties::data_type(62), curvePlotDataType::undefined_unit, 8);
  const cCurvePlotDataType bitType("bit", curvePlotProperties::data_type(61), curvePlotDataType::undefined_unit, 1);
  cCurvePlotVariable complexCurve(nullptr, &complexType, "v(out)");
  cCurvePlotVariable bus(nullptr, &busType, "d[7:0]");
  cCurvePlotVariable bit(nullptr, &bitType, "clk");

  wxCurveStyle style;
  style.realLineWidth = 3;
  style.imagLineWidth = 5;
  style.realSymbol = histogram_symbol;
  style.imagSymbol = circles;
  style.realLineStyle = dashed_line;
  style.imagLineStyle = histogram_line;

  cOxMenuEntry parent;
  // A complex curve gets two sub-menus per call, real before imaginary, hence six after three
  // calls.
  style.appendLineWidthMenu(100, parent, complexCurve);
  style.appendSymbolMenu(200, parent, complexCurve);
  style.appendLineStyleMenu(300, parent, complexCurve);
  ASSERT_EQ(parent.items.size(), 6u);
  const char* labels[] = {"Line Width",    "Line Width (imag)", "Symbol",
                          "Symbol (imag)", "Line Style",        "Line Style (imag)"};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(parent.items[k].label, labels[k]);
    EXPECT_EQ(parent.items[k].type, oxMenuEntry::sub_menu);
    EXPECT_EQ(parent.items[k].id, 0);
  }
  std::vector<menuItem> widths;
  // Imaginary widths use ids 110 to 114, an offset of 10 from the base although only five widths
  // exist. Width 5 is the checked one.
  for (int k = 1; k <= 5; ++k) widths.push_back({109L + k, std::to_string(k), k == 5, true});
  EXPECT_EQ(styleMenuItems(parent.items[1]), widths);
  // An id is base plus code, and the imaginary part follows after the ten symbols: 200 + 9 is the
  // real histogram, 210 + 2 the imaginary circles.
  EXPECT_EQ(styleMenuItems(parent.items[2])[9], (menuItem{209, "histogram", true, true}));
  EXPECT_EQ(styleMenuItems(parent.items[3]).size(), 10u);
  EXPECT_EQ(styleMenuItems(parent.items[3])[2], (menuItem{212, "circles", true, true}));
  const auto imagLines = styleMenuItems(parent.items[5]);
  ASSERT_EQ(imagLines.size(), 7u);
  // Seven line styles per part, so the imaginary ones start at 300 + 7 and end with histogram,
  // code 6, at 313. "automatic" is not offered in the menu.
  EXPECT_EQ(imagLines.front().id, 307);
  EXPECT_EQ(imagLines.back(), (menuItem{313, "histogram", true, true}));

  // A bus offers no symbol and no line style; a one-bit curve refuses
  // histograms; the single-part builders keep the plain label.
  cOxMenuEntry digital;
  style.appendSymbolMenu(10, digital, false, bus);
  style.appendLineStyleMenu(20, digital, true, bus);
  style.appendSymbolMenu(40, digital, bit);
  ASSERT_EQ(digital.items.size(), 3u);
  EXPECT_EQ(digital.items[1].label, "Line Style");
  // The check mark sits on the first entry, code 0, whatever the style holds; here it holds
  // histogram and circles.
  for (const menuItem& item : styleMenuItems(digital.items[0])) {
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(item.checked, item.id == 10) << item.label;
  }
  for (const menuItem& item : styleMenuItems(digital.items[1])) {
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(item.checked, item.id == 20) << item.label;
  }
  // Disabling an entry does not move the check mark: the style's real symbol is histogram, so
  // entry 40 + 9 is checked although it cannot be chosen.
  for (const menuItem& item : styleMenuItems(digital.items[2])) {
    EXPECT_EQ(item.enabled, item.id != 49) << item.label;
    EXPECT_EQ(item.checked, item.id == 49) << item.label;
  }
}

}  // namespace
