// The main window's controls built from the designed layout (window_model/window_layout.h), scaled
// to the font, then bound to the members that name them, put in tab order and given the focus.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/laid_out_control.h"
#include "ui/layout_scale.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {

// Builds the window's widgets from the layout table, then finds them again by object name for the
// members, the tab order and the starting focus. buildLayout has to run first, since the other
// steps look up what it created. A lookup that finds no widget of that name and type throws, so a
// mismatch between table and members shows at construction and not as a null pointer later.
template <typename T>
T* BaseWindow::laidOut(std::string_view name) const {
  T* widget = findChild<T*>(FromUtf8(name));
  if (widget == nullptr) throw std::logic_error("the window has no control " + std::string(name));
  return widget;
}

void BaseWindow::buildLayout(const QFont& font) {
  setFont(font);
  MakeTextsReadable(this);
  const LayoutScale s(LayoutTextHeight(font));
  setWindowTitle(Tr("window", kWindowCaption));
  setFixedSize(s(kWindowWidth), s(kWindowHeight));
  for (const LaidOutControl& control : kWindowLayout) {
    // A parent is looked up among the widgets already created, so in the table it must stand
    // before its children.
    QWidget* parent = control.parent.empty() ? this : laidOut<QWidget>(control.parent);
    CreateLaidOut(control, parent, s);
  }
}

// Each member holds the control of its own name.
void BaseWindow::bindControls() {
// The member's name serves as the lookup key and its pointer type as the widget type: BIND(Format)
// becomes Format = laidOut<ListBox>("Format"). Renaming a member therefore requires the same name
// in the layout.
#define BIND(member) member = laidOut<std::remove_pointer_t<decltype(member)>>(#member)
  BIND(BitBtn2);
  BIND(GroupBox1);
  BIND(Label1);
  BIND(Format);
  BIND(Label2);
  BIND(Focale);
  BIND(Label3);
  BIND(Ouverture);
  BIND(Label4);
  BIND(Distance);
  BIND(GroupBox2);
  BIND(Label5);
  BIND(DistMax);
  BIND(Label6);
  BIND(HyperFoc);
  BIND(Label7);
  BIND(DistMin);
  BIND(Label8);
  BIND(Calvora);
  BIND(Label9);
  BIND(CercleConf);
  BIND(Label10);
  BIND(FocEquival);
  BIND(Label11);
  BIND(Label12);
  BIND(VitesseMin);
  BIND(Aide);
  BIND(CalculCoC);
  BIND(CConf);
  BIND(FocDiff);
  BIND(AutreFoc);
  BIND(ValDef);
  BIND(Label13);
  BIND(Gr);
  BIND(Label14);
  BIND(ChObjH);
  BIND(ChObjV);
  BIND(Label15);
  BIND(FrmH);
  BIND(FrmV);
  BIND(FrmDiff);
#undef BIND
}

void BaseWindow::orderTabsAndFocus() {
  const std::vector<const LaidOutControl*> order = TabOrder();
  // Links each control to its predecessor, starting at 1: three controls give the pairs 0-1 and
  // 1-2, while an empty or single-entry order links nothing.
  for (std::size_t k = 1; k < order.size(); ++k) {
    setTabOrder(laidOut<QWidget>(order[k - 1]->name), laidOut<QWidget>(order[k]->name));
  }
  laidOut<QWidget>(kStartingFocus)->setFocus();
}

}  // namespace calvora
