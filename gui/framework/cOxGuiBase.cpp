/*
 * Implements the colour arithmetic, the colour and XPM parsing, the key translation and the
 * version splitting of the GUI helper base. Colour functions take a word apart with the redOf
 * family, work on plain ints and put the result together again through composeColour, which cuts
 * to 8 bits and does not limit. The parsers share hexValue and report bad input by returning
 * false. Nothing is kept between calls, so no order of calls is needed.
 */
#include "gui/framework/cOxGuiBase.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/localeNumbers.h"
#include "base/text/cOxString.h"

namespace ox3 {

namespace {

int redOf(unsigned c) { return c & 0xFF; }
int greenOf(unsigned c) { return (c >> 8) & 0xFF; }
int blueOf(unsigned c) { return (c >> 16) & 0xFF; }
int alphaOf(unsigned c) { return (c >> 24) & 0xFF; }

int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Gives -1 for a non-hex character, the terminating zero included, which is what ends the pair
// loop in parseXpmColorMap at the end of a string.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one unsigned decimal number after blanks; false when none follows.
bool readUnsigned(const char*& p, long long& value) {
  while (isBlank(*p)) ++p;
  // On failure value keeps what it held, and p has moved past the blanks only.
  if (*p < '0' || *p > '9') return false;
  long long v = 0;
  while (*p >= '0' && *p <= '9') {
    // Once v reaches 2^40 further digits are skipped but still consumed, so a very long number
    // cannot overflow and p still ends up behind it.
    if (v < (1LL << 40)) v = v * 10 + (*p - '0');
    ++p;
  }
  value = v;
  return true;
}

}  // namespace

unsigned cOxGuiBase::composeColour(int r, int g, int b) {
  // Red 255, green 128 and blue 0 give 0x000080FF. Out-of-range values wrap: 256 becomes 0 and -1
  // becomes 255.
  return (unsigned(r) & 0xFF) | ((unsigned(g) & 0xFF) << 8) | ((unsigned(b) & 0xFF) << 16);
}

unsigned cOxGuiBase::composeColour(int r, int g, int b, int a) {
  return composeColour(r, g, b) | ((unsigned(a) & 0xFF) << 24);
}

unsigned cOxGuiBase::colourFromRgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  return composeColour(r, g, b, a);
}

void cOxGuiBase::decomposeColour(unsigned c, int& r, int& g, int& b) {
  r = redOf(c);
  g = greenOf(c);
  b = blueOf(c);
}

void cOxGuiBase::decomposeColour(unsigned c, int& a, int& r, int& g, int& b) {
  a = alphaOf(c);
  decomposeColour(c, r, g, b);
}

void cOxGuiBase::decomposeColour(unsigned c, double& a, double& r, double& g, double& b) {
  a = alphaOf(c) / 255.0;
  r = redOf(c) / 255.0;
  g = greenOf(c) / 255.0;
  b = blueOf(c) / 255.0;
}

// Handing blue over as red does the swap: 0x112233 becomes 0x332211. A second call restores the
// channels but not the alpha.
unsigned cOxGuiBase::inverseRGB(unsigned c) { return composeColour(blueOf(c), greenOf(c), redOf(c)); }

unsigned cOxGuiBase::mixColours(unsigned a, unsigned b) {
  return composeColour((redOf(a) + redOf(b)) / 2, (greenOf(a) + greenOf(b)) / 2, (blueOf(a) + blueOf(b)) / 2);
}

unsigned cOxGuiBase::mixColours(unsigned a, unsigned b, double x) {
  // With x = 0.25, channels 100 and 200 give 125. An x outside 0 ... 1 extrapolates, and
  // composeColour then wraps what leaves the byte range.
  auto mix = [x](int ca, int cb) { return int(ca * (1.0 - x) + cb * x); };
  return composeColour(mix(redOf(a), redOf(b)), mix(greenOf(a), greenOf(b)), mix(blueOf(a), blueOf(b)));
}

unsigned cOxGuiBase::mixColoursIntWeight(int r1, int g1, int b1, int r2, int g2, int b2, int w) {
  // The weights add up to 255 but the divisor is 256, so results come out slightly low: 255 mixed
  // with 255 gives 254.
  auto mix = [w](int c1, int c2) { return (c1 * (255 - w) + c2 * w) / 256; };
  return composeColour(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

unsigned cOxGuiBase::mixColoursWithAlpha(unsigned a, unsigned b, double scale) {
  // The scale is the alpha at which b fully replaces a: with scale 255 an alpha of 51 gives k =
  // 0.2, with scale 51 it gives k = 1. Alpha 0 means opaque, hence the separate case.
  const int alpha = alphaOf(b);
  double k;
  if (alpha == 0)
    k = 1.0;
  else if (scale > 0)
    k = alpha / scale;
  else
    k = alpha;
  return mixColours(a, b, k);
}

unsigned cOxGuiBase::multiplyColour(unsigned c, double x) const {
  return multiplyColour(redOf(c), greenOf(c), blueOf(c), x);
}

unsigned cOxGuiBase::multiplyColour(int r, int g, int b, double x) const {
  // The products wrap instead of saturating: 200 x 1.5 = 300 is stored as 44. modifyColor is the
  // variant that limits.
  return composeColour(int(r * x), int(g * x), int(b * x));
}

unsigned cOxGuiBase::addColourToBg(int r, int g, int b, int bgR, int bgG, int bgB, double x) {
  return composeColour(int(bgR + r * x), int(bgG + g * x), int(bgB + b * x));
}

unsigned cOxGuiBase::modifyColor(unsigned c, int delta) const {
  return composeColour(clampByte(redOf(c) + delta), clampByte(greenOf(c) + delta), clampByte(blueOf(c) + delta));
}

unsigned cOxGuiBase::convertColorToGrey(unsigned a, unsigned b) const {
  // Six bytes add up to at most 1530, so the level stays within 255. Pure red with a white partner
  // gives (255 + 765) / 6 = 170, and the multiplication copies 0xAA into the three channels.
  const unsigned level = (redOf(a) + greenOf(a) + blueOf(a) + redOf(b) + greenOf(b) + blueOf(b)) / 6;
  return level * 0x010101u;
}

unsigned cOxGuiBase::convertColorToGrey(unsigned char& r, unsigned char& g, unsigned char& b, unsigned c) const {
  return convertColorToGrey(r, g, b, redOf(c), greenOf(c), blueOf(c));
}

unsigned cOxGuiBase::convertColorToGrey(unsigned char& r, unsigned char& g, unsigned char& b, int r2, int g2,
                                        int b2) const {
  // The division binds tighter than the mask. The mask is needed because r2, g2 and b2 are plain
  // ints and may lie outside the byte range.
  const unsigned level = unsigned(r + g + b + r2 + g2 + b2) / 6 & 0xFF;
  r = g = b = static_cast<unsigned char>(level);
  return level * 0x010101u;
}

double cOxGuiBase::getColourContrast(unsigned a, unsigned b) {
  return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) + std::abs(blueOf(a) - blueOf(b));
}

std::string cOxGuiBase::colourToString(unsigned c) const {
  // Six digits and the terminator take seven of the eight bytes; redOf and its siblings return at
  // most 255, so no field grows beyond two digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
  return text;
}

bool cOxGuiBase::parseColourString(unsigned& c, const std::string& text) {
  if (text.empty()) return false;
  // Characters after the sixth digit are ignored. With a bad digit the text falls through to the
  // name comparison, which cannot match a leading '#', and c stays unchanged.
  if (text[0] == '#' && text.size() >= 7) {
    int channel[3];
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
      const int high = hexValue(text[1 + 2 * i]);
      const int low = hexValue(text[2 + 2 * i]);
      ok = high >= 0 && low >= 0;
      channel[i] = high * 16 + low;
    }
    if (ok) {
      // "#FF8000" gives 0xFF0080FF, as the text starts with red while the word holds red lowest.
      c = 0xFF000000u | composeColour(channel[0], channel[1], channel[2]);
      return true;
    }
  }
  std::string lower = text;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower == "red") {
    c = 0xFF0000FFu;
  } else if (lower == "green") {
    c = 0xFF00FF00u;
  } else if (lower == "blue") {
    c = 0xFFFF0000u;
  } else {
    return false;
  }
  return true;
}

bool cOxGuiBase::parseXpmColorMap(const char* const* xpm, bool grey, unsigned greyPartner,
                                  std::map<std::string, unsigned>& colours, long long& width, long long& height,
                                  long long& colourCount, long long& charsPerPixel, bool swapRedBlue) const {
  if (xpm == nullptr || xpm[0] == nullptr) return false;
  const char* p = xpm[0];
  // The four outputs are filled one after another, so a bad values line can leave the first ones
  // already changed.
  if (!readUnsigned(p, width) || !readUnsigned(p, height) || !readUnsigned(p, colourCount) ||
      !readUnsigned(p, charsPerPixel))
    return false;
  for (long long line = 1; line <= colourCount; ++line) {
    const char* text = xpm[line];
    if (text == nullptr) return false;
    std::string key;
    for (long long i = 0; i < charsPerPixel; ++i) {
      // Checking character by character stops at the end of a short line. Blanks are legal key
      // characters, so the key is taken as it stands, before any skipping of blanks.
      if (text[i] == '\0') return false;
      key.push_back(text[i]);
    }
    p = text + charsPerPixel;
    while (isBlank(*p)) ++p;
    if (*p != 'c' || !isBlank(p[1])) return false;
    ++p;
    while (isBlank(*p)) ++p;
    if (*p == '#') {
      ++p;
      unsigned v = 0;
      int pairs = 0;
      while (hexValue(p[0]) >= 0 && hexValue(p[1]) >= 0) {
        // Pairs after the fourth are read but dropped, as their shift would exceed the 32-bit
        // word. "#FF8000" gives v = 0x0080FF, which swapRedBlue turns into 0xFF8000.
        if (pairs < 4) v |= unsigned(hexValue(p[0]) * 16 + hexValue(p[1])) << (8 * pairs);
        ++pairs;
        p += 2;
      }
      if (pairs == 0) return false;
      if (swapRedBlue) v = inverseRGB(v);
      if (grey) v = convertColorToGrey(v, greyPartner);
      colours.emplace(key, v);
    } else {
      std::string word;
      while (*p != '\0' && !isBlank(*p)) word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p++))));
      // "none" is the one colour word accepted. Its key gets no map entry, so a caller recognises
      // such pixels by the failed lookup.
      if (word != "none") return false;
    }
  }
  return true;
}

void cOxGuiBase::computeKeyString(unsigned keyValue, unsigned state, oxSystemSettings::key_code_type& code,
                                  std::string& text) {
  using namespace oxSystemSettings;
  // Shift matters among the listed keys only for tab and F3. These keys return with empty text,
  // which tells a bare Control press from Control plus a character, since both give key_control.
  const bool shift = state & 1, control = state & 4, alt = state & 8;
  text.clear();
  switch (keyValue) {
    case 0x20: code = key_space; return;
    case 0xFE20: code = key_shift_tab; return;
    case 0xFF08: code = key_backspace; return;
    case 0xFF09: code = shift ? key_shift_tab : key_tab; return;
    case 0xFF0D:
    case 0xFF8D: code = key_return; return;
    case 0xFF1B: code = key_escape; return;
    case 0xFF50: code = key_home; return;
    case 0xFF51: code = key_left; return;
    case 0xFF52: code = key_up; return;
    case 0xFF53: code = key_right; return;
    case 0xFF54: code = key_down; return;
    case 0xFF55: code = key_page_up; return;
    case 0xFF56: code = key_page_down; return;
    case 0xFF57: code = key_end; return;
    case 0xFF63: code = key_insert; return;
    case 0xFF93:
    case 0xFFC0: code = shift ? key_shift_f3 : key_f3; return;
    case 0xFFE1:
    case 0xFFE2: code = key_shift; return;
    case 0xFFE3:
    case 0xFFE4: code = key_control; return;
    case 0xFFE9:
    case 0xFFEA: code = key_alt; return;
    case 0xFFFF: code = key_delete; return;
    default: break;
  }
  text.assign(1, static_cast<char>(keyValue & 0xFF));
  // The order decides which modifier is reported: Control hides the others, and Shift with Alt
  // must be tested before either alone. Key value 0x61 with state 4 gives key_control and the text
  // "a".
  if (control)
    code = key_control;
  else if (shift && alt)
    code = key_shift_alt;
  else if (shift)
    code = key_shift;
  else if (alt)
    code = key_alt;
  else
    code = key_character;
}

bool cOxGuiBase::isAsciiCharacter(char c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 32 && c <= 126); }

void cOxGuiBase::getVersion(const char* text, int& major, int& minor, int& patch) {
  major = minor = patch = 0;
  if (text == nullptr) return;
  std::vector<cOxString> parts;
  cOxString(text).splitString(parts, '.');
  // With fewer than three parts the outputs stay 0; parts beyond the third are ignored, and a part
  // that toInt rejects leaves its own output at 0.
  if (parts.size() < 3) return;
  int* outputs[3] = {&major, &minor, &patch};
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    if (parts[i].toInt(value)) *outputs[i] = value;
  }
}

bool cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator() { return localeUsesCommaDecimalSeparator(); }

}  // namespace ox3
