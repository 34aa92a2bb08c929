/*
 * Turns the visible plots of a page into one picture file. An export first settles the file name
 * and format, by dialog or by extension, then measures the rectangle around the visible plots,
 * paints each plot into a picture of its own and copies it to its place in the page picture. The
 * pixels are then repacked for GdkPixbuf, whose encoder writes through a callback into a replacing
 * file. One format table drives the dialog filter, the extension checks and the choice of encoder,
 * so a format without an encoder name can be recognised but is refused before anything is painted.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxReplacingFile.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// One row of the format table. The code identifies the format to callers, and the filter only
// presets the file dialog.
struct wxMultiPlotImageFormat {
  int code;
  // Unused slots are null, so each loop over the extensions has to test for null before comparing.
  const char* extensions[2];
  oxDialogBoxes::image_file_type filter;
  const char* pixbufType;  // null: not written by GdkPixbuf
};

// The first extension is the one appended.
constexpr wxMultiPlotImageFormat wxMultiPlotImageFormats[] = {
    {wxMultiPlotWidget::image_format_jpeg, {".jpg", ".jpeg"}, oxDialogBoxes::jpeg, "jpeg"},
    {wxMultiPlotWidget::image_format_png, {".png", nullptr}, oxDialogBoxes::png, "png"},
    {wxMultiPlotWidget::image_format_bmp, {".bmp", nullptr}, oxDialogBoxes::bmp, "bmp"},
    {wxMultiPlotWidget::image_format_tiff, {".tif", ".tiff"}, oxDialogBoxes::tiff, "tiff"},
    {wxMultiPlotWidget::image_format_svg, {".svg", nullptr}, oxDialogBoxes::svg, nullptr},
    {wxMultiPlotWidget::image_format_gif, {".gif", nullptr}, oxDialogBoxes::gif, nullptr},
};

// Returns a pointer into the static table, so the caller doesn't own it. A code without a row
// gives null, which callers must check.
const wxMultiPlotImageFormat* wxMultiPlotImageFormatOf(int code) {
  for (const wxMultiPlotImageFormat& f : wxMultiPlotImageFormats)
    if (f.code == code) return &f;
  return nullptr;
}

// The comparison is exact and the table is in lower case with a leading dot, so the caller passes
// an extension already lowered, as extensionLowerCase() gives it.
bool wxMultiPlotImageAccepts(const wxMultiPlotImageFormat& format, const std::string& extension) {
  for (const char* e : format.extensions)
    if (e != nullptr && extension == e) return true;
  return false;
}

std::string wxMultiPlotQuoted(const std::string& text) { return "\"" + text + "\""; }

// The extensions of the formats a page is written in, for a refusal.
std::string wxMultiPlotWrittenExtensions() {
  std::string list;
  for (const wxMultiPlotImageFormat& f : wxMultiPlotImageFormats) {
    // Formats without an encoder are passed over, so with the present table the text is ".jpg,
    // .jpeg, .png, .bmp, .tif, .tiff".
    if (f.pixbufType == nullptr) continue;
    for (const char* e : f.extensions)
      if (e != nullptr) list += (list.empty() ? "" : ", ") + std::string(e);
  }
  return list;
}

// The directory a name lies in; a name without one lies in the working
// directory.
std::string wxMultiPlotDirectoryOf(const std::string& fileName) {
  const size_t slash = fileName.rfind('/');
  if (slash == std::string::npos) {
    char buffer[PATH_MAX];
    // If the working directory can't be read the result is empty, and the caller's existence check
    // then decides.
    return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
  }
  // A slash at position 0 is the root itself and must be kept: "/a.png" gives "/", while
  // "/tmp/a.png" gives "/tmp".
  return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

// Lets a unique_ptr drop the GdkPixbuf reference on every return path.
struct wxMultiPlotPixbufRelease {
  void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};

// An RGB copy of the surface's pixels; null for a surface that is not an
// image or an image without pixels.
std::unique_ptr<GdkPixbuf, wxMultiPlotPixbufRelease> wxMultiPlotPixbufFromSurface(cairo_surface_t* surface) {
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  // Cairo may still hold pending drawing; without the flush the memory read below could lack it.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<GdkPixbuf, wxMultiPlotPixbufRelease> pixbuf(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
  // gdk_pixbuf_new returns null when the pixel memory can't be allocated.
  if (!pixbuf) return nullptr;
  const unsigned char* source = cairo_image_surface_get_data(surface);
  const int sourceStride = cairo_image_surface_get_stride(surface);
  guchar* target = gdk_pixbuf_get_pixels(pixbuf.get());
  // Rows of either buffer may end in padding, so both are stepped by their own stride and not by
  // width times pixel size: five RGB pixels take 15 bytes, but their row may take 16.
  const int targetStride = gdk_pixbuf_get_rowstride(pixbuf.get());
  for (int row = 0; row < height; ++row) {
    const auto* in = reinterpret_cast<const uint32_t*>(source + row * sourceStride);
    guchar* out = target + row * targetStride;
    for (int column = 0; column < width; ++column, out += 3) {
      const uint32_t v = in[column];
      // Each source pixel is one 32-bit word with red, green and blue below an ignored top byte.
      // 0xFF336699 gives the bytes 0x33, 0x66, 0x99. Shifting the word, not reading its bytes,
      // keeps this independent of byte order.
      out[0] = static_cast<guchar>(v >> 16), out[1] = static_cast<guchar>(v >> 8), out[2] = static_cast<guchar>(v);
    }
  }
  return pixbuf;
}

// Hands the encoder's bytes to the stream; false stops the encoder.
gboolean wxMultiPlotWriteEncoded(const gchar* bytes, gsize count, GError** error, gpointer data) {
  // The pointer is the stream that exportImage passes to gdk_pixbuf_save_to_callback; both sides
  // must agree on std::ostream, as the cast can't check it.
  auto& out = *static_cast<std::ostream*>(data);
  if (out.write(bytes, static_cast<std::streamsize>(count))) return TRUE;
  // A save callback that returns FALSE has to set the error, since GdkPixbuf hands it on to the
  // caller of the save.
  g_set_error_literal(error, G_FILE_ERROR, G_FILE_ERROR_IO, "write failed");
  return FALSE;
}

// The plot as the screen shows it, active, without its button bar, into a
// picture of the plot's size; the plot redraws itself on screen afterwards.
void wxMultiPlotPaintPicture(gtkApplicationRoot& root, wxSinglePlotWidgetImpl& plot, gtkOxDrawableBitmap& picture,
                             int height) {
  // Painting goes through an inverted context, in which y runs upward, so it needs the height
  // before anything is drawn.
  gtkOxMemoryDrawContextInverted dc(root, picture);
  dc.setHeight(height);
  const bool active = plot.flagActiveWindow;
  plot.flagActiveWindow = true;
  // The picture shows what the plot shows, not the buttons that work it.
  plot.flagLeftOutOfPicture = true;
  // The plot keeps a buffer of its drawing. It is marked for a full redraw before painting, so
  // that the picture isn't taken from a buffer with the button bar in it, and again afterwards, so
  // that the screen doesn't keep the picture's version.
  plot.plotBuffer.setCompleteBufferFullRedrawRequired();
  plot.stopToolTipCounter();
  plot.paint(dc);
  plot.flagLeftOutOfPicture = false;
  // Both flags belong to the live plot and must be put back before its next screen paint.
  plot.flagActiveWindow = active;
  plot.plotBuffer.setCompleteBufferFullRedrawRequired();
  if (active) plot.stopToolTipCounter();
}

}  // namespace

// Exports this page's own plots, with the page as dialog parent and the application root as
// logger. The name is taken by value, so a name chosen in the dialog doesn't reach the caller.
bool wxMultiPlotWidget::exportAsImage(int format, std::string fileName) {
  return exportAsImage(this, format, fileName, plotWindows, getRoot());
}

// Settles name and format together. The dialog opens only for an empty name with a parent; a name
// that was passed in is just checked. An empty result means that the export must stop and that the
// reason has been logged. The format is changed only when it was to be taken from the extension.
std::string wxMultiPlotWidget::openExportDialogIfNecessary(gtkOxWidget* parent, int& format, std::string fileName,
                                                           ox3::cOxLogger& logger) {
  if (fileName.empty() && parent != nullptr) {
    oxDialogBoxes::cOpenMultipleFilesDialog request;
    const wxMultiPlotImageFormat* preset = wxMultiPlotImageFormatOf(format);
    if (preset != nullptr) request.initForImageExport(preset->filter);
    request.flagOpen = request.flagMultiple = request.flagDirectory = false;
    request.title = "Export to Image";
    request.directory = viewerConfiguration.lastExportAsImageDirectory;
    // The two host calls bracket the dialog and must stay paired, with no return between them.
    host.zeruZarurereVirtualDisableInteractiveMode(true);
    parent->openMultipleExistingFilesDialog(request);
    host.zeruZarurereVirtualDisableInteractiveMode(false);
    if (!request.fileNames.empty()) fileName = request.fileNames.front();
    if (!fileName.empty()) viewerConfiguration.setLastExportAsImageDirectory(fileName);
  }

  const std::string directory = fileName.empty() ? std::string() : wxMultiPlotDirectoryOf(fileName);
  // An existing file is accepted at once; a new one needs an existing directory. An empty name is
  // refused here too, whether it came from the dialog or from a call without a parent.
  if (fileName.empty() || (!ox3::cOxFilePath::existsImpl(fileName) && !ox3::cOxFilePath::existsImpl(directory))) {
    logger.errorMsg("The directory " + wxMultiPlotQuoted(directory) + " doesn't exist.");
    logger.errorMsg("Failed to export to " + wxMultiPlotQuoted(fileName) + ".");
    return std::string();
  }

  ox3::cOxFilePath path(fileName);
  const std::string extension = path.extensionLowerCase();
  if (format == image_format_from_extension) {
    // The whole table is searched, including formats without an encoder: "a.gif" resolves to the
    // GIF row here and is turned down later by exportAsImage.
    for (const wxMultiPlotImageFormat& f : wxMultiPlotImageFormats) {
      if (!wxMultiPlotImageAccepts(f, extension)) continue;
      format = f.code;
      return fileName;
    }
    logger.errorMsg("The name " + wxMultiPlotQuoted(fileName) + " names no picture format: its extension is none of " +
                    wxMultiPlotWrittenExtensions() + ".");
    return std::string();
  }
  const wxMultiPlotImageFormat* chosen = wxMultiPlotImageFormatOf(format);
  // An unknown code is passed through with the name unchanged; exportAsImage refuses it with a
  // message.
  if (chosen == nullptr) return fileName;
  if (wxMultiPlotImageAccepts(*chosen, extension)) return path.name();
  // The extension is added to the name, not exchanged for the one it may already have.
  return path.name() + chosen->extensions[0];
}

// Returns true only once the file is written. The settled name goes back through the reference,
// while the format resolved from an extension stays local to this call.
bool wxMultiPlotWidget::exportAsImage(gtkOxWidget* parent, int format, std::string& fileName,
                                      const std::list<wxSinglePlotWidgetImpl*>& plots, ox3::cOxLogger& logger) {
  // The name is settled before the list of plots is looked at, so the dialog can appear even for
  // an empty page.
  fileName = openExportDialogIfNecessary(parent, format, fileName, logger);
  if (fileName.empty() || plots.empty() || format == image_format_from_extension) return false;

  // The rectangle starts at the origin and only grows. A single plot at x = 10 with width 300
  // gives 0 to 310, so the 10 columns to its left stay in the picture. With no visible plot it
  // remains 0 by 0 and is refused below.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const wxSinglePlotWidgetImpl* plot : plots) {
    if (!plot->boxSizerVirtualCheckWidgetIsVisibleToSizer()) continue;
    int x = 0, y = 0, w = 0, h = 0;
    plot->getWidgetPositionAndSize(x, y, w, h);
    minX = std::min(minX, x), minY = std::min(minY, y);
    maxX = std::max(maxX, x + w), maxY = std::max(maxY, y + h);
  }
  const std::string failure = "Failed to export shown curves to " + wxMultiPlotQuoted(fileName) + ".";
  const wxMultiPlotImageFormat* chosen = wxMultiPlotImageFormatOf(format);
  // Checked before any painting, so a refused format leaves the plots undisturbed.
  if (chosen == nullptr || chosen->pixbufType == nullptr) {
    logger.errorMsg("A page is written as a picture with the extension " + wxMultiPlotWrittenExtensions() +
                    " only, not as " + std::string(chosen != nullptr ? chosen->extensions[0] : "this format") + ".");
    logger.errorMsg(failure);
    return false;
  }
  // A page that was never on screen has no size of its own to draw at.
  if (maxX - minX < 2 || maxY - minY < 2) {
    logger.errorMsg("The page " + wxMultiPlotQuoted(pageName) + " has not been laid out on screen yet.");
    logger.errorMsg(failure);
    return false;
  }

  gtkOxDrawableBitmap image;
  // An image surface, whatever the parent's window, so its pixels can be
  // read for encoding.
  image.createBitmap(static_cast<GdkDrawable*>(nullptr), maxX - minX, maxY - minY);
  {
    gtkOxMemoryDrawContext pageDc(getRoot(), image);
    for (wxSinglePlotWidgetImpl* plot : plots) {
      if (!plot->boxSizerVirtualCheckWidgetIsVisibleToSizer()) continue;
      int x = 0, y = 0, w = 0, h = 0;
      plot->getWidgetPositionAndSize(x, y, w, h);
      // Made like the plot's own screen image, so its texts are laid out
      // with the plot's fonts and fill the boxes measured for them.
      gtkOxDrawableBitmap picture;
      picture.createBitmap(plot, w, h);
      wxMultiPlotPaintPicture(getRoot(), *plot, picture, h);
      // Subtracting the minimum moves the rectangle's corner to 0: with minX = -5, a plot at x =
      // -5 lands in column 0.
      pageDc.dBitmap(picture, x - minX, y - minY);
    }
  }
  if (!exportImage(image, format, fileName, logger)) {
    logger.errorMsg(failure);
    return false;
  }
  return true;
}

// Encodes one finished picture. Its false result isn't always logged here, so exportAsImage adds
// its own failure line.
bool wxMultiPlotWidget::exportImage(gtkOxDrawableBitmap& image, int format, const std::string& fileName,
                                    ox3::cOxLogger& logger) {
  // The configuration can veto a target by returning a reason; this comes before the file is
  // opened.
  if (const std::string refusal = viewerConfiguration.exportRefusal(fileName); !refusal.empty()) {
    logger.errorMsg("Could not write " + wxMultiPlotQuoted(fileName) + " (" + refusal + ").");
    return false;
  }
  const wxMultiPlotImageFormat* chosen = wxMultiPlotImageFormatOf(format);
  if (chosen == nullptr || chosen->pixbufType == nullptr) return false;
  auto pixbuf = wxMultiPlotPixbufFromSurface(image.getSurface());
  if (!pixbuf) return false;
  // Into a temporary file, so that an older image of that name survives a
  // failed write.
  ox3::cOxReplacingFile replacing(fileName);
  GError* error = nullptr;
  // The order matters: encoding needs an open stream, and && reaches commit() only after complete
  // encoding, so a half-written picture never replaces the old file.
  const bool written = replacing.isOpen() &&
                       gdk_pixbuf_save_to_callback(pixbuf.get(), wxMultiPlotWriteEncoded, &replacing.stream(),
                                                   chosen->pixbufType, &error, nullptr) != FALSE &&
                       replacing.commit();
  if (!written) {
    replacing.discard();
    std::string reason = replacing.failure();
    // The file's own reason goes first; the encoder's message is used only when the file reports
    // none.
    if (error != nullptr && reason.empty()) reason = error->message;
    logger.errorMsg("Could not write " + wxMultiPlotQuoted(fileName) + " (" + reason + ").");
  }
  // A GError belongs to whoever passed its address, so it is freed here, after its message has
  // been copied.
  if (error != nullptr) g_error_free(error);
  return written;
}
