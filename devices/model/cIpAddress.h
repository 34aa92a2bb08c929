#ifndef OX_DEVICES_CIPADDRESS_H
#define OX_DEVICES_CIPADDRESS_H

#include <string>
#include <vector>

namespace ox3 {

// An IPv4 address as the user types it: four dotted octets, any of which may
// be the wildcard "*" standing for all 256 values. Also splits and builds
// connection strings of the form scheme "://" host ":" port.
//
// No operation throws; failures show only in the boolean or empty result.
class cIpAddress {
 public:
  cIpAddress() = default;
  // An invalid text leaves an empty address ("localhost" is valid).
  explicit cIpAddress(const std::string& text);

  // Parses dotted text; on failure the address is left empty.
  bool setIp(const std::string& text);
  // Splits "scheme://host:port": scheme receives everything up to and
  // including "://", port the number after the first ':' of the rest.
  bool setIpWithSchemeAndPort(const std::string& connection, std::string& scheme,
                              unsigned long long& port);
  void clear();

  // The 32-bit value ((o1*256+o2)*256+o3)*256+o4; 0 without a numeric form.
  unsigned long long getIpAsInt() const;
  // From the low 32 bits of value; no wildcards; text regenerated.
  void initIpFromInt(unsigned long long value);

  // Four octets and no wildcard, or "localhost".
  bool checkIsValid() const;
  // As checkIsValid, or a single wildcard in the fourth octet.
  bool checkIsValidAcceptingWildcard() const;
  // 0 to 3 for the only wildcard octet; -1 for none or several.
  int getSingleWildcardPosition() const;

  // Enumerating a range: resetWildcard once, then resolveWildcard after it
  // and after every incrementWildcard that returns true.
  void resetWildcard();
  bool incrementWildcard();
  // Next address with carry; false when not numeric or at 255.255.255.255
  // (the octets then wrap to 0.0.0.0 and the text is kept).
  bool increment();

  // The octets' current values in dotted decimal; "" without octets.
  std::string resolveWildcard() const;
  // scheme + dotted octets + ":" + port; "" without octets.
  std::string resolveWildcardWithSchemeAndPort(const std::string& scheme,
                                               unsigned long long port) const;
  void regenerateIpName();

  // Octet-wise order; false when the flags or the octet counts differ.
  bool checkGreaterEqual(const cIpAddress& other) const;
  bool checkLowerEqual(const cIpAddress& other) const;

  const std::string& getText() const { return m_text; }
  const std::vector<unsigned int>& getOctets() const { return m_octets; }
  bool checkIsHostName() const { return m_isHostName; }

 private:
  bool checkIsNumeric() const { return !m_isHostName && m_octets.size() == 4; }
  int countWildcards() const;
  // -1, 0 or 1 as this address is below, equal to or above other; called
  // only when both have the same flag and octet count.
  int compareOctets(const cIpAddress& other) const;

  bool m_isHostName = false;             // never set by this class
  std::string m_text;                    // as typed, or regenerated
  std::vector<unsigned int> m_octets;    // empty or four, most significant first
  std::vector<std::string> m_wildcards;  // "*" or "" per octet
};

}  // namespace ox3

#endif  // OX_DEVICES_CIPADDRESS_H
