#pragma once
// The framework the three editors share: the document commands of the File
// menu, the question that guards unsaved changes, the window title, help,
// colours and resizing the movie. An editor kind derives from Editor and
// supplies its default movie and its copies between fields and model; the
// GUI binds its menus and buttons to these commands.
//
// The document state (movieModified, currentMovieName, currentMovieWidth,
// currentMovieHeight) lives in the Model the editor is given.

#include <functional>
#include <optional>
#include <string>

#include "editors/RecentFiles.h"
#include "editors/ResizeMovie.h"
#include "editors/history/EditorSnapshot.h"
#include "platform/Ui.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel {

class EditObserver;
class EditorDesktop;
class MovieRecord;

class Editor {
 public:
  Editor(int editorKind, std::string movieName, const PreviewServices& services,
         EditorDesktop& desktop);
  virtual ~Editor() = default;
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  int kind() const { return kind_; }
  // The name of the movie record the editor works on ("Text Vimbel Movie").
  const std::string& movieName() const { return movieName_; }
  Model& model() const { return services_.model; }

  // The editor window opens: builds the default movie unless its movie record
  // exists, clears movieModified, copies the model to the fields and shows them.
  void start();

  // When the movie has changed, asks whether to save it first. True when the
  // command that asked may go on (Yes and the movie saved, or No, or nothing
  // to ask); false for Cancel, and for Yes when the save did not happen.
  bool confirmDiscard();
  void newMovie();
  void openMovie();
  // Opens a named movie file as Open does (the desktop's "Open With").
  // False, with the reason told, when it cannot be read.
  bool openMovieFile(const std::string& path);
  // A file of the File menu's recent files: opened as Open does, unless it
  // is no longer there (then the missing files leave the list, with a notice).
  void openRecentFile(const std::string& path);
  // The files opened and saved last; the GUI gives the kept list at the start.
  const RecentFiles& recentFiles() const { return recentFiles_; }
  void setRecentFiles(RecentFiles files) { recentFiles_ = std::move(files); }
  // True when the movie was saved.
  bool saveMovie();
  bool saveMovieAs();
  // The Preview menu item; an editor with checks of its own runs them first.
  virtual void preview();
  void publish();
  // Compiles the movie as Preview does and shows the Export dialog on it.
  void exportMovie();
  void previewSettings();
  void about();
  // The Close button, the window's close and Exit. False when the user
  // cancelled and the editor stays open.
  bool close();

  // Leaving the Width or Height box: marks the movie changed and rescales the
  // model from the previous size to this one.
  void resizeMovie(int width, int height);

  void showHelp(const std::string& caption, const std::string& text);
  // The colour chooser on a colour; true (and the colour changed) when the
  // user confirmed.
  bool chooseColour(RgbColour& colour);

  // Every change of a value by the user; see EditObserver for the merge key.
  void markModified(const std::string& mergeKey = {});
  // Runs something that writes the model and says so only through
  // movieModified (a dialog's OK, a chooser): a write is a change of the user's.
  void recordWrites(const std::function<void()>& run);

  // The edit history that learns of the changes (none: nothing is told).
  void setEditObserver(EditObserver* observer) { observer_ = observer; }
  // The editor's state for the history, and a state of it shown again.
  EditorSnapshot snapshot() const;
  void restore(const EditorSnapshot& state);

 protected:
  // The editor's own parts of the commands.
  virtual void buildDefaultMovie() = 0;
  virtual void dialogToModel() = 0;
  virtual void modelToDialog() = 0;
  // Resets of fields that New makes after the default movie is built.
  virtual void resetAfterNew() {}
  // Whether Publish copies the fields to the model first (the Text editor does).
  virtual bool copiesBeforePublish() const { return false; }
  // The size the model was last scaled to; it belongs to the fields.
  virtual MovieSize& previousMovieSize() = 0;
  // The fields as one copy, and a copy put back.
  virtual std::any fieldsCopy() const = 0;
  virtual void restoreFields(const std::any& copy) = 0;

  MovieRecord* editorMovie() const;
  const PreviewServices& services() const { return services_; }
  EditorDesktop& desktop() const { return desktop_; }
  // A movie read from a file becomes the editor's movie, unchanged, with its
  // fields and title shown (Open, and the editors' built-in movies).
  void takeOpenedMovie(MovieRecord& movie);
  // The movie as it is now starts a fresh edit history (New, Open).
  void startHistory();

 private:
  bool save(bool forceDialog);
  std::string suggestedExportPath(const MovieRecord& movie) const;
  void showNamedTitle();
  void showModel();
  void rememberFile(const std::string& path);

  int kind_;
  std::string movieName_;
  PreviewServices services_;
  EditorDesktop& desktop_;
  EditObserver* observer_ = nullptr;
  RecentFiles recentFiles_;
};

}  // namespace vimbel
