#ifndef OX_VIEWER_CURVES_WXCURVESTYLE_H
#define OX_VIEWER_CURVES_WXCURVESTYLE_H

#include <string>
#include <vector>

#include "gui/backend/cairoOxDrawContext.h"

namespace ox3 {
class cCurvePlotVariable;
class cDataBaseSerializer;
class cOxMenuEntry;
}  // namespace ox3
class wxZeruZarurereCommand;

namespace curveStyle {

// How the points of one part of a curve are connected. "automatic" asks
// the section's style store for the next entry of the line-style cycle; a
// style that still holds it draws no line.
enum line_style_type : int {
  solid_line = 0,
  no_line = 1,
  data_points = 2,
  dotted_line = 3,
  dashed_line = 4,
  short_dashed_line = 5,
  histogram_line = 6,
  automatic_line = 7,
};

// The marker drawn at each value; "automatic" asks for the next entry of
// the symbol cycle.
enum symbol_type : int {
  no_symbol = 0,
  crosses = 1,
  circles = 2,
  rectangles = 3,
  diamonds = 4,
  up_triangles = 5,
  down_triangles = 6,
  left_triangles = 7,
  right_triangles = 8,
  histogram_symbol = 9,
  automatic_symbol = 10,
};

// "solid line" ... "automatic"; "" for any other value.
std::string line_style_type_to_string(line_style_type type);
std::string line_style_type_to_string(int type);
// "no symbol" ... "automatic"; "" for any other value.
std::string symbol_type_to_string(symbol_type type);
std::string symbol_type_to_string(int type);

// Cycles of automatic styles by a running counter: line styles solid,
// dotted, dashed, short dashed (n mod 4); symbols crosses to right
// triangles ((n mod 8) + 1), never "no symbol" or "histogram".
line_style_type get_line_style_from_list(unsigned n);
symbol_type get_symbol_from_list(unsigned n);

}  // namespace curveStyle

// The drawing style of one curve: colour, line width, line style and
// symbol of the real part (the whole curve when it is real) and of the
// imaginary part. A plain value of eight fields; the style never reads its
// colours, it hands them to the pens.
//
// Colour words: red in bits 0-7, green 8-15, blue 16-23, opacity 24-31
// (0 opaque). Setters refuse values out of range and leave the field as
// it was; no operation fails or throws.
class wxCurveStyle {
 public:
  unsigned realColour = 0x808080;
  unsigned imagColour = 0x808080;
  int realLineWidth = 1;  // pixels, 1..5
  int imagLineWidth = 1;
  curveStyle::line_style_type realLineStyle = curveStyle::solid_line;
  curveStyle::line_style_type imagLineStyle = curveStyle::solid_line;
  curveStyle::symbol_type realSymbol = curveStyle::no_symbol;
  curveStyle::symbol_type imagSymbol = curveStyle::no_symbol;

  // ---- setting one value
  // Widths outside 1..5 change nothing.
  void setRealLineWidth(int width);
  void setImagLineWidth(int width);
  // red + 256 green + 65536 blue when every component lies in 0..255;
  // otherwise nothing changes.
  void setRealLineColour(int red, int green, int blue);
  void setImagLineColour(int red, int green, int blue);
  // By exact name, case included ("automatic" too); a name that matches
  // no value, the empty one included, changes nothing.
  void setLineStyleReal(const std::string& name);
  void setLineStyleImag(const std::string& name);
  void setSymbolReal(const std::string& name);
  void setSymbolImag(const std::string& name);
  // Applies a "set_curve_style" record: names, then the real width and
  // colour, then the imaginary ones; -1 and unknown names leave a value.
  // "automatic" stays for the caller to resolve.
  void setStyle(const wxZeruZarurereCommand& command);

  // ---- copying parts: line style and symbol always, the width only when
  // the source's lies in 1..5, colours never
  void copyRealStyle(const wxCurveStyle& other);
  void copyImagStyle(const wxCurveStyle& other);
  // This imaginary part takes the other's real part.
  void copyRealToImagStyle(const wxCurveStyle& other);
  // This real part takes the other's imaginary part.
  void copyImagToRealStyle(const wxCurveStyle& other);

  // ---- drawing
  // True for solid, dotted, dashed and short dashed lines.
  bool checkDrawRealLine() const;
  bool checkDrawImagLine() const;
  // Colour and width of the part, extra width 0, pen style dots (dotted),
  // long dashes (dashed), short dashes (short dashed), else solid.
  oxDrawContext::cOxPen getRealPen() const;
  oxDrawContext::cOxPen getImagPen() const;

  // ---- stored form: the eight fields in declaration order, the colours
  // as unsigned records, the rest as signed ones, no tag or version of its
  // own. Reading takes any integer record and then brings widths into
  // 1..5, a line style above 7 (as unsigned) to 0 and a symbol above 10
  // (as unsigned) to 1; colours are taken as read.
  void serializedeserialize(ox3::cDataBaseSerializer& serializer);

  // ---- names for choices; the vector is emptied first
  // Line styles 0..6, and "automatic" when asked.
  void getLineStylesAsStrings(std::vector<std::string>& names, bool withAutomatic) const;
  // Symbols 0..9, and "automatic" when asked.
  void getSymbolsAsStrings(std::vector<std::string>& names, bool withAutomatic) const;
  // The digital representations 0..7.
  static void getDigitalDataAsStrings(std::vector<std::string>& names);

  // ---- style menus, appended as one sub-menu entry (id 0) of check
  // entries to the parent. Single part: the imaginary part when the flag
  // is set. Two parts: the real part at base and, for a complex curve, the
  // imaginary part labelled " (imag)" at base + 10 (widths, symbols) or
  // base + 7 (line styles).
  // "Line Width": "1".."5" at base..base+4.
  void appendLineWidthMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                           const ox3::cCurvePlotVariable& curve) const;
  void appendLineWidthMenu(long base, ox3::cOxMenuEntry& parent, const ox3::cCurvePlotVariable& curve) const;
  // "Symbol": symbols 0..9 at base + value; a discrete curve disables
  // "histogram"; a digital bus disables all and checks only "no symbol".
  void appendSymbolMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                        const ox3::cCurvePlotVariable& curve) const;
  void appendSymbolMenu(long base, ox3::cOxMenuEntry& parent, const ox3::cCurvePlotVariable& curve) const;
  // "Line Style": line styles 0..6 at base + value; a digital curve
  // disables all and checks only "solid line"; a discrete one disables
  // "histogram".
  void appendLineStyleMenu(long base, ox3::cOxMenuEntry& parent, bool imaginary,
                           const ox3::cCurvePlotVariable& curve) const;
  void appendLineStyleMenu(long base, ox3::cOxMenuEntry& parent, const ox3::cCurvePlotVariable& curve) const;
};

#endif  // OX_VIEWER_CURVES_WXCURVESTYLE_H
