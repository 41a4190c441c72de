/*
 * Fills a placement matrix's four linear terms from one or two effect values, picked by type; the
 * angle types convert degrees to radians first.
 */
#include "compiler/MatrixTerms.h"

#include <cmath>

#include "compiler/Angles.h"

namespace vimbel {

namespace {

// Converts degrees to radians and narrows the result to float, so every term stays float.
float radians(float degrees) { return static_cast<float>(degrees * degreesToRadians); }

}  // namespace

void matrixTerms(float a, float b, int type, MatrixTerms& terms) {
  switch (type) {
    case 0: terms = {a, 1.0f, 0.0f, 0.0f}; break;
    case 1: terms = {1.0f, b, 0.0f, 0.0f}; break;
    case 2: terms = {a, b, 0.0f, 0.0f}; break;
    case 6:
      terms = {std::cos(radians(a)), std::cos(radians(b)), std::sin(radians(a)),
               -std::sin(radians(b))};
      break;
    case 7: terms = {0.0f, 0.0f, radians(a), 0.0f}; break;
    case 8: terms = {1.0f, 1.0f, 0.0f, radians(b)}; break;
    case 9: terms = {1.0f, 1.0f, radians(a), radians(b)}; break;
    default: break;
  }
}

}  // namespace vimbel
