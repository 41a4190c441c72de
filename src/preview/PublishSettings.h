#pragma once
// The publish and web-page settings of a movie, as one value: the publish
// dialog edits a copy of them, and the page writers read them.

#include <string>

namespace vimbel {

struct PublishSettings {
  std::string publishName;
  std::string publishFolder;
  std::string htmlBackgroundHex = "000000";
  int publishKind = 1;  // 0 SWF, 1 SWF and HTML, 2 SWF and Page Loom file
  int htmlSizeMode = 0;  // 0..4; 3 and 4 size the page object in percent
  int usePreviewSettings = 0;
  int protect = 1;
  int htmlPausedAtStart = 0;
  int htmlLoop = 1;
  int htmlMenu = 1;
  int htmlAlign = 0;  // 0..7: l, r, t, b, tl, tr, bl, br
  int htmlWidth = 320;
  int htmlHeight = 240;
  int htmlVSpace = 0;
  int htmlHSpace = 0;

  bool operator==(const PublishSettings&) const = default;
};

class MovieRecord;

// The publish settings a movie holds, and their storing back into it.
PublishSettings publishSettingsOf(const MovieRecord& movie);
void storePublishSettings(MovieRecord& movie, const PublishSettings& settings);

}  // namespace vimbel
