// Picks of tools, menu entries and side-bar buttons: an event id becomes
// a forward action and a call-back action, both queued as commands.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace {

// An id that sends one fixed forward or call-back action and nothing else.
struct wxZeruZarurereBarsFixedPick {
  long id;
  unsigned forward;
  unsigned callBack;
};

const wxZeruZarurereBarsFixedPick wxZeruZarurereBarsFixedPicks[] = {
    {13404, 0, 174},  {13405, 99, 0},   {13406, 98, 0},   {13407, 483, 0},  {13408, 484, 0},  {13409, 16, 288},
    {13410, 343, 0},  {13411, 344, 0},  {13412, 341, 0},  {13413, 342, 0},  {13414, 346, 0},  {13415, 22, 0},
    {13416, 21, 0},   {13417, 4, 0},    {13418, 70, 289}, {13419, 71, 0},   {13420, 106, 0},  {13421, 107, 0},
    {13423, 30, 0},   {13424, 31, 0},   {13427, 66, 0},   {13428, 328, 0},  {13429, 326, 0},  {13430, 327, 0},
    {13431, 329, 0},  {13432, 330, 0},  {13433, 331, 0},  {13434, 332, 0},  {13436, 0, 248},  {13437, 96, 0},
    {13438, 95, 0},   {13439, 97, 0},   {13440, 34, 0},   {13442, 35, 0},   {13464, 335, 0},  {13465, 336, 0},
    {13466, 333, 0},  {13467, 334, 0},  {13468, 78, 290}, {13471, 5, 0},    {13476, 72, 289}, {13479, 0, 203},
    {13480, 0, 182},  {13481, 0, 183},  {13482, 158, 0},  {13485, 0, 176},  {13486, 0, 177},  {13506, 434, 0},
    {13507, 24, 0},   {13508, 25, 0},   {13509, 26, 0},   {13510, 40, 0},   {13511, 41, 0},   {14201, 55, 0},
    {14202, 56, 0},   {14203, 58, 0},   {14204, 57, 0},   {14206, 59, 0},   {14207, 91, 0},
};

// Heads of menus and pop-ups: handled, nothing sent.
const long wxZeruZarurereBarsMenuHeads[] = {13422, 13444, 13445, 13447, 13469, 13472, 13473, 13477, 14000, 14100};

// An annotation mode: the range of the page's annotation state that means
// it is active (the first value is what setting it writes) and the action.
struct wxZeruZarurereBarsAnnotationPick {
  long id;
  uint32_t first;
  uint32_t last;
  unsigned forward;
};

const wxZeruZarurereBarsAnnotationPick wxZeruZarurereBarsAnnotationPicks[] = {
    {13501, 1, 2, 43},    {13502, 3, 4, 46},    {13503, 31, 34, 44},  {13504, 5, 6, 47},
    {13505, 7, 10, 48},   {13512, 11, 14, 49},  {13513, 15, 18, 50},  {13514, 19, 22, 45},
    {13515, 35, 38, 53},  {13516, 39, 42, 54},  {13517, 23, 26, 51},  {13518, 27, 30, 52},
};

}  // namespace

bool wxZeruZarurereBars::handleCommandEventEmittedFromSidebar(long id) {
  wxZeruZarurereAction forward(false, 0);
  wxZeruZarurereAction back(false, 0);
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  bool handled = true;
  auto toggle = [&](unsigned number, bool current) {
    forward.type = number;
    forward.flagArgument = !current;
  };
  switch (id) {
    case 1028:
      if (sideBar != nullptr) sideBar->closeSideBar(false, true);
      break;
    case 13425: forward = wxZeruZarurereAction(128, 1LL); break;
    case 13426: forward = wxZeruZarurereAction(128, 3LL); break;
    case 13435: toggle(23, f.flagPlotsConnected); break;
    case 13441: forward.type = f.flagPlotMaximized ? 31 : 30; break;
    case 13443: toggle(101, f.flagLogarithmicXAxis); break;
    case 13446: toggle(1, f.flagLegendShown); break;
    case 13457:
      viewerConfiguration.checkXAxisUnit = !viewerConfiguration.checkXAxisUnit;
      forward.type = 20;
      break;
    case 13458: toggle(90, f.flagSplitComplexCurves); break;
    case 13459:
      viewerConfiguration.checkXAxisUnitInSpreadsheet = !viewerConfiguration.checkXAxisUnitInSpreadsheet;
      forward.type = 20;
      break;
    case 13460: toggle(118, f.flagInvertRowsAndColumns); break;
    case 13461: toggle(120, f.flagInterpolateMissingValues); break;
    case 13462: toggle(119, f.flagRepeatValuesInExpander); break;
    case 13463: toggle(28, f.flagAutoScroll); break;
    case 13470: toggle(3, f.flagCursorMode); break;
    case 13478: toggle(108, gridShown); break;
    default: handled = false; break;
  }
  if (!handled) {
    handled = true;
    if (id >= 13448 && id <= 13456) {
      const size_t k = size_t(id - 13448);
      // Fewer than nine grid flags: the page has no grid to read, so the
      // pick turns its line on.
      toggle(unsigned(109 + k), f.gridLines.size() >= 9 && f.gridLines[k]);
    } else if (const auto* fixed = std::find_if(std::begin(wxZeruZarurereBarsFixedPicks),
                                                std::end(wxZeruZarurereBarsFixedPicks),
                                                [id](const auto& pick) { return pick.id == id; });
               fixed != std::end(wxZeruZarurereBarsFixedPicks)) {
      forward.type = fixed->forward;
      back.type = fixed->callBack;
    } else if (const auto* mode = std::find_if(std::begin(wxZeruZarurereBarsAnnotationPicks),
                                               std::end(wxZeruZarurereBarsAnnotationPicks),
                                               [id](const auto& pick) { return pick.id == id; });
               mode != std::end(wxZeruZarurereBarsAnnotationPicks)) {
      const bool active = menuFlags.annotationState >= mode->first && menuFlags.annotationState <= mode->last;
      menuFlags.setNoAnnotationIsActive();
      if (!active) menuFlags.annotationState = mode->first;
      toggle(mode->forward, active);
    } else if (std::find(std::begin(wxZeruZarurereBarsMenuHeads), std::end(wxZeruZarurereBarsMenuHeads), id) !=
               std::end(wxZeruZarurereBarsMenuHeads)) {
      // A head opens its menu and sends nothing.
    } else if (id >= 17701) {
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr) book->switchToNotebookTab(int(id - 17701));
    } else if (id >= idFirstPluginEntry) {
      const auto& plugins = viewerConfiguration.plugins;
      bool found = false;
      for (size_t p = 0; p < plugins.size() && !found; ++p) {
        for (size_t e = 0; e < plugins[p].mMenuEntries.size() && !found; ++e) {
          if (plugins[p].mMenuEntries[e].mCommandId != id) continue;
          forward = wxZeruZarurereAction(153, (long long)p, (long long)e);
          found = true;
        }
      }
    } else if (id >= idFirstRecentFile) {
      forward = wxZeruZarurereAction(100, (long long)(id - idFirstRecentFile));
    } else if (id >= 14001) {
      forward = wxZeruZarurereAction(128, (long long)(id - idNewPageMenu));
    } else if (id >= idComplexRepresentationMenu) {
      const long i = id - idComplexRepresentationMenu;
      using zeruZarurereConfiguration::complexRepresentations;
      const long long conversion = i < 8 ? (long long)complexRepresentations[i].conversion : 1;
      forward = wxZeruZarurereAction(73, conversion);
    } else {
      return false;
    }
  }
  if (forward.actionNumber() != 0) {
    forward.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualForwardAction(forward);
  }
  if (back.actionNumber() != 0) {
    back.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualCallBackAction(back);
  }
  return true;
}
