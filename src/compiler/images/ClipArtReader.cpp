/*
 * Turns a clip-art file into an SWF shape and fills one look of the object with the file's values.
 * readClipArt loads at most about 16 MiB of the file and hands the bytes to readClipArtBytes. That
 * function parses them, makes a shape with the next character id bounded by the movie frame, and
 * feeds each record to a ClipArtDrawer. The drawer tries a record first as a stored look value,
 * then as a style, then as a drawing command. Style indices are written into the caller's
 * ClipArtStyleState, so a caller that shares one state across calls sees the indices the last file
 * left.
 */
#include "compiler/images/ClipArtReader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "compiler/images/ClipArtFile.h"
#include "compiler/images/FillGeometry.h"
#include "compiler/images/ShapeDrawing.h"
#include "model/ObjectRecord.h"
#include "swf/ShapePen.h"

namespace vimbel {

namespace {

// Clip art is a few hundred pixels at most; coordinates are held to a range
// where no sum of origin and point can overflow.
constexpr std::int64_t coordinateLimit = std::int64_t{1} << 24;
// 16 MiB.
constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;

std::int32_t clampCoordinate(std::int64_t value) {
  // Example: 2147483647 becomes 16777216 and -2147483648 becomes -16777216.
  return static_cast<std::int32_t>(std::clamp(value, -coordinateLimit, coordinateLimit));
}

// Where the values of a slot go: the object's own look or a button state's.
struct SlotFields {
  ObjectLook& look;
  ColourSet& colours;
};

// Slots 0 to 2 map to looks 1 to 3 and their face colours (slot 1 gives looks[2]); any other slot,
// negative ones included, gives look 0 and its colours.
SlotFields slotFields(ObjectRecord& object, int slot) {
  if (slot >= 0 && slot < clipArtObjectSlot) {
    ObjectLook& state = object.looks[static_cast<std::size_t>(slot) + 1];
    return {state, state.faceColours};
  }
  return {object.looks[0], object.looks[0].colours};
}

// Records must come in order: the fill colour channels before fillOpacity, which reads them, and
// lineOpacity before lineWidth, which uses the line colour it sets.
class ClipArtDrawer {
 public:
  ClipArtDrawer(ObjectRecord& object, SwfShape& shape, ClipArtStyleState& styles, int slot)
      : object_(object), shape_(shape), styles_(styles), fields_(slotFields(object, slot)) {}

  void apply(const ClipArtRecord& record) {
    if (storeValue(record)) return;
    if (addStyle(record)) return;
    draw(record);
  }

 private:
  bool storeValue(const ClipArtRecord& record) {
    // For one-integer records this is their value; text records leave it 0 and do not use it.
    const int value = record.values[0];
    ObjectLook& look = fields_.look;
    ColourSet& colours = fields_.colours;
    switch (record.tag) {
      case ClipArtTag::text: look.text = record.text; return true;
      case ClipArtTag::pointSize: look.fontSize = value; return true;
      case ClipArtTag::fontName: look.fontName = record.text; return true;
      // The pair is consumed and has no effect.
      case ClipArtTag::ignoredPair: return true;
      case ClipArtTag::fillRed: colours.fillRed = value; return true;
      case ClipArtTag::fillGreen: colours.fillGreen = value; return true;
      case ClipArtTag::fillBlue: colours.fillBlue = value; return true;
      case ClipArtTag::lineRed: colours.outlineRed = value; return true;
      case ClipArtTag::lineGreen: colours.outlineGreen = value; return true;
      case ClipArtTag::lineBlue: colours.outlineBlue = value; return true;
      // Only the low 8 bits are kept, so 256 becomes 0.
      case ClipArtTag::charSet: look.charSet = static_cast<std::uint8_t>(value); return true;
      case ClipArtTag::bold: look.bold = value; return true;
      case ClipArtTag::italic: look.italic = value; return true;
      case ClipArtTag::underline: look.underline = value; return true;
      default: return false;
    }
  }

  bool addStyle(const ClipArtRecord& record) {
    const int value = record.values[0];
    ColourSet& colours = fields_.colours;
    switch (record.tag) {
      case ClipArtTag::fillOpacity: {
        colours.fillOpacity = value;
        // Example: an opacity of 50 gives 50 * 255 / 100 = 127; values outside 0..100 are clamped
        // before the conversion.
        const int alpha = std::clamp(alphaOfOpacity(std::clamp(value, 0, 100)), 0, 255);
        // A nonzero clipArtSetting gives a white fill at the same alpha, whatever fill channels
        // were stored.
        const bool white = object_.clipArtSetting != 0;
        const SwfColour colour = white ? SwfColour(255, 255, 255, alpha)
                                      : SwfColour(channel(colours.fillRed), channel(colours.fillGreen),
                                                 channel(colours.fillBlue), alpha);
        // A returned index of 0 leaves the previous fill index in place.
        if (const int index = shape_.addSolidFill(colour)) styles_.fillIndex = index;
        return true;
      }
      case ClipArtTag::lineOpacity:
        colours.outlineOpacity = value;
        // The colour is only remembered here. Its channels are read now, so outline channels that
        // arrive later change nothing until the next lineOpacity.
        lineColour_ = SwfColour(channel(colours.outlineRed), channel(colours.outlineGreen),
                               channel(colours.outlineBlue),
                               alphaOfOpacity(std::clamp(value, 0, 100)));
        return true;
      case ClipArtTag::lineWidth:
        colours.outlineWidth = value;
        if (value > 0) {
          // Pixels to twips, capped so that the twip width stays within 0xFFFF: 3276 * 20 = 65520.
          // Example: a width of 5 gives 100 twips.
          const int width = std::min(value, 0xFFFF / 20) * 20;
          if (const int index = shape_.addLineStyle(width, lineColour_)) styles_.lineIndex = index;
        }
        // Reached for widths of 0 or below too.
        shape_.closeStyles();
        return true;
      default:
        return false;
    }
  }

  void draw(const ClipArtRecord& record) {
    const auto& v = record.values;
    switch (record.tag) {
      case ClipArtTag::setOrigin:
        pen_.penSetOrigin(clampCoordinate(v[0]), clampCoordinate(v[1]));
        break;
      case ClipArtTag::shiftOrigin:
        // The sum is taken in 64 bits before clamping, so repeated shifts stay within the limit.
        pen_.penSetOrigin(clampCoordinate(std::int64_t{pen_.originX()} + v[0]),
                          clampCoordinate(std::int64_t{pen_.originY()} + v[1]));
        break;
      case ClipArtTag::startFill: startFill(clampCoordinate(v[0]), clampCoordinate(v[1])); break;
      case ClipArtTag::moveTo:
        // The current line index goes with each move.
        pen_.penMoveTo(shape_, clampCoordinate(v[0]), clampCoordinate(v[1]), styles_.lineIndex);
        break;
      case ClipArtTag::lineTo: pen_.penLineTo(shape_, clampCoordinate(v[0]), clampCoordinate(v[1])); break;
      case ClipArtTag::curveTo:
        pen_.penCurveTo(shape_, clampCoordinate(v[0]), clampCoordinate(v[1]),
                        clampCoordinate(v[2]), clampCoordinate(v[3]));
        break;
      case ClipArtTag::lineToIfMoved:
        pen_.penLineToIfMoved(shape_, clampCoordinate(v[0]), clampCoordinate(v[1]));
        break;
      default: break;
    }
  }

  // The pen starts a figure with fill 1; a drawing whose fill has another
  // index (or none) selects its own styles after moving there.
  void startFill(std::int32_t x, std::int32_t y) {
    // Example: after one solid fill has been added to a fresh shape, its index is 1 and this
    // shorter path is taken.
    if (styles_.fillIndex == 1) {
      pen_.penStartFill(shape_, x, y, styles_.lineIndex);
      return;
    }
    // Any other index, including 0 when no fill was added, gets a move followed by an explicit
    // style change selecting that fill and the current line.
    pen_.penMoveTo(shape_, x, y, styles_.lineIndex);
    SwfStyleChange select;
    select.hasLine = true;
    select.hasFill1 = true;
    select.fill1Index = styles_.fillIndex;
    select.lineIndex = styles_.lineIndex;
    shape_.addRecord(select);
  }

  // Keeps colour channels within a byte.
  static int channel(int value) { return std::clamp(value, 0, 255); }

  ObjectRecord& object_;
  SwfShape& shape_;
  ClipArtStyleState& styles_;
  SlotFields fields_;
  ShapePen pen_;  // each clip art starts with the pen and its origin at (0, 0)
  // Opaque black until a lineOpacity record sets another colour.
  SwfColour lineColour_{0, 0, 0, 255};
};

}  // namespace

std::unique_ptr<SwfShape> readClipArtBytes(SwfCharacterIds& ids, ObjectRecord& object, std::string_view bytes,
                                           ClipArtStyleState& styles, int slot, int movieWidth,
                                           int movieHeight) {
  const std::optional<ClipArtFile> file = parseClipArt(bytes);
  // No character id is taken when the bytes are not clip art.
  if (!file) return nullptr;
  auto shape = std::make_unique<SwfShape>(ids.take(), frameBounds(movieWidth, movieHeight));
  ClipArtDrawer drawer(object, *shape, styles, slot);
  for (const ClipArtRecord& record : file->records) drawer.apply(record);
  // Styles are closed and the shape end is written after every record, whether or not the file had
  // an end record.
  shape->closeStyles();
  shape->addRecord(SwfEndShape{});
  return shape;
}

std::unique_ptr<SwfShape> readClipArt(SwfCharacterIds& ids, ObjectRecord& object, const std::string& path,
                                      ClipArtStyleState& styles, int slot, int movieWidth,
                                      int movieHeight) {
  std::error_code error;
  // The error_code form does not throw; a missing path also counts as not a regular file.
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;  // a folder or a device
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // A file beyond the limit is read as if it ended there.
  std::string bytes;
  char buffer[4096];
  // The limit is checked before each read, so up to one 4096-byte chunk past it can be kept.
  // gcount still counts the short last chunk even though that read fails at end of file.
  while (bytes.size() < maxFileBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return readClipArtBytes(ids, object, bytes, styles, slot, movieWidth, movieHeight);
}

}  // namespace vimbel
