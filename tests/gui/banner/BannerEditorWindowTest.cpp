/*
 * Drives the banner editor window through its widgets as a user would, then checks both the
 * widgets and the model behind them. The fixture launches the banner editor, and its helpers reach
 * into that window. Tabs are indexed from zero while screens are numbered from one, so screen n
 * lives in tab n-1. Answers for colour, open and save pickers are queued on ui before the click
 * that asks for them. Modal dialogs are handled by a zero-delay timer set before the call that
 * opens them, because that call does not return until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include "editors/banner/BannerTextEffects.h"
#include "gui/ColourSwatch.h"
#include "gui/EditorWindowFixture.h"
#include "gui/PictureButton.h"
#include "gui/banner/BannerEditorWindow.h"
#include "gui/banner/TextPropertiesWindow.h"
#include "model/Kinds.h"

namespace vimbel::gui {
namespace {

class BannerEditorWindowTest : public test::EditorWindowFixture {
 protected:
  BannerEditorWindowTest() : EditorWindowFixture(EditorKind::banner) {}

  // Assumes the launcher's current editor is the banner window, since the static_cast does no
  // check; it needs the fixture's banner kind and an open editor.
  BannerEditorWindow& window() { return *static_cast<BannerEditorWindow*>(launcher.editor()); }
  const BannerDialog& fields() { return window().bannerEditor().fields; }

  // QComboBox::setCurrentIndex alone does not emit activated, which Qt sends only for user
  // choices, so the signal is emitted by hand to make the window react as if the user had picked
  // the entry.
  void chooseFromList(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // A File menu command, as the user chooses it.
  void menuCommand(const QString& text) {
    // Triggers the first action whose text matches exactly, ampersand mnemonics included, as in
    // "Save &As ...". If no action matches, the test fails instead of silently doing nothing.
    for (QAction* action : window().findChildren<QAction*>())
      if (action->text() == text) return action->trigger();
    FAIL() << "no menu command " << text.toStdString();
  }

  QCheckBox* activeBox(int screen) {
    // Takes the first check box found under the screen's tab page.
    return window().tabs().widget(screen - 1)->findChild<QCheckBox*>();
  }

  // Runs then, once the modal dialog that the next call opens is up.
  template <typename Dialog>
  void whenDialogOpens(std::function<void(Dialog&)> then) {
    // A zero-delay timer fires only when the event loop runs again, which happens inside the modal
    // dialog's own loop, so then runs while the dialog is up. The lambda copies then because this
    // call returns before the timer fires.
    QTimer::singleShot(0, [then] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      then(*dialog);
    });
  }
};

TEST_F(BannerEditorWindowTest, OpensOnScreenOneWithOnlyItActive) {
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Banner Ad Vimbel");
  ASSERT_EQ(window().tabs().count(), 5);
  EXPECT_EQ(window().tabs().currentIndex(), 0);
  EXPECT_TRUE(activeBox(1)->isChecked());
  // Screen 1 is forced active: its box is checked and disabled, while screen 2 starts off.
  EXPECT_FALSE(activeBox(1)->isEnabled());
  EXPECT_FALSE(activeBox(2)->isChecked());
  EXPECT_EQ(window().screen(1).text->text(), "Enter text here");
  EXPECT_EQ(window().box("Width")->text(), "468");
  EXPECT_FALSE(model.movieModified);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BannerEditorWindowTest, SwitchingScreensShowsEachScreensOwnFields) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    window().tabs().setCurrentIndex(screen - 1);
    // Screens after the first start inactive, so they are switched on before their fields are set.
    if (screen > 1) QTest::mouseClick(activeBox(screen), Qt::LeftButton);
    // Each screen gets values of its own, so a screen that showed another's fields would fail
    // below. For example, screen 3 takes effect 5, transition 3 and a wait of 3.
    chooseFromList(window().screen(screen).textEffect, screen + 2);
    chooseFromList(window().screen(screen).transition, screen);
    test::typeInto(window().box(screen, "Wait Before Text Effect"), QString::number(screen));
  }
  // Visiting the tabs out of order checks that each switch loads the chosen screen's fields and
  // not a neighbour's.
  for (int screen : {3, 1, 5, 2, 4}) {
    SCOPED_TRACE(screen);
    window().tabs().setCurrentIndex(screen - 1);
    EXPECT_EQ(fields().currentScreen, screen);
    EXPECT_TRUE(window().tabs().widget(screen - 1)->isVisible());
    EXPECT_TRUE(activeBox(screen)->isChecked());
    EXPECT_EQ(window().screen(screen).textEffect->currentIndex(), screen + 2);
    EXPECT_EQ(window().screen(screen).transition->currentIndex(), screen);
    EXPECT_EQ(window().box(screen, "Wait Before Text Effect")->text(), QString::number(screen));
    // Stationary timing plus the wait: the total follows the box.
    EXPECT_FLOAT_EQ(fields().screen(screen).wait, static_cast<float>(screen));
    EXPECT_EQ(window().screen(screen).total->text(), decimalText(fields().screen(screen).total));
  }
  EXPECT_TRUE(model.movieModified);
}

TEST_F(BannerEditorWindowTest, DelayBoxShowsOnlyForEffectsThatBreakTheTextApart) {
  // Indexes into bannerTextEffectNames; every other effect must hide the delay box.
  const std::set<int> breakApart = {2, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int effect = 0; effect < static_cast<int>(bannerTextEffectNames.size()); ++effect) {
    SCOPED_TRACE(bannerTextEffectNames[effect]);
    chooseFromList(window().screen(1).textEffect, effect);
    EXPECT_EQ(window().screen(1).delay->isVisible(), breakApart.contains(effect));
  }
  // Each screen's box follows its own effect.
  chooseFromList(window().screen(1).textEffect, 7);
  // Screen 2 keeps its starting effect, which is not in the set, so its box stays hidden while
  // screen 1's is shown.
  window().tabs().setCurrentIndex(1);
  EXPECT_FALSE(window().screen(2).delay->isVisible());
  window().tabs().setCurrentIndex(0);
  EXPECT_TRUE(window().screen(1).delay->isVisible());
}

TEST_F(BannerEditorWindowTest, AColourClickChangesTheSceneAtOnce) {
  window().tabs().setCurrentIndex(2);
  // Queued answer for the colour picker that the swatch click opens.
  ui.colourResults.push_back(RgbColour{10, 20, 30});
  QTest::mouseClick(window().screen(3).colour, Qt::LeftButton);
  // The colour goes straight into screen 3's scene record, with no save needed.
  const SceneRecord* scene = model.findScene("Banner Vimbel Scene 3");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ((RgbColour{scene->backgroundRed, scene->backgroundGreen, scene->backgroundBlue}), (RgbColour{10, 20, 30}));
  const SceneRecord* first = model.findScene("Banner Vimbel Scene 1");
  // Scene 1 keeps its black background.
  EXPECT_EQ((RgbColour{first->backgroundRed, first->backgroundGreen, first->backgroundBlue}), (RgbColour{0, 0, 0}));
  EXPECT_TRUE(model.movieModified);
  // Back on screen 3 the swatch shows its scene's colour again.
  window().tabs().setCurrentIndex(0);
  window().tabs().setCurrentIndex(2);
  EXPECT_EQ(fields().screenColour, (RgbColour{10, 20, 30}));
}

TEST_F(BannerEditorWindowTest, AnImageHidesTheScreenColourAndBlanksShowIt) {
  // A name of blanks only counts as no image, so the colour swatch stays visible.
  test::typeInto(window().screen(1).image, "   ");
  EXPECT_TRUE(window().screen(1).colour->isVisible());
  test::typeInto(window().screen(1).image, "slide1.jpg");
  EXPECT_FALSE(window().screen(1).colour->isVisible());
  EXPECT_FALSE(window().screen(1).colourLabel->isVisible());
}

TEST_F(BannerEditorWindowTest, TheTextButtonEditsTheScreensTextObject) {
  window().tabs().setCurrentIndex(1);
  // Set before the click, since the click does not return until the dialog closes.
  whenDialogOpens<TextPropertiesWindow>([](TextPropertiesWindow& dialog) {
    dialog.textBox().selectAll();
    // Trailing blanks are typed so the checks below show they are trimmed before the text reaches
    // the fields, the label and the object.
    QTest::keyClicks(&dialog.textBox(), "Sale today  ");
    dialog.ok();
  });
  QTest::mouseClick(window().screen(2).textButton, Qt::LeftButton);
  EXPECT_EQ(fields().screen(2).text, "Sale today");
  EXPECT_EQ(window().screen(2).text->text(), "Sale today");
  // Screen 2's text is stored in the first look of the object named for screen 2.
  EXPECT_EQ(model.findObject("Banner Vimbel Object 2")->looks[0].text, "Sale today");
  EXPECT_EQ(fields().screen(1).text, "Enter text here");

  // Cancelling the dialog, here opened through editText directly, leaves the last accepted text in
  // place.
  whenDialogOpens<TextPropertiesWindow>([](TextPropertiesWindow& dialog) {
    QTest::keyClicks(&dialog.textBox(), "gone");
    dialog.reject();
  });
  window().editText(2);
  EXPECT_EQ(fields().screen(2).text, "Sale today");
}

TEST_F(BannerEditorWindowTest, EditPathOpensThePathEditorTheEffectCallsFor) {
  // Each effect index is paired with the title that the opened dialog must carry.
  for (auto [effect, title] : {std::pair{12, "Straight Path Effect"}, {13, "Curved Path Effect"}, {0, "Stationary Effect"}}) {
    chooseFromList(window().screen(1).textEffect, effect);
    QString shown;
    // shown is captured by reference; it stays valid because the timer fires inside editPath,
    // before this loop turn ends. Closing the dialog lets editPath return.
    QTimer::singleShot(0, [&shown] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      shown = dialog->windowTitle();
      dialog->close();
    });
    window().editPath(1);
    EXPECT_EQ(shown, title);
  }
}

// Screens 2 and 4 show a picture, the others a colour of their own.
std::string pictureOf(int screen) {
  return std::string(VIMBEL_SOURCE_DIR) + "/data/Resources/Tavro Movies/slide" + std::to_string(screen) + ".jpg";
}
// Gives each odd screen a distinct colour with channels within 0 to 255. For example, screen 1 is
// {40, 170, 90}, screen 3 is {120, 110, 90} and screen 5 is {200, 50, 90}.
RgbColour colourOf(int screen) { return {40 * screen, 200 - 30 * screen, 90}; }

TEST_F(BannerEditorWindowTest, SaveNewAndOpenOfFiveScreensShowTheSameFields) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    window().tabs().setCurrentIndex(screen - 1);
    if (screen > 1) QTest::mouseClick(activeBox(screen), Qt::LeftButton);
    // Even screens take a picture and odd screens a colour, so the saved file must carry both
    // kinds.
    if (screen % 2 == 0) {
      ui.openResults.push_back(pictureOf(screen));
      QTest::mouseClick(window().screen(screen).imageButton, Qt::LeftButton);
    } else {
      ui.colourResults.push_back(colourOf(screen));
      QTest::mouseClick(window().screen(screen).colour, Qt::LeftButton);
    }
    whenDialogOpens<TextPropertiesWindow>([screen](TextPropertiesWindow& dialog) {
      dialog.textBox().setPlainText(QStringLiteral("Screen %1").arg(screen));
      dialog.ok();
    });
    QTest::mouseClick(window().screen(screen).textButton, Qt::LeftButton);
    // Effects 7 to 11 and transitions 5 to 9 across the five screens differ from the defaults, so
    // the reopened values prove they were read back.
    chooseFromList(window().screen(screen).textEffect, screen + 6);
    chooseFromList(window().screen(screen).transition, screen + 4);
    test::typeInto(window().box(screen, "Transition Duration"), "0.5");
    test::typeInto(window().box(screen, "Hold After Text Effect"), QString::number(screen));
    test::typeInto(window().box(screen, "URL"), QStringLiteral("http://example.com/%1").arg(screen));
  }
  test::typeInto(window().box("Frames per second"), "12");
  const std::string path = (folder / "five.tv2").string();
  // Queued answer for the save picker that Save As opens.
  ui.saveResults.push_back(path);
  menuCommand("Save &As ...");
  EXPECT_EQ(window().windowTitle(), "Banner Ad Vimbel - five.tv2");
  // Copied before New, so totals can still be compared after Open.
  const BannerDialog saved = fields();

  // New resets to defaults that the later Open must overwrite: screen 4 off and 10 frames per
  // second.
  menuCommand("&New");
  EXPECT_EQ(window().windowTitle(), "Banner Ad Vimbel");
  EXPECT_FALSE(activeBox(4)->isChecked());
  EXPECT_EQ(window().box("Frames per second")->text(), "10");

  ui.openResults.push_back(path);
  menuCommand("&Open ...");
  EXPECT_EQ(window().windowTitle(), "Banner Ad Vimbel - five.tv2");
  EXPECT_EQ(window().tabs().currentIndex(), 0);
  EXPECT_EQ(window().box("Frames per second")->text(), "12");
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    SCOPED_TRACE(screen);
    window().tabs().setCurrentIndex(screen - 1);
    EXPECT_TRUE(activeBox(screen)->isChecked());
    EXPECT_EQ(window().screen(screen).text->text(), QStringLiteral("Screen %1").arg(screen));
    if (screen % 2 == 0) {
      EXPECT_EQ(window().screen(screen).image->text().toStdString(), pictureOf(screen));
      EXPECT_FALSE(window().screen(screen).colour->isVisible());
    } else {
      // Colour screens store no picture name.
      EXPECT_TRUE(window().screen(screen).image->text().isEmpty());
      EXPECT_EQ(fields().screenColour, colourOf(screen));
    }
    EXPECT_EQ(window().screen(screen).textEffect->currentIndex(), screen + 6);
    EXPECT_EQ(window().screen(screen).transition->currentIndex(), screen + 4);
    EXPECT_EQ(window().box(screen, "Transition Duration")->text(), "0.5");
    EXPECT_EQ(window().box(screen, "Hold After Text Effect")->text(), QString::number(screen));
    EXPECT_EQ(window().box(screen, "URL")->text(), QStringLiteral("http://example.com/%1").arg(screen));
    EXPECT_EQ(window().screen(screen).total->text(), decimalText(saved.screen(screen).total));
  }

  // The file given on the command line opens in the Banner editor.
  ASSERT_TRUE(window().close());
  // Opening the path through the launcher must choose the banner editor by itself.
  launcher.openMovieFile(path);
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Banner Ad Vimbel - five.tv2");
  EXPECT_TRUE(activeBox(5)->isChecked());
  EXPECT_TRUE(ui.texts("error").empty());
}

}  // namespace
}  // namespace vimbel::gui
