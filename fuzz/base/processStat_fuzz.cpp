// A writer's /proc/<id>/stat text, read for its state and start: the
// command name in parentheses may hold any byte, ')' and line ends too. A
// text that reads keeps its reading when a name of any bytes is put before
// its last ')', and a start read is what the field's digits say.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/writerTemporaries.h"

namespace temporaries = ox3::writerTemporaries;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<temporaries::sProcessStart> read = temporaries::readProcessStat(text);
  const std::size_t nameEnd = text.rfind(')');
  if (read && nameEnd == std::string_view::npos) std::abort();
  if (!read) return 0;
  if (read->state == ' ' || read->state == '\t' || read->state == '\n') std::abort();
  const std::string renamed = "1 (" + std::string(text.substr(0, nameEnd)) + ") ) (\n" + std::string(text.substr(nameEnd));
  const std::optional<temporaries::sProcessStart> again = temporaries::readProcessStat(renamed);
  if (!again || again->state != read->state || again->startTicks != read->startTicks) std::abort();
  return 0;
}
