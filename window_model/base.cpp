// TBase: the creation phases, the default inputs and the input handlers with their wiring.
// The calculation pass itself lives in calcul.cpp.
#include "window_model/base.h"

#include <utility>

namespace calvora {

TBase::TBase(Controls& controls, std::string separator, Language language)
    : controls_(controls), separator_(std::move(separator)), language_(language) {}

void TBase::FormCreate(const std::function<void(TBase&)>& loadSettings) {
  Cfg.emplace();
  tables_.Size(controls_.itemCount(List::Format));
  loadSettings(*this);
  tables_.Fill(controls_.itemCount(List::Focale), controls_.itemCount(List::Ouverture));
  Calcul();
}

// Each setter raises its control's event as the user's change would, so the handlers of
// Distance and CalculCoC run here when their values change.
void TBase::InitValDef() {
  controls_.setItemIndex(List::Format, 8);     // "24 x 36 mm [35 mm]"
  controls_.setItemIndex(List::Focale, 11);    // "50 mm"
  controls_.setItemIndex(List::Ouverture, 5);  // "F/5,6"
  controls_.setText(Edit::Distance, "10");
  controls_.setRadioIndex(0);  // circle of confusion computed
}

void TBase::FormatChange(Sender sender) {
  if (OnLastEntry(controls_, List::Format)) {
    controls_.setEnabled(Widget::FrmDiff, true);
    controls_.setEnabled(Widget::FrmH, true);
    controls_.setEnabled(Widget::FrmV, true);
    // Choosing "Autre Format (mm)" leads on to its width; a change of the aperture, which shares
    // this handler, leaves the focus where the user is typing.
    if (sender == Sender::Format) controls_.setFocus(Widget::FrmH);
  } else {
    controls_.setEnabled(Widget::FrmDiff, false);
    controls_.setEnabled(Widget::FrmH, false);
    controls_.setEnabled(Widget::FrmV, false);
  }
  Calcul();
}

void TBase::FocaleChange(Sender sender) {
  const bool other = OnLastEntry(controls_, List::Focale);
  controls_.setEnabled(Widget::AutreFoc, other);
  controls_.setEnabled(Widget::FocDiff, other);
  if (other && IsList(sender)) controls_.setFocus(Widget::FocDiff);
  Calcul();
}

void TBase::CalculCoCClick(Sender) {
  const bool imposed = controls_.radioIndex() == 1;
  controls_.setVisible(Widget::CConf, imposed);
  controls_.setVisible(Widget::Label9, !imposed);
  controls_.setVisible(Widget::CercleConf, !imposed);
  Calcul();
}

void TBase::FocDiffChange(Sender) {
  Calcul();
}

void TBase::ValDefClick(Sender) {
  InitValDef();
  FormatChange(Sender::None);
  FocaleChange(Sender::None);
}

void TBase::changed(Sender sender) {
  switch (sender) {
    case Sender::Format:
    case Sender::Ouverture:
    case Sender::Distance:
    case Sender::CConf:
      FormatChange(sender);
      break;
    case Sender::Focale:
      FocaleChange(sender);
      break;
    case Sender::FocDiff:
    case Sender::FrmH:
    case Sender::FrmV:
      FocDiffChange(sender);
      break;
    case Sender::CalculCoC:
      CalculCoCClick(sender);
      break;
    case Sender::ValDef:
      ValDefClick(sender);
      break;
    case Sender::None:
      break;
  }
}

}  // namespace calvora
