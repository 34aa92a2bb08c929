#include "base/files/cOxProtectedFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ox3 {
namespace {

std::string normalisedPath(const std::string& name) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  if (error) return name;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return (error ? absolute.lexically_normal() : resolved).string();
}

bool sameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  return normalisedPath(first) == normalisedPath(second);
}

}  // namespace

void cOxProtectedFiles::add(const std::string& fileName) {
  if (fileName.empty() || std::find(names_.begin(), names_.end(), fileName) != names_.end()) return;
  names_.push_back(fileName);
}

std::string cOxProtectedFiles::protectedAs(const std::string& target) const {
  if (target.empty()) return std::string();
  for (const std::string& name : names_)
    if (sameFile(target, name)) return name;
  return std::string();
}

std::string exportRefusal(const cOxProtectedFiles& files, const std::string& target) {
  const std::string name = files.protectedAs(target);
  return name.empty() ? std::string() : "the file \"" + name + "\" holds the program's settings";
}

}  // namespace ox3
