// The rich-text reader on small documents: the text, character and paragraph formats it reads,
// the character sets, and malformed input.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "help/rtf/reader.h"

namespace calvora::rtf {
namespace {

// Wraps a body in a header with the fonts and colours the help document declares.
std::string Doc(std::string_view body) {
  // Font 0 is the default, so a body that names no font gets Times New Roman. The colour table
  // opens with an empty entry, which makes 0 the automatic colour, 1 blue and 2 red. Font 3 has
  // the symbol character set, used by the bullet cases. The last brace closes the outer group, so
  // a body must balance its own braces.
  return std::string(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
             "{\\f1\\fswiss Arial;}{\\f3\\fnil\\fcharset2 Symbol;}}"
             "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}") +
         std::string(body) + "}";
}

// Puts the marker before the text, so a list marker appearing where none is expected also fails
// the comparison.
std::vector<std::string> Texts(const Document& d) {
  std::vector<std::string> texts;
  for (const Paragraph& p : d.paragraphs) texts.push_back(p.marker + p.text());
  return texts;
}

// The run holding `text`; fails the test when there is none.
const Run* RunWith(const Document& d, std::string_view text) {
  // Returns the first match, so the text searched for should not occur in an earlier run. The
  // pointer leads into d, which must outlive it.
  for (const Paragraph& p : d.paragraphs) {
    for (const Run& r : p.runs) {
      if (r.text.find(text) != std::string::npos) return &r;
    }
  }
  // Records the failure but does not stop the test, so callers still have to check for null.
  ADD_FAILURE() << "no run holds \"" << text << "\"";
  return nullptr;
}

// Names each row of a table after its `name` field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
  // The result becomes part of the test's name, so names must be unique within a table and made of
  // letters, digits and underscores.
  return row.param.name;
}

struct TextCase {
  const char* name;
  // GoogleTest calls this to print a parameter, so a failing row shows its name and not a dump of
  // its fields.
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
  std::string rtf;
  std::vector<std::string> paragraphs;
};

class ReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(ReaderText, GivesTheParagraphs) {
  // Comparing the full list also catches a stray empty paragraph at the end.
  EXPECT_EQ(Texts(ReadRichText(GetParam().rtf)), GetParam().paragraphs);
}

// A raw line end is ignored, but a backslash before one ends the paragraph, so "li", "gne" and
// "suite" give "ligne" and "suite". A single space after a control word belongs to the word: of
// the two after \b0, the second stays as text. For \bin3 the three bytes after the delimiting
// space, a closing brace, an opening brace and a backslash, are skipped unread; the b left over is
// plain text, which gives "ab". Unknown words are dropped and their group's text kept, unless the
// group is starred, in which case the whole group goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderText,
    testing::Values(
        TextCase{"TablesAndHeaderShowNothing", Doc("Bonjour"), {"Bonjour"}},
        TextCase{"ParagraphsSplitOnPar",
                 Doc("un\\par deux\\par\\par trois"),
                 {"un", "deux", "", "trois"}},
        TextCase{"SourceLineEndsAreNotText", Doc("li\r\ngne\\\r\nsuite"), {"ligne", "suite"}},
        TextCase{"DelimitingSpaceIsEaten", Doc("\\b gras\\b0  normal"), {"gras normal"}},
        TextCase{"EscapedBracesAndBackslash", Doc("a\\{b\\}c\\\\d"), {"a{b}c\\d"}},
        TextCase{"TabAndLineBreak", Doc("F\\tab focale\\line suite"), {"F\tfocale\u2028suite"}},
        TextCase{"NamedCharacters",
                 Doc("\\ldblquote x\\rdblquote\\~\\emdash\\endash"),
                 {"\u201Cx\u201D\u00A0\u2014\u2013"}},
        TextCase{"OptionalHyphenShowsNothing", Doc("dia\\-phragme"), {"diaphragme"}},
        TextCase{
            "InformationGroupSkipped", Doc("{\\info{\\title Titre}{\\author X}}corps"), {"corps"}},
        TextCase{"StyleSheetSkipped",
                 Doc("{\\stylesheet{\\s0 Normal;}{\\*\\cs10 Default;}}corps"),
                 {"corps"}},
        TextCase{"ListTablesSkipped",
                 Doc("{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'01\\'b7;}}}}"
                     "{\\*\\listoverridetable{\\listoverride\\ls1}}corps"),
                 {"corps"}},
        TextCase{"UnknownStarredDestinationSkipped", Doc("{\\*\\inconnu cach\\'e9}vu"), {"vu"}},
        TextCase{"UnknownWordIgnoredTextKept", Doc("{\\inconnu vu}"), {"vu"}},
        TextCase{"FieldShowsItsResult",
                 Doc("{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt lien}}"),
                 {"lien"}},
        TextCase{"BinaryDataSkipped", Doc("a\\bin3 }{\\b"), {"ab"}},
        TextCase{"TextAfterTheOuterGroupIgnored", Doc("dedans") + "dehors{\\b x}", {"dedans"}},
        TextCase{"LastParagraphWithoutParKept", Doc("a\\par b"), {"a", "b"}}),
    CaseName<TextCase>);

// The text field selects the run to check, which lets a row put other runs before it, such as the
// italic "a" that must not affect "x".
struct CharCase {
  const char* name;
  friend void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }
  std::string rtf;
  const char* text;  // a piece of the run to inspect
  CharFormat expected;
};

class ReaderCharFormat : public testing::TestWithParam<CharCase> {};

TEST_P(ReaderCharFormat, GivesTheRunFormat) {
  const Document d = ReadRichText(GetParam().rtf);
  const rtf::Run* run = RunWith(d, GetParam().text);
  ASSERT_NE(run, nullptr);
  const CharFormat& e = GetParam().expected;
  // Fields are compared one by one, so a failure says which property is wrong.
  EXPECT_EQ(run->format.fontFamily, e.fontFamily);
  EXPECT_EQ(run->format.halfPoints, e.halfPoints);
  EXPECT_EQ(run->format.bold, e.bold);
  EXPECT_EQ(run->format.italic, e.italic);
  EXPECT_EQ(run->format.underline, e.underline);
  EXPECT_EQ(run->format.verticalAlign, e.verticalAlign);
  EXPECT_EQ(run->format.colour, e.colour);
}

// The default of 24 half-points is what the reader gives when the text sets no size.
CharFormat Font(std::string family, int halfPoints = 24) {
  CharFormat f;
  f.fontFamily = std::move(family);
  f.halfPoints = halfPoints;
  return f;
}
CharFormat Arial(int halfPoints = 24) {
  return Font("Arial", halfPoints);
}
// Lets a table row state an expected format as a base plus one change, inside an expression. With
// type_identity_t, Format is deduced from the first argument alone; otherwise deduction would also
// be tried on the lambda, which is not a function pointer, and the call would not compile. The
// lambda must capture nothing to convert to that pointer.
template <typename Format>
Format With(Format f, void (*change)(std::type_identity_t<Format>&)) {
  change(f);
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderCharFormat,
    testing::Values(CharCase{"DefaultFontAndSize", Doc("x"), "x", Font("Times New Roman")},
                    CharCase{"FontAndSize", Doc("\\f1\\fs20 x"), "x", Arial(20)},
                    CharCase{"Bold", Doc("\\f1 \\b x"), "x",
                             With(Arial(), [](CharFormat& f) { f.bold = true; })},
                    CharCase{"BoldOffWithZero", Doc("\\f1\\b\\b0 x"), "x", Arial()},
                    CharCase{"ItalicScopedToItsGroup", Doc("\\f1{\\i a}x"), "x", Arial()},
                    CharCase{"BoldItalic", Doc("\\f1{\\b\\i x}"), "x",
                             With(Arial(), [](CharFormat& f) { f.bold = f.italic = true; })},
                    CharCase{"UnderlineEndsWithUlnone", Doc("\\f1\\ul a\\ulnone x"), "x", Arial()},
                    CharCase{"Underline", Doc("\\f1\\ul x"), "x",
                             With(Arial(), [](CharFormat& f) { f.underline = true; })},
                    CharCase{
                        "Superscript", Doc("\\f1 a{\\super x}"), "x",
                        With(Arial(),
                             [](CharFormat& f) { f.verticalAlign = VerticalAlign::Superscript; })},
                    CharCase{"NoSuperSubEndsIt", Doc("\\f1\\super a\\nosupersub x"), "x", Arial()},
                    CharCase{"BlueFromTheTable", Doc("\\f1\\cf1 x"), "x",
                             With(Arial(),
                                  [](CharFormat& f) {
                                    f.colour = Colour{0, 0, 255};
                                  })},
                    CharCase{"RedFromTheTable", Doc("\\f1\\cf2 x"), "x",
                             With(Arial(),
                                  [](CharFormat& f) {
                                    f.colour = Colour{255, 0, 0};
                                  })},
                    CharCase{"AutomaticColourIsNone", Doc("\\f1\\cf2\\cf0 x"), "x", Arial()},
                    CharCase{"ColourBeyondTableIsNone", Doc("\\f1\\cf40 x"), "x", Arial()},
                    CharCase{"PlainResets", Doc("\\f1\\b\\i\\ul\\fs30\\cf1\\plain x"), "x",
                             Font("Times New Roman")},
                    CharCase{"HugeSizeClamped", Doc("\\f1\\fs99999999999999 x"), "x", Arial(3276)},
                    CharCase{"UnknownFontIsDefault", Doc("\\f9 x"), "x", Font("")}),
    CaseName<CharCase>);

TEST(ReaderCharFormat, RunsSplitWhereTheFormatChanges) {
  // After \b the first space ends the control word and the second is text, so the bold run is "
  // Cc" with its space. The one space after \b0 is used up, which leaves ")" alone. Leaving the
  // superscript group restores the outer format and starts a third run.
  const Document d = ReadRichText(Doc("\\f1 HF = F{\\super 2} / (N\\b  Cc\\b0 )"));
  ASSERT_EQ(d.paragraphs.size(), 1u);
  std::vector<std::string> runs;
  for (const rtf::Run& r : d.paragraphs[0].runs) runs.push_back(r.text);
  EXPECT_EQ(runs, (std::vector<std::string>{"HF = F", "2", " / (N", " Cc", ")"}));
}

// Starts from the default format, so a row lists just what its control words should change, and
// the other fields are checked against their defaults.
ParagraphFormat Para(void (*change)(ParagraphFormat&)) {
  return With(ParagraphFormat{}, change);
}

// The marker has its own field because the reader keeps it on the paragraph and not in its format.
struct ParagraphCase {
  const char* name;
  friend void PrintTo(const ParagraphCase& c, std::ostream* os) { *os << c.name; }
  std::string rtf;
  ParagraphFormat expected;
  std::string marker;
};

class ReaderParagraphFormat : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ReaderParagraphFormat, GivesTheParagraphFormat) {
  const Document d = ReadRichText(GetParam().rtf);
  ASSERT_FALSE(d.paragraphs.empty());
  // The first paragraph alone is inspected, so each row puts the control words under test there.
  const Paragraph& p = d.paragraphs.front();
  EXPECT_EQ(p.format.alignment, GetParam().expected.alignment);
  EXPECT_EQ(p.format.leftIndent, GetParam().expected.leftIndent);
  EXPECT_EQ(p.format.firstLineIndent, GetParam().expected.firstLineIndent);
  EXPECT_EQ(p.format.rightIndent, GetParam().expected.rightIndent);
  EXPECT_EQ(p.format.spaceBefore, GetParam().expected.spaceBefore);
  EXPECT_EQ(p.format.spaceAfter, GetParam().expected.spaceAfter);
  EXPECT_EQ(p.format.tabStops, GetParam().expected.tabStops);
  EXPECT_EQ(p.format.bullet, GetParam().expected.bullet);
  EXPECT_EQ(p.marker, GetParam().marker);
}

// The format in force at \par applies to the whole paragraph, so \qc followed later by \qj gives
// justified text. \pard drops alignment, indents and tab stops. A huge \li is held at 31680 twips,
// which is 22 inches. The marker comes from the \listtext group when there is one; the \pard and
// \plain inside it stay within that group. Its byte b7 is in the symbol font and so becomes
// U+2022. A list paragraph without that text, from \ls or from the older \pn group, still gets a
// bullet and a tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderParagraphFormat,
    testing::Values(
        ParagraphCase{"Default", Doc("x\\par"), {}, ""},
        ParagraphCase{"Centred", Doc("\\qc x\\par"),
                      Para([](ParagraphFormat& p) { p.alignment = Alignment::Centre; }), ""},
        ParagraphCase{"Justified", Doc("\\qj x\\par"),
                      Para([](ParagraphFormat& p) { p.alignment = Alignment::Justify; }), ""},
        ParagraphCase{"Right", Doc("\\qr x\\par"),
                      Para([](ParagraphFormat& p) { p.alignment = Alignment::Right; }), ""},
        ParagraphCase{"Indents", Doc("\\li142\\fi-360\\ri200 x\\par"), Para([](ParagraphFormat& p) {
                        p.leftIndent = 142;
                        p.firstLineIndent = -360;
                        p.rightIndent = 200;
                      }),
                      ""},
        ParagraphCase{"Spacing", Doc("\\sb120\\sa60 x\\par"), Para([](ParagraphFormat& p) {
                        p.spaceBefore = 120;
                        p.spaceAfter = 60;
                      }),
                      ""},
        ParagraphCase{"TabStops", Doc("\\tx1134\\tx2268 x\\par"), Para([](ParagraphFormat& p) {
                        p.tabStops = {1134, 2268};
                      }),
                      ""},
        ParagraphCase{"FormatAtParIsTheParagraphs", Doc("\\qc x\\qj\\par"),
                      Para([](ParagraphFormat& p) { p.alignment = Alignment::Justify; }), ""},
        ParagraphCase{"PardResets", Doc("\\qc\\li500\\tx100\\pard x\\par"), {}, ""},
        ParagraphCase{"HugeIndentClamped", Doc("\\li2147483647999 x\\par"),
                      Para([](ParagraphFormat& p) { p.leftIndent = 31680; }), ""},
        ParagraphCase{
            "ListTextGivesTheMarker",
            Doc("{\\listtext\\pard\\plain\\f3\\fs20 \\'b7\\tab}\\ls1\\li720\\fi-360 x\\par"),
            Para([](ParagraphFormat& p) {
              p.leftIndent = 720;
              p.firstLineIndent = -360;
              p.bullet = true;
            }),
            "\u2022\t"},
        ParagraphCase{"ListWithoutListTextGetsABullet", Doc("\\ls2 x\\par"),
                      Para([](ParagraphFormat& p) { p.bullet = true; }), "\u2022\t"},
        ParagraphCase{"OlderNumberingText",
                      Doc("{\\pntext\\f3\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf3{\\pntxtb\\'b7}}x\\par"),
                      Para([](ParagraphFormat& p) { p.bullet = true; }), "\u2022\t"},
        ParagraphCase{"OlderNumberingAlone", Doc("{\\*\\pn\\pnlvlblt\\pnf3{\\pntxtb\\'b7}}x\\par"),
                      Para([](ParagraphFormat& p) { p.bullet = true; }), "\u2022\t"}),
    CaseName<ParagraphCase>);

TEST(ReaderParagraphFormat, ListEndsAtPard) {
  // The second paragraph has neither \ls nor list text after \pard, so both the flag and the
  // marker must be gone; keeping either would draw a bullet on ordinary text.
  const Document d = ReadRichText(Doc("{\\listtext\\f3\\'b7\\tab}\\ls1 a\\par\\pard b\\par"));
  ASSERT_EQ(d.paragraphs.size(), 2u);
  EXPECT_TRUE(d.paragraphs[0].format.bullet);
  EXPECT_FALSE(d.paragraphs[1].format.bullet);
  EXPECT_EQ(d.paragraphs[1].marker, "");
}

TEST(ReaderDocument, DefaultTabWidth) {
  const Document d = ReadRichText(Doc("\\deftab708 x"));
  EXPECT_EQ(d.defaultTabWidth, 708);
}

// The body comes without a header; the test wraps it with Doc, which declares code page 1252 and
// the symbol font these rows rely on.
struct CharsetCase {
  const char* name;
  friend void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }
  std::string body;
  std::string text;
};

class ReaderCharacters : public testing::TestWithParam<CharsetCase> {};

TEST_P(ReaderCharacters, DecodeTo) {
  const Document d = ReadRichText(Doc(GetParam().body));
  // Fatal, because the next line indexes the first paragraph. It also shows that no character was
  // taken for a paragraph break.
  ASSERT_EQ(d.paragraphs.size(), 1u);
  EXPECT_EQ(d.paragraphs[0].text(), GetParam().text);
}

// Bytes are decoded by the declared code page, whether written as a hex escape in either case or
// raw, as in "caf\xe9". Code page 1252 differs from Latin-1 between 80 and 9F: 80 is the euro sign
// and 9c is œ. Byte 81 has no character there and keeps its own number, U+0081. The font matters
// as well: b7 is a middle dot in ordinary text but a bullet under font 3.
INSTANTIATE_TEST_SUITE_P(Cp1252, ReaderCharacters,
                         testing::Values(CharsetCase{"EAcute", "\\'e9", "é"},
                                         CharsetCase{"UpperHexDigits", "\\'C9", "É"},
                                         CharsetCase{"Euro", "\\'80", "€"},
                                         CharsetCase{"RightQuote", "\\'92", "\u2019"},
                                         CharsetCase{"Oe", "\\'9c", "œ"},
                                         CharsetCase{"Superscript2", "\\'b2", "²"},
                                         CharsetCase{"MiddleDot", "\\'b7", "·"},
                                         CharsetCase{"UndefinedByteKept", "\\'81", "\u0081"},
                                         CharsetCase{"RawHighByte", "caf\xe9", "café"},
                                         CharsetCase{"SymbolFontBullet", "{\\f3\\'b7}", "\u2022"}),
                         CaseName<CharsetCase>);

INSTANTIATE_TEST_SUITE_P(
    Unicode, ReaderCharacters,
    testing::Values(CharsetCase{"FallbackByteSkipped", "\\u233?t\\'e9", "été"},
                    CharsetCase{"FallbackHexEscapeSkipped", "\\u233\\'e9t\\'e9", "été"},
                    CharsetCase{"TwoByteFallback", "\\uc2\\u8364 EUx", "€x"},
                    CharsetCase{"NoFallback", "\\uc0\\u233 e", "ée"},
                    CharsetCase{"FallbackControlWordSkipped", "\\u8805\\'3ex", "≥x"},
                    CharsetCase{"FallbackEndsAtGroupEnd", "{\\uc3\\u233 a}b", "éb"},
                    CharsetCase{"UcIsScopedToItsGroup", "{\\uc0 a}\\u233?b", "aéb"},
                    CharsetCase{"NegativeMeansUpperHalf", "\\u-4064?", "\uF020"},
                    CharsetCase{"SurrogatePair", "\\u-10179?\\u-8704?", "\U0001F600"},
                    CharsetCase{"LoneHighSurrogate", "\\u-10179?x", "\uFFFDx"},
                    CharsetCase{"LoneLowSurrogate", "\\u-8704?x", "\uFFFDx"},
                    CharsetCase{"OutOfRange", "\\u99999999999?x", "\uFFFDx"},
                    CharsetCase{"NulDropped", "a\\u0?b", "ab"}),
    CaseName<CharsetCase>);

// The input is written out in full and not passed through Doc, whose header and closing brace
// would repair some of the damage being tested.
struct MalformedCase {
  const char* name;
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
  std::string rtf;
  std::vector<std::string> paragraphs;
};

class ReaderMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(ReaderMalformed, KeepsWhatItCanRead) {
  EXPECT_EQ(Texts(ReadRichText(GetParam().rtf)), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderMalformed,
    testing::Values(
        MalformedCase{"MissingClosingBraces", "{\\rtf1 {\\b a", {"a"}},
        MalformedCase{"ExtraClosingBraceEndsTheDocument", "{\\rtf1 a}}}b", {"a"}},
        MalformedCase{"BackslashAtEnd", "{\\rtf1 a\\", {"a"}},
        MalformedCase{"HexEscapeAtEnd", "{\\rtf1 a\\'", {"a"}},
        MalformedCase{"HexEscapeOneDigit", "{\\rtf1 a\\'e", {"a"}},
        MalformedCase{"HexEscapeNotHex", "{\\rtf1 a\\'zzb}", {"azzb"}},
        MalformedCase{"MinusWithoutDigits", "{\\rtf1 \\li- a}", {"- a"}},
        MalformedCase{"LongControlWord", "{\\rtf1 \\" + std::string(5000, 'a') + " x}", {"x"}},
        MalformedCase{"HugeBinaryLength", "{\\rtf1 a\\bin99999999999 bcd}", {"a"}},
        MalformedCase{"NegativeBinaryLength", "{\\rtf1 a\\bin-5 b}", {"ab"}},
        MalformedCase{"HugeUnicodeSkip", "{\\rtf1 {\\uc2147483647\\u233 abc\\par d}e}", {"ée"}},
        MalformedCase{"DeepNesting",
                      "{\\rtf1 " + std::string(200000, '{') + "x" + std::string(200000, '}') + "y}",
                      {"xy"}},
        MalformedCase{"DeepNestingUnclosed", "{\\rtf1 " + std::string(200000, '{') + "x", {"x"}},
        MalformedCase{"StarAlone", "{\\rtf1 {\\*}a}", {"a"}},
        MalformedCase{"NulBytesIgnored", std::string("{\\rtf1 a\0b}", 11), {"ab"}}),
    CaseName<MalformedCase>);

TEST(ReaderMalformed, FormatBeyondTheDepthCapStaysBalanced) {
  // The groups past the cap share one state, so their bold leaks to their end; the braces
  // still balance, and the text after the nest is back to the outer format.
  const std::string deep =
      std::string(kMaxGroupDepth + 10, '{') + "\\b a" + std::string(kMaxGroupDepth + 10, '}');
  // The z sits in the outer group. If opening braces past the cap went uncounted, their closing
  // ones would end real groups, finish the document early and lose the z.
  const Document d = ReadRichText("{\\rtf1 " + deep + "z}");
  const rtf::Run* z = RunWith(d, "z");
  // RunWith has already reported a missing run; this stops the test before the null pointer is
  // used.
  ASSERT_NE(z, nullptr);
  EXPECT_FALSE(z->format.bold);
}

TEST(IsRichText, NeedsTheOpeningAtTheStart) {
  EXPECT_TRUE(IsRichText("{\\rtf1}"));
  // Even one leading space disqualifies the data: the opening is not searched for further on.
  EXPECT_FALSE(IsRichText(" {\\rtf1}"));
  // Shorter than the full opening, so the check has to cope with input that ends in the middle of
  // it.
  EXPECT_FALSE(IsRichText("{\\rt"));
  EXPECT_FALSE(IsRichText(""));
}

}  // namespace
}  // namespace calvora::rtf
