#pragma once
// The characters of figure, picture, clip-art, line and image-sequence
// objects, built from look 0 of the object record.

#include "compiler/CompileContext.h"
#include "compiler/images/FigureBuilder.h"

namespace vimbel {

// Whether the object kind is one of those below (figures, pictures, clip art,
// lines, image sequences).
bool isImageObjectKind(int objectKind);

// Builds the object's character and records its id in `characterId`; image
// sequences fill `sequenceImages` instead.
void defineImageObject(CompileContext& context, ObjectEntry& entry);

// The figure request of a look (the object's own or a button state's face).
FigureRequest figureRequestOf(const CompileContext& context, const ObjectLook& look,
                              const ColourSet& colours, int width, int height, int imageType);

// The shape of a look drawn as a figure, picture or clip art, added to the
// movie; its id, or 0 for kinds that draw nothing. `slot` is the clip-art slot.
int defineLookShape(CompileContext& context, ObjectRecord& object, const ObjectLook& look,
                    const ColourSet& colours, int width, int height, int slot);

// Fills the image files of a numbered-group sequence from its first and last
// file, as the Animation editor shows and saves them. The compile scans the
// group itself and leaves the record alone.
void collectNumberedGroup(ObjectRecord& object, const std::filesystem::path& installDirectory = {});

}  // namespace vimbel
