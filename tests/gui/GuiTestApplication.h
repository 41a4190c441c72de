#pragma once
// The one QApplication of the widget tests, on Qt's offscreen platform so
// that they run without a display.

class QApplication;
class QLineEdit;
class QString;

namespace vimbel::test {

QApplication& guiTestApplication();

// A base of test fixtures whose members are widgets: the application comes first.
struct WithGuiApplication {
  WithGuiApplication() { guiTestApplication(); }
};

// Types into a box and leaves it, as a user does.
void typeInto(QLineEdit* box, const QString& text);

}  // namespace vimbel::test
