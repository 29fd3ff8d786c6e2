// The named controls of the main window, as the calculation, the handlers and the settings
// see them. The Qt window and the in-memory model both implement Controls; code setters raise
// events through ControlEvents exactly as the window's controls do:
//  - setText fires the edit's change event once when the new text differs (exact comparison);
//  - setItemIndex fires nothing; an index that names no entry leaves no selection (-1);
//  - setRadioIndex clamps to -1..1; a change to 0 or 1 fires the click event, to -1 nothing.
// Events run synchronously, nested in the setter that raised them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/lists.h"
#include "text/catalogue.h"

namespace calvora {

// Each enum's order (List's too, from calc/lists.h) is the order of its table below; the tables
// give every control its name in the window, and every array indexed by a control is sized from
// them.
enum class Edit { FocDiff, FrmH, FrmV, CConf, Distance };
enum class Box {
  FocEquival,
  VitesseMin,
  CercleConf,
  HyperFoc,
  DistMin,
  DistMax,
  Calvora,  // the depth-of-field box
  Gr,
  ChObjH,
  ChObjV
};
// Controls whose enabled or visible state, or focus, the handlers change.
enum class Widget { FrmDiff, FrmH, FrmV, AutreFoc, FocDiff, CConf, Label9, CercleConf };
// The buttons by what they do: close the window, show the help, put the default values back.
enum class Button { Close, Help, Defaults };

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

template <typename Id>
struct NamedControl {
  Id id;
  std::string_view name;
};

inline constexpr NamedControl<List> kLists[] = {
    {List::Format, "Format"}, {List::Focale, "Focale"}, {List::Ouverture, "Ouverture"}};
struct EditControl {
  Edit id;
  std::string_view name;
  Sender sender;
};
inline constexpr EditControl kEdits[] = {{Edit::FocDiff, "FocDiff", Sender::FocDiff},
                                         {Edit::FrmH, "FrmH", Sender::FrmH},
                                         {Edit::FrmV, "FrmV", Sender::FrmV},
                                         {Edit::CConf, "CConf", Sender::CConf},
                                         {Edit::Distance, "Distance", Sender::Distance}};
inline constexpr NamedControl<Box> kBoxes[] = {
    {Box::FocEquival, "FocEquival"}, {Box::VitesseMin, "VitesseMin"},
    {Box::CercleConf, "CercleConf"}, {Box::HyperFoc, "HyperFoc"},
    {Box::DistMin, "DistMin"},       {Box::DistMax, "DistMax"},
    {Box::Calvora, "Calvora"},       {Box::Gr, "Gr"},
    {Box::ChObjH, "ChObjH"},         {Box::ChObjV, "ChObjV"}};
inline constexpr NamedControl<Widget> kWidgets[] = {
    {Widget::FrmDiff, "FrmDiff"}, {Widget::FrmH, "FrmH"},
    {Widget::FrmV, "FrmV"},       {Widget::AutreFoc, "AutreFoc"},
    {Widget::FocDiff, "FocDiff"}, {Widget::CConf, "CConf"},
    {Widget::Label9, "Label9"},   {Widget::CercleConf, "CercleConf"}};
// The radio group: its name and its options, by index.
inline constexpr std::string_view kRadioName = "CalculCoC";
inline constexpr std::string_view kRadioOptions[] = {CALVORA_TEXT("window", "Calculé"),
                                                     CALVORA_TEXT("window", "Imposé")};
inline constexpr NamedControl<Button> kButtons[] = {
    {Button::Close, "BitBtn2"}, {Button::Help, "Aide"}, {Button::Defaults, "ValDef"}};

// The boxes that carry the validity of their result: a failed pass empties and tints them.
inline constexpr Box kValidityBoxes[] = {Box::Gr,      Box::ChObjH,  Box::ChObjV, Box::HyperFoc,
                                         Box::DistMin, Box::DistMax, Box::Calvora};
// Every box that can be tinted, in the order calvora-calc prints them: the validity boxes, then
// the equivalent focal length and the speed, tinted when they are no figure (a pass that stops
// before them leaves them empty and untinted).
inline constexpr Box kTintableBoxes[] = {Box::Gr,       Box::ChObjH,     Box::ChObjV,
                                         Box::HyperFoc, Box::DistMin,    Box::DistMax,
                                         Box::Calvora,  Box::FocEquival, Box::VitesseMin};

inline constexpr std::size_t kListCount = std::size(kLists);
inline constexpr std::size_t kEditCount = std::size(kEdits);
inline constexpr std::size_t kBoxCount = std::size(kBoxes);
inline constexpr std::size_t kWidgetCount = std::size(kWidgets);
inline constexpr int kRadioCount = static_cast<int>(std::size(kRadioOptions));

// A control's place in its table, for indexing the arrays sized from it.
template <typename Id>
constexpr std::size_t At(Id id) {
  return static_cast<std::size_t>(id);
}

namespace detail {
template <typename Row, std::size_t N>
consteval bool InEnumOrder(const Row (&rows)[N]) {
  for (std::size_t k = 0; k < N; ++k) {
    if (At(rows[k].id) != k) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::InEnumOrder(kLists) && detail::InEnumOrder(kEdits) &&
              detail::InEnumOrder(kBoxes) && detail::InEnumOrder(kWidgets));
static_assert(At(List::Ouverture) + 1 == kListCount && At(Edit::Distance) + 1 == kEditCount &&
              At(Box::ChObjV) + 1 == kBoxCount && At(Widget::CercleConf) + 1 == kWidgetCount);

constexpr std::string_view Name(List l) {
  return kLists[At(l)].name;
}
constexpr std::string_view Name(Edit e) {
  return kEdits[At(e)].name;
}
constexpr std::string_view Name(Box b) {
  return kBoxes[At(b)].name;
}
constexpr std::string_view Name(Widget w) {
  return kWidgets[At(w)].name;
}

// Normal is the system's tooltip background (clInfoBk); Tint marks a result that cannot be
// computed.
enum class BoxColour { Normal, Tint };
// The tint as the window stores it: 0x00BBGGRR, that is red 255, green 128, blue 64.
inline constexpr std::uint32_t kTintColour = 0x004080FF;
// The tooltip background where no system gives one (the page): its classic value, red 255,
// green 255, blue 225, stored as the tint is.
inline constexpr std::uint32_t kInfoColour = 0x00E1FFFF;

constexpr bool IsList(Sender s) {
  return s == Sender::Format || s == Sender::Focale || s == Sender::Ouverture;
}
constexpr Sender SenderOf(Edit e) {
  return kEdits[At(e)].sender;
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
