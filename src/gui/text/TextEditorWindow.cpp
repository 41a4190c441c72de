/*
 * Builds the Text editor's window over a TextEditor that owns the dialog fields. Widgets are tied
 * to those fields by bindings, each a pair of a read step (widget into field) and a show step
 * (field into widget); readAll runs every read step. Some controls also write their field at once
 * and restart the font sample, which repaints through a single-shot timer. Actions the editor
 * carries out, such as a colour choice, a built-in effect, leaving a size box or Refresh, call
 * readAll first. That way anything typed reaches the fields before the editor looks at them.
 */
#include "gui/text/TextEditorWindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/FontSizeList.h"
#include "editors/text/TextEffects.h"
#include "fonts/FontService.h"
#include "gui/ColourSwatch.h"
#include "gui/FontSample.h"
#include "gui/FormParts.h"
#include "gui/Launcher.h"
#include "gui/ModelText.h"
#include "gui/PictureButton.h"
#include "model/Kinds.h"

namespace vimbel::gui {

namespace {

// Each change of the text, font, size or a colour redraws the sample this long after.
constexpr int sampleDelayMs = 50;

const char* const tabNames[textTabCount] = {"&Movie", "T&iming", "&Scale", "&Opacity",
                                             "&Rotate", "P&ath", "Lin&k", "Specia&l"};

}  // namespace

TextEditorWindow::TextEditorWindow(Launcher& launcher)
    : EditorWindow(launcher, EditorKind::text), editor_(launcher.services(), *this),
      fonts_(textFontList(defaultFontService())) {
  // The timer is single-shot with a fixed interval, so each restartSample pushes the repaint back:
  // five keystrokes 20 ms apart give one repaint 50 ms after the last.
  sampleTimer_.setSingleShot(true);
  sampleTimer_.setInterval(sampleDelayMs);
  // sample_ is only reached on timeout, and the timer is only started by restartSample calls made
  // after the sample widget exists.
  connect(&sampleTimer_, &QTimer::timeout, this, [this] { sample_->update(); });

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(buildTextArea());
  layout->addWidget(buildEffectChooser());
  // Only the tabs get stretch factor 1, so extra height goes to them and not to the text area or
  // the effect chooser.
  layout->addWidget(buildTabs(), 1);

  layout->addLayout(commandButtons([this] { command(&Editor::preview); }, [this] { editor_.showTabHelp(); }));
  setCentralWidget(central);

  // startEditor runs after every widget and binding below has been created.
  startEditor();
}

QWidget* TextEditorWindow::buildTextArea() {
  auto* group = new QGroupBox(QStringLiteral("Text"));
  auto* layout = new QVBoxLayout(group);

  textBox_ = new QPlainTextEdit;
  textBox_->setTabChangesFocus(true);
  textBox_->setFixedHeight(62);
  textBox_->setAccessibleName(QStringLiteral("Text Entry"));
  connect(textBox_, &QPlainTextEdit::textChanged, this, [this] {
    // The handler does nothing while showingFields() is true, as during the show step below: its
    // setPlainText also fires textChanged and must not count as typing.
    if (showingFields()) return;
    editor_.markModified("typing Text Entry");
    // The typed text is converted through the character set recorded for the current font before
    // it is stored.
    editor_.fields.text = textToModel(textBox_->toPlainText(), charSetOfField(editor_.fields.fontCharSet));
    restartSample();
  });
  bindings().custom(
      [this] { editor_.fields.text = textToModel(textBox_->toPlainText(), charSetOfField(editor_.fields.fontCharSet)); },
      [this] {
        textBox_->setPlainText(textFromModel(editor_.fields.text, charSetOfField(editor_.fields.fontCharSet)));
      });
  auto* textLabel = new QLabel(QStringLiteral("&Text Entry"));
  textLabel->setBuddy(textBox_);
  auto* textHelp = new QPushButton(QStringLiteral("?"));
  textHelp->setToolTip(QStringLiteral("Help and hints for the text"));
  textHelp->setFixedWidth(28);
  connect(textHelp, &QPushButton::clicked, this, [this] { editor_.showTextHelp(); });
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(textLabel);
  textRow->addWidget(textBox_, 1);
  textRow->addWidget(textHelp, 0, Qt::AlignTop);
  layout->addLayout(textRow);

  // Font, size and the button groups.
  fontList_ = new QComboBox;
  // Editable so a face name can be typed, while NoInsert keeps typed names out of the list, which
  // keeps list indexes equal to fonts_ indexes.
  fontList_->setEditable(true);
  fontList_->setInsertPolicy(QComboBox::NoInsert);
  fontList_->setMinimumContentsLength(18);
  fontList_->setAccessibleName(QStringLiteral("Font"));
  for (const FontListEntry& entry : fonts_) fontList_->addItem(QString::fromStdString(entry.faceName));
  connect(fontList_, &QComboBox::activated, this, [this](int index) {
    // Because the items are exactly fonts_ in order, an activated index maps straight to fonts_;
    // an index outside that range is ignored.
    if (index < 0 || index >= static_cast<int>(fonts_.size())) return;
    editor_.chooseFont(fonts_[index]);
    restartSample();
  });
  connect(fontList_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
    // MatchFixedString compares case-insensitively, so typing "arial" finds an "Arial" entry; with
    // no match the editor gets the typed name and a null entry.
    const int index = fontList_->findText(typed, Qt::MatchFixedString);
    editor_.typeFont(typed.toStdString(), index >= 0 ? &fonts_[index] : nullptr);
    restartSample();
  });
  // The read step is empty: the font name reaches the fields only through chooseFont and typeFont
  // above, so readAll never overwrites it.
  bindings().custom([] {}, [this] { fontList_->setCurrentText(QString::fromStdString(editor_.fields.fontName)); });

  sizeList_ = new QComboBox;
  sizeList_->setEditable(true);
  sizeList_->setInsertPolicy(QComboBox::NoInsert);
  sizeList_->setAccessibleName(QStringLiteral("Size"));
  for (int size : fontSizeList) sizeList_->addItem(QString::number(size));
  // Picking a size stores it at once, while typing only marks the editor modified. A typed size
  // reaches fontSize through the read step at the next readAll, and sizes are kept as text.
  connect(sizeList_, &QComboBox::activated, this, [this] {
    editor_.markModified();
    editor_.fields.fontSize = sizeList_->currentText().toStdString();
    restartSample();
  });
  connect(sizeList_->lineEdit(), &QLineEdit::textEdited, this, [this] { editor_.markModified("typing Size"); });
  bindings().custom([this] { editor_.fields.fontSize = sizeList_->currentText().toStdString(); },
                    [this] { sizeList_->setCurrentText(QString::fromStdString(editor_.fields.fontSize)); });

  auto* fontLabel = new QLabel(QStringLiteral("Fo&nt"));
  fontLabel->setBuddy(fontList_);
  auto* sizeLabel = new QLabel(QStringLiteral("Si&ze"));
  sizeLabel->setBuddy(sizeList_);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(fontLabel);
  fontRow->addWidget(fontList_, 1);
  fontRow->addWidget(sizeLabel);
  fontRow->addWidget(sizeList_);
  fontRow->addSpacing(8);
  QButtonGroup* bold = toolGroup(fontRow, {{"bold", "Bold Text"}}, false);
  QButtonGroup* italic = toolGroup(fontRow, {{"italic", "ItalicText"}}, false);
  fontRow->addSpacing(8);
  QButtonGroup* horizontal = toolGroup(fontRow,
                                       {{"align-left", "Left Alignment of Text"},
                                        {"align-center", "Center Alignment of Text"},
                                        {"align-right", "Right Alignment of Text"}},
                                       true);
  fontRow->addSpacing(8);
  QButtonGroup* vertical = toolGroup(fontRow,
                                     {{"align-top", "Top Alignment of Text"},
                                      {"align-middle", "Center Alignment of Text"},
                                      {"align-bottom", "Bottom Center Alignment of Text"}},
                                     true);
  // The lambdas copy the four group pointers. Bold and italic are one-button groups read through
  // button(0); each alignment group holds three buttons.
  bindings().custom(
      [=, this] {
        TextDialogFields& fields = editor_.fields;
        fields.bold = bold->button(0)->isChecked();
        fields.italic = italic->button(0)->isChecked();
        fields.horizontalAlign = pressedAlignment(horizontal, fields.horizontalAlign);
        fields.verticalAlign = pressedAlignment(vertical, fields.verticalAlign);
      },
      [=, this] {
        const TextDialogFields& fields = editor_.fields;
        bold->button(0)->setChecked(fields.bold);
        italic->button(0)->setChecked(fields.italic);
        showAlignment(horizontal, fields.horizontalAlign);
        showAlignment(vertical, fields.verticalAlign);
      });
  // The sample shows bold and italic at once.
  for (QButtonGroup* group : {bold, italic})
    connect(group, &QButtonGroup::idClicked, this, [this, bold, italic] {
      editor_.fields.bold = bold->button(0)->isChecked();
      editor_.fields.italic = italic->button(0)->isChecked();
      restartSample();
    });
  layout->addLayout(fontRow);

  // Colours.
  fillSwatch_ = new ColourSwatch(QStringLiteral("Fill colour"), QSize(50, 20));
  outlineSwatch_ = new ColourSwatch(QStringLiteral("Outline colour"), QSize(50, 20));
  connect(fillSwatch_, &QAbstractButton::clicked, this, [this] { chooseColour(&TextEditor::chooseFillColour); });
  connect(outlineSwatch_, &QAbstractButton::clicked, this,
          [this] { chooseColour(&TextEditor::chooseOutlineColour); });
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(QStringLiteral("Fill")));
  colourRow->addWidget(fillSwatch_);
  colourRow->addWidget(new QLabel(QStringLiteral("Opacity (%)")));
  colourRow->addWidget(wholeBox(QStringLiteral("Fill Opacity (%)"), editor_.fields.fillOpacity));
  colourRow->addSpacing(16);
  colourRow->addWidget(new QLabel(QStringLiteral("Outline")));
  colourRow->addWidget(outlineSwatch_);
  colourRow->addWidget(new QLabel(QStringLiteral("Opacity (%)")));
  colourRow->addWidget(wholeBox(QStringLiteral("Outline Opacity (%)"), editor_.fields.outlineOpacity));
  colourRow->addWidget(new QLabel(QStringLiteral("Width")));
  QLineEdit* outlineWidth = wholeBox(QStringLiteral("Outline Width"), editor_.fields.outlineWidth);
  outlineWidth->setToolTip(QStringLiteral("Enter '0' for no outline"));
  colourRow->addWidget(outlineWidth);
  colourRow->addStretch(1);
  layout->addLayout(colourRow);
  layout->addWidget(hint(QStringLiteral("Outline width: enter '0' for no outline")), 0, Qt::AlignRight);

  sample_ = new FontSample([this] {
    const TextDialogFields& fields = editor_.fields;
    // The sample stands on the movie's background, where the text will be seen.
    return FontSampleLook{fields.text, fields.fontName, fields.fontCharSet, fields.bold, fields.italic,
                          fields.fill, fields.background};
  });
  auto* refresh = new QPushButton(QStringLiteral("Refresh Font Sample"));
  connect(refresh, &QPushButton::clicked, this, [this] {
    // readAll first, so text, size or box values typed but not yet read reach the fields before
    // the redraw.
    bindings().readAll();
    restartSample();
  });
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(sample_, 1);
  sampleRow->addWidget(refresh, 0, Qt::AlignVCenter);
  layout->addLayout(sampleRow);
  return group;
}

QButtonGroup* TextEditorWindow::toolGroup(QLayout* row, const std::vector<std::pair<const char*, const char*>>& tools,
                                          bool exclusive) {
  QButtonGroup* group = gui::toolGroup(this, row, tools, exclusive);
  // Every click in any tool group made through this wrapper marks the editor modified, whatever
  // its buttons mean.
  connect(group, &QButtonGroup::idClicked, this, [this] { editor_.markModified(); });
  return group;
}

QWidget* TextEditorWindow::buildEffectChooser() {
  auto* group = new QGroupBox(QStringLiteral("Choose a Vimbel movie or import one from the disk"));
  auto* row = new QHBoxLayout(group);
  effectList_ = new QComboBox;
  effectList_->setAccessibleName(QStringLiteral("Built-in effect"));
  for (std::string_view name : textEffectNames) effectList_->addItem(QString::fromUtf8(name.data(), name.size()));
  // readAll keeps typed values before the effect is applied; the list is then set from
  // builtInEffect, so it shows the effect the editor kept rather than the raw pick.
  connect(effectList_, &QComboBox::activated, this, [this](int index) {
    bindings().readAll();
    editor_.applyTextEffect(index);
    effectList_->setCurrentIndex(editor_.fields.builtInEffect);
    restartSample();
  });
  // The read step is empty: the effect changes only through activation of the list.
  bindings().custom([] {}, [this] { effectList_->setCurrentIndex(editor_.fields.builtInEffect); });
  auto* label = new QLabel(QStringLiteral("&Built-in effect"));
  label->setBuddy(effectList_);
  row->addWidget(label);
  row->addWidget(effectList_, 1);
  row->addWidget(makeEditorOpenButton());
  return group;
}

QWidget* TextEditorWindow::buildTabs() {
  tabs_ = new QTabWidget;
  QWidget* pages[textTabCount] = {movieTab(),  timingTab(), scaleTab(), opacityTab(),
                                  rotateTab(), pathTab(),   linkTab(),  specialTab()};
  // pages, tabNames and the TextTab values must stay in the same order, because the tab index is
  // cast to TextTab on each change.
  for (int tab = 0; tab < textTabCount; ++tab) tabs_->addTab(pages[tab], QString::fromLatin1(tabNames[tab]));
  // This also fires when showOwnFields or selectFirstTab sets the index, passing that tab back to
  // the editor.
  connect(tabs_, &QTabWidget::currentChanged, this,
          [this](int tab) { editor_.selectTab(static_cast<TextTab>(tab)); });
  return tabs_;
}

QComboBox* TextEditorWindow::patternList(EffectPattern& field) {
  auto* list = new QComboBox;
  list->addItems({QStringLiteral("Forward"), QStringLiteral("Forward/Reverse")});
  bindings().choice(
      list, [&field] { return static_cast<int>(field); }, [&field](int index) { field = static_cast<EffectPattern>(index); });
  return list;
}

QWidget* TextEditorWindow::movieTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  QLineEdit* width = wholeBox(QStringLiteral("Width"), fields.width);
  QLineEdit* height = wholeBox(QStringLiteral("Height"), fields.height);
  for (QLineEdit* box : {width, height})
    connect(box, &QLineEdit::editingFinished, this, [this] {
      bindings().readAll();
      editor_.leaveSizeBox();
    });
  layout->addRow(QStringLiteral("&Width (pixels)"), width);
  layout->addRow(QStringLiteral("Hei&ght (pixels)"), height);
  layout->addRow(QStringLiteral("Frames per secon&d"), wholeBox(QStringLiteral("Frames per second"), fields.frameRate));
  backgroundSwatch_ = new ColourSwatch(QStringLiteral("Background colour"), QSize(70, 20));
  // The background colour is also what the font sample stands on, so chooseColour restarts the
  // sample for it too.
  connect(backgroundSwatch_, &QAbstractButton::clicked, this,
          [this] { chooseColour(&TextEditor::chooseBackgroundColour); });
  layout->addRow(QStringLiteral("Background Color (click to change)"), backgroundSwatch_);
  return page(layout);
}

QWidget* TextEditorWindow::timingTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  layout->addRow(QStringLiteral("&Wait Before Text Effect"), decimalBox(QStringLiteral("Wait Before Text Effect"), fields.wait));
  layout->addRow(QStringLiteral("Text Effect &Duration"),
                 decimalBox(QStringLiteral("Text Effect Duration"), fields.effectDuration));
  layout->addRow(QStringLiteral("Hold After Te&xt Effect"), decimalBox(QStringLiteral("Hold After Text Effect"), fields.hold));
  layout->addRow(QStringLiteral("Text Cleared D&uration"),
                 decimalBox(QStringLiteral("Text Cleared Duration"), fields.cleared));
  layout->addRow(hint(QStringLiteral("All times are in seconds.")));
  return page(layout);
}

QWidget* TextEditorWindow::scaleTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Scale Effect"));
  bindings().check(active, fields.scaleEffect);
  layout->addRow(active);
  layout->addRow(QStringLiteral("Start X (%)"), decimalBox(QStringLiteral("Scale Start X"), fields.scaleStartX));
  layout->addRow(QStringLiteral("Start Y (%)"), decimalBox(QStringLiteral("Scale Start Y"), fields.scaleStartY));
  layout->addRow(QStringLiteral("End X (%)"), decimalBox(QStringLiteral("Scale End X"), fields.scaleEndX));
  layout->addRow(QStringLiteral("End Y (%)"), wholeBox(QStringLiteral("Scale End Y"), fields.scaleEndY));
  layout->addRow(QStringLiteral("Pattern"), patternList(fields.scalePattern));
  return page(layout);
}

QWidget* TextEditorWindow::opacityTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Opacity Effect"));
  bindings().check(active, fields.opacityEffect);
  layout->addRow(active);
  layout->addRow(QStringLiteral("Start (%)"), wholeBox(QStringLiteral("Opacity Start"), fields.opacityStart));
  layout->addRow(QStringLiteral("End (%)"), wholeBox(QStringLiteral("Opacity End"), fields.opacityEnd));
  layout->addRow(QStringLiteral("Pattern"), patternList(fields.opacityPattern));
  return page(layout);
}

QWidget* TextEditorWindow::rotateTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Rotate Effect"));
  bindings().check(active, fields.rotateEffect);
  layout->addRow(active);
  layout->addRow(QStringLiteral("Number of Revs:"), wholeBox(QStringLiteral("Number of Revs"), fields.revolutions));
  auto* axisRow = new QHBoxLayout;
  QButtonGroup* axis = toolGroup(
      axisRow, {{"axis-x", "Rotate about X axis"}, {"axis-y", "Rotate about Y axis"}, {"axis-z", "Rotate about Z axis"}},
      true);
  axisRow->addStretch(1);
  bindings().custom(
      [this, axis] {
        // checkedId is -1 when no axis button is pressed, and then the stored axis is kept
        // unchanged.
        if (axis->checkedId() >= 0) editor_.fields.rotationAxis = static_cast<RotationAxis>(axis->checkedId());
      },
      [this, axis] { axis->button(static_cast<int>(editor_.fields.rotationAxis))->setChecked(true); });
  layout->addRow(QStringLiteral("Axis"), axisRow);
  return page(layout);
}

QWidget* TextEditorWindow::pathTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Path Effect"));
  // Checked, disabled and never bound: the path effect cannot be switched off from this tab.
  active->setChecked(true);
  active->setEnabled(false);
  layout->addRow(active, hint(QStringLiteral("This effect is always active")));
  auto* type = new QComboBox;
  type->addItems({QStringLiteral("Stationary"), QStringLiteral("Straight"), QStringLiteral("Curved")});
  // The items Stationary, Straight and Curved are cast straight to PathKind by index.
  bindings().choice(
      type, [&fields] { return static_cast<int>(fields.pathType); },
      [&fields](int index) { fields.pathType = static_cast<PathKind>(index); });
  auto* edit = new QPushButton(QStringLiteral("E&dit"));
  connect(edit, &QPushButton::clicked, this, &TextEditorWindow::editPath);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(type);
  typeRow->addWidget(edit);
  typeRow->addStretch(1);
  auto* typeLabel = new QLabel(QStringLiteral("T&ype"));
  typeLabel->setBuddy(type);
  layout->addRow(typeLabel, typeRow);
  layout->addRow(QStringLiteral("Pattern"), patternList(fields.pathPattern));
  return page(layout);
}

QWidget* TextEditorWindow::linkTab() {
  TextDialogFields& fields = editor_.fields;
  return linkPage(bindings(), fields.link, fields.linkUrl, fields.linkTarget,
                  QStringLiteral("Example: http://www.example.com/"));
}

QWidget* TextEditorWindow::specialTab() {
  TextDialogFields& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Break Apart Te&xt"));
  bindings().check(active, fields.breakApart);
  layout->addRow(active);
  auto* delayRow = new QHBoxLayout;
  QLineEdit* delay = decimalBox(QStringLiteral("Delay Time"), fields.breakApartDelay);
  delayRow->addWidget(delay);
  delayRow->addWidget(new QLabel(QStringLiteral("seconds")));
  delayRow->addStretch(1);
  auto* delayLabel = new QLabel(QStringLiteral("Dela&y Time"));
  delayLabel->setBuddy(delay);
  layout->addRow(delayLabel, delayRow);
  return page(layout);
}

// choose is a TextEditor member that returns true when a colour was picked. Only then are the
// swatches refreshed through showOwnFields; the sample restarts either way.
void TextEditorWindow::chooseColour(bool (TextEditor::*choose)()) {
  bindings().readAll();
  if ((editor_.*choose)()) showOwnFields();
  restartSample();
}

void TextEditorWindow::restartSample() { sampleTimer_.start(); }

void TextEditorWindow::editPath() {
  showPathEditor([this] { return editor_.pathEditor(); });
}

void TextEditorWindow::selectFirstTab() { tabs_->setCurrentIndex(0); }

// Shows what no binding covers: the three colour swatches and the current tab. Setting the tab
// fires currentChanged, which hands the same tab back to the editor.
void TextEditorWindow::showOwnFields() {
  fillSwatch_->setColour(editor_.fields.fill);
  outlineSwatch_->setColour(editor_.fields.outline);
  backgroundSwatch_->setColour(editor_.fields.background);
  tabs_->setCurrentIndex(static_cast<int>(editor_.fields.currentTab));
  restartSample();
}

}  // namespace vimbel::gui
