#ifndef OX_APP_VIEWS_CZELEDITFLAGSDIALOG_H
#define OX_APP_VIEWS_CZELEDITFLAGSDIALOG_H

#include <string>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"

class cZelGuiMainData;
class cZelDeviceConfiguration;
namespace ox3 {
class cDevice;
}

namespace ox3 {
namespace editFlagsDialog {

// The body of the event-mask dialog: a parameter grid in its flag mode and
// "Close". Every request of the grid goes unchanged to the forward
// call-back, which outlives the dialog.
class cContents : public cOxDialogMain, public cZelVirtual {
 public:
  static constexpr long kClose = 10113;

  cContents(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& forward);

  // True when the device supplied the mask's flags.
  bool showFlags(cDevice& device, const cDeviceProperty& mask);
  // The inner grid's answer.
  bool executeAction(cZelAction& action);
  cZelDeviceConfiguration& grid() { return *grid_; }

  bool zelVirtualCallBack(cZelAction& action) override;
  void on_commandEvent(long id) override;

 private:
  cZelVirtual& forward_;
  cZelDeviceConfiguration* grid_ = nullptr;  // owned as a child widget
};

}  // namespace editFlagsDialog

// The modal dialog that lists the single bits of an event mask (property
// type 38 channel, 45 module, 46 module channel) as switchable flags; each
// toggle is written at once, "Close" only closes.
class cZelEditFlagsDialog : public gtkGenericDialog {
 public:
  cZelEditFlagsDialog(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack, cDevice& device,
                      const cDeviceProperty& mask);

  // "Define Module Event Mask" (45), "Define Module Event Channel Mask"
  // (46), "Define Channel Event Mask" for any other type.
  std::string getWindowTitle(const cDeviceProperty& mask) const;
  bool showFlags(cDevice& device, const cDeviceProperty& mask);
  editFlagsDialog::cContents* contents() { return contents_; }

 private:
  editFlagsDialog::cContents* contents_ = nullptr;  // owned by the dialog
};

}  // namespace ox3

#endif  // OX_APP_VIEWS_CZELEDITFLAGSDIALOG_H
