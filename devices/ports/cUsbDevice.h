#ifndef OX_DEVICES_CUSBDEVICE_H
#define OX_DEVICES_CUSBDEVICE_H

#include <string>

#include "base/cOxLogger.h"
#include "devices/ports/cUsbDeviceScan.h"

namespace ox3 {

// One opened USB device with a claimed interface, for bulk transfers. Every
// failed library call is reported in words through the logger base.
class cUsbDevice : public cUsbDeviceScan, public cOxLogger {
 public:
  // A transfer that finds nothing to move within this time ends, so a reading
  // thread is never stuck in the library.
  static constexpr int kTransferTimeoutMs = 100;

  explicit cUsbDevice(std::string libraryName = usbLibrary::kDefaultLibraryName);
  ~cUsbDevice();

  // Opens the index-th (from 0) attached device with this vendor and product
  // and claims the interface. A failed attempt leaves the device closed.
  bool openDevice(unsigned short vendor, unsigned short product, unsigned index,
                  unsigned interface, unsigned configuration);
  bool openPeakCanUsb(unsigned index, unsigned interface, unsigned configuration);
  // Releases the interface, gives a detached kernel driver back and closes.
  void closeDevice();
  bool checkIsOpen() const { return m_handle != nullptr; }

  // Bulk transfer from `endpoint` | 0x80 of at most `length` bytes; every
  // failure is reported.
  bool readData(unsigned endpoint, unsigned char* buffer, unsigned length);
  // The same for a stream that may be idle: a time-out is no failure, it is
  // not reported and sets `timedOut`.
  bool readData(unsigned endpoint, unsigned char* buffer, unsigned length, bool& timedOut);
  bool writeData(unsigned endpoint, unsigned char* buffer, unsigned length);

  // Text of a library result; also keeps the error count and the lost flag.
  std::string getRC(const std::string& call, int result);
  void printRC(const std::string& call, int result);
  void printRC(int result);

  static std::string getPeakCanUsbDeviceName(unsigned number);
  // Accepts exactly "PeakCAN-USB_" and a decimal number as written by
  // getPeakCanUsbDeviceName.
  static bool getPeakCanUsbDeviceNumber(const std::string& name, unsigned& number);

  bool checkDeviceIsLost() const { return m_deviceLost; }
  int getErrorCount() const { return m_errorCount; }
  int getInterface() const { return m_interface; }
  int getTransferTimeout() const { return m_transferTimeoutMs; }

 private:
  usbLibrary::deviceHandle* m_handle = nullptr;
  int m_interface = -1;
  bool m_kernelDriverDetached = false;
  bool m_deviceLost = false;
  int m_errorCount = 0;
  int m_transferTimeoutMs = kTransferTimeoutMs;
};

}  // namespace ox3

#endif  // OX_DEVICES_CUSBDEVICE_H
