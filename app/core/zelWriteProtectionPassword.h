#ifndef OX_APP_CORE_ZELWRITEPROTECTIONPASSWORD_H
#define OX_APP_CORE_ZELWRITEPROTECTIONPASSWORD_H

#include <istream>
#include <optional>
#include <string>

// The password an installation sets in its password file: the file's first
// line, every byte up to its line feed as it stands but a carriage return
// that ends it, when that is not empty; nullopt for a file that cannot be
// read, an empty one and one whose first line is empty, where the program
// keeps its default password.
std::optional<std::string> zelPasswordOfFile(std::istream& file);

#endif  // OX_APP_CORE_ZELWRITEPROTECTIONPASSWORD_H
