/*
 * Holds the Publish dialog's state: a copy of the movie's publish settings in fields, plus
 * references to the shared Model, Settings and Ui. The dialog is made only through open, which
 * requires the movie to exist. After that it keeps the movie's name and looks the record up afresh
 * on each store, because a compile reorders the records. Browse and Publish put the chosen name
 * and folder into the model and the program settings. Publish also stores the fields into the
 * movie, hands the work to the Publisher, and on success reads the SWF file back for its size and
 * length.
 */
#include "preview/PublishDialog.h"

#include <filesystem>

#include "app/Settings.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "model/Names.h"
#include "platform/Ui.h"
#include "platform/PathText.h"

namespace vimbel {

const char* const PublishDialog::helpTitle = "Help and Hints - Publish Properties";
const char* const PublishDialog::helpText =
    "Check the \"Loop\" box to cause the movie to repeat playing while running within the web "
    "page.  Uncheck it to have it play only once.\r\r"
    "\"Protect\" causes the movie to be written so that it cannot be imported into the "
    "Macromedia Flash application and used by others.\r\r"
    "Page Loom is a free web authoring application.  You can download it from its web site, "
    "https://pageloom.example.org/.";

std::optional<PublishDialog> PublishDialog::open(Model& model, Settings& settings, Ui& ui,
                                                 Publisher publisher, const std::string& movieName,
                                                 int editorKind) {
  const MovieRecord* movie = model.findMovie(movieName);
  // With no such movie no dialog is made, so every later lookup starts from an existing movie.
  if (movie == nullptr) return std::nullopt;
  return PublishDialog(model, settings, ui, std::move(publisher), *movie, editorKind);
}

PublishDialog::PublishDialog(Model& model, Settings& settings, Ui& ui, Publisher publisher,
                             const MovieRecord& movie, int editorKind)
    : fields(publishSettingsOf(movie)),
      model_(model),
      settings_(settings),
      ui_(ui),
      publisher_(std::move(publisher)),
      movieName_(movie.name),
      editorKind_(editorKind),
      movieWidth_(movie.width),
      movieHeight_(movie.height) {
  // The size rule runs once, at opening, and overwrites the stored page width and height.
  applySizeRule();
}

void PublishDialog::applySizeRule() {
  // Modes 0 to 2 take the movie's own size, so a 550 by 400 movie gives 550 by 400 in pixels.
  // Modes 3 and 4 give 100 by 100 in percent. Any other mode leaves the width and height as stored
  // and the unit label empty.
  if (fields.htmlSizeMode >= 0 && fields.htmlSizeMode <= 2) {
    fields.htmlWidth = movieWidth_;
    fields.htmlHeight = movieHeight_;
    unitLabel_ = "pixels";
  } else if (fields.htmlSizeMode == 3 || fields.htmlSizeMode == 4) {
    fields.htmlWidth = 100;
    fields.htmlHeight = 100;
    unitLabel_ = "%";
  }
}

void PublishDialog::chooseKind(int kind) {
  fields.publishKind = kind;
  // The kind stays in fields only; it reaches the movie on Publish or Close.
  model_.movieModified = true;
}

void PublishDialog::leaveFolderEdit() {
  fields.publishName = withoutTrailingBlanks(fields.publishName);
  // Blanks are trimmed before separators, so separators followed by trailing blanks are removed as
  // well.
  fields.publishFolder = withoutTrailingSeparators(withoutTrailingBlanks(fields.publishFolder));
}

void PublishDialog::browse() {
  FileDialogRequest request;
  request.title = "Select or enter a name";
  request.filters = {{"Flash SWF (.swf) Files", "*.swf"}, {"All Files *.*", "*.*"}};
  request.defaultExtension = "SWF";
  request.initialFolder = settings_.publishFolderPath;
  request.initialName = movieName_;
  const std::optional<std::string> chosen = ui_.openFile(request);
  // A cancelled file dialog changes nothing, not even the modified flag.
  if (!chosen) return;
  model_.movieModified = true;
  const std::string path = withoutTrailingBlanks(*chosen);
  // The chosen file's name without its extension becomes both the publish name and the current
  // movie name. Its folder becomes the publish folder in the dialog and in the program settings
  // alike.
  fields.publishName = withoutExtension(fileNamePart(path));
  model_.currentMovieName = fields.publishName;
  fields.publishFolder = withoutTrailingSeparators(withoutTrailingBlanks(folderPart(path)));
  settings_.publishFolderPath = fields.publishFolder;
}

bool PublishDialog::publish() {
  fields.publishName = withoutTrailingBlanks(fields.publishName);
  fields.publishFolder = withoutTrailingBlanks(fields.publishFolder);
  // The check comes after trimming, so a name of only blanks counts as empty.
  if (fields.publishName.empty() || fields.publishFolder.empty()) {
    ui_.error("You must enter both a publish folder and file name.");
    return false;
  }
  std::error_code error;
  // With the error_code form, an unreadable path counts as not a folder instead of throwing.
  if (!std::filesystem::is_directory(fields.publishFolder, error)) {
    ui_.error("Folder does not exist.  Choose Another.");
    return false;
  }
  fields.publishFolder = withoutTrailingSeparators(fields.publishFolder);
  settings_.publishFolderPath = fields.publishFolder;
  model_.currentMovieName = fields.publishName;
  // The fields are stored before publishing because the page writers read the publish settings
  // from the movie record.
  storeFields();
  // Cleared first, so a failed publish shows no size or warning from an earlier one.
  published_.reset();
  // Radio kinds 0 to 2 map to publish types 1 to 3.
  if (!publisher_(fields.publishKind + 1, movieName_, editorKind_)) return false;
  // This path matches outputNames' base plus .swf. If the header cannot be read, published stays
  // empty while the publish still counts as done.
  published_ = readPublishedMovie(joinPath(fields.publishFolder, fields.publishName) + ".swf");
  ui_.notice("Publish Completed");
  return true;
}

std::string PublishDialog::limitWarning() const {
  // Only the banner editor warns, and only after a successful read of the file.
  return published_ && editorKind_ == EditorKind::banner ? bannerLimitWarning(*published_) : std::string();
}

void PublishDialog::close() { storeFields(); }

void PublishDialog::storeFields() {
  // Nothing is stored when the movie is no longer in the model.
  if (MovieRecord* record = movie()) storePublishSettings(*record, fields);
}

MovieRecord* PublishDialog::movie() const { return model_.findMovie(movieName_); }

}  // namespace vimbel
