// TBase: the main window's logic, written against Controls so that it runs the same on the
// Qt window and on the in-memory model. It holds the reference tables, the values of the last
// calculation and the settings list, and the handlers the window's events are wired to:
//   Format, Ouverture, Distance, CConf -> FormatChange     Focale -> FocaleChange
//   FocDiff, FrmH, FrmV -> FocDiffChange                   CalculCoC -> CalculCoCClick
//   ValDef -> ValDefClick
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/tables.h"
#include "text/language.h"
#include "window_model/controls.h"

namespace calvora {

class TBase : public ControlEvents {
 public:
  // `separator`: the regional decimal separator, one character, UTF-8 encoded; `language`: the
  // language of the words Calcul writes ("Infini").
  explicit TBase(Controls& controls, std::string separator = ",",
                 Language language = Language::French);
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;

  void setSeparator(std::string separator) { separator_ = std::move(separator); }
  const std::string& separator() const { return separator_; }

  // The creation handler: creates Cfg and sizes the format tables, runs `loadSettings` (which
  // applies the settings file or falls back to InitValDef), fills the tables, runs Calcul.
  void FormCreate(const std::function<void(TBase&)>& loadSettings);

  void InitValDef();
  void Calcul();

  void FormatChange(Sender sender);
  void FocaleChange(Sender sender);
  void CalculCoCClick(Sender sender);
  void FocDiffChange(Sender sender);
  void ValDefClick(Sender sender);

  // The event wiring: dispatches a control's event to its handler.
  void changed(Sender sender) override;

  Controls& controls() { return controls_; }
  const Tables& tables() const { return tables_; }

  // The settings list: exists from FormCreate to the end of a successful FormClose.
  std::optional<std::vector<std::string>> Cfg;

 private:
  // Each region returns false on an unusable text or the distance guard, and lets a fault of the
  // arithmetic or of a lookup escape as CalcFault; the caller handles both alike. Texts are
  // refused without an exception because they are the common failure, met while typing.
  // Which boxes without a validity colour the outer region wrote before it failed: those it did
  // not write are emptied rather than left with an earlier pass's text.
  struct OuterWritten {
    bool speeds = false;  // FocEquival and VitesseMin
    bool coc = false;     // CercleConf
  };
  bool OuterRegion(OuterWritten& written);
  bool InnerRegion();

  Controls& controls_;
  std::string separator_;
  Language language_;
  Tables tables_;
  // Values of the last calculation.
  Extended ValDist = 0, ValPNE = 0, ValPNR = 0, ValFoc = 0, ValHF = 0, ValCoC = 0;
};

}  // namespace calvora
