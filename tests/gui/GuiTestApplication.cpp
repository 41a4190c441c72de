/*
 * Builds the single offscreen QApplication the widget tests share, and types into a line edit as a
 * user does.
 */
#include "gui/GuiTestApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace vimbel::test {

QApplication& guiTestApplication() {
  // argc and argv are static because QApplication needs them valid for its whole life; the lambda
  // runs once, so every call returns the same application.
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    // The platform must be chosen before the application is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Preferences (the recent files) go to a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    return new QApplication(argc, argv);
  }();
  return *application;
}

void typeInto(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  // Typing leaves focus in the box, so editingFinished is emitted directly to run what the box
  // does on leaving.
  QMetaObject::invokeMethod(box, "editingFinished");
}

}  // namespace vimbel::test
