/*
 * Steps a drag-and-drop animation and gives the point that belongs to the lowered factor.
 */
#include "gui/widgets/cApplicationRoot.h"

bool cApplicationRoot::decrementDnDFactor(double step, int& x, int& y) {
  dndFactor_ -= step;
  if (dndFactor_ <= 0) return false;
  // From 0 to 100 at factor 0.25, x is 25; the cast drops fractions.
  x = int(dndFactor_ * endX_ + startX_ * (1 - dndFactor_));
  y = int(dndFactor_ * endY_ + startY_ * (1 - dndFactor_));
  return true;
}
