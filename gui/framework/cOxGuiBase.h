#ifndef OX_GUI_FRAMEWORK_COXGUIBASE_H
#define OX_GUI_FRAMEWORK_COXGUIBASE_H

#include <map>
#include <string>

#include "gui/framework/oxSystemSettingsTypes.h"

// The GDK and GTK records are named, not included: the core stays free of
// toolkit headers, and only the helpers that take them need the toolkit.
typedef struct _GdkColor GdkColor;
typedef struct _GdkEventKey GdkEventKey;
typedef struct _GtkStyle GtkStyle;

namespace ox3 {

// Stateless helper base of the GUI classes: colour arithmetic, colour texts,
// XPM colour maps and key events. It holds no fields and has no virtual
// operations.
//
// A colour word is 0xAABBGGRR: red in the lowest byte. Alpha 0 counts as
// opaque everywhere; channel operations give alpha 0 unless they say so.
// "Cut" means reduced to the low 8 bits, so an overflow wraps.
class cOxGuiBase {
 public:
  // --- composing and splitting ---
  // Each value cut to 8 bits.
  static unsigned composeColour(int r, int g, int b);
  static unsigned composeColour(int r, int g, int b, int a);
  static unsigned colourFromRgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
  static void decomposeColour(unsigned c, int& r, int& g, int& b);
  // Alpha first.
  static void decomposeColour(unsigned c, int& a, int& r, int& g, int& b);
  // The four bytes divided by 255, alpha first.
  static void decomposeColour(unsigned c, double& a, double& r, double& g, double& b);
  // Red and blue swapped, alpha 0.
  static unsigned inverseRGB(unsigned c);
  // Channels become byte x 256; the pixel field is left alone.
  static void initGtkCol(GdkColor& colour, unsigned c);
  // From the high byte of each 16-bit channel; 0 for null.
  static unsigned get32col(const GdkColor* colour);
  static unsigned get32col(const GdkColor& colour) { return get32col(&colour); }

  // --- mixing (channel results truncated toward zero) ---
  static unsigned mixColours(unsigned a, unsigned b);
  // a x (1 - x) + b x x: x = 0.2 gives 80 % of a.
  static unsigned mixColours(unsigned a, unsigned b, double x);
  // (c1 x (255 - w) + c2 x w) / 256, w the weight of the second colour.
  static unsigned mixColoursIntWeight(int r1, int g1, int b1, int r2, int g2, int b2, int w);
  // k = alpha(b) / scale (1 when alpha(b) is 0, alpha(b) itself when scale
  // is not above 0), then a x (1 - k) + b x k.
  static unsigned mixColoursWithAlpha(unsigned a, unsigned b, double scale);
  unsigned multiplyColour(unsigned c, double x) const;
  unsigned multiplyColour(int r, int g, int b, double x) const;
  // Background plus c x x, cut.
  static unsigned addColourToBg(int r, int g, int b, int bgR, int bgG, int bgB, double x);
  // Each channel plus delta, limited to 0 ... 255.
  unsigned modifyColor(unsigned c, int delta) const;

  // --- grey and contrast ---
  // Level = the sum of the six colour bytes / 6; result level x 0x010101.
  unsigned convertColorToGrey(unsigned a, unsigned b) const;
  // The same level from the three channels and c, written into all three.
  unsigned convertColorToGrey(unsigned char& r, unsigned char& g, unsigned char& b, unsigned c) const;
  unsigned convertColorToGrey(unsigned char& r, unsigned char& g, unsigned char& b, int r2, int g2,
                              int b2) const;
  // |dr| + |dg| + |db|, 0 ... 765.
  static double getColourContrast(unsigned a, unsigned b);

  // --- texts ---
  // "rrggbb", lower case, without '#'.
  std::string colourToString(unsigned c) const;
  // "#rrggbb" (alpha 0xFF) or the names red, green, blue in any case; false
  // leaves c unchanged.
  static bool parseColourString(unsigned& c, const std::string& text);
  // Reads the values line and the colour lines of an XPM image. Each "#"
  // colour's hex pairs fill v from its lowest byte, so XPM red, green, blue
  // gives the colour word directly; swapRedBlue gives 0x00RRGGBB for cairo.
  // "None" keys stay out of the map; the first value of a key is kept. False
  // at the first bad line, with the entries read before it left in the map.
  bool parseXpmColorMap(const char* const* xpm, bool grey, unsigned greyPartner,
                        std::map<std::string, unsigned>& colours, long long& width, long long& height,
                        long long& colourCount, long long& charsPerPixel, bool swapRedBlue) const;

  // --- keys ---
  // Framework key code and text of a GDK key press (oxSystemSettings keys).
  static void computeKeyString(const GdkEventKey* event, oxSystemSettings::key_code_type& code,
                               std::string& text);
  // The same from a GDK key value and modifier state (bits 1 Shift, 4
  // Control, 8 Alt).
  static void computeKeyString(unsigned keyValue, unsigned state, oxSystemSettings::key_code_type& code,
                               std::string& text);
  // Tab, line feed, carriage return and 32 ... 126.
  static bool isAsciiCharacter(char c);

  // --- environment ---
  // "major.minor.patch"; all 0 unless the text has three parts.
  static void getVersion(const char* text, int& major, int& minor, int& patch);
  // True when the user's locale (as the environment names it) writes a
  // decimal comma. A locale that is named but not installed gives false.
  static bool checkIfLocaleUsesCommaDecimalSeparator();
  static std::string getCurrentLocale() { return std::string(); }
  static double getOsXVersion() { return 0.0; }
  static void pcols(GtkStyle*) {}
};

}  // namespace ox3

#endif  // OX_GUI_FRAMEWORK_COXGUIBASE_H
