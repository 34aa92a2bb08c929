/*
 * Pins the colour arithmetic, colour text, XPM colour reading, key translation and version parsing
 * of one base class, mostly through exact numbers. Colours are 32-bit values with red in the
 * lowest byte, then green, blue and alpha, and the expected constants rest on that layout. The XPM
 * and key tests also check against a second source: GdkPixbuf's loader for the colours and key
 * presses sent through the X server for the keys. Many outputs are preset to odd values, so that a
 * result which was not written, or was written on failure, shows up.
 */
#include "gui/framework/cOxGuiBase.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cOxGuiBase;
using namespace oxSystemSettings;

TEST(cOxGuiBaseColours, ComposeSplitAndMix) {
  const cOxGuiBase base;
  // Each channel is cut to its low 8 bits, so 0x1FF gives 0xFF and does not spill into green.
  EXPECT_EQ(cOxGuiBase::composeColour(0x1FF, 0, 0), 0x000000FFu);
  EXPECT_EQ(cOxGuiBase::composeColour(1, 2, 3, 4), 0x04030201u);
  int a, r, g, b;
  cOxGuiBase::decomposeColour(0x80402010u, a, r, g, b);
  EXPECT_EQ(std::vector<int>({a, r, g, b}), std::vector<int>({0x80, 0x10, 0x20, 0x40}));
  // Red and blue change places and the top byte is dropped: 0xAA112233 becomes 0x00332211.
  EXPECT_EQ(cOxGuiBase::inverseRGB(0xAA112233u), 0x00332211u);

  // Without a weight the mix is half and half and the fraction is cut: 255 * 0.5 = 127.5 gives
  // 0x7F. The weight is the share of the second colour, so 0.0 returns the first one and 0.2 gives
  // 255 * 0.2 = 51 = 0x33.
  EXPECT_EQ(cOxGuiBase::mixColours(0x000000FF, 0x0000FF00), 0x00007F7Fu);
  EXPECT_EQ(cOxGuiBase::mixColours(0x00123456, 0x00FFFFFF, 0.0), 0x00123456u);
  EXPECT_EQ(cOxGuiBase::mixColours(0x00000000, 0x000000FF, 0.2), 0x00000033u);
  EXPECT_EQ(cOxGuiBase::mixColoursWithAlpha(0x00000000, 0x00FFFFFF, 255), 0x00FFFFFFu);
  // The second colour's own alpha scales its share: 0x80 is 128 of 255, so white over black lands
  // near 128. The tolerance of 1 leaves room for rounding.
  const unsigned half = cOxGuiBase::mixColoursWithAlpha(0x00000000, 0x80FFFFFF, 255);
  EXPECT_NEAR(int(half & 0xFF), 128, 1);
  EXPECT_EQ(cOxGuiBase::mixColoursIntWeight(0, 0, 0, 255, 255, 255, 128), 0x007F7F7Fu);

  // The step is added to each channel and clamped to 0..255: blue 0xF0 + 20 = 260 stops at 0xFF,
  // while red 0x08 becomes 0x1C. With -20, red and green stop at 0 and blue falls to 0xDC.
  // multiplyColour below does not clamp: 0x80 * 2 = 256 leaves 0 in the byte.
  EXPECT_EQ(base.modifyColor(0x00F01008, 20), 0x00FF241Cu);
  EXPECT_EQ(base.modifyColor(0x00F01008, -20), 0x00DC0000u);
  EXPECT_EQ(base.multiplyColour(0x00800080, 2.0), 0x00000000u);  // wraps
  EXPECT_EQ(base.convertColorToGrey(0x00FFFFFF, 0x00000000), 0x007F7F7Fu);
  unsigned char cr = 30, cg = 60, cb = 90;
  // Grey is the plain channel average mixed halfway with the last argument: (30 + 60 + 90) / 3 =
  // 60, and half of that towards 0 is 30 = 0x1E. This overload also writes the grey back into its
  // three channel arguments.
  EXPECT_EQ(base.convertColorToGrey(cr, cg, cb, 0x00000000u), 0x001E1E1Eu);
  EXPECT_EQ(cr, 30);
  EXPECT_EQ(cb, 30);
  EXPECT_DOUBLE_EQ(cOxGuiBase::getColourContrast(0x00FFFFFF, 0), 765.0);
}

TEST(cOxGuiBaseColours, TextsBothWays) {
  const cOxGuiBase base;
  // Text has red first, the reverse of the number's byte order, so 0x000080FF reads "ff8000". Each
  // channel keeps its leading zero.
  EXPECT_EQ(base.colourToString(0x000080FF), "ff8000");
  EXPECT_EQ(base.colourToString(0x000F0F0F), "0f0f0f");
  EXPECT_EQ(base.colourToString(0), "000000");
  // A successful parse sets alpha to 0xFF, ignores text after six hex digits and takes colour
  // names in either case. A failed one must leave the caller's value alone, which is why the
  // failing rows expect the preset 7.
  struct Case {
    const char* text;
    bool ok;
    unsigned colour;
  } cases[] = {{"#ff8000", true, 0xFF0080FF},  {"#FF8000xyz", true, 0xFF0080FF}, {"#FF80", false, 7},
               {"Blue", true, 0xFFFF0000},     {"RED", true, 0xFF0000FF},        {"green", true, 0xFF00FF00},
               {"#zzzzzz", false, 7},          {"", false, 7},                   {"purple", false, 7}};
  for (const Case& c : cases) {
    unsigned colour = 7;
    EXPECT_EQ(cOxGuiBase::parseColourString(colour, c.text), c.ok) << c.text;
    EXPECT_EQ(colour, c.colour) << c.text;
  }
}

// The colour map is read twice, once by GdkPixbuf's own XPM loader.
TEST(cOxGuiBaseXpm, ColourMapAgreesWithPixbufLoader) {
  // The header gives width, height, number of colours and characters per pixel. The single pixel
  // row uses each key once, so pixel x shows the colour of keys[x].
  static const char* const xpm[] = {"4 1 4 1", "a c #FF8000", "b c None", "d c #102030", "e c #A0B0C0",
                                    "abde"};
  const cOxGuiBase base;
  std::map<std::string, unsigned> colours;
  long long w = 0, h = 0, n = 0, cpp = 0;
  ASSERT_TRUE(base.parseXpmColorMap(xpm, false, 0, colours, w, h, n, cpp, false));
  EXPECT_EQ(std::vector<long long>({w, h, n, cpp}), std::vector<long long>({4, 1, 4, 1}));
  // A "None" colour gets no map entry, although the reported colour count still includes it.
  EXPECT_EQ(colours.count("b"), 0u);

  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(xpm));
  ASSERT_NE(pixbuf, nullptr);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const char keys[] = {'a', 'b', 'd', 'e'};
  for (int x = 0; x < 4; ++x) {
    const guchar* p = pixels + x * channels;
    // For "None" the loader adds an alpha channel and makes the pixel fully transparent, so there
    // is no colour to compare.
    if (keys[x] == 'b') {
      ASSERT_EQ(channels, 4);
      EXPECT_EQ(p[3], 0);
      continue;
    }
    EXPECT_EQ(colours[std::string(1, keys[x])], cOxGuiBase::composeColour(p[0], p[1], p[2])) << keys[x];
  }
  g_object_unref(pixbuf);

  std::map<std::string, unsigned> swapped;
  // The last argument swaps red and blue in the stored value: #FF8000 is 0x000080FF without it and
  // 0x00FF8000 with it.
  ASSERT_TRUE(base.parseXpmColorMap(xpm, false, 0, swapped, w, h, n, cpp, true));
  EXPECT_EQ(swapped["a"], 0x00FF8000u);
  std::map<std::string, unsigned> grey;
  ASSERT_TRUE(base.parseXpmColorMap(xpm, true, 0x00000000, grey, w, h, n, cpp, false));
  EXPECT_EQ(grey["a"], base.convertColorToGrey(0x000080FF, 0));
}

TEST(cOxGuiBaseXpm, BadLinesStopTheReading) {
  const cOxGuiBase base;
  long long w = 0, h = 0, n = 0, cpp = 0;
  // Only "#" values and "None" are read as colours here; the word "red" fails its line and ends
  // the reading.
  static const char* const colourWord[] = {"1 1 2 1", "a c #FF0000", "c c red", "a"};
  std::map<std::string, unsigned> colours;
  EXPECT_FALSE(base.parseXpmColorMap(colourWord, false, 0, colours, w, h, n, cpp, false));
  EXPECT_EQ(colours.size(), 1u);  // the line before the bad one stays
  EXPECT_EQ(colours["a"], 0x000000FFu);

  static const char* const otherVisual[] = {"1 1 1 1", "a m #FFFFFF", "a"};
  EXPECT_FALSE(base.parseXpmColorMap(otherVisual, false, 0, colours, w, h, n, cpp, false));
  static const char* const shortValues[] = {"1 1 x 1", "a c #FFFFFF", "a"};
  EXPECT_FALSE(base.parseXpmColorMap(shortValues, false, 0, colours, w, h, n, cpp, false));
  static const char* const noDigits[] = {"1 1 1 1", "a c #", "a"};
  EXPECT_FALSE(base.parseXpmColorMap(noDigits, false, 0, colours, w, h, n, cpp, false));
  // With two characters per pixel the whole pair is the map key.
  static const char* const twoChars[] = {"1 1 2 2", "ab c #010203", "xy c #010203", "ab"};
  std::map<std::string, unsigned> two;
  EXPECT_TRUE(base.parseXpmColorMap(twoChars, false, 0, two, w, h, n, cpp, false));
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two["ab"], 0x00030201u);
}

// In the state mask 1 is Shift, 4 is Control and 8 is Alt, so 9 is Shift with Alt. Letters keep
// their text under a modifier, while named keys return empty text; Control+space is still
// key_space. X reports Shift+Tab as ISO_Left_Tab, which therefore maps to key_shift_tab even with
// state 0.
TEST(cOxGuiBaseKeys, KeyValuesAndModifiers) {
  struct Case {
    unsigned key, state;
    key_code_type code;
    const char* text;
  } cases[] = {{GDK_Tab, 1, key_shift_tab, ""},     {GDK_Tab, 0, key_tab, ""},
               {GDK_ISO_Left_Tab, 0, key_shift_tab, ""}, {GDK_x, 4, key_control, "x"},
               {GDK_x, 0, key_character, "x"},       {GDK_X, 1, key_shift, "X"},
               {GDK_a, 9, key_shift_alt, "a"},       {GDK_a, 8, key_alt, "a"},
               {GDK_F3, 1, key_shift_f3, ""},        {GDK_KP_F3, 0, key_f3, ""},
               {GDK_Delete, 0, key_delete, ""},      {GDK_Escape, 0, key_escape, ""},
               {GDK_Page_Down, 0, key_page_down, ""}, {GDK_Left, 0, key_left, ""},
               {GDK_Up, 0, key_up, ""},              {GDK_space, 4, key_space, ""}};
  for (const Case& c : cases) {
    // No row expects key_end or "stale", so a row passes only if both outputs were written.
    key_code_type code = key_end;
    std::string text = "stale";
    cOxGuiBase::computeKeyString(c.key, c.state, code, text);
    EXPECT_EQ(code, c.code) << c.key;
    EXPECT_EQ(text, c.text) << c.key;
  }
  EXPECT_TRUE(cOxGuiBase::isAsciiCharacter('\t'));
  EXPECT_FALSE(cOxGuiBase::isAsciiCharacter(127));
}

struct KeyCapture {
  std::vector<std::pair<key_code_type, std::string>> keys;
};

// Returning TRUE ends the handling of the event, so GTK's own key bindings do not act on it.
gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  key_code_type code;
  std::string text;
  cOxGuiBase::computeKeyString(event, code, text);
  static_cast<KeyCapture*>(data)->keys.emplace_back(code, text);
  return TRUE;
}

// Real key presses through the X server reach the translation.
TEST(cOxGuiBaseKeys, SimulatedKeyPresses) {
  OX_REQUIRE_DISPLAY();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  KeyCapture capture;
  g_signal_connect(window, "key-press-event", G_CALLBACK(onKeyPress), &capture);
  gtk_widget_show(window);
  ox3::test::gtkTestDrain();
  ASSERT_TRUE(gdk_test_simulate_key(window->window, -1, -1, GDK_x, GDK_CONTROL_MASK, GDK_KEY_PRESS));
  ASSERT_TRUE(gdk_test_simulate_key(window->window, -1, -1, GDK_Return, GdkModifierType(0), GDK_KEY_PRESS));
  // The wait is bounded and the iteration does not block, so a lost key press fails the count
  // below instead of hanging the test.
  for (int i = 0; i < 100 && capture.keys.size() < 2; ++i) {
    gdk_flush();
    gtk_main_iteration_do(FALSE);
    g_usleep(1000);
  }
  gtk_widget_destroy(window);
  ox3::test::gtkTestDrain();
  ASSERT_EQ(capture.keys.size(), 2u);
  EXPECT_EQ(capture.keys[0], std::make_pair(key_control, std::string("x")));
  EXPECT_EQ(capture.keys[1], std::make_pair(key_return, std::string()));
  EXPECT_EQ(cOxGuiBase::get32col(nullptr), 0u);
}

TEST(cOxGuiBaseEnvironment, GdkColoursAndVersions) {
  GdkColor colour{};
  colour.pixel = 77;
  // GdkColor channels have 16 bits: 0x40 is stored as 0x4000, not 0x4040, and the way back takes
  // the high byte. The pixel field belongs to the caller and stays.
  cOxGuiBase::initGtkCol(colour, 0x00C08040);
  EXPECT_EQ(colour.red, 0x4000);
  EXPECT_EQ(colour.blue, 0xC000);
  EXPECT_EQ(colour.pixel, 77u);
  EXPECT_EQ(cOxGuiBase::get32col(colour), 0x00C08040u);

  int major = 9, minor = 9, patch = 9;
  cOxGuiBase::getVersion("2.10.4", major, minor, patch);
  EXPECT_EQ(std::vector<int>({major, minor, patch}), std::vector<int>({2, 10, 4}));
  // Fewer than three parts reset all outputs to 0. In a three-part text, a part that is no number
  // counts as 0 and "#1F" is read as hexadecimal 31.
  cOxGuiBase::getVersion("2.10", major, minor, patch);
  EXPECT_EQ(std::vector<int>({major, minor, patch}), std::vector<int>({0, 0, 0}));
  cOxGuiBase::getVersion("3.x.#1F", major, minor, patch);
  EXPECT_EQ(std::vector<int>({major, minor, patch}), std::vector<int>({3, 0, 31}));
  EXPECT_EQ(cOxGuiBase::getCurrentLocale(), "");
}

}  // namespace
