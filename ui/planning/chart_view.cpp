// Drawing the chart and folding its table of figures.
#include "ui/planning/chart_view.h"

#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "commands/chart_on_screen.h"
#include "commands/planning_words.h"
#include "ui/accessibility/accessible_factory.h"
#include "ui/planning/planning_texts.h"
#include "ui/planning/results_view.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

ChartView::ChartView(QWidget* parent)
    : QWidget(parent),
      picture_(new QSvgWidget(this)),
      fold_(new QPushButton(this)),
      values_(new ResultsView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Lets the keyboard reach the picture, so that its name and description can be read out.
  picture_->setFocusPolicy(Qt::TabFocus);
  MarkAsPicture(picture_);
  layout->addWidget(picture_, 0, Qt::AlignLeft);
  layout->addWidget(fold_, 0, Qt::AlignLeft);
  layout->addWidget(values_);
  // isVisible() also depends on the parents being shown, which holds when the user clicks the
  // button.
  connect(fold_, &QPushButton::clicked, this, [this] { showValues(!values_->isVisible()); });
  showValues(false);
  clear();
}

void ChartView::present(const std::string& picture, const ShownReport& figures,
                        const QString& caption) {
  // An unchanged SVG is not parsed again, but the caption, description and figures below are
  // renewed on each call. The comparison uses the command's own text, not the version
  // ChartOnScreen() returns.
  if (picture != shownPicture_) {
    shownPicture_ = picture;
    picture_->load(QByteArray::fromStdString(ChartOnScreen(picture)));
    // The default size belongs to the document just loaded, so this must follow load().
    picture_->setFixedSize(picture_->renderer()->defaultSize());
  }
  picture_->setAccessibleName(caption);
  picture_->setAccessibleDescription(FromUtf8(ChartDescription(figures, WindowLanguage())));
  picture_->show();
  fold_->show();
  values_->present(figures, FromUtf8(ChartValuesCaption(caption.toStdString(), WindowLanguage())));
}

void ChartView::clear() {
  // Without this, presenting the same SVG after a clear would skip the load and show an empty
  // picture. Whether the table is folded is left as the user set it.
  shownPicture_.clear();
  picture_->load(QByteArray());
  picture_->hide();
  fold_->hide();
  values_->clear();
}

void ChartView::showValues(bool shown) {
  values_->setVisible(shown);
  fold_->setText(Tr("planning", shown ? planning_texts::kHideValues : planning_texts::kShowValues));
}

}  // namespace calvora
