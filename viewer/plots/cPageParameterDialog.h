#ifndef OX_VIEWER_PLOTS_CPAGEPARAMETERDIALOG_H
#define OX_VIEWER_PLOTS_CPAGEPARAMETERDIALOG_H

#include <string>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxMultiPlotWidget;
class wxZeruZarurereConfiguration;
class wxZeruZarurerePageParameters;

namespace ox3 {

// The contents of the page-parameter dialog: the viewer's parameters
// panel, whose reports are relayed to the page. Action 61 (the panel's
// "=") takes the panel's values into the clipboard's menu activation
// flags, closes the dialog and passes the action to the page; 62 (">")
// only closes; any other number goes to the page. Call-backs go to the
// page unchanged. The page and the configuration are referred to and
// outlive the dialog.
class cPageParameterDialogImpl : public cOxDialogMain, public wxZeruZarurereWidgetVirtual {
 public:
  cPageParameterDialogImpl(gtkGenericDialog* dialog, wxZeruZarurereConfiguration& settings, wxMultiPlotWidget& page);

  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  void zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) override;

  wxMultiPlotWidget* page;
  wxZeruZarurereConfiguration* configuration;
  // Owned by the widget tree.
  wxZeruZarurerePageParameters* panel = nullptr;
};

// The modal shell, titled by the panel's first column ("Parameters" when
// that has no label), at least half the parent's size and 200 x 200.
class cPageParameterDialog : public gtkGenericDialog {
 public:
  cPageParameterDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& settings, wxMultiPlotWidget& page);

  // Shows the record in the panel, in dialog mode, and titles the dialog
  // after the panel's first column again.
  void fillParameters(const zeruZarurereClipBoard::cMenuActivationFlags& flags);
  // The label of the panel's first column, or "Parameters" without one.
  std::string panelTitle() const;

  cPageParameterDialogImpl* contents;
  std::string title;
};

}  // namespace ox3

#endif  // OX_VIEWER_PLOTS_CPAGEPARAMETERDIALOG_H
