/*
 * Builds the preview player's window, with a strip of picture buttons and a Loop box above a movie
 * view, all placed by a PlayerLayout. The window owns the Player. A FrameClock calls advance,
 * which ticks the player and repaints the view, and syncClock keeps the clock running only while
 * the player plays. Each button runs one Player operation through control, which then resyncs the
 * clock and redraws.
 */
#include "gui/PlayerWindow.h"

#include <QHBoxLayout>

#include "gui/Artwork.h"
#include "gui/PictureButton.h"
#include "platform/Ui.h"

namespace vimbel::gui {

namespace {
// Before the first preview the window has the size of a default 320 by 240 movie.
constexpr int startWidth = 320;
constexpr int startHeight = 240;
}  // namespace

// player_ is declared before clock_ and view_, so it already exists when the clock's callback and
// the view are built.
PlayerWindow::PlayerWindow(Ui& ui)
    : ui_(ui), clock_([this](int frames) { advance(frames); }), controls_(new QWidget(this)),
      view_(new MovieView(player_, this)), loop_(new QCheckBox(QStringLiteral("&Loop"))) {
  setWindowTitle(QStringLiteral("Tavro Vimbel Player"));
  setWindowIcon(programIcon());
  auto* row = new QHBoxLayout(controls_);
  row->setContentsMargins(10, 6, 6, 6);
  row->setSpacing(2);
  play_ = addControl(QStringLiteral("play"), QStringLiteral("Play"), &player::Player::play);
  // Pause maps to the player's stop.
  pause_ = addControl(QStringLiteral("pause"), QStringLiteral("Pause"), &player::Player::stop);
  rewind_ = addControl(QStringLiteral("rewind"), QStringLiteral("Rewind"), &player::Player::rewind);
  forward_ = addControl(QStringLiteral("forward"), QStringLiteral("Forward"), &player::Player::forward);
  back_ = addControl(QStringLiteral("back"), QStringLiteral("Back"), &player::Player::back);
  row->addSpacing(6);
  row->addWidget(loop_);
  row->addStretch(1);
  loop_->setChecked(true);
  // Only user clicks reach setLoop, because setChecked from code emits no clicked signal.
  connect(loop_, &QCheckBox::clicked, this, [this](bool on) { player_.setLoop(on); });

  // The request's second argument is ignored, and every address goes to the desktop's browser
  // through Ui.
  player_.onGetUrl = [this](const std::string& url, const std::string&) { ui_.openAddress(url); };
  player_.onSound = [this](const player::DecodedSound& sound) { sound_.play(sound); };
  player_.onStopSounds = [this] { sound_.stop(); };
  applyLayout(playerLayout(startWidth, startHeight));
}

// This must run after the constructor has given controls_ its row layout, since the cast below
// reads it back.
PictureButton* PlayerWindow::addControl(const QString& glyph, const QString& tip,
                                        void (player::Player::*operation)()) {
  auto* button = new PictureButton(playerButtonImage(glyph, ButtonLook::up), playerButtonImage(glyph, ButtonLook::pressed),
                                   playerButtonImage(glyph, ButtonLook::hover));
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  connect(button, &QAbstractButton::clicked, this, [this, operation] { control(operation); });
  static_cast<QHBoxLayout*>(controls_->layout())->addWidget(button);
  return button;
}

void PlayerWindow::applyLayout(const PlayerLayout& layout) {
  setFixedSize(layout.windowWidth, layout.windowHeight);
  controls_->setGeometry(0, 0, layout.windowWidth, layout.movieY);
  view_->setGeometry(layout.movieX, layout.movieY, layout.movieWidth, layout.movieHeight);
}

void PlayerWindow::showMovie(const PlayerRequest& request) {
  // The layout is applied before loading, so the window takes the new size even when the load
  // fails and the method returns before show.
  applyLayout(request.layout);
  if (!player_.load(request.moviePath)) {
    ui_.error("The movie could not be shown: " + player_.error(), "Error");
    return;
  }
  player_.play();
  const RgbColour& colour = request.background;
  player_.setBackgroundColour(QColor(colour.red, colour.green, colour.blue));
  loop_->setChecked(true);
  show();
  raise();
  loop_->setFocus();
  // Stopping first makes syncClock start the clock again at the new movie's frame rate, because
  // syncClock leaves a running clock alone.
  clock_.stop();
  syncClock();
  view_->update();
}

void PlayerWindow::syncClock() {
  if (player_.isPlaying() && !clock_.isRunning()) clock_.start(player_.frameRate());
  if (!player_.isPlaying()) clock_.stop();
}

void PlayerWindow::advance(int frames) {
  // More than one frame means catching up, and the loop ends early when the player stops. For
  // example, 3 frames with a stop after the second tick give 2 ticks, and then syncClock stops the
  // clock.
  for (int frame = 0; frame < frames && player_.isPlaying(); ++frame) player_.tick();
  syncClock();
  view_->update();
}

void PlayerWindow::control(void (player::Player::*operation)()) {
  (player_.*operation)();
  // Play starts the frame clock afresh, so the first frame shows for a whole period.
  clock_.stop();
  syncClock();
  view_->update();
}

}  // namespace vimbel::gui
