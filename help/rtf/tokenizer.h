// Splits rich text into tokens: group braces, control words with their optional number,
// control symbols, \'hh bytes and runs of plain text. Never fails: a truncated escape at the
// end is dropped and numbers saturate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvora::rtf {

enum class TokenKind { End, GroupOpen, GroupClose, Word, Symbol, Byte, Text, Binary };

struct Token {
  Token() = default;
  explicit Token(TokenKind k, std::string_view w = {}) : kind(k), word(w) {}

  TokenKind kind = TokenKind::End;
  std::string_view word;  // Word: the letters; Text and Binary: the bytes
  bool hasParam = false;  // Word
  std::int32_t param = 0;
  char symbol = 0;        // Symbol: the character after the backslash
  std::uint8_t byte = 0;  // Byte: the value of \'hh
};

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view data) : data_(data) {}

  Token next();

  // Control words longer than this are cut; the rest of their letters are dropped.
  static constexpr std::size_t kMaxWordLength = 32;

 private:
  Token readControl();
  Token readText();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace calvora::rtf
