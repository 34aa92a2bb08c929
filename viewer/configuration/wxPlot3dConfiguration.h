#ifndef OX_VIEWER_CONFIGURATION_WXPLOT3DCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXPLOT3DCONFIGURATION_H

class wxTreeGridProperties;

namespace ox3 {
class cDataBaseSerializer;
}

// Sizes of three-dimensional plot windows; stored inside entry 36, after
// the comparison settings and before the data reduction. A value type.
class wxPlot3dConfiguration {
 public:
  long long mMinimumWidth = 300;
  long long mMinimumHeight = 300;
  bool mKeepQuadraticProportions = true;
  // Stored and read back; nothing else.
  unsigned mReserved = 0;

  void setDefaults() { *this = wxPlot3dConfiguration(); }
  // Width, height, proportions flag, reserved word.
  void serializedeserialize(ox3::cDataBaseSerializer& serializer);
  // A "3 Dimensional Plots" group of three rows.
  void append3dConfigToGrid(bool editable, wxTreeGridProperties* grid);
};

#endif  // OX_VIEWER_CONFIGURATION_WXPLOT3DCONFIGURATION_H
