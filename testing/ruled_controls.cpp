/*
 * Checks each setter by noting the state before it, letting MemoryControls do the work, then
 * comparing the result and how far `raised_` moved, which changed() advances before passing the
 * event on.
 */
#include "testing/ruled_controls.h"

namespace calvora::testing {

void RuledControls::changed(Sender sender) {
  ++raised_;
  next_.changed(sender);
}

void RuledControls::setText(Edit edit, std::string_view text) {
  // Compared before the base call, which makes the two texts equal.
  const bool changes = this->text(edit) != text;
  const int before = raised_;
  MemoryControls::setText(edit, text);
  Expect(this->text(edit) == text, "an edit's text was not set");
  Expect(raised_ - before == (changes ? 1 : 0), "an edit raised the wrong events");
}

void RuledControls::setItemIndex(List list, int index) {
  const int before = raised_;
  MemoryControls::setItemIndex(list, index);
  const bool names = index >= 0 && index < itemCount(list);
  Expect(itemIndex(list) == (names ? index : -1), "a list took the wrong index");
  Expect(raised_ == before, "a list index raised an event");
}

void RuledControls::setRadioIndex(int index) {
  // From 0, an index of 7 clamps to 1 and must click once; -1 clears the choice without a click.
  const int clamped = index < -1 ? -1 : index > 1 ? 1 : index;
  const bool click = clamped != radioIndex() && clamped >= 0;
  const int before = raised_;
  MemoryControls::setRadioIndex(index);
  Expect(radioIndex() == clamped, "the radio group took the wrong index");
  Expect(raised_ - before == (click ? 1 : 0), "the radio group raised the wrong events");
}

}  // namespace calvora::testing
