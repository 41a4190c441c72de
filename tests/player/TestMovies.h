#pragma once
// Builds SWF movies for the player's tests and benchmarks with the project's
// own SWF writer.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "player/Movie.h"
#include "swf/SwfActions.h"
#include "swf/SwfButton.h"
#include "swf/SwfDisplayList.h"
#include "swf/SwfMovie.h"
#include "swf/SwfShape.h"

namespace vimbel::test {

using Bytes = std::vector<std::uint8_t>;

// One action each, as the writer encodes them.
namespace act {
SwfAction play();
SwfAction stop();
SwfAction nextFrame();
SwfAction previousFrame();
SwfAction gotoFrame(std::uint16_t frame);
SwfAction getUrl(const std::string& url, const std::string& target);
SwfAction waitForFrame(std::uint16_t frame, std::uint8_t skipCount);
SwfAction setTarget(const std::string& target);
}  // namespace act

// A tag written from its body bytes, for what the writer never produces.
class RawTag : public SwfTag {
 public:
  RawTag(int code, Bytes body) : code_(code), body_(std::move(body)) {}
  void write(SwfStream& out) const override;

 private:
  int code_;
  Bytes body_;
};

struct ButtonPart {
  std::uint8_t states = 0;  // 1 up, 2 over, 4 down, 8 hit test
  std::uint16_t characterId = 0;
  std::uint16_t layer = 1;
  SwfMatrix matrix;
};

struct ButtonAction {
  SwfButtonTransition transition = SwfButtonTransition::OverDownToOverUp;  // released inside
  std::vector<SwfAction> actions;
};

// A baseline JPEG file of the picture (colour, quality 90).
Bytes encodeJpeg(const QImage& picture);

SwfMatrix translation(double xPixels, double yPixels);
SwfMatrix transform(double scaleX, double scaleY, double skew0, double skew1, double xPixels, double yPixels);
SwfColourTransform opacity(int alphaPercent);

class MovieWriter {
 public:
  // Character ids start again at 1 for each movie.
  MovieWriter(int widthPixels, int heightPixels, int rate = 12);

  // A w x h pixel rectangle with its top-left corner at the origin.
  std::uint16_t rectangle(double w, double h, const SwfFillStyle& fill);
  std::uint16_t rectangle(double w, double h, const SwfColour& colour);
  // A square ring: outer and inner squares in one fill style, which leaves a hole.
  std::uint16_t ring(double outer, double inner, const SwfColour& colour);
  // A letter-like piece: a rounded outline with a rounded hole, drawn with curves.
  std::uint16_t letter(double size, const SwfColour& colour);
  // A polyline of line style (width in twips) only.
  std::uint16_t polyline(const std::vector<std::pair<double, double>>& points, int width, const SwfColour& colour);
  // DefineBitsLossless2 from straight ARGB pixels, row by row (at most 256 colours).
  std::uint16_t losslessBitmap(int width, int height, const std::vector<std::uint32_t>& argb);
  std::uint16_t jpegBitmap(const Bytes& jpegFile);
  std::uint16_t button(const std::vector<ButtonPart>& parts, const std::vector<ButtonAction>& actions);
  // Attaches sounds to a button's four transitions (OverUpToIdle, IdleToOverUp,
  // OverUpToOverDown, OverDownToOverUp).
  void buttonSounds(std::uint16_t buttonId, const std::array<std::uint16_t, 4>& soundIds);
  // DefineSound, 5.5 kHz mono, the samples encoded as 2-bit ADPCM.
  std::uint16_t sound(const std::vector<std::int16_t>& samples);

  void background(const SwfColour& colour);
  void place(std::uint16_t depth, std::uint16_t id, const SwfMatrix& matrix = {},
             const SwfColourTransform& colour = {});
  void move(std::uint16_t depth, const SwfMatrix& matrix, const SwfColourTransform& colour = {});
  // Turns the object at the depth into a mask over every depth above it, as the compiler does.
  void mask(std::uint16_t depth, const SwfMatrix& matrix);
  // Places a character as a mask over the depths above it up to clipDepth.
  void placeMask(std::uint16_t depth, std::uint16_t id, const SwfMatrix& matrix, std::uint16_t clipDepth);
  void remove(std::uint16_t depth);
  void actions(const std::vector<SwfAction>& actions);
  void showFrame();
  void tag(std::unique_ptr<SwfTag> tag) { movie_.addTag(std::move(tag)); }
  SwfCharacterIds& characterIds() { return movie_.characterIds(); }

  Bytes bytes() const;
  void writeFile(const std::filesystem::path& path) const;
  std::shared_ptr<const player::Movie> read() const;

 private:
  template <typename T>
  std::uint16_t define(std::unique_ptr<T> character) {
    const std::uint16_t id = character->characterId();
    movie_.addTag(std::move(character));
    return id;
  }

  SwfMovie movie_;
  int width_;
  int height_;
  int rate_;
};

}  // namespace vimbel::test
