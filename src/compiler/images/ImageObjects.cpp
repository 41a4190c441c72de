/*
 * Builds the characters of image-type objects from look 0 of their record and adds them to the
 * movie. defineImageObject sends image sequences to a per-file loop and every other kind to
 * defineLookShape. defineLookShape picks a figure, a line, clip art or a picture rectangle by the
 * look's kind. An unreadable picture or clip-art file is replaced by a black square and a notice,
 * so such an object still gets a character. Sequence images cycle through twelve depths, starting
 * at the object's depth.
 */
#include "compiler/images/ImageObjects.h"

#include <algorithm>

#include "compiler/Truncate.h"
#include "compiler/images/ClipArtReader.h"
#include "compiler/images/NumberedGroup.h"
#include "compiler/images/PictureShapes.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

// Images of a sequence reuse the depths the depth allocation set aside for it
// (twelve), one after the other and round again: only one image shows at a
// time, and a longer sequence must not take the depths of the objects after it.
constexpr int sequenceDepths = 12;

// One file of a sequence and how long it shows, in seconds, before the seconds are turned into
// frames.
struct SequenceFile {
  std::string path;
  float seconds = 0.0f;
};

ImageTarget targetOf(CompileContext& context) { return {context.swf, context.ui}; }

// The id is read before the shape is handed to the context, which takes ownership of it.
int addShape(CompileContext& context, std::unique_ptr<SwfShape> shape) {
  const int id = shape->characterId();
  context.addTag(std::move(shape));
  return id;
}

// The opacity goes through boundedPercent; the colour channels are passed as they are.
RgbaPercent fillOf(const ColourSet& colours) {
  return {colours.fillRed, colours.fillGreen, colours.fillBlue, boundedPercent(colours.fillOpacity)};
}

RgbaPercent outlineOf(const ColourSet& colours) {
  return {colours.outlineRed, colours.outlineGreen, colours.outlineBlue,
          boundedPercent(colours.outlineOpacity)};
}

PictureOptions pictureOf(const CompileContext& context, const ObjectLook& look, int imageType) {
  return {resolveImagePath(context.settings.installDirectory, look.imageFile), imageType,
          look.imageSetting2, look.imageParams};
}

// Maps object kinds to the four figure shapes. Any other kind, such as picture or line, gives
// none, which isImageObjectKind and defineLookShape use to tell figures apart.
std::optional<FigureKind> figureKindOf(int kind) {
  switch (kind) {
    case ObjectKind::ellipse:
    case ObjectKind::ellipseB: return FigureKind::Ellipse;
    case ObjectKind::hexagon:
    case ObjectKind::octagon:
    case ObjectKind::pentagon:
    case ObjectKind::triangle: return FigureKind::Polygon;
    case ObjectKind::rectangle:
    case ObjectKind::rectangleB: return FigureKind::Rectangle;
    case ObjectKind::roundedRectangle: return FigureKind::RoundedRectangle;
    default: return std::nullopt;
  }
}

// readClipArt gets a fresh style state and the given clip-art slot. On failure the user is told,
// and the shared black substitute square takes the shape's place.
int defineClipArt(CompileContext& context, ObjectRecord& object, const std::string& path,
                  int slot) {
  const int w = context.movieWidth();
  const int h = context.movieHeight();
  ClipArtStyleState styles;
  if (std::unique_ptr<SwfShape> shape = readClipArt(context.swf.characterIds(), object, path, styles, slot, w, h)) {
    return addShape(context, std::move(shape));
  }
  context.ui.notice("Could not read the image file for the object \"" + object.name +
                    "\".\nSubstituted a 20x20 solid black rectangle.");
  return addShape(context, substituteSquareShape(context.swf.characterIds(), w, h));
}

// A line from the object's origin to the far corner of its box, in its
// outline colour and width.
int defineLine(CompileContext& context, const ColourSet& colours, int width, int height) {
  LineRequest line;
  line.colour = outlineOf(colours);
  line.width = boundedPixels(colours.outlineWidth);
  line.x2 = boundedPixels(width);
  line.y2 = boundedPixels(height);
  line.movieWidth = context.movieWidth();
  line.movieHeight = context.movieHeight();
  return addShape(context, buildLine(context.swf.characterIds(), line));
}

// Clip art goes through readClipArt, and on failure a 20 x 20 rectangle from buildRectangle stands
// in. Pictures are read with look 0's options and outline, each file adding its own bitmap without
// the shape cache. An unreadable picture is replaced by the black substitute square.
int sequenceImageShape(CompileContext& context, ObjectRecord& object, const std::string& file) {
  const int w = context.movieWidth();
  const int h = context.movieHeight();
  const std::string path = resolveImagePath(context.settings.installDirectory, file);
  if (object.imageType == PictureType::clipArt) {
    ClipArtStyleState styles;
    if (std::unique_ptr<SwfShape> shape =
            readClipArt(context.swf.characterIds(), object, path, styles, clipArtObjectSlot, w, h)) {
      return addShape(context, std::move(shape));
    }
    context.ui.notice("Could not read the image file for object \"" + object.name +
                      "\".  Substituted a 20x20 solid black rectangle.");
    FigureRequest black;
    black.width = black.height = 20;
    black.movieWidth = w;
    black.movieHeight = h;
    return addShape(context, buildRectangle(black, targetOf(context)));
  }
  const ColourSet& colours = object.looks[0].colours;
  const PictureOptions picture{path, object.imageType, object.looks[0].imageSetting2,
                               object.looks[0].imageParams};
  if (const std::optional<AddedPicture> added = addPicture(context.swf, context.ui, picture)) {
    return addShape(context, pictureRectangleShape(context.swf.characterIds(), *added, outlineOf(colours),
                                                   boundedPixels(colours.outlineWidth), w, h));
  }
  context.ui.notice("Could not read an image file \"" + path +
                    "\".\nSubstituted a solid black rectangle.");
  return addShape(context, substituteSquareShape(context.swf.characterIds(), w, h));
}

// The files of a sequence and the seconds each shows: the files chosen one by
// one up to the first empty slot, or a numbered group, every file of which
// shows for the first image's time.
std::vector<SequenceFile> sequenceFiles(const CompileContext& context, const ObjectRecord& object) {
  std::vector<SequenceFile> files;
  // Source 1 is a numbered group, scanned from the first and last file under the install
  // directory; any other value takes the files chosen one by one.
  if (object.sequenceSource == 1) {
    const std::filesystem::path& folder = context.settings.installDirectory;
    const NumberedGroup group =
        scanNumberedGroup(resolveImagePath(folder, object.firstImageFile),
                          resolveImagePath(folder, object.lastImageFile));
    for (const std::string& file : group.files) files.push_back({file, object.imageTimes[0]});
    return files;
  }
  // The loop stops at the first empty name, so files after a gap are not used.
  for (std::size_t i = 0; i < object.imageFiles.size() && !object.imageFiles[i].empty(); ++i)
    files.push_back({object.imageFiles[i], object.imageTimes[i]});
  return files;
}

void defineImageSequence(CompileContext& context, ObjectEntry& entry) {
  const ObjectRecord& object = *entry.object;
  entry.sequenceImages.clear();
  // Files of a type the movie cannot hold get the unreadable picture's notice
  // and substitute each, rather than the object going missing without a word.
  entry.depth2 = entry.depth;
  for (const SequenceFile& file : sequenceFiles(context, object)) {
    SequenceImage image;
    image.frames = secondsToFrames(context.frameRate(), file.seconds);
    image.characterId = sequenceImageShape(context, *entry.object, file.path);
    image.depth = entry.depth2;
    entry.sequenceImages.push_back(image);
    // Example with depth 30: the images get depths 30, 31 ... 41, and the thirteenth returns to
    // 30, since (41 + 1 - 30) % 12 is 0. depth2 ends as the depth the next image would have used.
    entry.depth2 = entry.depth + (entry.depth2 + 1 - entry.depth) % sequenceDepths;
  }
}

}  // namespace

bool isImageObjectKind(int kind) {
  return figureKindOf(kind) || kind == ObjectKind::picture || kind == ObjectKind::line ||
         kind == ObjectKind::imageSequence;
}

FigureRequest figureRequestOf(const CompileContext& context, const ObjectLook& look,
                              const ColourSet& colours, int width, int height, int imageType) {
  FigureRequest request;
  request.width = boundedPixels(width);
  request.height = boundedPixels(height);
  request.fill = fillOf(colours);
  request.line = outlineOf(colours);
  request.lineWidth = boundedPixels(colours.outlineWidth);
  request.fillKind = look.fillKind;
  // Gradient modes outside 2..4 are clamped to the nearest kind, so mode 0 or 1 becomes vertical
  // linear and 5 or more becomes radial.
  request.gradientKind = static_cast<GradientKind>(std::clamp(look.gradientMode, 2, 4));
  request.gradientCentreX = boundedPercent(look.gradientCentreX);
  request.gradientCentreY = boundedPercent(look.gradientCentreY);
  // Each slot copies the look's on flag and step, and its four colour components as red, green,
  // blue and opacity.
  for (std::size_t i = 0; i < request.gradientSlots.size(); ++i) {
    const auto& colour = look.gradientSlotColour[i];
    request.gradientSlots[i] = {look.gradientSlotOn[i] != 0, look.gradientSlotStep[i], colour[0],
                                colour[1], colour[2], colour[3]};
  }
  request.picture = pictureOf(context, look, imageType);
  // Any non-zero imageSetting1 tiles the picture.
  request.pictureTiled = look.imageSetting1 != 0;
  // Corner size in percent; beyond half the sides would run backwards.
  request.cornerSize = std::clamp(look.lookSetting3, 0, 50);
  // The look's own kind is passed as the polygon code, since several kinds share
  // FigureKind::Polygon.
  request.polygonCode = look.kind;
  request.movieWidth = context.movieWidth();
  request.movieHeight = context.movieHeight();
  return request;
}

int defineLookShape(CompileContext& context, ObjectRecord& object, const ObjectLook& look,
                    const ColourSet& colours, int width, int height, int slot) {
  // Figures are built fresh on each call and are not looked up in the shape cache here; only
  // picture rectangles go through the cache.
  if (const std::optional<FigureKind> figure = figureKindOf(look.kind)) {
    const FigureRequest request = figureRequestOf(context, look, colours, width, height,
                                                  object.imageType);
    return addShape(context, buildFigure(*figure, request, targetOf(context)));
  }
  if (look.kind == ObjectKind::line) return defineLine(context, colours, width, height);
  if (look.kind != ObjectKind::picture) return 0;
  const std::string path = resolveImagePath(context.settings.installDirectory, look.imageFile);
  // Clip art is read from the resolved path into the given slot; other picture types become a
  // picture rectangle.
  if (object.imageType == PictureType::clipArt) return defineClipArt(context, object, path, slot);
  PictureRectangleRequest request;
  request.picture = pictureOf(context, look, object.imageType);
  request.objectName = object.name;
  request.line = outlineOf(colours);
  request.lineWidth = colours.outlineWidth;
  request.movieWidth = context.movieWidth();
  request.movieHeight = context.movieHeight();
  // buildPictureRectangle adds the shape itself, so its id is returned directly rather than
  // through addShape.
  return buildPictureRectangle(request, targetOf(context), context.shapeCache);
}

void defineImageObject(CompileContext& context, ObjectEntry& entry) {
  ObjectRecord& object = *entry.object;
  // Sequences record their images in the entry and leave characterId as it was.
  if (object.objectKind() == ObjectKind::imageSequence) {
    defineImageSequence(context, entry);
    return;
  }
  const ObjectLook& look = object.looks[0];
  entry.characterId = defineLookShape(context, object, look, look.colours, look.width,
                                      look.height, clipArtObjectSlot);
}

void collectNumberedGroup(ObjectRecord& object, const std::filesystem::path& installDirectory) {
  const NumberedGroup group =
      scanNumberedGroup(resolveImagePath(installDirectory, object.firstImageFile),
                        resolveImagePath(installDirectory, object.lastImageFile));
  // Every image-file slot is blanked first, so names from an earlier group do not linger past the
  // new group's end.
  std::fill(object.imageFiles.begin(), object.imageFiles.end(), std::string());
  std::copy(group.files.begin(), group.files.end(), object.imageFiles.begin());
  const auto kept = static_cast<std::size_t>(group.keptCount);
  // The first kept entries all take the first image's time, as sequenceFiles does for numbered
  // groups during the compile.
  std::fill(object.imageTimes.begin(), object.imageTimes.begin() + kept, object.imageTimes[0]);
  object.imageCount = group.keptCount;
}

}  // namespace vimbel
