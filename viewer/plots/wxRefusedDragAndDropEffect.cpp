/*
 * Finishes a refused drop by calling the completion hook, drawing nothing.
 */
#include "viewer/plots/wxRefusedDragAndDropEffect.h"

void wxRefusedDragAndDropEffect::drawRefusedDnDEffect(int x, int y, const char** xpm) {
  (void)x, (void)y, (void)xpm;
  refusedDragAndDropEffectVirtualSignalEffectIsComplete();
}
