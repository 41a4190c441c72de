#include "gui/EditorWindows.h"

#include "model/Kinds.h"

namespace vimbel::gui {

EditorWindow* createEditorWindow(int, Launcher&) { return nullptr; }

const char* editorTitle(int editorKind) {
  switch (editorKind) {
    case EditorKind::animation: return "Animation Vimbel";
    case EditorKind::banner: return "Banner Ad Vimbel";
    default: return "Text Vimbel";
  }
}

}  // namespace vimbel::gui
