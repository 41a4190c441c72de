#pragma once
// What one compile works out for one object while placing it: its depths and
// characters, where it stands now and what was last placed, its colour, the
// image sequence while it plays, the pieces of a broken-apart text and of its
// clones. It starts afresh with every compile and is gone when the compile
// ends; the object record itself is only read.

#include <array>
#include <vector>

#include "compiler/SequenceImage.h"
#include "compiler/clones/ClonePiece.h"
#include "compiler/text/TextPiece.h"

namespace vimbel {

// The ten per-frame recordings of an object that has clones.
enum RecordedTrack { recordedX, recordedY, recordedScaleFactorX, recordedScaleFactorY,
                     recordedSkew, recordedRotation, recordedRed, recordedGreen, recordedBlue,
                     recordedAlpha, recordedTrackCount };

struct ObjectRun {
  int hasColourEffect = 0;  // a colour effect targets the object
  int colourFixed = 0;      // a colour or opacity effect set the colour transform this frame
  int hasClones = 0;       // a clone effect taking part splits the object
  int placed = 0;          // placed once in this compile
  int depth = 0;           // first SWF depth reserved for the object
  int depth2 = 1;          // next depth of an image sequence's images
  float firstEffectTime = 0.0f;  // earliest effect start, seconds
  float lastEffectTime = 0.0f;   // latest effect end
  float textScale = 1.0f;        // twips per font unit of look 0's font
  std::array<float, 3> stateTextScale{1.0f, 1.0f, 1.0f};  // the same for the labels of looks 1..3

  // Placement: where the object is now and what was last placed.
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float scaleFactorX = 1.0f;
  float scaleFactorY = 1.0f;
  float rotate0 = 0.0f;
  float rotate1 = 0.0f;
  float rotation = 0.0f;
  float skew = 0.0f;
  float lastX = -10000.0f;
  float lastY = -10000.0f;
  float lastScaleX = -10000.0f;
  float lastScaleY = -10000.0f;
  float lastRotate0 = -10000.0f;
  float lastRotate1 = -10000.0f;
  int lastRed = -10000;
  int lastGreen = -10000;
  int lastBlue = -10000;
  int lastAlpha = -10000;
  int lastState = 0;
  int visibility = 3;  // 3 idle, 1 hidden, 2 shown
  int redMult = 255;   // colour multipliers, 256 = unchanged
  int greenMult = 255;
  int blueMult = 255;
  int opacityPercent = 100;
  int rotateAxis = 0;  // axis of the last rotate effect

  // Pieces: the compile's own counts, starting from the record's.
  int pieceCount = 0;  // clones, or letters or lines of a broken-apart text
  int cloneFromSelf = 0;

  // The image sequence while it plays.
  int sequenceState = 0;  // 2 running, 5 finished
  int currentImage = 1;
  int sequenceFrameCounter = 0;
  int loopsDone = 0;
  std::vector<SequenceImage> sequenceImages;

  // The text's metrics and its pieces when broken apart.
  float lineHeight = 0.0f;
  float letterOffset = 0.0f;
  int fillIndex = 0;
  int lineIndex = 0;
  int inkWidth = 0;
  int inkHeight = 0;
  float lineStep = 0.0f;
  std::vector<TextPiece> textPieces;  // maxPieces of them once the object has pieces

  // Clones.
  std::vector<ClonePiece> clonePieces;  // maxPieces of them once the object has pieces
  std::array<std::vector<float>, recordedTrackCount> recordedTracks;  // per frame of the scene
  int cloneSetUp = 0;  // the clone effect's set-up has run
  int cloneStartFrame = 0;

  // The characters built for the object.
  int characterId = 0;
  int buttonCharacterId = 0;
};

}  // namespace vimbel
