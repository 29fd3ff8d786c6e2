// One control of the main window built from the designed layout.
#include "ui/laid_out_control.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "ui/accessibility/accessible_factory.h"
#include "ui/anchored_label.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/layout_scale.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

QRect Scaled(const LayoutScale& s, const DesignedRect& r) {
  return s.rect(r.left, r.top, r.width, r.height);
}

QStringList Items(const LaidOutControl& c) {
  QStringList items;
  for (const std::string& item : StartingItems(c)) items.append(Tr("window", item));
  return items;
}

Glyph GlyphOf(ButtonGlyph glyph) {
  switch (glyph) {
    case ButtonGlyph::Help:
      return Glyph::Help;
    case ButtonGlyph::Defaults:
      return Glyph::Defaults;
    case ButtonGlyph::Close:
    case ButtonGlyph::None:
      break;
  }
  return Glyph::Close;
}

// A label sizes itself to its caption, so its designed width is the one the font gives (where a
// letter's ink runs past its advance, "à" in some fonts, the label takes that in too); a label
// that names two edits keeps its designed width and places the names itself.
QLabel* MakeLabel(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  const bool anchored = !c.anchors[0].part.empty();
  QLabel* label = anchored ? new AnchoredLabel(parent) : new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(Tr("window", c.caption));
  if (anchored) {
    label->setGeometry(s(c.rect.left), s(c.rect.top), s(c.rect.width), TextHeight(parent->font()));
    for (const CaptionAnchor& a : c.anchors) {
      static_cast<AnchoredLabel*>(label)->anchor(Tr("window", a.part), s(a.right));
    }
  } else {
    const QFontMetrics metrics(label->font());
    const int width = std::max(metrics.horizontalAdvance(label->text()),
                               metrics.boundingRect(label->text()).right() + 1);
    label->setGeometry(s(c.rect.left), s(c.rect.top), width, metrics.height());
  }
  if (c.tone == TextTone::HotLight) PaintFootnote(label);
  return label;
}

ListBox* MakeList(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  auto* list = new ListBox(parent);
  list->addItems(Items(c));
  list->setMaxVisibleItems(c.dropDownCount);
  list->setItemIndex(c.index);
  if (!c.text.empty()) list->setEditText(FromUtf8(c.text));
  list->setGeometry(s.field(c.rect.left, c.rect.top, c.rect.width));
  return list;
}

EditBox* MakeEdit(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  auto* edit = new EditBox(parent);
  if (!c.text.empty()) edit->setText(FromUtf8(c.text));
  edit->setGeometry(s.field(c.rect.left, c.rect.top, c.rect.width));
  return edit;
}

// A result box: read-only, so its text can be selected and copied but not changed.
QLineEdit* MakeResult(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  auto* box = new QLineEdit;
  // Marked before it is anything else, so that no interface is made for it before.
  MarkAsResultBox(box);
  box->setParent(parent);
  box->setReadOnly(true);
  PaintResultBox(box, false);
  box->setGeometry(s.field(c.rect.left, c.rect.top, c.rect.width));
  return box;
}

RadioGroup* MakeRadioGroup(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  auto* group = new RadioGroup(Tr("window", c.caption), Items(c), c.columns, parent);
  group->setGeometry(Scaled(s, c.rect));
  group->setItemIndex(c.index);
  return group;
}

QWidget* MakeWidget(const LaidOutControl& c, QWidget* parent, const LayoutScale& s) {
  switch (c.kind) {
    case ControlKind::Button: {
      auto* button = new GlyphButton(Tr("window", c.caption), GlyphIcon(GlyphOf(c.glyph)), parent);
      button->setGeometry(Scaled(s, c.rect));
      return button;
    }
    case ControlKind::Group: {
      auto* group = new QGroupBox(Tr("window", c.caption), parent);
      group->setGeometry(Scaled(s, c.rect));
      return group;
    }
    case ControlKind::Label:
      return MakeLabel(c, parent, s);
    case ControlKind::List:
      return MakeList(c, parent, s);
    case ControlKind::Edit:
      return MakeEdit(c, parent, s);
    case ControlKind::Result:
      return MakeResult(c, parent, s);
    case ControlKind::RadioGroup:
      return MakeRadioGroup(c, parent, s);
  }
  return nullptr;
}

}  // namespace

QWidget* CreateLaidOut(const LaidOutControl& control, QWidget* parent, const LayoutScale& scale) {
  QWidget* widget = MakeWidget(control, parent, scale);
  widget->setObjectName(FromUtf8(control.name));
  // Only a departure from the default is applied: an explicit show would mark the widget as
  // shown on purpose.
  if (!control.enabled) widget->setEnabled(false);
  if (!control.visible) widget->setVisible(false);
  return widget;
}

}  // namespace calvora
