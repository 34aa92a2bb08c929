#ifndef OX_BASE_COXFILEPATH_H
#define OX_BASE_COXFILEPATH_H

#include <cstdint>
#include <ctime>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/text/cOxString.h"

namespace ox3 {

// A file or directory name held as a list of components and an absolute
// flag. Text is parsed on the way in: trimmed, "~", "${NAME}", "$NAME/" and
// "^" expanded, "/" and "\" both separate, "." dropped and ".." applied.
// The text form is built on demand and cached until the next change, so
// even reading the text changes the object: share a path between threads
// only under the caller's lock.
//
// Only the parsing of text logs (through the logger base); the file-system
// operations report by their result alone.
class cOxFilePath : public cOxLogger {
 public:
  cOxFilePath() = default;
  cOxFilePath(const std::string& text);
  cOxFilePath(const std::string& directory, const std::string& file);
  // A null file gives setPath(directory).
  cOxFilePath(const std::string& directory, const char* file);
  // A null text gives the empty path.
  cOxFilePath(const char* text);
  cOxFilePath(const char* text, int length);
  cOxFilePath(const std::wstring& text);

  // --- setting ---
  void setPath(const std::string& text);
  void setPath(const std::wstring& text);
  // directory + "/" + file, then parsed as one text. An empty file gives the
  // empty path; a file beginning with "/" is still placed under directory.
  void setPath(const std::string& directory, const std::string& file);
  void setFromCurrentPath(const std::string& relative);
  void setToCurrentPath();
  void clear();
  // Appends the text as one component, exactly as given: no splitting, no
  // "." or ".." handling, no expansion.
  cOxFilePath& operator/=(const std::string& component);
  cOxFilePath& operator/=(const std::wstring& component);

  // --- text ---
  // Builds and caches the text on first use.
  std::string name();
  std::string getNameWithLinuxSeparator() { return name(); }
  std::string combinePath();
  std::string combinePathImpl(const std::string& separator) const;

  // --- last component and parent ---
  std::string fileName() const;
  // From the last "." of the last component, dot included; "" without one.
  std::string extension() const;
  std::string extensionLowerCase() const;
  std::string fileNameWithoutExtension() const;
  // "txt" and ".txt" both give ".txt"; "" removes the extension.
  void changeExtension(std::string extension);
  void removeExtension() { changeExtension(std::string()); }
  void directoryUp();
  void removeFileName() { directoryUp(); }
  cOxFilePath getParentPath() const;

  // --- flags and text tests ---
  bool isAbsolutePath() const { return m_absolute; }
  bool isDrive() const { return false; }
  bool checkIsAbsoluteFilePath(const std::string& text) const;
  bool checkIsAbsoluteFileName(const std::string& text) const;

  // --- parsing steps ---
  void splitPath(const cOxString& text);
  void pushToPath(const std::string& component);
  // Expands a leading "~", variable references and "^" in place. Each
  // reference that cannot be resolved is reported at level 3 and stays.
  void evaluateSystemVariables(cOxString& text);
  // Text-only normalisation: no expansion, "/" is the only separator.
  void splitPath(std::string text, std::vector<std::string>& pieces, bool& absolute,
                 bool& trailing) const;
  void simplifyPath(std::string& text) const;

  // --- directories of the process and the user ---
  // "" when the working directory cannot be read.
  std::string getCurrentPathName() const;
  cOxFilePath getCurrentPath() const;
  std::string getHomeFolder();
  static std::string getHomeFolderStatic();
  std::string getTmpFolder() const { return getTmpFolderStatic(); }
  static std::string getTmpFolderStatic() { return "/tmp"; }
  std::string evaluateEnv(const std::string& variable) const;

  // --- file-system tests (stat follows links, lstat does not) ---
  bool exists();
  // Anything but a directory: devices, pipes and sockets count as files.
  bool isFile();
  bool isDirectory();
  bool isSymLink();
  bool isSymLink(const std::string& text) const;
  static bool existsImpl(const std::string& text);
  static bool isDirectoryImpl(const std::string& text);
  // 0 when the file cannot be examined.
  uint64_t getFileSize();
  time_t lastWriteTime();
  // True when the owner may not write; false also when it cannot be examined.
  bool checkIsReadOnly();

  // --- file-system changes ---
  // Creates a missing directory (mode 0777 less the umask); true when the
  // text names a directory afterwards.
  static bool createDirectory(const std::string& text);
  // Creates every missing level, the last component included, through the
  // door (outputDoor::makeFolders); stops silently at the first level that
  // cannot be made a directory.
  void createDirectories();
  bool deleteFile();
  // Removes the tree; links are removed, never followed. Hidden entries are
  // not visited, so a directory holding one cannot be removed.
  bool deleteDirectory();
  // Copies the bytes (not permissions or times). Copying onto the same file
  // succeeds without writing. Any failed read, write or close gives false,
  // with an older target left as it was.
  bool copyToFile(std::string& target);
  bool loadFromFile(cOxString& text);

  // --- free names ---
  // name() when the path does not exist, else the counted form from 1.
  std::string makeSureFileNameIsUnique();
  // Replaces the last component by base + "_" + counter + extension for the
  // first free counter among the next 100000; counter keeps the one used.
  std::string makeSureFileNameIsUnique(unsigned int& counter);

  // --- resolution ---
  // Replaces the path by the first entry of the parent directory that
  // matches it as a wildcard pattern; false (unchanged) without a match.
  bool resolveWildcardCharacters();
  // The target stored in the link; "" when it cannot be read.
  std::string getEquivalentSymLink(const std::string& link) const;
  // One level: a relative target is placed in directory.
  bool resolveSymbolicLink(std::string& path, const std::string& directory);
  // Replaces every link along the path; false (unchanged) when none.
  bool resolveSymbolicLinks();

  // --- listings ---
  // Names of the non-hidden entries, split into directories and the rest.
  void createFileLists(std::set<std::string>& directories, std::set<std::string>& files);
  // Mount points of the "/dev/" lines of /etc/mtab that are directories.
  static void getDriveNames(std::vector<std::string>& mountPoints);
  // From the text of such a table alone: the second field of every line
  // that starts with "/dev/" and has three fields at least (split at each
  // blank, each trimmed), in the table's order.
  static std::vector<std::string> readMountPoints(const std::string& table);
  // The existing files named by a dropped or pasted text, one a line, with
  // or without "file://"; true when any was found.
  static bool parseStringDefiningFileNames(const std::string& text,
                                           std::list<std::string>& fileNames);

 private:
  void invalidate() { m_text.clear(); }

  std::vector<std::string> m_components;
  std::string m_text;  // cached combinePath(); empty until built
  bool m_absolute = false;
};

}  // namespace ox3

#endif  // OX_BASE_COXFILEPATH_H
