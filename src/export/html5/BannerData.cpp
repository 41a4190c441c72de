/*
 * Turns a movie into movie.js, a script that passes one compact JSON object to vimbelBanner.play,
 * plus the bitmap files that object names. BannerWriter fixes the clickTag address when it is
 * constructed. Then write serialises the stage, each character through the characterJson overload
 * that std::visit selects, and each frame's display changes and actions. Bitmaps are collected
 * into pictures_ as they are serialised, and the set of mask characters is worked out once, on
 * first use.
 */
#include "export/html5/BannerData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vimbel::exporting {
namespace {

using player::Action;
using player::ActionKind;
using player::ActionList;

// Matrix terms keep five decimals: a movie's 16.16 scale terms change its
// pictures by far less than a pixel at that precision.
double rounded(double value) { return std::round(value * 1e5) / 1e5; }

QJsonArray matrixJson(const QTransform& m) {
  // Terms in QTransform order, m11, m12, m21, m22, dx, dy, each rounded: 1.234567 becomes 1.23457.
  return {rounded(m.m11()), rounded(m.m12()), rounded(m.m21()), rounded(m.m22()), rounded(m.dx()), rounded(m.dy())};
}

QJsonArray colourJson(const QColor& colour) {
  return {colour.red(), colour.green(), colour.blue(), colour.alpha()};
}

QJsonArray colourTransformJson(const player::ColourTransform& k) {
  // The four mult terms, then the four add terms, in their stored order.
  return {k.mult[0], k.mult[1], k.mult[2], k.mult[3], k.add[0], k.add[1], k.add[2], k.add[3]};
}

// A minus sign or a command letter already separates a number from the one before.
void appendNumber(std::string& out, double value) {
  // Rounded to whole units, so 12.6 is written as 13 and -0.4 as 0.
  const long long whole = std::llround(value);
  // A space goes only between two digits: after M10, a value of 20 gives M10 20, but -5 gives
  // M10-5.
  if (whole >= 0 && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back()))) out += ' ';
  out += std::to_string(whole);
}

void appendPoint(std::string& out, char command, const QPointF& point) {
  out += command;
  appendNumber(out, point.x());
  appendNumber(out, point.y());
}

// SVG path data in whole twips, which the browser's Path2D reads. The reader
// makes every curve a quadratic one, which QPainterPath keeps as a cubic: its
// control point is found again from the cubic's first one.
std::string pathData(const QPainterPath& path) {
  std::string out;
  QPointF current;
  // current tracks the pen position, the start point from which each curve's control point is
  // derived.
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      appendPoint(out, 'M', e);
    } else if (e.isLineTo()) {
      appendPoint(out, 'L', e);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      const QPointF firstControl = e;
      const QPointF end = path.elementAt(i + 2);
      // A quadratic from p0 with control q becomes a cubic whose first control is p0 + 2(q -
      // p0)/3, so q = (3c1 - p0)/2: from p0 (0,0) and c1 (20/3, 40/3) this gives (10,20).
      appendPoint(out, 'Q', (3.0 * firstControl - current) / 2.0);
      appendNumber(out, end.x());
      appendNumber(out, end.y());
      current = end;
      // Skips the two data elements just read.
      i += 2;
      continue;
    }
    current = e;
  }
  return out;
}

class BannerWriter {
 public:
  explicit BannerWriter(const player::Movie& movie) : movie_(movie) {
    // Fixed before write so that actionsJson can tell which GetUrl actions to replace by the
    // page's clickTag.
    clickTag_ = firstButtonAddress();
    if (clickTag_.empty()) clickTag_ = firstFrameAddress();
  }

  BannerData write(const BannerPlayback& playback) {
    QJsonObject root;
    root["w"] = movie_.stageWidthPixels();
    root["h"] = movie_.stageHeightPixels();
    root["x"] = movie_.stage.xMin;
    root["y"] = movie_.stage.yMin;
    root["rate"] = movie_.frameRate;
    root["loop"] = playback.loop;
    root["stop"] = playback.stopAfterSeconds;
    QJsonObject characters;
    for (const auto& entry : movie_.characters) {
      const std::uint16_t id = entry.first;  // clang 14 lambdas cannot capture a structured binding
      const QJsonValue value = std::visit([&](const auto& c) { return characterJson(id, c); }, entry.second);
      // Null marks a character that is left out, as sounds are, so it gets no entry in chars.
      if (!value.isNull()) characters[QString::number(id)] = value;
    }
    root["chars"] = characters;
    QJsonArray frames;
    // Every frame gets an entry, an empty object when nothing changes, so the array keeps one
    // entry per frame in order.
    for (const player::Frame& frame : movie_.frames) frames.append(frameJson(frame));
    root["frames"] = frames;

    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // movie.js only calls vimbelBanner.play, which must exist when it runs; index.html loads
    // banner.js first.
    std::string text = "vimbelBanner.play(" + json.toStdString() + ");\n";
    BannerData data;
    data.script = {"movie.js", std::vector<std::uint8_t>(text.begin(), text.end())};
    // Moves out of the writer the bitmaps that characterJson gathered during this call.
    data.pictures = std::move(pictures_);
    data.clickTag = clickTag_;
    return data;
  }

 private:
  std::string firstButtonAddress() const {
    // Searched in the characters' iteration order, then through each button's conditions in order;
    // the first non-empty GetUrl wins.
    for (const auto& [id, character] : movie_.characters) {
      const auto* button = std::get_if<player::Button>(&character);
      if (button == nullptr) continue;
      for (const player::ButtonCondition& condition : button->conditions) {
        if (const std::string url = firstAddress(condition.actions); !url.empty()) return url;
      }
    }
    return {};
  }

  std::string firstFrameAddress() const {
    for (const player::Frame& frame : movie_.frames) {
      // Frames in order, then each frame's action lists in order.
      for (const ActionList& actions : frame.actions) {
        if (const std::string url = firstAddress(actions); !url.empty()) return url;
      }
    }
    return {};
  }

  static std::string firstAddress(const ActionList& actions) {
    for (const Action& action : actions) {
      if (action.kind == ActionKind::GetUrl && !action.url.empty()) return action.url;
    }
    return {};
  }

  QJsonValue characterJson(std::uint16_t id, const player::Shape& shape) {
    QJsonArray groups;
    for (const player::ShapeGroup& group : shape.groups) {
      QJsonArray fills;
      for (const player::ShapeFill& fill : group.fills) fills.append(fillJson(fill));
      QJsonArray lines;
      for (const player::ShapeLine& line : group.lines) {
        lines.append(QJsonObject{{"p", QString::fromStdString(pathData(line.path))},
                                 {"w", line.style.width},
                                 {"c", colourJson(line.style.colour)}});
      }
      groups.append(QJsonObject{{"f", fills}, {"l", lines}});
    }
    QJsonObject json{{"s", groups}};
    // Only shapes used as masks also carry their whole fill area as one path, with nz set when its
    // fill rule is winding and absent for odd-even.
    if (masks().contains(id)) {
      const QPainterPath area = shape.fillArea();
      json["mask"] = QString::fromStdString(pathData(area));
      if (area.fillRule() == Qt::WindingFill) json["nz"] = 1;
    }
    return json;
  }

  QJsonValue characterJson(std::uint16_t id, const player::Bitmap& bitmap) {
    PackageFile file;
    if (!bitmap.jpegFile.empty()) {
      // A bitmap that arrived as JPEG keeps its bytes, and any other is encoded as PNG; the name
      // uses the character id, for example img/5.jpg.
      file = {"img/" + std::to_string(id) + ".jpg", bitmap.jpegFile};
    } else {
      file = {"img/" + std::to_string(id) + ".png", pngOf(bitmap.image)};
    }
    pictures_.push_back(file);
    return QJsonObject{{"i", QString::fromStdString(file.name)}};
  }

  QJsonValue characterJson(std::uint16_t, const player::Button& button) {
    QJsonArray records;
    for (const player::ButtonRecord& record : button.records) {
      records.append(QJsonObject{{"st", record.states},
                                 {"c", record.characterId},
                                 {"t", matrixJson(record.matrix)},
                                 {"k", colourTransformJson(record.colourTransform)}});
    }
    QJsonArray conditions;
    for (const player::ButtonCondition& condition : button.conditions) {
      // Each condition becomes a pair: its flags value and its action list.
      conditions.append(QJsonArray{condition.flags, actionsJson(condition.actions)});
    }
    QJsonObject json{{"btn", records}, {"on", conditions}};
    // Flags are written only when set, here and for nz, rep, sm and mv, so an absent key means
    // false.
    if (button.trackAsMenu) json["menu"] = 1;
    return json;
  }

  // Sounds are left out: a banner plays none before the visitor's first click.
  QJsonValue characterJson(std::uint16_t, const player::Sound&) { return QJsonValue::Null; }

  QJsonObject fillJson(const player::ShapeFill& fill) const {
    using Kind = player::FillStyle::Kind;
    const player::FillStyle& style = fill.style;
    QJsonObject json{{"p", QString::fromStdString(pathData(fill.path))}};
    switch (style.kind) {
      case Kind::Solid:
        json["c"] = colourJson(style.colour);
        break;
      case Kind::LinearGradient:
      case Kind::RadialGradient: {
        std::vector<player::GradientStop> stops = style.stops;
        // Stops are sorted by ratio; the sort is stable, so stops with equal ratios keep their
        // order.
        std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
        QJsonArray stopsJson;
        for (const player::GradientStop& stop : stops) {
          QJsonArray entry = colourJson(stop.colour);
          // Each stop becomes [ratio, r, g, b, a], for example [128, 255, 0, 0, 255].
          entry.prepend(stop.ratio);
          stopsJson.append(entry);
        }
        json["g"] = style.kind == Kind::LinearGradient ? "l" : "r";
        // t is the gradient's own matrix; b below names the bitmap character by its id.
        json["t"] = matrixJson(style.matrix);
        json["stops"] = stopsJson;
        break;
      }
      case Kind::Bitmap:
        json["b"] = style.bitmapId;
        json["t"] = matrixJson(style.matrix);
        if (style.repeating) json["rep"] = 1;
        if (style.smoothed) json["sm"] = 1;
        break;
    }
    return json;
  }

  QJsonArray actionsJson(const ActionList& actions) const {
    QJsonArray json;
    for (const Action& action : actions) {
      switch (action.kind) {
        case ActionKind::NextFrame: json.append(QJsonArray{"next"}); break;
        case ActionKind::PreviousFrame: json.append(QJsonArray{"prev"}); break;
        case ActionKind::Play: json.append(QJsonArray{"play"}); break;
        case ActionKind::Stop: json.append(QJsonArray{"stop"}); break;
        // goto carries action.frame as stored, with no change of base.
        case ActionKind::GotoFrame: json.append(QJsonArray{"goto", action.frame}); break;
        case ActionKind::WaitForFrame: json.append(QJsonArray{"wait", action.frame, action.skipCount}); break;
        case ActionKind::GetUrl: {
          // null: the page's clickTag.
          const QJsonValue url =
              action.url == clickTag_ ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(action.url));
          json.append(QJsonArray{"url", url, QString::fromStdString(action.target)});
          break;
        }
        case ActionKind::StopSounds:
        case ActionKind::SetTarget:
        case ActionKind::Other:
          json.append(QJsonArray{"other"});  // still counted by WaitForFrame's skip
          break;
      }
    }
    return json;
  }

  QJsonObject frameJson(const player::Frame& frame) const {
    QJsonArray tags;
    for (const player::DisplayTag& tag : frame.displayTags) {
      if (const auto* place = std::get_if<player::PlaceObject>(&tag)) {
        // Only the fields that a PlaceObject carries are written; d, the depth, always is.
        QJsonObject json{{"d", place->depth}};
        if (place->move) json["mv"] = 1;
        if (place->characterId) json["c"] = *place->characterId;
        if (place->matrix) json["t"] = matrixJson(*place->matrix);
        if (place->colourTransform) json["k"] = colourTransformJson(*place->colourTransform);
        if (place->clipDepth) json["cd"] = *place->clipDepth;
        tags.append(json);
      } else if (const auto* remove = std::get_if<player::RemoveObject>(&tag)) {
        tags.append(QJsonObject{{"rm", remove->depth}});
      } else if (const auto* background = std::get_if<player::SetBackground>(&tag)) {
        QJsonArray colour = colourJson(background->colour);
        // Drops alpha, leaving [r, g, b].
        colour.removeLast();
        tags.append(QJsonObject{{"bg", colour}});
      }
    }
    QJsonObject json;
    if (!tags.isEmpty()) json["d"] = tags;
    // A frame may hold several action lists; each keeps its own array inside a.
    if (!frame.actions.empty()) {
      QJsonArray lists;
      for (const ActionList& actions : frame.actions) lists.append(actionsJson(actions));
      json["a"] = lists;
    }
    return json;
  }

  // The characters placed as masks somewhere in the movie.
  const std::set<std::uint16_t>& masks() {
    // Filled on the first shape's lookup and reused after that; a character counts when any
    // PlaceObject in any frame places it with a clip depth.
    if (!masks_) {
      masks_.emplace();
      for (const player::Frame& frame : movie_.frames) {
        for (const player::DisplayTag& tag : frame.displayTags) {
          const auto* place = std::get_if<player::PlaceObject>(&tag);
          if (place != nullptr && place->clipDepth && place->characterId) masks_->insert(*place->characterId);
        }
      }
    }
    return *masks_;
  }

  static std::vector<std::uint8_t> pngOf(const QImage& image) {
    // A picture without transparency is written without an alpha channel, which is smaller.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Scans every pixel, stopping at the first one with alpha below 255.
    bool opaque = true;
    for (int y = 0; y < straight.height() && opaque; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
      for (int x = 0; x < straight.width() && opaque; ++x) opaque = qAlpha(line[x]) == 255;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    (opaque ? straight.convertToFormat(QImage::Format_RGB888) : straight).save(&buffer, "PNG", 0);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }

  const player::Movie& movie_;
  std::string clickTag_;
  std::vector<PackageFile> pictures_;
  // Empty until masks() first runs.
  std::optional<std::set<std::uint16_t>> masks_;
};

}  // namespace

BannerData bannerData(const player::Movie& movie, const BannerPlayback& playback) {
  // A fresh writer for each call, so the pictures and the mask set start empty each time.
  return BannerWriter(movie).write(playback);
}

}  // namespace vimbel::exporting
