#pragma once
// The editors' Export dialog without its widgets: the fields its controls
// show, and what Browse and Export do with them. It exports the movie that
// the editor compiled for it, as the project's player draws it.

#include <optional>
#include <string>

#include "export/ExportMovie.h"
#include "export/ExportSource.h"
#include "platform/Ui.h"

namespace vimbel::exporting {

struct ExportFields {
  ExportKind kind = ExportKind::gif;
  std::string target;          // the folder of PNG frames, the GIF or video file, the banner's ZIP file
  bool sharedPalette = false;  // GIF: one palette for every frame
  // HTML5 banner: stop for good after bannerSeconds (else play as the movie's
  // loop setting says), and a still back-up image of one frame beside it.
  bool bannerStops = true;
  int bannerSeconds = 30;
  bool backupImage = true;
  int backupFrame = 1;
  BackupFormat backupFormat = BackupFormat::png;
};

class ExportDialog {
 public:
  ExportDialog(ExportSource source, Ui& ui);

  // What the controls show; the widgets read and write these directly.
  ExportFields fields;

  // A kind's radio button: the target becomes the suggested one of that kind,
  // or, for the two file kinds, keeps its name with the kind's extension.
  void chooseKind(ExportKind kind);
  // The Browse button: a folder for PNG frames, a file otherwise.
  void browse();
  // The Export button. The outcome is told to the user (nothing for a
  // cancel), and a failed or cancelled export leaves no file under its names.
  ExportOutcome exportMovie(const ExportProgress& progress);

  static const char* const completedText;

 private:
  std::optional<std::string> targetProblem() const;

  ExportSource source_;
  Ui& ui_;
};

}  // namespace vimbel::exporting
