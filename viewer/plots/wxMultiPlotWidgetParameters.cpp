// The page-parameter dialog of a multi-plot page.
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/cPageParameterDialog.h"
#include "viewer/plots/wxMultiPlotWidget.h"

using namespace zeruZarurereActionNumber;

// The configuration decides between a dialog of this page and an action passed to the viewer; the
// result is true either way.
bool wxMultiPlotWidget::showPostProcessParameters() {
  if (viewerConfiguration.postProcessParametersInPage)
    postProcessPlotWidgetVirtualShowPostProcessParametersInDialog();
  else
    zeruZarurereVirtualCallBackAction(act_show_page_parameters);
  return true;
}

void wxMultiPlotWidget::showPostProcessParametersInDialogImpl() {
  // A second request while the modal dialog runs ends here.
  if (parameterDialog != nullptr) return;
  ox3::cPageParameterDialog dialog(this, viewerConfiguration, *this);
  parameterDialog = &dialog;
  wxZeruZarurereAction detached(false, act_query_detached);
  zeruZarurereVirtualCallBackAction(detached);
  // Reads the same set of flags that updateGridMenu stores for a detached page or for the active
  // tab.
  if (detached.handled) {
    dialog.fillParameters(menuActivationFlags);
  } else {
    wxZeruZarurereAction current(false, act_query_active_tab);
    zeruZarurereVirtualCallBackAction(current);
    if (current.handled) dialog.fillParameters(viewerConfiguration.menuActivationFlags);
  }
  dialog.showDialogModal();
  // The dialog lives on this stack frame, so the pointer must be cleared before returning; left
  // set, it would dangle and block every later request.
  parameterDialog = nullptr;
}
