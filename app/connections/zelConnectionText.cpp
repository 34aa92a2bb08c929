/*
 * Splits a typed connection text into scheme, host, port, community or serial port. The reading
 * trims the text, takes off a leading scheme, cuts the rest at its colons and then judges the
 * fields by count and content. A scheme that was not typed is filled in last, from what the fields
 * turned out to be. The functions share no state.
 */
#include "app/connections/zelConnectionText.h"

#include <vector>

#include "base/text/cOxString.h"

namespace zelConnectionText {
namespace {

ox3::cOxString trimmed(const std::string& text) {
  ox3::cOxString result(text);
  result.trim();
  return result;
}

// The text after a scheme word: ":" and then up to two "/" go.
std::string dropSeparators(std::string rest) {
  if (rest.size() > 2 && rest[0] == ':') {
    rest.erase(0, 1);
    for (int i = 0; i < 2 && !rest.empty() && rest[0] == '/'; ++i) rest.erase(0, 1);
  }
  return rest;
}

std::vector<std::string> fieldsOf(const std::string& rest) {
  std::vector<std::string> fields;
  if (rest.empty()) return fields;
  size_t start = 0;
  while (true) {
    const size_t colon = rest.find(':', start);
    if (colon == std::string::npos) {
      // A colon at the very end adds no field, one in the middle can leave an empty one: "a::b:"
      // gives "a", "" and "b".
      if (start < rest.size()) fields.push_back(trimmed(rest.substr(start)));
      break;
    }
    fields.push_back(trimmed(rest.substr(start, colon - start)));
    start = colon + 1;
  }
  return fields;
}

}  // namespace

bool checkIsAddressRange(const std::string& text) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  ox3::cIpAddress first(trimmed(text.substr(0, dash)));
  ox3::cIpAddress last(trimmed(text.substr(dash + 1)));
  // Four numbers each: "localhost" is valid but has no octets.
  return first.getOctets().size() == 4 && first.checkIsValid() && last.getOctets().size() == 4 && last.checkIsValid();
}

cReading read(const std::string& text, const std::string& defaultScheme, bool acceptWildcard) {
  cReading reading;
  const ox3::cOxString typed = trimmed(text);
  ox3::cOxString working = typed;
  // Known schemes are matched in the lower-cased copy but cut from typed at the same position, so
  // that the community and the serial port keep their case.
  working.lowerCase();
  if (working.size() <= kLongestIgnoredText) return reading;

  std::string rest;
  if (!defaultScheme.empty() && working.startsWith(defaultScheme)) {
    reading.scheme = defaultScheme;
    rest = dropSeparators(trimmed(typed.substr(defaultScheme.size())));
  } else if (working.startsWith("snmp")) {
    reading.scheme = "snmp";
    rest = dropSeparators(trimmed(typed.substr(4)));
  } else if (working.startsWith("serial")) {
    reading.scheme = "serial";
    rest = trimmed(typed.substr(6));
    // Only the colon goes: in "serial:/dev/ttyUSB0" the slash belongs to the port's name.
    if (!rest.empty() && rest[0] == ':') rest.erase(0, 1);
  } else if (const size_t pos = working.find("://"); pos != std::string::npos) {
    reading.scheme = working.substr(0, pos);
    rest = working.substr(pos + 3);
  } else {
    rest = working;
  }

  const std::vector<std::string> fields = fieldsOf(trimmed(rest));
  if (!fields.empty()) {
    reading.addressText = fields[0];
    reading.address.setIp(fields[0]);
    const bool valid = acceptWildcard ? reading.address.checkIsValidAcceptingWildcard()
                                      : reading.address.checkIsValid();
    if (valid) reading.host = fields[0];
  }
  if (fields.size() >= 2) {
    unsigned long long port = 0;
    if (ox3::cOxString(fields[1]).toUint64(port)) {
      reading.port = port;
      if (fields.size() >= 3) reading.community = fields[2];
    } else {
      // An empty field is no number either: the port is left to its default.
      reading.community = fields[1];
    }
  }
  const bool range = fields.size() == 1 && checkIsAddressRange(fields[0]);
  // Without a scheme the fields come from the lower-cased text, so the port is taken from typed
  // again: "/dev/ttyUSB0" would otherwise become "/dev/ttyusb0". This must stay ahead of the lines
  // that fill the scheme in.
  if (fields.size() == 1 && reading.host.empty() && !range)
    reading.serialPort = reading.scheme.empty() ? fieldsOf(typed)[0] : fields[0];
  if (reading.scheme.empty() && range) reading.scheme = defaultScheme;

  if (reading.scheme.empty()) {
    if (!reading.host.empty())
      reading.scheme = defaultScheme;
    else if (!reading.serialPort.empty())
      reading.scheme = "serial";
  }
  return reading;
}

}  // namespace zelConnectionText
