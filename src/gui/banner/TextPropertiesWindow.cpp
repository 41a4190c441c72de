/*
 * Runs a modal dialog that edits one text object's properties: text, font and size, bold and
 * italic, alignment, fill and outline colours with opacities, and outline width, next to a live
 * font sample. It works on fields_, a copy made by textPropertiesOf, which the controls reach
 * through bindings_ and custom read and show pairs; the model is written only by ok() through
 * applyTextProperties. Edits restart a single-shot timer whose timeout repaints the sample from
 * fields_.
 */
#include "gui/banner/TextPropertiesWindow.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/FontSizeList.h"
#include "editors/banner/BannerHelp.h"
#include "fonts/FontService.h"
#include "gui/ColourSwatch.h"
#include "gui/FontSample.h"
#include "gui/HelpAndHintsWindow.h"
#include "gui/ModelText.h"
#include "gui/FormParts.h"

namespace vimbel::gui {

namespace {

// Each edit of the text, a font choice, a colour click and "Refresh Font
// Sample" redraw the sample this long after.
constexpr int sampleDelayMs = 50;

// Face names come out in fonts_ order, so an index into the result is also an index into fonts_
// and into the font list.
std::vector<std::string> faceNames(const std::vector<FontListEntry>& fonts) {
  std::vector<std::string> names;
  for (const FontListEntry& entry : fonts) names.push_back(entry.faceName);
  return names;
}

// Selects the first entry that begins with text, or shows text as typed.
void showListChoice(QComboBox* list, const std::vector<std::string>& entries, const std::string& text) {
  // A found entry is selected by its position, which matches the list's items because entries are
  // added in the same order; no match leaves the text in the editable box.
  if (const std::optional<std::size_t> entry = firstEntryStartingWith(entries, text))
    list->setCurrentIndex(static_cast<int>(*entry));
  else
    list->setCurrentText(QString::fromStdString(text));
}

// NoInsert stops typed text from being added as a new item, so the font list's indices stay
// aligned with fonts_.
QComboBox* typingList(const QString& name) {
  auto* list = new QComboBox;
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setAccessibleName(name);
  return list;
}

QLabel* labelFor(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// openedText_ is built from fields_.text, so by C++ member initialisation order fields_ must be
// declared before it in the class; bindings_ gets a callback that does nothing.
TextPropertiesWindow::TextPropertiesWindow(const ObjectRecord& object, Model& model, Ui& ui,
                                           RgbColour sampleBackground, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui), sampleBackground_(sampleBackground),
      fields_(textPropertiesOf(object)), openedText_(fields_.text), fonts_(textFontList(defaultFontService())),
      bindings_(ui, [](const std::string&) {}) {
  setWindowTitle(QStringLiteral("Text Properties"));
  // One shot of 50 ms: restarting the timer before it fires gives a single redraw for a burst of
  // edits.
  sampleTimer_.setSingleShot(true);
  sampleTimer_.setInterval(sampleDelayMs);
  connect(&sampleTimer_, &QTimer::timeout, this, [this] { sample_->update(); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  // OK goes to ok(), which can keep the dialog open, while Cancel rejects at once without touching
  // the model.
  connect(buttons, &QDialogButtonBox::accepted, this, &TextPropertiesWindow::ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [] { HelpAndHintsWindow::show(textPropertiesHelp.caption, textPropertiesHelp.text); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildTextEntry());
  layout->addWidget(buildProperties());
  layout->addWidget(buildSample());
  layout->addWidget(buttons);
  // Runs after every builder so all the custom bindings registered there show their values.
  bindings_.showAll();
  textBox_->setFocus();
}

QWidget* TextPropertiesWindow::buildTextEntry() {
  auto* group = new QGroupBox(QStringLiteral("Text Entry"));
  auto* layout = new QVBoxLayout(group);
  auto* name = new QLineEdit(QString::fromStdString(fields_.objectName));
  name->setReadOnly(true);
  name->setAccessibleName(QStringLiteral("Object"));
  textBox_ = new QPlainTextEdit;
  // Tab moves focus out of the box rather than typing a tab character.
  textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
  textBox_->setTabChangesFocus(true);
  textBox_->setFixedHeight(70);
  textBox_->setAccessibleName(QStringLiteral("Text Entry"));
  // The stored text is decoded with the character set held in the fields.
  textBox_->setPlainText(textFromModel(fields_.text, charSetOfField(fields_.charSet)));
  connect(textBox_, &QPlainTextEdit::textChanged, this, [this] {
    // Every keystroke re-encodes the whole box into fields_.text with the current character set.
    fields_.text = textToModel(textBox_->toPlainText(), charSetOfField(fields_.charSet));
    restartSample();
  });
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Object")));
  nameRow->addWidget(name, 1);
  layout->addLayout(nameRow);
  layout->addWidget(labelFor(QStringLiteral("&Text (Enter starts a new line)"), textBox_));
  layout->addWidget(textBox_);
  return group;
}

QWidget* TextPropertiesWindow::buildProperties() {
  auto* group = new QGroupBox(QStringLiteral("Properties"));
  auto* layout = new QVBoxLayout(group);

  fontList_ = typingList(QStringLiteral("Font"));
  fontList_->setMinimumContentsLength(20);
  for (const FontListEntry& entry : fonts_) fontList_->addItem(QString::fromStdString(entry.faceName));
  // A pick from the list arrives as an index change, and typing in the edit arrives as textEdited;
  // both end in takeListedFont.
  connect(fontList_, &QComboBox::currentIndexChanged, this, [this] { takeListedFont(); });
  connect(fontList_->lineEdit(), &QLineEdit::textEdited, this, [this] { takeListedFont(); });
  sizeList_ = typingList(QStringLiteral("Size"));
  std::vector<std::string> sizes;
  // The sizes vector is built alongside the items so its positions match the list for
  // showListChoice.
  for (int size : fontSizeList) {
    sizes.push_back(std::to_string(size));
    sizeList_->addItem(QString::number(size));
  }
  // The read half stores the font and size as the text shown in the boxes, typed or picked.
  bindings_.custom(
      [this] {
        fields_.fontName = fontList_->currentText().toStdString();
        fields_.fontSize = sizeList_->currentText().toStdString();
      },
      [this, sizes] {
        // Showing the font is no choice: the character set read from the object stays.
        const QSignalBlocker blocker(fontList_);
        showListChoice(fontList_, faceNames(fonts_), fields_.fontName);
        showListChoice(sizeList_, sizes, fields_.fontSize);
      });
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(labelFor(QStringLiteral("&Font"), fontList_));
  fontRow->addWidget(fontList_, 1);
  fontRow->addWidget(labelFor(QStringLiteral("Si&ze"), sizeList_));
  fontRow->addWidget(sizeList_);
  fontRow->addSpacing(8);
  // Bold and italic are each a group of one button, read and set through button(0).
  bold_ = toolGroup(this, fontRow, {{"bold", "Bold Text"}}, false);
  italic_ = toolGroup(this, fontRow, {{"italic", "Italic Text"}}, false);
  layout->addLayout(fontRow);

  auto* alignRow = new QHBoxLayout;
  alignRow->addWidget(new QLabel(QStringLiteral("Alignment")));
  horizontal_ = toolGroup(this, alignRow,
                               {{"align-left", "Left Alignment of Text"},
                                {"align-center", "Center Alignment of Text"},
                                {"align-right", "Right Alignment of Text"}},
                               true);
  alignRow->addSpacing(8);
  vertical_ = toolGroup(this, alignRow,
                             {{"align-top", "Top Alignment of Text"},
                              {"align-middle", "Middle Alignment of Text"},
                              {"align-bottom", "Bottom Alignment of Text"}},
                             true);
  alignRow->addStretch(1);
  bindings_.custom(
      [this] {
        fields_.bold = bold_->button(0)->isChecked();
        fields_.italic = italic_->button(0)->isChecked();
        // The current alignment is passed in along with the group.
        fields_.horizontalAlign = pressedAlignment(horizontal_, fields_.horizontalAlign);
        fields_.verticalAlign = pressedAlignment(vertical_, fields_.verticalAlign);
      },
      [this] {
        bold_->button(0)->setChecked(fields_.bold);
        italic_->button(0)->setChecked(fields_.italic);
        showAlignment(horizontal_, fields_.horizontalAlign);
        showAlignment(vertical_, fields_.verticalAlign);
      });
  layout->addLayout(alignRow);

  auto* fillSwatch = new ColourSwatch(QStringLiteral("Fill colour"), QSize(50, 20));
  auto* outlineSwatch = new ColourSwatch(QStringLiteral("Outline colour"), QSize(50, 20));
  // The lambdas reach the colour fields through this and hold the swatch pointers by copy.
  connect(fillSwatch, &QAbstractButton::clicked, this, [=, this] { chooseColour(fields_.fill, fillSwatch); });
  connect(outlineSwatch, &QAbstractButton::clicked, this,
          [=, this] { chooseColour(fields_.outline, outlineSwatch); });
  // Show-only: the colours change only through chooseColour.
  bindings_.custom([] {}, [=, this] {
    fillSwatch->setColour(fields_.fill);
    outlineSwatch->setColour(fields_.outline);
  });
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(QStringLiteral("Fill")));
  colourRow->addWidget(fillSwatch);
  // The box is bound through the dialog's own bindings_, not the editor window's.
  QLineEdit* fillOpacity = wholeBox(QStringLiteral("Fill Opacity (%)"), fields_.fillOpacity);
  colourRow->addWidget(labelFor(QStringLiteral("O&pacity (%)"), fillOpacity));
  colourRow->addWidget(fillOpacity);
  colourRow->addSpacing(16);
  colourRow->addWidget(new QLabel(QStringLiteral("Outline")));
  colourRow->addWidget(outlineSwatch);
  QLineEdit* outlineOpacity = wholeBox(QStringLiteral("Outline Opacity (%)"), fields_.outlineOpacity);
  colourRow->addWidget(labelFor(QStringLiteral("Opacit&y (%)"), outlineOpacity));
  colourRow->addWidget(outlineOpacity);
  QLineEdit* width = wholeBox(QStringLiteral("Outline Width"), fields_.outlineWidth);
  width->setToolTip(QStringLiteral("Enter '0' for no outline"));
  colourRow->addWidget(labelFor(QStringLiteral("&Width"), width));
  colourRow->addWidget(width);
  colourRow->addStretch(1);
  layout->addLayout(colourRow);
  layout->addWidget(hint(QStringLiteral("Outline width: enter '0' for no outline")), 0, Qt::AlignRight);
  return group;
}

QWidget* TextPropertiesWindow::buildSample() {
  auto* group = new QGroupBox(QStringLiteral("Font Sample"));
  auto* layout = new QHBoxLayout(group);
  // No handler writes bold or italic when their buttons are toggled, so the sample copies the
  // buttons' states into fields_ each time it is drawn.
  sample_ = new FontSample([this] {
    // Bold and italic count from their buttons when the sample is drawn.
    fields_.bold = bold_->button(0)->isChecked();
    fields_.italic = italic_->button(0)->isChecked();
    return FontSampleLook{fields_.text, fields_.fontName, fields_.charSet, fields_.bold, fields_.italic,
                          fields_.fill, sampleBackground_};
  });
  auto* refresh = new QPushButton(QStringLiteral("&Refresh Font Sample"));
  // Stops this button from becoming the dialog's default button when it has focus.
  refresh->setAutoDefault(false);
  connect(refresh, &QPushButton::clicked, this, &TextPropertiesWindow::restartSample);
  layout->addWidget(sample_, 1);
  layout->addWidget(refresh, 0, Qt::AlignVCenter);
  return group;
}

// The name is both the box's accessible name and the label bindings_ uses for the number.
QLineEdit* TextPropertiesWindow::wholeBox(const QString& name, int& field) {
  QLineEdit* box = numberBox(name);
  bindings_.wholeNumber(box, name.toStdString(), field);
  return box;
}

void TextPropertiesWindow::takeListedFont() {
  // Only an index inside fonts_ passes a font entry; anything else, such as −1, passes nullptr.
  const int index = fontList_->currentIndex();
  const bool listed = index >= 0 && index < static_cast<int>(fonts_.size());
  takeCurrentFont(fields_, listed ? &fonts_[static_cast<std::size_t>(index)] : nullptr);
  restartSample();
}

// A colour click changes the dialog's fields only; OK writes them.
void TextPropertiesWindow::chooseColour(RgbColour& colour, ColourSwatch* swatch) {
  // A cancelled colour dialog returns nothing, leaving the field and swatch as they were, though
  // the sample is still restarted.
  if (const std::optional<RgbColour> chosen = ui_.chooseColour(colour)) {
    colour = *chosen;
    swatch->setColour(colour);
  }
  restartSample();
}

void TextPropertiesWindow::ok() {
  // If any binding fails to read, the dialog stays open; otherwise the text is encoded again with
  // the current character set before the fields are written to the model.
  if (!bindings_.readAll()) return;
  fields_.text = textToModel(textBox_->toPlainText(), charSetOfField(fields_.charSet));
  applyTextProperties(model_, fields_);
  accept();
}

}  // namespace vimbel::gui
