#include "devices/model/cIpAddress.h"

#include "base/text/cOxString.h"

namespace ox3 {

namespace {
const char* const kWildcard = "*";
const char* const kLocalHost = "localhost";
}  // namespace

cIpAddress::cIpAddress(const std::string& text) { setIp(text); }

bool cIpAddress::setIp(const std::string& text) {
  clear();
  m_text = text;

  std::vector<cOxString> fields;
  cOxString(text).splitString(fields, '.', true);
  bool parsed = fields.size() == 4;
  for (size_t i = 0; parsed && i < fields.size(); ++i) {
    unsigned long long value = 0;
    if (fields[i].toUint64(value) && value <= 255) {
      m_octets.push_back(static_cast<unsigned int>(value));
      m_wildcards.emplace_back();
    } else if (fields[i] == kWildcard) {
      m_octets.push_back(0);
      m_wildcards.emplace_back(kWildcard);
    } else {
      parsed = false;
    }
  }
  if (parsed || text == kLocalHost) {
    if (!parsed) {
      m_octets.clear();
      m_wildcards.clear();
    }
    return true;
  }
  clear();
  return false;
}

bool cIpAddress::setIpWithSchemeAndPort(const std::string& connection, std::string& scheme,
                                        unsigned long long& port) {
  const size_t schemeEnd = connection.find("://");
  if (schemeEnd == std::string::npos) return false;
  scheme = connection.substr(0, schemeEnd + 3);

  const std::string rest = connection.substr(schemeEnd + 3);
  const size_t colon = rest.find(':');
  if (colon == std::string::npos) return false;
  // A further ':' field (an SNMP community) makes the port text no number.
  if (!cOxString(rest.substr(colon + 1)).toUint64(port)) return false;
  return setIp(rest.substr(0, colon));
}

void cIpAddress::clear() {
  m_isHostName = false;
  m_text.clear();
  m_octets.clear();
  m_wildcards.clear();
}

unsigned long long cIpAddress::getIpAsInt() const {
  if (m_isHostName || m_octets.empty()) return 0;
  unsigned long long value = 0;
  for (unsigned int octet : m_octets) {
    if (octet > 255) return 0;
    value = value * 256 + octet;
  }
  return value;
}

void cIpAddress::initIpFromInt(unsigned long long value) {
  m_isHostName = false;
  m_octets.assign(4, 0);
  m_wildcards.assign(4, std::string());
  for (int i = 0; i < 4; ++i) {
    m_octets[i] = static_cast<unsigned int>((value >> (24 - 8 * i)) & 0xFF);
  }
  regenerateIpName();
}

int cIpAddress::countWildcards() const {
  int count = 0;
  for (const std::string& w : m_wildcards) {
    if (!w.empty()) ++count;
  }
  return count;
}

bool cIpAddress::checkIsValid() const {
  if (!checkIsNumeric()) return m_text == kLocalHost;
  return countWildcards() == 0;
}

bool cIpAddress::checkIsValidAcceptingWildcard() const {
  if (m_isHostName) return false;
  if (m_octets.size() != 4) return m_text == kLocalHost;
  const int wildcards = countWildcards();
  return wildcards == 0 || (wildcards == 1 && !m_wildcards[3].empty());
}

int cIpAddress::getSingleWildcardPosition() const {
  if (countWildcards() != 1) return -1;
  for (size_t i = 0; i < m_wildcards.size(); ++i) {
    if (!m_wildcards[i].empty()) return static_cast<int>(i);
  }
  return -1;
}

void cIpAddress::resetWildcard() {
  const int pos = getSingleWildcardPosition();
  if (pos >= 0 && m_octets[pos] <= 254) m_octets[pos] = 0;
}

bool cIpAddress::incrementWildcard() {
  const int pos = getSingleWildcardPosition();
  if (pos < 0 || m_octets[pos] > 254) return false;
  ++m_octets[pos];
  return true;
}

bool cIpAddress::increment() {
  if (!checkIsNumeric()) return false;
  for (int i = 3; i >= 0; --i) {
    if (m_octets[i] <= 254) {
      ++m_octets[i];
      regenerateIpName();
      return true;
    }
    m_octets[i] = 0;
  }
  return false;
}

std::string cIpAddress::resolveWildcard() const {
  if (m_isHostName || m_octets.empty()) return std::string();
  std::string text;
  for (size_t i = 0; i < m_octets.size(); ++i) {
    if (i > 0) text += '.';
    text += std::to_string(m_octets[i]);
  }
  return text;
}

std::string cIpAddress::resolveWildcardWithSchemeAndPort(const std::string& scheme,
                                                         unsigned long long port) const {
  const std::string host = resolveWildcard();
  if (host.empty()) return host;
  return scheme + host + ":" + std::to_string(port);
}

void cIpAddress::regenerateIpName() { m_text = resolveWildcard(); }

int cIpAddress::compareOctets(const cIpAddress& other) const {
  for (size_t i = 0; i < m_octets.size(); ++i) {
    if (m_octets[i] != other.m_octets[i]) return m_octets[i] > other.m_octets[i] ? 1 : -1;
  }
  return 0;
}

bool cIpAddress::checkGreaterEqual(const cIpAddress& other) const {
  if (m_isHostName != other.m_isHostName || m_octets.size() != other.m_octets.size()) return false;
  return compareOctets(other) >= 0;
}

bool cIpAddress::checkLowerEqual(const cIpAddress& other) const {
  if (m_isHostName != other.m_isHostName || m_octets.size() != other.m_octets.size()) return false;
  return compareOctets(other) <= 0;
}

}  // namespace ox3
