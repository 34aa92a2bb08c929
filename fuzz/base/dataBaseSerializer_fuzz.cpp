// Typed reads of the settings-store record format. The input starts with a
// count byte and that many read choices; the rest is the record. Every read
// either succeeds or throws one of the store's exceptions, and the read
// position never passes the end of the record.

#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cExceptions.h"
#include "base/cOxTmpBuffer.h"
#include "base/settings/cDataBaseSerializer.h"

namespace {

// The type alone picks the deser overload. The value read is thrown away, since only an exception
// or the read position can tell the caller anything.
template <class T>
void read(ox3::cDataBaseSerializer& s) {
  T value{};
  s.deser(value);
}

template <class M>
void readMap(ox3::cDataBaseSerializer& s) {
  M value;
  s.desermap(value);
}

// The remainder by 28 picks the read, and for remainder 27 the quotient becomes the type handed to
// checkType: byte 83 is 2 * 28 + 27, so it calls checkType(2). A choice byte reaches types 0 to 8
// this way. A new case must change both 28s together.
void readOne(ox3::cDataBaseSerializer& s, unsigned choice) {
  switch (choice % 28) {
    case 0: return read<bool>(s);
    case 1: return read<int>(s);
    case 2: return read<unsigned int>(s);
    case 3: return read<long long>(s);
    case 4: return read<unsigned long long>(s);
    case 5: return read<long>(s);
    case 6: return read<unsigned long>(s);
    case 7: return read<float>(s);
    case 8: return read<double>(s);
    case 9: return read<std::string>(s);
    case 10: return read<ox3::cOxTmpBuffer>(s);
    case 11: return read<std::vector<std::string>>(s);
    case 12: return read<std::list<std::string>>(s);
    case 13: return read<std::set<std::string>>(s);
    case 14: return read<std::vector<int>>(s);
    case 15: return read<std::vector<unsigned int>>(s);
    case 16: return read<std::vector<long long>>(s);
    case 17: return read<std::vector<unsigned long long>>(s);
    case 18: return read<std::vector<double>>(s);
    case 19: return read<std::vector<bool>>(s);
    case 20: return read<std::vector<std::pair<unsigned int, double>>>(s);
    case 21: return read<std::vector<std::pair<unsigned int, unsigned int>>>(s);
    case 22: return read<std::vector<std::pair<unsigned long long, std::string>>>(s);
    case 23: return readMap<std::map<unsigned long long, unsigned long long>>(s);
    case 24: return readMap<std::map<std::string, unsigned long long>>(s);
    case 25: s.getType(); return;
    case 26: s.getInt(); return;
    default: s.checkType(choice / 28); return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Capped at the bytes that follow the count, so the record never starts past the input: with
  // size 4 and a first byte of 37, 37 % 16 gives 5, cut to 3, and the record is empty.
  const size_t choices = std::min<size_t>(data[0] % 16, size - 1);
  const uint8_t* record = data + 1 + choices;
  const size_t recordSize = size - 1 - choices;

  ox3::cDataBaseSerializer s;
  s.setBufferString(std::string(reinterpret_cast<const char*>(record), recordSize));
  s.serializing = false;
  // One serializer serves all choices, so a read goes on from where the last one stopped, even one
  // that threw.
  for (size_t i = 0; i < choices; ++i) {
    try {
      readOne(s, data[1 + i]);
    } catch (const ox3::cSqliteDataBaseException&) {
    } catch (const ox3::cSerializerException&) {
    }
    // Checked after a refused read too; standing exactly at writeEnd is allowed.
    if (s.readPosition < s.bufferStart || s.readPosition > s.writeEnd) std::abort();
  }
  return 0;
}
