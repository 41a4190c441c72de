#include "preview/PublishSettings.h"

#include "model/MovieRecord.h"

namespace vimbel {

namespace {

// Copies every publish setting between a movie and a PublishSettings, in
// either direction, so that the two lists of fields cannot drift apart.
template <class From, class To>
void copyPublishFields(const From& from, To& to) {
  to.publishName = from.publishName;
  to.publishFolder = from.publishFolder;
  to.htmlBackgroundHex = from.htmlBackgroundHex;
  to.publishKind = from.publishKind;
  to.htmlSizeMode = from.htmlSizeMode;
  to.usePreviewSettings = from.usePreviewSettings;
  to.protect = from.protect;
  to.htmlPausedAtStart = from.htmlPausedAtStart;
  to.htmlLoop = from.htmlLoop;
  to.htmlMenu = from.htmlMenu;
  to.htmlAlign = from.htmlAlign;
  to.htmlWidth = from.htmlWidth;
  to.htmlHeight = from.htmlHeight;
  to.htmlVSpace = from.htmlVSpace;
  to.htmlHSpace = from.htmlHSpace;
}

}  // namespace

PublishSettings publishSettingsOf(const MovieRecord& movie) {
  PublishSettings settings;
  copyPublishFields(movie, settings);
  return settings;
}

void storePublishSettings(MovieRecord& movie, const PublishSettings& settings) {
  copyPublishFields(settings, movie);
}

}  // namespace vimbel
