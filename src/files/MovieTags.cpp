// The tag table of the movie record (tags 1000-1999).

#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"

namespace vimbel {

namespace {

// Any non-zero word reads as 1: a stored 7 becomes 1, and 0 stays 0.
std::uint32_t nonZeroAsOne(std::uint32_t word) { return word != 0 ? 1 : 0; }
// The first slot is empty and nonZeroAsOne fills the second. textLines pairs the conversion into
// the file first and the one back second, so only reading changes the word.
constexpr WordConversion readAsFlag{nullptr, nonZeroAsOne};

// The writer and the reader run the same rows in the same order. storedMovieWord lives on the
// model, not the movie, so it is passed in separately.
template <class Rows, class Movie, class StoredWord>
void movieRows(Movie& movie, StoredWord& storedMovieWord, Rows& rows) {
  rows.text(1000, movie.name);
  rows.value(1001, ValueType::Integer, movie.movieSetting1);
  rows.text(1002, movie.movieText2);
  rows.text(1003, movie.movieText3);
  rows.value(1004, ValueType::Integer, movie.movieSetting7);
  rows.value(1010, ValueType::Integer, movie.frameRate);
  rows.value(1011, ValueType::Integer, movie.width);
  rows.value(1012, ValueType::Integer, movie.height);
  rows.text(1013, movie.filePath);
  // Both settings are written as stored but read back as 0 or 1.
  rows.value(1014, ValueType::Integer, movie.movieSetting2, readAsFlag);
  rows.value(1015, ValueType::Integer, movie.movieSetting3, readAsFlag);
  rows.value(1020, ValueType::Real, movie.previewStart);
  rows.value(1021, ValueType::Real, movie.previewLength);
  // Movie rows are not in tag order: 1031 comes before 1030, 1060..1062 come before 1040, and 1050
  // sits between 1041 and 1042.
  rows.text(1031, movie.overlaySceneName);
  rows.value(1030, ValueType::Integer, movie.hasOverlayScene);
  rows.reference(1032);  // the scene reader finds the overlay scene again
  rows.value(1060, ValueType::Integer, movie.backgroundRed);
  rows.value(1061, ValueType::Integer, movie.backgroundGreen);
  rows.value(1062, ValueType::Integer, movie.backgroundBlue);
  rows.value(1040, ValueType::Integer, movie.movieSetting4);
  rows.value(1041, ValueType::Integer, movie.movieSetting5);
  rows.value(1050, ValueType::Integer, storedMovieWord);
  rows.value(1042, ValueType::Real, movie.movieSetting6);
  rows.text(1100, movie.publishName);
  rows.text(1101, movie.publishFolder);
  rows.text(1102, movie.htmlBackgroundHex);
  rows.choiceRun(movie.publishKind, 1105, 3);
  rows.choiceRun(movie.htmlSizeMode, 1120, 5);
  rows.value(1130, ValueType::Integer, movie.usePreviewSettings);
  rows.value(1131, ValueType::Integer, movie.htmlPausedAtStart);
  rows.value(1132, ValueType::Integer, movie.htmlLoop);
  rows.value(1133, ValueType::Integer, movie.htmlMenu);
  rows.choiceRun(movie.htmlAlign, 1140, 8);
  rows.value(1150, ValueType::Integer, movie.htmlWidth);
  rows.value(1151, ValueType::Integer, movie.htmlHeight);
  rows.value(1152, ValueType::Integer, movie.htmlVSpace);
  rows.value(1153, ValueType::Integer, movie.htmlHSpace);
}

}  // namespace

// Takes the model only for its storedMovieWord.
void writeMovieRecord(const MovieRecord& movie, const Model& model, TaggedOutput& file) {
  TagWriter rows(file);
  movieRows(movie, model.storedMovieWord, rows);
}

MovieRecord* readMovieRecords(std::string_view file, Model& model) {
  return readTaggedRecords<MovieRecord>(
      file, {1000, 1999},
      [&](const std::string& name) {
        // Any movie record read marks the model modified. Movies do not go through
        // startLoadedRecord, so no loadedName is set and the name is used as read.
        model.movieModified = true;
        return model.createMovie(name);
      },
      [&](MovieRecord& movie, TagReader& rows) { movieRows(movie, model.storedMovieWord, rows); });
}

}  // namespace vimbel
