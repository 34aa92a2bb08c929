#ifndef OX_DEVICES_USBLIBRARY_H
#define OX_DEVICES_USBLIBRARY_H

#include <sys/types.h>

#include <cstdint>

namespace ox3 {

class cOxPlugin;

// The part of libusb-1.0 that the USB ports use, declared here because the
// library is opened at run time and may be missing: no header, no link.
namespace usbLibrary {

inline constexpr const char* kDefaultLibraryName = "libusb-1.0.so.0";

// Opaque objects of the library, only ever handled through pointers.
struct context;
struct device;
struct deviceHandle;
struct configDescriptor;

// The standard 18-byte USB device descriptor as the library fills it.
struct deviceDescriptor {
  uint8_t length;
  uint8_t descriptorType;
  uint16_t usbRelease;
  uint8_t deviceClass;
  uint8_t deviceSubClass;
  uint8_t deviceProtocol;
  uint8_t maxPacketSize0;
  uint16_t vendorId;
  uint16_t productId;
  uint16_t deviceRelease;
  uint8_t manufacturerIndex;
  uint8_t productIndex;
  uint8_t serialNumberIndex;
  uint8_t configurationCount;
};
static_assert(sizeof(deviceDescriptor) == 18, "the library writes exactly 18 bytes");

// Results of the library's calls.
enum result : int {
  result_success = 0,
  result_io = -1,
  result_invalid_param = -2,
  result_access = -3,
  result_no_device = -4,
  result_not_found = -5,
  result_busy = -6,
  result_timeout = -7,
  result_overflow = -8,
  result_pipe = -9,
  result_interrupted = -10,
  result_no_mem = -11,
  result_not_supported = -12,
  result_other = -99,
};

inline constexpr unsigned char kEndpointIn = 0x80;

using initFunction = int (*)(context**);
using setDebugFunction = void (*)(context*, int);
using getDeviceDescriptorFunction = int (*)(device*, deviceDescriptor*);
using getConfigDescriptorFunction = int (*)(device*, uint8_t, configDescriptor**);
using getDeviceListFunction = ssize_t (*)(context*, device***);
using freeDeviceListFunction = void (*)(device**, int);
using releaseInterfaceFunction = int (*)(deviceHandle*, int);
using attachKernelDriverFunction = int (*)(deviceHandle*, int);
using closeFunction = void (*)(deviceHandle*);
using openFunction = int (*)(device*, deviceHandle**);
using resetDeviceFunction = int (*)(deviceHandle*);
using getConfigurationFunction = int (*)(deviceHandle*, int*);
using setConfigurationFunction = int (*)(deviceHandle*, int);
using kernelDriverActiveFunction = int (*)(deviceHandle*, int);
using detachKernelDriverFunction = int (*)(deviceHandle*, int);
using claimInterfaceFunction = int (*)(deviceHandle*, int);
using bulkTransferFunction = int (*)(deviceHandle*, unsigned char endpoint, unsigned char* data,
                                     int length, int* transferred, unsigned int timeoutMs);
using exitFunction = void (*)(context*);

// The entry points, in the order in which they are resolved.
struct entryPoints {
  initFunction init = nullptr;
  setDebugFunction setDebug = nullptr;
  getDeviceDescriptorFunction getDeviceDescriptor = nullptr;
  getConfigDescriptorFunction getConfigDescriptor = nullptr;
  getDeviceListFunction getDeviceList = nullptr;
  freeDeviceListFunction freeDeviceList = nullptr;
  releaseInterfaceFunction releaseInterface = nullptr;
  attachKernelDriverFunction attachKernelDriver = nullptr;
  closeFunction close = nullptr;
  openFunction open = nullptr;
  resetDeviceFunction resetDevice = nullptr;
  getConfigurationFunction getConfiguration = nullptr;
  setConfigurationFunction setConfiguration = nullptr;
  kernelDriverActiveFunction kernelDriverActive = nullptr;
  detachKernelDriverFunction detachKernelDriver = nullptr;
  claimInterfaceFunction claimInterface = nullptr;
  bulkTransferFunction bulkTransfer = nullptr;
  exitFunction exit = nullptr;
};

// Fills every entry point from the loaded library. False, with all of them
// null, when any one is missing.
bool resolveEntryPoints(const cOxPlugin& library, entryPoints& points);

}  // namespace usbLibrary
}  // namespace ox3

#endif  // OX_DEVICES_USBLIBRARY_H
