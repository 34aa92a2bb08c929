#ifndef OX_APP_CZELVIRTUAL_H
#define OX_APP_CZELVIRTUAL_H

#include "devices/zel/cZelAction.h"
#include "devices/model/cDeviceProperty.h"

// Call-back interface of the application layer: whoever holds one can hand
// it an action. The command operations turn a user command on a crate,
// module or channel into a write request (action 202 carrying one command
// property) sent to this object's own zelVirtualCallBack.
//
// Objects are never deleted through this interface.
class cZelVirtual {
 public:
  // True when the receiver handled the action.
  virtual bool zelVirtualCallBack(cZelAction& action) = 0;
  // Entry for worker threads; requestId is 0 unless the call answers a
  // queued request. Ignored unless a subclass takes it.
  virtual void zelVirtualCallBackFromThread(unsigned int requestId, cZelAction& action);

  // An action of that number with no arguments, or with value as integer
  // argument 0, passed to zelVirtualCallBack.
  bool zelVirtualCallBack(zel::zel_action_type type);
  bool zelVirtualCallBack(zel::zel_action_type type, int value);

  // Commands on a copy of property; a level the command does not accept
  // sends nothing.
  void switchOn(const ox3::cDeviceProperty& property);
  void switchOff(const ox3::cDeviceProperty& property);
  void switchChannelsOn(const ox3::cDeviceProperty& property);
  void switchChannelsOff(const ox3::cDeviceProperty& property);
  void emergencyOff(const ox3::cDeviceProperty& property);
  void emergencyOffAllChannels(const ox3::cDeviceProperty& property);
  void clearEmergency(const ox3::cDeviceProperty& property);
  void clearEmergencyAllChannels(const ox3::cDeviceProperty& property);
  void clearChannelEvents(const ox3::cDeviceProperty& property);
  void clearEvents(const ox3::cDeviceProperty& property);
  void reset(const ox3::cDeviceProperty& property);
  void setOutputMode(const ox3::cDeviceProperty& property, unsigned int value);
  void setOutputPolarity(const ox3::cDeviceProperty& property, unsigned int value);

 protected:
  cZelVirtual() = default;
  cZelVirtual(const cZelVirtual&) = default;
  cZelVirtual& operator=(const cZelVirtual&) = default;
  ~cZelVirtual() = default;

 private:
  // Sends action 202 with the command property unless it is of type 0.
  void sendCommand(const ox3::cDeviceProperty& command);
};

#endif  // OX_APP_CZELVIRTUAL_H
