#include "editor/actions/cOxTextEditorAction.h"

#include <utility>

#include "gui/framework/oxSystemSettingsTypes.h"

namespace {

// Call-back number and the request it becomes; 34 is skipped (119 -> 35)
// and 109 and 117 both ask for 24.
constexpr std::pair<uint32_t, uint32_t> kEditorForwardTable[] = {
    {96, 10},   {97, 11},   {98, 12},   {99, 13},   {100, 14},  {101, 15},  {102, 16},  {103, 17},
    {104, 18},  {109, 24},  {110, 26},  {111, 25},  {112, 28},  {113, 29},  {114, 30},  {115, 31},
    {116, 116}, {117, 24},  {118, 33},  {119, 35},  {120, 36},  {121, 37},  {122, 38},  {123, 39},
    {124, 40},  {125, 41},  {131, 67},  {136, 137}, {138, 139}, {140, 141}, {142, 143}, {144, 145},
    {146, 147}, {148, 149}, {150, 151}, {152, 153}, {154, 155}, {156, 157}, {158, 159}, {160, 161},
    {162, 163}, {164, 165}, {168, 169}, {174, 175}, {176, 177},
};

}  // namespace

bool cOxTextEditorAction::convertToForwardAction() {
  for (const auto& [from, to] : kEditorForwardTable) {
    if (type == from) {
      type = to;
      return true;
    }
  }
  return false;
}

bool cOxTextEditorVirtual::textEditorVirtualConvertUnknownDrop(int, int, const std::string&, const char*, unsigned int,
                                                               std::string&) {
  return false;
}

unsigned textEditorAction::navigationKeyCallBack(unsigned key) {
  switch (key) {
    case oxSystemSettings::key_left: return 112;
    case oxSystemSettings::key_right: return 113;
    case oxSystemSettings::key_up: return 114;
    case oxSystemSettings::key_down: return 115;
    case oxSystemSettings::key_page_up: return 120;
    case oxSystemSettings::key_page_down: return 121;
    case oxSystemSettings::key_home: return 122;
    case oxSystemSettings::key_end: return 123;
    case 18: return 124;
    case 19: return 125;
    default: return 0;
  }
}
