#pragma once
// Records that every editor's default movie is built from: the movie itself,
// made the model's current one, and the events that start effects.

#include <string>

#include "model/Model.h"

namespace vimbel {

// A movie of that size and frame rate, with no overlay scene; the model's
// document state (current name, size and frame rate) is set to it.
MovieRecord& createEditorMovie(Model& model, const std::string& name, int width, int height, int frameRate);

// An event of that name bound to the effect, counted on it.
EventRecord& addEffectEvent(Model& model, EffectRecord& effect, const std::string& name);

// An event of that name that starts the effect when its scene starts.
EventRecord& addStartEvent(Model& model, EffectRecord& effect, const std::string& name);

}  // namespace vimbel
