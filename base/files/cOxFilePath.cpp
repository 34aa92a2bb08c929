/*
 * Turns a path's text into a list of components and back. setPath trims the text, expands a
 * leading tilde and environment variables, and splits the result, dropping empty and "." parts and
 * resolving "..". Edits change the components and invalidate the joined text, which combinePath
 * builds on demand and caches. simplifyPath works on a plain string and leaves the object's
 * components alone.
 */
#include "base/files/cOxFilePath.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <set>

#include "base/cBaseInfoCommon.h"

namespace ox3 {

namespace {

// A variable whose value names itself would otherwise be expanded forever,
// and one that names itself twice would double the text each time.
constexpr unsigned kMaxExpansions = 64;
constexpr size_t kMaxExpandedLength = 32768;

std::string unresolvedMessage(const std::string& reference) {
  return "Could not resolve system variable \"" + reference + "\" in file path.";
}

}  // namespace

cOxFilePath::cOxFilePath(const std::string& text) { setPath(text); }

cOxFilePath::cOxFilePath(const std::string& directory, const std::string& file) {
  setPath(directory, file);
}

// A null file means the directory alone, whereas an empty string for it leaves the path empty.
cOxFilePath::cOxFilePath(const std::string& directory, const char* file) {
  if (file == nullptr)
    setPath(directory);
  else
    setPath(directory, std::string(file));
}

cOxFilePath::cOxFilePath(const char* text) {
  if (text != nullptr) setPath(std::string(text));
}

cOxFilePath::cOxFilePath(const char* text, int length) {
  if (text != nullptr) setPath(std::string(text, length > 0 ? static_cast<size_t>(length) : 0));
}

cOxFilePath::cOxFilePath(const std::wstring& text) { setPath(text); }

void cOxFilePath::setPath(const std::string& text) {
  cOxString expanded(text);
  expanded.trim();
  // The text was copied before this, so it may be one of the object's own components. An exception
  // during expansion goes to noclMsg and leaves the path empty.
  clear();
  try {
    evaluateSystemVariables(expanded);
    if (!expanded.empty()) {
      m_absolute = expanded[0] == '/';
      splitPath(expanded);
    }
  } catch (const std::exception& e) {
    noclMsg(std::string("cOxFilePath caught exception : ") + e.what());
  }
}

void cOxFilePath::setPath(const std::wstring& text) { setPath(oxString::to_std_string(text)); }

void cOxFilePath::setPath(const std::string& directory, const std::string& file) {
  if (file.empty()) {
    clear();
    return;
  }
  if (file[0] == '/')
    setPath(directory + file);
  else
    setPath(directory + "/" + file);
}

void cOxFilePath::setFromCurrentPath(const std::string& relative) {
  setPath(getCurrentPathName(), relative);
}

void cOxFilePath::setToCurrentPath() { setPath(getCurrentPathName()); }

void cOxFilePath::clear() {
  m_components.clear();
  m_absolute = false;
  invalidate();
}

// The component is appended as it is, with no splitting, expansion or handling of "..": adding a/b
// makes one component, which fileName then returns whole.
cOxFilePath& cOxFilePath::operator/=(const std::string& component) {
  m_components.push_back(component);
  invalidate();
  return *this;
}

cOxFilePath& cOxFilePath::operator/=(const std::wstring& component) {
  return *this /= oxString::to_std_string(component);
}

std::string cOxFilePath::name() { return combinePath(); }

std::string cOxFilePath::combinePath() {
  // An empty m_text means not built yet, so a change to the components or to m_absolute has to be
  // followed by invalidate, or the old text is returned.
  if (m_text.empty()) m_text = combinePathImpl("/");
  return m_text;
}

std::string cOxFilePath::combinePathImpl(const std::string& separator) const {
  std::string text = m_absolute ? "/" : "";
  for (size_t i = 0; i < m_components.size(); ++i) {
    if (i == 0) {
      text += m_components[0];
    } else if (!m_components[i].empty()) {
      text += separator;
      text += m_components[i];
    }
  }
  return text;
}

std::string cOxFilePath::fileName() const {
  return m_components.empty() ? std::string() : m_components.back();
}

// Counts from the last dot and keeps it: a.tar.gz gives .gz, and a name such as .profile is all
// extension, so fileNameWithoutExtension gives an empty text for it.
std::string cOxFilePath::extension() const {
  if (m_components.empty()) return std::string();
  const std::string& last = m_components.back();
  const size_t dot = last.rfind('.');
  return dot == std::string::npos ? std::string() : last.substr(dot);
}

std::string cOxFilePath::extensionLowerCase() const {
  std::string text = extension();
  oxString::to_lower(text);
  return text;
}

std::string cOxFilePath::fileNameWithoutExtension() const {
  const std::string file = fileName();
  return file.substr(0, file.size() - extension().size());
}

// run.out becomes run.log with either log or .log, and run with an empty extension; a name without
// a dot just gains the extension.
void cOxFilePath::changeExtension(std::string extension) {
  if (m_components.empty()) return;
  std::string& last = m_components.back();
  const size_t dot = last.rfind('.');
  if (dot != std::string::npos) last.erase(dot);
  if (!extension.empty() && extension[0] != '.') last += '.';
  last += extension;
  invalidate();
}

void cOxFilePath::directoryUp() {
  if (m_components.empty()) return;
  m_components.pop_back();
  invalidate();
}

cOxFilePath cOxFilePath::getParentPath() const {
  cOxFilePath parent(*this);
  parent.directoryUp();
  parent.invalidate();
  return parent;
}

bool cOxFilePath::checkIsAbsoluteFilePath(const std::string& text) const {
  return !text.empty() && text[0] == '/';
}

bool cOxFilePath::checkIsAbsoluteFileName(const std::string& text) const {
  return checkIsAbsoluteFilePath(text);
}

// Adds to the components already there, so setPath clears them first. Runs of separators yield
// nothing, which also absorbs the doubled slash left by expanding ~/x.
void cOxFilePath::splitPath(const cOxString& text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("/\\", start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pushToPath(text.substr(start, end - start));
    start = end + 1;
  }
}

// Works on names alone, without asking the file system, so link/.. vanishes even when link is a
// symbolic link. A ".." with nothing before it to remove is kept: ../a/../b becomes ../b.
void cOxFilePath::pushToPath(const std::string& component) {
  if (component.empty() || component == ".") return;
  if (component == ".." && !m_components.empty() && m_components.back() != "..") {
    m_components.pop_back();
    return;
  }
  m_components.push_back(component);
}

void cOxFilePath::evaluateSystemVariables(cOxString& text) {
  if (text.empty()) return;
  if (text[0] == '~') {
    const std::string home = getHomeFolder();
    if (!home.empty()) text.replace(0, 1, home + "/");
  }

  unsigned expansions = 0;
  std::set<std::string> refused;  // references left after the bound, reported once
  // The search goes on just past p in the changed text, so a '$' deeper inside an inserted value
  // is expanded as well; the bounds on count and length end this.
  for (size_t p = text.find('$'); p != std::string::npos; p = text.find('$', p + 1)) {
    std::string variable;
    std::string reference;
    if (p + 1 < text.size() && text[p + 1] == '{') {
      const size_t close = text.find('}', p);
      if (close == std::string::npos) {
        variable = text.substr(p + 2);
        reference = text.substr(p);
      } else {
        variable = text.substr(p + 2, close - p - 2);
        reference = text.substr(p, close - p + 1);
      }
    } else {
      const size_t separator = text.find_first_of("/\\", p);
      // A bare name needs a separator after it: /data/$RUN stays as written, while /data/${RUN} is
      // expanded.
      if (separator == std::string::npos) continue;
      variable = text.substr(p + 1, separator - p - 1);
      reference = "$" + variable;
    }
    if (variable.empty()) continue;

    if (expansions >= kMaxExpansions) {
      if (refused.insert(reference).second) errorMsg(unresolvedMessage(reference));
      continue;
    }
    const std::string value = evaluateEnvironmentVariable(variable, *this);
    if (value.empty()) {
      errorMsg(unresolvedMessage(reference));
      continue;
    }
    // Expanded in a copy, so that a result over the limit can be dropped and the text stays as it
    // was. Setting the count to its maximum then refuses the remaining references too.
    cOxString expanded(text);
    expanded.replaceAll(reference, value);
    if (expanded.size() > kMaxExpandedLength) {
      expansions = kMaxExpansions;
      if (refused.insert(reference).second) errorMsg(unresolvedMessage(reference));
      continue;
    }
    text.swap(expanded);
    ++expansions;
  }
  // Done last, so a '^' from a variable's value turns into a separator too.
  text.replaceAll('^', '/');
}

// Unlike the other splitPath, this one splits at / only, keeps "." and "..", and reports a
// trailing slash. A lone / is absolute with no pieces and not trailing, so simplifyPath returns it
// unchanged.
void cOxFilePath::splitPath(std::string text, std::vector<std::string>& pieces, bool& absolute,
                            bool& trailing) const {
  pieces.clear();
  absolute = false;
  trailing = false;
  if (text.empty()) return;
  if (text[0] == '/') {
    absolute = true;
    text.erase(0, 1);
  }
  size_t start = 0;
  while (true) {
    const size_t slash = text.find('/', start);
    const size_t end = slash == std::string::npos ? text.size() : slash;
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
    if (start == text.size()) {
      trailing = true;
      break;
    }
  }
}

// /a/./b/../c/ has the pieces a, ., b, .. and c, of which a and c are kept, giving /a/c/ with its
// trailing slash.
void cOxFilePath::simplifyPath(std::string& text) const {
  std::vector<std::string> pieces;
  bool absolute = false;
  bool trailing = false;
  splitPath(text, pieces, absolute, trailing);
  std::vector<std::string> kept;
  for (const std::string& piece : pieces) {
    if (piece == ".") continue;
    if (piece == ".." && !kept.empty() && kept.back() != "..") {
      kept.pop_back();
      continue;
    }
    kept.push_back(piece);
  }
  std::string rebuilt = absolute ? "/" : "";
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) rebuilt += '/';
    rebuilt += kept[i];
  }
  if (trailing) rebuilt += '/';
  text = rebuilt;
}

std::string cOxFilePath::getCurrentPathName() const {
  constexpr size_t kStep = 128;
  constexpr size_t kLargest = 10112;
  for (size_t size = kStep; size <= kLargest; size += kStep) {
    std::string buffer(size, '\0');
    if (::getcwd(buffer.data(), size) != nullptr) return std::string(buffer.c_str());
    // ERANGE means the buffer was too small, so the next size, 128 bytes larger, is tried; a
    // larger buffer would not cure another error, and the result is then empty.
    if (errno != ERANGE) break;
  }
  return std::string();
}

cOxFilePath cOxFilePath::getCurrentPath() const { return cOxFilePath(getCurrentPathName()); }

std::string cOxFilePath::getHomeFolder() { return evaluateEnvironmentVariable("HOME", *this); }

std::string cOxFilePath::getHomeFolderStatic() { return evaluateEnvironmentVariable("HOME"); }

std::string cOxFilePath::evaluateEnv(const std::string& variable) const {
  return evaluateEnvironmentVariable(variable, *this);
}

}  // namespace ox3
