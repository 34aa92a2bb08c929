/*
 * Runs one line-driven parser for both a first read and a reload; the two entry points differ in
 * the state they set before it starts. A section line makes mDataSection current, a curves line
 * rebuilds mFillOrder for it, and number rows push through that order, so a file must give them in
 * this sequence.
 */
#ifndef OX_TESTS_WAVEFORM_ACCESS_LINETABLEREADERTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_ACCESS_LINETABLEREADERTESTSUPPORT_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurveParserIntermediate.h"

namespace ox3::test {

// A reader of a minimal line format, enough to drive the parse and reload
// bookkeeping through the intermediate layer as every reader does:
//   section <name> [alter <n>]
//   curves <sweep> <curve>...
//   <value> <value>...            one row per point
//   fail | interrupt              stop with 3 (interrupt sets the flag)
class oxLineTableReader : public cCurveParserIntermediate {
 public:
  using cCurveParserIntermediate::cCurveParserIntermediate;

  returnCode parseFile(const std::string& fileName) {
    mFileName = fileName;
    return read();
  }
  // The flag and the section list must be in place before read(), since a section line tests
  // mFlagReload to choose between looking a section up and creating one.
  returnCode reloadFile(const std::string& fileName, std::vector<cCurvePlotDataSection*>& sections) {
    mFlagReload = true;
    mSectionsToReload = sections;
    mFileName = fileName;
    return read();
  }

 private:
  returnCode read() {
    std::ifstream in(mFileName);
    if (!in) return rc_failed;
    const cCurvePlotDataType* real = mDataFile.addType("real", curvePlotProperties::data_double,
                                                       curvePlotDataType::undefined_unit);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      if (!(words >> word)) continue;
      if (word == "fail") return rc_failed;
      if (word == "interrupt") {
        mFlagInterrupted = true;
        return rc_failed;
      }
      if (word == "section") {
        std::string name, alter;
        unsigned alterIndex = 0;
        // A line without an alter part fails at the second extraction, and the index then keeps
        // its 0; "section s alter 3" gives 3.
        words >> name >> alter >> alterIndex;
        clearReloadFillOrder();
        if (mFlagReload)
          findExistingDataSectionOrCreateNewOne(name, mFileName);
        else
          createNewDataSection(name, mFileName);
        mDataSection->setName(name);
        mDataSection->mAlterIndex = alterIndex;
      } else if (word == "curves") {
        std::string name;
        words >> name;
        mDataSection->mSweepVariables.resize(1);
        mDataSection->mSweepVariables[0].setType(real);
        mDataSection->mSweepVariables[0].name = name;
        // The sweep enters the order ahead of the curves because it takes the first number of a
        // row.
        appendToReloadFillOrder(0);
        while (words >> name) pushVariableToFillOrder(real, name);
        createFillOrderFromReloadFillOrder(true, 0);
      } else {
        size_t k = 0;
        // The first number is already in word. With three entries in the order, the row "1 2"
        // fills two and leaves the third as it was; numbers beyond the order are ignored.
        for (double value = std::stod(word); k < mFillOrder.size(); ++k) {
          mFillOrder[k]->pushBackValue(value);
          if (!(words >> value)) break;
        }
      }
    }
    return mDataSection == nullptr ? rc_failed : rc_ok;
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_ACCESS_LINETABLEREADERTESTSUPPORT_H
