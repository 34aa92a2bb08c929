#ifndef OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERVIRTUAL_H
#define OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERVIRTUAL_H

#include <vector>

#include "viewer/curves/wxCurveStyle.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

namespace ox3 {
class cCurvePlotDataSection;
}

// The viewer's call-backs that the waveform browser uses besides actions:
// highlighting, activation and the styles of the curves its rows stand
// for. A curve is a section, its curve index, the section's sweep-variable
// permutation and sweep indices (both empty for a plain curve). Defaults
// do nothing and answer the default style.
class wxZeruZarurereBrowserVirtual : public wxZeruZarurereWidgetVirtual {
 public:
  virtual wxCurveStyle zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection*, unsigned,
                                                        const std::vector<unsigned>&, const std::vector<unsigned>&) {
    return wxCurveStyle();
  }
  virtual void zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection*, unsigned, const std::vector<unsigned>&,
                                                const std::vector<unsigned>&, const wxCurveStyle&) {}
  virtual void zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                            const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualClearCurveHighlightingFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                                    const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                            const std::vector<unsigned>&, bool) {}
};

#endif  // OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERVIRTUAL_H
