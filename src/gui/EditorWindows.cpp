/*
 * Maps an editor kind to its window class and its display name. Kinds other than text, animation
 * and banner get no window, and any kind other than animation or banner is named as the text
 * editor.
 */
#include "gui/EditorWindows.h"

#include "gui/animation/AnimationEditorWindow.h"
#include "gui/banner/BannerEditorWindow.h"
#include "gui/text/TextEditorWindow.h"
#include "model/Kinds.h"

namespace vimbel::gui {

EditorWindow* createEditorWindow(int editorKind, Launcher& launcher) {
  switch (editorKind) {
    case EditorKind::text: return new TextEditorWindow(launcher);
    case EditorKind::animation: return new AnimationEditorWindow(launcher);
    case EditorKind::banner: return new BannerEditorWindow(launcher);
    default: return nullptr;
  }
}

const char* editorTitle(int editorKind) {
  switch (editorKind) {
    case EditorKind::animation: return "Animation Vimbel";
    case EditorKind::banner: return "Banner Ad Vimbel";
    default: return "Text Vimbel";
  }
}

}  // namespace vimbel::gui
