#include "base/settings/cDataBaseSerializer.h"

#include <cstring>
#include <iomanip>

#include "base/cExceptions.h"

namespace ox3 {

using namespace serializerTypes;

namespace {
[[noreturn]] void throwTypeMismatch() { throw cSerializerException("type does not correspond !"); }

unsigned int tagWidth(unsigned int tag) {
  return (tag == tagInt64 || tag == tagUInt64 || tag == tagDouble) ? 8 : 4;
}
}  // namespace

// --- raw values (the machine is little endian, as the format) ---

template <class T>
void cDataBaseSerializer::putValue(const T& v) {
  put(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
T cDataBaseSerializer::getValue() {
  T v;
  get(reinterpret_cast<char*>(&v), sizeof v);
  return v;
}

void cDataBaseSerializer::putCount(unsigned long long n) {
  setType(tagUInt64);
  putValue(n);
}

unsigned long long cDataBaseSerializer::getCount(unsigned long long minBytes) {
  const auto n = static_cast<unsigned long long>(getInt());
  if (minBytes != 0 && n > unreadSize() / minBytes) throwReadExceeded();
  return n;
}

void cDataBaseSerializer::putBytes(const std::string& s) {
  enlargeBuffer(12 + s.size());  // refuses 4 GiB before anything is written
  putCount(s.size());
  put(s.data(), s.size());
}

void cDataBaseSerializer::getBytes(std::string& s) {
  const unsigned long long n = getCount(1);
  s.assign(readPosition, n);
  readPosition += n;
}

// --- tags ---

void cDataBaseSerializer::setType(unsigned int tag) { putValue(tag); }

void cDataBaseSerializer::checkType(unsigned int tag) {
  if (getType() != tag) throwTypeMismatch();
}

unsigned int cDataBaseSerializer::getType() { return getValue<unsigned int>(); }

void cDataBaseSerializer::setOrCheckType(unsigned int tag) {
  if (serializing)
    setType(tag);
  else
    checkType(tag);
}

long long cDataBaseSerializer::getInt() {
  switch (getType()) {
    case tagInt32: return getValue<int>();
    case tagInt64: return getValue<long long>();
    case tagUInt32: return getValue<unsigned int>();
    case tagUInt64: return static_cast<long long>(getValue<unsigned long long>());
    default: throw cSerializerException("not an int type !");
  }
}

// --- single values ---

void cDataBaseSerializer::ser(const bool& v) { setType(v ? tagTrue : tagFalse); }

void cDataBaseSerializer::ser(const int& v) {
  setType(tagInt32);
  putValue(v);
}

void cDataBaseSerializer::ser(const unsigned int& v) {
  setType(tagUInt32);
  putValue(v);
}

void cDataBaseSerializer::ser(const long long& v) {
  setType(tagInt64);
  putValue(v);
}

void cDataBaseSerializer::ser(const unsigned long long& v) {
  setType(tagUInt64);
  putValue(v);
}

void cDataBaseSerializer::ser(const long& v) { ser(static_cast<long long>(v)); }

void cDataBaseSerializer::ser(const unsigned long& v) { ser(static_cast<unsigned long long>(v)); }

void cDataBaseSerializer::ser(const float& v) {
  setType(tagFloat);
  putValue(v);
}

void cDataBaseSerializer::ser(const double& v) {
  setType(tagDouble);
  putValue(v);
}

void cDataBaseSerializer::ser(const std::string& v) {
  setType(tagString);
  putBytes(v);
}

void cDataBaseSerializer::ser(const cOxTmpBuffer& v) {
  const unsigned long long n = v.getSize();
  enlargeBuffer(16 + n);
  setType(tagRawBlock);
  putCount(n);
  put(v.getData(), n);
}

void cDataBaseSerializer::deser(bool& v) {
  switch (getType()) {
    case tagTrue: v = true; break;
    case tagFalse: v = false; break;
    case tagUInt32: v = getValue<unsigned int>() != 0; break;
    default: throw cSerializerException("not an bool type !");
  }
}

void cDataBaseSerializer::deser(int& v) { v = static_cast<int>(getInt()); }
void cDataBaseSerializer::deser(unsigned int& v) { v = static_cast<unsigned int>(getInt()); }
void cDataBaseSerializer::deser(long long& v) { v = getInt(); }
void cDataBaseSerializer::deser(unsigned long long& v) { v = static_cast<unsigned long long>(getInt()); }
void cDataBaseSerializer::deser(long& v) { v = static_cast<long>(getInt()); }
void cDataBaseSerializer::deser(unsigned long& v) { v = static_cast<unsigned long>(getInt()); }

void cDataBaseSerializer::deser(float& v) {
  const unsigned int tag = getType();
  if (tag == tagDouble) v = static_cast<float>(getValue<double>());
  if (tag == tagFloat) v = getValue<float>();
}

void cDataBaseSerializer::deser(double& v) {
  const unsigned int tag = getType();
  if (tag == tagDouble) v = getValue<double>();
  if (tag == tagFloat) v = getValue<float>();
}

void cDataBaseSerializer::deser(std::string& v) {
  checkType(tagString);
  getBytes(v);
}

void cDataBaseSerializer::deser(cOxTmpBuffer& v) {
  checkType(tagRawBlock);
  const unsigned long long n = getCount(1);
  get(v.getTmpBuffer(n), n);
}

// --- string containers ---

template <class C>
void cDataBaseSerializer::serStrings(unsigned int tag, const C& c) {
  setType(tag);
  putCount(c.size());
  setType(tagString);
  for (const std::string& s : c) putBytes(s);
}

template <class C>
void cDataBaseSerializer::deserStrings(unsigned int tag, C& c) {
  checkType(tag);
  // Each string brings at least its length item (a tag and 4 bytes).
  const unsigned long long n = getCount(8);
  c.clear();
  checkType(tagString);
  std::string s;
  for (unsigned long long i = 0; i < n; ++i) {
    getBytes(s);
    c.insert(c.end(), s);
  }
}

void cDataBaseSerializer::ser(const std::vector<std::string>& v) { serStrings(tagVector, v); }
void cDataBaseSerializer::ser(const std::list<std::string>& v) { serStrings(tagList, v); }
void cDataBaseSerializer::ser(const std::set<std::string>& v) { serStrings(tagSet, v); }
void cDataBaseSerializer::deser(std::vector<std::string>& v) { deserStrings(tagVector, v); }
void cDataBaseSerializer::deser(std::list<std::string>& v) { deserStrings(tagList, v); }
void cDataBaseSerializer::deser(std::set<std::string>& v) { deserStrings(tagSet, v); }

// --- number vectors: one element tag, then the raw elements ---

template <class T>
void cDataBaseSerializer::serNumbers(unsigned int tag, const std::vector<T>& v) {
  enlargeBuffer(20 + v.size() * sizeof(T));
  setType(tagVector);
  putCount(v.size());
  setType(tag);
  if (!v.empty()) put(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}

template <class T>
void cDataBaseSerializer::deserNumbers(std::vector<T>& v, unsigned int tagA, unsigned int tagB) {
  checkType(tagVector);
  const auto n = static_cast<unsigned long long>(getInt());
  v.clear();
  const unsigned int tag = getType();
  if (tag != tagA && tag != tagB) throwTypeMismatch();
  const unsigned int width = tagWidth(tag);
  if (n > unreadSize() / width) throwReadExceeded();
  v.assign(n, T{});
  for (T& e : v) {
    switch (tag) {
      case tagInt32: e = static_cast<T>(getValue<int>()); break;
      case tagInt64: e = static_cast<T>(getValue<long long>()); break;
      case tagUInt32: e = static_cast<T>(getValue<unsigned int>()); break;
      case tagUInt64: e = static_cast<T>(getValue<unsigned long long>()); break;
      case tagDouble: e = static_cast<T>(getValue<double>()); break;
      default: e = static_cast<T>(getValue<float>()); break;
    }
  }
}

void cDataBaseSerializer::ser(const std::vector<int>& v) { serNumbers(tagInt32, v); }
void cDataBaseSerializer::ser(const std::vector<unsigned int>& v) { serNumbers(tagUInt32, v); }
void cDataBaseSerializer::ser(const std::vector<long long>& v) { serNumbers(tagInt64, v); }
void cDataBaseSerializer::ser(const std::vector<unsigned long long>& v) { serNumbers(tagUInt64, v); }
void cDataBaseSerializer::ser(const std::vector<double>& v) { serNumbers(tagDouble, v); }

void cDataBaseSerializer::deser(std::vector<int>& v) { deserNumbers(v, tagInt32, tagInt64); }
void cDataBaseSerializer::deser(std::vector<unsigned int>& v) { deserNumbers(v, tagUInt32, tagUInt64); }
void cDataBaseSerializer::deser(std::vector<long long>& v) { deserNumbers(v, tagInt64, tagInt64); }
void cDataBaseSerializer::deser(std::vector<unsigned long long>& v) {
  deserNumbers(v, tagUInt64, tagUInt32);
}
void cDataBaseSerializer::deser(std::vector<double>& v) { deserNumbers(v, tagDouble, tagFloat); }

// --- packed booleans: first boolean in the highest bit of the first byte ---

void cDataBaseSerializer::ser(const std::vector<bool>& v) {
  const unsigned long long bytes = (v.size() + 7) / 8;
  enlargeBuffer(20 + bytes);
  setType(tagVector);
  putCount(v.size());
  setType(tagPackedBool);
  if (bytes == 0) return;
  unsigned char* packed = getTmpBufferUnsigned(bytes);
  std::memset(packed, 0, bytes);
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i]) packed[i / 8] |= static_cast<unsigned char>(0x80u >> (i % 8));
  put(reinterpret_cast<const char*>(packed), bytes);
}

void cDataBaseSerializer::deser(std::vector<bool>& v) {
  checkType(tagVector);
  const auto n = static_cast<unsigned long long>(getInt());
  v.clear();
  switch (getType()) {
    case tagPackedBool: {
      const unsigned long long bytes = n / 8 + (n % 8 != 0);
      requireUnread(bytes);
      v.assign(n, false);
      const auto* packed = reinterpret_cast<const unsigned char*>(readPosition);
      for (unsigned long long i = 0; i < n; ++i) v[i] = (packed[i / 8] & (0x80u >> (i % 8))) != 0;
      readPosition += bytes;
      break;
    }
    case tagUInt32:
      if (n > unreadSize() / 4) throwReadExceeded();
      v.assign(n, false);
      for (unsigned long long i = 0; i < n; ++i) v[i] = getValue<unsigned int>() != 0;
      break;
    default: throw cSerializerException("no std::vector<bool> type !");
  }
}

// --- pair vectors: description before the count, components as items ---

void cDataBaseSerializer::putPairsHead(unsigned int first, unsigned int second,
                                       unsigned long long n) {
  setType(tagVector);
  setType(tagPair);
  setType(first);
  setType(second);
  putCount(n);
}

unsigned long long cDataBaseSerializer::getPairsHead(unsigned int first, unsigned int second,
                                                     unsigned long long minBytes) {
  checkType(tagVector);
  checkType(tagPair);
  checkType(first);
  checkType(second);
  return getCount(minBytes);
}

void cDataBaseSerializer::ser(const std::vector<std::pair<unsigned int, double>>& v) {
  enlargeBuffer(28 + v.size() * 20);
  putPairsHead(tagUInt32, tagDouble, v.size());
  for (const auto& p : v) {
    ser(p.first);
    ser(p.second);
  }
}

void cDataBaseSerializer::ser(const std::vector<std::pair<unsigned int, unsigned int>>& v) {
  enlargeBuffer(28 + v.size() * 16);
  putPairsHead(tagUInt32, tagUInt32, v.size());
  for (const auto& p : v) {
    ser(p.first);
    ser(p.second);
  }
}

void cDataBaseSerializer::ser(const std::vector<std::pair<unsigned long long, std::string>>& v) {
  putPairsHead(tagUInt64, tagString, v.size());
  for (const auto& p : v) {
    ser(p.first);
    putBytes(p.second);
  }
}

void cDataBaseSerializer::deser(std::vector<std::pair<unsigned int, double>>& v) {
  // An integer item, then at least a tag.
  const unsigned long long n = getPairsHead(tagUInt32, tagDouble, 12);
  v.assign(n, {0u, 0.0});
  for (auto& p : v) {
    p.first = static_cast<unsigned int>(getInt());
    const unsigned int tag = getType();
    if (tag == tagDouble) p.second = getValue<double>();
    if (tag == tagFloat) p.second = getValue<float>();
  }
}

void cDataBaseSerializer::deser(std::vector<std::pair<unsigned int, unsigned int>>& v) {
  const unsigned long long n = getPairsHead(tagUInt32, tagUInt32, 16);
  v.assign(n, {0u, 0u});
  for (auto& p : v) {
    p.first = static_cast<unsigned int>(getInt());
    p.second = static_cast<unsigned int>(getInt());
  }
}

void cDataBaseSerializer::deser(std::vector<std::pair<unsigned long long, std::string>>& v) {
  const unsigned long long n = getPairsHead(tagUInt64, tagString, 16);
  v.assign(n, {0ull, std::string()});
  for (auto& p : v) {
    p.first = static_cast<unsigned long long>(getInt());
    getBytes(p.second);
  }
}

// --- maps, in ascending key order; values are 64-bit ---

template <class M>
void cDataBaseSerializer::serMap(unsigned int keyTag, const M& m) {
  setType(tagMap);
  putCount(m.size());
  setType(keyTag);
  setType(tagUInt64);
  for (const auto& [key, value] : m) {
    ser(key);
    ser(value);
  }
}

template <class M>
void cDataBaseSerializer::deserMap(unsigned int keyTag, unsigned long long minBytes, M& m) {
  checkType(tagMap);
  const auto n = static_cast<unsigned long long>(getInt());
  m.clear();
  checkType(keyTag);
  checkType(tagUInt64);
  if (n > unreadSize() / minBytes) throwReadExceeded();
  typename M::key_type key{};
  for (unsigned long long i = 0; i < n; ++i) {
    deser(key);
    const auto value = static_cast<unsigned long long>(getInt());
    m.emplace(key, value);
  }
}

void cDataBaseSerializer::sermap(const std::map<unsigned long long, unsigned long long>& m) {
  enlargeBuffer(24 + m.size() * 24);
  serMap(tagUInt64, m);
}

void cDataBaseSerializer::sermap(const std::map<std::string, unsigned long long>& m) {
  serMap(tagString, m);
}

void cDataBaseSerializer::desermap(std::map<unsigned long long, unsigned long long>& m) {
  deserMap(tagUInt64, 16, m);
}

void cDataBaseSerializer::desermap(std::map<std::string, unsigned long long>& m) {
  // A string item (tag and length item), then an integer item.
  deserMap(tagString, 20, m);
}

// --- diagnostics ---

std::ostream& cDataBaseSerializer::print(std::ostream& os) const {
  os << "*** this file was generated for Marnel software ***" << '\n' << std::hex;
  const char fill = os.fill('0');
  unsigned long long i = 0;
  for (const char* p = bufferStart; p < writeEnd; ++p) {
    os << std::setw(2) << static_cast<unsigned>(static_cast<unsigned char>(*p)) << ' ';
    if (++i % 32 == 0) os << '\n';
  }
  os.fill(fill);
  os << '\n' << '\n';
  return os;
}

}  // namespace ox3
