#pragma once
// The angle constants the compiler makes movies with. Their digits are part of
// the output (a rotation or a point on a path rounds to whole twips), so they
// are kept as the movies have always been made with them: wave paths, polygon
// corners and gradient turns use 2π to six places, while circular paths turn
// by two of a seven-place π.

namespace vimbel {

inline constexpr double twoPi = 6.283185;
inline constexpr double circularPathTurn = 2.0 * 3.1415927;
inline constexpr double degreesToRadians = 0.01745329;

}  // namespace vimbel
