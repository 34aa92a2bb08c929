#ifndef OX_BASE_CBASEDATA_H
#define OX_BASE_CBASEDATA_H

#include <string>

// Exists for its address, which locates the framework's own code; calling it
// is a mistake and says so on standard output.
void library_identification_function();

namespace ox3 {

class cBaseData {
 public:
  // Absolute file name of the executable or shared object holding address;
  // a relative name the loader reports is completed with the current
  // working directory. "" when no loaded object holds it.
  static std::string getLibaryPath(void* address);
  // The file that holds the framework's code.
  static std::string getLibaryPath();
  // No lookup by name: always "".
  static std::string getLibaryPath(const std::string& name);
};

}  // namespace ox3

#endif  // OX_BASE_CBASEDATA_H
