#pragma once
// Writing and reading the six record kinds of the movie model as tagged
// values. Each writer appends one record, beginning with its start tag; each
// reader walks a whole file, creates every record of its kind that it meets in
// the model and returns the one created last (or null).

#include <cstdint>
#include <string_view>

#include "files/TaggedOutput.h"
#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel {

// The start tags (a Text holding the record's name) of the movie, scene,
// object, effect, event and action records.
inline constexpr std::int32_t recordStartTags[] = {1000, 2000, 3000, 5000, 6000, 7000};

void writeMovieRecord(const MovieRecord& movie, const Model& model, TaggedOutput& file);
void writeSceneRecord(const SceneRecord& scene, TaggedOutput& file);
// Also refreshes the object's hasClones and pieceCount from its clone effect.
void writeObjectRecord(ObjectRecord& object, const Model& model, TaggedOutput& file);
void writeEffectRecord(const EffectRecord& effect, TaggedOutput& file);
void writeEventRecord(const EventRecord& event, TaggedOutput& file);
void writeActionRecord(const ActionRecord& action, TaggedOutput& file);

// Every record read marks the model modified. The scene reader makes a scene
// stored as the overlay scene the overlay scene of the model's movie. Effects,
// events and actions whose name is already taken are renamed to a number drawn
// from the random source; loadedName keeps the name from the file.
MovieRecord* readMovieRecords(std::string_view file, Model& model);
SceneRecord* readSceneRecords(std::string_view file, Model& model);
ObjectRecord* readObjectRecords(std::string_view file, Model& model);
EffectRecord* readEffectRecords(std::string_view file, Model& model, RandomSource& random);
EventRecord* readEventRecords(std::string_view file, Model& model, RandomSource& random);
ActionRecord* readActionRecords(std::string_view file, Model& model, RandomSource& random);

}  // namespace vimbel
