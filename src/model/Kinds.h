#pragma once
// The kind codes of objects, effects and scene transitions, and the editor kind codes.

namespace vimbel {

namespace ObjectKind {
inline constexpr int linkButton = 0;
inline constexpr int ellipse = 1;
inline constexpr int hexagon = 2;
inline constexpr int picture = 3;  // picture or clip art
inline constexpr int line = 4;
inline constexpr int octagon = 5;
inline constexpr int ellipseB = 6;  // a second ellipse kind
inline constexpr int pentagon = 7;
inline constexpr int rectangle = 8;
inline constexpr int roundedRectangle = 9;
inline constexpr int rectangleB = 11;  // a second rectangle kind
inline constexpr int text = 12;
inline constexpr int triangle = 13;
inline constexpr int button14 = 14;  // compiled like a link button
inline constexpr int button15 = 15;
inline constexpr int imageSequence = 16;
inline constexpr int nothing = 17;
}  // namespace ObjectKind

namespace EffectKind {
inline constexpr int scale = 0;
inline constexpr int rotate = 3;
inline constexpr int opacity = 4;
inline constexpr int skew = 5;
inline constexpr int stationaryPath = 8;
inline constexpr int straightPath = 9;
inline constexpr int curvedPath = 10;
inline constexpr int circularPath = 11;
inline constexpr int wavePath = 12;
inline constexpr int multiPointPath = 13;
inline constexpr int clone = 14;
inline constexpr int colour = 15;
inline constexpr int brightness = 19;
inline constexpr int hide = 20;
}  // namespace EffectKind

// A scene's transitionKind, and where its pieces come from (transitionParams).
namespace TransitionKind {
inline constexpr int none = 0;
inline constexpr int strips = 1;
inline constexpr int grid = 2;
inline constexpr int irisEllipse = 3;
inline constexpr int cover = 4;
inline constexpr int curtain = 5;
inline constexpr int fade = 6;
inline constexpr int push = 7;
inline constexpr int noPieces = 8;
inline constexpr int irisRectangle = 9;
inline constexpr int coverFade = 10;
}  // namespace TransitionKind

namespace TransitionDirection {
inline constexpr int fromTop = 0;
inline constexpr int fromBottom = 1;
inline constexpr int fromLeft = 2;
inline constexpr int fromRight = 3;
}  // namespace TransitionDirection

// The kind of a picture or of an image sequence's files, as the movie stores it.
namespace PictureType {
inline constexpr int unknown = 0;  // no file chosen yet
inline constexpr int jpeg = 1;
inline constexpr int wmf = 2;
inline constexpr int clipArt = 3;
inline constexpr int gif = 4;
}  // namespace PictureType

namespace EditorKind {
inline constexpr int animation = 0;
inline constexpr int banner = 1;
inline constexpr int text = 2;
}  // namespace EditorKind

}  // namespace vimbel
