// The words of keywords found through the keyword table and the values of
// options, read into the action's argument lists.
#include <cstdint>
#include <string>
#include <vector>

#include "base/parsers/cInteractiveParser.h"
#include "gui/framework/cOxGuiBase.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

// 0xRRGGBB as written to the framework's 0x00BBGGRR; bits above 24 dropped.
unsigned argumentsColour(unsigned long long written) {
  int r = 0;
  int g = 0;
  int b = 0;
  ox3::cOxGuiBase::decomposeColour(static_cast<unsigned>(written & 0xFFFFFFu), r, g, b);
  return ox3::cOxGuiBase::composeColour(b, g, r);
}

// A non-negative integer: decimal or "#" hexadecimal, and "0x" hexadecimal
// where hex is true.
bool argumentsInteger(const ox3::cInteractiveParser& parser, unsigned index, bool hex, unsigned long long& value) {
  return parser.getAsInt(index, value) || (hex && parser.getAsHexInt(index, value));
}

class cArgumentsReader {
 public:
  cArgumentsReader(wxZeruZarurereCommand& command, const ox3::cInteractiveParser& parser, unsigned first)
      : index(first), m_command(command), m_parser(parser) {}

  bool plotName() { return m_command.parsePlotName(m_parser, index); }
  bool texts(unsigned n) { return m_command.parseStringArguments(m_parser, n, index); }
  bool files(unsigned n) { return m_command.parseFileArguments(m_parser, n, index); }
  bool bools(unsigned n) { return m_command.parseBoolArguments(m_parser, n, index); }
  // A bool word appended when there is one; never fails.
  bool optionalBool() {
    bool value = false;
    if (m_parser.getAsBool(index, value)) {
      m_command.doubleArguments.push_back(value ? 1.0 : 0.0);
      ++index;
    }
    return true;
  }
  bool reals(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      double value = 0;
      if (!m_parser.getAsDouble(index, value)) return false;
      m_command.doubleArguments.push_back(value);
    }
    return true;
  }
  // Up to limit reals, stopping at the first word that is not one.
  void realsWhileThere(unsigned limit) {
    double value = 0;
    for (unsigned i = 0; i < limit && m_parser.getAsDouble(index, value); ++i, ++index)
      m_command.doubleArguments.push_back(value);
  }
  bool integers(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      unsigned long long value = 0;
      if (!argumentsInteger(m_parser, index, false, value)) return false;
      m_command.intArguments.push_back(static_cast<int64_t>(value));
    }
    return true;
  }
  // One integer, "0x" allowed, set as integer argument 0.
  bool firstInteger() {
    unsigned long long value = 0;
    if (!argumentsInteger(m_parser, index, true, value)) return false;
    m_command.setIntArgument(static_cast<long long>(value), 0);
    ++index;
    return true;
  }

  unsigned index;

 private:
  wxZeruZarurereCommand& m_command;
  const ox3::cInteractiveParser& m_parser;
};

}  // namespace

bool wxZeruZarurereCommand::parseArguments(const ox3::cInteractiveParser& parser, act_type number) {
  const unsigned first = number >= zeruZarurereAction::act_first_option ? 2 : 1;
  cArgumentsReader read(*this, parser, first);
  switch (static_cast<unsigned>(number)) {
    case 312:
      read.texts(1);
      return true;
    case 313:
    case 314:
    case 325:
    case 347:
    case 349:
    case 373:
    case 431:
    case 485:
    case 486:
    case 491:
      return true;
    case 326: case 327: case 328: case 329: case 330: case 331: case 332: case 333: case 334: case 335:
    case 336: case 337: case 338: case 339: case 340: case 341: case 342: case 343: case 344: case 345:
    case 346:
      flagUseWidgetUnderMouse = true;
      return true;
    case 348:
      if (!read.files(1)) return false;
      read.realsWhileThere(1);
      return true;
    case 367:
    case 471:
      return read.optionalBool();
    case 387:
      return read.plotName() && read.texts(1) && read.reals(1);
    case 393:
    case 394:
    case 395:
    case 453:
      return read.plotName() && read.optionalBool();
    case 401:
    case 402:
    case 403:
    case 404:
    case 405:
      return read.plotName() && read.texts(2) && read.optionalBool();
    case 407:
    case 412:
    case 413:
      return read.plotName() && read.integers(2) && read.optionalBool();
    case 409:
      flagAllPlots = true;
      return true;
    case 410:
    case 411:
    case 415:
      return read.plotName() && read.texts(1) && read.integers(1) && read.optionalBool();
    case 414:
    case 416:
    case 417:
    case 418:
      return read.plotName() && read.texts(1) && read.integers(1) && parseIntArray(parser, 2, read.index) &&
             read.optionalBool();
    case 423:
    case 424:
    case 425:
    case 433:
    case 434:
    case 439:
    case 477:
      return read.plotName() && read.texts(1);
    case 357:
    case 358:
    case 487:
    case 488:
    case 432:
      return read.texts(1);
    case 426:
      return read.plotName() && read.reals(2);
    case 427:
      return read.texts(1) && read.integers(1) && parseColorizeArguments(parser, read.index);
    case 428:
      return read.texts(2) && parseColorizeArguments(parser, read.index);
    case 429:
      return read.integers(2) && parseColorizeArguments(parser, read.index);
    case 430:
      return read.texts(1) && parseColorizeArguments(parser, read.index);
    case 435:
    case 438:
      if (!read.plotName() || !read.texts(4)) return false;
      read.realsWhileThere(~0u);
      return true;
    case 436:
      if (!read.plotName() || !read.integers(2) || !read.texts(2)) return false;
      read.realsWhileThere(~0u);
      return true;
    case 437:
      return read.plotName() && read.texts(2);
    case 440:
    case 449:
    case 450:
    case 483:
    case 484:
      return read.plotName();
    case 454:
      return read.texts(2);
    case 466:
    case 467:
    case 468:
    case 469:
    case 482:
      return read.bools(1);
    case 470:
      return read.firstInteger() && read.texts(1);
    case 476:
      read.texts(1);
      return true;
    case 478:
      return read.plotName() && read.files(1);
    case 479:
    case 480:
      return read.files(1);
    case 481:
      if (!read.texts(1)) return false;
      read.texts(1);
      return true;
    case 489:
    case 490:
      if (!read.plotName()) return false;
      read.realsWhileThere(6);
      return true;
    case 492:
      return read.firstInteger();

    // Options: the value from word 2.
    case 502:
    case 503:
    case 568:
      if (!read.texts(1)) return false;
      stringArgumentsToLowerCase();
      return true;
    case 504:
    case 506:
    case 507:
    case 508:
    case 509:
      return parseColorArguments(parser, 1, read.index);
    case 505: case 510: case 512: case 513: case 514: case 515: case 516: case 517: case 518: case 519:
    case 520: case 521: case 522: case 525: case 526: case 527: case 533: case 534: case 535: case 554:
    case 561: case 562: case 563: case 564: case 565: case 570: case 571: case 586: case 591:
      return read.bools(1);
    case 511:
    case 584:
    case 585:
      return read.texts(1);
    case 523:
      return read.plotName() && read.bools(1);
    case 528: case 529: case 531: case 532: case 551: case 552: case 553: case 557: case 558: case 559:
    case 560: case 566: case 567: case 569: case 572:
      return read.reals(1);
    case 530:
      return read.reals(2);
    case 555: {
      // A trigger mode by number or by name.
      std::string word;
      if (read.firstInteger()) return true;
      if (!parser.getAsString(read.index, word, false)) return false;
      stringArguments.push_back(word);
      return true;
    }
    case 556:
    case 589:
    case 590:
      return read.firstInteger();
    case 587:
    case 588:
      return read.texts(1) && read.bools(1);
    default:
      return false;
  }
}

bool wxZeruZarurereCommand::parsePlotName(const ox3::cInteractiveParser& parser, unsigned& index) {
  if (!parser.getAsString(index, plotName, false)) return false;
  flagAllPlots = false;
  ++index;
  return true;
}

bool wxZeruZarurereCommand::parseStringArguments(const ox3::cInteractiveParser& parser, unsigned n, unsigned& index) {
  for (unsigned i = 0; i < n; ++i, ++index) {
    std::string word;
    if (!parser.getAsString(index, word, false)) return false;
    stringArguments.push_back(std::move(word));
  }
  return true;
}

bool wxZeruZarurereCommand::parseFileArguments(const ox3::cInteractiveParser& parser, unsigned n, unsigned& index) {
  for (unsigned i = 0; i < n; ++i, ++index) {
    std::string word;
    if (!parser.getAsString(index, word, false)) return false;
    stringArguments.push_back(computeAbsoluteFileNameMightNotExist(baseDirectory, word));
  }
  return true;
}

bool wxZeruZarurereCommand::parseBoolArguments(const ox3::cInteractiveParser& parser, unsigned n, unsigned& index) {
  for (unsigned i = 0; i < n; ++i, ++index) {
    bool value = false;
    if (!parser.getAsBool(index, value)) return false;
    doubleArguments.push_back(value ? 1.0 : 0.0);
  }
  return true;
}

bool wxZeruZarurereCommand::parseIntArray(const ox3::cInteractiveParser& parser, unsigned n, unsigned& index) {
  for (unsigned i = 0; i < n; ++i, ++index) {
    std::vector<unsigned long long> elements;
    if (!parser.getAsIntArray(index, elements)) return false;
    intArguments.push_back(static_cast<int64_t>(elements.size()));
    for (unsigned long long element : elements) intArguments.push_back(static_cast<int64_t>(element));
  }
  return true;
}

bool wxZeruZarurereCommand::parseColorArguments(const ox3::cInteractiveParser& parser, unsigned n, unsigned& index) {
  if (n > 1) return false;
  if (n == 0) return true;
  unsigned long long written = 0;
  if (!argumentsInteger(parser, index, true, written)) return false;
  setIntArgument(argumentsColour(written), 0);
  ++index;
  return true;
}

bool wxZeruZarurereCommand::parseColorizeArguments(const ox3::cInteractiveParser& parser, unsigned& index) {
  const unsigned end = static_cast<unsigned>(parser.getWords().size());
  for (unsigned position = 0; index < end; ++index, ++position) {
    if (position % 3 == 0) {
      unsigned long long written = 0;
      if (!argumentsInteger(parser, index, false, written)) return false;
      doubleArguments.push_back(static_cast<double>(argumentsColour(written)));
    } else {
      double value = 0;
      if (!parser.getAsDouble(index, value)) return false;
      doubleArguments.push_back(value);
    }
  }
  return true;
}
