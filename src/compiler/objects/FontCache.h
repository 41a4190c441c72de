#pragma once
// The compile's cache of loaded outline fonts, part of the compile context and
// so released when a compile ends. The text builders own its contents.

namespace vimbel {

struct FontCache {};

}  // namespace vimbel
