// The help viewer's look and its selection that hides without the focus.
#include "help/help_viewer.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>

#include "look/contrast.h"
#include "look/theme_change.h"

namespace calvora {

// Shows rich text on the tooltip colours of the application palette and keeps coloured text
// legible there, while the selection is visible only with the focus. Theme colours go into the
// widget's palette through paintTheme, and makeDocumentReadable measures each coloured fragment
// against that palette. The two focus handlers pass the selection through hiddenSelection_: focus
// loss stores it, focus return puts it back and empties the field.
HelpViewer::HelpViewer(QWidget* parent) : QTextEdit(parent) {
  setAccessibleName(QStringLiteral("Aide"));
  paintTheme();
  // A theme chosen while the program runs: its colours are taken again.
  OnPaletteChange(this, [this] {
    // The palette must be set first, because makeDocumentReadable takes its background from it.
    paintTheme();
    makeDocumentReadable();
  });
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setReadOnly(false);
}

void HelpViewer::paintTheme() {
  // Read from the application, not from this widget, whose palette already holds the colours of
  // the previous call.
  const QPalette theme = QApplication::palette();
  QPalette colours = theme;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor ground = theme.color(group, QPalette::ToolTipBase);
    colours.setColor(group, QPalette::Base, ground);
    colours.setColor(group, QPalette::Text,
                     ReadableOn(ground, theme.color(group, QPalette::ToolTipText)));
  }
  setPalette(colours);
}

void HelpViewer::makeDocumentReadable() {
  const QColor ground = palette().color(QPalette::Base);
  struct Recolour {
    int from;
    int to;
    QTextCharFormat format;
  };
  // Collected first: changing a format merges and splits the fragments being walked.
  QList<Recolour> changes;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      // Text without a colour of its own is drawn in the palette's Text colour, which paintTheme
      // has already made readable.
      if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
      const QColor colour = format.foreground().color();
      const QColor readable = ReadableOn(ground, colour);
      if (readable == colour) continue;
      format.setForeground(readable);
      changes.append({fragment.position(), fragment.position() + fragment.length(), format});
    }
  }
  if (changes.isEmpty()) return;
  // A change of colours is no edit of the user's: it stays off the undo history.
  const bool undo = document()->isUndoRedoEnabled();
  document()->setUndoRedoEnabled(false);
  QTextCursor cursor(document());
  for (const Recolour& change : changes) {
    cursor.setPosition(change.from);
    cursor.setPosition(change.to, QTextCursor::KeepAnchor);
    // The stored positions stay valid through the loop, since a format change moves no characters.
    cursor.setCharFormat(change.format);
  }
  document()->setUndoRedoEnabled(undo);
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
  // Drops the anchor only; the caret stays where the selection ended.
  bare.clearSelection();
  putCursor(bare);
}

void HelpViewer::putCursor(const QTextCursor& cursor) {
  // Both values are read before setTextCursor, which scrolls to make the caret visible.
  const int vertical = verticalScrollBar()->value();
  const int horizontal = horizontalScrollBar()->value();
  setTextCursor(cursor);
  verticalScrollBar()->setValue(vertical);
  horizontalScrollBar()->setValue(horizontal);
}

}  // namespace calvora
