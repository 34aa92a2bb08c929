#ifndef OX_GUI_WIDGETS_COXPREDEFINEDBITMAPS_H
#define OX_GUI_WIDGETS_COXPREDEFINEDBITMAPS_H

#include <vector>

#include "gui/framework/cOxGuiBase.h"

// The built-in icons: 144 small images compiled into the program, named by
// predefined bitmap ids 1 to 193; some ids add the choice marker (action
// 1), a small triangle in the lower right corner of a button with a menu.
// An id without image gives 1 x 1 and no pixels, and copying or drawing it
// changes nothing. No data members: make one where it is needed.
//
// Colours are words 0x00BBGGRR. Draw contexts need dPoint(x, y, colour).
class cOxPredefinedBitmaps : public ox3::cOxGuiBase {
 public:
  // The id's RGBA pixels (not premultiplied, rows from the top); actions
  // is emptied and receives 1 for a marked id.
  void getImage(unsigned id, int& width, int& height, const unsigned char** pixels,
                std::vector<unsigned>& actions) const;
  void getImageSize(unsigned id, int& width, int& height) const;

  // --- pixel buffers ---
  // With alpha: RGB into pixels and the alpha bytes apart, unchanged.
  // Without: RGBA (rgbaOrder) or BGRA into pixels, each pixel darker than
  // colour raised to it channel by channel; then the marker.
  void copyData(unsigned id, unsigned char* pixels, unsigned char* alpha, unsigned colour, bool rgbaOrder) const;
  void copyDataImpl(int width, int height, const unsigned char* data, unsigned char* pixels, unsigned char* alpha,
                    unsigned colour, bool rgbaOrder) const;
  // Pixels with red + green + blue below 100 take colour; no marker.
  void copyDataChangeColors(unsigned id, unsigned char* pixels, unsigned char* alpha, unsigned colour,
                            bool rgbaOrder) const;
  void copyDataChangeColorsImpl(int width, int height, const unsigned char* data, unsigned char* pixels,
                                unsigned char* alpha, unsigned colour, bool rgbaOrder) const;
  // The marker: opaque black, with a transparent halo.
  void copyChoice(int width, int height, unsigned char* pixels, unsigned char* alpha) const;
  void copyActions(const std::vector<unsigned>& actions, int width, int height, unsigned char* pixels,
                   unsigned char* alpha) const;
  void resetData(int width, int height, unsigned char* pixels, unsigned char* alpha) const;

  // --- drawing, pixel by pixel ---
  // The image over background (each pixel raised to foreground, or made
  // grey with it), then the marker: halo in background, fill the grey of
  // foreground.
  template <typename DC>
  void dImageId(DC& dc, unsigned id, int x, int y, bool grey, unsigned background, unsigned foreground) const;
  template <typename DC>
  void dImageData(DC& dc, int width, int height, const unsigned char* data, int x, int y, bool grey,
                  unsigned background, unsigned foreground) const;
  // Every pixel set, transparent ones light grey (192, 192, 192).
  template <typename DC>
  void dImageIdWithAlpha(DC& dc, unsigned id, int x, int y) const;
  template <typename DC>
  void dImageDataWithAlpha(DC& dc, int width, int height, const unsigned char* data, int x, int y) const;
  // Image and mask at (0, 0): the transparent mask value is maskValue when
  // invertMask, else 0, and the opaque one the other.
  template <typename DC>
  void dImageId(DC& dc, DC& mask, unsigned id, bool grey, unsigned greyTint, bool invertMask, unsigned maskValue,
                unsigned background) const;
  template <typename DC>
  void eraseDataWithMask(DC& dc, DC& mask, int width, int height, unsigned transparent, unsigned background) const;
  template <typename DC>
  void dImageDataWithMask(DC& dc, DC& mask, int width, int height, const unsigned char* data, bool grey,
                          unsigned greyTint, unsigned opaque, unsigned background) const;
  template <typename DC>
  void dChoiceDataWithMask(DC& dc, DC& mask, int width, int height, bool grey, unsigned greyTint, unsigned opaque,
                           unsigned transparent) const;
  // The marker of an image of width x height placed at (x, y).
  template <typename DC>
  void dChoiceImpl(DC& dc, int width, int height, int x, int y, unsigned outline, unsigned fill) const;
  template <typename DC>
  void dActions(DC& dc, std::vector<unsigned>& actions, int width, int height, int x, int y, bool grey,
                unsigned outline, unsigned foreground) const;

  // Calls marker(column, row) and halo(column, row) for the pixels of the
  // choice marker inside an image of width x height.
  template <typename Marker, typename Halo>
  static void forChoicePixels(int width, int height, Marker marker, Halo halo);
};

template <typename Marker, typename Halo>
void cOxPredefinedBitmaps::forChoicePixels(int width, int height, Marker marker, Halo halo) {
  auto inside = [&](int column, int row) { return column >= 0 && column < width && row >= 0 && row < height; };
  for (int k = 0; k < 4; ++k) {
    const int row = height - 1 - k;
    for (int column = width - 6 - k; column <= width - 6 + k; ++column)
      if (inside(column, row)) marker(column, row);
    for (int column : {width - 7 - k, width - 5 + k})
      if (inside(column, row)) halo(column, row);
  }
  for (int column = width - 11; column <= width - 1; ++column)
    if (inside(column, height - 5)) halo(column, height - 5);
}

template <typename DC>
void cOxPredefinedBitmaps::dImageId(DC& dc, unsigned id, int x, int y, bool grey, unsigned background,
                                    unsigned foreground) const {
  int width, height;
  const unsigned char* data = nullptr;
  std::vector<unsigned> actions;
  getImage(id, width, height, &data, actions);
  if (data == nullptr) return;
  dImageData(dc, width, height, data, x, y, grey, background, foreground);
  for (unsigned action : actions)
    if (action == 1) dChoiceImpl(dc, width, height, x, y, background, convertColorToGrey(0, foreground));
}

template <typename DC>
void cOxPredefinedBitmaps::dImageData(DC& dc, int width, int height, const unsigned char* data, int x, int y,
                                      bool grey, unsigned background, unsigned foreground) const {
  int fr, fg, fb, br, bg, bb;
  decomposeColour(foreground, fr, fg, fb);
  decomposeColour(background, br, bg, bb);
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const unsigned char* p = data + 4 * (i * width + j);
      if (p[3] == 0) continue;
      int r = p[0], g = p[1], b = p[2];
      if (grey) {
        r = g = b = (r + g + b + fr + fg + fb) / 6;
      } else {
        r = r < fr ? fr : r;
        g = g < fg ? fg : g;
        b = b < fb ? fb : b;
      }
      dc.dPoint(x + j, y + i, mixColoursIntWeight(br, bg, bb, r, g, b, p[3]));
    }
  }
}

template <typename DC>
void cOxPredefinedBitmaps::dImageIdWithAlpha(DC& dc, unsigned id, int x, int y) const {
  int width, height;
  const unsigned char* data = nullptr;
  std::vector<unsigned> actions;
  getImage(id, width, height, &data, actions);
  if (data != nullptr) dImageDataWithAlpha(dc, width, height, data, x, y);
}

template <typename DC>
void cOxPredefinedBitmaps::dImageDataWithAlpha(DC& dc, int width, int height, const unsigned char* data, int x,
                                               int y) const {
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const unsigned char* p = data + 4 * (i * width + j);
      const unsigned colour =
          p[3] == 0 ? composeColour(192, 192, 192) : mixColoursIntWeight(192, 192, 192, p[0], p[1], p[2], p[3]);
      dc.dPoint(x + j, y + i, colour);
    }
  }
}

template <typename DC>
void cOxPredefinedBitmaps::dImageId(DC& dc, DC& mask, unsigned id, bool grey, unsigned greyTint, bool invertMask,
                                    unsigned maskValue, unsigned background) const {
  int width, height;
  const unsigned char* data = nullptr;
  std::vector<unsigned> actions;
  getImage(id, width, height, &data, actions);
  if (data == nullptr) return;
  const unsigned transparent = invertMask ? maskValue : 0;
  const unsigned opaque = invertMask ? 0 : maskValue;
  eraseDataWithMask(dc, mask, width, height, transparent, background);
  dImageDataWithMask(dc, mask, width, height, data, grey, greyTint, opaque, background);
  if (!actions.empty() && actions[0] == 1)
    dChoiceDataWithMask(dc, mask, width, height, grey, greyTint, opaque, transparent);
}

template <typename DC>
void cOxPredefinedBitmaps::eraseDataWithMask(DC& dc, DC& mask, int width, int height, unsigned transparent,
                                             unsigned background) const {
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      dc.dPoint(j, i, background);
      mask.dPoint(j, i, transparent);
    }
  }
}

template <typename DC>
void cOxPredefinedBitmaps::dImageDataWithMask(DC& dc, DC& mask, int width, int height, const unsigned char* data,
                                              bool grey, unsigned greyTint, unsigned opaque,
                                              unsigned background) const {
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const unsigned char* p = data + 4 * (i * width + j);
      if (p[3] == 0) continue;
      unsigned colour = mixColours(background, composeColour(p[0], p[1], p[2]), p[3] / 255.0);
      if (grey) colour = convertColorToGrey(colour, greyTint);
      dc.dPoint(j, i, colour);
      mask.dPoint(j, i, opaque);
    }
  }
}

template <typename DC>
void cOxPredefinedBitmaps::dChoiceDataWithMask(DC& dc, DC& mask, int width, int height, bool grey,
                                               unsigned greyTint, unsigned opaque, unsigned transparent) const {
  const unsigned fill = grey ? convertColorToGrey(0, greyTint) : 0;
  forChoicePixels(
      width, height,
      [&](int column, int row) {
        dc.dPoint(column, row, fill);
        mask.dPoint(column, row, opaque);
      },
      [&](int column, int row) { mask.dPoint(column, row, transparent); });
}

template <typename DC>
void cOxPredefinedBitmaps::dChoiceImpl(DC& dc, int width, int height, int x, int y, unsigned outline,
                                       unsigned fill) const {
  forChoicePixels(
      width, height, [&](int column, int row) { dc.dPoint(x + column, y + row, fill); },
      [&](int column, int row) { dc.dPoint(x + column, y + row, outline); });
}

template <typename DC>
void cOxPredefinedBitmaps::dActions(DC& dc, std::vector<unsigned>& actions, int width, int height, int x, int y,
                                    bool grey, unsigned outline, unsigned foreground) const {
  for (unsigned action : actions)
    if (action == 1) dChoiceImpl(dc, width, height, x, y, outline, grey ? convertColorToGrey(0, foreground) : 0);
}

#endif  // OX_GUI_WIDGETS_COXPREDEFINEDBITMAPS_H
