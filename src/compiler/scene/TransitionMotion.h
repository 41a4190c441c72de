#pragma once
// The motion of scene transitions as plain numbers: how far the new scene (and,
// for a push, the old one) is shifted or faded on transition frame t, and where
// the curtain, strip, grid and iris pieces are. No SWF here: the scene workers
// turn these numbers into placements.

#include <vector>

#include "compiler/FrameOffsets.h"
#include "model/Kinds.h"
#include "model/SceneRecord.h"

namespace vimbel {

struct TransitionTiming {
  int width = 320;  // movie size, pixels
  int height = 240;
  int frameRate = 10;
  double seconds = 0;  // transition time

  // A distance covered over the transition, per frame (the speed rule).
  double step(double distance) const;
  // trunc(frameRate x seconds) in single precision: the transition's frame
  // count before the driver's floor of one frame.
  int frames() const;
  // trunc(seconds x 0.5 x frameRate) in single precision: where pieces turn
  // from covering to uncovering, the previous scene is cleared and the new
  // background comes in.
  int halfwayFrame() const;
};

// The shift and fade of the incoming scene on transition frame t.
FrameOffsets transitionOffsets(int kind, int direction, const TransitionTiming& timing, int t);
// The shift of the outgoing scene during a push.
FrameOffsets pushedSceneOffsets(int direction, const TransitionTiming& timing, int t);

// Piece placement: centre in pixels and scale factors (1 = the piece's own size).
struct PiecePlacement {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
};

struct PieceSize {
  int width = 0;
  int height = 0;
};

// Curtains: one piece of the movie size, or two halves split along the
// direction of motion (`verticalPieces` chooses top and bottom halves).
std::vector<PieceSize> curtainPieceSizes(int width, int height, bool doublePiece,
                                         bool verticalPieces);
// Centres of the curtain pieces on transition frame t; `first`: the scene is
// the first of the movie (nothing to hide: the curtain only opens, at half speed).
std::vector<PiecePlacement> curtainPlacements(int direction, bool doublePiece,
                                              bool verticalPieces, bool first,
                                              const TransitionTiming& timing, int t);

// Iris: the scale of the 10 x 10 pixel mask figure on transition frame t.
double irisScale(bool first, const TransitionTiming& timing, int t);

// Strips and grid cells grow from nothing to cover their band or cell by the
// halfway frame, then shrink back to reveal the new scene; the first scene of
// a movie has nothing to hide and only opens, over the whole transition.
double pieceCoverage(bool first, const TransitionTiming& timing, int t);

// The piece counts the depth allocation sets depths aside for: at most as many
// strips as a full grid has cells, and a grid no larger than its cell table.
constexpr int maxStrips = gridCellRows * gridCellColumns;
int stripCount(int pieceCount);
int gridRows(int pieceCount);
int gridColumns(int pieceColumns);

// Strip i of n (10-pixel pieces): vertical strips stand side by side across
// the width, horizontal strips lie one above the other. Each is anchored at
// the leading edge of its band and stretched across it.
PiecePlacement stripPlacement(int index, int count, bool vertical, int width, int height,
                              double coverage);
// Grid cell (row, column) of rows x columns (10 x 10 pixel pieces), grown about
// the cell's centre.
PiecePlacement gridCellPlacement(int row, int column, int rows, int columns, int width,
                                 int height, double coverage);

}  // namespace vimbel
