// The section and curve-data commands of the dispatcher.
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// The section of that complete name. Null with message 1 when no section
// has the name and, when `messageWithoutObject`, also when it has no
// object.
ox3::cCurvePlotDataSection* fileCommandsSection(ox3::cCurvePlotDataFile& data, ox3::cOxLogger& logger,
                                                const std::string& name, bool messageWithoutObject) {
  unsigned index = 0;
  const bool named = data.getDataSectionIndexFromCompleteName(name, index);
  ox3::cCurvePlotDataSection* section = named ? data.getDataSectionFromIndex(index) : nullptr;
  if (section == nullptr && (!named || messageWithoutObject))
    logger.highWarnMsg("The section \"" + name + "\" was not found.");
  return section;
}

// The curve of that name, or null with message 4.
ox3::cCurvePlotVariable* fileCommandsCurve(ox3::cCurvePlotDataSection& section, ox3::cOxLogger& logger,
                                           const std::string& sectionName, const std::string& curve) {
  const unsigned index = section.findVariableIndex(curve);
  if (index < section.mVariables.size()) return &section.mVariables[index];
  logger.highWarnMsg("The curve \"" + curve + "\" was not found in section \"" + sectionName + "\".");
  return nullptr;
}

}  // namespace

int wxZeruZarurereWidgetImpl::executeFileCommand(wxZeruZarurereCommand& command, bool) {
  const std::string& name = command.sectionName;
  switch (command.actionNumber()) {
    case 354: command.pushReturnValue(long(dataFile.sectionCount)); return ox3::rc_ok;
    case 355: command.pushReturnValue(long(dataFile.getNumberOfToolBoxSections())); return ox3::rc_ok;
    case 356: {
      ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name, false);
      if (section == nullptr) return ox3::rc_failed;
      long count = 0;
      for (const auto& sweep : section->mSweepVariables) count += sweep.checkMustClose() ? 0 : 1;
      for (const auto& curve : section->mVariables) count += curve.checkMustClose() ? 0 : 1;
      command.pushReturnValue(count);
      return ox3::rc_ok;
    }
    case 359: {
      const auto index = unsigned(command.sectionIndex);
      const ox3::cCurvePlotDataSection* section =
          index < dataFile.sectionCount ? dataFile.getDataSectionFromIndex(index) : nullptr;
      if (section == nullptr) return ox3::rc_failed;
      command.returnValues.push_back(section->completeName(false));
      return ox3::rc_ok;
    }
    case 360: {
      ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name, false);
      if (section == nullptr) return ox3::rc_failed;
      command.returnValues.push_back(section->fileName());
      return ox3::rc_ok;
    }
    case 361: {
      ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name, false);
      if (section == nullptr || section->mSweepVariables.empty()) return ox3::rc_failed;
      const auto& sweep = section->mSweepVariables.front();
      if (sweep.checkMustClose() || sweep.type == nullptr) return ox3::rc_failed;
      command.returnValues.push_back(sweep.type->getUnitTypeOrName());
      return ox3::rc_ok;
    }
    case 363: {
      ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name, false);
      if (section == nullptr) return ox3::rc_failed;
      const ox3::cCurvePlotVariable* curve = fileCommandsCurve(*section, logger(), name, command.curveName);
      if (curve == nullptr || curve->type == nullptr) return ox3::rc_failed;
      command.returnValues.push_back(curve->type->getUnitTypeOrName());
      return ox3::rc_ok;
    }
    case 364: {
      ox3::cCurvePlotDataSection* section = fileCommandsSection(dataFile, logger(), name, true);
      if (section == nullptr) return ox3::rc_failed;
      // The curve is looked up first: a sweep unit is no answer for a
      // curve that does not exist.
      const ox3::cCurvePlotVariable* curve = fileCommandsCurve(*section, logger(), name, command.curveName);
      if (curve == nullptr) return ox3::rc_failed;
      const ox3::cCurvePlotSweepVariable* sweep =
          section->mSweepVariables.empty() ? nullptr : &section->mSweepVariables.back();
      command.returnValues.push_back(sweep != nullptr && sweep->type != nullptr
                                         ? sweep->type->getUnitTypeOrName()
                                         : ox3::curvePlotDataType::unitToString(curve->getXAxisUnitIdentifier()));
      return ox3::rc_ok;
    }
    case 382: {
      unsigned index = 0;
      if (dataFile.getDataSectionIndexFromName(name, index)) {
        logger().errorMsg("The section \"" + name + "\" already exists.");
        return ox3::rc_failed;
      }
      try {
        dataFile.addDataSection(name, "", ox3::fileDbSupport::db_viewer);
      } catch (const ox3::cLoggedException&) {
        return ox3::rc_failed;
      }
      appendNewSectionsToBrowser();
      return ox3::rc_ok;
    }
    default: return -1;
  }
}
