#include "devices/ports/cUsbDevice.h"

#include <climits>
#include <utility>

#include "base/text/cOxString.h"

namespace ox3 {

namespace {

const char* const kPeakNamePrefix = "PeakCAN-USB_";
constexpr int kHighestInterface = 999;

}  // namespace

cUsbDevice::cUsbDevice(std::string libraryName) : cUsbDeviceScan(std::move(libraryName)) {}

cUsbDevice::~cUsbDevice() { closeDevice(); }

bool cUsbDevice::openDevice(unsigned short vendor, unsigned short product, unsigned index,
                            unsigned interface, unsigned configuration) {
  if (!init()) return false;
  closeDevice();
  unsigned skip = index;
  const bool listed = forEachDevice([&](usbLibrary::device* device,
                                        const usbLibrary::deviceDescriptor& descriptor) {
    if (descriptor.vendorId != vendor || descriptor.productId != product) return true;
    if (skip > 0) {
      --skip;
      return true;
    }
    infoMsg("USB: opening connection.");
    usbLibrary::deviceHandle* opened = nullptr;
    const int result = m_usb.open(device, &opened);
    printRC("libusb_open", result);
    if (result == usbLibrary::result_success) m_handle = opened;
    return false;
  });
  if (!listed || m_handle == nullptr) return false;

  infoMsg("USB: resetting connection.");
  printRC("libusb_reset_device", m_usb.resetDevice(m_handle));

  int current = -1;
  printRC("libusb_get_configuration", m_usb.getConfiguration(m_handle, &current));
  const int wanted = static_cast<int>(configuration);
  if (current == wanted) {
    printRC(m_usb.setConfiguration(m_handle, wanted));
  } else {
    printRC("libusb_set_configuration", m_usb.setConfiguration(m_handle, wanted));
  }

  const int number = static_cast<int>(interface);
  if (m_usb.kernelDriverActive(m_handle, number) == 1) {
    const int result = m_usb.detachKernelDriver(m_handle, number);
    if (result == usbLibrary::result_success) m_kernelDriverDetached = true;
    printRC("libusb_detach_kernel_driver", result);
  }

  infoMsg("USB: claiming interface.");
  const int claimed = m_usb.claimInterface(m_handle, number);
  printRC("libusb_claim_interface", claimed);
  if (claimed != usbLibrary::result_success) {
    if (m_kernelDriverDetached) {
      noclMsg("USB: attaching kernel dirver.");
      m_usb.attachKernelDriver(m_handle, number);
      m_kernelDriverDetached = false;
    }
    // A handle without its interface would pass for an open port. The
    // outcome stays readable for the owner.
    const bool lost = m_deviceLost;
    const int errors = m_errorCount;
    closeDevice();
    m_deviceLost = lost;
    m_errorCount = errors;
    return false;
  }
  m_interface = number;
  m_deviceLost = false;
  m_errorCount = 0;
  return true;
}

bool cUsbDevice::openPeakCanUsb(unsigned index, unsigned interface, unsigned configuration) {
  return openDevice(kPeakVendor, kPeakCanUsbProduct, index, interface, configuration);
}

void cUsbDevice::closeDevice() {
  if (m_handle != nullptr) {
    if (m_interface >= 0 && m_interface <= kHighestInterface) {
      noclMsg("USB: releasing interface.");
      m_usb.releaseInterface(m_handle, m_interface);
    }
    if (m_kernelDriverDetached) {
      noclMsg("USB: attaching kernel dirver.");
      m_usb.attachKernelDriver(m_handle, m_interface);
    }
    infoMsg("USB: closing connection.");
    m_usb.close(m_handle);
  }
  m_handle = nullptr;
  m_interface = -1;
  m_kernelDriverDetached = false;
  m_deviceLost = false;
  m_errorCount = 0;
}

bool cUsbDevice::readData(unsigned endpoint, unsigned char* buffer, unsigned length) {
  bool timedOut = false;
  if (readData(endpoint, buffer, length, timedOut)) return true;
  if (timedOut) printRC("libusb_bulk_transfer", usbLibrary::result_timeout);
  return false;
}

bool cUsbDevice::readData(unsigned endpoint, unsigned char* buffer, unsigned length,
                          bool& timedOut) {
  timedOut = false;
  if (m_handle == nullptr || length > INT_MAX) return false;
  int transferred = 0;
  const int result =
      m_usb.bulkTransfer(m_handle, static_cast<unsigned char>(endpoint | usbLibrary::kEndpointIn),
                         buffer, static_cast<int>(length), &transferred,
                         static_cast<unsigned>(m_transferTimeoutMs));
  if (result == usbLibrary::result_timeout) {
    timedOut = true;
    return false;
  }
  printRC("libusb_bulk_transfer", result);
  return result == usbLibrary::result_success;
}

bool cUsbDevice::writeData(unsigned endpoint, unsigned char* buffer, unsigned length) {
  if (m_handle == nullptr || length > INT_MAX) return false;
  int transferred = 0;
  const int result = m_usb.bulkTransfer(m_handle, static_cast<unsigned char>(endpoint), buffer,
                                        static_cast<int>(length), &transferred,
                                        static_cast<unsigned>(m_transferTimeoutMs));
  printRC("libusb_bulk_transfer", result);
  return result == usbLibrary::result_success;
}

std::string cUsbDevice::getRC(const std::string& call, int result) {
  if (result == usbLibrary::result_success) {
    m_errorCount = 0;
    return std::string();
  }
  ++m_errorCount;
  const std::string head = "cUsbDevice (" + call + ") : ";
  switch (result) {
    case usbLibrary::result_io:
      return head + "io error.";
    case usbLibrary::result_access:
      m_deviceLost = true;
      return head + "the user has insufficient permissions.";
    case usbLibrary::result_no_device:
      m_deviceLost = true;
      return head + "the device has been disconnected.";
    case usbLibrary::result_not_found:
      m_deviceLost = true;
      return head + "the item does not exist.";
    case usbLibrary::result_busy:
      return head + "interface is currently claimed.";
    case usbLibrary::result_no_mem:
      return head + "memory allocation failure.";
    case usbLibrary::result_not_supported:
      return head + "operation not supported or unimplemented on this platform.";
    default:
      return head + "error code " + std::to_string(result);
  }
}

void cUsbDevice::printRC(const std::string& call, int result) {
  if (result != usbLibrary::result_success) errorMsg("USB : " + getRC(call, result));
}

void cUsbDevice::printRC(int result) { printRC(std::string(), result); }

std::string cUsbDevice::getPeakCanUsbDeviceName(unsigned number) {
  return kPeakNamePrefix + std::to_string(number);
}

bool cUsbDevice::getPeakCanUsbDeviceNumber(const std::string& name, unsigned& number) {
  const std::string::size_type separator = name.rfind('_');
  if (separator == std::string::npos) return false;
  int value = 0;
  if (!cOxString(name.substr(separator + 1)).toInt(value) || value < 0) return false;
  const unsigned candidate = static_cast<unsigned>(value);
  if (getPeakCanUsbDeviceName(candidate) != name) return false;
  number = candidate;
  return true;
}

}  // namespace ox3
