#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gui/GuiTestApplication.h"
#include "gui/export/ExportWindow.h"
#include "player/TestMovies.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::gui {
namespace {

namespace fs = std::filesystem;

class ExportWindowTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  ExportWindowTest() {
    test::MovieWriter writer(32, 24, 10);
    writer.background(SwfColor(0, 128, 0));
    for (int frame = 0; frame < 40; ++frame) writer.showFrame();
    writer.writeFile(dir / "movie.swf");
    window.show();
  }

  template <typename Widget>
  Widget* control(const QString& text) {
    for (Widget* widget : window.findChildren<Widget*>()) {
      if (widget->text() == text) return widget;
    }
    ADD_FAILURE() << "no control " << text.toStdString();
    return nullptr;
  }
  QLineEdit& target() { return *window.findChild<QLineEdit*>(); }

  test::TempDir dir;
  test::RecordingUi ui;
  exporting::ExportDialog dialog{{(dir / "movie.swf").string(), true, (dir / "banner").string()}, ui};
  ExportWindow window{dialog, nullptr};  // shown by the constructor, once the movie exists
};

TEST_F(ExportWindowTest, AKindChangesTheTargetAndExportWritesIt) {
  EXPECT_EQ(target().text().toStdString(), (dir / "banner.gif").string());
  control<QRadioButton>("&Video (WebM or MP4)")->click();
  EXPECT_EQ(target().text().toStdString(), (dir / "banner.webm").string());
  target().setText(QString::fromStdString((dir / "clip.mp4").string()));
  control<QRadioButton>("&PNG frames, one file each")->click();
  EXPECT_EQ(target().text().toStdString(), (dir / "clip frames").string());

  QTest::mouseClick(control<QPushButton>("&Export"), Qt::LeftButton);
  EXPECT_EQ(test::readFileBytes(dir / "clip frames" / "frame-0040.png").substr(1, 3), "PNG");
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{exporting::ExportDialog::completedText}));
}

TEST_F(ExportWindowTest, CancelInTheProgressDialogLeavesNoFile) {
  QTimer::singleShot(0, &window, [this] {
    if (auto* progress = window.findChild<QProgressDialog*>()) progress->cancel();
  });
  QTest::mouseClick(control<QPushButton>("&Export"), Qt::LeftButton);
  // Only the movie: neither the GIF nor its temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vimbel::gui
