#pragma once
// Our player's frames against the independent player's: the mean absolute
// difference of each colour channel, and the blob pixels (a pixel that
// differs by more than 64 in some channel together with all eight of its
// neighbours). Antialiased edges may differ along a line one or two pixels
// wide; anything wrong in a whole area makes blobs.

#include <string>

#include <QImage>

namespace vimbel::test {

struct FrameDifference {
  double meanPerChannel[3] = {0, 0, 0};
  int blobPixels = 0;
};

FrameDifference compareFrames(const QImage& ours, const QImage& theirs);

// Keeps both pictures side by side as test-tmp/player-compare/NAME.png of the
// build tree, for a look.
void keepSideBySide(const QImage& ours, const QImage& theirs, const std::string& name);

}  // namespace vimbel::test
