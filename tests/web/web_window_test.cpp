// The page's window without a browser: user actions reach the same handlers as on the desktop,
// the focus moves are handed to the page once, and the inputs survive as settings lines.
#include "web/web_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace calvora {
namespace {

// Returns a copy of the field with its whole text selected, so that a typed character replaces the
// text instead of being inserted into it.
ListField Highlighted(const WebWindow& w, List list) {
  ListField f = w.controls().field(list);
  f.selectionStart = 0;
  f.selectionEnd = f.text.size();
  return f;
}

TEST(WebWindow, TypingTheOtherFormatEnablesItsFieldsAndAsksForTheFocusOnce) {
  WebWindow w(",", std::nullopt);
  EXPECT_EQ(w.takeFocusRequest(), std::nullopt);
  // The single letter is completed to the matching entry, number 12, whose choice enables the side
  // fields.
  w.typeInList(List::Format, Highlighted(w, List::Format), "a");
  EXPECT_EQ(w.controls().field(List::Format).text, "autre Format (mm)");
  EXPECT_EQ(w.controls().itemIndex(List::Format), 12);
  EXPECT_TRUE(w.controls().enabled(Widget::FrmH));
  EXPECT_EQ(w.takeFocusRequest(), Widget::FrmH);
  // Taking the request clears it: a second take finds none, so the focus is not moved again.
  EXPECT_EQ(w.takeFocusRequest(), std::nullopt);
}

TEST(WebWindow, EditingAListFieldLeavesNoSelectionAndRecomputes) {
  WebWindow w(",", std::nullopt);
  ASSERT_EQ(w.controls().boxText(Box::HyperFoc), "14,880 m");
  ListField pasted = w.controls().field(List::Focale);
  pasted.text = "50 mmx";
  // Equal ends mean a caret without selection, here after the "x", the sixth character.
  pasted.selectionStart = pasted.selectionEnd = 6;
  w.editList(List::Focale, pasted);
  // The edited text matches no entry, so the index drops to -1 and the pass empties the hyperfocal
  // box.
  EXPECT_EQ(w.controls().itemIndex(List::Focale), -1);
  EXPECT_EQ(w.controls().field(List::Focale).text, "50 mmx");
  EXPECT_EQ(w.controls().boxText(Box::HyperFoc), "");
  w.eraseInList(List::Focale, w.controls().field(List::Focale));
  // Erasing the "x" brings back the text of an entry but does not select it again.
  EXPECT_EQ(w.controls().field(List::Focale).text, "50 mm");
  EXPECT_EQ(w.controls().itemIndex(List::Focale), -1);
}

TEST(WebWindow, ChoicesOutsideTheListsAreIgnored) {
  WebWindow w(",", std::nullopt);
  // The format entries run from 0 to 12, so 13 is the first index past the end.
  for (const int index : {-1, 13, 1 << 30}) w.chooseEntry(List::Format, index);
  for (const int index : {-1, 2}) w.chooseRadio(index);
  EXPECT_EQ(w.controls().itemIndex(List::Format), 8);
  EXPECT_EQ(w.controls().radioIndex(), 0);
}

TEST(WebWindow, SettingsLinesRestoreTheInputsAndDamagedOnesGiveTheDefaults) {
  WebWindow first(",", std::nullopt);
  first.chooseEntry(List::Format, 9);
  first.chooseRadio(1);
  first.editText(Edit::CConf, "0,02");
  first.editText(Edit::Distance, "7,5");
  const std::string saved = first.settings();
  EXPECT_EQ(saved, "9\r\n11\r\n5\r\n\r\n\r\n\r\n0,02\r\n7,5\r\n1\r\n");

  WebWindow again(",", saved);
  EXPECT_EQ(again.controls().field(List::Format).text, "4,5 x 6 cm");
  // The imposed circle's field shows because the last line, 1, restores the radio choice.
  EXPECT_TRUE(again.controls().visible(Widget::CConf));
  EXPECT_EQ(again.controls().boxText(Box::HyperFoc), first.controls().boxText(Box::HyperFoc));

  // The explicit length 3 keeps the zero byte in the string.
  for (const std::string& damaged : {std::string(), std::string("{\"a\":1}"), std::string("9\r\n"),
                                     std::string("\xff\xfe\0", 3)}) {
    WebWindow w(",", damaged);
    // A valid first line is not kept on its own: "9" alone still gives format 8.
    EXPECT_EQ(w.settings(), "8\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n10\r\n0\r\n") << damaged;
  }
}

TEST(WebWindow, ANewSeparatorRewritesTheResults) {
  WebWindow w(",", std::nullopt);
  w.setSeparator(".");
  EXPECT_EQ(w.controls().boxText(Box::HyperFoc), "14.880 m");
}

}  // namespace
}  // namespace calvora
