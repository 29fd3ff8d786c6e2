// The help viewer's look and its selection that hides without the focus.
#include "help/help_viewer.h"

#include <QPalette>
#include <QScrollBar>

namespace calvora {

HelpViewer::HelpViewer(QWidget* parent) : QTextEdit(parent) {
  QPalette colours = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, colours.color(group, QPalette::ToolTipBase));
  }
  setPalette(colours);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setReadOnly(false);
}

void HelpViewer::focusInEvent(QFocusEvent* event) {
  if (!hiddenSelection_.isNull()) {
    putCursor(hiddenSelection_);
    hiddenSelection_ = QTextCursor();
  }
  QTextEdit::focusInEvent(event);
}

void HelpViewer::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  const QTextCursor current = textCursor();
  if (!current.hasSelection()) return;
  hiddenSelection_ = current;
  QTextCursor bare = current;
  bare.clearSelection();
  putCursor(bare);
}

void HelpViewer::putCursor(const QTextCursor& cursor) {
  const int vertical = verticalScrollBar()->value();
  const int horizontal = horizontalScrollBar()->value();
  setTextCursor(cursor);
  verticalScrollBar()->setValue(vertical);
  horizontalScrollBar()->setValue(horizontal);
}

}  // namespace calvora
