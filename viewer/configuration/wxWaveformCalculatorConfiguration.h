#ifndef OX_VIEWER_CONFIGURATION_WXWAVEFORMCALCULATORCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXWAVEFORMCALCULATORCONFIGURATION_H

#include <string>

class wxTreeGridProperties;

namespace ox3 {
class cDataBaseSerializer;
}

// Settings of the calculator page, part of the main record (entry 3). The
// viewer configuration counts mFlagChanged among its changed flags and
// clears it after a save. A value type.
class wxWaveformCalculatorConfiguration {
 public:
  // Not stored.
  bool mFlagChanged = false;
  std::string mCalculatorFont;
  bool mShowCalculatorKeyboard = false;
  unsigned mMaximumOutputSize = 300;
  unsigned long long mMaximumVectorSize = 1000;

  // Everything but the font.
  void setDefaults();
  // A change is stored and marks the record changed.
  void setFlagShowCalculatorKeyboard(bool show);
  // Font, keyboard flag, output size, vector size; no flag is touched.
  void serializedeserialize(ox3::cDataBaseSerializer& serializer);
  // A "Calculator" group: font and the two sizes, which are always
  // editable; `editable` has no effect.
  void appendCalculatorConfigToGrid(bool editable, wxTreeGridProperties* grid);
};

#endif  // OX_VIEWER_CONFIGURATION_WXWAVEFORMCALCULATORCONFIGURATION_H
