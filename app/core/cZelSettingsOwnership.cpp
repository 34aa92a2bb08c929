#include "app/core/cZelSettingsOwnership.h"

#include <filesystem>

#include "app/core/cZelSettingsLock.h"

namespace {

namespace access = ox3::settingsFileAccess;

// A path as a shell takes it whole, blanks and all.
std::string quoted(const std::string& path) {
  std::string text = "'";
  for (char c : path) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

cZelSettingsOwnership::cZelSettingsOwnership(const std::string& settingsFile) : mSettingsFile(settingsFile) {
  const std::string lockFile = cZelSettingsLock::lockFileOf(settingsFile);
  const std::string folder = std::filesystem::path(settingsFile).parent_path().string();
  std::error_code missing;
  const bool lockThere = std::filesystem::exists(std::filesystem::symlink_status(lockFile, missing));
  if (const auto f = access::foreignFile(folder)) {
    // SQLite writes its journal beside the file; the lock is made there.
    if (!f->writable) {
      mCannotSave = true;
      mCannotGuard = mCannotGuard || !lockThere;
    }
    mCannotRead = mCannotRead || !f->readable;
    mForeign.push_back(*f);
  }
  if (const auto f = access::foreignFile(settingsFile)) {
    mCannotRead = mCannotRead || !f->readable;
    mCannotSave = mCannotSave || !f->writable;
    mForeign.push_back(*f);
  }
  // The lock is opened for reading and writing.
  if (const auto f = access::foreignFile(lockFile)) {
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
    if (i > 0) text += i + 1 == verbs.size() ? " or " : ", ";
    text += verbs[i];
  }
  return text;
}

std::string cZelSettingsOwnership::text() const {
  if (mForeign.empty() || (!mCannotRead && !mCannotSave && !mCannotGuard)) return std::string();
  const std::string user = access::runningUser();
  std::string text = "The settings " + mSettingsFile + " cannot be " + cannotList() + ": ";
  std::string paths;
  for (const auto& file : mForeign) {
    text += file.path + " belongs to " + access::ownerText(file) + "; ";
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
