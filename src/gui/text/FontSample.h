#pragma once
// The Text editor's font sample: the first line of the text in the chosen
// face, 48 pixels high, bold and italic as pressed, in the fill colour.

#include <QWidget>

namespace vimbel {
struct TextDialogFields;
}

namespace vimbel::gui {

class FontSample : public QWidget {
 public:
  explicit FontSample(const TextDialogFields& fields, QWidget* parent = nullptr);

  QSize sizeHint() const override { return QSize(420, 64); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TextDialogFields& fields_;
};

}  // namespace vimbel::gui
