#pragma once
// Plays the sounds of a movie's buttons (the click sound) on the default
// audio output; a machine without one stays silent.

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <memory>

#include "player/Characters.h"

class QAudioSink;

namespace vimbel::gui {

class ClickSound : public QObject {
 public:
  ClickSound();
  ~ClickSound() override;

  void play(const player::DecodedSound& sound);
  void stop();

 private:
  std::unique_ptr<QAudioSink> sink_;
  QByteArray samples_;
  QBuffer buffer_;
};

}  // namespace vimbel::gui
