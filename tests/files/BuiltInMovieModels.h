#pragma once
// The built-in movies that ship in data/Resources/Tavro Movies, built in code:
// two Animation movies (an image sequence on a path) and a five-screen Banner
// slide show. MakeBuiltInMovies writes them with their pictures; a test keeps
// the shipped files equal to what these models save to.

#include <string>
#include <vector>

#include "model/Model.h"

namespace vimbel::test {

// Where the built-in movies' pictures lie, relative to the install directory.
inline constexpr const char* builtInPictureFolder = "Resources/Tavro Movies/";

struct BuiltInMovie {
  std::string fileName;  // e.g. "a-caveman.tv1"
  void (*build)(Model& model);
};

const std::vector<BuiltInMovie>& builtInMovieSources();

}  // namespace vimbel::test
