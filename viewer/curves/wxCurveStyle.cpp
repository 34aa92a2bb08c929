/*
 * Keeps the look of a curve, separately for its real and imaginary part: colour, line width, line
 * style and symbol. Values arrive by name or number through setters that ignore what is out of
 * range, or from storage, where bad values are replaced. They leave as pens for drawing, as lists
 * of names, and as menu entries with the current choice checked. Names, stored numbers and menu
 * ids all rest on the numeric order of the two enums, so that order and the name tables must
 * change together.
 */
#include "viewer/curves/wxCurveStyle.h"

#include "base/settings/cDataBaseSerializer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/derivedCurveFunction.h"

namespace curveStyle {

namespace {

// A name's position is the numeric value of its line_style_type. "automatic" stands last so that
// lists and menus can leave it out by stopping one entry early; the symbol table is built the same
// way.
const char* const curveStyleLineNames[] = {"solid line",  "no line",           "data points", "dotted line",
                                           "dashed line", "short dashed line", "histogram",   "automatic"};
const char* const curveStyleSymbolNames[] = {"no symbol",       "crosses",      "circles",        "rectangles",
                                             "diamonds",        "up triangles", "down triangles", "left triangles",
                                             "right triangles", "histogram",    "automatic"};
// Must equal the lengths of the tables above, since they are the bounds for reading them. The
// loops and limits further down repeat these numbers as literals.
constexpr int curveStyleLineCount = 8;
constexpr int curveStyleSymbolCount = 11;

}  // namespace

std::string line_style_type_to_string(line_style_type type) { return line_style_type_to_string(int(type)); }

// A number outside the table gives an empty string instead of a read past its end.
std::string line_style_type_to_string(int type) {
  return type >= 0 && type < curveStyleLineCount ? curveStyleLineNames[type] : "";
}

std::string symbol_type_to_string(symbol_type type) { return symbol_type_to_string(int(type)); }

std::string symbol_type_to_string(int type) {
  return type >= 0 && type < curveStyleSymbolCount ? curveStyleSymbolNames[type] : "";
}

// Cycles through the four styles that draw a line, so curves numbered in sequence stay visible: n
// = 5 gives 5 % 4 = 1, the dotted line.
line_style_type get_line_style_from_list(unsigned n) {
  static const line_style_type cycle[] = {solid_line, dotted_line, dashed_line, short_dashed_line};
  return cycle[n % 4];
}

// Yields the values 1 to 8: n = 0 gives crosses, n = 7 right triangles, and n = 8 crosses again.
// "no symbol", "histogram" and "automatic" are left out.
symbol_type get_symbol_from_list(unsigned n) { return symbol_type(n % 8 + 1); }

}  // namespace curveStyle

namespace {

// The same limits as the five entries of the width menu and the clamp used when reading from
// storage.
bool curveStyleWidthInRange(int width) { return width >= 1 && width <= 5; }

bool curveStyleComponentInRange(int c) { return c >= 0 && c <= 255; }

// Red takes the lowest byte, then green, then blue: 255, 128, 0 gives 255 + 256 * 128 = 33023.
// Each component must be 0 to 255, or it would spill into its neighbour; the setters check this
// first.
unsigned curveStyleColourWord(int red, int green, int blue) {
  return unsigned(red) + 256u * unsigned(green) + 65536u * unsigned(blue);
}

// The first value whose name equals the text; -1 when none does.
int curveStyleLineStyleByName(const std::string& name) {
  for (int k = 0; k < 8; ++k) {
    if (curveStyle::line_style_type_to_string(k) == name) return k;
  }
  return -1;
}

int curveStyleSymbolByName(const std::string& name) {
  for (int k = 0; k < 11; ++k) {
    if (curveStyle::symbol_type_to_string(k) == name) return k;
  }
  return -1;
}

// No line, data points, histogram and automatic give false.
bool curveStyleDrawsLine(curveStyle::line_style_type style) {
  return style == curveStyle::solid_line || style == curveStyle::dotted_line || style == curveStyle::dashed_line ||
         style == curveStyle::short_dashed_line;
}

// Styles without a pen pattern of their own, such as no line or data points, get a solid pen. The
// pen therefore does not tell whether a line is to be drawn; checkDrawRealLine and
// checkDrawImagLine do.
oxDrawContext::cOxPen curveStylePen(unsigned colour, int width, curveStyle::line_style_type style) {
  oxDrawContext::cOxPen pen;
  pen.colour = colour;
  pen.width = width;
  pen.extraWidth = 0;
  switch (style) {
    case curveStyle::dotted_line: pen.lineStyle = oxDrawContext::line_dotted; break;
    case curveStyle::dashed_line: pen.lineStyle = oxDrawContext::line_long_dashed; break;
    case curveStyle::short_dashed_line: pen.lineStyle = oxDrawContext::line_short_dashed; break;
    default: pen.lineStyle = oxDrawContext::line_solid; break;
  }
  return pen;
}

// The reference points into parent.items, so a caller should fill the submenu before it appends
// anything else to the parent, which may move the entries.
ox3::cOxMenuEntry& curveStyleSubMenu(ox3::cOxMenuEntry& parent, const std::string& label) {
  parent.items.emplace_back(0, ox3::oxMenuEntry::sub_menu, ox3::cOxString(label), false, true, 0u);
  return parent.items.back();
}

void curveStyleCheckEntry(ox3::cOxMenuEntry& menu, long id, const std::string& label, bool checked, bool enabled) {
  menu.items.emplace_back(id, ox3::oxMenuEntry::check_item, ox3::cOxString(label), checked, enabled, 0u);
}

// Entry k has id base + k - 1, so the menu takes base to base + 4 and width 3 is checked at base +
// 2.
void curveStyleWidthMenu(long base, ox3::cOxMenuEntry& parent, const std::string& label, int width) {
  ox3::cOxMenuEntry& menu = curveStyleSubMenu(parent, label);
  for (int k = 1; k <= 5; ++k) curveStyleCheckEntry(menu, base + k - 1, std::to_string(k), k == width, true);
}

void curveStyleSymbolMenu(long base, ox3::cOxMenuEntry& parent, const std::string& label,
                          curveStyle::symbol_type current, const ox3::cCurvePlotVariable& curve) {
  ox3::cOxMenuEntry& menu = curveStyleSubMenu(parent, label);
  const bool discrete = curve.checkIsDiscreteCurve();
  // A digital curve more than one element wide counts as a bus: its entries are all disabled and
  // "no symbol" is checked, whatever symbol the style holds. Other discrete curves lose just the
  // histogram entry.
  const bool bus = discrete && curve.checkCurveIsDigital() && curve.getVectorSize() > 1;
  // Stops before "automatic", so when that is the current symbol no entry is checked.
  for (int k = 0; k <= 9; ++k) {
    const bool checked = bus ? k == curveStyle::no_symbol : k == current;
    const bool enabled = !bus && !(discrete && k == curveStyle::histogram_symbol);
    curveStyleCheckEntry(menu, base + k, curveStyle::symbol_type_to_string(k), checked, enabled);
  }
}

void curveStyleLineStyleMenu(long base, ox3::cOxMenuEntry& parent, const std::string& label,
                             curveStyle::line_style_type current, const ox3::cCurvePlotVariable& curve) {
  ox3::cOxMenuEntry& menu = curveStyleSubMenu(parent, label);
  // For a digital curve the menu shows "solid line" as checked and disables every entry; the
  // stored style is not changed by this.
  const bool digital = curve.checkCurveIsDigital();
  const bool discrete = curve.checkIsDiscreteCurve();
  // Seven entries, ids base to base + 6; "automatic" is not offered.
  for (int k = 0; k <= 6; ++k) {
    const bool checked = digital ? k == curveStyle::solid_line : k == current;
    const bool enabled = !digital && !(discrete && k == curveStyle::histogram_line);
    curveStyleCheckEntry(menu, base + k, curveStyle::line_style_type_to_string(k), checked, enabled);
  }
}

}  // namespace

// A width outside 1 to 5 is ignored and the old one stays; it is not clamped as in
// serializedeserialize.
void wxCurveStyle::setRealLineWidth(int width) {
  if (curveStyleWidthInRange(width)) realLineWidth = width;
}

void wxCurveStyle::setImagLineWidth(int width) {
  if (curveStyleWidthInRange(width)) imagLineWidth = width;
}

// Takes the three components together or not at all: one bad component leaves the whole colour as
// it was.
void wxCurveStyle::setRealLineColour(int red, int green, int blue) {
  if (curveStyleComponentInRange(red) && curveStyleComponentInRange(green) && curveStyleComponentInRange(blue)) {
    realColour = curveStyleColourWord(red, green, blue);
  }
}

void wxCurveStyle::setImagLineColour(int red, int green, int blue) {
  if (curveStyleComponentInRange(red) && curveStyleComponentInRange(green) && curveStyleComponentInRange(blue)) {
    imagColour = curveStyleColourWord(red, green, blue);
  }
}

// The name must match the table exactly, case included. An unknown one leaves the style unchanged
// and is not reported; the other three setters by name do the same.
void wxCurveStyle::setLineStyleReal(const std::string& name) {
  const int value = curveStyleLineStyleByName(name);
  if (value >= 0) realLineStyle = curveStyle::line_style_type(value);
}

void wxCurveStyle::setLineStyleImag(const std::string& name) {
  const int value = curveStyleLineStyleByName(name);
  if (value >= 0) imagLineStyle = curveStyle::line_style_type(value);
}

void wxCurveStyle::setSymbolReal(const std::string& name) {
  const int value = curveStyleSymbolByName(name);
  if (value >= 0) realSymbol = curveStyle::symbol_type(value);
}

void wxCurveStyle::setSymbolImag(const std::string& name) {
  const int value = curveStyleSymbolByName(name);
  if (value >= 0) imagSymbol = curveStyle::symbol_type(value);
}

// Each setter checks its own value, so a command with one unusable entry still applies the rest,
// and the unusable one keeps its former setting.
void wxCurveStyle::setStyle(const wxZeruZarurereCommand& command) {
  setLineStyleReal(command.realLineStyle);
  setSymbolReal(command.realSymbol);
  setLineStyleImag(command.imagLineStyle);
  setSymbolImag(command.imagSymbol);
  setRealLineWidth(command.realLineWidth);
  setRealLineColour(command.realRed, command.realGreen, command.realBlue);
  setImagLineWidth(command.imagLineWidth);
  setImagLineColour(command.imagRed, command.imagGreen, command.imagBlue);
}

// Copies line style, symbol and width but not the colour, so the curve keeps the colour it has.
// The three copy methods below do likewise.
void wxCurveStyle::copyRealStyle(const wxCurveStyle& other) {
  realLineStyle = other.realLineStyle;
  realSymbol = other.realSymbol;
  setRealLineWidth(other.realLineWidth);
}

void wxCurveStyle::copyImagStyle(const wxCurveStyle& other) {
  imagLineStyle = other.imagLineStyle;
  imagSymbol = other.imagSymbol;
  setImagLineWidth(other.imagLineWidth);
}

// Reads real fields and writes imaginary ones, so passing the object itself is fine and makes its
// imaginary part look like its real part, apart from the colour.
void wxCurveStyle::copyRealToImagStyle(const wxCurveStyle& other) {
  imagLineStyle = other.realLineStyle;
  imagSymbol = other.realSymbol;
  setImagLineWidth(other.realLineWidth);
}

void wxCurveStyle::copyImagToRealStyle(const wxCurveStyle& other) {
  realLineStyle = other.imagLineStyle;
  realSymbol = other.imagSymbol;
  setRealLineWidth(other.imagLineWidth);
}

bool wxCurveStyle::checkDrawRealLine() const { return curveStyleDrawsLine(realLineStyle); }

bool wxCurveStyle::checkDrawImagLine() const { return curveStyleDrawsLine(imagLineStyle); }

oxDrawContext::cOxPen wxCurveStyle::getRealPen() const {
  return curveStylePen(realColour, realLineWidth, realLineStyle);
}

oxDrawContext::cOxPen wxCurveStyle::getImagPen() const {
  return curveStylePen(imagColour, imagLineWidth, imagLineStyle);
}

// Writing and reading must keep the same order: both colours, both widths, both line styles, both
// symbols. A field added to one branch alone would shift everything read after it.
void wxCurveStyle::serializedeserialize(ox3::cDataBaseSerializer& serializer) {
  if (serializer.serializing) {
    serializer.ser(realColour);
    serializer.ser(imagColour);
    serializer.ser(realLineWidth);
    serializer.ser(imagLineWidth);
    // Goes through an int array so that the enums are written as plain ints, the type the reading
    // branch expects.
    const int styles[] = {realLineStyle, imagLineStyle, realSymbol, imagSymbol};
    for (const int& value : styles) serializer.ser(value);
    return;
  }
  // Read into ints first, so that a number is checked before it becomes an enum or a width.
  int values[6] = {};
  serializer.deser(realColour);
  serializer.deser(imagColour);
  for (int& value : values) serializer.deser(value);
  // Stored widths are pulled to the nearest limit: 0 becomes 1 and 9 becomes 5.
  auto width = [](int w) { return w < 1 ? 1 : w > 5 ? 5 : w; };
  // The cast to unsigned lets one comparison catch both ends: -1 becomes a very large number and
  // falls back to the solid line, as 8 does. The symbol check below works the same way with
  // crosses as its fallback.
  auto lineStyle = [](int s) { return unsigned(s) > 7u ? curveStyle::solid_line : curveStyle::line_style_type(s); };
  auto symbol = [](int s) { return unsigned(s) > 10u ? curveStyle::crosses : curveStyle::symbol_type(s); };
  realLineWidth = width(values[0]);
  imagLineWidth = width(values[1]);
  realLineStyle = lineStyle(values[2]);
  imagLineStyle = lineStyle(values[3]);
  realSymbol = symbol(values[4]);
  imagSymbol = symbol(values[5]);
}

// Replaces the contents of names. A name's position equals its enum value, so a selected position
// can be used as the style number; without "automatic" the list is one shorter.
void wxCurveStyle::getLineStylesAsStrings(std::vector<std::string>& names, bool withAutomatic) const {
  names.clear();
  for (int k = 0; k < (withAutomatic ? 8 : 7); ++k) names.push_back(curveStyle::line_style_type_to_string(k));
}

void wxCurveStyle::getSymbolsAsStrings(std::vector<std::string>& names, bool withAutomatic) const {
  names.clear();
  for (int k = 0; k < (withAutomatic ? 11 : 10); ++k) names.push_back(curveStyle::symbol_type_to_string(k));
}

// Position k holds the name of digital data type k.
void wxCurveStyle::getDigitalDataAsStrings(std::vector<std::string>& names) {
  names.clear();
  for (int k = 0; k < 8; ++k) names.push_back(ox3::derivedCurveFunction::digital_data_type_to_string(k));
}

// The curve is not used: unlike symbols and line styles, widths are offered alike for every curve.
void wxCurveStyle::appendLineWidthMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                                       const ox3::cCurvePlotVariable&) const {
  curveStyleWidthMenu(base, parent, "Line Width", imaginary ? imagLineWidth : realLineWidth);
}

// The imaginary widths start at base + 10, so a complex curve uses base to base + 4 and base + 10
// to base + 14. Code that handles the chosen id must use the same offset.
void wxCurveStyle::appendLineWidthMenu(long base, ox3::cOxMenuEntry& parent,
                                       const ox3::cCurvePlotVariable& curve) const {
  curveStyleWidthMenu(base, parent, "Line Width", realLineWidth);
  if (curve.flagComplex()) curveStyleWidthMenu(base + 10, parent, "Line Width (imag)", imagLineWidth);
}

void wxCurveStyle::appendSymbolMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                                    const ox3::cCurvePlotVariable& curve) const {
  curveStyleSymbolMenu(base, parent, "Symbol", imaginary ? imagSymbol : realSymbol, curve);
}

// The real menu fills base to base + 9, so the imaginary one follows directly at base + 10 and a
// complex curve needs 20 free ids.
void wxCurveStyle::appendSymbolMenu(long base, ox3::cOxMenuEntry& parent, const ox3::cCurvePlotVariable& curve) const {
  curveStyleSymbolMenu(base, parent, "Symbol", realSymbol, curve);
  if (curve.flagComplex()) curveStyleSymbolMenu(base + 10, parent, "Symbol (imag)", imagSymbol, curve);
}

void wxCurveStyle::appendLineStyleMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                                       const ox3::cCurvePlotVariable& curve) const {
  curveStyleLineStyleMenu(base, parent, "Line Style", imaginary ? imagLineStyle : realLineStyle, curve);
}

// The offset is 7 here, not 10, because the line style menu has seven entries: base + 9 is entry 2
// of the imaginary menu, "data points". A complex curve takes 14 ids from base on.
void wxCurveStyle::appendLineStyleMenu(long base, ox3::cOxMenuEntry& parent,
                                       const ox3::cCurvePlotVariable& curve) const {
  curveStyleLineStyleMenu(base, parent, "Line Style", realLineStyle, curve);
  if (curve.flagComplex()) curveStyleLineStyleMenu(base + 7, parent, "Line Style (imag)", imagLineStyle, curve);
}
