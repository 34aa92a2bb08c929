#ifndef OX_DEVICES_SCAN_CIPSCAN_H
#define OX_DEVICES_SCAN_CIPSCAN_H

#include <string>
#include <vector>

#include "base/cOxVectorMemory.h"
#include "devices/model/cDevice.h"
#include "devices/scan/cScannerThread.h"

namespace ox3 {

// Finds SNMP agents in a range of IPv4 addresses: sends one SNMPv2c
// GetRequest for sysDescr.0 to every address, from a random local UDP port
// between 10000 and 39999, in batches of 10 probes 1 ms apart each followed
// by 100 ms of collecting answers. Every datagram from an address inside
// the range counts as one found agent (kind 11) without being read.
//
// Actions: 16 progress, 236 an agent was stored, 237 the scan is over.
// The community goes into the probes and the found devices only; progress
// lines name address and port.
class cIpScan : public cScannerThread<cIpScan, cDevice> {
 public:
  static constexpr const char* defaultCommunity = "zoth";

  // What a connection string describes.
  struct cRange {
    std::string firstAddress;
    std::string lastAddress;
    unsigned int port = 0;
    std::string community = defaultCommunity;
    unsigned int addressCount = 1;
  };

  explicit cIpScan(cZelVirtual& callBack);
  ~cIpScan();

  // Under the mutex: addresses empty, port 0, no devices, count 1, flags
  // clear, community "zoth".
  void clear();
  // "snmp://" host ":" port ":" community, the host a single address or
  // one with "*" as its fourth octet (256 addresses), or "network-scpi://"
  // host ":" port (one address, default community). False while a scan
  // runs or for a malformed string.
  bool scan(const std::string& connection);
  // The range as given, counted as 256 addresses in progress lines. False
  // only while a scan runs.
  bool scan(const std::string& firstAddress, const std::string& lastAddress, unsigned int port,
            const std::string& community);

  // False for a string that is neither form, has the wrong number of ":"
  // fields, a port that is not a number or is 0, an empty address, an
  // empty community or a wildcard other than a lone fourth octet.
  static bool readConnection(const std::string& connection, cRange& range);
  // The probe datagram for the community, replacing the buffer's contents.
  // BER lengths take the long form where one byte does not suffice.
  static void initializeSendPackage(cOxVectorMemory<unsigned char>& buffer,
                                    const std::string& community);

  void scanImpl();

 private:
  bool start();

  std::string mFirstAddress;
  std::string mLastAddress;
  unsigned int mPort = 0;
  std::string mCommunity;  // a secret: never in progress lines or logs
  unsigned int mAddressCount = 1;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CIPSCAN_H
