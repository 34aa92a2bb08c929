/*
 * Checks how icon ids, font glyphs and XPM data become pixbufs, byte by byte in RGBA. The first
 * tests take the stores alone: pixel buffers kept by id and colour, and the registry that maps an
 * id to a glyph. The next two render glyphs with FreeType and compare or cut them. The last ones
 * put everything together through a root that combines the stores, where a registered glyph takes
 * the place of the built-in image.
 */
#include "gui/backend/gtkOxBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gui/backend/gtkOxBitmapMemory.h"
#include "gui/widgets/cApplicationRoot.h"
#include "gui/widgets/cOxPredefinedBitmaps.h"

namespace {

using applicationRoot::cGlyphIcons;
using applicationRoot::cMemoryForPredefinedBitmaps;

// Tests that use this font assert that its face was loaded, so they fail where the file is not
// installed.
constexpr const char* dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What the bitmap code needs of the application root.
struct cRoot : cApplicationRoot, cMemoryForPredefinedBitmaps, cGlyphIcons {};

// One FreeType face of a real font, released with the fixture.
class cFace {
 public:
  // A constructor cannot return an error; a failure leaves face_ null, which the tests check
  // through face().
  cFace() {
    if (FT_Init_FreeType(&library_) == 0) FT_New_Face(library_, dejaVuSans, 0, &face_);
  }
  // The face goes first, because FT_Done_FreeType also releases the faces of its library and a
  // later FT_Done_Face would touch freed memory.
  ~cFace() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FT_Face face() const { return face_; }
  // The rendered bitmap of a character as copyGlyphIcon asks for it.
  const FT_Bitmap& render(double size, unsigned code) {
    // Sizes are 26.6 fixed point, so 7 points become 448. The zero height and zero vertical
    // resolution take over the other value, giving 100 dpi both ways. The returned bitmap lives in
    // the face's glyph slot and lasts only until the next glyph is loaded.
    FT_Set_Char_Size(face_, FT_F26Dot6(size * 64), 0, 100, 0);
    FT_Load_Glyph(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_BITMAP);
    FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL);
    return face_->glyph->bitmap;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Rows are packed without padding at four bytes a pixel: in an image 16 wide, pixel (2, 1) starts
// at byte 4 * 18 = 72.
const unsigned char* pixelAt(const std::vector<unsigned char>& image, int width, int x, int y) {
  return image.data() + 4 * (y * width + x);
}

// References are held across later lookups, so the store must not move its entries when it grows.
// Ids 7 and 3 make two entries; the disabled buffer of 7 is kept apart and does not add to that
// count.
TEST(gtkOxBitmapMemory, LookupsAppendOnMissAndKeepTheirBuffers) {
  cMemoryForPredefinedBitmaps memory;
  applicationRoot::cPixelBuffer& first = memory.findStoredBitmap(7);
  EXPECT_EQ(first.length(), 0u);
  EXPECT_EQ(&memory.findStoredBitmap(7), &first);
  EXPECT_NE(&memory.findStoredDisabledBitmap(7), &first);
  memory.findStoredBitmap(3);
  EXPECT_EQ(memory.getNumberOfStoredBitmaps(), 2u);
  EXPECT_EQ(&memory.findStoredBitmap(7), &first);  // still the first entry after appending

  applicationRoot::cPixelBuffer& redOne = memory.findStoredBitmap(10, 0xFF0000);
  applicationRoot::cPixelBuffer& greenOne = memory.findStoredBitmap(10, 0x00FF00);
  EXPECT_NE(&redOne, &greenOne);
  EXPECT_EQ(memory.getNumberOfRecolouredMemories(), 2u);
  EXPECT_EQ(&memory.findStoredBitmap(10, 0xFF0000), &redOne);
  EXPECT_EQ(memory.getNumberOfStoredBitmaps(), 2u);  // nested memories keep their own lists
}

// An id beyond the end and an empty entry both return false but treat the outputs differently. Id
// 5 in the empty registry leaves them alone, while id 50, inside the range once 95 is inserted,
// overwrites them with code 0xFFFFFFFF and size 0.
TEST(gtkOxBitmapGlyphIcons, RegistryGrowsWithEmptyEntries) {
  cFace font;
  ASSERT_NE(font.face(), nullptr);
  cGlyphIcons glyphs;
  EXPECT_FALSE(glyphs.checkUsesGlyphIcon(0));
  FT_Face face = nullptr;
  double size = -1;
  unsigned code = 1, colour = 1;
  int dx = 1, dy = 1;
  EXPECT_FALSE(glyphs.findGlyphIcon(5, face, size, code, colour, dx, dy));
  EXPECT_EQ(size, -1.0);  // untouched
  EXPECT_EQ(code, 1u);

  // Inserting at 95 fills up everything below it, so the registry then holds the ids 0 to 95.
  glyphs.insertGlyphIcon(95, font.face(), 9.5, 'H', 0x123456, 2, -1);
  EXPECT_EQ(glyphs.getNumberOfGlyphIcons(), 96u);
  EXPECT_TRUE(glyphs.checkUsesGlyphIcon(95));
  EXPECT_FALSE(glyphs.checkUsesGlyphIcon(94));
  EXPECT_FALSE(glyphs.checkUsesGlyphIcon(96));
  EXPECT_FALSE(glyphs.findGlyphIcon(50, face, size, code, colour, dx, dy));
  EXPECT_EQ(code, 0xFFFFFFFFu);
  EXPECT_EQ(size, 0.0);
  EXPECT_TRUE(glyphs.findGlyphIcon(95, face, size, code, colour, dx, dy));
  EXPECT_EQ(face, font.face());
  EXPECT_EQ(size, 9.5);
  EXPECT_EQ(code, unsigned('H'));
  EXPECT_EQ(colour, 0x123456u);
  EXPECT_EQ(dx, 2);
  EXPECT_EQ(dy, -1);
}

// FreeType rows may be padded, so a row starts at y * pitch and not at y * width; mixing the two
// would slant the glyph.
TEST(gtkOxBitmapGlyphIcons, GlyphIsCentredColouredAndIndexedByItsPitch) {
  cFace font;
  ASSERT_NE(font.face(), nullptr);
  const unsigned code = 'W';
  const FT_Bitmap& reference = font.render(7, code);
  const int cols = int(reference.width), rows = int(reference.rows), pitch = reference.pitch;
  ASSERT_LT(cols, 16);
  ASSERT_LT(rows, 16);
  ASSERT_GT(rows, 2);
  // Copied now, because copyGlyphIcon() below renders with the same face and thereby replaces the
  // bitmap the reference points to.
  const std::vector<unsigned char> coverage(reference.buffer, reference.buffer + rows * pitch);

  std::vector<unsigned char> image(16 * 16 * 4, 0);
  ASSERT_TRUE(gtkOxBitmap::copyGlyphIcon(image.data(), 16, 16, font.face(), 7, code, 15545102, 0, 0));
  // Whole-number centring: a glyph 11 columns wide starts at column (16 - 11) / 2 = 2. Coverage
  // goes into alpha alone, while every pixel of the glyph's box has the full colour.
  const int left = (16 - cols) / 2, top = (16 - rows) / 2;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const unsigned char* p = pixelAt(image, 16, x, y);
      const bool inside = x >= left && x < left + cols && y >= top && y < top + rows;
      const unsigned char expected = inside ? coverage[(y - top) * pitch + (x - left)] : 0;
      ASSERT_EQ(p[3], expected) << x << "," << y << " pitch " << pitch << " width " << cols;
      if (inside) {
        EXPECT_EQ(p[0], 237);  // 15545102 is 0xED330E, read as 0xRRGGBB
        EXPECT_EQ(p[1], 51);
        EXPECT_EQ(p[2], 14);
      }
    }
}

TEST(gtkOxBitmapGlyphIcons, GlyphShiftedPastTheEdgesIsCutNotWrapped) {
  cFace font;
  ASSERT_NE(font.face(), nullptr);
  const FT_Bitmap& reference = font.render(8, 'H');
  const int cols = int(reference.width);
  ASSERT_GT(cols, 4);
  std::vector<unsigned char> image(16 * 16 * 4, 0);
  // For 8 columns the shift is 16 - 4 - 4 = 8, so the centred glyph moves from column 4 to column
  // 12 and columns 16 to 19 fall off. Wrapped, they would turn up in columns 0 to 3, within the
  // range that must stay blank.
  const int shift = 16 - (16 - cols) / 2 - cols / 2;  // the right half of the glyph lies beyond column 15
  EXPECT_TRUE(gtkOxBitmap::copyGlyphIcon(image.data(), 16, 16, font.face(), 8, 'H', 0xFFFFFF, shift, 2));
  int written = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const unsigned char alpha = pixelAt(image, 16, x, y)[3];
      if (x < 16 - cols) {
        EXPECT_EQ(alpha, 0) << x << "," << y;  // nothing wrapped to the left columns
      }
      written += alpha != 0;
    }
  EXPECT_GT(written, 0);

  std::vector<unsigned char> tiny(16 * 16 * 4, 0);
  EXPECT_FALSE(gtkOxBitmap::copyGlyphIcon(tiny.data(), 16, 16, font.face(), 0.5, 'H', 0, 0, 0));
  EXPECT_FALSE(gtkOxBitmap::copyGlyphIcon(tiny.data(), 16, 16, nullptr, 8, 'H', 0, 0, 0));
}

// Expected pixels come straight from cOxPredefinedBitmaps, independent of the pixbuf path. Two
// bitmaps of one id point to the same memory even though their colour arguments differ, so that
// colour plays no part for an enabled icon. The root is declared first and therefore outlives the
// bitmaps that use its memory.
TEST(gtkOxBitmap, PredefinedIdsShareTheRootsPixelMemory) {
  cRoot root;
  const cOxPredefinedBitmaps icons;
  int w = 0, h = 0;
  const unsigned char* source = nullptr;
  std::vector<unsigned> actions;
  icons.getImage(4, w, h, &source, actions);
  ASSERT_NE(source, nullptr);
  std::vector<unsigned char> expected(size_t(w) * h * 4);
  icons.copyData(4, expected.data(), nullptr, root.getSystemColor(oxSystemSettings::col_icon), true);

  gtkOxBitmap a, b;
  a.createFromBitmapId(root, 4, false, 0xFFFFFF);
  b.createFromBitmapId(root, 4, false, 0);
  ASSERT_NE(a.getPixbuf(), nullptr);
  EXPECT_EQ(gdk_pixbuf_get_pixels(a.getPixbuf()), gdk_pixbuf_get_pixels(b.getPixbuf()));
  EXPECT_EQ(gdk_pixbuf_get_width(a.getPixbuf()), w);
  EXPECT_EQ(gdk_pixbuf_get_rowstride(a.getPixbuf()), 4 * w);
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(a.getPixbuf()));
  EXPECT_EQ(std::memcmp(gdk_pixbuf_get_pixels(a.getPixbuf()), expected.data(), expected.size()), 0);

  // Disabled without glyph: every pixel the grey of itself and the colour.
  gtkOxBitmap disabled;
  disabled.createFromBitmapId(root, 4, true, 0x202020);
  const unsigned char* grey = gdk_pixbuf_get_pixels(disabled.getPixbuf());
  EXPECT_NE(grey, gdk_pixbuf_get_pixels(a.getPixbuf()));
  for (size_t i = 0; i < expected.size(); i += 4) {
    // The grey is the mean of the pixel's three channels and the colour's three. A white pixel
    // with 0x20 gives (765 + 96) / 6 = 143, rounded down; alpha is kept.
    const int level = (expected[i] + expected[i + 1] + expected[i + 2] + 3 * 0x20) / 6;
    ASSERT_EQ(grey[i], level);
    ASSERT_EQ(grey[i + 2], level);
    ASSERT_EQ(grey[i + 3], expected[i + 3]);
  }

  gtkOxBitmap recoloured;
  recoloured.createFromBitmapIdChangeColors(root, 4, 0x0000FF, 99);
  std::vector<unsigned char> changed(expected.size());
  icons.copyDataChangeColors(4, changed.data(), nullptr, 0x0000FF, true);
  EXPECT_EQ(std::memcmp(gdk_pixbuf_get_pixels(recoloured.getPixbuf()), changed.data(), changed.size()), 0);
  EXPECT_EQ(root.getNumberOfRecolouredMemories(), 1u);

  gtkOxBitmap none;
  none.createFromBitmapId(root, 0xFFFF, false, 0);  // no image: nothing changes
  EXPECT_EQ(none.getPixbuf(), nullptr);
}

// Colour is compared only where alpha is not zero. The glyph takes over the size of the built-in
// image, so w and h also fit the fallback comparison at the end.
TEST(gtkOxBitmap, GlyphIconsReplaceTheImageAndFallBackWhenTooSmall) {
  cFace font;
  ASSERT_NE(font.face(), nullptr);
  cRoot root;
  root.insertGlyphIcon(4, font.face(), 9, 'O', 0x00FF00, 0, 0);
  gtkOxBitmap bitmap;
  bitmap.createFromBitmapId(root, 4, false, 0);
  const int w = gdk_pixbuf_get_width(bitmap.getPixbuf()), h = gdk_pixbuf_get_height(bitmap.getPixbuf());
  const unsigned char* p = gdk_pixbuf_get_pixels(bitmap.getPixbuf());
  int opaque = 0;
  for (int i = 0; i < w * h; ++i)
    if (p[4 * i + 3] != 0) {
      ++opaque;
      ASSERT_EQ(p[4 * i], 0);
      ASSERT_EQ(p[4 * i + 1], 0xFF);
    }
  EXPECT_GT(opaque, 8);

  gtkOxBitmap disabled;
  // The glyph's own green does not enter the grey; if it did, the level would be (255 + 765) / 6 =
  // 170.
  disabled.createFromBitmapId(root, 4, true, 0xFFFFFF);  // glyph in 255 x 3 / 6 = 127
  p = gdk_pixbuf_get_pixels(disabled.getPixbuf());
  for (int i = 0; i < w * h; ++i)
    if (p[4 * i + 3] != 0) {
      ASSERT_EQ(p[4 * i], 0x7F);
      ASSERT_EQ(p[4 * i + 2], 0x7F);
    }

  root.insertGlyphIcon(4, font.face(), 0.5, 'O', 0x00FF00, 0, 0);  // too small: the built-in image
  // The same root has already drawn id 4 from the glyph, so this also shows that a new
  // registration takes effect on the next create.
  bitmap.createFromBitmapId(root, 4, false, 0);
  std::vector<unsigned char> expected(size_t(w) * h * 4);
  cOxPredefinedBitmaps().copyData(4, expected.data(), nullptr, root.getSystemColor(oxSystemSettings::col_icon),
                                  true);
  EXPECT_EQ(std::memcmp(gdk_pixbuf_get_pixels(bitmap.getPixbuf()), expected.data(), expected.size()), 0);
}

// The header "3 2 2 1" means three columns, two rows, two colours and one character a pixel. Row
// "x x" gives a red pixel at bytes 0 to 3 and a transparent one whose alpha is byte 7.
TEST(gtkOxBitmap, XpmDataAndEmptyBitmaps) {
  const char* const xpm[] = {"3 2 2 1", "  c None", "x c #FF0000", "x x", " x "};
  gtkOxBitmap image(xpm);
  ASSERT_NE(image.getPixbuf(), nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(image.getPixbuf()), 3);
  const unsigned char* p = gdk_pixbuf_get_pixels(image.getPixbuf());
  EXPECT_EQ(p[0], 0xFF);
  EXPECT_EQ(p[3], 0xFF);
  EXPECT_EQ(p[7], 0);  // None is transparent

  cApplicationRoot root;
  const char* const broken[] = {"x"};
  // Data that cannot be parsed drops the earlier picture instead of keeping it.
  image.createFromXpmData(root, broken, true, 0);
  EXPECT_EQ(image.getPixbuf(), nullptr);

  gtkOxBitmap canvas;
  canvas.createBitmap(20, 10);
  GdkPixbuf* first = canvas.getPixbuf();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(gdk_pixbuf_get_has_alpha(first));
  // Asking for the same size again keeps the pixbuf, so pointers to it stay good; one column more
  // yields a pixbuf of the new width.
  canvas.createBitmap(20, 10);
  EXPECT_EQ(canvas.getPixbuf(), first);
  canvas.createBitmap(21, 10);
  EXPECT_EQ(canvas.getWidth(), 21);
  EXPECT_EQ(gdk_pixbuf_get_width(canvas.getPixbuf()), 21);
}

}  // namespace
