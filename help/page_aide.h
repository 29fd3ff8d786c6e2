// TPageAide, the help window: the help document in an editable rich-text viewer above a panel
// with the rights notice. Created hidden once; FormCreate loads the document from the program's
// resources; ShowModal shows it over the main window until the user closes it, which only hides
// it, so that its place, scroll position, caret, selection and edits last until the program ends.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <optional>

#include "help/design/help_window.h"
#include "help/help_viewer.h"
#include "help/rtf/document.h"
#include "ui/qt_text.h"

namespace calvora {

class TPageAide : public QDialog {
  Q_OBJECT

 public:
  // `resourceName`: the document's resource, found whatever its case.
  explicit TPageAide(QWidget* parent = nullptr, QString resourceName = FromUtf8(kHelpResource));

  // Loads the document into InfoAide: ReadDocument, then ShowDocument.
  void FormCreate();

  // Reads and parses the document, for ShowDocument to put into InfoAide. Throws
  // std::runtime_error "Ressource <name> non trouvée" when the resource is missing (InfoAide
  // stays empty), or "Erreur au chargement du flux" when its data are neither rich text nor plain
  // text. The messages carry no full stop: the error box adds it.
  void ReadDocument();

  // Puts the document read by ReadDocument into InfoAide, once; does nothing after that or when
  // there is none. Building the text document is the costly part of the loading, so the program
  // does it after its main window's first frame, or here at the latest when the window is shown.
  void ShowDocument();

  // Shows the window modally: centred on the screen the first time, then where it was left.
  // Returns when the user closes it; the window that was active before is active again.
  void ShowModal();

  HelpViewer* const InfoAide;
  QLabel* const Auteur;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString resourceName_;
  std::optional<rtf::Document> unshownDocument_;  // read, not yet in InfoAide
  bool shownBefore_ = false;
};

}  // namespace calvora
