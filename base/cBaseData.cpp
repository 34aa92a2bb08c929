/*
 * Finds the file a piece of code was loaded from by asking the dynamic loader about an address
 * inside it, then makes a relative name absolute.
 */
#include "base/cBaseData.h"

#include <dlfcn.h>

#include <iostream>

#include "base/files/cOxFilePath.h"

void library_identification_function() { std::cout << "should not occur" << std::endl; }

namespace ox3 {

std::string cBaseData::getLibaryPath(void* address) {
  Dl_info info{};
  std::string text;
  // dladdr answers 0 on failure, so nonzero is the success case.
  if (::dladdr(address, &info) != 0 && info.dli_fname != nullptr) text = info.dli_fname;
  cOxFilePath path(text);
  if (!path.isAbsolutePath()) path.setFromCurrentPath(text);
  return path.name();
}

std::string cBaseData::getLibaryPath() {
  return getLibaryPath(reinterpret_cast<void*>(&library_identification_function));
}

std::string cBaseData::getLibaryPath(const std::string& /*name*/) { return std::string(); }

}  // namespace ox3
