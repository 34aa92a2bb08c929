// The start's word on settings another user's run left behind, decided
// from the owners and modes of the folder, the file and the lock as the
// start read them. The first byte says which of the three are another
// user's and how far this user may use each, and whether the lock is there;
// the rest, split at NUL bytes, names the settings file, the running user
// and the owners and permissions shown. Whatever they hold, the line says
// each thing the program cannot do, names every file in its way, and ends
// with the way back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/core/cZelSettingsOwnership.h"

namespace {

using ox3::settingsFileAccess::cForeignFile;

enum foundBit : uint8_t {
  folderForeign = 1 << 0,
  folderReadable = 1 << 1,
  folderWritable = 1 << 2,
  fileForeign = 1 << 3,
  fileReadable = 1 << 4,
  fileWritable = 1 << 5,
  lockForeign = 1 << 6,
  lockThere = 1 << 7,
};

std::vector<std::string> wordsOf(const uint8_t* data, size_t size) {
  std::vector<std::string> words(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  return words;
}

std::optional<cForeignFile> foreign(bool there, const std::string& path, const std::string& owner,
                                    const std::string& permissions, bool readable, bool writable) {
  if (!there) return std::nullopt;
  return cForeignFile{path, owner, permissions, readable, writable};
}

// What the line says cannot be done, in its words: "read, saved or guarded
// against a second copy" and every shorter list of them.
std::string cannotList(bool read, bool save, bool guard) {
  std::vector<std::string> verbs;
  if (read) verbs.emplace_back("read");
  if (save) verbs.emplace_back("saved");
  if (guard) verbs.emplace_back("guarded against a second copy");
  std::string list;
  for (size_t i = 0; i < verbs.size(); ++i) list += (i == 0 ? "" : i + 1 == verbs.size() ? " or " : ", ") + verbs[i];
  return list;
}

bool startsWith(const std::string& text, size_t at, const std::string& part) {
  return text.compare(at, part.size(), part) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t bits = data[0];
  std::vector<std::string> words = wordsOf(data + 1, size - 1);
  words.resize(std::max<size_t>(words.size(), 6));
  const std::string& settings = words[0];
  const std::string& user = words[1];
  const std::string folderPath = settings + ".folder";
  const std::string lockPath = settings + ".lock";

  cZelSettingsOwnership::cFound found;
  found.folder = foreign(bits & folderForeign, folderPath, words[2], words[5], bits & folderReadable,
                         bits & folderWritable);
  found.file = foreign(bits & fileForeign, settings, words[3], words[5], bits & fileReadable, bits & fileWritable);
  found.lock = foreign(bits & lockForeign, lockPath, words[4], words[5], true, true);
  found.lockThere = (bits & lockThere) != 0;
  const cZelSettingsOwnership ownership(settings, found, user);

  const bool folderBlocksSaving = found.folder && !found.folder->writable;
  const bool cannotRead = (found.folder && !found.folder->readable) || (found.file && !found.file->readable);
  const bool cannotSave = folderBlocksSaving || (found.file && !found.file->writable);
  const bool cannotGuard = found.lock.has_value() || (folderBlocksSaving && !found.lockThere);
  if (ownership.cannotRead() != cannotRead || ownership.cannotSave() != cannotSave ||
      ownership.cannotGuard() != cannotGuard)
    std::abort();

  const std::string text = ownership.text();
  if (text.empty() != !(cannotRead || cannotSave || cannotGuard)) std::abort();
  if (text.empty()) return 0;
  // The line up to the user the program runs as, every foreign file named
  // in it; the sentence on lost changes follows there, whatever the names
  // hold.
  std::string opening =
      "The settings " + settings + " cannot be " + cannotList(cannotRead, cannotSave, cannotGuard) + ": ";
  for (const auto* f : {&found.folder, &found.file, &found.lock})
    if (f->has_value())
      opening += (*f)->path + " belongs to " + (*f)->owner + ", with the permissions " + (*f)->permissions + "; ";
  opening += "the program runs as " + user + ". ";
  if (!startsWith(text, 0, opening)) std::abort();
  const std::string lost = "Changes made in this session are lost at its end. ";
  const bool saysLost = startsWith(text, opening.size(), lost);
  if (saysLost != cannotSave || !startsWith(text, opening.size() + (saysLost ? lost.size() : 0), "To use "))
    std::abort();
  const std::string end = ", and the next start begins on the default settings.";
  if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0) std::abort();
  return 0;
}
