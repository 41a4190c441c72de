#pragma once
// The compile's cache of picture shapes, so that several objects (and scene
// backgrounds) showing the same picture share one shape and one bitmap. It is
// part of the compile context and so is emptied when a compile ends.

#include "compiler/images/ShapeCache.h"
