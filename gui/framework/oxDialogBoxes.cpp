#include "gui/framework/oxDialogBoxes.h"

namespace oxDialogBoxes {

void cOpenMultipleFilesDialog::initForNonexistingDirectory(const std::string& startDirectory) {
  flagMultiple = false;
  flagOpen = false;
  flagDirectory = true;
  filters.clear();
  title = "Open Directory";
  directory = startDirectory;
  fileName.clear();
}

void cOpenMultipleFilesDialog::initForImageExport(image_file_type type) {
  flagMultiple = false;
  flagOpen = false;
  filters.clear();
  addAllFilesExtension();
  switch (type) {
    case png: filters.push_back({"PNG Files", {"*.png"}}); break;
    case gif: filters.push_back({"GIF Files", {"*.gif"}}); break;
    case jpeg: filters.push_back({"JPEG Files", {"*.jpg", "*.jpeg"}}); break;
    case bmp: filters.push_back({"BMP Files", {"*.bmp"}}); break;
    case tiff: filters.push_back({"TIFF Files", {"*.tif", "*.tiff"}}); break;
    case svg: filters.push_back({"SVG Files", {"*.svg"}}); break;
    default: break;
  }
}

void cOpenMultipleFilesDialog::addExtension(const std::string& extension) {
  ox3::cOxString name(extension);
  name.upperCase();
  filters.push_back({name + " Files", {"*." + extension}});
}

void cOpenMultipleFilesDialog::addAllFilesExtension() { filters.push_back({"All Files", {"*.*", "*"}}); }

void cAnnotationDialogData::setTextAt(size_t index, const ox3::cOxString& value) {
  if (texts.size() < 4) texts.resize(4);
  texts[index] = value;
}

void cAnnotationDialogData::clear() {
  checkBoxState = 0;
  flagChecked = false;
  flagConfirmed = false;
  texts.clear();
  choiceIndex = 0;
  choices.clear();
}

void cChoiceBoxData::clear() {
  title.clear();
  selection = 0;
  choices.clear();
}

}  // namespace oxDialogBoxes
