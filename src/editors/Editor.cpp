/*
 * Runs the document commands every editor kind shares, around one shared flag: the Model's
 * movieModified. Each command that would replace the movie first passes confirmDiscard. Commands
 * that read the movie first copy fields into the model through dialogToModel. Loading or building
 * a movie ends with startHistory. User changes go through markModified or recordWrites so the
 * observer hears of them, and a successful save clears the flag and tells the observer.
 */
#include "editors/Editor.h"

#include <algorithm>
#include <filesystem>

#include "app/Settings.h"
#include "editors/EditorDesktop.h"
#include "editors/EditorKinds.h"
#include "editors/history/EditObserver.h"
#include "export/ExportSource.h"
#include "files/EditorMovieFile.h"
#include "files/MovieFileDialogs.h"
#include "files/Relink.h"
#include "model/Model.h"
#include "preview/PublishDialog.h"
#include "preview/PublishSettings.h"

namespace vimbel {

Editor::Editor(int editorKind, std::string movieName, const PreviewServices& services,
               EditorDesktop& desktop)
    : kind_(editorKind), movieName_(std::move(movieName)), services_(services), desktop_(desktop) {}

// The record is looked up by name on every call and is null after model().clear() until a movie is
// built or loaded.
MovieRecord* Editor::editorMovie() const { return model().findMovie(movieName_); }

void Editor::start() {
  // A movie opened before the window (a file named on the command line) is kept.
  const bool fresh = editorMovie() == nullptr;
  buildDefaultMovie();
  // Cleared after building, so the default movie does not count as an unsaved change.
  model().movieModified = false;
  modelToDialog();
  // resetAfterNew runs only when no record existed before buildDefaultMovie.
  if (fresh) resetAfterNew();
  desktop_.selectFirstTab();
  desktop_.showFields();
  showNamedTitle();
  startHistory();
}

bool Editor::confirmDiscard() {
  if (!model().movieModified) return true;
  switch (services_.ui.ask("The movie has changed.  Would you like to save it?", AskButtons::YesNoCancel,
                           Answer::Cancel)) {
    case Answer::Yes:
      // A save that did not happen would lose the changes: the command stops.
      return saveMovie();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  // Cancel ends here and stops the command.
  return false;
}

void Editor::newMovie() {
  if (!confirmDiscard()) return;
  // The model is emptied before the default movie is rebuilt into it.
  model().clear();
  buildDefaultMovie();
  model().movieModified = false;
  modelToDialog();
  resetAfterNew();
  desktop_.showFields();
  desktop_.selectFirstTab();
  desktop_.showTitle(untitledEditorTitle(kind_));
  startHistory();
}

void Editor::takeOpenedMovie(MovieRecord& movie) {
  movie.name = movieName_;
  movie.htmlWidth = movie.width;
  movie.htmlHeight = movie.height;
  // Later resizes rescale from the opened movie's own size.
  previousMovieSize() = {movie.width, movie.height};
  model().currentMovieName = movie.name;
  model().currentMovieWidth = movie.width;
  model().currentMovieHeight = movie.height;
  relinkModel(model());
  // Cleared after relinking, so an opened file starts unchanged.
  model().movieModified = false;
  showModel();
  showNamedTitle();
  startHistory();
}

void Editor::showModel() {
  modelToDialog();
  desktop_.showFields();
  desktop_.selectFirstTab();
}

void Editor::openMovie() {
  if (!confirmDiscard()) return;
  MovieRecord* movie = vimbel::openMovie(kind_, model(), services_.ui, services_.random,
                                         services_.settings.openFolders[static_cast<std::size_t>(kind_)]);
  if (movie == nullptr) return;
  takeOpenedMovie(*movie);
  rememberFile(movie->filePath);
}

void Editor::openRecentFile(const std::string& path) {
  if (!confirmDiscard()) return;
  // A missing path is dropped from the list here and the find below then skips opening it.
  if (recentFiles_.dropMissing(services_.ui)) desktop_.recentFilesChanged();
  const std::vector<std::string>& paths = recentFiles_.paths();
  if (std::find(paths.begin(), paths.end(), path) != paths.end()) openMovieFile(path);
}

void Editor::rememberFile(const std::string& path) {
  if (path.empty()) return;
  recentFiles_.add(path);
  desktop_.recentFilesChanged();
}

bool Editor::openMovieFile(const std::string& path) {
  // A file whose editor kind cannot be told is still loaded.
  const std::optional<int> kind = editorKindOfMovieFile(path);
  if (kind && *kind != kind_) {
    services_.ui.error("The movie file " + path + " was made by another editor: open it there.");
    return false;
  }
  // A damaged file is told and kept as far as it could be read, so that the
  // user can save what was recovered.
  const EditorMovie loaded =
      loadEditorMovie(path, DamagedMovieFile::keepWhatCanBeRead, model(), services_.random, services_.ui);
  if (loaded.movie == nullptr) return false;
  takeOpenedMovie(*loaded.movie);
  rememberFile(path);
  return true;
}

bool Editor::save(bool forceDialog) {
  MovieRecord* movie = editorMovie();
  if (movie != nullptr) {
    dialogToModel();
    std::error_code error;
    // The error_code form turns a filesystem failure into "not a file", which forces the Save As
    // dialog rather than throwing.
    if (movie->filePath.empty() || !std::filesystem::is_regular_file(movie->filePath, error))
      forceDialog = true;
  }
  if (!vimbel::saveMovie(movie, forceDialog, kind_, model(), services_.ui,
                         services_.settings.installDirectory, services_.settings.saveAsFolder))
    return false;
  showNamedTitle();
  model().movieModified = false;
  if (observer_ != nullptr) observer_->saved();
  // The path is read again after saving, since Save As may have changed filePath.
  if (const MovieRecord* saved = editorMovie()) rememberFile(saved->filePath);
  return true;
}

bool Editor::saveMovie() { return save(false); }

bool Editor::saveMovieAs() { return save(true); }

void Editor::showNamedTitle() {
  const MovieRecord* movie = editorMovie();
  desktop_.showTitle(movie == nullptr || movie->filePath.empty()
                         ? untitledEditorTitle(kind_)
                         : namedEditorTitle(kind_, movie->filePath));
}

void Editor::preview() {
  dialogToModel();
  const PreviewResult result = previewOrPublish(services_, previewType, movieName_, kind_);
  if (result.player) desktop_.playPreview(*result.player);
}

void Editor::publish() {
  if (copiesBeforePublish()) dialogToModel();
  const PreviewServices services = services_;
  // The publisher captures its own copy of the services.
  PublishDialog::Publisher publisher = [services](int type, const std::string& movieName, int editorKind) {
    return previewOrPublish(services, type, movieName, editorKind).allWritten;
  };
  std::optional<PublishDialog> dialog =
      PublishDialog::open(model(), services_.settings, services_.ui, publisher, movieName_, kind_);
  if (!dialog) return;
  // The dialog keeps its fields in the movie, which is then changed like any other edit.
  const PublishSettings before = publishSettingsOf(*editorMovie());
  recordWrites([&] { desktop_.runPublishDialog(*dialog); });
  if (const MovieRecord* movie = editorMovie(); movie != nullptr && publishSettingsOf(*movie) != before)
    markModified();
}

// Where an export goes unless the user says otherwise: the name and folder
// the movie is published under, else those of its movie file.
std::string Editor::suggestedExportPath(const MovieRecord& movie) const {
  const PublishSettings publish = publishSettingsOf(movie);
  const std::filesystem::path file(movie.filePath);
  std::string name = publish.publishName, folder = publish.publishFolder;
  // With no publish name or folder and a file "/work/intro.mv", the result is "/work/intro"; an
  // unsaved movie uses currentMovieName and the publish folder setting.
  if (name.empty()) name = file.empty() ? model().currentMovieName : file.stem().string();
  if (folder.empty()) folder = file.empty() ? services_.settings.publishFolderPath : file.parent_path().string();
  return (std::filesystem::path(folder) / name).string();
}

void Editor::exportMovie() {
  dialogToModel();
  const PreviewResult result = previewOrPublish(services_, previewType, movieName_, kind_);
  const MovieRecord* movie = editorMovie();
  // Export runs only when the preview compile produced a player and the movie record exists.
  if (!result.player || movie == nullptr) return;
  desktop_.runExportDialog(
      {result.player->moviePath, publishSettingsOf(*movie).htmlLoop == 1, suggestedExportPath(*movie)});
}

void Editor::previewSettings() {
  recordWrites([this] { desktop_.runPreviewSettings(); });
}

void Editor::about() { desktop_.runAbout(); }

bool Editor::close() {
  if (!confirmDiscard()) return false;
  model().clear();
  // Last: the desktop may destroy this editor with its window.
  desktop_.editorClosed();
  return true;
}

void Editor::resizeMovie(int width, int height) {
  // The change is marked before rescaling; the previous size moves to the new one even when there
  // is no record to rescale.
  markModified();
  const MovieSize newSize{width, height};
  if (editorMovie() != nullptr) rescaleModel(model(), previousMovieSize(), newSize);
  previousMovieSize() = newSize;
  model().currentMovieWidth = width;
  model().currentMovieHeight = height;
}

void Editor::showHelp(const std::string& caption, const std::string& text) {
  desktop_.showHelp(caption, text);
}

bool Editor::chooseColour(RgbColour& colour) {
  const std::optional<RgbColour> chosen = services_.ui.chooseColour(colour);
  if (!chosen) return false;
  colour = *chosen;
  return true;
}

void Editor::markModified(const std::string& mergeKey) {
  model().movieModified = true;
  if (observer_ != nullptr) observer_->changed(mergeKey);
}

void Editor::recordWrites(const std::function<void()>& run) {
  const bool modified = model().movieModified;
  // The flag is cleared so that only writes made by run show up. The old value is then put back,
  // and the observer is told only of a write. Example: the flag was true and run wrote nothing, so
  // it stays true and no change is reported.
  model().movieModified = false;
  run();
  const bool written = model().movieModified;
  model().movieModified = modified;
  if (written) markModified();
}

void Editor::startHistory() {
  if (observer_ != nullptr) observer_->historyStarts();
}

EditorSnapshot Editor::snapshot() const { return {fieldsCopy(), ModelSnapshot(model())}; }

// The history sets movieModified after this, from where the state lies in it.
void Editor::restore(const EditorSnapshot& state) {
  // Fields are restored before the model, and showFields runs last so the controls show both.
  restoreFields(state.fields);
  state.model.restore(model());
  desktop_.showFields();
}

}  // namespace vimbel
