/*
 * Turns a file name and two mode flags into the title, flags and start directory of a dialog
 * record, which the caller then opens.
 */
#include "gui/widgets/cOxButtonCommonFunctions.h"

#include "base/files/cOxFilePath.h"

void cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(oxDialogBoxes::cOpenMultipleFilesDialog& dialog,
                                                                 const std::string& fileName, bool open,
                                                                 bool directory,
                                                                 const std::string& defaultDirectory) {
  ox3::cOxFilePath path(fileName.empty() ? std::string("~") : fileName);
  dialog.flagOpen = open;
  // A caller that accepts several files must set this after the call, as browse() does.
  dialog.flagMultiple = false;
  dialog.flagDirectory = directory;
  if (directory)
    dialog.title = open ? "Open Directory" : "Create Directory";
  else
    dialog.title = open ? "Open File" : "Save File";
  // "~" stands for the home directory itself, not for a file in it.
  if (!directory && !fileName.empty()) path.directoryUp();
  dialog.directory = path.name();
  // Replaces the "~" fallback; a non-empty fileName wins over defaultDirectory.
  if (fileName.empty() && !defaultDirectory.empty()) dialog.directory = ox3::cOxFilePath(defaultDirectory).name();
}
