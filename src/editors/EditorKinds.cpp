#include "editors/EditorKinds.h"

#include "model/Kinds.h"

namespace vimbel {

std::string untitledEditorTitle(int editorKind) {
  switch (editorKind) {
    case EditorKind::animation:
      return "Animation Vimbel";
    case EditorKind::banner:
      return "Banner Ad Vimbel";
    default:
      return "Text Vimbel";
  }
}

std::string namedEditorTitle(int editorKind, const std::string& filePath) {
  // The name part follows the last separator; files from the old Windows
  // program may still carry backslashes.
  const std::size_t separator = filePath.find_last_of("/\\");
  const std::string name = separator == std::string::npos ? filePath : filePath.substr(separator + 1);
  return untitledEditorTitle(editorKind) + " - " + name;
}

}  // namespace vimbel
