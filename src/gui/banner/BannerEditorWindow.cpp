/*
 * Builds the Banner editor's window: a built-in movie chooser, a row of movie settings, and one
 * tab for each of the bannerScreenCount screens holding background, text, link and timing groups,
 * with most controls tied to BannerEditor's fields through bindings(). Handlers that act through
 * the editor first call bindings().readAll() so typed values reach the fields, then ask editor_ to
 * act, then redisplay with showFields() or showOwnFields(). The controls of each screen are kept
 * in screens_ at index screen − 1, filled while the tabs are built and read by showOwnFields. The
 * tab index and the editor's current screen are kept in step in both directions, and startEditor
 * is called only once every control and binding exists.
 */
#include "gui/banner/BannerEditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerImage.h"
#include "editors/banner/BannerSizes.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTransitions.h"
#include "gui/Artwork.h"
#include "gui/ColourSwatch.h"
#include "gui/FormParts.h"
#include "gui/Launcher.h"
#include "gui/ModelText.h"
#include "gui/PictureButton.h"
#include "gui/banner/TextPropertiesWindow.h"
#include "model/Kinds.h"

namespace vimbel::gui {

namespace {

// The label's mnemonic letter (after '&') moves keyboard focus to the buddy box.
QLabel* labelFor(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

// The button's only text is "?", so the tip is also used as its accessible name.
QPushButton* helpButton(const QString& tip) {
  auto* button = new QPushButton(QStringLiteral("?"));
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  button->setFixedWidth(28);
  return button;
}

// The image and text buttons: the program's own pictures, up and pressed.
PictureButton* pictureButton(const QString& picture, const QString& name) {
  // Both pictures are looked up under the "-up" and "-down" suffixes at 32×24, and the up picture
  // is passed in both the first and third place.
  const QSize size(32, 24);
  const QPixmap up = artwork(picture + QStringLiteral("-up"), size);
  auto* button = new PictureButton(up, artwork(picture + QStringLiteral("-down"), size), up);
  button->setToolTip(name);
  button->setAccessibleName(name);
  return button;
}

// A box the user reads but does not type into: it stays readable, on the
// window's colour rather than the white of the boxes that take typing.
void makeReadOnly(QLineEdit* box) {
  box->setReadOnly(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  box->setPalette(palette);
}

// Item positions match array positions, and callers use those positions directly as field values
// (the transition, the text effect, the built-in movie).
template <std::size_t n>
QComboBox* listOf(const std::array<const char*, n>& names, const QString& accessibleName) {
  auto* list = new QComboBox;
  for (const char* name : names) list->addItem(QString::fromLatin1(name));
  list->setAccessibleName(accessibleName);
  return list;
}

// A screen's text on one line of its disabled box.
QString oneLine(const std::string& text) { return textFromModel(text, 0).replace(QChar('\n'), QChar(' ')); }

}  // namespace

// Builds the chooser, the settings row, the screen tabs and the command buttons, and calls
// startEditor only after all of them and their bindings exist.
BannerEditorWindow::BannerEditorWindow(Launcher& launcher)
    : EditorWindow(launcher, EditorKind::banner), editor_(launcher.services(), *this) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* top = new QHBoxLayout;
  top->addWidget(buildMovieChooser(), 1);
  top->addWidget(buildMovieSettings());
  layout->addLayout(top);

  tabs_ = new QTabWidget;
  // Tab index is screen − 1, and "Screen &N" gives each tab an Alt+digit mnemonic.
  for (int screen = 1; screen <= bannerScreenCount; ++screen)
    tabs_->addTab(buildScreenTab(screen), QStringLiteral("Screen &%1").arg(screen));
  // Converts the zero-based tab to a one-based screen: tab 2 selects screen 3.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    editor_.selectScreen(tab + 1);
    showOwnFields();
  });
  layout->addWidget(tabs_, 1);

  // Preview goes through EditorWindow::command, while help goes straight to the editor.
  layout->addLayout(commandButtons([this] { command(&Editor::preview); }, [this] { editor_.showObjectHelp(); }));
  setCentralWidget(central);

  startEditor();
}

QWidget* BannerEditorWindow::buildMovieChooser() {
  auto* group = new QGroupBox(QStringLiteral("Choose a Vimbel movie or import one from the disk"));
  auto* row = new QHBoxLayout(group);
  builtInList_ = listOf(bannerBuiltInMovieNames, QStringLiteral("Built-in movie"));
  builtInList_->setMinimumContentsLength(14);
  // QComboBox::activated fires only on a user choice, not on setCurrentIndex, so the show binding
  // below does not re-trigger this handler.
  connect(builtInList_, &QComboBox::activated, this, [this](int index) {
    bindings().readAll();
    editor_.chooseBuiltInMovie(index);
    showFields();
  });
  // The read half is empty: the list reaches the fields only through the activated handler, and
  // the show half copies fields.builtInMovie into the list.
  bindings().custom([] {}, [this] { builtInList_->setCurrentIndex(editor_.fields.builtInMovie); });
  row->addWidget(labelFor(QStringLiteral("&Built-in movie"), builtInList_));
  row->addWidget(builtInList_, 1);
  row->addWidget(makeEditorOpenButton());
  return group;
}

QWidget* BannerEditorWindow::buildMovieSettings() {
  BannerDialog& fields = editor_.fields;
  auto* group = new QGroupBox(QStringLiteral("Movie"));
  auto* row = new QHBoxLayout(group);
  QLineEdit* width = wholeBox(QStringLiteral("Width"), fields.width);
  QLineEdit* height = wholeBox(QStringLiteral("Height"), fields.height);
  // Entry 0 is "Own size" and entry k is bannerSizes[k − 1], so list positions are one ahead of
  // size indices.
  auto* sizes = new QComboBox;
  sizes->setAccessibleName(QStringLiteral("Ad size"));
  sizes->setToolTip(QStringLiteral("Common ad sizes"));
  sizes->addItem(QStringLiteral("Own size"));
  for (const BannerSize& size : bannerSizes) sizes->addItem(QString::fromStdString(bannerSizeLabel(size)));
  connect(sizes, &QComboBox::activated, this, [this](int entry) {
    bindings().readAll();
    // Undoes the offset: entry 3 passes 2, and "Own size" at entry 0 passes −1.
    editor_.chooseSize(entry - 1);
  });
  // Finds the listed size matching the current width and height, shifted by one for the "Own size"
  // entry.
  const auto showSize = [this, sizes] {
    sizes->setCurrentIndex(bannerSizeIndex(editor_.fields.width, editor_.fields.height) + 1);
  };
  bindings().custom([] {}, showSize);
  // After either dimension is edited the editor is told and the size list is reselected to follow
  // the typed numbers.
  for (QLineEdit* box : {width, height}) {
    box->setMaximumWidth(56);
    connect(box, &QLineEdit::editingFinished, this, [this, showSize] {
      bindings().readAll();
      editor_.leaveSizeBox();
      showSize();
    });
  }
  QLineEdit* rate = wholeBox(QStringLiteral("Frames per second"), fields.frameRate);
  rate->setMaximumWidth(40);
  // The swatch passes the editor's movie-background chooser to chooseColour, which only redraws if
  // the editor reports a change.
  backgroundSwatch_ = new ColourSwatch(QStringLiteral("Background colour"), QSize(60, 20));
  connect(backgroundSwatch_, &QAbstractButton::clicked, this,
          [this] { chooseColour(&BannerEditor::chooseMovieBackground); });
  row->addWidget(labelFor(QStringLiteral("&Width"), width));
  row->addWidget(width);
  row->addWidget(labelFor(QStringLiteral("Hei&ght"), height));
  row->addWidget(height);
  row->addWidget(sizes);
  row->addWidget(labelFor(QStringLiteral("Frames per secon&d"), rate));
  row->addWidget(rate);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Background Color")));
  row->addWidget(backgroundSwatch_);
  return group;
}

QWidget* BannerEditorWindow::buildScreenTab(int screen) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* active = new QCheckBox(QStringLiteral("Screen &Active"));
  // Ties the check box to this screen's active flag, both shown and read.
  bindings().check(active, editor_.fields.screen(screen).active);
  // Screen 1 is always part of the movie.
  if (screen == 1) active->setEnabled(false);
  layout->addWidget(active, 0, Qt::AlignLeft);

  // The left column (background, text, link) gets stretch 3 against 2 for the timing column.
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildBackground(screen));
  left->addWidget(buildText(screen));
  left->addWidget(buildLink(screen));
  left->addStretch(1);
  columns->addLayout(left, 3);
  auto* right = new QVBoxLayout;
  right->addWidget(buildTiming(screen));
  right->addStretch(1);
  columns->addLayout(right, 2);
  layout->addLayout(columns, 1);
  return page;
}

QWidget* BannerEditorWindow::buildBackground(int screen) {
  // The lambdas below keep references to this screen's fields and controls, so they depend on
  // editor_ and screens_ outliving the widgets.
  BannerScreen& fields = editor_.fields.screen(screen);
  ScreenControls& controls = this->controls(screen);
  auto* group = new QGroupBox(QStringLiteral("Background and transition"));
  auto* layout = new QFormLayout(group);

  controls.transition = listOf(bannerTransitionNames, QStringLiteral("Transition"));
  // The getter and setter move the list position into and out of the screen's transition field.
  bindings().choice(
      controls.transition, [&fields] { return fields.transition; }, [&fields](int index) { fields.transition = index; });
  layout->addRow(labelFor(QStringLiteral("Tran&sition"), controls.transition), controls.transition);

  // chooseScreenColour takes no screen number; showOwnFields paints only the current screen's
  // swatch with fields.screenColour.
  controls.colour = new ColourSwatch(QStringLiteral("Screen colour"), QSize(60, 20));
  connect(controls.colour, &QAbstractButton::clicked, this,
          [this] { chooseColour(&BannerEditor::chooseScreenColour); });
  controls.colourLabel = new QLabel(QStringLiteral("Screen Color"));
  layout->addRow(controls.colourLabel, controls.colour);

  controls.image = new QLineEdit;
  controls.image->setAccessibleName(QStringLiteral("Image"));
  controls.image->setPlaceholderText(QStringLiteral("No image: the screen color shows"));
  bindings().text(controls.image, fields.imageFile);
  // Leaving the image box shows the colour swatch or hides it.
  connect(controls.image, &QLineEdit::editingFinished, this, [this, screen] {
    // Writes the typed path straight into the field instead of reading every binding, then redraws
    // so the colour swatch hides or shows at once.
    editor_.fields.screen(screen).imageFile = this->controls(screen).image->text().toStdString();
    showOwnFields();
  });
  controls.imageButton = pictureButton(QStringLiteral("add-image"), QStringLiteral("Choose a GIF or JPG image"));
  // Reads pending edits first; the fields are redrawn only when chooseImage reports that an image
  // was taken.
  connect(controls.imageButton, &QAbstractButton::clicked, this, [this, screen] {
    bindings().readAll();
    if (editor_.chooseImage(screen)) showFields();
  });
  auto* imageRow = new QHBoxLayout;
  imageRow->addWidget(controls.image, 1);
  imageRow->addWidget(controls.imageButton);
  layout->addRow(labelFor(QStringLiteral("I&mage"), controls.image), imageRow);
  return group;
}

QWidget* BannerEditorWindow::buildText(int screen) {
  BannerScreen& fields = editor_.fields.screen(screen);
  ScreenControls& controls = this->controls(screen);
  auto* group = new QGroupBox(QStringLiteral("Text"));
  auto* layout = new QFormLayout(group);

  // The text is edited only through its button.
  controls.text = new QLineEdit;
  // The box only shows the text; changes come from the text properties dialog opened by the
  // button.
  makeReadOnly(controls.text);
  controls.text->setAccessibleName(QStringLiteral("Text"));
  // Show-only binding: the model text is converted with character set 0 and each newline becomes a
  // space.
  bindings().custom([] {}, [&fields, box = controls.text] { box->setText(oneLine(fields.text)); });
  controls.textButton = pictureButton(QStringLiteral("add-text"), QStringLiteral("Text properties"));
  connect(controls.textButton, &QAbstractButton::clicked, this, [this, screen] { editText(screen); });
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(controls.text, 1);
  textRow->addWidget(controls.textButton);
  layout->addRow(QStringLiteral("Text"), textRow);

  controls.textEffect = listOf(bannerTextEffectNames, QStringLiteral("Text Effect"));
  // The effect is set through the editor, and the full redraw follows because the delay row's
  // visibility depends on the effect.
  connect(controls.textEffect, &QComboBox::activated, this, [this, screen](int index) {
    bindings().readAll();
    editor_.chooseTextEffect(screen, index);
    showFields();
  });
  bindings().custom([] {}, [&fields, list = controls.textEffect] { list->setCurrentIndex(fields.textEffect); });
  auto* pathButton = new QPushButton(QStringLiteral("Edi&t Path"));
  connect(pathButton, &QPushButton::clicked, this, [this, screen] { editPath(screen); });
  auto* effectRow = new QHBoxLayout;
  effectRow->addWidget(controls.textEffect, 1);
  effectRow->addWidget(pathButton);
  layout->addRow(labelFor(QStringLiteral("Te&xt Effect"), controls.textEffect), effectRow);
  return group;
}

QWidget* BannerEditorWindow::buildLink(int screen) {
  BannerScreen& fields = editor_.fields.screen(screen);
  auto* group = new QGroupBox(QStringLiteral("Link"));
  auto* layout = new QFormLayout(group);
  auto* link = new QCheckBox(QStringLiteral("Lin&k: a click on the movie opens the URL"));
  // Each link control is bound directly to its field with no handler of its own.
  bindings().check(link, fields.link);
  layout->addRow(link);
  auto* url = new QLineEdit;
  url->setAccessibleName(QStringLiteral("URL"));
  bindings().text(url, fields.url);
  layout->addRow(labelFor(QStringLiteral("UR&L"), url), url);
  layout->addRow(QString(), hint(QStringLiteral("Example: http://www.example.com/")));
  auto* target = new QLineEdit;
  target->setAccessibleName(QStringLiteral("Target Window"));
  bindings().text(target, fields.targetWindow);
  layout->addRow(labelFor(QStringLiteral("Target Wind&ow"), target), target);
  layout->addRow(QString(), hint(QStringLiteral("(_blank, _top, _parent or window name)")));
  return group;
}

QWidget* BannerEditorWindow::buildTiming(int screen) {
  BannerScreen& fields = editor_.fields.screen(screen);
  ScreenControls& controls = this->controls(screen);
  auto* group = new QGroupBox(QStringLiteral("Timing (secs)"));
  auto* layout = new QFormLayout(group);
  // Kept so showOwnFields can hide or show the delay row of this form.
  controls.timing = layout;
  // The lambda captures the local layout by reference, which is safe only because it is used
  // before this function returns.
  const auto timingBox = [&](const QString& label, const QString& name, float& field) {
    QLineEdit* box = decimalBox(name, field);
    // The box reads itself when left; the totals follow.
    connect(box, &QLineEdit::editingFinished, this, [this] {
      // The editor recomputes from the timing fields, and showOwnFields then rewrites each
      // screen's total box.
      editor_.leaveTimingBox();
      showOwnFields();
    });
    layout->addRow(labelFor(label, box), box);
    return box;
  };
  timingBox(QStringLiteral("Tra&nsition Duration"), QStringLiteral("Transition Duration"), fields.transitionDuration);
  timingBox(QStringLiteral("Wa&it Before Text Effect"), QStringLiteral("Wait Before Text Effect"), fields.wait);
  timingBox(QStringLiteral("Text Effect D&uration"), QStringLiteral("Text Effect Duration"), fields.effectDuration);
  // Kept so showOwnFields can toggle this row with setRowVisible.
  controls.delay =
      timingBox(QStringLiteral("Dela&y Between Letters/Lines"), QStringLiteral("Delay Between Letters/Lines"), fields.delay);
  timingBox(QStringLiteral("Hold After Text Effect"), QStringLiteral("Hold After Text Effect"), fields.hold);
  timingBox(QStringLiteral("Text Clea&red Duration"), QStringLiteral("Text Cleared Duration"), fields.cleared);
  // Filled only by showOwnFields from the screen's computed total, never read back.
  controls.total = numberBox(QStringLiteral("Total Screen Duration"));
  makeReadOnly(controls.total);
  layout->addRow(QStringLiteral("Total Screen Duration"), controls.total);
  auto* help = helpButton(QStringLiteral("Help and hints for the timing"));
  connect(help, &QPushButton::clicked, this, [this] { editor_.showTimingHelp(); });
  layout->addRow(hint(QStringLiteral("The total is computed.")), help);
  return group;
}

// Searches only the widgets of the tab for that screen (index screen − 1) and returns the first
// line edit whose accessible name matches exactly, or nullptr if none does.
QLineEdit* BannerEditorWindow::box(int screen, const QString& name) const {
  for (QLineEdit* box : tabs_->widget(screen - 1)->findChildren<QLineEdit*>())
    if (box->accessibleName() == name) return box;
  return nullptr;
}



// The member-function pointer lets both swatches share this path; a false return from the chooser
// means nothing is redrawn.
void BannerEditorWindow::chooseColour(bool (BannerEditor::*choose)()) {
  bindings().readAll();
  if ((editor_.*choose)()) showOwnFields();
}

// Nothing happens when beginTextEdit returns null; otherwise the modal dialog runs inside
// recordWrites, and endTextEdit gets the dialog's result text after exec returns, whichever button
// closed it.
void BannerEditorWindow::editText(int screen) {
  bindings().readAll();
  const ObjectRecord* object = editor_.beginTextEdit(screen);
  if (object == nullptr) return;
  const PreviewServices& services = launcher().services();
  editor_.recordWrites([&] {
    TextPropertiesWindow dialog(*object, services.model, services.ui, editor_.fields.screenColour, this);
    dialog.exec();
    editor_.endTextEdit(screen, dialog.resultText());
  });
  showFields();
}

void BannerEditorWindow::editPath(int screen) {
  // Passes a factory so the path editor object is made by the editor for this screen only when
  // showPathEditor asks for it.
  showPathEditor([this, screen] { return editor_.pathEditor(screen); });
}

void BannerEditorWindow::selectFirstTab() { tabs_->setCurrentIndex(0); }

// For every screen: hides the colour swatch and label when the screen has an image, shows the
// delay row only for effects that break text apart, and writes the total. Then it paints the
// current screen's swatch and selects its tab.
void BannerEditorWindow::showOwnFields() {
  const BannerDialog& fields = editor_.fields;
  backgroundSwatch_->setColour(fields.background);
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    const BannerScreen& values = fields.screen(screen);
    ScreenControls& shown = controls(screen);
    // A screen with a picture has no colour to choose.
    const bool colour = !screenHasImage(values);
    shown.colour->setVisible(colour);
    shown.colourLabel->setVisible(colour);
    shown.timing->setRowVisible(shown.delay, breaksTextApart(values.textEffect));
    shown.total->setText(decimalText(values.total));
  }
  controls(fields.currentScreen).colour->setColour(fields.screenColour);
  // Blocking the tab signals stops currentChanged from calling selectScreen and showOwnFields
  // again while the tab is set from the fields.
  const QSignalBlocker blocker(tabs_);
  tabs_->setCurrentIndex(fields.currentScreen - 1);
}

}  // namespace vimbel::gui
