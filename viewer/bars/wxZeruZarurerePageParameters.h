#ifndef OX_VIEWER_BARS_WXZERUZARUREREPAGEPARAMETERS_H
#define OX_VIEWER_BARS_WXZERUZARUREREPAGEPARAMETERS_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/configuration/wxWaveReductionConfiguration.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"
#include "waveform/spectral/cFFTAnalysisOptions.h"

class wxZeruZarurereConfiguration;

namespace zeruZarurerePageParameters {

// The property grid of the "Page Parameters" page: rows bound to its own
// copy of the current page's menu-activation record (`flags`), to typed
// copies of the page's analysis options and to two settings of the
// configuration. A refresh assigns into these same objects, so the rows'
// bindings stay valid; rows are rebuilt only when the page kind changes.
//
// The configuration and the call-back belong to the host and outlive the
// grid. GUI thread only.
class wxPageParametersGrid : public wxTreeGridProperties, public wxTreeGridPropertiesVirtual {
 public:
  // Sent to the parent after an edit in the value column, or when an
  // in-place editor opens.
  static constexpr long idValueEdited = 13132;
  static constexpr unsigned noEntry = unsigned(-1);

  wxPageParametersGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                       wxZeruZarurereWidgetVirtual& callback);

  // Copies the whole record, then rebuilds the rows for a new kind or
  // refreshes their values and enabled states for the same kind.
  void updateProperties(const zeruZarurereClipBoard::cMenuActivationFlags& record, bool dialogMode);
  // Commits the edits into `flags` before the host takes them: the chosen
  // complex conversion, and the edited analysis options of the kind.
  void setComplexConversion();
  bool checkIfPlotIsEmpty() const { return flags.flagNoCurves; }

  wxZeruZarurereConfiguration& viewerConfiguration;
  wxZeruZarurereWidgetVirtual& callback;
  zeruZarurereClipBoard::cMenuActivationFlags flags;
  std::vector<std::string> complexConversionNames;
  unsigned complexConversionIndex = 0;
  unsigned logXAxisEntry = noEntry;
  unsigned legendEntry = noEntry;
  unsigned repeatValuesEntry = noEntry;
  unsigned lastWindowType = 0;
  ox3::cFFTAnalysisOptions fftOptions;
  ox3::cFFTAnalysisOptions fftResultOptions;
  ox3::cEyeDiagramAnalysisOptions eyeDiagramOptions;
  ox3::wxWaveReductionConfiguration reductionConfiguration;

  // --- grid call-backs: edits in column 1 are reported to the parent ---
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override;
  // Opening turns the viewer's shortcuts off (206) and counts as an edit;
  // closing turns them on (205).
  void treeGridVirtualTextEditorShown(bool shown) override;
  void treeGridPropertiesVirtualElementActivated(const std::string&) override {}
  void treeGridPropertiesVirtualContextMenu(std::string) override {}

 private:
  void setTitle(const std::string& title);
  void updateAnalogPlotParameters(bool rebuild, bool withGroup);
  void updateAnalogPlotGrid(bool rebuild);
  void updateSpreadsheet(bool rebuild);
  void updateCalculator(bool rebuild);
  void updateAnalysis(bool rebuild, bool dialogMode);
  void enableRow(unsigned entry, bool enable);
  void reportEdit();
};

}  // namespace zeruZarurerePageParameters

// The "Page Parameters" side-bar page: a button bar ("Cancel Changes",
// "Apply Changes" or "Compute ...", the page menu) above the grid. It never
// changes a plot page itself: "Apply" sends forward action 61 and the host
// pulls the edited record out with copyMenuActivation; "Cancel" sends 62
// and shows the viewer's current record again; "Restrict To Cursor
// Interval" sends 63.
//
// Built in two steps: the host constructs the widget on its parent, then
// calls createPage. The button bar and the grid are children of the page.
// GUI thread only.
class wxZeruZarurerePageParameters : public gtkOxWidget {
 public:
  static constexpr long idCancel = 13127;
  static constexpr long idApply = 13128;
  static constexpr long idMenu = 13129;
  static constexpr long idRestrictToCursors = 13130;
  static constexpr long idExtractFundamental = 13131;
  static constexpr long idLayout = 13133;

  explicit wxZeruZarurerePageParameters(gtkOxWidget* parent);

  void createPage(wxZeruZarurereConfiguration& configuration, wxZeruZarurereWidgetVirtual& callback);
  void updateProperties(const zeruZarurereClipBoard::cMenuActivationFlags& flags, bool dialogMode);
  // From the viewer's current record kept in the configuration.
  void updateProperties(bool dialogMode);
  // The grid's whole edited record; nothing without a grid.
  void copyMenuActivation(zeruZarurereClipBoard::cMenuActivationFlags& flags) const;
  void setFlagParametersChanged(bool changed);
  // The page menu of the shown kind; the chosen id, 0 when dismissed or
  // when the kind has no menu.
  int showMenu();
  // The entries showMenu offers, for the shown kind.
  void buildMenu(ox3::cOxMenuEntry& menu) const;

  void on_commandEvent(long id) override;
  void on_show() override;
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;

  oxBitmapButtonBar* buttonBar = nullptr;
  zeruZarurerePageParameters::wxPageParametersGrid* grid = nullptr;
  bool flagParametersChanged = false;
  bool flagDialogMode = false;

 private:
  void handleChoice(long id);
  void sendForward(unsigned number);
  wxZeruZarurereConfiguration* configuration_ = nullptr;
  wxZeruZarurereWidgetVirtual* callback_ = nullptr;
};

#endif  // OX_VIEWER_BARS_WXZERUZARUREREPAGEPARAMETERS_H
