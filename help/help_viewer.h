// The help window's rich-text viewer: an editable text view on the tooltip background, named
// "Aide" for screen readers, that hides its selection while it does not have the focus, and
// shows it again on return. Its text, the document's own colours included, stays readable on
// that background whatever the desktop's theme.
#pragma once

#include <QTextCursor>
#include <QTextEdit>

namespace calvora {

class HelpViewer : public QTextEdit {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Gives the document's coloured text a colour readable on the viewer's background, as close
  // to its own as that allows; to be called once the document is loaded.
  void makeDocumentReadable();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The tooltip's background with the tooltip's text, from the same palette group.
  void paintTheme();
  // Sets the cursor without letting the view scroll to it.
  void putCursor(const QTextCursor& cursor);

  QTextCursor hiddenSelection_;  // the selection taken away at focus loss
};

}  // namespace calvora
