#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARUREREPOSTPROCESSCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARUREREPOSTPROCESSCONFIGURATION_H

#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "viewer/configuration/wxCompareWidgetConfiguration.h"
#include "viewer/configuration/wxPlot3dConfiguration.h"
#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"
#include "viewer/configuration/wxWaveFFTConfiguration.h"
#include "viewer/configuration/wxWaveReductionConfiguration.h"

namespace ox3 {
class cDataBaseSerializer;
}  // namespace ox3

// The settings of the post-processing analyses. Stored inside the main
// configuration record and once more as an entry of its own (type 36),
// which wins on loading. The side-bar settings live here but are never
// stored.
class wxZeruZarurerePostProcessConfiguration {
 public:
  wxWaveEyeDiagramConfiguration eyeDiagram;
  wxWaveFFTConfiguration fft;
  wxWaveFFTConfiguration convolution;
  wxCompareWidgetConfiguration comparison;
  wxPlot3dConfiguration plot3d;
  ox3::wxWaveReductionConfiguration reduction;
  wxSidebarWidgetConfiguration sideBarSettings;
  // The command-file editor page's settings; they keep their own entry in
  // the store, so this record neither saves nor resets them.
  cOxScintillaConfiguration editorSettings;
  // Saved and restored; nothing else reads them.
  int reservedA = 350;
  int reservedB = 600;
  // Set by the editors; the own entry is written while it is set.
  bool recordChanged = false;

  wxZeruZarurerePostProcessConfiguration() { setDefaults(); }

  // The stored sub-records and the reserved values; the side-bar settings
  // keep theirs.
  void setDefaults();
  // No FFT or convolution stays restricted to an interval across a load.
  void resetRestrictToInterval();

  static unsigned getDbType() { return 36; }
  // reservedA, reservedB, then eye diagram, FFT, convolution, comparison,
  // 3-D plots and data reduction.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  void deserialize(ox3::cDataBaseSerializer& s);
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARUREREPOSTPROCESSCONFIGURATION_H
