// The help window's rich-text viewer: an editable text view on the tooltip background that
// hides its selection while it does not have the focus, and shows it again on return.
#pragma once

#include <QTextCursor>
#include <QTextEdit>

namespace calvora {

class HelpViewer : public QTextEdit {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Sets the cursor without letting the view scroll to it.
  void putCursor(const QTextCursor& cursor);

  QTextCursor hiddenSelection_;  // the selection taken away at focus loss
};

}  // namespace calvora
