#include "gui/treegrid/wxTreeGridElement.h"

#include <gtest/gtest.h>

#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/treegrid/wxTreeGridColHeader.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

constexpr unsigned white = 0xFFFFFF, black = 0x000000;

// The right-most column of a surface holding a pixel other than white, -1
// when the surface is blank.
int inkRight(cairo_surface_t* surface, int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  int right = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image));
    for (int x = 0; x < width; ++x)
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF && x > right) right = x;
  }
  cairo_surface_destroy(image);
  return right;
}

// Text drawn into an off-screen bitmap of a shown header, measured with the
// header's own text extent.
class wxTreeGridElementTest : public treeGridHeaderFixture {
 public:
  static constexpr int width = 400, height = 30, x = 10, y = 20;

  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    header = new wxTreeGridColHeader(grid, *client, *geometry);
    header->resize(0, 0, 480, 30);
    show(header);
    bitmap.createBitmap(header, width, height);
  }

  // Runs draw on a white bitmap in black text with the header font; the
  // right-most inked column.
  int drawn(const std::function<void(wxTreeGridDrawContext&)>& draw) {
    {
      gtkOxMemoryDrawContext dc(*root, bitmap);
      dc.initWithColour(white);
      dc.setDcFont(geometry->headerFont);
      dc.textColour = black;
      draw(dc);
    }
    return inkRight(bitmap.getSurface(), width, height);
  }

  wxTreeGridColHeader* header = nullptr;
  gtkOxDrawableBitmap bitmap;
};

TEST_F(wxTreeGridElementTest, ALabelIsShortenedToEndBeforeItsRightLimit) {
  const std::string label = "Channel voltage setpoint";
  const int full = textWidth(*header, label);
  ASSERT_GT(full, 60);
  bool shortened = true;
  int right = drawn([&](wxTreeGridDrawContext& dc) { shortened = header->drawTruncatedText(dc, label, x, y, x + full); });
  EXPECT_FALSE(shortened) << "a label that fits exactly is drawn whole";
  EXPECT_GT(right, x + full - 4);

  const int limit = x + full / 2;
  right = drawn([&](wxTreeGridDrawContext& dc) { shortened = header->drawTruncatedText(dc, label, x, y, limit); });
  EXPECT_TRUE(shortened);
  EXPECT_LT(right, limit);
  // The longest head that fits is kept: less than one wide letter is left.
  EXPECT_GT(right, limit - textWidth(*header, "W") - 2);

  // No room for any letter: "..." alone, even past the limit.
  right = drawn([&](wxTreeGridDrawContext& dc) { shortened = header->drawTruncatedText(dc, label, x, y, x + 4); });
  EXPECT_TRUE(shortened);
  EXPECT_GE(right, x);
  EXPECT_LE(right, x + textWidth(*header, "...") + 1);

  // Characters of several bytes are never cut in two.
  const std::string unicode = "Ströme µA äöü ÄÖÜ";
  const int unicodeFull = textWidth(*header, unicode);
  for (int cut = 10; cut < unicodeFull; cut += 3) {
    right = drawn([&](wxTreeGridDrawContext& dc) { shortened = header->drawTruncatedText(dc, unicode, x, y, x + cut); });
    EXPECT_TRUE(shortened);
    EXPECT_LT(right, std::max(x + cut, x + textWidth(*header, "...") + 1));
  }
}

TEST_F(wxTreeGridElementTest, NothingIsDrawnForABlankAnEmptyLabelOrNoRoom) {
  bool result = true;
  struct {
    std::string label;
    int right;
  } cases[] = {{" ", x + 100}, {"", x + 100}, {"Voltage", x}, {"Voltage", x - 5}};
  for (const auto& c : cases) {
    const int right =
        drawn([&](wxTreeGridDrawContext& dc) { result = header->drawTruncatedText(dc, c.label, x, y, c.right); });
    EXPECT_FALSE(result) << "'" << c.label << "' to " << c.right;
    EXPECT_EQ(right, -1) << "'" << c.label << "' to " << c.right;
  }
  EXPECT_EQ(drawn([&](wxTreeGridDrawContext& dc) { header->drawTruncatedTextSimplified(dc, x, 5, " ", x + 100); }), -1);
}

TEST_F(wxTreeGridElementTest, TheCellFormCoversTheEndOfALongLabelWithDots) {
  const std::string label = "Channel voltage setpoint";
  const int full = textWidth(*header, label);
  const int limit = x + full / 2;
  // The cell clips its own paint; within it the dots replace the end.
  const int right = drawn([&](wxTreeGridDrawContext& dc) {
    dc.setDcClippingRegion(0, 0, limit, height);
    dc.setDcPen(white);
    dc.setDcBrush(white);
    header->drawTruncatedTextSimplified(dc, x, 5, label, limit);
  });
  EXPECT_LT(right, limit);
  EXPECT_GE(right, limit - 4) << "the dots end at the limit";
  const int whole = drawn([&](wxTreeGridDrawContext& dc) { header->drawTruncatedTextSimplified(dc, x, 5, label, x + full + 5); });
  EXPECT_GT(whole, x + full - 4);
}

}  // namespace
}  // namespace ox3::test
