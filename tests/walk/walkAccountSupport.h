#ifndef OX_TESTS_WALK_WALKACCOUNTSUPPORT_H
#define OX_TESTS_WALK_WALKACCOUNTSUPPORT_H

// The users of a lab PC a walk runs programs as: a program run as one of
// them through setpriv, as root hands a run to a plain user, with its own
// HOME and its standard error kept in a file.
#include <pwd.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/programTestSupport.h"

namespace ox3::test {

inline constexpr const char* kSetpriv = "/usr/bin/setpriv";

struct cWalkAccount {
  uid_t uid;
  gid_t gid;
  std::string name;
};

// The machine's account of that name, else the numbers given.
inline cWalkAccount walkAccount(const char* name, uid_t uid, gid_t gid) {
  if (const passwd* found = ::getpwnam(name)) return {found->pw_uid, found->pw_gid, name};
  return {uid, gid, name};
}

// The command line that runs `arguments` as the account; `groups` is
// setpriv's word for its further groups ("--clear-groups", "--groups=20").
inline std::vector<std::string> asAccount(const cWalkAccount& who, const std::string& groups,
                                          const std::vector<std::string>& arguments) {
  std::vector<std::string> all{kSetpriv, "--reuid=" + std::to_string(who.uid), "--regid=" + std::to_string(who.gid),
                               groups, "--"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return all;
}

// The command line run with `home` as HOME, its standard error into `said`.
inline std::unique_ptr<programProcess> runLine(const std::vector<std::string>& command,
                                               const std::filesystem::path& home, const std::filesystem::path& said) {
  return std::make_unique<programProcess>(command.front(), home.string(),
                                          std::vector<std::string>(command.begin() + 1, command.end()), "", false,
                                          said.string());
}

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_WALKACCOUNTSUPPORT_H
