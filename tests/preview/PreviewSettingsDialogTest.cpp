/*
 * Checks that the preview settings dialog shows the default preview name and the configured
 * folder. It also checks that each choice writes its setting and marks the movie changed at once.
 * A browser choice also rewrites bin/tavro.ini under the install folder.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "model/Model.h"
#include "preview/PreviewSettingsDialog.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(PreviewSettingsDialog, ClicksTakeEffectAtOnceAndTheBrowserIsKept) {
  test::TempDir install;
  std::filesystem::create_directory(install / "bin");
  test::writeFileBytes(install / "bin" / "tavro.ini", "[BROWSER] Netscape");
  Model model;
  Settings settings;
  settings.installDirectory = install.path().string();
  settings.previewFolder = settings.installDirectory;
  PreviewSettingsDialog dialog(model, settings);
  EXPECT_EQ(dialog.previewName(), "Preview1.swf");
  EXPECT_EQ(dialog.previewFolder(), install.path().string());

  dialog.chooseBrowser(1);
  EXPECT_EQ(settings.browserChoice, 1);
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(test::readFileBytes(install / "bin" / "tavro.ini"), "[BROWSER] Internet Explorer");

  // Cleared so that the next expectation is proven by the autosave choice alone.
  model.movieModified = false;
  dialog.chooseAutosave(0);
  EXPECT_EQ(settings.autosave, 0);
  EXPECT_TRUE(model.movieModified);
}

}  // namespace
}  // namespace vimbel
