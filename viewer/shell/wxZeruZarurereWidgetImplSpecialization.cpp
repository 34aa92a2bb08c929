// The top widget's share of the link with the Brevik schematic tool (object
// lists plotted, highlighted or coloured in the link sections, the three
// commands, dropped object lists) and the members every paste or drop
// uses: the classification of 251 to 257, drops onto the widget and
// dropped text read as waveform data.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereCommandNumber;

using namespace zeruZarurereActionNumber;

namespace {

constexpr unsigned specializationBrevik = 1;

// The calls one object kind makes in each link section: a wildcard
// search, a node and a current; the node call reports the curve found.
struct specializationCalls {
  std::function<bool(const std::string& section, const std::string& name)> wildcard;
  std::function<bool(const std::string& section, const std::string& name, std::string& found)> node;
  std::function<bool(const std::string& section, const std::string& name)> current;
};

}  // namespace

// The objects of a converted list, pairs of kind and name, in list order.
// True when one was handled.
static bool specializationHandleObjects(wxZeruZarurereWidgetImpl& widget, const std::vector<std::string>& items,
                                        const specializationCalls& calls, const std::string& equivalentMessage) {
  std::vector<std::string> sections;
  for (const ox3::cCurvePlotDataSection* section : widget.configuration.customerSpecializationSections)
    sections.push_back(section->completeName(false));
  auto overSections = [&](const auto& call) {
    bool any = false;
    for (const std::string& section : sections)
      if (call(section)) any = true;
    return any;
  };
  auto node = [&](const std::string& name, bool announce) {
    return overSections([&](const std::string& section) {
      std::string found;
      if (!calls.node(section, name, found)) return false;
      if (announce)
        widget.zeruZarurereVirtualStatusBarMessage(4, equivalentMessage + " \"" + found + "\".", std::string());
      return true;
    });
  };
  bool netShown = false, itemShown = false, handled = false;
  for (size_t k = 0; k + 1 < items.size(); k += 2) {
    const std::string& kind = items[k];
    const std::string& name = items[k + 1];
    if (kind == "netbus") {
      overSections([&](const std::string& section) { return calls.wildcard(section, name + "[*]"); });
      netShown = itemShown = true;
    } else if (kind == "port") {
      itemShown = node(name, false);
      netShown = true;
    } else if (kind == "net" || (kind == "equiv_net" && !netShown)) {
      netShown = node(name, kind == "equiv_net");
      itemShown = true;
    } else if (kind == "inst" || kind == "pin") {
      itemShown = overSections([&](const std::string& section) { return calls.current(section, name); });
      netShown = true;
    } else if (kind == "connected_net" && !itemShown) {
      node(name, false);
    } else {
      continue;
    }
    handled = true;
  }
  return handled;
}

ox3::cCurvePlotDataSection* wxZeruZarurereWidgetImpl::findCustomerSpecializationSection() {
  return configuration.ensureCustomerSpecializationSection(dataFile);
}

bool wxZeruZarurereWidgetImpl::handlePasteOrDropBrevik(const std::string& description, const std::string& plotName,
                                                       bool highlightOnly) {
  std::vector<std::string> items;
  if (!configuration.convertBrevikStringList(description, items)) return false;
  findCustomerSpecializationSection();
  std::string page = plotName;
  bool newPage = page.empty() || page == "*";
  if (page == ".") page.clear();
  if (newPage && !highlightOnly) {
    wxZeruZarurereAction open(false, act_new_default_page);
    executeAction(open);
  }
  const specializationCalls calls{
      [&](const std::string& section, const std::string& name) {
        return plotSpiceWildcardNodes(section, name, page, false, std::string(), highlightOnly);
      },
      [&](const std::string& section, const std::string& name, std::string& found) {
        return plotSpiceNode(section, name, page, false, std::string(), found, highlightOnly);
      },
      [&](const std::string& section, const std::string& name) {
        return plotSpiceCurrent(section, name, page, false, std::string(), highlightOnly);
      }};
  return specializationHandleObjects(*this, items, calls, "Showing equivalent curve");
}

bool wxZeruZarurereWidgetImpl::colorizeCurveForBrevikSpecialization(const std::string& description,
                                                                    const std::vector<double>& colours) {
  std::vector<std::string> items;
  if (!configuration.convertBrevikStringList(description, items)) return false;
  findCustomerSpecializationSection();
  const specializationCalls calls{
      [&](const std::string& section, const std::string& name) {
        return colorizeSpiceWildcardNodes(section, name, colours);
      },
      [&](const std::string& section, const std::string& name, std::string& found) {
        return colorizeSpiceNode(section, name, colours, found);
      },
      [&](const std::string& section, const std::string& name) {
        return colorizeSpiceCurrent(section, name, colours);
      }};
  return specializationHandleObjects(*this, items, calls, "Colorized equivalent curve");
}

bool wxZeruZarurereWidgetImpl::receivedPasteOrDropBrevik(wxZeruZarurereAction& action, const std::string& plotName) {
  return handlePasteOrDropBrevik(action.getStringArgument(0), plotName, false);
}

bool wxZeruZarurereWidgetImpl::executeCustomerSpecificActionReceivedPasteOrDrop(wxZeruZarurereAction& action) {
  bool plotCurves = true;
  std::string plotName, kind;
  if (!receivedPasteOrDropDefineFlags(action, plotCurves, plotName, kind)) return false;
  if (configuration.customerSpecialization != specializationBrevik || !plotCurves || kind != "drop") return false;
  return receivedPasteOrDropBrevik(action, plotName);
}

bool wxZeruZarurereWidgetImpl::receivedPasteOrDropDefineFlags(wxZeruZarurereAction& action, bool& plotCurves,
                                                              std::string& plotName, std::string& kind) {
  kind = "drop";
  plotCurves = true;
  const unsigned number = action.actionNumber();
  switch (number) {
    case act_drop_on_notebook:
    case act_paste_on_notebook: plotName.clear(); break;
    case act_drop_on_page:
    case act_drop_on_plot:
    case act_paste_on_plot: plotName = action.plotName; break;
    case act_drop_without_plotting:
    case act_paste_without_plotting: plotCurves = false; break;
    default: return false;
  }
  if (number == act_paste_on_notebook || number == act_paste_on_plot ||
      number == act_paste_without_plotting)
    kind = "paste";
  return true;
}

bool wxZeruZarurereWidgetImpl::on_drop(int x, int y, const std::string& format, const char* data, unsigned length) {
  int left = 0, top = 0;
  getWidgetScreenPosition(left, top);
  return handleDropToNotebook(x - left, y - top, format, data, length, !checkWidgetIsShown());
}

bool wxZeruZarurereWidgetImpl::parseDroppedString(const std::string& text, std::vector<std::string>& names,
                                                  const std::string& description) {
  names.clear();
  ox3::cCurvePlotParser parser;
  setParserOptions(parser, false);
  parser.setImportParameters("Import", description, unsigned(importCounter));
  ox3::returnCode result = ox3::rc_failed;
  try {
    result = parser.parseString(dataFile, text);
  } catch (const std::exception&) {
    result = ox3::rc_failed;
  }
  importCounter = int(parser.importCounter);
  const bool parsed = result == ox3::rc_ok || result == ox3::rc_partly_parsed;
  if (!parsed) return false;
  // A failed parse has removed the sections it listed; only a success
  // leaves them to be named.
  for (const ox3::cCurvePlotDataSection* section : parser.newDataSections)
    names.push_back(section->completeName(false));
  updateBrowser();
  return true;
}

int wxZeruZarurereWidgetImpl::executeSpecializationCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  if (number != cmd_colorize_curve_for_specialization &&
      number != cmd_highlight_curve_for_specialization &&
      number != cmd_show_curve_for_specialization)
    return -1;
  if (configuration.customerSpecialization != specializationBrevik) return ox3::rc_failed;
  const std::string description = command.getStringArgument(0);
  bool done = false;
  if (number == cmd_colorize_curve_for_specialization)
    done = colorizeCurveForBrevikSpecialization(description, command.doubleArguments);
  else if (number == cmd_highlight_curve_for_specialization)
    done = handlePasteOrDropBrevik(description, std::string(), true);
  else
    done = handlePasteOrDropBrevik(description, command.plotName, false);
  return done ? int(ox3::rc_ok) : int(ox3::rc_failed);
}
