// 1,000 horizontal 500-pixel lines through the memory draw context, the pen
// alternating between two colours, against the same cairo calls made
// directly on the same surface. The draw context should stay within 1.25
// times the direct calls.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gtk/gtk.h>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"

namespace {

constexpr int kLines = 1000;
constexpr int kLength = 500;
constexpr unsigned kColours[2] = {0x0000C0, 0xC00000};

// One root for the run: it is the process's system settings and timer.
gtkApplicationRoot& root() {
  static const bool initialised = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  static gtkApplicationRoot instance;
  (void)initialised;
  return instance;
}

void BM_MemoryDrawContextLines(benchmark::State& state) {
  gtkOxDrawableBitmap bitmap;
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), kLength + 2, kLines);
  gtkOxMemoryDrawContext dc(root(), bitmap);
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      dc.setDcPen(kColours[i & 1]);
      dc.dLine(0, i, kLength, i);
    }
    cairo_surface_flush(bitmap.getSurface());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_MemoryDrawContextLines);

void BM_DirectCairoLines(benchmark::State& state) {
  gtkOxDrawableBitmap bitmap;
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), kLength + 2, kLines);
  cairo_t* cr = cairo_create(bitmap.getSurface());
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      const unsigned c = kColours[i & 1];
      cairo_set_line_width(cr, 1);
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_set_source_rgba(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, 1.0);
      cairo_move_to(cr, 0.5, i + 0.5);
      cairo_line_to(cr, kLength + 0.5, i + 0.5);
      cairo_stroke(cr);
    }
    cairo_surface_flush(bitmap.getSurface());
  }
  cairo_destroy(cr);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DirectCairoLines);

}  // namespace
