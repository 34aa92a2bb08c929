/*
 * Compares the functions that classify an interface kind number with tables written out by hand.
 * Predicates and bit rates are swept over the numbers 0 to 1000, because a wrong range border
 * shows only in the neighbours, while display names and connection strings are checked for chosen
 * kinds. One test holds getConnectionScheme against getConnectionAsString so that the two cannot
 * drift apart, and the last one goes the other way and reads host and port out of a text. The
 * tests share no state.
 */
#include "devices/model/deviceInterfaceType.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace ox3 {
namespace device {
namespace {

// Both ends belong to the range, so range(70, 72) gives {70, 71, 72}. A first above last gives an
// empty set, and last has to stay below the largest uint32_t, because the loop ends only once v
// exceeds it.
std::set<uint32_t> range(uint32_t first, uint32_t last) {
  std::set<uint32_t> out;
  for (uint32_t v = first; v <= last; ++v) out.insert(v);
  return out;
}

// Parts may overlap, since the set keeps one copy of a number. Single kinds such as {151, 500} can
// stand beside ranges.
std::set<uint32_t> join(std::initializer_list<std::set<uint32_t>> parts) {
  std::set<uint32_t> out;
  for (const auto& p : parts) out.insert(p.begin(), p.end());
  return out;
}

// Every predicate is checked over every number up to 1000 (and a few far
// beyond), so a neighbour of a range that slips in shows up.
TEST(deviceInterfaceTypeTest, PredicatesHoldExactlyForTheirKinds) {
  struct Case {
    const char* name;
    std::function<bool(uint32_t)> predicate;
    std::set<uint32_t> kinds;
  };
  const Case cases[] = {
      {"snmp", checkIsSnmpInterface, range(11, 17)},
      {"serial", checkIsSerialInterface,
       join({range(18, 23), range(28, 47), range(100, 131), {151, 500}})},
      {"zuz", checkIsZuzInterface, {19, 21, 40, 42, 43}},
      {"diz", checkIsDizInterface, {23, 41}},
      {"zav", checkIsZavInterface, {46, 47}},
      {"avoiding timeout", checkIsInterfaceAvoidingTimeout, {41, 47}},
      {"mirrored", checkRequiresMirroredCommunication, range(42, 45)},
      {"network scpi", checkIsSerialNetworkInterface, range(70, 72)},
      {"can", checkIsCanInterface, join({range(200, 204), {300}, range(304, 316)})},
      {"socket can", checkIsSocketCanInterface, {300, 304}},
      {"network can", checkIsNetworkCanInterface, {305, 306}},
      {"serial can", checkIsSerialCanInterface, range(307, 311)},
      {"usb can", checkIsUsbCanInterface, range(312, 316)},
  };
  std::set<uint32_t> probes = range(0, 1000);
  // 65536 + 11 has the same low 16 bits as SNMP kind 11, so a predicate that narrowed its argument
  // would accept it. The other two would turn negative in a signed comparison.
  probes.insert({0xFFFFFFFFu, 0x80000000u, 65536 + 11});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t v : probes) {
      // count is 0 or 1 for a set, so a kind the predicate misses fails here just as one it
      // wrongly accepts.
      EXPECT_EQ(c.predicate(v), c.kinds.count(v) == 1) << "kind " << v;
    }
  }
  // Written as an exclusion: 500 is the one probe that answers false, and numbers found in none of
  // the sets above answer true as well.
  for (uint32_t v : probes) {
    EXPECT_EQ(checkSetVoltageSupportsFloat(v), v != 500) << "kind " << v;
  }
}

TEST(deviceInterfaceTypeTest, CanBitRateFollowsKind) {
  for (uint32_t v : range(0, 1000)) {
    // Only four CAN kinds run at 125 kbit/s. Their neighbours 307 and 310 expect 250000, and so do
    // numbers that are no CAN kind at all, so the function has no value for "not a CAN bus".
    const bool slow = v == 308 || v == 309 || v == 315 || v == 316;
    EXPECT_EQ(getCanBusBaudRate(v), slow ? 125000u : 250000u) << "kind " << v;
  }
}

TEST(deviceInterfaceTypeTest, DisplayNames) {
  struct Case {
    uint32_t kind;
    const char* name;
  };
  // Several kinds share one name, as 19, 21 and 40 do, so a name cannot be turned back into a
  // kind. An empty name is expected for known kinds such as 11 and for unknown numbers alike.
  const Case cases[] = {
      {10, ""},           {11, ""},          {16, ""},          {18, ""},
      {19, "quarn ZUZ"},  {20, "quarn ZOZ"}, {21, "quarn ZUZ"}, {22, "quarn ZOZ"},
      {23, "quarn DIZ"},  {24, "Redaru MPV"}, {25, "quarn ZUD"}, {26, "quarn ZIZ"},
      {27, "quarn HV module"}, {28, "quarn ZOZ"}, {39, "quarn ZOZ"}, {40, "quarn ZUZ"},
      {41, "quarn DIZ"},  {42, "quarn ZUZ"}, {43, "quarn ZUZ"}, {44, ""},
      {45, ""},           {46, "quarn ZAV"}, {47, "quarn ZAV"}, {48, ""},
      {71, ""},           {113, ""},         {151, "Vorlek DO51R"}, {306, ""},
      {500, ""},          {0xFFFFFFFFu, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getInterfaceTypeAsString(c.kind), c.name) << "kind " << c.kind;
  }
}

TEST(deviceInterfaceTypeTest, ConnectionStringsByKind) {
  struct Case {
    uint32_t kind;
    const char* full;
    const char* withoutCommunity;
  };
  const Case cases[] = {
      {11, "snmp://10.0.0.5:161:secret", "snmp://10.0.0.5:161"},
      {16, "snmp://10.0.0.5:161:secret", "snmp://10.0.0.5:161"},
      {18, "serial:/dev/ttyUSB0", "serial:/dev/ttyUSB0"},
      {151, "serial:/dev/ttyUSB0", "serial:/dev/ttyUSB0"},
      {500, "serial:/dev/ttyUSB0", "serial:/dev/ttyUSB0"},
      {300, "socket-can:/dev/ttyUSB0", "socket-can:/dev/ttyUSB0"},
      {304, "socket-can:/dev/ttyUSB0", "socket-can:/dev/ttyUSB0"},
      {309, "serial-can:/dev/ttyUSB0", "serial-can:/dev/ttyUSB0"},
      {305, "network-can://10.0.0.5:161:10001", "network-can://10.0.0.5:161:10001"},
      {316, "usb-can:///dev/ttyUSB0", "usb-can:///dev/ttyUSB0"},
      {71, "network-scpi://10.0.0.5:161", "network-scpi://10.0.0.5:161"},
      // Kinds without a connection, including the cleared kind and gaps.
      {10, "", ""},
      {24, "", ""},
      {200, "", ""},
      {301, "", ""},
      {0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The fields are the same and all filled for each kind, so a field that slips into the wrong
    // form is seen. For kind 316 the third slash is the first character of the port name.
    const cConnectionFields fields{.kind = c.kind,
                                   .host = "10.0.0.5",
                                   .port = 161,
                                   .secondPort = 10001,
                                   .community = "secret",
                                   .portName = "/dev/ttyUSB0"};
    EXPECT_EQ(getConnectionAsString(fields), c.full);
    EXPECT_EQ(getConnectionAsStringWithoutCommunity(fields), c.withoutCommunity);
  }
}

TEST(deviceInterfaceTypeTest, ConnectionStringEdgeForms) {
  // A gateway on the default ports, an empty community, the widest port.
  EXPECT_EQ(getConnectionAsString({.kind = zel::interface_network_can_dudi,
                                   .host = "192.168.1.2",
                                   .port = 10002,
                                   .secondPort = 10001}),
            "network-can://192.168.1.2:10002:10001");
  // The colon before the community stays even when the community is empty.
  EXPECT_EQ(getConnectionAsString({.kind = zel::interface_snmp, .host = "1.2.3.4", .port = 161}),
            "snmp://1.2.3.4:161:");
  // The port is printed as unsigned; read as signed, this one would come out as -1.
  EXPECT_EQ(getConnectionAsString(
                {.kind = zel::interface_network_scpi, .host = "h", .port = 0xFFFFFFFFu}),
            "network-scpi://h:4294967295");
  // Nothing is escaped, a community with ':' included.
  EXPECT_EQ(getConnectionAsString(
                {.kind = zel::interface_snmp, .host = "h", .port = 1, .community = "a:b"}),
            "snmp://h:1:a:b");
  // The scheme alone, for kinds whose fields are empty.
  EXPECT_EQ(getConnectionAsString({.kind = zel::interface_serial_port}), "serial:");
}

TEST(deviceInterfaceTypeTest, SchemesMatchConnectionStrings) {
  for (uint32_t v : range(0, 600)) {
    const cConnectionFields fields{.kind = v};
    const std::string scheme = getConnectionScheme(v);
    EXPECT_EQ(getConnectionAsString(fields).substr(0, scheme.size()), scheme) << "kind " << v;
    // With an empty scheme the comparison above holds for whatever text follows, so this line is
    // what catches a connection string that has no scheme, or the reverse.
    EXPECT_EQ(scheme.empty(), getConnectionAsString(fields).empty()) << "kind " << v;
  }
}

TEST(deviceInterfaceTypeTest, ReadsNetworkConnection) {
  struct Case {
    const char* text;
    const char* host;
    uint32_t port;
  };
  // 4294967301 is 2^32 + 5: cut to 32 bits it would pass as port 5, while the reader has to give
  // 0.
  const Case cases[] = {
      {"network-scpi://192.168.0.7:5025", "192.168.0.7", 5025},
      {"anything://10.0.0.1:1", "10.0.0.1", 1},  // the scheme is not checked
      {"network-scpi://192.168.0.7", "", 0},      // no port
      {"192.168.0.7:5025", "", 0},                // no scheme
      {"network-scpi://bad:5025", "", 5025},      // a bad host keeps the port
      {"network-scpi://10.0.0.1:65536", "10.0.0.1", 0},
      {"network-scpi://10.0.0.1:4294967301", "10.0.0.1", 0},  // never cut to 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Address and port start with values no row expects, so an expected "" or 0 proves that the
    // reader wrote it.
    cIpAddress address("1.1.1.1");
    uint32_t port = 99;
    readNetworkConnection(c.text, address, port);
    EXPECT_EQ(address.getText(), c.host);
    EXPECT_EQ(port, c.port);
  }
}

}  // namespace
}  // namespace device
}  // namespace ox3
