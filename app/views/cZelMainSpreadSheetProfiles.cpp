// Saving the shown modules to a profile file and restoring one.
#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainSpreadSheet.h"

void cZelMainSpreadSheet::saveProfile() {}
void cZelMainSpreadSheet::restoreProfile() {}
void cZelMainSpreadSheet::generateHandledDevices(std::vector<zelMainTreeGrid::cChannel>& entries) const {
  entries.clear();
}
std::string cZelMainSpreadSheet::chooseProfileFile(bool) { return std::string(); }
