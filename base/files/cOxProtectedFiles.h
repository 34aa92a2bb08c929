#ifndef OX_BASE_FILES_COXPROTECTEDFILES_H
#define OX_BASE_FILES_COXPROTECTEDFILES_H

#include <string>
#include <vector>

namespace ox3 {

// The settings files a program holds open, which an export must never
// write over. Whoever opens such a file names it here (the viewer its own
// configuration, the application the file of its edition); an export asks
// before it opens its target. A target matches a name when both are the
// same file (device and inode), which catches a link or another spelling,
// or, while either is missing, when their absolute normalised paths are
// equal. Any other path stays the caller's choice. One thread at a time.
class cOxProtectedFiles {
 public:
  // An empty name is left out; a name given twice is kept once.
  void add(const std::string& fileName);
  const std::vector<std::string>& names() const { return names_; }
  // The protected name that target is, or "" when it is none of them.
  std::string protectedAs(const std::string& target) const;

 private:
  std::vector<std::string> names_;
};

// "the file "<name>" holds the program's settings": the reason an export
// to target is refused, or "" when target is no protected file.
std::string exportRefusal(const cOxProtectedFiles& files, const std::string& target);

}  // namespace ox3

#endif  // OX_BASE_FILES_COXPROTECTEDFILES_H
