/*
 * Draws lines, shapes, text and surfaces on a cairo context handed in from outside. Pen, brush and
 * text colour are kept as members and become cairo's source just before a stroke, fill or text
 * line. Text goes through a Pango layout if a Pango context is set, else through cairo's own text
 * calls. The font setters that take a name also fill in the text height, which is the step between
 * lines, so they have to run before text of several lines. Without a cairo context nothing is
 * drawn.
 */
#include "gui/backend/cairoOxDrawContext.h"

#include <cmath>

#include "base/parsers/cParserBase.h"
#include "gui/backend/cairoImage.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxGuiBase.h"
#include "gui/widgets/cApplicationRoot.h"

namespace oxDrawContext {
// The dash arrays alternate drawn and blank lengths. Their element counts are repeated in
// applyDash and have to change together with them.
const double long_dashed[2] = {4, 8};
const double short_dashed[2] = {4, 4};
// Draws 6, skips 6, draws 2, skips 6, and so repeats every 20 units.
const double dot_dashed[4] = {6, 6, 2, 6};
const double dotted[2] = {2, 5};
}  // namespace oxDrawContext

namespace {

using ox3::cParserBaseStringIterator;

const ox3::cParserBase<cParserBaseStringIterator>& lineReader() {
  static const ox3::cParserBase<cParserBaseStringIterator> reader;
  return reader;
}

// Calls line(text, index) for every line as the text drawing reads them.
template <typename Line>
void forEachLine(const std::string& text, Line line) {
  cParserBaseStringIterator it(0, 0, text.c_str());
  const cParserBaseStringIterator end(0, text.size(), nullptr);
  std::string current;
  int index = 0;
  while (lineReader().parseLine(it, end, current)) {
    // White space behind a line is skipped before the next one is read, so empty lines and the
    // indent of later lines vanish: "a", two line feeds, two blanks and "b" give "a" with index 0
    // and "b" with index 1.
    line(current, index++);
    while (it < end && (*it == '\t' || *it == '\n' || *it == '\r' || *it == ' ')) ++it;
  }
}

// Cairo puts a context into a lasting error state at the first invalid
// UTF-8 text, after which nothing is drawn any more; a name or a system
// text in another character set is drawn as its reading instead.
std::string validUtf8(const std::string& text) { return oxShownText::text(text); }

// A layout on a Pango context of its own, the widget's in everything but
// the base direction. Pango lays a line without a strong character (a
// number, a version, a date) out in the base direction, which a widget
// takes from the language: under Hebrew or Arabic "1." would show as ".1".
// Numbers read left to right in every language, and every text here is
// placed from its left end; a line with letters of its own still takes
// their direction.
PangoLayout* newLeftToRightLayout(PangoContext* widgetContext) {
  PangoFontMap* fonts = pango_context_get_font_map(widgetContext);
  // Without a font map no separate context can be made; the layout then shares the widget's
  // context, base direction included.
  if (fonts == nullptr) return pango_layout_new(widgetContext);
  PangoContext* own = pango_font_map_create_context(fonts);
  // These settings are copied once. A later change of the widget's font or language does not reach
  // a layout that already exists.
  pango_context_set_font_description(own, pango_context_get_font_description(widgetContext));
  pango_context_set_language(own, pango_context_get_language(widgetContext));
  pango_context_set_base_gravity(own, pango_context_get_base_gravity(widgetContext));
  pango_context_set_gravity_hint(own, pango_context_get_gravity_hint(widgetContext));
  pango_cairo_context_set_resolution(own, pango_cairo_context_get_resolution(widgetContext));
  pango_cairo_context_set_font_options(own, pango_cairo_context_get_font_options(widgetContext));
  pango_context_set_base_dir(own, PANGO_DIRECTION_LTR);
  PangoLayout* layout = pango_layout_new(own);
  g_object_unref(own);  // the layout holds it
  return layout;
}

}  // namespace

cairoOxDrawContext::cairoOxDrawContext(cApplicationRoot& root) : root_(&root), fullCircle_(2 * M_PI) {}

// Releases the cairo context and the layout. The Pango context is not released here, as no
// reference to it is held.
cairoOxDrawContext::~cairoOxDrawContext() {
  deleteCairoRenderer();
  if (layout_ != nullptr) g_object_unref(layout_);
}

cOxSystemSettings& cairoOxDrawContext::systemSettings() { return *root_; }

// Takes over the caller's reference, which deleteCairoRenderer later drops; the context held
// before is released first. A new context starts with cairo's own line width, dash and font until
// the pen and font are set again.
void cairoOxDrawContext::setCairoRenderer(cairo_t* cr, int width, int height) {
  deleteCairoRenderer();
  cr_ = cr;
  // Without anti-aliasing a line through pixel centres colours whole pixels instead of blending
  // over its neighbours.
  if (cr_ != nullptr) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  width_ = width;
  height_ = height;
}

void cairoOxDrawContext::deleteCairoRenderer() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  cr_ = nullptr;
}

// Forgets both the cairo and the Pango state. The layout has to go with the Pango context it was
// built from; text falls back to cairo's calls until another Pango context is set.
void cairoOxDrawContext::createCairoContext() {
  deleteCairoRenderer();
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = nullptr;
  pangoContext_ = nullptr;
  textExtents_ = {};
  textHeight_ = ascent_ = descent_ = metricWidth_ = -1;
  width_ = height_ = 0;
  logicalRect_ = {};
  textColour = 0;
  // A colour whose top byte is 0 can't equal this value, so the next such colour, black included,
  // has its components computed afresh instead of using the zeros below.
  sourceColour_ = 0x01000000;
  sourceRed_ = sourceGreen_ = sourceBlue_ = sourceAlpha_ = 0;
  flagStartNewPolygon = false;
  fullCircle_ = 2 * M_PI;
}

void cairoOxDrawContext::initDcImpl(unsigned background, bool fill) {
  textHeight_ = ascent_ = descent_ = metricWidth_ = -1;
  setDcFont(std::string());
  textColour = 0;
  // Differs from the white set next, which makes setSourceColour compute the components instead of
  // trusting the cached ones.
  sourceColour_ = 0;
  setSourceColour(0xffffff);
  if (!fill) return;
  // With no outline, the background is a plain fill.
  setDcPenTransparent();
  setDcBrush(background);
  // The half-pixel shift in dRectangle makes this run from -0.5 to width_ + 0.5, so the centres of
  // the first and last columns both lie inside; the rows work alike.
  dRectangle(-1, -1, width_ + 1, height_ + 1);
}

PangoLayout* cairoOxDrawContext::getPangoLayout() {
  // Made at first need and then kept. A null result tells the text methods to use cairo's text
  // calls.
  if (layout_ == nullptr && pangoContext_ != nullptr) layout_ = newLeftToRightLayout(pangoContext_);
  return layout_;
}

// --- pen ---

void cairoOxDrawContext::applyDash(oxDrawContext::ox_line_style style) {
  if (cr_ == nullptr) return;
  switch (style) {
    case oxDrawContext::line_long_dashed: cairo_set_dash(cr_, oxDrawContext::long_dashed, 2, 0); break;
    case oxDrawContext::line_short_dashed: cairo_set_dash(cr_, oxDrawContext::short_dashed, 2, 0); break;
    case oxDrawContext::line_dot_dashed: cairo_set_dash(cr_, oxDrawContext::dot_dashed, 4, 0); break;
    case oxDrawContext::line_dotted: cairo_set_dash(cr_, oxDrawContext::dotted, 2, 0); break;
    // A dash count of 0 switches dashing off, which also clears the pattern of the pen before.
    default: cairo_set_dash(cr_, nullptr, 0, 0); break;
  }
}

void cairoOxDrawContext::setDcPen(const oxDrawContext::cOxPen& pen) {
  // The pen is remembered even without a context, but width and dash reach only the context that
  // is current now.
  pen_ = pen;
  if (cr_ != nullptr) cairo_set_line_width(cr_, getDcPenWidth());
  applyDash(pen_.lineStyle);
}

void cairoOxDrawContext::setDcPen(unsigned colour) { setDcPen(colour, 1, oxDrawContext::line_solid); }

void cairoOxDrawContext::setDcPen(unsigned colour, unsigned width) {
  setDcPen(colour, width, oxDrawContext::line_solid);
}

void cairoOxDrawContext::setDcPen(unsigned colour, unsigned width, oxDrawContext::ox_line_style style) {
  setDcPen(oxDrawContext::cOxPen{colour, int(width), 0, style});
}

void cairoOxDrawContext::setSourceColour(unsigned colour) {
  if (cr_ == nullptr) return;
  // The components are cached per colour. Red is in the lowest byte: 0x0080FF gives red 1.0, green
  // 128 / 255 and blue 0.
  if (colour != sourceColour_) {
    sourceColour_ = colour;
    sourceRed_ = (colour & 0xff) / 255.0;
    sourceGreen_ = ((colour >> 8) & 0xff) / 255.0;
    sourceBlue_ = ((colour >> 16) & 0xff) / 255.0;
    const unsigned alpha = colour >> 24;
    // A top byte of 0 means opaque, so plain 24-bit colours need no alpha; a fully transparent
    // colour cannot be expressed this way.
    sourceAlpha_ = alpha == 0 ? 1.0 : alpha / 255.0;
  }
  // Set even for an unchanged colour, because painting a surface replaces the context's source
  // without touching the cached colour.
  cairo_set_source_rgba(cr_, sourceRed_, sourceGreen_, sourceBlue_, sourceAlpha_);
}

// --- shapes ---

void cairoOxDrawContext::dLine(int x1, int y1, int x2, int y2) {
  if (cr_ == nullptr || pen_.lineStyle == oxDrawContext::line_transparent) return;
  setSourceColour(pen_.colour);
  // The half moves both ends to pixel centres: with a pen of width 1, y = 3 becomes 3.5 and the
  // stroke fills exactly row 3.
  cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
  cairo_line_to(cr_, x2 + 0.5, y2 + 0.5);
  cairo_stroke(cr_);
}

void cairoOxDrawContext::dLineNoCorrection(int x1, int y1, int x2, int y2) {
  if (cr_ == nullptr || pen_.lineStyle == oxDrawContext::line_transparent) return;
  setSourceColour(pen_.colour);
  // Here the ends stay on the grid lines between pixels, so a pen of width 2 along y = 3 covers
  // rows 2 and 3.
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  cairo_stroke(cr_);
}

// Through the middle of the pixel row: a stroke along the grid line y
// would fall on row y - 1 under cairo's sampling without anti-aliasing.
void cairoOxDrawContext::dPoint(int x, int y) {
  if (cr_ == nullptr || pen_.lineStyle == oxDrawContext::line_transparent) return;
  setSourceColour(pen_.colour);
  cairo_move_to(cr_, x, y + 0.5);
  cairo_line_to(cr_, x + 1, y + 0.5);
  cairo_stroke(cr_);
}

void cairoOxDrawContext::dPoint(int x, int y, unsigned colour) {
  // The pen stays changed afterwards: this colour, width 1, solid.
  setDcPen(colour);
  dPoint(x, y);
}

void cairoOxDrawContext::dBox(int x, int y, int w, int h) {
  if (cr_ == nullptr || pen_.lineStyle == oxDrawContext::line_transparent) return;
  // The outline runs through pixel centres and so touches w + 1 columns: x = 10 and w = 5 reach
  // from column 10 to column 15.
  cairo_move_to(cr_, x + 0.5, y + 0.5);
  cairo_rel_line_to(cr_, w, 0);
  cairo_rel_line_to(cr_, 0, h);
  cairo_rel_line_to(cr_, -w, 0);
  cairo_close_path(cr_);
  setSourceColour(pen_.colour);
  cairo_stroke(cr_);
}

// Paints the path the caller has built, the fill first so that the outline lies on top of its
// edge. Callers have to check cr_ beforehand.
void cairoOxDrawContext::fillAndStroke() {
  const bool brush = brush_.style != oxDrawContext::brush_transparent;
  const bool pen = pen_.lineStyle != oxDrawContext::line_transparent;
  if (brush) {
    setSourceColour(brush_.colour);
    if (pen) {
      // A plain fill would clear the path and leave the stroke nothing to draw.
      cairo_fill_preserve(cr_);
      setSourceColour(pen_.colour);
      cairo_stroke(cr_);
    } else {
      cairo_fill(cr_);
    }
  } else if (pen) {
    setSourceColour(pen_.colour);
    cairo_stroke(cr_);
  }
}

void cairoOxDrawContext::dRectangle(int x, int y, int w, int h) {
  if (cr_ == nullptr) return;
  if (brush_.style == oxDrawContext::brush_transparent) {
    // With nothing to fill only the outline is left, and dBox also handles the transparent pen.
    dBox(x, y, w, h);
    return;
  }
  cairo_move_to(cr_, x + 0.5, y + 0.5);
  cairo_rel_line_to(cr_, w, 0);
  cairo_rel_line_to(cr_, 0, h);
  cairo_rel_line_to(cr_, -w, 0);
  cairo_close_path(cr_);
  fillAndStroke();
}

void cairoOxDrawContext::dBoxWithCross(int x, int y, int w, int h) {
  if (cr_ == nullptr || pen_.lineStyle == oxDrawContext::line_transparent) return;
  setSourceColour(pen_.colour);
  cairo_move_to(cr_, x + 0.5, y + 0.5);
  cairo_rel_line_to(cr_, w, 0);
  cairo_rel_line_to(cr_, 0, h);
  cairo_rel_line_to(cr_, -w, 0);
  // The diagonals are further pieces of the same path, one from the top left corner and one from
  // the top right, so a single stroke paints everything.
  cairo_move_to(cr_, x + 0.5, y + 0.5);
  cairo_rel_line_to(cr_, w, h);
  cairo_move_to(cr_, x + w + 0.5, y + 0.5);
  cairo_rel_line_to(cr_, -w, h);
  cairo_stroke(cr_);
}

void cairoOxDrawContext::pushPoint(int x, int y) { pushDoublePoint(x, y); }

// Collects corners in cairo's current path until dPolygon paints them. Other shapes must not be
// drawn in between, since they would add to the path and use it up. The coordinates are taken as
// given, without the half-pixel shift of the rectangles.
void cairoOxDrawContext::pushDoublePoint(double x, double y) {
  if (cr_ == nullptr) return;
  if (flagStartNewPolygon) {
    cairo_move_to(cr_, x, y);
    flagStartNewPolygon = false;
  } else {
    cairo_line_to(cr_, x, y);
  }
}

void cairoOxDrawContext::dPolygon() {
  // Makes the next pushed point open a new path instead of being joined to this polygon.
  flagStartNewPolygon = true;
  if (cr_ == nullptr) return;
  cairo_close_path(cr_);
  fillAndStroke();
}

void cairoOxDrawContext::dRoundedRectangle(int x, int y, unsigned w, unsigned h, unsigned r) {
  if (cr_ == nullptr) return;
  const double left = x + 0.5, top = y + 0.5, right = left + w, bottom = top + h, radius = r;
  // Cairo's angles grow clockwise on screen because y points down. The corners follow from top
  // right round to top left, and each arc is joined to the one before by a straight edge. For x =
  // 10, w = 20 and r = 4 the path starts at 26.5.
  cairo_move_to(cr_, right - radius, top);
  cairo_arc(cr_, right - radius, top + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr_, right - radius, bottom - radius, radius, 0, M_PI / 2);
  cairo_arc(cr_, left + radius, bottom - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr_, left + radius, top + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
  fillAndStroke();
}

void cairoOxDrawContext::dCircleRadius(int x, int y, int r) {
  if (cr_ == nullptr) return;
  // Angle 0 lies at the right end of the circle; starting there keeps the arc from being joined to
  // an earlier current point.
  cairo_move_to(cr_, x + r, y);
  cairo_arc(cr_, x, y, r, 0, fullCircle_);
  fillAndStroke();
}

void cairoOxDrawContext::gradientFill(int x, int y, int w, int h, unsigned from, unsigned to, unsigned direction) {
  // Other directions draw nothing.
  if (direction != oxDrawContext::gradient_top_to_bottom) return;
  setDcPen(from);
  for (int i = 0; i < h; ++i) {
    // Row i is mixed with the fraction i / h: four rows use 0, 0.25, 0.5 and 0.75, so the full end
    // value is not reached. The pen keeps the last row's colour afterwards.
    setDcPen(ox3::cOxGuiBase::mixColours(from, to, double(i) / h));
    dLine(x, y + i, x + w, y + i);
  }
}

// --- clipping, surfaces ---

void cairoOxDrawContext::setDcClippingRegion(int x, int y, int w, int h) {
  if (cr_ == nullptr) return;
  cairo_rectangle(cr_, x, y, w, h);
  // Cairo intersects the rectangle with the clip already in force, so a second call can only
  // narrow the region. It also clears the current path.
  cairo_clip(cr_);
}

// Removes the whole clip, not just the rectangle set last; dSurfacePattern ends with this too, so
// a clip set before it has to be set again.
void cairoOxDrawContext::destroyDcClippingRegion() {
  if (cr_ != nullptr) cairo_reset_clip(cr_);
}

void cairoOxDrawContext::dSurface(cairo_surface_t* surface, int x, int y) {
  if (cr_ == nullptr || surface == nullptr) return;
  // The surface becomes the context's source, and the paint then covers the clip region, leaving
  // pixels outside the surface as they were.
  cairo_set_source_surface(cr_, surface, x, y);
  cairo_paint(cr_);
}

namespace {

// Maps (x, y) to (xy * y, yx * x), a quarter turn about the origin. The position is given in
// turned coordinates: with yx = 1 and xy = -1, a surface at (10, -30) has its corner at (30, 10)
// on the target. The identity matrix is set at the end, so an earlier transformation does not
// survive.
void paintRotated(cairo_t* cr, cairo_surface_t* surface, int x, int y, double yx, double xy) {
  cairo_matrix_t rotation;
  cairo_matrix_init(&rotation, 0, yx, xy, 0, 0, 0);
  cairo_set_matrix(cr, &rotation);
  cairo_set_source_surface(cr, surface, x, y);
  cairo_paint(cr);
  cairo_identity_matrix(cr);
}

}  // namespace

void cairoOxDrawContext::dRotatedSurface(cairo_surface_t* surface, int x, int y) {
  if (cr_ == nullptr || surface == nullptr) return;
  paintRotated(cr_, surface, x, y, 1, -1);
}

void cairoOxDrawContext::dCcwRotatedSurface(cairo_surface_t* surface, int x, int y) {
  if (cr_ == nullptr || surface == nullptr) return;
  paintRotated(cr_, surface, x, y, -1, 1);
}

void cairoOxDrawContext::dSurfacePattern(cairo_surface_t* surface, int x, int y, int w, int h, int stepX,
                                         int stepY) {
  if (cr_ == nullptr || surface == nullptr) return;
  // Tiles are drawn whole and may stick out, so the clip cuts them: with w = 10 and stepX = 4 the
  // third column starts at 8 and loses its part beyond 10.
  setDcClippingRegion(x, y, w, h);
  // A step of 0 would keep the loops from ending.
  if (stepX > 0 && stepY > 0 && w > 0 && h > 0) {
    for (int ty = y; ty < y + h; ty += stepY)
      for (int tx = x; tx < x + w; tx += stepX) dSurface(surface, tx, ty);
  }
  destroyDcClippingRegion();
}

void cairoOxDrawContext::dBitmap(const cairoImage& image, int x, int y) {
  if (cr_ == nullptr || image.getDataPtr() == nullptr || image.width() < 1 || image.height() < 1) return;
  // The surface works on the image's own words without copying them. Cairo expects colours
  // premultiplied by alpha here, which holds for decoded images because their pixels are either
  // opaque or 0.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.getDataPtr())),
                                          CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.stride());
  dSurface(surface, x, y);
  cairo_surface_destroy(surface);
}

void cairoOxDrawContext::enableAntiAliasing(bool on) {
  if (cr_ != nullptr) cairo_set_antialias(cr_, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

// --- fonts ---

void cairoOxDrawContext::setDcFont(const std::string& name) {
  textHeight_ = ascent_ = descent_ = metricWidth_ = -1;
  if (cr_ == nullptr) return;
  const oxSystemSettings::cTextMetrics& record = systemSettings().systemTextMetric(name);
  textHeight_ = record.height;
  ascent_ = record.ascent;
  descent_ = textHeight_ - ascent_;
  metricWidth_ = -1;
  setDcFont(record);
  // Has effect only if the record had no height. It must follow the font selection, since the
  // fallback measures the font now selected in the context.
  computeTextMetrics(name, nullptr);
}

void cairoOxDrawContext::setDcFont(oxSystemSettings::font_type type) {
  // Selects the face and size only; the height used as line step stays as it was.
  setDcFont(systemSettings().getSystemFont(type));
}

void cairoOxDrawContext::setDcFont(const oxSystemSettings::cTextMetrics& metrics) {
  using namespace oxSystemSettings;
  // An unselected face leaves the context's present font alone.
  if (cr_ == nullptr || metrics.styleKind == face_unselected) return;
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
  switch (metrics.styleKind) {
    case face_bold: weight = CAIRO_FONT_WEIGHT_BOLD; break;
    case face_italic: slant = CAIRO_FONT_SLANT_ITALIC; break;
    case face_bold_italic: slant = CAIRO_FONT_SLANT_ITALIC; weight = CAIRO_FONT_WEIGHT_BOLD; break;
    case face_oblique: slant = CAIRO_FONT_SLANT_OBLIQUE; break;
    case face_bold_oblique: slant = CAIRO_FONT_SLANT_OBLIQUE; weight = CAIRO_FONT_WEIGHT_BOLD; break;
    default: break;
  }
  cairo_select_font_face(cr_, metrics.family.c_str(), slant, weight);
  if (metrics.size > 0) cairo_set_font_size(cr_, metrics.size);
}

void cairoOxDrawContext::setDcFont(cairo_font_face_t* face, double size) {
  if (cr_ == nullptr) return;
  cairo_set_font_face(cr_, face);
  cairo_set_font_size(cr_, size);
}

void cairoOxDrawContext::setFontDescription(const std::string& name, PangoFontDescription* description) {
  if (getPangoLayout() == nullptr) return;
  pango_layout_set_font_description(layout_, description);
  // Marks the metrics as unknown, as computeTextMetrics would otherwise return at once with those
  // of the font before.
  textHeight_ = ascent_ = descent_ = metricWidth_ = -1;
  computeTextMetrics(name, description);
}

void cairoOxDrawContext::computeTextMetrics(const std::string& name, PangoFontDescription* description) {
  if (textHeight_ >= 0) return;
  int width = -1;
  // The shared table is asked first; a height still negative afterwards means it has no entry for
  // this name.
  systemSettings().getSystemTextMetric(name, textHeight_, ascent_, width);
  if (textHeight_ < 0) {
    if (pangoContext_ != nullptr && getPangoLayout() != nullptr && description != nullptr) {
      PangoFontMetrics* metrics = pango_context_get_metrics(pangoContext_, description, nullptr);
      // Pango counts in 1/1024 of a unit. Ascent and descent are cut separately and then added:
      // 12800 and 3500 give 12 + 3 = 15.
      ascent_ = pango_font_metrics_get_ascent(metrics) / 1024;
      textHeight_ = pango_font_metrics_get_descent(metrics) / 1024 + ascent_;
      pango_font_metrics_unref(metrics);
      // Stored so that the next context asking for this name finds it in the table; the cairo
      // measurement below is not stored.
      systemSettings().setSystemTextMetric(name, textHeight_, ascent_, -1);
    } else if (cr_ != nullptr) {
      cairo_font_extents_t extents;
      cairo_font_extents(cr_, &extents);
      textHeight_ = int(extents.height);
      ascent_ = int(extents.ascent);
    }
  }
  descent_ = textHeight_ - ascent_;
}

// --- text ---

void cairoOxDrawContext::dText(const std::string& text, int x, int y) {
  if (cr_ == nullptr) return;
  PangoLayout* layout = getPangoLayout();
  // Brings the layout in line with the context's present transformation and resolution before it
  // is used.
  if (layout != nullptr) pango_cairo_update_layout(cr_, layout);
  forEachLine(validUtf8(text), [&](const std::string& line, int) {
    // In both branches y is the baseline of the line, not its top edge.
    cairo_move_to(cr_, x, y);
    setSourceColour(textColour);
    if (layout != nullptr) {
      pango_layout_set_text(layout, line.data(), int(line.size()));
      pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout, 0));
    } else {
      cairo_show_text(cr_, line.c_str());
    }
    y += textHeight_;
  });
  // Cairo's text call leaves a current point behind the last character, to which a later line
  // could be joined.
  if (layout == nullptr) cairo_new_path(cr_);
}

void cairoOxDrawContext::dText(const char* text, int length, int x, int y) {
  if (text == nullptr || length <= 0) return;
  // A count of bytes may end inside a character: the cut character goes.
  size_t n = size_t(length);
  // Steps back over continuation bytes to the last byte that can start a character.
  size_t lead = n;
  while (lead > 0 && n - lead < 4 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead > 0) {
    const unsigned char c = static_cast<unsigned char>(text[lead - 1]);
    // The start byte tells how long the character should be. With "a" and the first byte of a
    // two-byte character, one byte is there but two are needed, so n falls from 2 to 1 and "a" is
    // drawn.
    const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (c >= 0xC0 && n - (lead - 1) < need) n = lead - 1;
  }
  dText(std::string(text, n), x, y);
}

void cairoOxDrawContext::getDcMultilineTextExtent(const ox3::cOxString& text, int& width, int& height) {
  width = height = 0;
  if (cr_ == nullptr) return;
  PangoLayout* layout = getPangoLayout();
  if (layout != nullptr) pango_cairo_update_layout(cr_, layout);
  int lines = 0;
  forEachLine(validUtf8(text), [&](const std::string& line, int) {
    int lineWidth;
    if (layout != nullptr) {
      pango_layout_set_text(layout, line.data(), int(line.size()));
      pango_layout_get_extents(layout, nullptr, &logicalRect_);
      // Rounds Pango's units to the nearest pixel: 10800 gives 11.
      lineWidth = (logicalRect_.width + 512) / 1024;
    } else {
      cairo_text_extents(cr_, line.c_str(), &textExtents_);
      // This is the width of the inked area, so blanks at the end of a line do not count.
      lineWidth = int(textExtents_.width);
    }
    if (lineWidth > width) width = lineWidth;
    ++lines;
  });
  // Uses the same line step as dText, so a box of this height fits the drawn lines.
  height = lines * textHeight_;
}

void cairoOxDrawContext::getDcSingelLineTextExtent(const char* text, int length, int& width, int& height) {
  width = 0;
  // The height is known from the font alone, so it is returned for empty text too.
  height = textHeight_;
  if (cr_ == nullptr || text == nullptr || length <= 0) return;
  // Cairo reads up to a terminating zero, which the counted text need not have.
  const std::string line(text, size_t(length));
  cairo_text_extents(cr_, line.c_str(), &textExtents_);
  width = int(textExtents_.width);
}
