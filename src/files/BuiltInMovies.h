#pragma once
// The movies that come with the program, in Resources/Tavro Movies of the
// install directory. They are only read: Save As refuses their paths.

#include <array>
#include <string>
#include <string_view>

#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"

namespace vimbel {

inline constexpr std::array<std::string_view, 3> builtInMovieFiles = {
    "a-wakebrd.tv1", "a-caveman.tv1", "b-slides.tv2"};

// The path of a built-in movie file in the install directory.
std::string builtInMoviePath(const std::string& installDirectory, std::string_view fileName);

// Whether path names one of the built-in movie files (letter case aside).
bool isBuiltInMoviePath(const std::string& installDirectory, const std::string& path);

// Replaces the model with a built-in movie named movieName. When the file
// cannot be read the user is told and the model stays empty (null returned).
// The loaded model is re-linked and counts as modified.
[[nodiscard]] MovieRecord* loadBuiltInMovie(const std::string& fileName, const std::string& movieName,
                                            const std::string& installDirectory, Model& model, Ui& ui,
                                            RandomSource& random);

}  // namespace vimbel
