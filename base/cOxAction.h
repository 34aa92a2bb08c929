#ifndef OX_BASE_COXACTION_H
#define OX_BASE_COXACTION_H

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {

// The argument and result bag that travels with every action: a type
// number, positional string, integer and real arguments, positional string
// and integer results, and a flag the receiver sets once it has carried the
// action out. A plain value type: copied freely, locks nothing.
//
// Positions count from 0. Reading a position that does not exist yields a
// neutral value (or false); writing beyond the end grows the list.
class cOxAction {
 public:
  cOxAction() = default;
  explicit cOxAction(unsigned type);
  cOxAction(unsigned type, long long i1);
  cOxAction(unsigned type, long long i1, long long i2);
  cOxAction(unsigned type, long long i1, long long i2, long long i3);
  cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4);
  cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4,
            long long i5);
  cOxAction(unsigned type, long long i1, long long i2, long long i3, long long i4,
            long long i5, long long i6);
  cOxAction(unsigned type, const std::string& s1);
  cOxAction(unsigned type, const std::string& s1, const std::string& s2);
  cOxAction(unsigned type, long long i1, const std::string& s1);
  cOxAction(unsigned type, const std::string& s1, long long i1);
  cOxAction(unsigned type, const std::string& s1, long long i1, long long i2);
  cOxAction(unsigned type, const std::string& s1, const std::string& s2, long long i1);

  // --- arguments ---
  std::string getStringArgument(unsigned index) const;
  std::string getStringArgumentLowerCase(unsigned index) const;
  void stringArgumentsToLowerCase();
  void setStringArgument(const std::string& text, unsigned index);
  void pushStringArguments(const std::vector<std::string>& texts);

  long long getIntArgument(unsigned index) const;
  // False, and value untouched, when the position does not exist.
  bool getIntArgument(long long& value, unsigned index) const;
  bool getIntArgumentAsBool(unsigned index) const;
  void setIntArgument(long long value, unsigned index);
  // Zero-extended to 64 bits.
  void pushIntArguments(const std::vector<unsigned int>& values);
  // The argument at index is a count n; appends the low 32 bits of the
  // (at most) n arguments after it. out is not emptied first.
  void getIntegerVector(unsigned index, std::vector<unsigned int>& out) const;

  bool getRealArgument(double& value, unsigned index) const;
  // Grows with NaN.
  void setRealArgument(double value, unsigned index);

  // --- results ---
  std::string getStringReturnValue(unsigned index) const;
  bool getStringReturnValue(std::string& value, unsigned index) const;
  void setStringReturnValue(const std::string& text, unsigned index);
  bool getIntReturnValue(long long& value, unsigned index) const;
  bool getIntReturnValueAsBool(unsigned index, bool defaultValue) const;
  void setIntReturnValue(long long value, unsigned index);

  // Type 0, not handled, every list empty.
  void clear();

  // Fields, in their fixed order.
  bool handled = false;
  uint32_t type = 0;
  std::vector<std::string> stringArguments;
  std::vector<int64_t> intArguments;
  std::vector<double> realArguments;
  std::vector<std::string> stringReturnValues;
  std::vector<int64_t> intReturnValues;
};

}  // namespace ox3

#endif  // OX_BASE_COXACTION_H
