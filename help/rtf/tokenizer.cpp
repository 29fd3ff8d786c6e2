// The rich-text tokenizer.
#include "help/rtf/tokenizer.h"

#include <algorithm>
#include <limits>

#include "text/digit_value.h"

namespace calvora::rtf {
namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Token Tokenizer::next() {
  while (pos_ < data_.size()) {
    const char c = data_[pos_];
    if (c == '{') {
      ++pos_;
      return Token{TokenKind::GroupOpen};
    }
    if (c == '}') {
      ++pos_;
      return Token{TokenKind::GroupClose};
    }
    if (c == '\\') {
      // An escape that stands for nothing comes back as End before the end of the data.
      const Token token = readControl();
      if (token.kind != TokenKind::End || pos_ >= data_.size()) return token;
      continue;
    }
    // Line ends in rich text only lay out the source.
    if (c == '\r' || c == '\n') {
      ++pos_;
      continue;
    }
    return readText();
  }
  return {};
}

Token Tokenizer::readControl() {
  ++pos_;  // the backslash
  if (pos_ >= data_.size()) return {};
  const char c = data_[pos_];
  if (!IsLetter(c)) {
    ++pos_;
    if (c == '\'') {
      const int high = pos_ < data_.size() ? DigitValue(data_[pos_], 16) : -1;
      const int low = pos_ + 1 < data_.size() ? DigitValue(data_[pos_ + 1], 16) : -1;
      if (high < 0 || low < 0) {
        // A broken \'hh: skip the hex digit it may have and carry on with the text.
        if (high >= 0) ++pos_;
        return {};
      }
      pos_ += 2;
      Token token{TokenKind::Byte};
      token.byte = static_cast<std::uint8_t>(high * 16 + low);
      return token;
    }
    // A backslash before a line end is a paragraph mark.
    if (c == '\r' || c == '\n') return Token{TokenKind::Word, "par"};
    Token token{TokenKind::Symbol};
    token.symbol = c;
    return token;
  }

  const std::size_t start = pos_;
  while (pos_ < data_.size() && IsLetter(data_[pos_])) ++pos_;
  Token token{TokenKind::Word, data_.substr(start, std::min(pos_ - start, kMaxWordLength))};

  bool negative = false;
  if (pos_ + 1 < data_.size() && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < data_.size() && IsDigit(data_[pos_])) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    while (pos_ < data_.size() && IsDigit(data_[pos_])) {
      value = std::min(kLimit, value * 10 + (data_[pos_] - '0'));
      ++pos_;
    }
    token.hasParam = true;
    token.param = static_cast<std::int32_t>(negative ? -value : value);
  }
  if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;  // the delimiting space

  if (token.word == "bin") {
    // Raw bytes follow; they must not be read as tokens.
    const std::size_t length =
        token.param > 0
            ? std::min<std::size_t>(static_cast<std::size_t>(token.param), data_.size() - pos_)
            : 0;
    const Token binary{TokenKind::Binary, data_.substr(pos_, length)};
    pos_ += length;
    return binary;
  }
  return token;
}

Token Tokenizer::readText() {
  const std::size_t start = pos_;
  while (pos_ < data_.size()) {
    const char c = data_[pos_];
    if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n') break;
    ++pos_;
  }
  return Token{TokenKind::Text, data_.substr(start, pos_ - start)};
}

}  // namespace calvora::rtf
