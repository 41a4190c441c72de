#pragma once
// The editor windows the launcher can open.

namespace vimbel::gui {

class EditorWindow;
class Launcher;

// A new editor window of that kind, or null when this version has none.
EditorWindow* createEditorWindow(int editorKind, Launcher& launcher);

// The editor's name as the launcher's notices give it.
const char* editorTitle(int editorKind);

}  // namespace vimbel::gui
