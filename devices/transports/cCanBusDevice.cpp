/*
 * Provides a reading-thread device without a working port, whose visible result is its
 * identification texts and a status. A step of the reading thread passes through readingStep to
 * canDeviceVirtualReadData, which a derived class can override, and endOfReading then resets the
 * bus value. The open, close and get methods take mMutex around that value.
 */
#include "devices/transports/cCanBusDevice.h"

#include <limits>

namespace ox3 {

namespace {

const char* const kDefaultName = "Serial Device";
const char* const kConnectionPrefix = "RS232 ";
constexpr auto kInterfaceKindProperty = deviceProperty::type_interface_kind;

}  // namespace

// clear() supplies the default name and the NaN values, as mValues has no initializer of its own.
// The buffer is sized separately because clear() leaves it alone.
cCanBusDevice::cCanBusDevice() : cReadingThreadDevice(joinLimitMs) {
  clear();
  mScratchBuffer.resize(scratchBufferSize);
}

cCanBusDevice::cCanBusDevice(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {
  clear();
  mScratchBuffer.resize(scratchBufferSize);
}

// The thread has to end here, while this class's readingStep and endOfReading can still be called;
// in the base destructor they no longer can.
cCanBusDevice::~cCanBusDevice() { stopAndEndReadingThread(); }

void cCanBusDevice::clear() {
  cReadingThreadDevice::clear();
  mName = kDefaultName;
  mType.clear();
  mFirmware.clear();
  mSerialNumber.clear();
  // NaN keeps "no value" apart from a reading of 0. It compares unequal even to itself, so test it
  // with std::isnan.
  mValues[0] = std::numeric_limits<double>::quiet_NaN();
  mValues[1] = std::numeric_limits<double>::quiet_NaN();
}

// Unlike the assignment operator, this leaves the connection, the status and the bus value of this
// device as they are.
void cCanBusDevice::copyData(const cCanBusDevice& other) {
  mName = other.mName;
  mType = other.mType;
  mFirmware = other.mFirmware;
  mSerialNumber = other.mSerialNumber;
  mValues[0] = other.mValues[0];
  mValues[1] = other.mValues[1];
}

bool cCanBusDevice::openCanBus(zel::device_interface_type) { return false; }

// The value is kept although the open reports failure: after a call with 5, getBusValue() returns
// 5 until another open, a close or the end of reading changes it.
bool cCanBusDevice::openCanBus(unsigned value, zel::device_interface_type) {
  cOxScopedLock lock(mMutex);
  mBusValue = 0;
  mBusValue = value;
  return false;
}

bool cCanBusDevice::openCanBus(const std::string&, zel::device_interface_type) {
  cOxScopedLock lock(mMutex);
  mBusValue = 0;
  return false;
}

void cCanBusDevice::closeCanBus() {
  cOxScopedLock lock(mMutex);
  mBusValue = 0;
}

uint32_t cCanBusDevice::getBusValue() const {
  cOxScopedLock lock(mMutex);
  return mBusValue;
}

bool cCanBusDevice::canDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cCanBusDevice::canDeviceVirtualHandleAgentRequest(const cOxString&, cOxString& reply, bool) {
  reply = "????";
}

void cCanBusDevice::readingStep(unsigned& first, unsigned& second) {
  canDeviceVirtualReadData(first, second);
}

void cCanBusDevice::endOfReading() { closeCanBus(); }

// The stored status is hidden until the device is connected, so an old one is not shown meanwhile.
cCanBusDevice::device_status_type cCanBusDevice::getStatusValue() const {
  return mFlagConnected ? mDeviceStatus : deviceProperty::status_connecting;
}

// The serial number wins over the port name: with serial number "123" the result is "Serial Device
// - 123", with only port "A" it is "Serial Device - A", and with neither the bare name.
std::string cCanBusDevice::getDisplayName() const {
  if (!mSerialNumber.empty()) return mName + " - " + mSerialNumber;
  if (!mPortName.empty()) return mName + " - " + mPortName;
  return mName;
}

bool cCanBusDevice::updateDataImpl(cDeviceProperty& property) {
  if (property.type == deviceProperty::type_crate || property.type == deviceProperty::type_module) {
    property.name = getDisplayName();
    property.status = getStatusValue();
    return true;
  }
  if (property.type == kInterfaceKindProperty) {
    property.setIntegerValue(static_cast<int>(mInterfaceType));
    return true;
  }
  if (property.type == deviceProperty::type_serial_number) {
    property.text = mSerialNumber;
    return true;
  }
  return false;
}

// Empty texts lose their whole line, while name, status and connection appear in every tip. The
// last line carries no line break.
std::string cCanBusDevice::generateCrateToolTip(const cDeviceProperty&, const cDataTreeOptions&) {
  std::string tip = "Name: " + mName + "\n";
  if (!mSerialNumber.empty()) tip += "Serial Number: " + mSerialNumber + "\n";
  if (!mType.empty()) tip += "Type: " + mType + "\n";
  if (!mFirmware.empty()) tip += "Firmware: " + mFirmware + "\n";
  tip += "Status: " + cDeviceProperty::getStatusTypeAsString(getStatusValue()) + "\n";
  tip += "Connection: " + std::string(kConnectionPrefix) + mPortName;
  return tip;
}

// Appends without clearing, so entries already in the list stay. Order and omissions match the
// tool tip; change the two together.
void cCanBusDevice::addCrateInformation(std::vector<cDeviceProperty>& entries) {
  entries.emplace_back("Name", mName);
  if (!mSerialNumber.empty()) entries.emplace_back("Serial Number", mSerialNumber);
  if (!mType.empty()) entries.emplace_back("Type", mType);
  if (!mFirmware.empty()) entries.emplace_back("Firmware", mFirmware);
  entries.emplace_back("Status", cDeviceProperty::getStatusTypeAsString(getStatusValue()));
  entries.emplace_back("Connection", kConnectionPrefix + mPortName);
}

}  // namespace ox3
