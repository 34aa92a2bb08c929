#include "devices/model/cIpAddress.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ox3 {
namespace {

using Octets = std::vector<unsigned int>;

TEST(cIpAddressTest, ParsesDottedTextAndKeepsTypedText) {
  struct Case {
    const char* text;
    Octets octets;
    int wildcardPos;
    bool valid;
    bool validWithWildcard;
  };
  const Case cases[] = {
      {"192.168.1.7", {192, 168, 1, 7}, -1, true, true},
      {"1.2.3.4.", {1, 2, 3, 4}, -1, true, true},
      {" 10 . 0 . 0 . 1 ", {10, 0, 0, 1}, -1, true, true},
      {"#c0.#A8.0.#ff", {192, 168, 0, 255}, -1, true, true},
      {"192.168.1.*", {192, 168, 1, 0}, 3, false, true},
      {"10.*.1.1", {10, 0, 1, 1}, 1, false, false},
      {"10.*.0.*", {10, 0, 0, 0}, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cIpAddress ip;
    EXPECT_TRUE(ip.setIp(c.text));
    EXPECT_EQ(ip.getOctets(), c.octets);
    EXPECT_EQ(ip.getText(), c.text);
    EXPECT_EQ(ip.getSingleWildcardPosition(), c.wildcardPos);
    EXPECT_EQ(ip.checkIsValid(), c.valid);
    EXPECT_EQ(ip.checkIsValidAcceptingWildcard(), c.validWithWildcard);
  }
}

TEST(cIpAddressTest, InvalidTextLeavesEmptyAddress) {
  for (const char* text :
       {"1.2.3.256", "1.2.3", "1.2..3", "a.b.c.d", "1.2.3.4.5", "", "-1.2.3.4", "1.2.3.4x",
        "1.2.**.4", "1.2.3.99999999999999999999"}) {
    SCOPED_TRACE(text);
    cIpAddress ip("9.9.9.9");
    EXPECT_FALSE(ip.setIp(text));
    EXPECT_TRUE(ip.getText().empty());
    EXPECT_TRUE(ip.getOctets().empty());
    EXPECT_EQ(ip.getIpAsInt(), 0u);
    EXPECT_FALSE(ip.checkIsValid());
    EXPECT_FALSE(ip.checkIsValidAcceptingWildcard());
    EXPECT_FALSE(ip.increment());
    EXPECT_EQ(ip.resolveWildcard(), "");
    EXPECT_EQ(ip.resolveWildcardWithSchemeAndPort("snmp://", 161), "");
    // Two empty addresses compare as equal.
    EXPECT_TRUE(ip.checkGreaterEqual(cIpAddress()));
    EXPECT_TRUE(ip.checkLowerEqual(cIpAddress()));
  }
}

TEST(cIpAddressTest, LocalhostIsValidWithoutNumericForm) {
  cIpAddress ip;
  EXPECT_TRUE(ip.setIp("localhost"));
  EXPECT_TRUE(ip.checkIsValid());
  EXPECT_TRUE(ip.checkIsValidAcceptingWildcard());
  EXPECT_TRUE(ip.getOctets().empty());
  EXPECT_EQ(ip.getIpAsInt(), 0u);
  EXPECT_FALSE(ip.increment());
  EXPECT_EQ(ip.getText(), "localhost");
  EXPECT_FALSE(cIpAddress("LOCALHOST").checkIsValid());
}

TEST(cIpAddressTest, BlanksStayInTextUntilRegenerated) {
  cIpAddress ip(" 10 . 0 . 0 . 1 ");
  EXPECT_EQ(ip.getText(), " 10 . 0 . 0 . 1 ");
  ip.regenerateIpName();
  EXPECT_EQ(ip.getText(), "10.0.0.1");
}

TEST(cIpAddressTest, EnumeratesFourthOctetWildcard) {
  cIpAddress ip("192.168.1.*");
  ip.resetWildcard();
  std::vector<std::string> seen{ip.resolveWildcard()};
  int successes = 0;
  while (ip.incrementWildcard()) {
    ++successes;
    seen.push_back(ip.resolveWildcard());
  }
  EXPECT_EQ(successes, 255);
  ASSERT_EQ(seen.size(), 256u);
  EXPECT_EQ(seen.front(), "192.168.1.0");
  EXPECT_EQ(seen[7], "192.168.1.7");
  EXPECT_EQ(seen.back(), "192.168.1.255");
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 256u);
  // Stepping the wildcard does not touch the typed text.
  EXPECT_EQ(ip.getText(), "192.168.1.*");
  // An exhausted wildcard stays at its last value.
  ip.resetWildcard();
  EXPECT_EQ(ip.resolveWildcard(), "192.168.1.255");
}

TEST(cIpAddressTest, WildcardInInnerOctetRunsWithOthersFixed) {
  cIpAddress ip("10.*.1.1");
  ip.resetWildcard();
  int count = 1;
  while (ip.incrementWildcard()) ++count;
  EXPECT_EQ(count, 256);
  EXPECT_EQ(ip.resolveWildcard(), "10.255.1.1");
}

TEST(cIpAddressTest, SeveralWildcardsRefuseSingleWildcardOperations) {
  cIpAddress ip("10.*.0.*");
  EXPECT_FALSE(ip.incrementWildcard());
  ip.resetWildcard();
  EXPECT_EQ(ip.resolveWildcard(), "10.0.0.0");
  EXPECT_FALSE(cIpAddress("1.2.3.4").incrementWildcard());
}

TEST(cIpAddressTest, IncrementCarriesAcrossOctets) {
  struct Case {
    const char* from;
    bool result;
    const char* octets;
    const char* text;
  };
  const Case cases[] = {
      {"192.168.1.7", true, "192.168.1.8", "192.168.1.8"},
      {"192.168.1.255", true, "192.168.2.0", "192.168.2.0"},
      {"10.255.255.255", true, "11.0.0.0", "11.0.0.0"},
      {"255.255.255.255", false, "0.0.0.0", "255.255.255.255"},
      // A wildcard octet advances like any other.
      {"1.2.3.*", true, "1.2.3.1", "1.2.3.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    cIpAddress ip(c.from);
    EXPECT_EQ(ip.increment(), c.result);
    EXPECT_EQ(ip.resolveWildcard(), c.octets);
    EXPECT_EQ(ip.getText(), c.text);
  }
}

TEST(cIpAddressTest, IntegerFormRoundTrips) {
  cIpAddress ip;
  ip.initIpFromInt((192ull << 24) + (168ull << 16) + 256 + 1);
  EXPECT_EQ(ip.getText(), "192.168.1.1");
  EXPECT_TRUE(ip.checkIsValid());
  EXPECT_EQ(ip.getIpAsInt(), (192ull << 24) + (168ull << 16) + 256 + 1);

  // The high 32 bits are ignored.
  ip.initIpFromInt(0xABCD00000A000001ull);
  EXPECT_EQ(ip.getText(), "10.0.0.1");

  EXPECT_EQ(cIpAddress("255.255.255.255").getIpAsInt(), 0xFFFFFFFFull);
  EXPECT_EQ(cIpAddress("1.2.3.*").getIpAsInt(), 0x01020300ull);

  // initIpFromInt drops the wildcards of a previous parse.
  cIpAddress wild("1.2.3.*");
  wild.initIpFromInt(0x01020304);
  EXPECT_EQ(wild.getSingleWildcardPosition(), -1);
  EXPECT_TRUE(wild.checkIsValid());
}

TEST(cIpAddressTest, SplitsConnectionStrings) {
  cIpAddress ip;
  std::string scheme;
  unsigned long long port = 0;
  ASSERT_TRUE(ip.setIpWithSchemeAndPort("network-scpi://192.168.0.*:5025", scheme, port));
  EXPECT_EQ(scheme, "network-scpi://");
  EXPECT_EQ(port, 5025u);
  EXPECT_EQ(ip.getSingleWildcardPosition(), 3);
  ip.resetWildcard();
  EXPECT_EQ(ip.resolveWildcardWithSchemeAndPort(scheme, port), "network-scpi://192.168.0.0:5025");
}

TEST(cIpAddressTest, RefusesMalformedConnectionStrings) {
  struct Case {
    const char* connection;
    bool schemeWritten;
  };
  const Case cases[] = {
      {"192.168.0.1:5025", false},             // no scheme
      {"network-scpi://192.168.0.1", true},    // no port
      {"network-scpi://192.168.0.1:", true},   // empty port
      {"network-scpi://192.168.0.1:50x", true},
      {"snmp://10.0.0.1:161:public", true},    // community after the port
      {"network-scpi://1.2.3:5025", true},     // bad host
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connection);
    cIpAddress ip;
    std::string scheme = "unchanged";
    unsigned long long port = 7;
    EXPECT_FALSE(ip.setIpWithSchemeAndPort(c.connection, scheme, port));
    EXPECT_EQ(scheme != "unchanged", c.schemeWritten);
  }
}

TEST(cIpAddressTest, ComparesOctetWise) {
  const cIpAddress low("10.0.0.1");
  const cIpAddress high("10.0.0.2");
  EXPECT_TRUE(high.checkGreaterEqual(low));
  EXPECT_FALSE(high.checkLowerEqual(low));
  EXPECT_TRUE(low.checkLowerEqual(high));
  EXPECT_FALSE(low.checkGreaterEqual(high));
  EXPECT_TRUE(low.checkGreaterEqual(low));
  EXPECT_TRUE(low.checkLowerEqual(low));
  // The first differing octet decides, not the later ones.
  EXPECT_TRUE(cIpAddress("10.1.0.0").checkGreaterEqual(cIpAddress("10.0.255.255")));
  // Four octets against none: neither.
  EXPECT_FALSE(low.checkGreaterEqual(cIpAddress()));
  EXPECT_FALSE(low.checkLowerEqual(cIpAddress()));
}

TEST(cIpAddressTest, CopiesAreIndependent) {
  cIpAddress original("1.2.3.*");
  cIpAddress copy = original;
  copy.incrementWildcard();
  EXPECT_EQ(original.resolveWildcard(), "1.2.3.0");
  EXPECT_EQ(copy.resolveWildcard(), "1.2.3.1");
  copy.clear();
  EXPECT_EQ(original.getText(), "1.2.3.*");
}

}  // namespace
}  // namespace ox3
