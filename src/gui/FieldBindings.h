#pragma once
// Ties an editor's controls to the fields of its logic: each binding can read
// its control into its field and show its field in the control. Number boxes
// that do not parse are refused when read: the user is told and the box gets
// its field's old value back. Every edit by the user is a change: a click or
// a choice at once, typing in a text box with each key (the keys typed into
// one box merge into one change), a number box when it is read and its
// value differs from the field's.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

namespace vimbel {
class Ui;
}

namespace vimbel::gui {

class FieldBindings {
 public:
  // changed: called on every change by the user, with its merge key.
  using Changed = std::function<void(const std::string& mergeKey)>;
  FieldBindings(Ui& ui, Changed changed);

  void text(QLineEdit* box, std::string& field);
  // accept, when given, may refuse a number that parsed (after telling the
  // user why); the box then shows the field's old value.
  void wholeNumber(QLineEdit* box, const std::string& label, int& field,
                   std::function<bool(int)> accept = {});
  void decimalNumber(QLineEdit* box, const std::string& label, float& field);
  void check(QAbstractButton* box, bool& field);
  // A list whose entry index is the field's value.
  void choice(QComboBox* list, std::function<int()> get, std::function<void(int)> set);

  // Any other control: how it is read into its field and shown from it.
  void custom(std::function<void()> read, std::function<void()> show);

  // Reads every control into its field (before a command that uses the
  // fields). False when a number box was refused; the focus goes to it.
  bool readAll();
  // Shows every field in its control.
  void showAll();

 private:
  struct Binding {
    std::function<bool()> read;  // false: the control was refused
    std::function<void()> show;
  };
  void add(Binding binding) { bindings_.push_back(std::move(binding)); }
  void addNumberBox(QLineEdit* box, std::function<bool()> read, std::function<void()> show);

  Ui& ui_;
  Changed changed_;
  // Counts the times the user left a text box, so that typing into the same
  // box again is a change of its own.
  int typingRuns_ = 0;
  std::vector<Binding> bindings_;
  bool reading_ = false;
};

// How a decimal field is written into its box ("0.25", "2").
QString decimalText(float value);

}  // namespace vimbel::gui
