/*
 * Keeps the calculator page's font, keyboard switch and size limits, saves and restores them, and
 * offers the font and the sizes as grid rows. The keyboard switch has no row here; its setter also
 * notes that the settings have changed.
 */
#include "viewer/configuration/wxWaveformCalculatorConfiguration.h"

#include "base/settings/cDataBaseSerializer.h"
#include "gui/treegrid/wxTreeGridProperties.h"

void wxWaveformCalculatorConfiguration::setDefaults() {
  mFlagChanged = false;
  mShowCalculatorKeyboard = false;
  mMaximumOutputSize = 300;
  mMaximumVectorSize = 1000;
}

void wxWaveformCalculatorConfiguration::setFlagShowCalculatorKeyboard(bool show) {
  // Setting the present value again leaves mFlagChanged alone, so it does not count as a change to
  // be saved.
  if (show == mShowCalculatorKeyboard) return;
  mShowCalculatorKeyboard = show;
  mFlagChanged = true;
}

void wxWaveformCalculatorConfiguration::serializedeserialize(ox3::cDataBaseSerializer& serializer) {
  // Both branches keep one order, since values are read back in the sequence in which they were
  // written.
  if (serializer.serializing) {
    serializer.ser(mCalculatorFont);
    serializer.ser(mShowCalculatorKeyboard);
    serializer.ser(mMaximumOutputSize);
    serializer.ser(mMaximumVectorSize);
  } else {
    serializer.deser(mCalculatorFont);
    serializer.deser(mShowCalculatorKeyboard);
    serializer.deser(mMaximumOutputSize);
    serializer.deser(mMaximumVectorSize);
  }
}

void wxWaveformCalculatorConfiguration::appendCalculatorConfigToGrid(bool, wxTreeGridProperties* grid) {
  grid->addPropertyWithExpander("Calculator", "");
  grid->addFontProperty("Calculator Font", mCalculatorFont);
  grid->addRefProperty("Maximum Output Size", mMaximumOutputSize, true);
  grid->addRefProperty("Maximum Vector Size", mMaximumVectorSize, true);
  grid->finishedExpander();
}
