#include "base/process/cExecuteWrapperArgumentVector.h"

#include "base/text/cOxString.h"

namespace ox3 {

namespace {

bool endsWithQuote(const std::string& word) { return !word.empty() && word.back() == '"'; }

bool opensGroup(const std::string& word) {
  const auto quote = word.find('"');
  return quote != std::string::npos && quote + 1 < word.size() && !endsWithQuote(word);
}

// Words between blanks, each trimmed; one empty word after a final blank
// is dropped.
std::vector<std::string> cutAtBlanks(const std::string& command) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    const auto blank = command.find(' ', start);
    words.push_back(command.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  if (words.back().empty()) words.pop_back();
  for (auto& word : words) oxString::trim(word);
  return words;
}

}  // namespace

char** cExecuteWrapperArgumentVector::create(const std::string& command) { return create(std::string(), command); }

char** cExecuteWrapperArgumentVector::create(const std::string& first, const std::string& command) {
  command_ = command;
  words_ = cutAtBlanks(command);
  if (!first.empty()) words_.insert(words_.begin(), first);
  joined_.clear();
  argv_.clear();
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (!opensGroup(words_[i])) {
      argv_.push_back(words_[i].data());
      continue;
    }
    std::string group = words_[i];
    while (i + 1 < words_.size()) {
      const std::string& next = words_[++i];
      group += ' ';
      group += next;
      if (endsWithQuote(next)) break;
    }
    oxString::remove_string_all(group, '"');
    joined_.push_back(std::move(group));
    argv_.push_back(joined_.back().data());
  }
  argv_.push_back(nullptr);
  return argv_.data();
}

std::vector<std::string> cExecuteWrapperArgumentVector::arguments() const {
  return std::vector<std::string>(argv_.begin(), argv_.empty() ? argv_.end() : argv_.end() - 1);
}

}  // namespace ox3
