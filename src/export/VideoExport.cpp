/*
 * Encodes a movie as a WebM or MP4 file through FFmpeg's libraries. videoFormatOf maps the
 * extension to a muxer and an encoder. exportVideo has VideoWriter open them on a PendingFile's
 * temporary path, passes each frame from walkFrames to putPicture, then calls finish, and only
 * after that renames the file into place. Each FFmpeg object sits in a unique_ptr whose deleter
 * calls its matching free function.
 */
#include "export/VideoExport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>

#include <QPainter>

#include "export/FrameWalk.h"
#include "export/PendingFile.h"

namespace vimbel::exporting {

namespace {

struct OutputDeleter {
  void operator()(AVFormatContext* context) const {
    // pb stays null until avio_open succeeds, and finish's avio_closep nulls it again, so the file
    // is closed here only when an export stops part way.
    if (context->pb != nullptr) avio_closep(&context->pb);
    avformat_free_context(context);
  }
};
struct EncoderDeleter {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// The encoders' settings: good quality for flat, sharp-edged pictures, at
// speeds that keep exporting close to drawing.
void setEncoderOptions(const std::string& encoder, AVDictionary** options) {
  if (encoder == "libx264") {
    av_dict_set(options, "preset", "veryfast", 0);
    av_dict_set(options, "crf", "20", 0);
  } else if (encoder == "libvpx-vp9") {
    av_dict_set(options, "crf", "30", 0);
    av_dict_set(options, "b", "0", 0);
    av_dict_set(options, "deadline", "realtime", 0);
    av_dict_set(options, "cpu-used", "8", 0);
    av_dict_set(options, "row-mt", "1", 0);
  }
}

// One open encoder writing into one open file.
class VideoWriter {
 public:
  VideoWriter(const VideoFormat& format, const std::filesystem::path& finalPath) : format_(format), finalPath_(finalPath) {}

  bool open(const player::Movie& movie, const std::filesystem::path& path, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format_.encoder.c_str());
    if (codec == nullptr) {
      error = "The video encoder " + format_.encoder + " is not installed, so " + finalPath_.string() +
              " cannot be written.";
      return false;
    }
    AVFormatContext* output = nullptr;
    // Only records the path; openFile opens the file.
    if (avformat_alloc_output_context2(&output, nullptr, format_.container.c_str(), path.c_str()) < 0) {
      error = "The video container " + format_.container + " is not installed, so " + finalPath_.string() +
              " cannot be written.";
      return false;
    }
    output_.reset(output);
    width_ = movie.stageWidthPixels();
    height_ = movie.stageHeightPixels();
    // The encoder opens first: the stream's parameters are copied from it, and the header that
    // openFile writes needs them.
    return openEncoder(codec, movie.frameRate, error) && openFile(path, error);
  }

  bool putPicture(const QImage& picture, std::int64_t index) {
    const QImage source = codedPicture(picture);
    // If the encoder still references frame_'s buffers, this gives frame_ fresh ones so sws_scale
    // cannot alter a picture already sent.
    if (av_frame_make_writable(frame_.get()) < 0) return false;
    const std::uint8_t* planes[] = {source.constBits()};
    const int strides[] = {static_cast<int>(source.bytesPerLine())};
    sws_scale(scaler_.get(), planes, strides, 0, source.height(), frame_->data, frame_->linesize);
    // The time base is one frame long, so pts is the frame index: frame 1 at 0, frame 2 at 1.
    frame_->pts = index;
    return avcodec_send_frame(encoder_.get(), frame_.get()) >= 0 && writePackets();
  }

  bool finish() {
    // A null frame starts draining, writePackets collects the held-back packets until EOF, the
    // trailer completes the container, and closing pb finishes the file before commit renames it.
    return avcodec_send_frame(encoder_.get(), nullptr) >= 0 && writePackets() && av_write_trailer(output_.get()) >= 0 &&
           avio_closep(&output_->pb) >= 0;
  }

 private:
  bool openEncoder(const AVCodec* codec, double frameRate, std::string& error) {
    encoder_.reset(avcodec_alloc_context3(codec));
    AVCodecContext* encoder = encoder_.get();
    // With evenSize an odd size grows by one: width 101 becomes 102, while 100 stays 100.
    encoder->width = format_.evenSize ? (width_ + 1) / 2 * 2 : width_;
    encoder->height = format_.evenSize ? (height_ + 1) / 2 * 2 : height_;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // Frame rates are 8.8 fixed point, so 256 / rate is the exact frame time.
    av_reduce(&encoder->time_base.num, &encoder->time_base.den, 256, std::max(1L, std::lround(frameRate * 256.0)),
              1 << 30);
    // Worked time bases: at 12 fps, 256/3072 reduces to 1/12 s; at 29.97 fps, lround gives 7672,
    // so 32/959 s. The frame rate is the inverse.
    encoder->framerate = av_inv_q(encoder->time_base);
    // About two seconds of frames per group of pictures, for example 24 at 12 fps; the max keeps
    // it at 1 for rates below 0.25.
    encoder->gop_size = std::max(1, static_cast<int>(std::lround(frameRate * 2)));
    // Must be set before avcodec_open2 so that the encoder puts its headers in extradata, for
    // muxers that want them once in the stream parameters.
    if ((output_->oformat->flags & AVFMT_GLOBALHEADER) != 0) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    setEncoderOptions(format_.encoder, &options);
    // Its result is checked below together with the allocations, in one failure branch.
    const int opened = avcodec_open2(encoder, codec, &options);
    av_dict_free(&options);
    stream_ = avformat_new_stream(output_.get(), nullptr);
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    // The size is the same in and out: only Qt's RGB32 layout becomes planar YUV 4:2:0.
    scaler_.reset(sws_getContext(encoder->width, encoder->height, AV_PIX_FMT_RGB32, encoder->width, encoder->height,
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (opened < 0 || stream_ == nullptr || !frame_ || !packet_ || !scaler_ ||
        avcodec_parameters_from_context(stream_->codecpar, encoder) < 0) {
      error = "The video encoder " + format_.encoder + " could not start, so " + finalPath_.string() +
              " cannot be written.";
      return false;
    }
    // The muxer may replace the stream's time base in avformat_write_header; writePackets rescales
    // each packet to the final one.
    stream_->time_base = encoder->time_base;
    stream_->avg_frame_rate = encoder->framerate;
    frame_->format = encoder->pix_fmt;
    frame_->width = encoder->width;
    frame_->height = encoder->height;
    if (av_frame_get_buffer(frame_.get(), 0) < 0) {
      error = "Out of memory for the frames of " + finalPath_.string() + ".";
      return false;
    }
    return true;
  }

  bool openFile(const std::filesystem::path& path, std::string& error) {
    AVDictionary* options = nullptr;
    // A video that starts to play before it has all arrived.
    if (format_.container == "mp4") av_dict_set(&options, "movflags", "+faststart", 0);
    const bool opened = avio_open(&output_->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
                        avformat_write_header(output_.get(), &options) >= 0;
    av_dict_free(&options);
    if (!opened) error = "Cannot write " + finalPath_.string() + ".";
    return opened;
  }

  // The picture at the encoder's size: an odd edge repeated once when the
  // encoder wants even sizes.
  QImage codedPicture(const QImage& picture) const {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.width() == encoder_->width && rgb.height() == encoder_->height) return rgb;
    QImage padded(encoder_->width, encoder_->height, QImage::Format_RGB32);
    QPainter painter(&padded);
    painter.drawImage(0, 0, rgb);
    painter.drawImage(QRect(rgb.width(), 0, padded.width() - rgb.width(), rgb.height()), rgb,
                      QRect(rgb.width() - 1, 0, 1, rgb.height()));
    // Reads from padded itself, so after the right column is filled, the bottom row copies the
    // last widened row, corner included.
    painter.drawImage(QRect(0, rgb.height(), padded.width(), padded.height() - rgb.height()), padded,
                      QRect(0, rgb.height() - 1, padded.width(), 1));
    return padded;
  }

  bool writePackets() {
    for (;;) {
      // EAGAIN means the encoder wants more frames, and EOF that it is fully flushed after finish;
      // any other negative value is an error.
      const int received = avcodec_receive_packet(encoder_.get(), packet_.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
      if (received < 0) return false;
      av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      if (av_interleaved_write_frame(output_.get(), packet_.get()) < 0) return false;
    }
  }

  VideoFormat format_;
  std::filesystem::path finalPath_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<AVFormatContext, OutputDeleter> output_;
  std::unique_ptr<AVCodecContext, EncoderDeleter> encoder_;
  AVStream* stream_ = nullptr;
  std::unique_ptr<AVFrame, FrameDeleter> frame_;
  std::unique_ptr<AVPacket, PacketDeleter> packet_;
  std::unique_ptr<SwsContext, ScalerDeleter> scaler_;
};

}  // namespace

// clip.MP4 gives the same format as clip.mp4.
std::optional<VideoFormat> videoFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".webm") return VideoFormat{"webm", "libvpx-vp9", false};
  if (extension == ".mp4") return VideoFormat{"mp4", "libx264", true};
  return std::nullopt;
}

ExportOutcome exportVideo(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& path,
                          const VideoFormat& format, const ExportProgress& progress) {
  // Written as a negation so that a NaN rate is turned away too.
  if (!(movie->frameRate > 0.0)) return ExportOutcome::failure("The movie has no frame rate, so it has no frame times.");
  // The encoders' chatter would bury the program's own messages.
  av_log_set_level(AV_LOG_ERROR);
  // file is declared before writer, so it is destroyed after it: on a failed export the writer
  // closes the temporary file before PendingFile deletes it.
  PendingFile file(path);
  VideoWriter writer(format, path);
  std::string error;
  if (!writer.open(*movie, file.temporaryPath(), error)) return ExportOutcome::failure(error);
  const std::vector<int> frames = allFrames(*movie);
  const auto encode = [&](const QImage& picture, int frame, std::string& problem) {
    if (writer.putPicture(picture, frame - 1)) return true;
    problem = "Cannot write frame " + std::to_string(frame) + " of " + path.string() + ".";
    return false;
  };
  ExportOutcome outcome = walkFrames(movie, frames, {progress, 0, static_cast<int>(frames.size())}, encode);
  if (!outcome.ok()) return outcome;
  if (!writer.finish() || !file.commit(error)) {
    // finish leaves error empty, so its failures get a generic message, while commit's failures
    // carry the rename's reason.
    return ExportOutcome::failure(error.empty() ? "Cannot write " + path.string() + "." : error);
  }
  outcome.writtenFiles.push_back(path.string());
  return outcome;
}

}  // namespace vimbel::exporting
