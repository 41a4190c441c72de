#pragma once
// The Text editor's records and the copies between them and its fields.
// Every record has a fixed name beginning "Text Vimbel "; a record that is
// missing (say, after opening another editor's file) is skipped.

#include "editors/text/TextDialogFields.h"

namespace vimbel {

class Model;

inline constexpr const char* textMovieName = "Text Vimbel Movie";
inline constexpr const char* textSceneName = "Text Vimbel Scene 1";
inline constexpr const char* textObjectName = "Text Vimbel Object";
inline constexpr const char* textPathName = "Text Vimbel Path";

// Builds the default movie of the Text editor into the model and sets the
// fields and document state that go with it; does nothing when the model
// already has a movie named "Text Vimbel Movie".
void buildDefaultTextMovie(Model& model, TextDialogFields& fields);

// Copies the fields into the records (and the size into the document state).
void textDialogToModel(const TextDialogFields& fields, Model& model);

// Copies the records into the fields (and the size into the document state).
void textModelToDialog(Model& model, TextDialogFields& fields);

}  // namespace vimbel
