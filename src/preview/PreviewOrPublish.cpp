/*
 * Carries out one preview or publish: finds the movie, sets the output paths, compiles the SWF
 * file, then writes the page or project file and, for a preview, builds the player window's
 * request. Each step adds the files it wrote to the PreviewResult. The first failure tells the
 * user and returns the result as it stands, so allWritten stays false. A preview switches the
 * alternating preview file name in the shared settings before any path is built. When the autosave
 * setting is 1, the compile is handed a hook that saves the model first.
 */
#include "preview/PreviewOrPublish.h"

#include "app/Settings.h"
#include "compiler/CompileMovie.h"
#include "files/MovieFile.h"
#include "model/Model.h"
#include "preview/HtmlPage.h"
#include "preview/PageBuilderFile.h"
#include "platform/PathText.h"
#include "preview/PreviewFileName.h"
#include "preview/PublishSettings.h"
#include "preview/WebPlayer.h"

namespace vimbel {

namespace {

// Where one preview or publish puts its files.
struct OutputNames {
  std::string swfReference;  // how the page names the SWF file
  std::string swfPath;
  std::string pagePath;
  std::string projectPath;
};

// A preview writes into the install directory, and its page names the SWF file by its bare file
// name. A publish builds every path from the publish folder joined with the current movie name,
// adding .swf, .html and .plao. Only a publish has a project path.
OutputNames outputNames(int type, const Settings& settings, const Model& model) {
  if (type == previewType) {
    return {settings.previewFileName, joinPath(settings.installDirectory, settings.previewFileName),
            joinPath(settings.installDirectory, "preview.html"), ""};
  }
  const std::string base = joinPath(settings.publishFolderPath, model.currentMovieName);
  return {model.currentMovieName + ".swf", base + ".swf", base + ".html", base + ".plao"};
}

// Saves the model to preview.tvr before the preview's compile; a failure is
// told and the preview goes on.
void autosaveForPreview(const PreviewServices& services, Model& model, PreviewResult& result) {
  const std::string path = joinPath(services.settings.installDirectory, "preview.tvr");
  // autosavedFile is set only when autosaveModel reports success, so a failed save leaves it
  // empty.
  if (autosaveModel(model, services.settings.installDirectory)) {
    result.autosavedFile = path;
  } else {
    services.ui.error("The movie could not be autosaved to " + path +
                      ".  The disk may be full or the folder may not be writable.");
  }
}

CompileSettings compileSettings(const PreviewServices& services, PreviewResult& result) {
  const Settings& settings = services.settings;
  CompileSettings compile;
  compile.installDirectory = settings.installDirectory;
  compile.previewFileName = settings.previewFileName;
  compile.publishFolder = settings.publishFolderPath;
  compile.publishName = services.model.currentMovieName;
  if (settings.autosave == 1)
    compile.autosave = [&services, &result](Model& model) { autosaveForPreview(services, model, result); };
  return compile;
}

void reportUnwritten(Ui& ui, const std::string& path) {
  ui.error("The file " + path + " could not be written.");
}

enum class WebPlayerCopy { notAsked, copied, failed };

// Copies the web player beside a published page when the option asks for it.
// When it is not installed the user is told, and the page goes without it.
WebPlayerCopy copyWebPlayerFor(const PreviewServices& services, int type, PreviewResult& result) {
  const Settings& settings = services.settings;
  // Only type 2 with the option on copies the player; for every other case the page is written
  // without the player lines.
  if (type != publishSwfAndHtml || !settings.includeWebPlayer) return WebPlayerCopy::notAsked;
  // An empty installed folder counts as not installed: the user gets a notice rather than an
  // error, and the publish goes on.
  if (settings.webPlayerFolder.empty()) {
    services.ui.notice(
        "The web player is not installed, so the page is published without it.  "
        "scripts/setup-debian.sh installs it.");
    return WebPlayerCopy::notAsked;
  }
  const std::string folder = joinPath(settings.publishFolderPath, webPlayerFolderName);
  if (!copyWebPlayer(settings.webPlayerFolder, settings.publishFolderPath)) {
    services.ui.error("The web player could not be copied into " + folder + ".");
    // A failed copy stops writeWebFile before the page is written.
    return WebPlayerCopy::failed;
  }
  result.writtenFiles.push_back(folder);
  return WebPlayerCopy::copied;
}

// Writes the page or project file that goes with the SWF file, if any.
bool writeWebFile(const PreviewServices& services, int type, const MovieRecord& movie,
                  const OutputNames& names, PreviewResult& result) {
  const PublishSettings settings = publishSettingsOf(movie);
  // A preview also writes preview.html. Type 1 writes nothing beyond the SWF file and returns
  // true.
  if (type == previewType || type == publishSwfAndHtml) {
    const WebPlayerCopy webPlayer = copyWebPlayerFor(services, type, result);
    if (webPlayer == WebPlayerCopy::failed) return false;
    // The page gets the player lines only when the copy actually happened, so a page never loads a
    // player that is absent.
    if (!writeHtmlPage(settings, names.swfReference, names.pagePath, webPlayer == WebPlayerCopy::copied)) {
      reportUnwritten(services.ui, names.pagePath);
      return false;
    }
    result.writtenFiles.push_back(names.pagePath);
  } else if (type == publishSwfAndPageBuilder) {
    const std::string& installDirectory = services.settings.installDirectory;
    // Only Written adds the project path; both failures tell the user and end the work.
    switch (writePageBuilderFile(settings, installDirectory, names.projectPath)) {
      case PageBuilderResult::TemplateUnreadable:
        services.ui.error("The Page Loom template " + pageBuilderTemplatePath(installDirectory) +
                          " could not be read, so " + names.projectPath + " was not written.");
        return false;
      case PageBuilderResult::WriteFailed:
        reportUnwritten(services.ui, names.projectPath);
        return false;
      case PageBuilderResult::Written:
        result.writtenFiles.push_back(names.projectPath);
    }
  }
  return true;
}

PlayerRequest playerRequest(const MovieRecord& movie, const OutputNames& names) {
  // The window size comes from playerLayout applied to the movie's width and height, and the
  // background comes from the movie's colour.
  return {names.swfPath, playerLayout(movie.width, movie.height),
          {movie.backgroundRed, movie.backgroundGreen, movie.backgroundBlue}};
}

}  // namespace

PreviewResult previewOrPublish(const PreviewServices& services, int type,
                               const std::string& movieName, int editorKind) {
  PreviewResult result;
  Model& model = services.model;
  MovieRecord* movie = model.findMovie(movieName);
  if (movie == nullptr) {
    services.ui.notice("Nothing to Preview");
    return result;
  }
  // These two movie flags are set before every preview and publish, replacing whatever the movie
  // held, so the compile reads these values.
  movie->wholeMovie = 1;
  movie->includeInactive = 0;
  if (type == previewType)
    services.settings.previewFileName = nextPreviewFileName(services.settings.previewFileName);
  const OutputNames names = outputNames(type, services.settings, model);

  // The autosave hook is bound to this result, so a save made during the compile is recorded here.
  if (!compileMovie(model, compileSettings(services, result), services.ui, services.random, type, movieName,
                    editorKind)) {
    reportUnwritten(services.ui, names.swfPath);
    return result;
  }
  // Pushed before any page or project file, which keeps the SWF file first in writtenFiles.
  result.writtenFiles.push_back(names.swfPath);
  // The compile reorders the registries; find the movie afresh.
  movie = model.findMovie(movieName);
  // If the movie is not found after the compile, the result returns with allWritten false and no
  // player request.
  if (movie == nullptr || !writeWebFile(services, type, *movie, names, result)) return result;
  result.allWritten = true;
  // Only a preview whose files were all written gets a player request.
  if (type == previewType) result.player = playerRequest(*movie, names);
  return result;
}

}  // namespace vimbel
