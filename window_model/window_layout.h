// The main window as designed, as data: every control's kind, parent, rectangle, caption,
// starting state and place in the tab order. Each front end builds its window by walking it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/catalogue.h"
#include "window_model/controls.h"

namespace calvora {

enum class ControlKind {
  Button,      // a push button with a glyph; `&` in its caption marks its mnemonic
  Group,       // a titled frame that holds other controls
  Label,       // static text
  List,        // an editable drop-down list
  Edit,        // a one-line input
  Result,      // a read-only box that shows a result
  RadioGroup,  // a titled frame of option buttons, one chosen
};
enum class ButtonGlyph { None, Close, Help, Defaults };
// HotLight is the system's hyperlink colour, used by the footnote.
enum class TextTone { Normal, HotLight };

// Designed pixels at 96 dpi for a text height of 13, relative to the parent's top-left corner.
struct DesignedRect {
  int left, top, width, height;
  friend constexpr bool operator==(const DesignedRect&, const DesignedRect&) = default;
};

// `part`, found in the label's caption, ends `right` pixels from the label's left edge.
struct CaptionAnchor {
  std::string_view part;
  int right;
};

struct LaidOutControl {
  std::string_view name = {};
  ControlKind kind = ControlKind::Label;
  std::string_view parent = {};  // a Group's name; empty for the window itself
  // A label without anchors is as wide and as high as the font draws its caption (the rectangle
  // gives the designed font's); a list's, an edit's or a result's height follows the font (21
  // for text height 13).
  DesignedRect rect = {};
  std::string_view caption = {};  // a label's text, a group's, button's or radio group's title
  int tabIndex = -1;              // place in the tab order; -1: never takes the focus by Tab
  bool enabled = true;
  bool visible = true;
  int index = -1;              // a list's or the radio group's starting choice; -1: none
  std::string_view text = {};  // a list's field text without a choice; an edit's starting text
  int dropDownCount = 0;       // a list: entries shown when it drops down
  int columns = 0;             // the radio group: option buttons side by side
  ButtonGlyph glyph = ButtonGlyph::None;
  TextTone tone = TextTone::Normal;
  std::string_view accessibleName = {};  // what a screen reader names an input or a result
  CaptionAnchor anchors[2] = {};         // a label that names two edits: where each name ends
};

inline constexpr std::string_view kWindowCaption =
    CALVORA_TEXT("window", "Profondeur de champ.   Ver 1.5");
inline constexpr int kWindowWidth = 681;
inline constexpr int kWindowHeight = 297;
inline constexpr std::string_view kStartingFocus = "BitBtn2";

// In creation order: a later control lies above an earlier one where they overlap (FrmH over
// the other-format caption).
inline constexpr LaidOutControl kWindowLayout[] = {
    {.name = "BitBtn2",
     .kind = ControlKind::Button,
     .rect = {240, 267, 75, 25},
     .caption = CALVORA_TEXT("window", "&Fermer"),
     .tabIndex = 0,
     .glyph = ButtonGlyph::Close},
    {.name = "GroupBox1",
     .kind = ControlKind::Group,
     .rect = {10, 10, 306, 246},
     .caption = CALVORA_TEXT("window", " Données de départ ")},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 25, 92, 13},
     .caption = CALVORA_TEXT("window", "Format du capteur :")},
    // One caption names both edits of the other format: "L =" and "H =" end 6 pixels left of
    // FrmH and FrmV, as the designed font's blanks place them, whatever font draws it.
    {.name = "FrmDiff",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 55, 219, 13},
     .caption = CALVORA_TEXT("window", "Autre Format  (mm) :          L =                     H ="),
     .enabled = false,
     .anchors = {{"L =", 160 - 6 - 15}, {"H =", 240 - 6 - 15}}},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 85, 139, 13},
     .caption = CALVORA_TEXT("window", "Longueur focale de l'objectif :")},
    {.name = "AutreFoc",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 115, 88, 13},
     .caption = CALVORA_TEXT("window", "Autre focale (mm) :"),
     .enabled = false},
    {.name = "Label3",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 145, 116, 13},
     .caption = CALVORA_TEXT("window", "Ouverture sélectionnée :")},
    {.name = "Label4",
     .kind = ControlKind::Label,
     .parent = "GroupBox1",
     .rect = {15, 175, 128, 13},
     .caption = CALVORA_TEXT("window", "Distance du sujet (mètres) :")},
    // The designed field text is the seventh entry, with no entry chosen.
    {.name = "Format",
     .kind = ControlKind::List,
     .parent = "GroupBox1",
     .rect = {160, 21, 131, 21},
     .tabIndex = 1,
     .index = -1,
     .text = "6,6 x 8,8 mm [2/3 \"]",
     .dropDownCount = 9,
     .accessibleName = CALVORA_TEXT("window", "Format du capteur")},
    {.name = "Focale",
     .kind = ControlKind::List,
     .parent = "GroupBox1",
     .rect = {161, 81, 130, 21},
     .tabIndex = 2,
     .index = 6,  // "18 mm"
     .dropDownCount = 12,
     .accessibleName = CALVORA_TEXT("window", "Longueur focale de l'objectif")},
    {.name = "Ouverture",
     .kind = ControlKind::List,
     .parent = "GroupBox1",
     .rect = {161, 141, 130, 21},
     .tabIndex = 3,
     .index = 5,  // "F/5,6"
     .dropDownCount = 11,
     .accessibleName = CALVORA_TEXT("window", "Ouverture sélectionnée")},
    {.name = "Distance",
     .kind = ControlKind::Edit,
     .parent = "GroupBox1",
     .rect = {210, 171, 81, 21},
     .tabIndex = 4,
     .accessibleName = CALVORA_TEXT("window", "Distance du sujet (mètres)")},
    {.name = "CalculCoC",
     .kind = ControlKind::RadioGroup,
     .parent = "GroupBox1",
     .rect = {15, 200, 156, 36},
     .caption = CALVORA_TEXT("window", " Cercle de confusion  (mm) "),
     .tabIndex = 5,
     .index = 0,
     .columns = 2,
     .accessibleName = CALVORA_TEXT("window", "Cercle de confusion (mm)")},
    {.name = "CConf",
     .kind = ControlKind::Edit,
     .parent = "GroupBox1",
     .rect = {210, 210, 81, 21},
     .tabIndex = 6,
     .visible = false,
     .accessibleName = CALVORA_TEXT("window", "Cercle de confusion imposé (mm)")},
    {.name = "FocDiff",
     .kind = ControlKind::Edit,
     .parent = "GroupBox1",
     .rect = {160, 110, 81, 21},
     .tabIndex = 7,
     .enabled = false,
     .accessibleName = CALVORA_TEXT("window", "Autre focale (mm)")},
    {.name = "FrmH",
     .kind = ControlKind::Edit,
     .parent = "GroupBox1",
     .rect = {160, 51, 51, 21},
     .tabIndex = 8,
     .accessibleName = CALVORA_TEXT("window", "Autre format, L (mm)")},
    {.name = "FrmV",
     .kind = ControlKind::Edit,
     .parent = "GroupBox1",
     .rect = {240, 51, 51, 21},
     .tabIndex = 9,
     .accessibleName = CALVORA_TEXT("window", "Autre format, H (mm)")},
    {.name = "GroupBox2",
     .kind = ControlKind::Group,
     .rect = {330, 10, 341, 276},
     .caption = CALVORA_TEXT("window", " Données calculées ")},
    {.name = "Label5",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 25, 70, 13},
     .caption = CALVORA_TEXT("window", "Hyperfocale * :")},
    {.name = "Label13",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 55, 76, 13},
     .caption = CALVORA_TEXT("window", "Grandissement :")},
    {.name = "Label14",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 85, 67, 13},
     .caption = CALVORA_TEXT("window", "Champ Objet :")},
    {.name = "Label15",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {225, 85, 5, 13},
     .caption = CALVORA_TEXT("window", "x")},
    {.name = "Label6",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 115, 82, 13},
     .caption = CALVORA_TEXT("window", "Zone de netteté :")},
    {.name = "Label7",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {225, 115, 6, 13},
     .caption = CALVORA_TEXT("window", "à")},
    {.name = "Label8",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {19, 145, 108, 13},
     .caption = CALVORA_TEXT("window", "Profondeur de champ :")},
    {.name = "Label9",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 175, 100, 13},
     .caption = CALVORA_TEXT("window", "Cercle de confusion :")},
    {.name = "Label10",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 205, 143, 13},
     .caption = CALVORA_TEXT("window", "Focale équivalente en 24/36 :")},
    {.name = "Label11",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {20, 235, 143, 13},
     .caption = CALVORA_TEXT("window", "Vitesse min pour éviter le flou :")},
    {.name = "Label12",
     .kind = ControlKind::Label,
     .parent = "GroupBox2",
     .rect = {15, 255, 264, 13},
     .caption =
         CALVORA_TEXT("window", "* plan net le plus proche pour une mise au point à l'infini."),
     .tone = TextTone::HotLight},
    {.name = "DistMax",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {240, 111, 81, 21},
     .tabIndex = 10,
     .accessibleName = CALVORA_TEXT("window", "Zone de netteté, fin")},
    {.name = "HyperFoc",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 21, 81, 21},
     .tabIndex = 11,
     .accessibleName = CALVORA_TEXT("window", "Hyperfocale")},
    {.name = "DistMin",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 111, 81, 21},
     .tabIndex = 12,
     .accessibleName = CALVORA_TEXT("window", "Zone de netteté, début")},
    {.name = "Calvora",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 141, 81, 21},
     .tabIndex = 13,
     .accessibleName = CALVORA_TEXT("window", "Profondeur de champ")},
    {.name = "CercleConf",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 171, 81, 21},
     .tabIndex = 14,
     .accessibleName = CALVORA_TEXT("window", "Cercle de confusion")},
    {.name = "FocEquival",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {180, 201, 76, 21},
     .tabIndex = 15,
     .accessibleName = CALVORA_TEXT("window", "Focale équivalente en 24/36")},
    {.name = "VitesseMin",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {180, 231, 76, 21},
     .tabIndex = 16,
     .accessibleName = CALVORA_TEXT("window", "Vitesse min pour éviter le flou")},
    {.name = "Gr",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 51, 81, 21},
     .tabIndex = 17,
     .accessibleName = CALVORA_TEXT("window", "Grandissement")},
    {.name = "ChObjH",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {135, 81, 81, 21},
     .tabIndex = 18,
     .accessibleName = CALVORA_TEXT("window", "Champ objet, largeur")},
    {.name = "ChObjV",
     .kind = ControlKind::Result,
     .parent = "GroupBox2",
     .rect = {240, 81, 81, 21},
     .tabIndex = 19,
     .accessibleName = CALVORA_TEXT("window", "Champ objet, hauteur")},
    {.name = "Aide",
     .kind = ControlKind::Button,
     .rect = {10, 267, 75, 25},
     .caption = CALVORA_TEXT("window", "&Aide"),
     .tabIndex = 20,
     .glyph = ButtonGlyph::Help},
    {.name = "ValDef",
     .kind = ControlKind::Button,
     .rect = {100, 267, 121, 25},
     .caption = CALVORA_TEXT("window", "Valeurs par défaut"),
     .tabIndex = 21,
     .glyph = ButtonGlyph::Defaults},
};

// The row of the control named `name`, or -1. (An index, not a pointer: GCC's undefined
// behaviour sanitizer refuses pointer comparisons in constant expressions.)
constexpr int LaidOutIndex(std::string_view name) {
  for (std::size_t k = 0; k < std::size(kWindowLayout); ++k) {
    if (kWindowLayout[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// The control named `name`, which the table must hold (a compile error where it is constant).
constexpr const LaidOutControl& LaidOut(std::string_view name) {
  const int k = LaidOutIndex(name);
  if (k < 0) throw std::logic_error("no control of that name in the window layout");
  return kWindowLayout[static_cast<std::size_t>(k)];
}

// Every named button is a button of the designed window.
static_assert([] {
  for (const auto& button : kButtons) {
    if (LaidOut(button.name).kind != ControlKind::Button) return false;
  }
  return true;
}());

// The controls that take the focus by Tab, in that order.
std::vector<const LaidOutControl*> TabOrder();

// A list's entries or the radio group's options; nothing for another kind.
std::vector<std::string> StartingItems(const LaidOutControl& control);

}  // namespace calvora
