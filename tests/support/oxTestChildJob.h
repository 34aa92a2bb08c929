#ifndef OX_TESTS_SUPPORT_OXTESTCHILDJOB_H
#define OX_TESTS_SUPPORT_OXTESTCHILDJOB_H

// Work a test hands to a fresh process of its own test program: the
// program started with `--ox-child-job <name> <arguments>...` runs the job
// of that name instead of its tests, prints the text the job returns on
// its standard output and ends. A fresh process has none of the test
// program's threads, locks or descriptors, as a program a user starts has
// none of ours. A job is named once, at a namespace's scope:
//
//   const ox3::test::cChildJob kOpenAs{"ports.openAs", [](const auto& arguments) { ... }};
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ox3::test {

inline constexpr const char* kChildJobOption = "--ox-child-job";

class cChildJob {
 public:
  using cArguments = std::vector<std::string>;
  using cWork = std::function<std::string(const cArguments& arguments)>;

  cChildJob(const std::string& name, cWork work) { jobs()[name] = std::move(work); }
  cChildJob(const cChildJob&) = delete;
  cChildJob& operator=(const cChildJob&) = delete;

  // The child's side: runs the named job; 0 when it ran, 2 when no job has
  // the name.
  static int run(const std::string& name, const cArguments& arguments) {
    const auto job = jobs().find(name);
    if (job == jobs().end()) {
      std::fprintf(stderr, "no child job is named %s\n", name.c_str());
      return 2;
    }
    const std::string text = job->second(arguments);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return 0;
  }

 private:
  static std::map<std::string, cWork>& jobs() {
    static std::map<std::string, cWork> named;
    return named;
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTCHILDJOB_H
