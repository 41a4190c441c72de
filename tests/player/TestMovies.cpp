/*
 * Builds SWF movies in memory for tests. MovieWriter adds definition and display-list tags to an
 * SwfMovie in the order of its calls, and returns the character id each definition takes. bytes,
 * writeFile and read serialise the movie at the end, and only then convert the stage size from
 * pixels to twips. Shapes are drawn through polygon and roundedContour, each of which emits a
 * style change with a move followed by relative edges. Because tags land in call order, a
 * character should be defined before any place call that names its id, and showFrame ends each
 * frame.
 */
#include "player/TestMovies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "player/SwfReader.h"
#include "swf/AdpcmEncoder.h"
#include "swf/SwfButton.h"
#include "swf/SwfButtonSound.h"
#include "swf/SwfDoAction.h"
#include "swf/SwfFrameTags.h"
#include "swf/SwfJpegBitmap.h"
#include "swf/SwfLosslessBitmap.h"
#include "swf/SwfSound.h"
#include "support/TestFiles.h"
#include "swf/SwfRecordWriter.h"

namespace vimbel::test {
namespace {

// Twenty twips per pixel, rounded to nearest with halves away from zero: 1.5 px gives 30, and
// 0.025 px gives lround(0.5) = 1.
std::int32_t twips(double pixels) { return static_cast<std::int32_t>(std::lround(pixels * 20.0)); }

void writeBytes(SwfStream& out, const Bytes& bytes) {
  for (std::uint8_t byte : bytes) out.writeU8(byte);
}

// Straight edges through the points (twips, y down), closing the figure.
void polygon(SwfShape& shape, const std::vector<std::pair<std::int32_t, std::int32_t>>& points, bool start) {
  // The first record moves the pen to the first point in absolute twips. Only a starting contour
  // sets fill 1 to style 1 and turns the line flag on; later contours, such as the hole in ring,
  // keep the styles already selected.
  SwfStyleChange change;
  change.hasMove = true;
  change.moveX = points[0].first;
  change.moveY = points[0].second;
  if (start) {
    change.hasFill1 = true;
    change.fill1Index = 1;
    change.hasLine = true;
  }
  shape.addRecord(change);
  // Runs one step past the last point so that i % size wraps to 0 and the last edge returns to the
  // start: four points give four edges, the last from points[3] back to points[0]. An empty list
  // is out of range already at points[0].
  for (std::size_t i = 1; i <= points.size(); ++i) {
    const auto& from = points[i - 1];
    const auto& to = points[i % points.size()];
    shape.addRecord(SwfStraightEdge{to.first - from.first, to.second - from.second});
  }
}

// A rounded outline of four curves through the points r away from (cx, cy)
// on both axes, with the corners of the square as control points; twips.
void roundedContour(SwfShape& shape, std::int32_t cx, std::int32_t cy, std::int32_t r, bool start) {
  // Starts at the rightmost point (cx + r, cy); x and y below track the pen relative to the
  // centre.
  SwfStyleChange change;
  change.hasMove = true;
  change.moveX = cx + r;
  change.moveY = cy;
  if (start) {
    change.hasFill1 = true;
    change.fill1Index = 1;
    change.hasLine = true;
  }
  shape.addRecord(change);
  // Control points sit on the corners of the square of half-side r and anchors on its edge
  // midpoints, both relative to the centre. The outline goes right, down, left, then up, since y
  // grows downward.
  const std::int32_t controls[4][2] = {{r, r}, {-r, r}, {-r, -r}, {r, -r}};
  const std::int32_t anchors[4][2] = {{0, r}, {-r, 0}, {0, -r}, {r, 0}};
  std::int32_t x = r, y = 0;
  for (int i = 0; i < 4; ++i) {
    // Curved edges are relative: control minus current pen, then anchor minus control. The first
    // curve from (r, 0) gives (0, r) then (-r, 0) and ends at (0, r). The deltas of the four
    // curves sum to zero, so the outline closes at its start.
    shape.addRecord(SwfCurvedEdge{controls[i][0] - x, controls[i][1] - y, anchors[i][0] - controls[i][0],
                                  anchors[i][1] - controls[i][1]});
    x = anchors[i][0];
    y = anchors[i][1];
  }
}

}  // namespace

namespace act {
// Each builder wraps its arguments in the matching SwfAction alternative, so tests can list
// actions without naming the variant types.
SwfAction play() { return SwfActionPlay{}; }
SwfAction stop() { return SwfActionStop{}; }
SwfAction nextFrame() { return SwfActionNextFrame{}; }
SwfAction previousFrame() { return SwfActionPreviousFrame{}; }
SwfAction gotoFrame(std::uint16_t frame) { return SwfActionGotoFrame{frame}; }
SwfAction getUrl(const std::string& url, const std::string& target) { return SwfActionGetUrl{url, target}; }
SwfAction waitForFrame(std::uint16_t frame, std::uint8_t skipCount) { return SwfActionWaitForFrame{frame, skipCount}; }
SwfAction setTarget(const std::string& target) { return SwfActionSetTarget{target}; }
}  // namespace act

// writeRecord frames the tag under code_; the lambda only supplies body_ verbatim as the record
// body.
void RawTag::write(SwfStream& out) const {
  writeRecord(out, code_, [&](SwfStream& body) { writeBytes(body, body_); });
}

Bytes encodeJpeg(const QImage& picture) {
  // Converting to RGB888 makes every scanline three bytes per pixel, which matches
  // input_components and JCS_RGB below.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  // With jpeg_mem_dest the library allocates the output buffer and updates buffer and size as it
  // writes. The caller copies the buffer and then releases it with std::free.
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour space must be set before it. Quality 90
  // is applied afterwards, and TRUE forces baseline-compatible quantisation tables.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows but only reads input scanlines, so the QImage's const row is
    // cast rather than copied.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

// Identity scale with no skew, so only the offset, converted to twips, moves the character.
SwfMatrix translation(double xPixels, double yPixels) { return transform(1, 1, 0, 0, xPixels, yPixels); }

SwfMatrix transform(double scaleX, double scaleY, double skew0, double skew1, double xPixels, double yPixels) {
  // Scale and skew are 16.16 fixed point: 1.0 becomes 65536 and 0.5 becomes 32768. The offsets go
  // through twips.
  auto fixed = [](double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); };
  return SwfMatrix(true, fixed(scaleX), fixed(scaleY), true, fixed(skew0), fixed(skew1), twips(xPixels),
                   twips(yPixels));
}

SwfColourTransform opacity(int alphaPercent) {
  // Red, green and blue multipliers of 256 leave colour as it is. Alpha is scaled from percent
  // with integer arithmetic, so 50 gives 127 and 100 gives 255.
  return SwfColourTransform(true, false, 0, 0, 0, 0, 256, 256, 256, alphaPercent * 255 / 100);
}

// Width and height stay in pixels here. bytes and writeFile convert them to twips for the header,
// and polyline uses them for its bounds.
MovieWriter::MovieWriter(int widthPixels, int heightPixels, int rate)
    : width_(widthPixels), height_(heightPixels), rate_(rate) {}

std::uint16_t MovieWriter::rectangle(double w, double h, const SwfFillStyle& fill) {
  // Takes the next id from the movie's own id source, so ids follow definition order within this
  // writer. The bounds run from the origin to w by h in twips.
  auto shape = std::make_unique<SwfShape>(movie_.characterIds().take(), SwfRect(0, 0, twips(w), twips(h)));
  shape->addFillStyle(fill);
  shape->closeStyles();
  // Corners go clockwise on screen from the origin, and polygon closes the figure back to (0, 0).
  polygon(*shape, {{0, 0}, {twips(w), 0}, {twips(w), twips(h)}, {0, twips(h)}}, true);
  shape->addRecord(SwfEndShape{});
  return define(std::move(shape));
}

std::uint16_t MovieWriter::rectangle(double w, double h, const SwfColour& colour) {
  return rectangle(w, h, SwfSolidFill{colour});
}

std::uint16_t MovieWriter::ring(double outer, double inner, const SwfColour& colour) {
  auto shape = std::make_unique<SwfShape>(movie_.characterIds().take(), SwfRect(0, 0, twips(outer), twips(outer)));
  shape->addSolidFill(colour);
  shape->closeStyles();
  // o is the outer side and the inner square spans a to b, centred. For outer 100 and inner 60: o
  // = 2000, a = 400 and b = 1600, which leaves a 60 pixel hole with 20 pixel walls.
  const std::int32_t o = twips(outer), a = twips((outer - inner) / 2), b = twips((outer + inner) / 2);
  polygon(*shape, {{0, 0}, {o, 0}, {o, o}, {0, o}}, true);
  // Passing false keeps fill 1 from the outer square, so the inner contour bounds the same fill
  // and makes the hole.
  polygon(*shape, {{a, a}, {b, a}, {b, b}, {a, b}}, false);
  shape->addRecord(SwfEndShape{});
  return define(std::move(shape));
}

std::uint16_t MovieWriter::letter(double size, const SwfColour& colour) {
  // r is half the size in twips. The r / 2 below is integer division, so an odd r loses half a
  // twip on the inner radius.
  const std::int32_t r = twips(size / 2);
  auto shape = std::make_unique<SwfShape>(movie_.characterIds().take(), SwfRect(0, 0, 2 * r, 2 * r));
  shape->addSolidFill(colour);
  shape->closeStyles();
  roundedContour(*shape, r, r, r, true);
  // Both contours centre on (r, r) inside the 2r square bounds, and the inner one reuses the outer
  // fill.
  roundedContour(*shape, r, r, r / 2, false);
  shape->addRecord(SwfEndShape{});
  return define(std::move(shape));
}

std::uint16_t MovieWriter::polyline(const std::vector<std::pair<double, double>>& points, int width,
                                    const SwfColour& colour) {
  // The bounds cover the whole stage rather than the extent of the points.
  auto shape = std::make_unique<SwfShape>(movie_.characterIds().take(), SwfRect(0, 0, twips(width_), twips(height_)));
  // width goes to addLineStyle unchanged, already in twips, unlike the point coordinates.
  shape->addLineStyle(width, colour);
  shape->closeStyles();
  SwfStyleChange change;
  // Selects line style 1 at the first point. The list must not be empty; a single point gives a
  // move with no edges.
  change.hasMove = change.hasLine = change.hasFill1 = true;
  change.lineIndex = 1;
  change.moveX = twips(points[0].first);
  change.moveY = twips(points[0].second);
  shape->addRecord(change);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Each delta is the difference of two rounded absolute positions, so rounding never
    // accumulates and every vertex lands on the twips of its own coordinate.
    shape->addRecord(SwfStraightEdge{twips(points[i].first) - twips(points[i - 1].first),
                                     twips(points[i].second) - twips(points[i - 1].second)});
  }
  shape->addRecord(SwfEndShape{});
  return define(std::move(shape));
}

std::uint16_t MovieWriter::losslessBitmap(int width, int height, const std::vector<std::uint32_t>& argb) {
  std::vector<RgbaEntry> table;
  // Rows are padded to a multiple of four bytes: width 5 gives stride 8, and the three padding
  // bytes stay 0.
  const int stride = (width + 3) & ~3;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = argb[static_cast<std::size_t>(y * width + x)];
      // Unpacks 0xAARRGGBB into red, green, blue and alpha order.
      const RgbaEntry entry{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
      // The palette holds each distinct colour once, in first-seen order. Each pixel stores its
      // palette index in one byte, so the image must use at most 256 colours. The search is linear
      // for every pixel.
      auto it = std::find(table.begin(), table.end(), entry);
      if (it == table.end()) it = table.insert(table.end(), entry);
      pixels[static_cast<std::size_t>(y * stride + x)] = static_cast<std::uint8_t>(it - table.begin());
    }
  }
  // create receives the id source itself rather than an id already taken.
  return define(SwfLosslessBitmap::create(movie_.characterIds(), width, height, table, pixels));
}

std::uint16_t MovieWriter::jpegBitmap(const Bytes& jpegFile) { return define(std::make_unique<SwfJpegBitmap>(movie_.characterIds().take(), jpegFile)); }

std::uint16_t MovieWriter::button(const std::vector<ButtonPart>& parts, const std::vector<ButtonAction>& actions) {
  auto button = std::make_unique<SwfButton>(movie_.characterIds().take());
  for (const ButtonPart& part : parts) {
    SwfButtonRecord record;
    // The states bits map one to one: 1 up, 2 over, 4 down, 8 hit test. A part with states 0
    // appears in none of them.
    record.up = part.states & 1;
    record.over = part.states & 2;
    record.down = part.states & 4;
    record.hitTest = part.states & 8;
    record.characterId = part.characterId;
    record.layer = part.layer;
    record.matrix = part.matrix;
    button->addButtonRecord(record);
  }
  // Each ButtonAction becomes one condition holding its single transition and its actions in
  // order.
  for (const ButtonAction& action : actions) {
    SwfButtonCondition condition;
    condition.addTransition(action.transition);
    for (const SwfAction& each : action.actions) condition.addAction(each);
    button->addCondition(std::move(condition));
  }
  return define(std::move(button));
}

void MovieWriter::buttonSounds(std::uint16_t buttonId, const std::array<std::uint16_t, 4>& soundIds) {
  SwfSoundInfo info;
  // One sound info with syncNoMultiple set serves all four transitions, and each id in the array
  // is passed through as given.
  info.syncNoMultiple = true;
  tag(std::make_unique<SwfButtonSound>(buttonId, soundIds[0], info, soundIds[1], info, soundIds[2], info, soundIds[3], info));
}

std::uint16_t MovieWriter::sound(const std::vector<std::int16_t>& samples) {
  // The declared sample count is samples.size(), taken from the same vector that encodeAdpcm
  // encodes.
  return define(std::make_unique<SwfSound>(movie_.characterIds().take(), 0, false, static_cast<std::uint32_t>(samples.size()),
                                           encodeAdpcm(samples, false, 2)));
}

void MovieWriter::background(const SwfColour& colour) {
  movie_.addTag(std::make_unique<SwfSetBackgroundColor>(colour));
}

void MovieWriter::place(std::uint16_t depth, std::uint16_t id, const SwfMatrix& matrix,
                        const SwfColourTransform& colour) {
  // Places a character at a new depth; move below changes a depth already in use without naming a
  // character.
  movie_.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(depth, id, matrix, colour)));
}

void MovieWriter::move(std::uint16_t depth, const SwfMatrix& matrix, const SwfColourTransform& colour) {
  movie_.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::modify(depth, matrix, colour)));
}

void MovieWriter::mask(std::uint16_t depth, const SwfMatrix& matrix) {
  // Uses an empty colour transform, so only the matrix and the mask role change.
  movie_.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::mask(depth, matrix, SwfColourTransform{})));
}

void MovieWriter::placeMask(std::uint16_t depth, std::uint16_t id, const SwfMatrix& matrix, std::uint16_t clipDepth) {
  // Uses the full constructor to set clipDepth and leaves both optional fields unset.
  movie_.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceAction::Place, depth, id, matrix, SwfColourTransform{},
                                                  std::nullopt, std::nullopt, clipDepth));
}

void MovieWriter::remove(std::uint16_t depth) { movie_.addTag(std::make_unique<SwfRemoveObject2>(depth)); }

void MovieWriter::actions(const std::vector<SwfAction>& list) {
  auto doAction = std::make_unique<SwfDoAction>();
  // All actions go into one DoAction tag in list order, added through tag.
  for (const SwfAction& action : list) doAction->addAction(action);
  tag(std::move(doAction));
}

void MovieWriter::showFrame() { movie_.addTag(std::make_unique<SwfShowFrame>()); }

Bytes MovieWriter::bytes() const {
  std::ostringstream out;
  // EXPECT_TRUE marks a failed write as a test failure but does not stop the test, so whatever was
  // written is still returned.
  EXPECT_TRUE(movie_.writeTo(out, twips(width_), twips(height_), rate_));
  const std::string text = out.str();
  // Every serialisation is also handed to keepOutput under the name movie.swf.
  keepOutput("movie.swf", text);
  return Bytes(text.begin(), text.end());
}

void MovieWriter::writeFile(const std::filesystem::path& path) const {
  // Uses the same twips conversion as bytes, but writes straight to the path without keepOutput.
  EXPECT_TRUE(movie_.writeFile(path, twips(width_), twips(height_), rate_));
}

std::shared_ptr<const player::Movie> MovieWriter::read() const {
  // Serialises the movie again on each call and parses it with the player's reader. A failed parse
  // reports result.error and returns an empty pointer.
  player::SwfReadResult result = player::readSwf(bytes());
  EXPECT_TRUE(result.movie) << result.error;
  return result.movie;
}

}  // namespace vimbel::test
