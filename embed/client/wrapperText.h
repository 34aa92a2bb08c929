#ifndef OX_EMBED_CLIENT_WRAPPERTEXT_H
#define OX_EMBED_CLIENT_WRAPPERTEXT_H

#include <string>
#include <vector>

// Text helpers shared by the host-side clients of the viewer and the editor.
namespace wrapperText {

// The name of an embedding return code ("ok", "error", ...); empty for a
// code without one.
std::string returnCodeName(int code);
// Runs of separators count as one, except at the start; no empty last part.
void splitString(const std::string& text, char separator, std::vector<std::string>& parts);
// The inserted text is not searched again; from must not be empty.
void replaceInString(std::string& text, const std::string& from, const std::string& to);

}  // namespace wrapperText

#endif  // OX_EMBED_CLIENT_WRAPPERTEXT_H
