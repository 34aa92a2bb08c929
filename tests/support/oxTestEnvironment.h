#ifndef OX_TESTS_SUPPORT_OXTESTENVIRONMENT_H
#define OX_TESTS_SUPPORT_OXTESTENVIRONMENT_H

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace ox3::test {

// Sets or clears environment variables for one test and puts every value it
// touched back as it was when the object goes away.
class oxTestEnvironment {
 public:
  oxTestEnvironment() = default;
  ~oxTestEnvironment() {
    for (auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  oxTestEnvironment(const oxTestEnvironment&) = delete;
  oxTestEnvironment& operator=(const oxTestEnvironment&) = delete;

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
    if (saved_.count(name)) return;
    const char* value = ::getenv(name.c_str());
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTENVIRONMENT_H
