/*
 * Converts between the editors' path kinds and stored effect kinds; any effect kind but the
 * stationary and straight ones is edited as curved.
 */
#include "editors/paths/PathKind.h"

#include "model/Kinds.h"

namespace vimbel {

int pathEffectKind(PathKind kind) {
  switch (kind) {
    case PathKind::stationary:
      return EffectKind::stationaryPath;
    case PathKind::straight:
      return EffectKind::straightPath;
    case PathKind::curved:
      break;
  }
  // Curved, or any value outside the enum.
  return EffectKind::curvedPath;
}

PathKind pathKindOfEffect(int effectKind) {
  if (effectKind == EffectKind::stationaryPath) return PathKind::stationary;
  if (effectKind == EffectKind::straightPath) return PathKind::straight;
  return PathKind::curved;
}

}  // namespace vimbel
