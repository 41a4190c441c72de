#include "gui/GuiTestApplication.h"

#include <QApplication>

namespace vimbel::test {

QApplication& guiTestApplication() {
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *application;
}

}  // namespace vimbel::test
