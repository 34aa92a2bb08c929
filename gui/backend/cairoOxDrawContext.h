#ifndef OX_GUI_BACKEND_CAIROOXDRAWCONTEXT_H
#define OX_GUI_BACKEND_CAIROOXDRAWCONTEXT_H

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "base/cOxTmpBuffer.h"
#include "base/text/cOxString.h"
#include "base/text/cOxWideString.h"
#include "gui/framework/oxSystemSettingsTypes.h"

class cApplicationRoot;
class cOxSystemSettings;
class cairoImage;

namespace oxDrawContext {

// 0 draws no outline at all; values above 5 are solid.
enum ox_line_style : unsigned {
  line_transparent = 0,
  line_solid = 1,
  line_long_dashed = 2,
  line_short_dashed = 3,
  line_dot_dashed = 4,
  line_dotted = 5,
};

// On and off lengths in pixels, offset 0.
extern const double long_dashed[2];
extern const double short_dashed[2];
extern const double dot_dashed[4];
extern const double dotted[2];

// The directions a gradient runs in; only the first is drawn.
enum gradient_direction : unsigned { gradient_top_to_bottom = 1 };

struct cOxPen {
  unsigned colour = 0xffffff;
  int width = 1;
  unsigned extraWidth = 0;  // the cairo line width is width + extraWidth
  ox_line_style lineStyle = line_solid;
};

// Any other value is solid too.
enum brush_style : unsigned { brush_transparent = 0, brush_solid = 1 };

struct cOxBrush {
  unsigned colour = 0xffffff;
  unsigned style = brush_solid;  // a brush_style
};

}  // namespace oxDrawContext

// The drawing engine under every draw context of the GTK backend: pen,
// brush, text colour and font metrics over one owned cairo context and an
// optional borrowed Pango context. Coordinates are integer pixels, y down;
// the corrected operations add 0.5 so one-pixel lines cover one pixel row.
//
// Colours are 0xAABBGGRR; alpha byte 0 is opaque, any other a is a/255.
// Without a cairo context every drawing, clipping and font operation does
// nothing and the queries answer what is stored. Without a Pango context
// text goes through cairo's own font interface. Text metrics are cached per
// font name in the root's system settings for the whole process.
// GUI thread only; no virtual operations: the GTK contexts contain it.
class cairoOxDrawContext {
 public:
  explicit cairoOxDrawContext(cApplicationRoot& root);
  ~cairoOxDrawContext();
  cairoOxDrawContext(const cairoOxDrawContext&) = delete;
  cairoOxDrawContext& operator=(const cairoOxDrawContext&) = delete;

  // --- life cycle ---
  // Takes ownership of cr (null allowed), switches anti-aliasing off.
  void setCairoRenderer(cairo_t* cr, int width, int height);
  // Finishes the drawing early; later operations draw nothing.
  void deleteCairoRenderer();
  // Every field except pen, brush and scratch buffer back to its default;
  // an owned cairo context is released.
  void createCairoContext();
  // The context is borrowed and must outlive this one.
  void setPangoContext(PangoContext* context) { pangoContext_ = context; }
  // Metrics unknown, default font, black text; with fill the whole surface
  // in background, leaving the pen transparent and the brush background.
  void initDcImpl(unsigned background, bool fill);
  void initWithColour(unsigned background) { initDcImpl(background, true); }

  cairo_t* getCairoRenderer() const { return cr_; }
  PangoContext* getPangoContext() const { return pangoContext_; }
  // Created on first need when a Pango context exists; null otherwise. Its
  // context is the Pango context's copy with a left-to-right base: a line
  // of digits and signs reads left to right in every language, a line with
  // letters in their direction.
  PangoLayout* getPangoLayout();
  int getDcWidth() const { return width_; }
  int getDcHeight() const { return height_; }
  cApplicationRoot& applicationRoot() { return *root_; }
  cOxSystemSettings& systemSettings();

  // --- pen and brush ---
  void setDcPen(const oxDrawContext::cOxPen& pen);
  void setDcPen(unsigned colour);
  void setDcPen(unsigned colour, unsigned width);
  void setDcPen(unsigned colour, unsigned width, oxDrawContext::ox_line_style style);
  // Only the stored style changes; a dash pattern in effect stays.
  void setDcPenSolid() { pen_.lineStyle = oxDrawContext::line_solid; }
  void setDcPenTransparent() { pen_.lineStyle = oxDrawContext::line_transparent; }
  int getDcPenWidth() const { return pen_.width + int(pen_.extraWidth); }
  unsigned getDcPenColour() const { return pen_.colour; }
  const oxDrawContext::cOxPen& getDcPen() const { return pen_; }
  void setDcBrush(const oxDrawContext::cOxBrush& brush) { brush_ = brush; }
  void setDcBrush(unsigned colour) { brush_ = {colour, 1}; }
  void setDcBrushTransparent() { brush_.style = oxDrawContext::brush_transparent; }
  const oxDrawContext::cOxBrush& getDcBrush() const { return brush_; }
  void setDcBackgroundColour(unsigned) {}

  // --- shapes (sizes of any sign go to cairo as they are) ---
  void dLine(int x1, int y1, int x2, int y2);
  void dLineNoCorrection(int x1, int y1, int x2, int y2);
  // The pixel (x, y), stroked with the pen.
  void dPoint(int x, int y);
  // Replaces the pen by a solid one-pixel pen of colour.
  void dPoint(int x, int y, unsigned colour);
  void dBox(int x, int y, int w, int h);
  void dRectangle(int x, int y, int w, int h);
  void dBoxWithCross(int x, int y, int w, int h);
  // The first point after dPolygon starts a new path.
  void pushPoint(int x, int y);
  void pushDoublePoint(double x, double y);
  // With brush and pen both transparent the closed path stays in cairo.
  void dPolygon();
  void dRoundedRectangle(int x, int y, unsigned w, unsigned h, unsigned r);
  void dCircleRadius(int x, int y, int r);
  void dCircleDiameter(int x, int y, int d) { dCircleRadius(x, y, int(d * 0.5)); }
  void dArc(int, int, int, double, double) {}
  void dQuarterCircle(int, int, int, int) {}
  // Only gradient_top_to_bottom draws; the pen keeps the last colour.
  void gradientFill(int x, int y, int w, int h, unsigned from, unsigned to, unsigned direction);

  // --- clipping, surfaces and quality ---
  void setDcClippingRegion(int x, int y, int w, int h);
  void destroyDcClippingRegion();
  void dSurface(cairo_surface_t* surface, int x, int y);
  // A quarter turn clockwise (Ccw: anticlockwise); x and y are in the
  // rotated space, and the matrix ends as the identity.
  void dRotatedSurface(cairo_surface_t* surface, int x, int y);
  void dCcwRotatedSurface(cairo_surface_t* surface, int x, int y);
  void dSurfacePattern(cairo_surface_t* surface, int x, int y, int w, int h, int stepX, int stepY);
  void dBitmap(const cairoImage& image, int x, int y);
  void enableAntiAliasing(bool on);

  // --- fonts and text ---
  // Through cairo's font interface, from the cached record of the name.
  void setDcFont(const std::string& name);
  void setDcFont(oxSystemSettings::font_type type);
  void setDcFont(const oxSystemSettings::cTextMetrics& metrics);
  void setDcFont(cairo_font_face_t* face, double size);
  // Through Pango; nothing without a Pango context.
  void setFontDescription(const std::string& name, PangoFontDescription* description);
  // Nothing when the height is known; otherwise from the cache, Pango
  // (then cached) or cairo's font extents (not cached).
  void computeTextMetrics(const std::string& name, PangoFontDescription* description);
  void getDcTextHeight(int& height) const { height = textHeight_; }
  void getDcTextAscentHeight(int& ascent) const { ascent = ascent_; }
  int getDcTextDescent() const { return descent_; }

  // y is the baseline of the first line; each further line one text height
  // lower. Runs of line breaks, blanks and tabs after a line are skipped,
  // and a text that starts with a line break draws nothing.
  void dText(const std::string& text, int x, int y);
  void dText(const ox3::cOxString& text, int x, int y) { dText(static_cast<const std::string&>(text), x, y); }
  void dText(const ox3::cOxWideString& text, int x, int y) { dText(text.getStdStr(), x, y); }
  // The first length bytes, less a character they cut in two.
  void dText(const char* text, int length, int x, int y);
  void dText(const char* text, int x, int y) { dText(std::string(text == nullptr ? "" : text), x, y); }
  void getDcTextExtent(const ox3::cOxString& text, int& width, int& height) {
    getDcMultilineTextExtent(text, width, height);
  }
  // The widest line (Pango widths rounded to the nearest pixel) and the
  // number of lines times the text height.
  void getDcMultilineTextExtent(const ox3::cOxString& text, int& width, int& height);
  void getDcSingelLineTextExtent(const char* text, int length, int& width, int& height);

  unsigned textColour = 0;
  // Set by dPolygon and by the drawing vocabulary: the next pushed point
  // starts a new path.
  bool flagStartNewPolygon = false;

 protected:
  // Converts only when the colour differs from the cached one.
  void setSourceColour(unsigned colour);
  // Step 4 of every filled shape on the path already built.
  void fillAndStroke();
  void applyDash(oxDrawContext::ox_line_style style);

  ox3::cOxTmpBuffer scratch_;
  cApplicationRoot* root_;
  cairo_text_extents_t textExtents_{};
  int textHeight_ = -1;
  int ascent_ = -1;
  int descent_ = -1;
  int metricWidth_ = -1;
  int width_ = 0;
  int height_ = 0;
  cairo_t* cr_ = nullptr;
  PangoContext* pangoContext_ = nullptr;
  PangoLayout* layout_ = nullptr;
  PangoRectangle logicalRect_{};
  oxDrawContext::cOxPen pen_;
  oxDrawContext::cOxBrush brush_;
  unsigned sourceColour_ = 0x01000000;  // none given yet
  double sourceRed_ = 0, sourceGreen_ = 0, sourceBlue_ = 0, sourceAlpha_ = 0;
  double fullCircle_;
};

#endif  // OX_GUI_BACKEND_CAIROOXDRAWCONTEXT_H
