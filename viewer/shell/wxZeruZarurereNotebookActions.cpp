#include <string>
#include <vector>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "waveform/model/cCurvePlotDataFile.h"

using wxZeruZarurereNotebookRouter = wxZeruZarurereViewerNotebook;

wxCurveDrawWidget* wxZeruZarurereNotebookRouter::newDefaultPage() {
  std::string created;
  const auto kind = zeruZarurereWidgetVirtual::window_type(configuration_->pasteDropPageKind);
  return findDrawArea(newTab(kind, false, true, std::string(), created));
}

void wxZeruZarurereNotebookRouter::executeAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case 9:
      if (action.plotName.empty() && !action.flagAllPlots) {
        actionPlotCurvesInActiveOrOtherWindow(action);
        return;
      }
      break;
    case 10:
      action.type = 9;
      if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
      return;
    case 11: newDefaultPage(); return;
    case 12: {
      action.type = 9;
      wxCurveDrawWidget* page = getDrawArea(int(action.getIntArgument(0)));
      if (page == nullptr) page = getDrawArea(action.getStringArgument(0));
      if (page != nullptr) page->curveDrawWidgetVirtualExecuteAction(action);
      return;
    }
    case 64:
      if (confWidget_ != nullptr) confWidget_->configurationChanged();
      break;
    case 65:
      if (confWidget_ != nullptr) confWidget_->configurationChanged();
      return;
    case 67:
    case 146: {
      const std::list<page_record> retired = garbage_;
      for (const auto& record : retired) record.drawArea->curveDrawWidgetVirtualExecuteAction(action);
      break;
    }
    case 95:
    case 347:
      actionCloseAllTabs();
      action.handled = true;
      return;
    case 96: actionCloseCurrentTab(); return;
    case 97: actionCloseOtherTabs(); return;
    case 106: actionShowLogFile(); return;
    case 107: actionShowPreferences(); return;
    case 129: {
      bool found = false;
      std::vector<gtkOxWidget*> named;
      for (auto& entry : records_)
        if (entry.second.drawArea->curveDrawWidgetVirtualGetName() == action.plotName) named.push_back(entry.second.widget);
      for (gtkOxWidget* page : named) {
        switchToNotebookTab(page);
        found = true;
      }
      if (found) action.handled = true;
      return;
    }
    case 130:
      for (auto& entry : records_)
        if (entry.second.drawArea->curveDrawWidgetVirtualGetName() == action.plotName) {
          removeNotebookPageWithoutDeleting(entry.second.widget, true);
          action.handled = true;
          break;
        }
      return;
    case 134: {
      for (int index = 0; index < getNbOfNotebookPages(); ++index) {
        wxCurveDrawWidget* page = getDrawArea(index);
        if (page == nullptr) continue;
        page->curveDrawWidgetVirtualExecuteAction(action);
        if (action.flagFound) break;
      }
      return;
    }
    case 136:
      if (logWidget_ != nullptr) logWidget_->setNocliMode(action.flagArgument);
      return;
    case 143: actionCloseConfiguration(); return;
    case 148:
    case 158:
    case 165:
    case 166:
    case 479:
    case 480:
    case 481:
    case 482: executeTextEditorAction(action); return;
    case 153: actionNewPluginTab(action); return;
    case 171: clearGarbage(); return;
    case 172:
    case 173:
      if (confWidget_ != nullptr) confWidget_->reCreateGrid();
      return;
    case 393: {
      wxCurveDrawWidget* page = getDrawArea(action.plotName);
      if (page == nullptr) return;
      if (action.getDoubleArgAsBool(0, true))
        detachNotebookPage(page);
      else
        attachNotebookPage(page);
      return;
    }
    case 468:
      if (logWidget_ != nullptr && action.getDoubleArgAsBool(0, true)) {
        logWidget_->clear();
        action.flagFound = true;
      }
      action.handled = true;
      return;
    case 470:
      if (logWidget_ != nullptr)
        logWidget_->logMsgImpl(unsigned(uint32_t(action.getIntArgument(0))), action.getStringArgument(0), std::string());
      return;
    case 483:
    case 484: {
      std::vector<std::string> created;
      const bool vertical = action.actionNumber() == 483;
      if (vertical)
        actionSplitVertically(std::string(), false, action.plotName, created);
      else
        actionSplitHorizontally(std::string(), false, action.plotName, created);
      action.stringArguments = created;
      if (!created.empty()) action.handled = true;
      return;
    }
    default: break;
  }
  routeAction(action);
}

void wxZeruZarurereNotebookRouter::routeAction(wxZeruZarurereAction& action) {
  const unsigned number = action.actionNumber();
  if (action.plotName == "*" || action.flagAllPlots) {
    std::vector<wxCurveDrawWidget*> pages;
    for (auto& entry : records_) pages.push_back(entry.second.drawArea);
    for (wxCurveDrawWidget* page : pages) {
      page->curveDrawWidgetVirtualExecuteAction(action);
      if (!action.flagFound) continue;
      if (number == 14) {
        action.setIntArgument(page->curveDrawWidgetVirtualGetPlotWindowType(), 0);
        return;
      }
      if (number == 155) {
        deletePageImpl(static_cast<gtkOxWidget*>(page));
        return;
      }
    }
    return;
  }
  if (!action.plotName.empty()) {
    std::vector<wxCurveDrawWidget*> pages;
    for (auto& entry : records_) pages.push_back(entry.second.drawArea);
    for (wxCurveDrawWidget* page : pages) {
      page->curveDrawWidgetVirtualExecuteAction(action);
      if (!action.flagFound) continue;
      if (number == 131) switchToNotebookTab(page);
      return;
    }
    return;
  }
  wxCurveDrawWidget* target = action.flagUseWidgetUnderMouse ? getDrawAreaUnderMouse() : nullptr;
  if (target == nullptr) target = getCurrentDrawArea(false);
  // A fixed page in front, such as the text editor showing the command file
  // that runs, leaves the plot page shown last the one the commands act on.
  if (target == nullptr) target = lastCurrentDrawArea;
  if (target != nullptr) {
    target->curveDrawWidgetVirtualExecuteAction(action);
    return;
  }
  if (number == 7 || number == 8) {
    action.type = 9;
    if (wxCurveDrawWidget* page = newDefaultPage()) page->curveDrawWidgetVirtualExecuteAction(action);
  }
  if (number == 6 || number == 327) executePasteAction(action);
}

void wxZeruZarurereNotebookRouter::actionNewPluginTab(wxZeruZarurereAction& action) {
  const long long pluginIndex = action.getIntArgument(0);
  const long long entryIndex = action.getIntArgument(1);
  auto& plugins = configuration_->plugins;
  if (pluginIndex < 0 || size_t(pluginIndex) >= plugins.size()) return;
  auto& entries = plugins[size_t(pluginIndex)].mMenuEntries;
  if (entryIndex < 0 || size_t(entryIndex) >= entries.size()) return;
  const auto& entry = entries[size_t(entryIndex)];
  std::string name = action.getStringArgument(0);
  if (name.empty()) name = entry.mLabel;
  bool create = false;
  if (entry.mAllowsSeveralPages) {
    if (!checkPageNameExists(name)) {
      create = true;
    } else {
      for (unsigned number = 1; number <= 999 && !create; ++number) {
        const std::string candidate = name + " " + std::to_string(number);
        if (checkPageNameExists(candidate)) continue;
        if (configuration_->dataFile != nullptr && configuration_->dataFile->getDataSectionPtrFromName(candidate) != nullptr)
          continue;
        name = candidate;
        create = true;
      }
    }
  } else {
    bool shown = false;
    for (auto& record : records_) {
      wxZeruZarurereAction question(false, 154);
      question.setIntArgument(entry.mCommandId, 0);
      record.second.drawArea->curveDrawWidgetVirtualExecuteAction(question);
      if (question.handled) {
        switchToNotebookTab(record.second.widget);
        shown = true;
        break;
      }
    }
    create = !shown && !checkPageNameExists(name);
  }
  if (create) createNewTab(zeruZarurereWidgetVirtual::plugin, name, true, unsigned(pluginIndex), unsigned(entryIndex));
  action.flagFound = true;
  action.handled = true;
}

void wxZeruZarurereNotebookRouter::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case 279:
      if (wxCurveDrawWidget* page = getDrawArea(action.plotName)) attachNotebookPage(page);
      return;
    case 280:
      if (confWidget_ != nullptr) attachNotebookPage(confWidgetAsWidget(confWidget_));
      return;
    case 281: logWidgetVirtualAttachToNotebook(); return;
    case 181: removeAcceptedClipBoardCurvesFromInitialPlotWindow(); return;
    case 282:
      if (textEditWidget_ != nullptr) attachNotebookPage(getTextEditWidget());
      return;
    default: owner_->zeruZarurereVirtualCallBackAction(action); return;
  }
}

void wxZeruZarurereNotebookRouter::zeruZarurereVirtualSetActiveTab(gtkOxWidget* page) {
  if (wxCurveDrawWidget* drawArea = findDrawArea(page)) activeDrawArea = drawArea;
}

bool wxZeruZarurereNotebookRouter::zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget* page) {
  int index = 0;
  if (!getNotebookPageIndex(page, index)) return true;
  int current = -1;
  return getCurrentNotebookPageIndex(current) && current == index;
}
