/*
 * Drives the export window on the offscreen platform against a small generated movie. It checks
 * three things: a chosen kind rewrites the target path, Export writes the files of that kind, and
 * a cancelled progress dialog leaves the folder as it was. Each test gets a fresh temporary folder
 * with a recording Ui and an export dialog bound to the movie path. The movie itself is written in
 * the constructor body, after every member exists, and only then is the window shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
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
    // A 32 by 24 movie whose background is green, with 40 shown frames, so the last PNG frame is
    // frame-0040.png.
    test::MovieWriter writer(32, 24, 10);
    writer.background(SwfColour(0, 128, 0));
    for (int frame = 0; frame < 40; ++frame) writer.showFrame();
    writer.writeFile(dir / "movie.swf");
    window.show();
  }

  // Finds the child of type Widget whose text equals the given one, mnemonic ampersand included.
  // On no match it records a non-fatal failure naming the text and returns null.
  template <typename Widget>
  Widget* control(const QString& text) {
    for (Widget* widget : window.findChildren<Widget*>()) {
      if (widget->text() == text) return widget;
    }
    ADD_FAILURE() << "no control " << text.toStdString();
    return nullptr;
  }
  QLineEdit& target() { return *window.findChild<QLineEdit*>(QStringLiteral("target")); }

  test::TempDir dir;
  test::RecordingUi ui;
  // The third value is a stem without extension: the first test sees the window show it as
  // banner.gif, so the window adds the extension of the chosen kind.
  exporting::ExportDialog dialog{{(dir / "movie.swf").string(), true, (dir / "banner").string()}, ui};
  ExportWindow window{dialog, nullptr};  // shown by the constructor, once the movie exists
};

TEST_F(ExportWindowTest, AKindChangesTheTargetAndExportWritesIt) {
  // Switching kind replaces the extension of what the target holds: banner.gif becomes
  // banner.webm, and a typed clip.mp4 becomes the folder name clip frames for PNG frames.
  EXPECT_EQ(target().text().toStdString(), (dir / "banner.gif").string());
  control<QRadioButton>("&Video (WebM or MP4)")->click();
  EXPECT_EQ(target().text().toStdString(), (dir / "banner.webm").string());
  target().setText(QString::fromStdString((dir / "clip.mp4").string()));
  control<QRadioButton>("&PNG frames, one file each")->click();
  EXPECT_EQ(target().text().toStdString(), (dir / "clip frames").string());

  QTest::mouseClick(control<QPushButton>("&Export"), Qt::LeftButton);
  // substr(1, 3) checks the three signature letters after a PNG's first byte; frame-0040 is the
  // last of the 40 frames.
  EXPECT_EQ(test::readFileBytes(dir / "clip frames" / "frame-0040.png").substr(1, 3), "PNG");
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{exporting::ExportDialog::completedText}));
}

TEST_F(ExportWindowTest, AnHtml5BannerTakesItsStopAndBackUpImageFromTheWindow) {
  EXPECT_FALSE(control<QCheckBox>("&Stop after")->isEnabled());
  control<QRadioButton>("&HTML5 banner (ZIP)")->click();
  EXPECT_EQ(target().text().toStdString(), (dir / "banner.zip").string());
  EXPECT_TRUE(control<QCheckBox>("&Stop after")->isEnabled());
  target().setText(QString::fromStdString((dir / "ad").string()));
  control<QCheckBox>("&Stop after")->setChecked(false);
  window.findChild<QComboBox*>()->setCurrentIndex(1);  // JPEG

  QTest::mouseClick(control<QPushButton>("&Export"), Qt::LeftButton);
  // With Stop after unchecked the banner script carries a stop value of 0, and the second image
  // lands beside the ad folder as ad.jpg, starting with the JPEG bytes FF D8.
  EXPECT_NE(test::readFileBytes(dir / "ad" / "movie.js").find("\"stop\":0"), std::string::npos);
  EXPECT_EQ(test::readFileBytes(dir / "ad.jpg").substr(0, 2), "\xFF\xD8");
}

TEST_F(ExportWindowTest, CancelInTheProgressDialogLeavesNoFile) {
  // A zero-delay timer only fires when an event loop runs, so it finds the progress dialog if the
  // export has shown one by then.
  QTimer::singleShot(0, &window, [this] {
    if (auto* progress = window.findChild<QProgressDialog*>()) progress->cancel();
  });
  QTest::mouseClick(control<QPushButton>("&Export"), Qt::LeftButton);
  // Only the movie: neither the GIF nor its temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  // A cancel is not reported through the Ui: no message of any kind is recorded.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vimbel::gui
