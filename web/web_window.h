// The main window as the page runs it: the handlers and the calculation in TBase over the
// page's controls, with the user's actions applied by the same rules as the desktop window's
// controls apply them, and the inputs kept as the lines of "UserCfg.txt".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "web/web_controls.h"
#include "window_model/base.h"

namespace calvora {

class WebWindow {
 public:
  // Created as the desktop window is: `saved` holds the settings file's content when the
  // browser kept one; nothing, or anything unusable, gives the default inputs. `language`: that
  // of the lists' entries and of the words of the results.
  WebWindow(std::string separator, const std::optional<std::string>& saved,
            Language language = Language::French);
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  const WebControls& controls() const { return controls_; }
  std::optional<Widget> takeFocusRequest() { return controls_.takeFocusRequest(); }
  // The nine lines the desktop writes to "UserCfg.txt" for the current inputs.
  std::string settings() const;
  const std::string& separator() const { return base_.separator(); }

  // The browser's language changed: the results are written again with the new separator.
  void setSeparator(std::string separator);

  // An entry chosen in the opened list or reached with the arrow keys: one change event.
  void chooseEntry(List list, int index);
  // One character typed into a list's field, given as the field stands now (the user may have
  // moved the caret or the highlight): completion by the list rule.
  void typeInList(List list, const ListField& field, std::string_view typed);
  // Backspace in a list's field.
  void eraseInList(List list, const ListField& field);
  // Any other edit of a list's field (Delete, cut, paste): no selection, one change event.
  void editList(List list, const ListField& field);
  // The user's edit of an edit box: a change event when the text differs.
  void editText(Edit edit, std::string_view text);
  // An option button chosen: a click event when the choice moves.
  void chooseRadio(int index);
  void pressDefaults();

 private:
  void listChanged(List list);

  Language language_;
  WebControls controls_;
  TBase base_;
};

}  // namespace calvora
