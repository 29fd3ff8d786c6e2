// The help window's layout, loading and modal showing.
#include "help/page_aide.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "help/design/help_window.h"
#include "help/help_resource.h"
#include "help/rtf/load.h"
#include "help/text_document_builder.h"
#include "ui/controls/centre_on_screen.h"

namespace calvora {

TPageAide::TPageAide(QWidget* parent, QString resourceName)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      InfoAide(new HelpViewer(this)),
      Auteur(new QLabel(this)),
      resourceName_(std::move(resourceName)) {
  setObjectName(QStringLiteral("PageAide"));
  setWindowTitle(QCoreApplication::translate("help", std::string(kHelpTitle).c_str()));
  setFixedSize(kHelpClientWidth, kHelpClientHeight);
  // The desktop's own font, not the application's: the main window's designed font has no bold
  // face for the rights notice, and the help window is made after the first frame, when a second
  // font no longer delays the start.
  setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

  InfoAide->setObjectName(QStringLiteral("InfoAide"));

  Auteur->setObjectName(QStringLiteral("Auteur"));
  Auteur->setText(QCoreApplication::translate("help", std::string(kRightsNotice).c_str()));
  Auteur->setAlignment(Qt::AlignCenter);
  Auteur->setFixedHeight(kHelpPanelHeight);
  Auteur->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Auteur->setLineWidth(1);
  Auteur->setFocusPolicy(Qt::NoFocus);
  QFont bold = Auteur->font();
  bold.setBold(true);
  Auteur->setFont(bold);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(InfoAide);
  layout->addWidget(Auteur);
}

void TPageAide::FormCreate() {
  ReadDocument();
  ShowDocument();
}

void TPageAide::ReadDocument() {
  const QByteArray bytes = ReadDataResource(resourceName_);
  std::optional<rtf::Document> document = rtf::LoadDocument(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!document) {
    throw std::runtime_error(
        QCoreApplication::translate("errors", std::string(kUnreadableDocument).c_str())
            .toStdString());
  }
  unshownDocument_ = std::move(document);
}

void TPageAide::ShowDocument() {
  if (!unshownDocument_) return;
  FillTextDocument(*unshownDocument_, *InfoAide->document());
  InfoAide->makeDocumentReadable();
  InfoAide->moveCursor(QTextCursor::Start);
  unshownDocument_.reset();
}

void TPageAide::ShowModal() {
  ShowDocument();
  const QPointer<QWidget> previous = QApplication::activeWindow();
  if (!shownBefore_) {
    CentreOnScreen(*this, parentWidget() != nullptr ? parentWidget()->screen() : screen());
  }
  shownBefore_ = true;
  exec();
  if (previous) previous->activateWindow();
}

void TPageAide::keyPressEvent(QKeyEvent* event) {
  // The window has no buttons: only its frame closes it, never Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TPageAide::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  InfoAide->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace calvora
