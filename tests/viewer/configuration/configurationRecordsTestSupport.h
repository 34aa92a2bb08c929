#ifndef OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONRECORDSTESTSUPPORT_H
#define OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONRECORDSTESTSUPPORT_H

#include <string>
#include <vector>

#include "base/settings/cDataBaseSerializer.h"
#include "tests/support/oxTestPython.h"

namespace ox3::test {

// The bytes a Python program prints as decimal numbers (e.g. `print(*b)`
// for a bytes object built with struct.pack): references worked out apart
// from our serializer.
inline std::string pythonBytes(const std::string& program) {
  std::string bytes;
  for (double v : pythonNumbers(program)) bytes.push_back(static_cast<char>(static_cast<unsigned>(v)));
  return bytes;
}

// What a record writes through serialize-style code.
template <class Record>
std::string serializedRecord(Record& record) {
  cDataBaseSerializer serializer;
  serializer.serializing = true;
  record.serializedeserialize(serializer);
  return serializer.getBufferAsString();
}

// A serializer set to read the given bytes.
inline void loadSerializer(cDataBaseSerializer& serializer, const std::string& bytes) {
  serializer.setBufferString(bytes);
  serializer.serializing = false;
}

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONRECORDSTESTSUPPORT_H
