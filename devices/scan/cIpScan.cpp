#include "devices/scan/cIpScan.h"

#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <set>

#include "base/cOxRandom64.h"
#include "base/text/cOxString.h"
#include "devices/model/cIpAddress.h"
#include "devices/scan/cUdfSocket.h"

namespace ox3 {

namespace {

constexpr unsigned kBatchSize = 10;
constexpr unsigned kCollectMs = 100;
constexpr unsigned kPortAttempts = 100;
constexpr unsigned kFirstLocalPort = 10000;
constexpr unsigned kLocalPorts = 30000;
constexpr time_t kAnswerWaitSeconds = 2;
constexpr size_t kDatagramCapacity = 1500;

const char* const kSnmpScheme = "snmp://";
const char* const kScpiScheme = "network-scpi://";

// Version 1 (SNMPv2c) INTEGER, then the OCTET STRING tag of the community.
const unsigned char kVersionAndCommunityTag[] = {0x02, 0x01, 0x01, 0x04};
// GetRequest-PDU: request-id 1255735164, error-status 0, error-index 0 and
// one binding of sysDescr.0 (1.3.6.1.2.1.1.1.0) to NULL.
const unsigned char kSnmpRequest[] = {0xA0, 0x1C, 0x02, 0x04, 0x4A, 0xD8, 0xFF, 0x7C, 0x02, 0x01,
                                      0x00, 0x02, 0x01, 0x00, 0x30, 0x0E, 0x30, 0x0C, 0x06, 0x08,
                                      0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00, 0x05, 0x00};

void sleepMs(unsigned ms) { ::usleep(static_cast<useconds_t>(ms) * 1000U); }

size_t lengthSize(size_t length) {
  if (length < 0x80) return 1;
  size_t size = 1;
  for (size_t rest = length; rest != 0; rest >>= 8) ++size;
  return size;
}

void appendBytes(cOxVectorMemory<unsigned char>& buffer, const unsigned char* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) buffer.putData(bytes[i]);
}

void appendLength(cOxVectorMemory<unsigned char>& buffer, size_t length) {
  const size_t size = lengthSize(length);
  if (size == 1) {
    buffer.putData(static_cast<unsigned char>(length));
    return;
  }
  buffer.putData(static_cast<unsigned char>(0x80 | (size - 1)));
  for (size_t i = size - 1; i > 0; --i)
    buffer.putData(static_cast<unsigned char>(length >> (8 * (i - 1))));
}

bool readPort(const cOxString& field, unsigned int& port) {
  unsigned long long value = 0;
  if (!field.toUint64(value)) return false;
  port = static_cast<unsigned int>(value & 0xFFFFFFFFULL);
  return true;
}

// A wildcard other than a lone fourth octet is refused; a text that is no
// address (a host name) stays as typed.
bool checkWildcardAllowed(const std::string& text) {
  cIpAddress address;
  if (!address.setIp(text)) return true;
  return address.getSingleWildcardPosition() == 3 || text.find('*') == std::string::npos;
}

}  // namespace

cIpScan::cIpScan(cZelVirtual& callBack) : cScannerThread(callBack) { clear(); }

cIpScan::~cIpScan() { endScanThread(); }

void cIpScan::clear() {
  cOxScopedLock lock(mMutex);
  mFirstAddress.clear();
  mLastAddress.clear();
  mPort = 0;
  resetLocked();
  mAddressCount = 1;
  mCommunity = defaultCommunity;
}

bool cIpScan::readConnection(const std::string& connection, cRange& range) {
  range = cRange();
  const bool snmp = connection.rfind(kSnmpScheme, 0) == 0;
  const bool scpi = !snmp && connection.rfind(kScpiScheme, 0) == 0;
  if (!snmp && !scpi) return false;
  const size_t prefix = std::string(snmp ? kSnmpScheme : kScpiScheme).size();
  std::vector<cOxString> fields;
  cOxString(connection.substr(prefix)).splitString(fields, ':');
  if (fields.size() != (snmp ? 3u : 2u)) return false;
  if (!readPort(fields[1], range.port)) return false;
  range.firstAddress = fields[0];
  range.lastAddress = range.firstAddress;
  if (snmp) range.community = fields[2];
  if (!checkWildcardAllowed(range.firstAddress)) return false;
  cIpAddress address;
  if (snmp && address.setIp(range.firstAddress) && address.getSingleWildcardPosition() == 3) {
    address.resetWildcard();
    range.firstAddress = address.resolveWildcard();
    range.lastAddress = range.firstAddress;
    while (address.incrementWildcard()) {
      range.lastAddress = address.resolveWildcard();
      ++range.addressCount;
    }
  }
  return !range.firstAddress.empty() && !range.community.empty() && range.port != 0;
}

bool cIpScan::scan(const std::string& connection) {
  if (getFlagRunning()) return false;
  clear();
  cRange range;
  if (!readConnection(connection, range)) return false;
  {
    cOxScopedLock lock(mMutex);
    mFirstAddress = range.firstAddress;
    mLastAddress = range.lastAddress;
    mPort = range.port;
    mCommunity = range.community;
    mAddressCount = range.addressCount;
  }
  return start();
}

bool cIpScan::scan(const std::string& firstAddress, const std::string& lastAddress,
                   unsigned int port, const std::string& community) {
  if (getFlagRunning()) return false;
  clear();
  {
    cOxScopedLock lock(mMutex);
    mFirstAddress = firstAddress;
    mLastAddress = lastAddress;
    mPort = port;
    mCommunity = community;
    mAddressCount = 256;
  }
  return start();
}

bool cIpScan::start() {
  joinThread();
  return startScanThread(scan::kSnmpOverAction);
}

void cIpScan::initializeSendPackage(cOxVectorMemory<unsigned char>& buffer,
                                    const std::string& community) {
  buffer.clear();
  const size_t communityLength = community.size();
  const size_t rest = sizeof kVersionAndCommunityTag + lengthSize(communityLength) +
                      communityLength + sizeof kSnmpRequest;
  buffer.resize(std::max(kDatagramCapacity, 1 + lengthSize(rest) + rest));
  buffer.putData(static_cast<unsigned char>(0x30));
  appendLength(buffer, rest);
  appendBytes(buffer, kVersionAndCommunityTag, sizeof kVersionAndCommunityTag);
  appendLength(buffer, communityLength);
  appendBytes(buffer, reinterpret_cast<const unsigned char*>(community.data()), communityLength);
  appendBytes(buffer, kSnmpRequest, sizeof kSnmpRequest);
}

void cIpScan::scanImpl() {
  const time_t now = ::time(nullptr);
  cOxRandom64 random(now == 0 ? 11 : static_cast<uint64_t>(now));
  cUdfSocket socket;
  // A port another scan holds fails to bind; the next draw tries another.
  for (unsigned attempt = 0; attempt < kPortAttempts && !socket.checkIsOpen(); ++attempt)
    socket.openSocket(static_cast<int>(kFirstLocalPort + random.next() % kLocalPorts), true);

  cIpAddress first;
  cIpAddress last;
  unsigned int port;
  std::string community;
  unsigned int count;
  {
    cOxScopedLock lock(mMutex);
    first.setIp(mFirstAddress);
    last.setIp(mLastAddress);
    port = mPort;
    community = mCommunity;
    count = mAddressCount;
    mFlagRunning = true;
  }
  cIpAddress current = first;
  sendProgress("Starting network port scan.", 0);

  if (socket.checkIsOpen()) {
    unsigned long long sent = 0;
    bool ranOut = false;
    bool probed = false;
    unsigned long long lastProbed = 0;
    std::set<unsigned long long> answered;  // probed addresses that answered
    bool interrupted = false;

    auto collect = [&]() {
      if (waitUnlessInterrupted(kCollectMs)) {
        interrupted = true;
        return;
      }
      unsigned long long ip = 0;
      while (socket.receiveData(ip)) {
        cDevice device;
        device.clear();
        device.mInterfaceType = zel::interface_snmp;
        device.mIpAddress.initIpFromInt(ip);
        device.mPort = port;
        device.mCommunity = community;
        device.lockAndSetFlagFoundByScan(true);
        device.mDeviceStatus = deviceProperty::status_ok;
        if (!device.mIpAddress.checkGreaterEqual(first) || !device.mIpAddress.checkLowerEqual(last))
          continue;
        if (probed && ip <= lastProbed && ip >= first.getIpAsInt()) answered.insert(ip);
        storeFound(device, scan::kSnmpFoundAction);
      }
      interrupted = checkInterrupted();
    };

    while (!interrupted && !ranOut && current.checkLowerEqual(last)) {
      sendProgress("Scanning SNMP network port \"" + current.resolveWildcard() + ":" +
                       std::to_string(port) + "\"" + scan::position(sent + 1, count),
                   scan::percentage(sent, count));
      initializeSendPackage(socket.buffer(), community);
      for (unsigned i = 0; i < kBatchSize && !ranOut && current.checkLowerEqual(last); ++i) {
        lastProbed = current.getIpAsInt();
        probed = true;
        socket.sendData(lastProbed, static_cast<int>(port));
        sleepMs(1);
        if (!current.increment()) ranOut = true;
        ++sent;
      }
      collect();
    }
    time_t deadline = 0;
    while (!interrupted && answered.size() < sent) {
      const time_t clock = ::time(nullptr);
      if (deadline == 0) {
        deadline = clock + kAnswerWaitSeconds;
      } else if (clock > deadline) {
        break;
      }
      collect();
    }
  }
  finishScan(scan::kSnmpOverAction);
  socket.closeSocket();
}

}  // namespace ox3
