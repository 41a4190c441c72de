#pragma once
// The three path kinds the editors offer, and the effect kinds they are stored as.

namespace vimbel {

enum class PathKind { stationary = 0, straight = 1, curved = 2 };

// 8, 9 or 10.
int pathEffectKind(PathKind kind);
// The path kind an effect kind is edited as: any kind but 8 and 9 counts as curved.
PathKind pathKindOfEffect(int effectKind);

}  // namespace vimbel
