#ifndef OX_BASE_CEXECUTEWRAPPERARGUMENTVECTOR_H
#define OX_BASE_CEXECUTEWRAPPERARGUMENTVECTOR_H

#include <list>
#include <string>
#include <vector>

namespace ox3 {

// Turns a command text into the argument array handed to exec. The command
// is cut at every blank (empty words stay empty arguments, tabs do not
// cut); a word that opens a double quote groups the words up to one that
// ends in a double quote into one argument without quotes. There is no
// escape character.
class cExecuteWrapperArgumentVector {
 public:
  cExecuteWrapperArgumentVector() = default;
  // The array points into this object: neither copied nor moved.
  cExecuteWrapperArgumentVector(const cExecuteWrapperArgumentVector&) = delete;
  cExecuteWrapperArgumentVector& operator=(const cExecuteWrapperArgumentVector&) = delete;

  // The array ends with a null pointer and stays valid until the next
  // create or the destruction of this object.
  char** create(const std::string& command);
  // `first`, when not empty, goes in front of the command's words unchanged.
  char** create(const std::string& first, const std::string& command);

  const std::string& getCommand() const { return command_; }
  // The arguments of the last create, without the null pointer.
  std::vector<std::string> arguments() const;

 private:
  std::string command_;
  std::vector<std::string> words_;
  std::list<std::string> joined_;
  std::vector<char*> argv_;
};

}  // namespace ox3

#endif
