#pragma once
// The Publish dialog without its widgets: the fields its controls show, and
// what Browse, Publish and Close do with them. The dialog edits a copy of the
// movie's publish settings and stores them back on Publish and Close.

#include <functional>
#include <optional>
#include <string>

#include "preview/PublishSettings.h"
#include "preview/PublishedMovie.h"

namespace vimbel {

class Model;
class MovieRecord;
class Ui;
struct Settings;

class PublishDialog {
 public:
  // Compiles and writes the published files (previewOrPublish with a publish
  // type); true when every file was written.
  using Publisher = std::function<bool(int type, const std::string& movieName, int editorKind)>;

  // The editors' Publish command: the dialog on the movie of that name, or
  // nothing when the model holds no such movie.
  static std::optional<PublishDialog> open(Model& model, Settings& settings, Ui& ui,
                                           Publisher publisher, const std::string& movieName,
                                           int editorKind);

  // What the controls show; the widgets read and write these directly.
  PublishSettings fields;
  const std::string& unitLabel() const { return unitLabel_; }
  // The program's settings, which hold the option "Include a web player".
  Settings& programSettings() const { return settings_; }

  // A publish-kind radio button: 0 SWF, 1 with HTML, 2 with the Page Loom file.
  void chooseKind(int kind);
  // Leaving the folder edit tidies the name and folder.
  void leaveFolderEdit();
  // The Browse button: name and folder from a chosen file.
  void browse();
  // The Publish button; the dialog stays open whatever happens. True when the
  // movie was published and every file written.
  bool publish();
  // The Close button: keeps the fields in the movie without writing any file.
  void close();

  // The SWF file of the last successful Publish: its size and length.
  const std::optional<PublishedMovie>& published() const { return published_; }
  // A Banner movie past the common ad limits is warned of; empty otherwise.
  std::string limitWarning() const;

  static const char* const helpTitle;
  static const char* const helpText;

 private:
  PublishDialog(Model& model, Settings& settings, Ui& ui, Publisher publisher,
                const MovieRecord& movie, int editorKind);
  void applySizeRule();
  void storeFields();
  MovieRecord* movie() const;

  Model& model_;
  Settings& settings_;
  Ui& ui_;
  Publisher publisher_;
  std::string movieName_;
  int editorKind_;
  int movieWidth_;
  int movieHeight_;
  std::string unitLabel_;
  std::optional<PublishedMovie> published_;
};

}  // namespace vimbel
