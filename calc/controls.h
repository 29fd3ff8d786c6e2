// The named controls of the main window, as the calculation, the handlers and the settings
// see them. The Qt window and the in-memory model both implement Controls; code setters raise
// events through ControlEvents exactly as the window's controls do:
//  - setText fires the edit's change event once when the new text differs (exact comparison);
//  - setItemIndex fires nothing; an index that names no entry leaves no selection (-1);
//  - setRadioIndex clamps to -1..1; a change to 0 or 1 fires the click event, to -1 nothing.
// Events run synchronously, nested in the setter that raised them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvora {

enum class List { Format, Focale, Ouverture };
enum class Edit { FocDiff, FrmH, FrmV, CConf, Distance };
// Result boxes. Gr, ChObjH, ChObjV, HyperFoc, DistMin, DistMax and Calvora carry a validity colour.
enum class Box {
  FocEquival,
  VitesseMin,
  CercleConf,
  HyperFoc,
  DistMin,
  DistMax,
  Calvora,
  Gr,
  ChObjH,
  ChObjV
};
// Controls whose enabled or visible state, or focus, the handlers change.
enum class Widget { FrmDiff, FrmH, FrmV, AutreFoc, FocDiff, CConf, Label9, CercleConf };

// Normal is the system's tooltip background (clInfoBk); Tint marks a result that cannot be
// computed.
enum class BoxColour { Normal, Tint };
// The tint as the window stores it: 0x00BBGGRR, that is red 255, green 128, blue 64.
inline constexpr std::uint32_t kTintColour = 0x004080FF;

// The control that raised an event, or None when code calls a handler directly.
enum class Sender {
  None,
  Format,
  Focale,
  Ouverture,
  Distance,
  CConf,
  FocDiff,
  FrmH,
  FrmV,
  CalculCoC,
  ValDef
};

constexpr bool IsList(Sender s) {
  return s == Sender::Format || s == Sender::Focale || s == Sender::Ouverture;
}
constexpr Sender SenderOf(List l) {
  constexpr Sender kSenders[] = {Sender::Format, Sender::Focale, Sender::Ouverture};
  return kSenders[static_cast<int>(l)];
}
constexpr Sender SenderOf(Edit e) {
  constexpr Sender kSenders[] = {Sender::FocDiff, Sender::FrmH, Sender::FrmV, Sender::CConf,
                                 Sender::Distance};
  return kSenders[static_cast<int>(e)];
}

// Receives OnChange of the lists and edits and OnClick of the radio group.
class ControlEvents {
 public:
  virtual void changed(Sender sender) = 0;

 protected:
  ~ControlEvents() = default;
};

class Controls {
 public:
  virtual ~Controls() = default;

  virtual int itemIndex(List list) const = 0;  // -1: no selection
  virtual int itemCount(List list) const = 0;
  virtual void setItemIndex(List list, int index) = 0;

  virtual std::string text(Edit edit) const = 0;  // UTF-8
  virtual void setText(Edit edit, std::string_view text) = 0;

  virtual int radioIndex() const = 0;  // CalculCoC: 0 "Calculé", 1 "Imposé", -1 none
  virtual void setRadioIndex(int index) = 0;

  virtual void setBoxText(Box box, std::string_view text) = 0;
  virtual void setBoxColour(Box box, BoxColour colour) = 0;

  virtual void setEnabled(Widget widget, bool enabled) = 0;
  virtual void setVisible(Widget widget, bool visible) = 0;
  virtual void setFocus(Widget widget) = 0;  // also selects an edit's whole text
};

// The last entry of a list is its "other value" entry ("Autre Format (mm)", "Autre focale");
// a list without selection (-1) is never on it.
inline bool OnLastEntry(const Controls& c, List list) {
  const int index = c.itemIndex(list);
  return index >= 0 && index == c.itemCount(list) - 1;
}

}  // namespace calvora
