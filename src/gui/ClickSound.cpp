/*
 * Plays one decoded sound at a time on the default output through a Qt audio sink that reads
 * 16-bit samples from an in-memory buffer. Each play first stops and discards the previous sink.
 */
#include "gui/ClickSound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace vimbel::gui {

ClickSound::ClickSound() = default;
ClickSound::~ClickSound() { stop(); }

void ClickSound::stop() {
  if (sink_) sink_->stop();
  sink_.reset();
  buffer_.close();
}

void ClickSound::play(const player::DecodedSound& sound) {
  stop();
  // An empty sound, a missing device or a format the device refuses each return quietly, after the
  // previous sound has already been stopped.
  if (sound.samples.empty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(sound.sampleRate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  samples_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                        static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
  buffer_.setData(samples_);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
}

}  // namespace vimbel::gui
