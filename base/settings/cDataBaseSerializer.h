#ifndef OX_BASE_CDATABASESERIALIZER_H
#define OX_BASE_CDATABASESERIALIZER_H

#include <list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/settings/cDataBaseBuffer.h"
#include "base/cOxTmpBuffer.h"

namespace ox3 {

// Type tags of the record format: each item starts with one as a 32-bit
// little-endian number. Record types (getDbType) serve as element tags too.
namespace serializerTypes {
constexpr unsigned int tagString = 11;
constexpr unsigned int tagVector = 12;
constexpr unsigned int tagList = 13;
constexpr unsigned int tagSet = 14;
constexpr unsigned int tagMap = 15;
constexpr unsigned int tagInt32 = 16;
constexpr unsigned int tagInt64 = 17;
constexpr unsigned int tagUInt32 = 18;
constexpr unsigned int tagUInt64 = 19;
constexpr unsigned int tagPackedBool = 20;
constexpr unsigned int tagDouble = 21;
constexpr unsigned int tagFloat = 22;
constexpr unsigned int tagTrue = 34;
constexpr unsigned int tagFalse = 35;
constexpr unsigned int tagPair = 39;
constexpr unsigned int tagRawBlock = 48;
}  // namespace serializerTypes

// Writes the fields of persistent objects as typed items into its buffer
// and reads them back. `serializing` picks the direction for classes that
// list their fields once in serializedeserialize.
//
// Readers are lenient where stored files need it (any integer tag for any
// integer, lengths and counts), strict elsewhere: a wrong tag throws
// cSerializerException, and a length or count larger than the bytes still
// unread throws the buffer's cSqliteDataBaseException before any memory is
// reserved for it.
class cDataBaseSerializer : public cDataBaseBuffer, public cOxTmpBuffer {
 public:
  bool serializing = true;

  cDataBaseSerializer() = default;
  cDataBaseSerializer(const cDataBaseSerializer&) = default;
  cDataBaseSerializer& operator=(const cDataBaseSerializer&) = default;
  ~cDataBaseSerializer() = default;

  // --- single values ---
  void ser(const bool& v);
  void ser(const int& v);
  void ser(const unsigned int& v);
  void ser(const long long& v);
  void ser(const unsigned long long& v);
  // size_t, uint64_t and int64_t are long types on x86_64: 64-bit tags.
  void ser(const long& v);
  void ser(const unsigned long& v);
  void ser(const float& v);
  void ser(const double& v);
  void ser(const std::string& v);
  // A literal would otherwise silently become a bool.
  void ser(const char*) = delete;
  void ser(const cOxTmpBuffer& v);

  void deser(bool& v);
  void deser(int& v);
  void deser(unsigned int& v);
  void deser(long long& v);
  void deser(unsigned long long& v);
  void deser(long& v);
  void deser(unsigned long& v);
  // Any tag but 21 and 22 leaves v unchanged (only the tag is consumed).
  void deser(float& v);
  void deser(double& v);
  void deser(std::string& v);
  void deser(cOxTmpBuffer& v);

  // --- containers ---
  void ser(const std::vector<std::string>& v);
  void ser(const std::list<std::string>& v);
  void ser(const std::set<std::string>& v);
  void ser(const std::vector<int>& v);
  void ser(const std::vector<unsigned int>& v);
  void ser(const std::vector<long long>& v);
  void ser(const std::vector<unsigned long long>& v);
  void ser(const std::vector<double>& v);
  void ser(const std::vector<bool>& v);
  void ser(const std::vector<std::pair<unsigned int, double>>& v);
  void ser(const std::vector<std::pair<unsigned int, unsigned int>>& v);
  void ser(const std::vector<std::pair<unsigned long long, std::string>>& v);

  void deser(std::vector<std::string>& v);
  void deser(std::list<std::string>& v);
  void deser(std::set<std::string>& v);
  void deser(std::vector<int>& v);
  void deser(std::vector<unsigned int>& v);
  void deser(std::vector<long long>& v);
  void deser(std::vector<unsigned long long>& v);
  void deser(std::vector<double>& v);
  void deser(std::vector<bool>& v);
  void deser(std::vector<std::pair<unsigned int, double>>& v);
  void deser(std::vector<std::pair<unsigned int, unsigned int>>& v);
  void deser(std::vector<std::pair<unsigned long long, std::string>>& v);

  void sermap(const std::map<unsigned long long, unsigned long long>& m);
  void sermap(const std::map<std::string, unsigned long long>& m);
  // A repeated key keeps its first value.
  void desermap(std::map<unsigned long long, unsigned long long>& m);
  void desermap(std::map<std::string, unsigned long long>& m);

  // Vector of persistent records: 12, count, record type, the records.
  template <class V>
  void serdeservec(V& vec);

  // --- tags ---
  void setType(unsigned int tag);
  void checkType(unsigned int tag);
  unsigned int getType();
  void setOrCheckType(unsigned int tag);
  // One integer item of tag 16 to 19 as a 64-bit value.
  long long getInt();

  // --- whole buffer ---
  using cDataBaseBuffer::getBufferAsString;
  using cDataBaseBuffer::setBufferString;
  std::ostream& print(std::ostream& os) const;
  unsigned long long getPosition() const { return 0; }
  void setSizeAtPos(unsigned long long, unsigned long long) {}

 private:
  template <class T>
  void putValue(const T& v);
  template <class T>
  T getValue();
  void putCount(unsigned long long n);
  // A count or length whose elements take at least minBytes each.
  unsigned long long getCount(unsigned long long minBytes);
  void putBytes(const std::string& s);
  void getBytes(std::string& s);
  template <class C>
  void serStrings(unsigned int tag, const C& c);
  template <class C>
  void deserStrings(unsigned int tag, C& c);
  template <class T>
  void serNumbers(unsigned int tag, const std::vector<T>& v);
  // Element tags accepted with their byte widths; values narrowed to T.
  template <class T>
  void deserNumbers(std::vector<T>& v, unsigned int tagA, unsigned int tagB);
  // Vector and pair tags, the two component tags, then the count.
  void putPairsHead(unsigned int first, unsigned int second, unsigned long long n);
  unsigned long long getPairsHead(unsigned int first, unsigned int second,
                                  unsigned long long minBytes);
  template <class M>
  void serMap(unsigned int keyTag, const M& m);
  // Entries take at least minBytes each.
  template <class M>
  void deserMap(unsigned int keyTag, unsigned long long minBytes, M& m);
};

template <class V>
void cDataBaseSerializer::serdeservec(V& vec) {
  using element = typename V::value_type;
  if (serializing) {
    setType(serializerTypes::tagVector);
    putCount(vec.size());
    setType(element().getDbType());
    for (auto& e : vec) e.serialize(*this);
    return;
  }
  checkType(serializerTypes::tagVector);
  // Every record is at least one tagged item.
  const unsigned long long n = getCount(4);
  vec.clear();
  vec.resize(n);
  checkType(element().getDbType());
  for (auto& e : vec) e.deserialize(*this);
}

}  // namespace ox3

#endif
