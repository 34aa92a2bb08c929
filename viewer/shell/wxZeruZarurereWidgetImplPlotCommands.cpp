// The dispatcher's plot page commands: pages created, found, shown, cleared,
// closed, zoomed and exported, and the spreadsheet's filters and columns.
#include <algorithm>
#include <cctype>
#include <string>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "viewer/shell/zeruZarurereWindowType.h"

namespace {

int plotCommandsHandled(const wxZeruZarurereAction& action) {
  return action.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
}

std::string plotCommandsLowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The configured export file name stands in for the command's name only
// while the export runs, whatever its outcome.
class plotCommandsExportNameSwap {
 public:
  plotCommandsExportNameSwap(std::string& setting, const std::string& name) : setting_(setting), saved_(setting) {
    setting_ = name;
  }
  ~plotCommandsExportNameSwap() { setting_ = saved_; }
  plotCommandsExportNameSwap(const plotCommandsExportNameSwap&) = delete;
  plotCommandsExportNameSwap& operator=(const plotCommandsExportNameSwap&) = delete;

 private:
  std::string& setting_;
  std::string saved_;
};

}  // namespace

int wxZeruZarurereWidgetImpl::executePlotCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  const std::string& plot = command.plotName;
  // The named page's action, judged by its handled flag.
  auto send = [&](wxZeruZarurereAction& action) {
    executeAction(action);
    return plotCommandsHandled(action);
  };
  switch (number) {
    case 385: {
      wxZeruZarurereAction count(true, 133);
      count.setIntArgument(0, 0);
      executeAction(count);
      command.pushReturnValue(long(count.getIntArgument(0)));
      return ox3::rc_ok;
    }
    case 386:
    case 388: {
      wxZeruZarurereAction name(number == 386, number == 386 ? 134 : 135);
      if (number == 386) name.setIntArgument(command.itemIndex, 0);
      executeAction(name);
      const std::string found = name.getStringArgument(0);
      command.returnValues.push_back(found);
      return found.empty() ? ox3::rc_failed : ox3::rc_ok;
    }
    case 389: return executeCommandAddNewPlot(command, true, false);
    case 390: return executeCommandAddNewPlot(command, false, false);
    case 391: return executeCommandAddNewPlot(command, false, true);
    case 392:
    case 396:
    case 397:
    case 398:
    case 442:
    case 455: {
      const unsigned actionNumber = number == 392   ? 129
                                    : number == 396 ? 130
                                    : number == 397 ? 131
                                    : number == 398 ? 132
                                    : number == 442 ? 31
                                                    : 124;
      wxZeruZarurereAction action(plot, actionNumber);
      return send(action);
    }
    case 399: {
      // One notebook at a time; the reduced one is asked first.
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->closePlot(plot)) return ox3::rc_ok;
      return ox3::rc_failed;
    }
    case 419:
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->zoomBoxPlotWindow(plot, command.zoomLimits, command.zoomInPercent))
          return ox3::rc_ok;
      return ox3::rc_failed;
    case 420:
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr && book->setCursorPlotWindow(plot, command.cursorPosition, command.cursorInPercent))
          return ox3::rc_ok;
      return ox3::rc_failed;
    case 422: {
      const bool logarithmic = command.textArgument == "logarithmic" || command.textArgument == "log";
      wxZeruZarurereAction axis(plot, 101, logarithmic);
      executeActionInNotebook(axis);
      return plotCommandsHandled(axis);
    }
    case 441:
    case 443:
    case 444:
    case 445:
    case 446:
    case 447: {
      wxZeruZarurereAction action(plot, number == 441 ? 30 : number - 388, command.fileName);
      return send(action);
    }
    case 448: {
      wxZeruZarurereAction action(plot, 60, command.fileName);
      plotCommandsExportNameSwap swap(configuration.exportFileName, command.fileName);
      return send(action);
    }
    case 456: {
      wxZeruZarurereAction filter(plot, 125);
      filter.stringArguments = {command.curveName, command.textArgument};
      return send(filter);
    }
    case 457: {
      wxZeruZarurereAction filter(plot, 126, command.curveName);
      filter.doubleArguments = command.values;
      return send(filter);
    }
    case 458: {
      wxZeruZarurereAction columns(plot, 167);
      executeAction(columns);
      if (!columns.handled) return ox3::rc_failed;
      command.pushReturnValue(long(columns.getIntArgument(0)));
      return ox3::rc_ok;
    }
    case 459: {
      wxZeruZarurereAction sort(plot, 168, command.textArgument);
      sort.setIntArgument(command.itemIndex, 0);
      return send(sort);
    }
    case 460: {
      wxZeruZarurereAction move(plot, 169);
      move.setIntArgument(command.itemIndex, 0);
      move.doubleArguments = {double(command.integerArgument)};
      return send(move);
    }
    default: return -1;
  }
}

int wxZeruZarurereWidgetImpl::executeCommandAddNewPlot(wxZeruZarurereCommand& command, bool joinLastPage,
                                                       bool makeVisible) {
  const std::string& name = command.plotName;
  const auto kind = zeruZarurereWidgetVirtual::string_to_window_type(command.plotType);
  if (kind == zeruZarurereWidgetVirtual::unclear) {
    const auto& plugins = configuration.plugins;
    for (size_t plugin = 0; plugin < plugins.size(); ++plugin) {
      const auto& entries = plugins[plugin].mMenuEntries;
      for (size_t entry = 0; entry < entries.size(); ++entry) {
        if (plotCommandsLowerCase(entries[entry].mLabel) != command.plotType) continue;
        wxZeruZarurereAction create(false, 153, name);
        create.setIntArgument(static_cast<long long>(plugin), 0);
        create.setIntArgument(static_cast<long long>(entry), 1);
        executeAction(create);
        if (create.handled) {
          if (makeVisible) {
            wxZeruZarurereAction show(name, 131);
            executeAction(show);
          }
          return ox3::rc_ok;
        }
        // Only a plug-in's first matching kind is tried.
        break;
      }
    }
  }
  wxZeruZarurereAction exists(name, 13);
  executeAction(exists);
  if (exists.handled) {
    logger().noclMsg("The plot window \"" + name + "\" already exists.");
    return ox3::rc_failed;
  }
  if (flagForgetPageCreatedLast.exchange(false)) lastCreatedPageName.clear();
  if (joinLastPage && !lastCreatedPageName.empty()) {
    wxZeruZarurereAction last(true, 14);
    last.plotName = lastCreatedPageName;
    executeAction(last);
    const long long lastKind = last.handled ? last.getIntArgument(0) : -1;
    if (lastKind == static_cast<long long>(kind) &&
        (kind == zeruZarurereWidgetVirtual::analog || kind == zeruZarurereWidgetVirtual::analog_connected)) {
      wxZeruZarurereAction join(true, 74);
      join.stringArguments = {name, lastCreatedPageName};
      executeAction(join);
      if (join.handled) {
        lastCreatedPageName = name;
        command.returnValues = join.stringArguments;
        return ox3::rc_ok;
      }
    }
  }
  std::string created;
  if (!newTabInteractive(kind, name, created)) return ox3::rc_failed;
  command.returnValues.push_back(created);
  if (makeVisible) {
    wxZeruZarurereAction show(created, 131);
    executeAction(show);
  }
  return ox3::rc_ok;
}
