// The rich-text reader: a token loop over a stack of group states.
#include "help/rtf/reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "help/rtf/charsets.h"
#include "help/rtf/tokenizer.h"

namespace calvora::rtf {
namespace {

using namespace std::string_view_literals;

// Where a group's text goes.
enum class Destination { Body, Skip, FontTable, ColourTable, Marker, Numbering };

// Destinations that are not shown: document data, page furniture, pictures, list definitions.
constexpr std::string_view kSkipped[] = {
    "info"sv,         "stylesheet"sv,
    "listtable"sv,    "listoverridetable"sv,
    "pict"sv,         "object"sv,
    "header"sv,       "headerl"sv,
    "headerr"sv,      "headerf"sv,
    "footer"sv,       "footerl"sv,
    "footerr"sv,      "footerf"sv,
    "footnote"sv,     "annotation"sv,
    "xe"sv,           "tc"sv,
    "rxe"sv,          "txe"sv,
    "fldinst"sv,      "pntxta"sv,
    "pntxtb"sv,       "revtbl"sv,
    "rsidtbl"sv,      "filetbl"sv,
    "themedata"sv,    "datastore"sv,
    "latentstyles"sv, "colorschememapping"sv,
    "generator"sv,    "xmlnstbl"sv,
    "template"sv,     "nonshppict"sv,
    "private"sv,
};

// Lengths beyond this (22 inches, in twips) are layout noise; clamping keeps pixels sane.
constexpr int kMaxTwips = 31680;
// Further \tx words in the same paragraph format are ignored.
constexpr std::size_t kMaxTabStops = 64;
constexpr int kSymbolCharset = 2;

// An entry of the font table, stored under its \f number.
struct Font {
  std::string name;
  int charset = 0;
};

// What a group inherits and may change for itself. Opening a group copies the top state and
// closing it drops the copy, which is how formatting ends at the brace. Anything that must outlive
// a group, such as the tables, the runs and the marker, belongs to Reader instead.
struct GroupState {
  Destination destination = Destination::Body;
  CharFormat chars;  // fontFamily is resolved from `font` when text is written
  int font = -1;     // -1: the default font
  ParagraphFormat paragraph;
  int unicodeSkip = 1;
  bool starred = false;  // opened by \*: skipped unless the next word is known
};

int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}
int Twips(const Token& t) {
  // A word without its number counts as zero.
  return t.hasParam ? Clamp(t.param, -kMaxTwips, kMaxTwips) : 0;
}
bool Toggle(const Token& t) {
  // \b and \b1 switch on, \b0 switches off.
  return !t.hasParam || t.param != 0;
}

// Turns tokens into paragraphs. Control words change the state on top of the stack or fill the
// font and colour tables; characters are decoded and then routed by the current destination. Body
// text gathers in runs_ and list markers in marker_, until endParagraph moves both into the
// document. An object serves for one run, which gives its document away.
class Reader {
 public:
  // The bottom state stands for the level outside all groups, so state() has something to return
  // even after the outermost group closes.
  explicit Reader(std::string_view data) : tokens_(data) { stack_.emplace_back(); }

  Document run() {
    for (Token t = tokens_.next(); t.kind != TokenKind::End; t = tokens_.next()) {
      if (!handle(t)) break;
    }
    // Text after the last \par still becomes a paragraph.
    if (!runs_.empty() || !marker_.empty()) endParagraph();
    return std::move(document_);
  }

 private:
  GroupState& state() { return stack_.back(); }

  // Returns false once the outermost group has closed.
  bool handle(const Token& t) {
    switch (t.kind) {
      case TokenKind::GroupOpen:
        skip_ = 0;
        if (stack_.size() < kMaxGroupDepth) {
          stack_.push_back(stack_.back());
          // The \* mark concerns only the group it stands in, so nested groups don't inherit it.
          stack_.back().starred = false;
        } else {
          // Groups too deep to store are only counted, so that their closing braces are not taken
          // for those of stored groups. Their content uses the deepest stored state.
          ++overflow_;
        }
        return true;
      case TokenKind::GroupClose:
        skip_ = 0;
        if (overflow_ > 0) {
          --overflow_;
        } else if (stack_.size() > 1) {
          closeGroup();
          // Whatever follows the outermost group is not read.
          if (stack_.size() == 1) return false;
        }
        return true;
      case TokenKind::Binary:
        // Binary data are never shown, but a whole block counts as one fallback unit.
        if (skip_ > 0) --skip_;
        return true;
      case TokenKind::Byte:
        if (skip_ > 0) {
          --skip_;
        } else {
          writeByte(t.byte);
        }
        return true;
      case TokenKind::Text:
        // One text token holds several bytes, so writeBytes does the skipping byte by byte.
        writeBytes(t.word);
        return true;
      case TokenKind::Symbol:
        if (skip_ > 0) {
          --skip_;
        } else {
          symbol(t.symbol);
        }
        return true;
      case TokenKind::Word:
        if (skip_ > 0) {
          --skip_;
        } else {
          word(t);
        }
        return true;
      case TokenKind::End:
        break;
    }
    return false;
  }

  void closeGroup() {
    // Kept past the pop, because state() below must already mean the parent group.
    const GroupState closed = std::move(stack_.back());
    stack_.pop_back();
    // Older paragraph numbering describes the paragraph from inside its own group.
    if (closed.destination == Destination::Numbering && closed.paragraph.bullet &&
        state().destination == Destination::Body) {
      state().paragraph.bullet = true;
    }
    // A font name that no semicolon ended is stored when its group closes.
    if (closed.destination == Destination::FontTable && fontName_.size() > 0) finishFont();
  }

  void symbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        writeChar(static_cast<unsigned char>(c));
        break;
      case '~':
        writeChar(0x00A0);
        break;
      case '_':
        writeChar(0x2011);
        break;
      case '*':
        // Takes effect at the next control word, in destinationWord.
        state().starred = true;
        break;
      default:  // optional hyphens, index entry marks and the like show nothing
        break;
    }
  }

  // Handles a word that redirects its group's text and returns true for it. Known names are tested
  // before the \* mark, so {\*\pn ...} is read as numbering, while an unknown word after \* hides
  // its group.
  bool destinationWord(std::string_view w) {
    Destination d;
    if (w == "fonttbl") {
      d = Destination::FontTable;
    } else if (w == "colortbl") {
      d = Destination::ColourTable;
    } else if (w == "listtext" || w == "pntext") {
      d = Destination::Marker;
    } else if (w == "pn") {
      d = Destination::Numbering;
    } else if (std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped) ||
               state().starred) {
      d = Destination::Skip;
    } else {
      return false;
    }
    state().starred = false;
    // Skip is final for a group and those inside it: a font table nested in a skipped group stays
    // skipped.
    if (state().destination != Destination::Skip) state().destination = d;
    return true;
  }

  void word(const Token& t) {
    const std::string_view w = t.word;
    if (destinationWord(w) || state().destination == Destination::Skip) return;
    switch (state().destination) {
      case Destination::FontTable:
        return fontTableWord(t);
      case Destination::ColourTable:
        return colourTableWord(t);
      case Destination::Numbering:
        // Marks this group's own copy of the paragraph format; closeGroup hands the flag to the
        // parent.
        if (w == "pnlvlblt") state().paragraph.bullet = true;
        return;
      default:
        break;
    }
    // Each of the two reports whether it knew the word, and only unclaimed words go on to the
    // tests below.
    if (characterWord(t) || paragraphWord(t)) return;
    if (w == "par" || w == "sect" || w == "page" || w == "row") {
      // A paragraph end inside a list marker is ignored, since it would cut the paragraph being
      // built.
      if (state().destination == Destination::Body) endParagraph();
    } else if (w == "u") {
      unicode(t.hasParam ? t.param : 0);
    } else if (w == "uc") {
      state().unicodeSkip = t.hasParam ? Clamp(t.param, 0, 16) : 1;
    } else if (w == "tab" || w == "cell") {
      // With \row ending the paragraph, a table row becomes one line of tab-separated cells.
      writeChar('\t');
    } else if (w == "line") {
      writeChar(0x2028);
    } else if (w == "deff") {
      defaultFont_ = t.hasParam ? t.param : 0;
    } else if (w == "deftab") {
      if (t.hasParam && t.param > 0) document_.defaultTabWidth = Clamp(t.param, 1, kMaxTwips);
    } else {
      specialCharacter(w);
    }
  }

  void specialCharacter(std::string_view w) {
    static const std::map<std::string_view, char32_t> kCharacters = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
    };
    const auto found = kCharacters.find(w);
    if (found != kCharacters.end()) writeChar(found->second);
  }

  bool characterWord(const Token& t) {
    const std::string_view w = t.word;
    CharFormat& f = state().chars;
    if (w == "plain") {
      f = CharFormat{};
      // The font number is held outside CharFormat, so it needs its own reset.
      state().font = -1;
    } else if (w == "b") {
      f.bold = Toggle(t);
    } else if (w == "i") {
      f.italic = Toggle(t);
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" ||
               w == "ulth" || w == "ulwave") {
      f.underline = Toggle(t);
    } else if (w == "ulnone") {
      f.underline = false;
    } else if (w == "super") {
      f.verticalAlign = VerticalAlign::Superscript;
    } else if (w == "sub") {
      f.verticalAlign = VerticalAlign::Subscript;
    } else if (w == "nosupersub") {
      f.verticalAlign = VerticalAlign::Normal;
    } else if (w == "fs") {
      // A missing, zero or negative size means 24 half-points, 12 points.
      f.halfPoints = t.hasParam && t.param > 0 ? Clamp(t.param, 2, 3276) : 24;
    } else if (w == "f") {
      state().font = t.hasParam ? t.param : -1;
    } else if (w == "cf") {
      const std::size_t index = t.hasParam && t.param >= 0 ? static_cast<std::size_t>(t.param) : 0;
      // The colour is copied now, so the colour table must come before the text that uses it.
      // Numbers beyond the table give the automatic colour. Fonts differ: their number is looked
      // up when text is written.
      f.colour = index < colours_.size() ? colours_[index] : std::nullopt;
    } else {
      return false;
    }
    return true;
  }

  bool paragraphWord(const Token& t) {
    const std::string_view w = t.word;
    ParagraphFormat& p = state().paragraph;
    if (w == "pard") {
      // Also clears the tab stops and the bullet flag.
      p = ParagraphFormat{};
    } else if (w == "ql") {
      p.alignment = Alignment::Left;
    } else if (w == "qc") {
      p.alignment = Alignment::Centre;
    } else if (w == "qr") {
      p.alignment = Alignment::Right;
    } else if (w == "qj") {
      p.alignment = Alignment::Justify;
    } else if (w == "li" || w == "lin") {
      p.leftIndent = Twips(t);
    } else if (w == "fi") {
      p.firstLineIndent = Twips(t);
    } else if (w == "ri" || w == "rin") {
      p.rightIndent = Twips(t);
    } else if (w == "sb") {
      // Unlike indents, spacing may not be negative.
      p.spaceBefore = std::max(0, Twips(t));
    } else if (w == "sa") {
      p.spaceAfter = std::max(0, Twips(t));
    } else if (w == "tx") {
      if (p.tabStops.size() < kMaxTabStops && Twips(t) > 0) p.tabStops.push_back(Twips(t));
    } else if (w == "ls") {
      // \ls0 takes the paragraph out of its list.
      p.bullet = t.hasParam && t.param > 0;
    } else {
      return false;
    }
    return true;
  }

  void fontTableWord(const Token& t) {
    if (t.word == "f") {
      // A name still pending belongs to the previous number, so it is stored before fontNumber_
      // changes.
      if (!fontName_.empty()) finishFont();
      fontNumber_ = t.hasParam ? t.param : 0;
      fontCharset_ = 0;
    } else if (t.word == "fcharset") {
      fontCharset_ = t.hasParam ? t.param : 0;
    }
  }

  void finishFont() {
    std::string name = fontName_;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    // A number defined twice keeps its last definition.
    fonts_[fontNumber_] = Font{std::move(name), fontCharset_};
    fontName_.clear();
  }

  void colourTableWord(const Token& t) {
    const std::uint8_t value = static_cast<std::uint8_t>(t.hasParam ? Clamp(t.param, 0, 255) : 0);
    if (t.word == "red") {
      colour_.red = value;
    } else if (t.word == "green") {
      colour_.green = value;
    } else if (t.word == "blue") {
      colour_.blue = value;
    } else {
      return;
    }
    // Tells black from an empty entry: in ";\red0\green0\blue0;" entry 0 sets nothing and is
    // automatic, entry 1 is black.
    colourSet_ = true;
  }

  void unicode(std::int32_t param) {
    skip_ = state().unicodeSkip;
    // Parameters are signed 16-bit numbers; negative ones stand for the upper half.
    char32_t unit = param < 0 ? static_cast<char32_t>(param + 65536) : static_cast<char32_t>(param);
    // Below the signed 16-bit range the sum above means nothing. Within it, -3913 + 65536 = 61623,
    // U+F0B7.
    if (param < -32768) unit = 0xFFFD;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      dropPendingSurrogate();
      // Held until the next unit shows whether the pair is complete.
      highSurrogate_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
      const char32_t high = highSurrogate_;
      // Cleared before writing, or writeChar would take the half for an orphan and put U+FFFD
      // before the character. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
      highSurrogate_ = 0;
      writeChar(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    writeChar(unit);
  }

  void writeBytes(std::string_view bytes) {
    for (const char c : bytes) {
      if (skip_ > 0) {
        --skip_;
      } else {
        writeByte(static_cast<std::uint8_t>(c));
      }
    }
  }

  bool symbolFont() const {
    // A negative number means the \deff font. A font absent from the table is not treated as
    // Symbol.
    const int number = stack_.back().font < 0 ? defaultFont_ : stack_.back().font;
    const auto found = fonts_.find(number);
    return found != fonts_.end() &&
           (found->second.charset == kSymbolCharset || found->second.name == "Symbol");
  }

  void writeByte(std::uint8_t byte) {
    switch (state().destination) {
      case Destination::FontTable:
        if (byte == ';') {
          finishFont();
        } else {
          AppendUtf8(fontName_, FromCp1252(byte));
        }
        return;
      case Destination::ColourTable:
        if (byte == ';') {
          // A semicolon ends each entry, the unset ones included, so that positions in colours_
          // match the numbers \cf uses.
          colours_.push_back(colourSet_ ? std::optional<Colour>(colour_) : std::nullopt);
          colour_ = Colour{};
          colourSet_ = false;
        }
        return;
      default:
        break;
    }
    writeChar(symbolFont() ? FromSymbol(byte) : FromCp1252(byte));
  }

  // A high surrogate that no low one follows stands for an unknown character.
  void dropPendingSurrogate() {
    if (highSurrogate_ == 0) return;
    // Must precede writeChar, which calls this method again and would otherwise recurse without
    // end.
    highSurrogate_ = 0;
    writeChar(0xFFFD);
  }

  void writeChar(char32_t c) {
    dropPendingSurrogate();
    // Control characters are dropped; only the tab has a meaning in the model.
    if (c < 0x20 && c != '\t') return;
    switch (state().destination) {
      case Destination::Body:
        break;
      case Destination::Marker:
        AppendUtf8(marker_, c);
        return;
      default:
        return;
    }
    CharFormat format = state().chars;
    // Symbol bytes have already become ordinary Unicode characters, which the Symbol font would
    // draw as other signs, so the run names no family.
    format.fontFamily = symbolFont() ? std::string() : fontFamily(state().font);
    // Text joins the last run while the format is unchanged, so groups and words that alter
    // nothing visible don't split it.
    if (runs_.empty() || !(runs_.back().format == format)) runs_.push_back(Run{{}, format});
    AppendUtf8(runs_.back().text, c);
  }

  std::string fontFamily(int number) const {
    const auto found = fonts_.find(number < 0 ? defaultFont_ : number);
    return found == fonts_.end() ? std::string() : found->second.name;
  }

  void endParagraph() {
    Paragraph p;
    // The layout is the one in force at the paragraph's end, not at its first character.
    p.format = state().paragraph;
    p.endFormat = state().chars;
    p.endFormat.fontFamily = fontFamily(state().font);
    p.marker = std::move(marker_);
    // A list paragraph that supplied no marker text gets a bullet. The next line covers the
    // reverse case, so marker and bullet flag agree afterwards.
    if (p.format.bullet && p.marker.empty()) p.marker = "\u2022\t";
    if (!p.marker.empty()) p.format.bullet = true;
    p.runs = std::move(runs_);
    document_.paragraphs.push_back(std::move(p));
    // Cleared because a moved-from string or vector may still hold something, which would leak
    // into the next paragraph.
    marker_.clear();
    runs_.clear();
  }

  Tokenizer tokens_;
  std::vector<GroupState> stack_;
  std::size_t overflow_ = 0;  // open groups beyond kMaxGroupDepth
  int skip_ = 0;              // \uN fallback units still to skip
  char32_t highSurrogate_ = 0;

  std::map<int, Font> fonts_;
  int defaultFont_ = 0;
  int fontNumber_ = 0;
  int fontCharset_ = 0;
  std::string fontName_;

  std::vector<std::optional<Colour>> colours_;
  Colour colour_;
  bool colourSet_ = false;

  Document document_;
  std::vector<Run> runs_;
  std::string marker_;
};

}  // namespace

bool IsRichText(std::string_view data) {
  // Looks at the opening characters only; a document damaged further on still counts as rich text.
  return data.starts_with("{\\rtf");
}

Document ReadRichText(std::string_view data) {
  return Reader(data).run();
}

}  // namespace calvora::rtf
