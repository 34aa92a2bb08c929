// A stand-in for the USB library with one bus: a hub and PEAK CAN adapters.
// It exports the library's entry points that the USB ports use, plays the
// adapter's command and data endpoints, and offers "fake_usb_*" functions
// through which a test arranges the bus and reads back what was sent.

#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devices/ports/usbLibrary.h"

namespace ox3::usbLibrary {
// Callers hold only a pointer to it. The number is the count of open contexts just after its
// creation, so it repeats: a context opened, closed and opened again is number 1 both times.
struct context {
  int number;
};
// Its address is what libusb_get_device_list hands out and libusb_open takes. The index is the
// position on the bus and names the device in the record of calls, as in "libusb_open 1".
struct device {
  uint16_t vendor;
  uint16_t product;
  bool descriptorFails;
  int index;
};
struct deviceHandle {
  int index;  // of the device opened; the bus may be rebuilt meanwhile
};
}  // namespace ox3::usbLibrary

namespace {

using namespace ox3::usbLibrary;

struct transfer {
  unsigned char endpoint;
  std::vector<unsigned char> bytes;
};

struct failure {
  int result;
  int skip;  // successful calls before it fails
};

// State shared by the library's entry points and the fake_usb functions. Whichever of them uses it
// locks the mutex first; the helpers below take the bus as an argument and rely on that lock,
// since a std::mutex must not be locked twice by one thread.
struct bus {
  std::mutex mutex;
  // The clear() in fake_usb_reset does end them: device pointers from an earlier list must not be
  // used after it.
  std::deque<device> devices;  // addresses stay put while the bus grows
  std::map<std::string, failure> failures;
  std::string calls;
  // Grows until fake_usb_reset; reading the record of calls does not empty it.
  std::vector<transfer> sent;
  std::deque<std::vector<unsigned char>> commandAnswers;
  std::deque<std::vector<unsigned char>> dataMessages;
  // Travels low byte first: 0x001C is sent as 1C 00. The same start value is set again by
  // fake_usb_reset.
  unsigned bitRateWord = 0x001C;
  int busOn = 0;
  int currentConfiguration = 0;
  int kernelDriverActive = 0;
  unsigned lastTimeout = 0;
  // This count and the two below are left alone by fake_usb_reset, so what was still held before a
  // reset goes on being counted after it.
  int contexts = 0;
  int handles = 0;
  int lists = 0;
};

// Built at the first call, which the language makes thread-safe, so no entry point depends on the
// order in which static objects are set up.
bus& theBus() {
  static bus instance;
  return instance;
}

void record(bus& b, const std::string& call) { b.calls += call + "\n"; }

// The arranged result of `call`, or success.
int arranged(bus& b, const std::string& call) {
  // Looked up with find(), as operator[] would add an entry for every call asked about. With skip
  // 2 the first two calls succeed (2 to 1, 1 to 0) and the third and later ones return the result.
  auto found = b.failures.find(call);
  if (found == b.failures.end()) return result_success;
  if (found->second.skip > 0) {
    --found->second.skip;
    return result_success;
  }
  return found->second.result;
}

void addDevice(bus& b, uint16_t vendor, uint16_t product, bool descriptorFails) {
  // The size is taken before the device is added, so the first one gets index 0. After
  // fake_usb_reset(2) the hub is 0 and the adapters are 1 and 2.
  b.devices.push_back(device{vendor, product, descriptorFails, static_cast<int>(b.devices.size())});
}

// What the adapter does with a 16-byte command.
void obeyCommand(bus& b, const unsigned char* command) {
  // The bit rate is asked for: the answer repeats the two command bytes, then the word low byte
  // first, and zeros fill it up to 16 bytes. It waits in the queue until endpoint 0x81 is read.
  if (command[0] == 0x01 && command[1] == 0x01) {
    std::vector<unsigned char> answer(16, 0);
    answer[0] = 0x01;
    answer[1] = 0x01;
    answer[2] = static_cast<unsigned char>(b.bitRateWord & 0xFF);
    answer[3] = static_cast<unsigned char>(b.bitRateWord >> 8);
    b.commandAnswers.push_back(answer);
  } else if (command[0] == 0x01 && command[1] == 0x02) {
    // The bit rate is set from bytes 2 and 3, low byte first: 1C 00 gives 0x001C. This reads
    // command[3], so the caller must pass at least four bytes.
    b.bitRateWord = command[2] | (command[3] << 8);
  } else if (command[0] == 0x03 && command[1] == 0x02) {
    b.busOn = command[2];
  }
}

}  // namespace

extern "C" {

// ---- the library's entry points ----

int libusb_init(context** created) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_init");
  // Recorded before the result is looked up, so a failed attempt shows in the calls too. On
  // failure neither the caller's pointer nor the count changes.
  const int result = arranged(b, "libusb_init");
  if (result != result_success) return result;
  *created = new context{++b.contexts};
  return result_success;
}

void libusb_set_debug(context*, int level) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_set_debug " + std::to_string(level));
}

void libusb_exit(context* ending) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_exit");
  --b.contexts;
  delete ending;
}

ssize_t libusb_get_device_list(context*, device*** list) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  // Asking for the list leaves no line in the record of calls, while freeing it does.
  const int result = arranged(b, "libusb_get_device_list");
  if (result != result_success) return result;
  // One slot more than there are devices, for the closing null pointer: a hub and two adapters
  // give four slots and the return value 3.
  device** made = new device*[b.devices.size() + 1];
  for (size_t i = 0; i < b.devices.size(); ++i) made[i] = &b.devices[i];
  made[b.devices.size()] = nullptr;
  *list = made;
  ++b.lists;
  return static_cast<ssize_t>(b.devices.size());
}

void libusb_free_device_list(device** list, int unreference) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  // Devices carry no reference count here, so the flag is only written down. The delete below
  // frees the array of pointers and leaves the devices on the bus.
  record(b, "libusb_free_device_list " + std::to_string(unreference));
  --b.lists;
  delete[] list;
}

int libusb_get_device_descriptor(device* listed, deviceDescriptor* descriptor) {
  // This failure belongs to the one device and is chosen in fake_usb_add_device; fake_usb_fail has
  // no effect on this call.
  if (listed->descriptorFails) return result_io;
  // Fields not set below read as 0. Length 18 and type 1 are what USB prescribes for a device
  // descriptor.
  std::memset(descriptor, 0, sizeof(*descriptor));
  descriptor->length = 18;
  descriptor->descriptorType = 1;
  descriptor->vendorId = listed->vendor;
  descriptor->productId = listed->product;
  descriptor->configurationCount = 1;
  return result_success;
}

int libusb_get_config_descriptor(device*, uint8_t, configDescriptor**) {
  return result_not_supported;
}

int libusb_open(device* listed, deviceHandle** handle) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_open " + std::to_string(listed->index));
  const int result = arranged(b, "libusb_open");
  if (result != result_success) return result;
  *handle = new deviceHandle{listed->index};
  ++b.handles;
  return result_success;
}

void libusb_close(deviceHandle* handle) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_close " + std::to_string(handle->index));
  --b.handles;
  delete handle;
}

int libusb_reset_device(deviceHandle*) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_reset_device");
  return arranged(b, "libusb_reset_device");
}

int libusb_get_configuration(deviceHandle*, int* configuration) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_get_configuration");
  const int result = arranged(b, "libusb_get_configuration");
  // The caller's variable is written on success only.
  if (result == result_success) *configuration = b.currentConfiguration;
  return result;
}

int libusb_set_configuration(deviceHandle*, int configuration) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_set_configuration " + std::to_string(configuration));
  const int result = arranged(b, "libusb_set_configuration");
  if (result == result_success) b.currentConfiguration = configuration;
  return result;
}

int libusb_kernel_driver_active(deviceHandle*, int interface) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_kernel_driver_active " + std::to_string(interface));
  // Returned as the test set it, without a look at the arranged failures; to make this call fail,
  // set an error number with fake_usb_set_kernel_driver_active.
  return b.kernelDriverActive;
}

int libusb_detach_kernel_driver(deviceHandle*, int interface) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_detach_kernel_driver " + std::to_string(interface));
  const int result = arranged(b, "libusb_detach_kernel_driver");
  // A later query then finds no driver active, until libusb_attach_kernel_driver sets it to 1
  // again.
  if (result == result_success) b.kernelDriverActive = 0;
  return result;
}

int libusb_attach_kernel_driver(deviceHandle*, int interface) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_attach_kernel_driver " + std::to_string(interface));
  b.kernelDriverActive = 1;
  return result_success;
}

int libusb_claim_interface(deviceHandle*, int interface) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_claim_interface " + std::to_string(interface));
  return arranged(b, "libusb_claim_interface");
}

int libusb_release_interface(deviceHandle*, int interface) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  record(b, "libusb_release_interface " + std::to_string(interface));
  // Claims are not tracked: a release succeeds without a claim before it, and what the caller did
  // is seen only in the record of calls.
  return result_success;
}

// Out transfers are recorded (and commands obeyed); in transfers hand out
// what is queued for the endpoint and time out at once when nothing is.
int libusb_bulk_transfer(deviceHandle*, unsigned char endpoint, unsigned char* data, int length,
                         int* transferred, unsigned int timeoutMs) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  // Noted before anything can fail, so fake_usb_last_timeout tells the wait of the latest transfer
  // in either direction. Bulk transfers write no line into the record of calls.
  b.lastTimeout = timeoutMs;
  *transferred = 0;
  if ((endpoint & kEndpointIn) == 0) {
    const int result = arranged(b, "libusb_bulk_transfer_out");
    if (result != result_success) return result;
    b.sent.push_back(transfer{endpoint, std::vector<unsigned char>(data, data + length)});
    // Four bytes are the least obeyCommand needs, as it reads up to command[3]. A shorter command
    // is still kept among the sent transfers but changes nothing.
    if (endpoint == 0x01 && length >= 4) obeyCommand(b, data);
    *transferred = length;
    return result_success;
  }
  // Looked up before the queue, so an arranged failure takes no message: what is queued is handed
  // out by a later successful read.
  const int result = arranged(b, "libusb_bulk_transfer_in");
  if (result != result_success) return result;
  std::deque<std::vector<unsigned char>>* queue = nullptr;
  if (endpoint == 0x81) queue = &b.commandAnswers;
  if (endpoint == 0x82) queue = &b.dataMessages;
  if (queue == nullptr) return result_io;
  if (queue->empty()) return result_timeout;
  // A copy, because the front element is gone after pop_front.
  const std::vector<unsigned char> message = queue->front();
  queue->pop_front();
  // A message longer than the caller's room is cut and its rest is dropped: a 16-byte answer read
  // with length 10 gives 10 bytes, and the next read starts with the next message.
  const int count = std::min(length, static_cast<int>(message.size()));
  std::memcpy(data, message.data(), static_cast<size_t>(count));
  *transferred = count;
  return result_success;
}

// ---- arranging the bus and reading it back ----

// One hub (vendor 0x1D6B) followed by `adapters` PEAK adapters.
void fake_usb_reset(unsigned adapters) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  b.devices.clear();
  b.failures.clear();
  b.calls.clear();
  b.sent.clear();
  b.commandAnswers.clear();
  b.dataMessages.clear();
  b.bitRateWord = 0x001C;
  b.busOn = 0;
  b.currentConfiguration = 0;
  b.kernelDriverActive = 0;
  b.lastTimeout = 0;
  // The hub goes first and takes index 0, so a search for adapters has to pass over a foreign
  // device.
  addDevice(b, 0x1D6B, 0x0002, false);
  for (unsigned i = 0; i < adapters; ++i) addDevice(b, 0x0C72, 0x000C, false);
}

void fake_usb_add_device(unsigned vendor, unsigned product, int descriptorFails) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  addDevice(b, static_cast<uint16_t>(vendor), static_cast<uint16_t>(product), descriptorFails != 0);
}

// `call` returns `result` after `skip` successful calls, until the reset.
// Bulk transfers are named "libusb_bulk_transfer_out" and "..._in".
void fake_usb_fail(const char* call, int result, int skip) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  // Replaces an earlier arrangement for the same call, including what was left of its skip count.
  // It works only for calls that ask arranged(), so a name such as "libusb_close" has no effect.
  b.failures[call] = failure{result, skip};
}

void fake_usb_set_kernel_driver_active(int active) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  b.kernelDriverActive = active;
}

void fake_usb_set_configuration(int configuration) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  b.currentConfiguration = configuration;
}

void fake_usb_set_bitrate_word(unsigned word) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  b.bitRateWord = word;
}

unsigned fake_usb_bitrate_word() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.bitRateWord;
}

int fake_usb_bus_on() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.busOn;
}

// Queues an answer on endpoint 0x81 or a data message on 0x82.
void fake_usb_queue(unsigned endpoint, const unsigned char* bytes, int length) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  std::vector<unsigned char> message(bytes, bytes + length);
  // Bytes for another endpoint are dropped without a word.
  if (endpoint == 0x81) b.commandAnswers.push_back(message);
  if (endpoint == 0x82) b.dataMessages.push_back(message);
}

// Calls since the last read, one per line; reading empties the record.
// Copies into `text` (at most `capacity` bytes, ended by 0).
void fake_usb_take_calls(char* text, int capacity) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  // The capacity must be at least 1, as one byte is kept for the closing 0. Text that does not fit
  // is lost, because the whole record is cleared below.
  const size_t count = std::min(b.calls.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(text, b.calls.data(), count);
  text[count] = 0;
  b.calls.clear();
}

int fake_usb_sent_count() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return static_cast<int>(b.sent.size());
}

// Endpoint and bytes of the index-th out transfer; its length, -1 if none.
int fake_usb_sent(int index, unsigned* endpoint, unsigned char* bytes, int capacity) {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  if (index < 0 || index >= static_cast<int>(b.sent.size())) return -1;
  const transfer& t = b.sent[static_cast<size_t>(index)];
  *endpoint = t.endpoint;
  const int count = std::min(capacity, static_cast<int>(t.bytes.size()));
  std::memcpy(bytes, t.bytes.data(), static_cast<size_t>(count));
  // The full length, even when fewer bytes were copied: 16 with a capacity of 8 tells the caller
  // that the bytes were cut.
  return static_cast<int>(t.bytes.size());
}

unsigned fake_usb_last_timeout() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.lastTimeout;
}

// Contexts, handles and device lists that are still held.
int fake_usb_open_contexts() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.contexts;
}

int fake_usb_open_handles() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.handles;
}

int fake_usb_open_lists() {
  bus& b = theBus();
  std::lock_guard lock(b.mutex);
  return b.lists;
}

}  // extern "C"
