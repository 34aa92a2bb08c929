#ifndef OX_APP_CONNECTIONS_CZELCONNECTIONLINEEDIT_H
#define OX_APP_CONNECTIONS_CZELCONNECTIONLINEEDIT_H

#include <string>

#include "app/connections/zelConnectionText.h"
#include "app/core/cZelGuiMainData.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"

namespace ox3 {

class cDevice;

// A one-line control in which the user types where a device is. On Return,
// on leaving the control and (combo box) at the end of editing it reads its
// text and either completes it into a canonical connection string and
// tells its owner (act_connection_completed; complete-only mode, SNMP and
// network SCPI texts only: a serial text completes nothing), or makes a
// device of it (a serial text: the module on that port)
// and asks the controller through the owner to take it under control
// (act_remove_managed_devices then act_add_controlled_device; immediate mode).
// Ports are kept as typed up to kLargestKeptPort, 0 among them; a larger
// one, or none, is the scheme's default. The control shows no message of
// its own: a text of which no connection comes (too short, no valid
// address, a kind it does not take) completes nothing, sends nothing and
// closes nothing. A serial port typed in immediate mode is probed with the
// editor as the module's call-back: a port that does not open is said by
// the line a stored connection gives ("Failed to open serial port …"),
// and a port typed closes the other connections (act_remove_managed_devices)
// whether or not a module answered on it.
//
// GUI thread only: the serial probe of immediate mode runs synchronously
// inside updateConnection.
template <class ButtonT>
class cZelConnectionButton : public ButtonT, public cZelVirtual {
 public:
  static constexpr unsigned kCompletedAction = zel::act_connection_completed;
  static constexpr unsigned kCloseAllAction = zel::act_remove_managed_devices;
  static constexpr unsigned kControlAction = zel::act_add_controlled_device;
  // A typed port above it, as no port, becomes the scheme's default.
  static constexpr uint64_t kLargestKeptPort = 10000000;
  static constexpr uint64_t kDefaultSnmpPort = 161;
  static constexpr uint64_t kDefaultScpiPort = 10001;

  // mainData and owner must outlive the control.
  cZelConnectionButton(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& owner,
                       long eventId);
  ~cZelConnectionButton() override = default;

  void setFlagImmediatelyConnect(bool on) { immediate_ = on; }
  void setFlagAcceptWildcardOnIpLastPosition(bool on) { wildcard_ = on; }
  // Empty: a text without a scheme completes nothing.
  void setDefaultNetworkScheme(const std::string& scheme) { defaultScheme_ = scheme; }
  const std::string& defaultNetworkScheme() const { return defaultScheme_; }
  // Empty after a reading in immediate mode or one that completed nothing.
  const std::string& completedAddress() const { return completed_; }

  void handleReturnPressed() { updateConnection(); }
  void on_focusLost() override;

  // Reads the control's text anew and completes, connects or does nothing.
  void updateConnection();
  // Adds a device made from the prototype to the found devices, then asks
  // the owner to close every controlled device (259) and to control the
  // new one (244). Nothing at all when the registry holds a corresponding
  // device already or no device comes of the prototype.
  void reconnectToDevice(const cDevice& prototype);

  bool zelVirtualCallBack(cZelAction& action) override { return owner_.zelVirtualCallBack(action); }
  void zelVirtualCallBackFromThread(unsigned int, cZelAction& action) override {
    owner_.zelVirtualCallBack(action);
  }

 private:
  // Complete or connect a reading of that scheme, or nothing.
  void takeSnmp(zelConnectionText::cReading& reading);
  void takeNetworkScpi(zelConnectionText::cReading& reading);
  void takeSerial(const zelConnectionText::cReading& reading);
  // Whether the reading's address makes a connection of this mode.
  bool takesAddress(const zelConnectionText::cReading& reading) const;
  void connectSerial(const std::string& port);
  void complete(const std::string& connection);

  cZelGuiMainData& mainData_;
  cZelVirtual& owner_;
  std::string defaultScheme_ = "snmp";
  std::string defaultCommunity_ = "zoth";
  bool immediate_ = false;
  bool wildcard_ = false;
  std::string completed_;
};

class cZelConnectionLineEdit : public cZelConnectionButton<gtkOxSingleLineEdit> {
 public:
  using cZelConnectionButton<gtkOxSingleLineEdit>::cZelConnectionButton;
};

class cZelConnectionComboBox : public cZelConnectionButton<gtkOxComboBox> {
 public:
  using cZelConnectionButton<gtkOxComboBox>::cZelConnectionButton;
  void on_textEditingDone() override { handleReturnPressed(); }
};

extern template class cZelConnectionButton<gtkOxSingleLineEdit>;
extern template class cZelConnectionButton<gtkOxComboBox>;

}  // namespace ox3

#endif  // OX_APP_CONNECTIONS_CZELCONNECTIONLINEEDIT_H
