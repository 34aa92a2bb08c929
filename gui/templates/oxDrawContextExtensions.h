/*
 * Layers a set of ready-made figures over any draw context given as DC, so that widgets sharing a
 * context type draw the same arrows, button symbols, borders and edit fields. The plain shapes and
 * button symbols draw with whatever pen and brush the caller has set before; the borders, resize
 * bars, background fills and edited text choose their own and leave them set afterwards. Colour
 * types become colour values through one private helper that asks the system settings at each
 * call. Solid figures pass through two private polygon helpers, one for whole and one for
 * half-pixel corners. The arrow size is the only state added to that of DC.
 */
#ifndef OX_GUI_TEMPLATES_OXDRAWCONTEXTEXTENSIONS_H
#define OX_GUI_TEMPLATES_OXDRAWCONTEXTEXTENSIONS_H

#include <algorithm>
#include <string>

#include "gui/framework/cOxSystemSettings.h"
#include "gui/framework/oxSystemSettingsTypes.h"
#include "gui/widgets/cOxPredefinedBitmaps.h"

// Input of dEditedText: a text being edited, with its selection and caret.
struct cOxEditedText {
  std::string text;
  // Selection and caret are indexes into the bytes of text. A start equal to or above the end
  // means no selection; positions beyond the text are limited when drawing.
  unsigned selectionStart = 0;
  unsigned selectionEnd = 0;  // one past the last selected character
  // Used only when the field is active and has no selection.
  unsigned caretPosition = 0;
  unsigned backgroundColour = 0;
  unsigned textColour = 0;
  unsigned selectionBackgroundColour = 0;
  unsigned selectionTextColour = 0;
  // Area filled with the background. Its y and height also set the vertical extent of the
  // selection and the caret, while their x positions are measured from textX.
  int rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
  int textX = 0, textY = 0;
  bool active = false;  // has the focus: selection or caret are drawn
};

namespace oxDrawContext {

// The fixed vocabulary of small figures every self-drawn widget paints
// with, built only from the primitives of the draw context DC:
// setDcPen(colour[, width]), setDcPenTransparent, setDcBrush(colour),
// setDcBrushTransparent, dLine and dLineNoCorrection (nothing while the
// pen is transparent), dBox, dRectangle, pushPoint, pushDoublePoint,
// dPolygon, enableAntiAliasing, dText, getDcTextExtent, initDcImpl,
// dPoint; the fields textColour and flagStartNewPolygon; and
// systemSettings() for the system colours.
//
// Integer divisions truncate toward zero, so the middle of an odd-width
// button lies left of the true centre.
template <typename DC>
class cExtensions : public DC {
 public:
  using DC::DC;

  static int getButtonSize() { return 10; }
  static int getButtonSpacing() { return 4; }
  static int getWidthCorrectionCross() { return 0; }

  // --- set-up and colours ---
  void setArrowSize(unsigned size) { arrowSize_ = size; }
  unsigned getArrowSize() const { return arrowSize_; }
  // DC is a template parameter, so its members must be reached through this->; an unqualified name
  // would not be looked up in the dependent base class.
  void setDcPenType(oxSystemSettings::color_type c) { this->setDcPen(colour(c)); }
  void setDcPenType(oxSystemSettings::color_type c, unsigned width) { this->setDcPen(colour(c), width); }
  void setDcBrushType(oxSystemSettings::color_type c) { this->setDcBrush(colour(c)); }
  // Each channel plus delta, limited to 0 ... 255.
  void setDcBrushType(oxSystemSettings::color_type c, int delta) {
    this->setDcBrush(this->systemSettings().modifyColor(colour(c), delta));
  }
  // Changes only the field, so it has to come before the dText call it is meant for.
  void setDcTextColourType(oxSystemSettings::color_type c) { this->textColour = colour(c); }
  void initWithSystemColor(oxSystemSettings::color_type c) { this->initDcImpl(colour(c), true); }
  // Keeps what the buffer holds.
  void initForTransparentWindow() { this->initDcImpl(0, false); }
  // 2 colour 18; 3, 4 colour 8 when the window background is defined, else
  // 18 without clearing (the copied parent background stays); 5 colour 24;
  // 6 the given colour; any other style does nothing.
  void initWithBackgroundColour(oxSystemSettings::bg_style style, unsigned uniform) {
    using namespace oxSystemSettings;
    // Compared as a plain number, so a value without a case of its own ends in default and leaves
    // the buffer uninitialised by this call.
    switch (unsigned(style)) {
      case bg_style_widget: initWithSystemColor(col_widget_background); break;
      case bg_style_window:
      case bg_style_window_2:
        if (this->systemSettings().getFlagWindowBackgroundDefined())
          initWithSystemColor(col_window_background);
        else
          this->initDcImpl(colour(col_widget_background), false);
        break;
      case bg_style_notebook_page: initWithSystemColor(col_notebook_page_background); break;
      case bg_style_uniform: this->initDcImpl(uniform, true); break;
      default: break;
    }
  }
  void dRectangleWithBackgroundColour(oxSystemSettings::bg_style style, unsigned uniform, int x, int y, int w, int h) {
    using namespace oxSystemSettings;
    this->setDcPenTransparent();
    // Preset with the given colour, which therefore serves bg_style_uniform and also every style
    // without a case below. This differs from initWithBackgroundColour, where an unlisted style
    // draws nothing.
    unsigned fill = uniform;
    switch (unsigned(style)) {
      case bg_style_widget: fill = colour(col_widget_background); break;
      case bg_style_window:
      case bg_style_window_2:
        // Without a defined window background the widget colour is really painted here, covering
        // what was there, whereas initWithBackgroundColour passes false to keep the contents.
        fill = colour(this->systemSettings().getFlagWindowBackgroundDefined() ? col_window_background
                                                                             : col_widget_background);
        break;
      case bg_style_notebook_page: fill = colour(col_notebook_page_background); break;
      default: break;
    }
    this->setDcBrush(fill);
    this->dRectangle(x, y, w, h);
  }
  // The context in screen coordinates: bitmaps keep them also where DC
  // mirrors the y axis (DC names its unmirrored base screen_type).
  auto& screenContext() {
    // The test must be if constexpr: the two branches return different types, and only the
    // discarded one is ignored when auto& is deduced. A DC without screen_type makes the requires
    // expression false instead of failing to compile.
    if constexpr (requires { typename DC::screen_type; })
      return static_cast<typename DC::screen_type&>(*this);
    else
      return *this;
  }
  void dImageId(unsigned id, int x, int y, unsigned background, unsigned foreground) {
    cOxPredefinedBitmaps().dImageId(screenContext(), id, x, y, false, background, foreground);
  }

  // --- lines, triangles, arrows and small shapes ---
  // Covers both end pixels.
  void dVerLine(int y1, int y2, int x) {
    // Two passes in opposite directions, each stopping one pixel short. For y1 = 0, y2 = 10 they
    // run 0 to 9 and 10 to 1, so both ends are starting points and are painted even if dLine
    // leaves out its last pixel.
    this->dLine(x, y1, x, y2 - 1);
    this->dLine(x, y2, x, y1 + 1);
  }
  void dHorLine(int x1, int x2, int y) {
    this->dLine(x1, y, x2 - 1, y);
    this->dLine(x2, y, x1 + 1, y);
  }
  // Down means towards smaller y here, as in a context whose y axis points upwards; dDiagUpLine
  // goes towards larger y.
  void dDiagDownLine(int x, int y, int s) { this->dLineNoCorrection(x, y, x + s, y - s); }
  void dDiagUpLine(int x, int y, int s) { this->dLineNoCorrection(x, y, x + s, y + s); }
  // (x, y) is the centre and s the reach to each side, so the cross spans 2 * s in both
  // directions.
  void dCross(int x, int y, int s) {
    this->dLineNoCorrection(x - s, y - s, x + s, y + s);
    this->dLineNoCorrection(x - s, y + s, x + s, y - s);
  }
  // The first corner is repeated at the end to close the outline.
  void dDiamond(int x, int y, int s) { polygon({{x - s, y}, {x, y + s}, {x + s, y}, {x, y - s}, {x - s, y}}); }
  void dPlus(int x, int y) {
    // Two bars, three pixels thick, crossing at (x + a + 1, y + a + 1). With a = 5 the horizontal
    // one covers x + 2 ... x + 10 and y + 5 ... y + 7, the vertical one the same with the axes
    // swapped.
    const int a = int(arrowSize_);
    this->dRectangle(x + 2, y + a, 2 * a - 1, 3);
    this->dRectangle(x + a, y + 2, 3, 2 * a - 1);
  }
  // An outline, not a filled shape. In this and the next three triangles each corner is the
  // starting point of exactly one line, so no corner depends on how dLine treats its end.
  void dRightTriangle(int x, int y, int s) {
    this->dLine(x - s, y + s, x + s, y);
    this->dLine(x + s, y, x - s, y - s);
    this->dLine(x - s, y - s, x - s, y + s);
  }
  void dLeftTriangle(int x, int y, int s) {
    // Moves the whole figure two pixels left, so (x, y) is not its centre.
    const int t = x - 2;
    this->dLine(t - s, y, t + s, y + s);
    this->dLine(t + s, y - s, t - s, y);
    this->dLine(t + s, y + s, t + s, y - s);
  }
  void dUpTriangle(int x, int y, int s) {
    // The tip lies at the larger y, t + s, so it points up on screen only where y grows upwards.
    // dUpArrow has its tip at the smaller y instead.
    const int t = y + 2;
    this->dLine(x, t + s, x - s, t - s);
    this->dLine(x + s, t - s, x, t + s);
    this->dLine(x - s, t - s, x + s, t - s);
  }
  void dDownTriangle(int x, int y, int s) {
    const int t = y - 2;
    this->dLine(x, t - s, x - s, t + s);
    this->dLine(x + s, t + s, x, t - s);
    this->dLine(x - s, t + s, x + s, t + s);
  }
  // The tip is at y and the base at y + s; in dDownArrow the base is at y and the tip at y + s.
  // Both thus occupy the same rows and can replace each other without moving.
  void dUpArrow(int x, int y, int s) {
    smoothPolygon({{x + 0.5 - s, y + 0.5 + s}, {x + 0.5, y + 0.5}, {x + 0.5 + s, y + 0.5 + s}});
  }
  void dDownArrow(int x, int y, int s) {
    smoothPolygon({{x + 0.5 - s, y + 0.5}, {x + 0.5, y + 0.5 + s}, {x + 0.5 + s, y + 0.5}});
  }
  void dRightArrow(int x, int y, int s) {
    // The reach is one less than s: s = 5 gives g = 4, with corners (x + 0.5, y - 4.5), (x + 4.5,
    // y - 0.5) and (x + 0.5, y + 3.5).
    const int g = s - 1;
    smoothPolygon({{x + 0.5, y - 0.5 - g}, {x + 0.5 + g, y - 0.5}, {x + 0.5, y - 0.5 + g}});
  }
  // Fills the lower right half, in coordinates with y growing downwards, of a square with side 2 *
  // g around (x + 0.5, y + 0.5).
  void dDownRightArrow(int x, int y, int s) {
    const int g = s - 1;
    smoothPolygon({{x + 0.5 - g, y + 0.5 + g}, {x + 0.5 + g, y + 0.5 + g}, {x + 0.5 + g, y + 0.5 - g}});
  }
  void dLeftArrow(int x, int y) {
    const int a = int(arrowSize_);
    polygon({{x + a, y - a}, {x, y}, {x + a, y + a}});
  }
  void dUpArrow(int x, int y) { dUpArrow(x, y, int(arrowSize_)); }
  void dDownArrow(int x, int y) { dDownArrow(x, y, int(arrowSize_)); }
  void dRightArrow(int x, int y) { dRightArrow(x, y, int(arrowSize_)); }
  // The cast comes before the subtraction; in unsigned arithmetic an arrow size below 2 would wrap
  // to a huge number.
  void dDownRightArrow(int x, int y) { dDownRightArrow(x, y, int(arrowSize_) - 2); }
  // Fixed size, independent of the arrow size. Each stroke is drawn three times, one pixel apart
  // in y, to make it thick.
  void dCheckForMenu(int x, int y) {
    this->dLine(x, y + 6, x + 3, y + 9);
    this->dLine(x, y + 5, x + 3, y + 8);
    this->dLine(x, y + 4, x + 3, y + 7);
    this->dLine(x + 3, y + 7, x + 7, y + 3);
    this->dLine(x + 3, y + 6, x + 7, y + 2);
    this->dLine(x + 3, y + 5, x + 7, y + 1);
  }
  // The top left corner pixel stays empty.
  void dOpenRectangle(int x1, int y1, int x2, int y2) {
    this->dLine(x1, y1 + 1, x1, y2);
    this->dLine(x2, y1 + 1, x2, y2);
    this->dLine(x1 + 1, y1, x2, y1);
    this->dLine(x1 + 1, y2, x2, y2);
  }
  void dOpenRectangle(int x, int y) { dOpenRectangle(x, y, x + 10, y + 10); }

  // --- button symbols inside (x1, y1) - (x2, y2) ---
  void dCloseButton(int x1, int y1, int x2, int y2) {
    // Both diagonals take their height from the width d, which keeps them at 45 degrees in a
    // button that is not square. Each is a middle line with a neighbour on either side. In the
    // square (0, 0) - (10, 10), used for the numbers below too, the first is (3, 3) - (7, 7) with
    // (2, 3) - (7, 8) and (3, 2) - (8, 7).
    const int d = x2 - x1;
    this->dLineNoCorrection(x1 + 3, y1 + 3, x2 - 3, y1 + d - 3);
    this->dLineNoCorrection(x1 + 2, y1 + 3, x2 - 3, y1 + d - 2);
    this->dLineNoCorrection(x1 + 3, y1 + 2, x2 - 2, y1 + d - 3);
    this->dLineNoCorrection(x1 + 3, y2 - 3, x2 - 3, y2 - d + 3);
    this->dLineNoCorrection(x1 + 2, y2 - 3, x2 - 3, y2 - d + 2);
    this->dLineNoCorrection(x1 + 3, y2 - 2, x2 - 2, y2 - d + 3);
  }
  void dMaximizeButton(int x1, int y1, int x2, int y2) {
    // Length of the corner brackets, a third of the width also for the vertical parts: 10 / 3 = 3.
    const int f = (x2 - x1) / 3;
    dHorLine(x1, x1 + f, y1);
    dHorLine(x2 - f, x2, y1);
    dHorLine(x1, x1 + f, y2);
    dHorLine(x2 - f, x2, y2);
    dVerLine(y1, y1 + f, x1);
    dVerLine(y2 - f, y2, x1);
    dVerLine(y1, y1 + f, x2);
    dVerLine(y2 - f, y2, x2);
  }
  void dMinimizeButton(int x1, int y1, int x2, int y2) {
    // Two overlapping boxes. Width 10 gives s = 4 and w = 6, so the lower left one starts at x = 0
    // and the upper right one at x = 4, and s + w spans the full width.
    const int s = (x2 - x1 + 2) / 3;
    const int w = int(1.5 * s);
    this->dBox(x1, y2 - s - 1, w, s);
    this->dBox(x1 + s, y1 + 1, w, s);
  }
  void dSplitTopBottomButton(int x1, int y1, int x2, int y2) {
    // The 2 taken off each half leaves a gap between the boxes: h = 3 and n = 5 put them at y = 0
    // and y = 6.
    const int h = (y2 - y1) / 2 - 2;
    const int n = (y1 + y2) / 2;
    this->dBox(x1, n + 1, x2 - x1, h);
    this->dBox(x1, y1, x2 - x1, h);
  }
  void dSplitLeftRightButton(int x1, int y1, int x2, int y2) {
    const int w = (x2 - x1) / 2 - 2;
    const int m = (x1 + x2) / 2;
    this->dBox(x1, y1, w, y2 - y1);
    this->dBox(m + 1, y1, w, y2 - y1);
  }
  void dMenuButton(int x1, int y1, int x2, int) {
    const int m = (x1 + x2) / 2;
    const int d = m - x1;
    const int r = y1 + d;
    // 2 * m - x1 - 2 is x1 + 2 mirrored at m, so the figure stays symmetric about m even when an
    // odd width has truncated m. The other symbols with a triangle use the same mirroring.
    this->dLine(x1 + 1, r - 2, 2 * m - x1 - 2, r - 2);
    polygon({{x1 + 2, r}, {m, r + d - 2}, {2 * m - x1 - 2, r}});
  }
  void dFilterButton(int x1, int y1, int x2, int y2) {
    const int m = (x1 + x2) / 2;
    const int t = y1 + 3;
    // Puts the tip as far below t as the half width m - x1 - 2, for slopes of 45 degrees: t = 3
    // and f = 6 give (2, 3), (5, 6), (8, 3). The two-pixel stem begins one pixel above the tip to
    // join it.
    const int f = m + t - x1 - 2;
    this->dLine(m - 1, y2 - 2, m - 1, f - 1);
    this->dLine(m, y2 - 2, m, f - 1);
    polygon({{x1 + 2, t}, {m, f}, {2 * m - x1 - 2, t}});
  }
  void dMoveUpButton(int x1, int y1, int x2, int y2) {
    const int m = (x1 + x2) / 2;
    // Base of the arrow head, placed so that its height equals its half width: f = 5 gives (2, 5),
    // (5, 2), (8, 5). The other three move buttons derive f in the same way along their own
    // direction.
    const int f = m + y1 - x1;
    polygon({{x1 + 2, f}, {m, y1 + 2}, {2 * m - x1 - 2, f}});
    // Four lines at m - 2 ... m + 1 form the shaft; it starts one pixel inside the head so that no
    // gap shows.
    for (int i = 0; i < 4; ++i) this->dLine(m + i - 2, f - 1, m + i - 2, y2 - 2);
  }
  void dMoveDownButton(int x1, int y1, int x2, int y2) {
    const int m = (x1 + x2) / 2;
    const int f = y2 + x1 - m;
    polygon({{x1 + 2, f}, {m, y2 - 2}, {2 * m - x1 - 2, f}});
    for (int i = 0; i < 4; ++i) this->dLine(m + i - 2, y1 + 2, m + i - 2, f + 1);
  }
  void dMoveRightButton(int x1, int y1, int x2, int y2) {
    const int n = (y1 + y2) / 2;
    const int f = x2 + y1 - n;
    for (int k = -1; k <= 1; ++k) this->dLine(x1 + 2, n + k, f, n + k);
    polygon({{f, y1 + 2}, {x2 - 2, n}, {f, 2 * n - y1 - 2}});
  }
  void dMoveLeftButton(int x1, int y1, int x2, int y2) {
    const int n = (y1 + y2) / 2;
    const int f = n + x1 - y1;
    for (int k = -1; k <= 1; ++k) this->dLine(x2 - 2, n + k, f, n + k);
    polygon({{f, y1 + 2}, {x1 + 2, n}, {f, 2 * n - y1 - 2}});
  }
  void dLegendButton(int x1, int y1, int x2, int y2) {
    // Every second row, here y = 3, 5 and 7. Each is drawn from both ends, as in dHorLine, to
    // cover x1 + 2 and x2 - 2.
    for (int y = y1 + 3; y < y2 - 2; y += 2) {
      this->dLine(x1 + 2, y, x2 - 3, y);
      this->dLine(x2 - 2, y, x1 + 3, y);
    }
  }
  // An upright pin: needle at the bottom, cross bar at g, body above it with a doubled right side.
  // dPermanentButton draws the pin lying down, with the needle to the left and the lower side
  // doubled.
  void dTemporaryButton(int x1, int y1, int x2, int y2) {
    const int m = (x1 + x2) / 2;
    const int g = y2 - 4;
    this->dLine(m, y2, m, g);
    this->dLine(x1 + 2, g, x2 - 2, g);
    this->dLine(m + 2, g, m + 2, y1);
    this->dLine(m - 2, g, m - 2, y1);
    this->dLine(m + 1, g, m + 1, y1);
    this->dLine(m - 2, y1, m + 2, y1);
  }
  void dPermanentButton(int x1, int y1, int x2, int y2) {
    const int n = (y1 + y2) / 2;
    const int g = x1 + 4;
    this->dLine(x1, n, g, n);
    this->dLine(g, y1 + 2, g, y2 - 2);
    this->dLine(g, n - 2, x2, n - 2);
    this->dLine(g, n + 1, x2, n + 1);
    this->dLine(g, n + 2, x2, n + 2);
    this->dLine(x2, n - 2, x2, n + 2);
  }
  // A forked shape on the left, and on the right a thin shaft above a handle two pixels wider,
  // meeting at the middle height n.
  void dToolButton(int x1, int y1, int x2, int y2) {
    const int n = (y1 + y2) / 2;
    const int f = y2 - 2;
    this->dLine(x1 + 3, y1 + 4, x1 + 3, f);
    this->dLine(x1 + 2, y1 + 2, x1 + 2, y1 + 4);
    this->dLine(x1 + 4, y1 + 2, x1 + 4, y1 + 4);
    this->dLine(x2 - 3, n, x2 - 3, y1 + 2);
    this->dLine(x2 - 4, f, x2 - 4, n);
    this->dLine(x2 - 2, f, x2 - 2, n);
    this->dLine(x2 - 3, f, x2 - 2, f);
  }
  void dOkButton(int x1, int y1, int x2, int y2) {
    const int m = (x1 + x2) / 2;
    const int n = (y1 + y2) / 2;
    // Three neighbouring lines for the short leg, then three for the long one. The middle leg
    // lines meet at the bottom: (1, 6) - (5, 10) and (5, 10) - (8, 2).
    this->dLine(x1 + 1, n + 1, m, y2);
    this->dLine(x1 + 2, n + 1, m + 1, y2);
    this->dLine(x1 + 2, n, m + 1, y2 - 1);
    this->dLine(m, y2, x2 - 2, y1 + 2);
    this->dLine(m, y2 - 1, x2 - 3, y1 + 2);
    this->dLine(m - 1, y2 - 1, x2 - 3, y1 + 1);
  }

  // --- borders and grips ---
  void drawWindowBorder(int x, int y, int w, int h, unsigned c) {
    this->setDcPen(c);
    this->dBox(x, y, w - 1, h - 1);
  }
  void drawWindowBorder(int x, int y, int w, int h) {
    drawWindowBorder(x, y, w, h, colour(oxSystemSettings::col_dark_shade));
  }
  template <typename Widget>
  void drawBorderAroundWidget(Widget* widget, int x, int y, int w, int h) {
    // The pointer serves only as a condition here; the frame follows the numbers passed in, and
    // lies outside the given area.
    if (widget == nullptr) return;
    setDcPenType(oxSystemSettings::col_dark_shade);
    this->dLine(x - 1, y - 1, x + w + 1, y - 1);
    this->dLine(x - 1, y - 1, x - 1, y + h + 1);
    this->dLine(x + w + 1, y - 1, x + w + 1, y + h + 1);
    this->dLine(x - 1, y + h + 1, x + w + 1, y + h + 1);
  }
  template <typename Widget>
  void drawBorderAroundWidget(Widget* widget) {
    if (widget == nullptr) return;
    int x, y, w, h;
    widget->getWidgetPositionAndSize(x, y, w, h);
    drawBorderAroundWidget(widget, x, y, w, h);
  }
  // The four corner pixels stay empty.
  void dTkBorder(int x, int y, int w, int h) {
    setDcPenType(oxSystemSettings::col_tk_dark_edge);
    this->dLine(x + 1, y + h - 1, x + w - 1, y + h - 1);
    this->dLine(x + w - 1, y + 1, x + w - 1, y + h - 1);
    this->dLine(x, y + 1, x, y + h - 1);
    this->dLine(x + 1, y, x + w - 1, y);
  }
  void dTkInvertedBorder(int x, int y, int w, int h, unsigned c1, unsigned c2) {
    // The order decides the shared corners: the left and top lines come second, so the bottom left
    // and top right pixels end up in c2.
    this->setDcPen(c1);
    this->dLine(x, y + h - 1, x + w, y + h - 1);
    this->dLine(x + w - 1, y, x + w - 1, y + h);
    this->setDcPen(c2);
    this->dLine(x, y, x, y + h);
    this->dLine(x, y, x + w, y);
  }
  // Sunken: light bottom and right, dark left and top.
  void dTkInvertedBorder(int x, int y, int w, int h) {
    dTkInvertedBorder(x, y, w, h, colour(oxSystemSettings::col_tk_light_edge), colour(oxSystemSettings::col_tk_dark_edge));
  }
  void drawVerticalResizeBar(int x, int length, int half) {
    // The bar is centred on half the length, counted from 0. Each of its three grooves is a dark
    // line with a light one just after it: length 100 gives dark at 47, 50, 53 and light at 48,
    // 51, 54.
    const int c = length / 2;
    setDcPenType(oxSystemSettings::col_dark_shade);
    for (int k : {-3, 0, 3}) this->dLine(x - half, c + k, x + half, c + k);
    setDcPenType(oxSystemSettings::col_tk_light_edge);
    for (int k : {-2, 1, 4}) this->dLine(x - half, c + k, x + half, c + k);
  }
  void drawHorizontalResizeBar(int length, int y, int half) {
    const int c = length / 2;
    setDcPenType(oxSystemSettings::col_dark_shade);
    for (int k : {-3, 0, 3}) this->dLine(c + k, y - half, c + k, y + half);
  }

  // --- edited text ---
  // Background, then the text with its selection, or the two-pixel caret
  // (after the last character when the caret lies beyond the text).
  void dEditedText(const cOxEditedText& t) {
    // Keeps the background and selection rectangles free of an outline. Pen, brush and textColour
    // are not restored on return.
    this->setDcPenTransparent();
    this->setDcBrush(t.backgroundColour);
    this->textColour = t.textColour;
    this->dRectangle(t.rectX, t.rectY, t.rectWidth, t.rectHeight);
    if (!t.active) {
      this->dText(t.text, t.textX, t.textY);
      return;
    }
    const size_t length = t.text.size();
    if (t.selectionStart < t.selectionEnd) {
      // Limiting both ends to the length keeps substr from throwing std::out_of_range. A selection
      // wholly beyond the text becomes empty at its end.
      const size_t start = std::min<size_t>(t.selectionStart, length);
      const size_t end = std::min<size_t>(t.selectionEnd, length);
      int w1 = 0, w2 = 0, h = 0;
      // Text is drawn in up to three pieces, each shifted by the widths before it. For "abcdef"
      // with selection 2 to 4 these are "ab" at textX, "cd" at textX + w1 and "ef" at textX + w1 +
      // w2. A selection from the start skips the first piece and leaves w1 at 0.
      if (start > 0) {
        const std::string before = t.text.substr(0, start);
        this->getDcTextExtent(before, w1, h);
        this->dText(before, t.textX, t.textY);
      }
      const std::string selected = t.text.substr(start, end - start);
      this->getDcTextExtent(selected, w2, h);
      this->setDcBrush(t.selectionBackgroundColour);
      this->textColour = t.selectionTextColour;
      // Has to precede the selected text, which it would otherwise cover.
      this->dRectangle(t.textX + w1, t.rectY, w2, t.rectHeight);
      this->dText(selected, t.textX + w1, t.textY);
      if (end < length) {
        this->textColour = t.textColour;
        this->dText(t.text.substr(end), t.textX + w1 + w2, t.textY);
      }
      return;
    }
    this->dText(t.text, t.textX, t.textY);
    int w = 0, h = 0;
    this->getDcTextExtent(t.text.substr(0, std::min<size_t>(t.caretPosition, length)), w, h);
    // Needed because the pen has been transparent since the start, and dLine draws nothing with
    // such a pen.
    this->setDcPen(t.textColour);
    this->dLine(t.textX + w - 1, t.rectY, t.textX + w - 1, t.rectY + t.rectHeight);
    this->dLine(t.textX + w, t.rectY, t.textX + w, t.rectY + t.rectHeight);
  }

 private:
  struct cPoint {
    int x, y;
  };
  // Floating point, since the smooth arrows have corners at half pixels. Passing such values to
  // polygon would not compile: braces forbid narrowing double to int.
  struct cDoublePoint {
    double x, y;
  };
  unsigned colour(oxSystemSettings::color_type c) { return this->systemSettings().getSystemColor(c); }
  void polygon(std::initializer_list<cPoint> points) {
    // Raised before the first point, so that the points begin a new figure rather than add to an
    // earlier one; dPolygon must come after the last.
    this->flagStartNewPolygon = true;
    for (const cPoint& p : points) this->pushPoint(p.x, p.y);
    this->dPolygon();
  }
  void smoothPolygon(std::initializer_list<cDoublePoint> points) {
    this->enableAntiAliasing(true);
    this->flagStartNewPolygon = true;
    for (const cDoublePoint& p : points) this->pushDoublePoint(p.x, p.y);
    this->dPolygon();
    // Switches smoothing off regardless of its state before the call, so later lines and polygons
    // are drawn without it.
    this->enableAntiAliasing(false);
  }

  // Used by dPlus, dLeftArrow and the arrow overloads without a size argument; the others take
  // their size from the caller.
  unsigned arrowSize_ = 5;
};

}  // namespace oxDrawContext

#endif  // OX_GUI_TEMPLATES_OXDRAWCONTEXTEXTENSIONS_H
