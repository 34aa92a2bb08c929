#include "app/connections/zelConnectionText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zelConnectionText::kNoPort;
using zelConnectionText::read;

struct readingCase {
  const char* text;
  const char* defaultScheme;
  bool wildcard;
  const char* scheme;
  const char* host;
  uint64_t port;
  const char* community;
  const char* serialPort;
};

class zelConnectionTextTest : public testing::TestWithParam<readingCase> {};

TEST_P(zelConnectionTextTest, ReadsSchemeFieldsAndDefaults) {
  const readingCase& c = GetParam();
  const zelConnectionText::cReading r = read(c.text, c.defaultScheme, c.wildcard);
  EXPECT_EQ(r.scheme, c.scheme);
  EXPECT_EQ(r.host, c.host);
  EXPECT_EQ(r.port, c.port);
  EXPECT_EQ(r.community, c.community);
  EXPECT_EQ(r.serialPort, c.serialPort);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, zelConnectionTextTest,
    testing::Values(
        // Ten characters or fewer are not read.
        readingCase{"10.0.0.1", "snmp", false, "", "", kNoPort, "", ""},
        readingCase{"/dev/ttyS0", "snmp", false, "", "", kNoPort, "", ""},
        readingCase{"/dev/ttyS10", "snmp", false, "serial", "", kNoPort, "", "/dev/ttyS10"},
        // Case of a serial port is kept; the scheme word is not.
        readingCase{"/dev/ttyUSB0", "snmp", false, "serial", "", kNoPort, "", "/dev/ttyUSB0"},
        readingCase{"SERIAL:/dev/ttyUSB0", "snmp", false, "serial", "", kNoPort, "", "/dev/ttyUSB0"},
        readingCase{"serial-can:/dev/ttyUSB0", "snmp", false, "serial", "", kNoPort, "/dev/ttyUSB0", ""},
        // Separators after the scheme word are optional.
        readingCase{"   snmp://127.0.0.10", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        readingCase{"snmp:127.0.0.10", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        readingCase{"snmp:/127.0.0.10", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        readingCase{"snmp127.0.0.10", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        // Port field: decimal, hexadecimal after "#", or taken as community.
        readingCase{"127.0.0.10:0", "snmp", false, "snmp", "127.0.0.10", 0, "", ""},
        readingCase{"127.0.0.10:#1F", "snmp", false, "snmp", "127.0.0.10", 31, "", ""},
        readingCase{"127.0.0.10:1161:pub", "snmp", false, "snmp", "127.0.0.10", 1161, "pub", ""},
        readingCase{"snmp://127.0.0.10:x", "snmp", false, "snmp", "127.0.0.10", kNoPort, "x", ""},
        // A second field that is no number, the empty one too, is the
        // community, and a third field is then lost.
        readingCase{"snmp://127.0.0.10:x:y", "snmp", false, "snmp", "127.0.0.10", kNoPort, "x", ""},
        readingCase{"snmp://127.0.0.10::", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        readingCase{"snmp://127.0.0.10::pub", "snmp", false, "snmp", "127.0.0.10", kNoPort, "", ""},
        // A port is read as typed, however large.
        readingCase{"127.0.0.10:70000", "snmp", false, "snmp", "127.0.0.10", 70000, "", ""},
        readingCase{"127.0.0.10:10000001", "snmp", false, "snmp", "127.0.0.10", 10000001, "", ""},
        // A range of addresses names no serial port.
        readingCase{"127.0.0.1-127.0.0.12", "snmp", true, "snmp", "", kNoPort, "", ""},
        readingCase{"127.0.0.1-127.0.0.12", "", true, "", "", kNoPort, "", ""},
        // Wildcards only where the flag allows them.
        readingCase{"snmp://127.0.0.*", "snmp", true, "snmp", "127.0.0.*", kNoPort, "", ""},
        readingCase{"snmp://127.0.0.*", "snmp", false, "snmp", "", kNoPort, "", "127.0.0.*"},
        readingCase{"snmp://127.0.*.1", "snmp", true, "snmp", "", kNoPort, "", "127.0.*.1"},
        // Without a default scheme an address alone names nothing.
        readingCase{"127.0.0.101", "", false, "", "127.0.0.101", kNoPort, "", ""},
        readingCase{"network-scpi://127.0.0.10:5025", "", false, "network-scpi", "127.0.0.10", 5025, "",
                    ""},
        readingCase{"NETWORK-SCPI://127.0.0.10", "network-scpi", false, "network-scpi", "127.0.0.10",
                    kNoPort, "", ""},
        readingCase{"network-can://127.0.0.10:10002:10001", "snmp", false, "network-can", "127.0.0.10",
                    10002, "10001", ""}));

}  // namespace
