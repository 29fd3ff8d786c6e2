// The page's window: creation, the user's actions, the settings lines.
#include "web/web_window.h"

#include <iterator>
#include <utility>

#include "calc/tables.h"
#include "settings/settings_file.h"

namespace calvora {
namespace {

// Indexed by At(list), so the order must follow the List enum; the assert below checks only the
// count.
constexpr Sender kListSenders[] = {Sender::Format, Sender::Focale, Sender::Ouverture};
static_assert(std::size(kListSenders) == kListCount);

}  // namespace

WebWindow::WebWindow(std::string separator, const std::optional<std::string>& saved,
                     Language language)
    : language_(language), controls_(language), base_(controls_, std::move(separator), language) {
  // Wired before FormCreate: InitValDef relies on its setters' events to run the handlers of
  // Distance and CalculCoC.
  controls_.setEvents(&base_);
  base_.FormCreate([&saved](TBase& base) {
    if (saved) {
      LoadSettingsContent(base, *saved);
    } else {
      base.InitValDef();
    }
  });
  // Creation asks for no focus on the desktop: the window opens on its close button.
  controls_.takeFocusRequest();
}

std::string WebWindow::settings() const {
  return SettingsContent(controls_);
}

// The rerun also reads the typed numbers with the new separator.
void WebWindow::setSeparator(std::string separator) {
  if (separator == base_.separator()) return;
  base_.setSeparator(std::move(separator));
  base_.Calcul();
}

void WebWindow::listChanged(List list) {
  base_.changed(kListSenders[At(list)]);
}

// setItemIndex raises no event, so listChanged does it here, even when the index is already the
// current one.
void WebWindow::chooseEntry(List list, int index) {
  if (index < 0 || index >= controls_.itemCount(list)) return;
  controls_.setItemIndex(list, index);
  listChanged(list);
}

// The index comes from the controls, not from the caller's field. The result is stored before the
// event because the handlers read the index back.
void WebWindow::typeInList(List list, const ListField& field, std::string_view typed) {
  if (typed.empty()) return;
  ListField now = field;
  now.index = controls_.itemIndex(list);
  const TypedResult result = TypeCharacter(ListEntries(list, language_), now, typed);
  controls_.setField(list, result.field);
  if (result.changed) listChanged(list);
}

void WebWindow::eraseInList(List list, const ListField& field) {
  controls_.setField(list, EraseBackward(field));
  listChanged(list);
}

// With index -1 the table lookup in Calcul faults, so the results that depend on this list are
// emptied.
void WebWindow::editList(List list, const ListField& field) {
  ListField edited = field;
  edited.index = -1;
  controls_.setField(list, edited);
  listChanged(list);
}

// No event is raised here, because setText fires it when the text differs.
void WebWindow::editText(Edit edit, std::string_view text) {
  controls_.setText(edit, text);
}

void WebWindow::chooseRadio(int index) {
  if (index < 0 || index >= kRadioCount) return;
  controls_.setRadioIndex(index);
}

void WebWindow::pressDefaults() {
  base_.changed(Sender::ValDef);
}

}  // namespace calvora
