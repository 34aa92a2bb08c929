#ifndef OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H
#define OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3test {

// A fresh temporary directory, removed with everything in it at the end.
class cTempDir {
 public:
  cTempDir() : m_path(m_directory.string()) {}
  cTempDir(const cTempDir&) = delete;
  cTempDir& operator=(const cTempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

  // Writes a file below the directory, creating its parents.
  std::string file(const std::string& relative, const std::string& bytes = "") const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  std::string dir(const std::string& relative) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(full);
    return full;
  }
  std::string link(const std::string& relative, const std::string& target) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    if (::symlink(target.c_str(), full.c_str()) != 0) return std::string();
    return full;
  }

 private:
  ox3::test::oxTestTempDirectory m_directory{"oxpaths_"};
  std::string m_path;
};

// Sets environment variables for one test and puts the old values back.
class cEnvGuard {
 public:
  ~cEnvGuard() {
    for (auto& [name, value] : m_saved) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  void set(const std::string& name, const std::string& value) {
    save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void save(const std::string& name) {
    if (m_saved.count(name)) return;
    const char* value = ::getenv(name.c_str());
    m_saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> m_saved;
};

// Keeps every levelled message it is handed.
class cCollectingSink : public ox3::cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    messages.emplace_back(level, text);
  }
  std::vector<std::string> textsAt(unsigned level) const {
    std::vector<std::string> texts;
    for (const auto& [l, t] : messages)
      if (l == level) texts.push_back(t);
    return texts;
  }
  std::vector<std::pair<unsigned, std::string>> messages;
};

}  // namespace ox3test

#endif  // OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H
