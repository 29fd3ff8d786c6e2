// A label whose caption is laid out in parts, each later part ending at a given place. The
// other-format label uses it to name two edit boxes from one caption, "L =" just left of the
// first and "H =" just left of the second, in whatever font the window has.
#pragma once

#include <QLabel>
#include <QList>
#include <utility>

namespace calvora {

class AnchoredLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // `part`, found in the caption, ends `right` pixels from the label's left edge; the caption
  // before the first anchored part starts at the left edge. Anchors go left to right.
  void anchor(const QString& part, int right);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<std::pair<QString, int>> anchors_;
};

}  // namespace calvora
