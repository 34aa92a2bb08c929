#ifndef OX_VIEWER_DECORATIONS_PLOTPIXEL_H
#define OX_VIEWER_DECORATIONS_PLOTPIXEL_H

#include <algorithm>
#include <cmath>

// Integer pixels of plot positions. A mapped position can lie far outside
// the image (a 1e-9 wide zoom, log10 of 0), where a plain conversion to
// int is undefined; these conversions saturate instead, so pictures inside
// the image are unchanged and nothing outside it overflows.
namespace plotPixel {

// Far enough outside any image that cairo still clips it exactly.
inline constexpr int limit = 1 << 20;

// Truncation toward zero, limited to ±limit; NaN gives -limit. (Written
// as min and max so that it compiles without branches.)
inline int saturate(double pixel) {
  constexpr double bound = limit;
  return static_cast<int>(std::max(-bound, std::min(pixel, bound)));
}

// A level row (a logic or enumerated level): a finite row saturates; an
// infinite or undefined one lies one row beyond the update range start ...
// end, above it for +infinity, below it otherwise.
inline int levelRow(double pixel, int start, int end) {
  if (std::isfinite(pixel)) return saturate(pixel);
  return pixel > 0 ? end + 1 : start - 1;
}

}  // namespace plotPixel

#endif  // OX_VIEWER_DECORATIONS_PLOTPIXEL_H
