/*
 * Builds and animates the shapes that cover and uncover scenes during a transition.
 * defineTransitionPieces first adds the shape characters for the scene's transition kind and
 * stores their ids on the scene entry. drawTransitionPieces then runs once per transition frame.
 * It takes the numbers from TransitionMotion, places each piece at t 0 and moves it on later
 * frames, at depths counted from the entry's first and second piece depths. Curtains, strips and
 * iris masks use the movie's background colour; grid cells use the scene's two grid colours.
 */
#include "compiler/scene/TransitionPieces.h"

#include "compiler/DisplayList.h"
#include "compiler/Truncate.h"
#include "compiler/images/FigureBuilder.h"
#include "model/FileValueBounds.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {

namespace {

// Strip, grid and iris shapes are drawn at this size and scaled to their extent, which is why the
// placements divide extents by 10.
constexpr int pieceSize = 10;  // pixels: strips, grid cells and the iris mask

int addShape(CompileContext& context, std::unique_ptr<SwfShape> shape) {
  // The id is read before the move, because the move leaves shape empty.
  const int id = shape->characterId();
  context.addTag(std::move(shape));
  return id;
}

int pieceShape(CompileContext& context, FigureKind kind, int width, int height, int red,
               int green, int blue) {
  FigureRequest request;
  request.width = width;
  request.height = height;
  // The fill is at opacity 100; the scene's opacity goes into the placement's colour transform
  // instead.
  request.fill = {red, green, blue, 100};
  request.movieWidth = context.movieWidth();
  request.movieHeight = context.movieHeight();
  return addShape(context, buildFigure(kind, request, ImageTarget{context.swf, context.ui}));
}

int backgroundPiece(CompileContext& context, FigureKind kind, int width, int height) {
  const MovieRecord& movie = *context.movie;
  return pieceShape(context, kind, width, height, movie.backgroundRed, movie.backgroundGreen,
                    movie.backgroundBlue);
}

// Colour multipliers of 256 leave red, green and blue as drawn, so alpha is the only channel that
// changes.
Appearance pieceLook(const PiecePlacement& piece, int alpha) {
  Appearance look;
  look.terms.scaleX = static_cast<float>(piece.scaleX);
  look.terms.scaleY = static_cast<float>(piece.scaleY);
  look.x = static_cast<float>(piece.x);
  look.y = static_cast<float>(piece.y);
  look.colour = {256, 256, 256, alpha};
  return look;
}

void showPiece(CompileContext& context, int t, int depth, int characterId,
               const PiecePlacement& piece, int alpha) {
  // Only frame 0 puts the character on the depth; later frames change the placement of what is
  // already there. For each depth, frame 0 must therefore be drawn before any other frame. Moves
  // carry alpha 256.
  if (t == 0) {
    placeCharacter(context, depth, characterId, pieceLook(piece, alpha));
  } else {
    moveCharacter(context, depth, pieceLook(piece, 256));
  }
}

struct GridSize {
  int rows;
  int columns;
};

GridSize gridOf(const SceneRecord& scene) {
  return {gridRows(scene.pieceCount()), gridColumns(scene.pieceColumns())};
}

// Rows and columns come from gridOf, which clamps them to the cell table's size.
bool secondSetCell(const SceneRecord& scene, int row, int column) {
  return scene.gridCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 0;
}

void defineCurtain(CompileContext& context, SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  const std::vector<PieceSize> sizes = curtainPieceSizes(
      context.movieWidth(), context.movieHeight(), scene.doublePiece == 1, scene.verticalPieces == 1);
  // sizes always has one entry, and a second only for a double curtain, so a single curtain leaves
  // the second id as it was.
  entry.firstPieceCharacterId =
      backgroundPiece(context, FigureKind::Rectangle, sizes[0].width, sizes[0].height);
  if (sizes.size() > 1) {
    entry.secondPieceCharacterId =
        backgroundPiece(context, FigureKind::Rectangle, sizes[1].width, sizes[1].height);
  }
}

void drawCurtain(CompileContext& context, SceneEntry& entry, int t, bool first) {
  const SceneRecord& scene = *entry.scene;
  const std::vector<PiecePlacement> pieces =
      curtainPlacements(scene.transitionDirection, scene.doublePiece == 1,
                        scene.verticalPieces == 1, first, transitionTiming(context, scene), t);
  const int alpha = alphaFor(scene.opacity);
  showPiece(context, t, entry.firstPieceDepth, entry.firstPieceCharacterId, pieces[0], alpha);
  if (pieces.size() > 1) {
    showPiece(context, t, entry.secondPieceDepth, entry.secondPieceCharacterId, pieces[1], alpha);
  }
}

void drawStrips(CompileContext& context, SceneEntry& entry, int t, bool first) {
  const SceneRecord& scene = *entry.scene;
  const double coverage = pieceCoverage(first, transitionTiming(context, scene), t);
  const int count = stripCount(scene.pieceCount());
  for (int i = 0; i < count; ++i) {
    const PiecePlacement strip = stripPlacement(i, count, scene.verticalPieces == 1,
                                                context.movieWidth(), context.movieHeight(),
                                                coverage);
    // All strips share one character. Strip i sits at depth firstPieceDepth + i, so stripCount
    // depths must be free from there.
    showPiece(context, t, entry.firstPieceDepth + i, entry.firstPieceCharacterId, strip, 256);
  }
}

void drawGrid(CompileContext& context, SceneEntry& entry, int t, bool first) {
  const SceneRecord& scene = *entry.scene;
  const double coverage = pieceCoverage(first, transitionTiming(context, scene), t);
  const GridSize grid = gridOf(scene);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const bool second = secondSetCell(scene, row, column);
      const PiecePlacement cell = gridCellPlacement(row, column, grid.rows, grid.columns,
                                                    context.movieWidth(), context.movieHeight(),
                                                    coverage);
      // Both sets index each cell by its place in the whole grid, so each set's depth range spans
      // rows x columns. Example, a 4 x 8 grid, cell (1, 2): base + 10.
      const int depth = (second ? entry.secondPieceDepth : entry.firstPieceDepth) +
                        row * grid.columns + column;
      showPiece(context, t, depth, second ? entry.secondPieceCharacterId : entry.firstPieceCharacterId,
                cell, 256);
    }
  }
}

// The mask clips every depth above its own from its first frame on, when it
// is far larger than the frame and so hides nothing; afterwards only its scale
// changes. (Players take a clip depth only with the character that it comes
// with, not on a later move of the depth.) Its centre is the frame's centre
// in whole pixels.
void drawIris(CompileContext& context, SceneEntry& entry, int t, bool first) {
  const SceneRecord& scene = *entry.scene;
  const double scale = irisScale(first, transitionTiming(context, scene), t);
  const PiecePlacement mask{static_cast<double>(context.movieWidth() / 2),
                            static_cast<double>(context.movieHeight() / 2), scale, scale};
  // Later frames only rescale through a move; the clip depth stays as it was set by the placement
  // at frame 0.
  if (t > 0) {
    moveCharacter(context, entry.firstPieceDepth, pieceLook(mask, 256));
    return;
  }
  const Appearance look = pieceLook(mask, alphaFor(scene.opacity));
  // Scale terms are 16.16 fixed point and the translation is in twips, 20 to a pixel. A scale of
  // 100 becomes 6553600, and a centre at 160 pixels becomes 3200 twips.
  const auto fixed16 = [](float term) { return truncToInt(term * 65536.0f); };
  const SwfMatrix matrix(true, fixed16(look.terms.scaleX), fixed16(look.terms.scaleY), true, 0, 0,
                         truncToInt(look.x * 20.0f), truncToInt(look.y * 20.0f));
  // Only multiply terms are used: the colour stays as drawn and alpha comes from the scene's
  // opacity.
  const SwfColourTransform colour(true, false, 0, 0, 0, 0, 256, 256, 256, look.colour[3]);
  // The placement carries maskAllAbove as its clip depth together with the character.
  context.addTag(std::make_unique<SwfPlaceObject2>(
      SwfPlaceAction::Place, static_cast<std::uint16_t>(entry.firstPieceDepth),
      static_cast<std::uint16_t>(entry.firstPieceCharacterId), matrix, colour, std::nullopt,
      std::nullopt, SwfPlaceObject2::maskAllAbove));
}

}  // namespace

TransitionTiming transitionTiming(const CompileContext& context, const SceneRecord& scene) {
  // Every piece formula takes its movie size, frame rate and transition time from here, so all
  // piece motion shares one timing.
  return {context.movieWidth(), context.movieHeight(), context.frameRate(), transitionSeconds(scene)};
}

void defineTransitionPieces(CompileContext& context, SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  switch (scene.transitionKind) {
    case TransitionKind::curtain:
      defineCurtain(context, entry);
      break;
    case TransitionKind::strips:
      // One strip shape, 10 pixels across the motion and the full movie height or width along it;
      // stripPlacement stretches it over its band.
      entry.firstPieceCharacterId =
          scene.verticalPieces == 1
              ? backgroundPiece(context, FigureKind::Rectangle, pieceSize, context.movieHeight())
              : backgroundPiece(context, FigureKind::Rectangle, context.movieWidth(), pieceSize);
      break;
    case TransitionKind::grid:
      // The first set takes its colour from transitionParams 2 to 4 and the second from
      // transitionColour. Each is a 10 x 10 square scaled to its cell.
      entry.firstPieceCharacterId =
          pieceShape(context, FigureKind::Rectangle, pieceSize, pieceSize,
                     scene.transitionParams[2], scene.transitionParams[3], scene.transitionParams[4]);
      entry.secondPieceCharacterId =
          pieceShape(context, FigureKind::Rectangle, pieceSize, pieceSize,
                     scene.transitionColour[0], scene.transitionColour[1], scene.transitionColour[2]);
      break;
    case TransitionKind::irisEllipse:
      // Both iris figures are 10 x 10 masks that irisScale scales about the frame's centre.
      entry.firstPieceCharacterId = backgroundPiece(context, FigureKind::Ellipse, pieceSize, pieceSize);
      break;
    case TransitionKind::irisRectangle:
      entry.firstPieceCharacterId =
          backgroundPiece(context, FigureKind::Rectangle, pieceSize, pieceSize);
      break;
    // Kinds without pieces leave the character ids as they are.
    default:
      break;
  }
}

void drawTransitionPieces(CompileContext& context, SceneEntry& entry, int t, bool first) {
  const SceneRecord& scene = *entry.scene;
  switch (scene.transitionKind) {
    case TransitionKind::curtain: drawCurtain(context, entry, t, first); break;
    case TransitionKind::strips: drawStrips(context, entry, t, first); break;
    case TransitionKind::grid: drawGrid(context, entry, t, first); break;
    case TransitionKind::irisEllipse:
    case TransitionKind::irisRectangle: drawIris(context, entry, t, first); break;
    // Kinds without pieces draw nothing here; their motion comes only from the scene offsets.
    default: break;
  }
}

bool clearsAtHalfway(int kind) {
  // These are the kinds that draw pieces. For the other kinds, drawTransition leaves the previous
  // scene on the display list during the transition.
  return kind == TransitionKind::strips || kind == TransitionKind::grid || kind == TransitionKind::irisEllipse ||
         kind == TransitionKind::curtain || kind == TransitionKind::irisRectangle;
}

}  // namespace vimbel
