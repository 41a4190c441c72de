/*
 * Keeps one read and show pair for each bound control; readAll and showAll go through them in the
 * order the controls were bound. Qt signal connections report user edits through changed_, and
 * only typing in text boxes carries a merge key. Number boxes are also read on editingFinished,
 * guarded by reading_ against re-entry.
 */
#include "gui/FieldBindings.h"

#include "editors/NumberBoxes.h"

namespace vimbel::gui {

// Seven significant digits in 'g' form: 0.25f gives "0.25", 2.0f gives "2" and 1e-8f gives
// "1e-08".
QString decimalText(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

FieldBindings::FieldBindings(Ui& ui, Changed changed) : ui_(ui), changed_(std::move(changed)) {}

void FieldBindings::text(QLineEdit* box, std::string& field) {
  QObject::connect(box, &QLineEdit::textEdited, box, [this, box] {
    // The key joins the box's accessible name and the count of finished edits, for example "typing
    // Title 3". Keys typed during one visit to the box share a key, and the next visit gets a new
    // one.
    changed_("typing " + box->accessibleName().toStdString() + " " + std::to_string(typingRuns_));
  });
  QObject::connect(box, &QLineEdit::editingFinished, box, [this] { ++typingRuns_; });
  add({[box, &field] {
         field = box->text().toStdString();
         return true;
       },
       [box, &field] { box->setText(QString::fromStdString(field)); }});
}

void FieldBindings::wholeNumber(QLineEdit* box, const std::string& label, int& field,
                                std::function<bool(int)> accept) {
  const auto show = [box, &field] { box->setText(QString::number(field)); };
  addNumberBox(box, [this, box, label, &field, show, accept] {
    int value = field;
    // Parsing starts from a copy of the field. A parse failure, or a refusal by accept, puts the
    // field's value back in the box and leaves the field untouched.
    if (!readWholeNumberBox(box->text().toStdString(), label, value, ui_) || (accept && !accept(value))) {
      show();
      return false;
    }
    // Only a value that differs from the field's calls changed_ (with an empty merge key), so
    // reading an unchanged box reports nothing.
    if (value != field) {
      field = value;
      changed_({});
    }
    return true;
  }, show);
}

void FieldBindings::decimalNumber(QLineEdit* box, const std::string& label, float& field) {
  const auto show = [box, &field] { box->setText(decimalText(field)); };
  addNumberBox(box, [this, box, label, &field, show] {
    // A box still showing its field is left alone: seven digits may not give
    // the same float back, and nothing was edited.
    if (box->text() == decimalText(field)) return true;
    const float before = field;
    // The field is compared with its earlier value, so text that parses to the same float is not
    // reported as a change.
    if (readDecimalNumberBox(box->text().toStdString(), label, field, ui_)) {
      if (field != before) changed_({});
      return true;
    }
    show();
    return false;
  }, show);
}

// A number box is also read when the user leaves it, so a refusal comes at
// once. The message box takes the focus from the box, which must not read it again.
void FieldBindings::addNumberBox(QLineEdit* box, std::function<bool()> read, std::function<void()> show) {
  QObject::connect(box, &QLineEdit::editingFinished, box, [this, read] {
    if (reading_) return;
    reading_ = true;
    read();
    reading_ = false;
  });
  add({[box, read] {
         if (read()) return true;
         box->setFocus();
         return false;
       },
       std::move(show)});
}

void FieldBindings::check(QAbstractButton* box, bool& field) {
  QObject::connect(box, &QAbstractButton::clicked, box, [this] { changed_({}); });
  add({[box, &field] {
         field = box->isChecked();
         return true;
       },
       [box, &field] { box->setChecked(field); }});
}

void FieldBindings::choice(QComboBox* list, std::function<int()> get, std::function<void(int)> set) {
  QObject::connect(list, &QComboBox::activated, list, [this] { changed_({}); });
  add({[list, set] {
         // An index of -1 (an empty list or no selection) leaves the field as it was.
         if (list->currentIndex() >= 0) set(list->currentIndex());
         return true;
       },
       [list, get] { list->setCurrentIndex(get()); }});
}

void FieldBindings::custom(std::function<void()> read, std::function<void()> show) {
  add({[read = std::move(read)] {
         read();
         return true;
       },
       std::move(show)});
}

bool FieldBindings::readAll() {
  bool all = true;
  // read() is called on the left of &&, so every binding is read even after a refusal; with the
  // operands swapped, reading would stop at the first refused box.
  for (const Binding& binding : bindings_) all = binding.read() && all;
  return all;
}

void FieldBindings::showAll() {
  for (const Binding& binding : bindings_) binding.show();
}

}  // namespace vimbel::gui
