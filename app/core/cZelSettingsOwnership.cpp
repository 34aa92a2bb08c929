/*
 * Turns what is found on the settings folder, file and lock into three answers (cannot read, save
 * or guard) and one message with the remedy. The first constructor looks at the disk and delegates
 * to the second, which decides from the findings passed in. The message is built from these stored
 * results, so a later change on disk does not show in it.
 */
#include "app/core/cZelSettingsOwnership.h"

#include <filesystem>

#include "app/core/cZelSettingsLock.h"

namespace {

namespace access = ox3::settingsFileAccess;

// A path as a shell takes it whole, blanks and all.
std::string quoted(const std::string& path) {
  std::string text = "'";
  // A single quote cannot be escaped inside single quotes, so the text is closed, an escaped quote
  // added and the text reopened: a'b becomes 'a'\''b'.
  for (char c : path) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

// The three as they stand on the disk now.
cZelSettingsOwnership::cFound foundOn(const std::string& settingsFile) {
  const std::string lockFile = cZelSettingsLock::lockFileOf(settingsFile);
  std::error_code missing;
  cZelSettingsOwnership::cFound found;
  // The link itself is looked at, so a dangling link counts as there. With the error code passed,
  // a failed look does not throw and counts as not there.
  found.lockThere = std::filesystem::exists(std::filesystem::symlink_status(lockFile, missing));
  found.folder = access::foreignFile(std::filesystem::path(settingsFile).parent_path().string());
  found.file = access::foreignFile(settingsFile);
  found.lock = access::foreignFile(lockFile);
  return found;
}

}  // namespace

cZelSettingsOwnership::cZelSettingsOwnership(const std::string& settingsFile)
    : cZelSettingsOwnership(settingsFile, foundOn(settingsFile), access::runningUser()) {}

cZelSettingsOwnership::cZelSettingsOwnership(const std::string& settingsFile, const cFound& found,
                                             const std::string& user)
    : mSettingsFile(settingsFile), mUser(user) {
  if (const auto& f = found.folder) {
    // SQLite writes its journal beside the file; the lock is made there.
    if (!f->writable) {
      mCannotSave = true;
      // An unwritable folder only stops a new lock file from being made; one already there can
      // still be opened, unless its own entry below says otherwise.
      mCannotGuard = mCannotGuard || !found.lockThere;
    }
    mCannotRead = mCannotRead || !f->readable;
    mForeign.push_back(*f);
  }
  if (const auto& f = found.file) {
    mCannotRead = mCannotRead || !f->readable;
    mCannotSave = mCannotSave || !f->writable;
    mForeign.push_back(*f);
  }
  // The lock is opened for reading and writing.
  if (const auto& f = found.lock) {
    // The entry's flags are not looked at: a lock listed in the findings is already one that
    // cannot be used.
    mCannotGuard = true;
    mForeign.push_back(*f);
  }
}

std::string cZelSettingsOwnership::cannotList() const {
  std::vector<std::string> verbs;
  if (mCannotRead) verbs.emplace_back("read");
  if (mCannotSave) verbs.emplace_back("saved");
  if (mCannotGuard) verbs.emplace_back("guarded against a second copy");
  std::string text;
  for (size_t i = 0; i < verbs.size(); ++i) {
    // The last word is joined with " or ", earlier ones with a comma: "read, saved or guarded
    // against a second copy", or just "read or saved" for two.
    if (i > 0) text += i + 1 == verbs.size() ? " or " : ", ";
    text += verbs[i];
  }
  return text;
}

std::string cZelSettingsOwnership::text() const {
  // A foreign file alone is no reason to speak; at least one of the three answers must be a no.
  if (mForeign.empty() || (!mCannotRead && !mCannotSave && !mCannotGuard)) return std::string();
  const std::string& user = mUser;
  std::string text = "The settings " + mSettingsFile + " cannot be " + cannotList() + ": ";
  std::string paths;
  for (const auto& file : mForeign) {
    text += file.path + " belongs to " + access::ownerText(file) + "; ";
    // Each path brings its own leading blank, so the list can follow the user's name directly in
    // the chown command.
    paths += " " + quoted(file.path);
  }
  text += "the program runs as " + user + ". ";
  if (mCannotSave) text += "Changes made in this session are lost at its end. ";
  const bool several = mForeign.size() > 1;
  text += "To use them again, end the program and, as root, give " + std::string(several ? "these" : "this") +
          " to " + user + " (chown " + user + paths + "); or remove " + (several ? "them" : "it") +
          ", and the next start begins on the default settings.";
  return text;
}
