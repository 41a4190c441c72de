/*
 * Builds the animation editor's window around editor_, which holds the fields and runs the
 * commands. Controls are tied to editor_.fields through bindings(): before most commands readAll
 * copies every control into the fields, and showFields copies them back. Values that the bindings
 * don't cover, such as the colour swatch, the selection page and the totals, are shown by
 * showOwnFields and showTotals. The image boxes sit on two stacked pages, one per selection
 * method, and the effect settings sit on seven tabs. Timing boxes refresh the read-only totals as
 * soon as the user leaves them.
 */
#include "gui/animation/AnimationEditorWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/animation/ImageFileChoice.h"
#include "gui/ColourSwatch.h"
#include "gui/FormParts.h"
#include "gui/Launcher.h"
#include "gui/OpenButton.h"
#include "model/Kinds.h"

namespace vimbel::gui {

namespace {

// There is one name per tab, in the order buildTabs adds the pages, and the letter after & is the
// tab's shortcut.
const char* const tabNames[animationTabCount] = {"&Movie", "T&iming", "&Scale", "&Opacity",
                                                  "&Rotate", "P&ath", "Lin&k"};

// The two group boxes have fixed names, and the others count from 1, so box 0 is "Image 1".
QString boxName(int box) {
  if (box == firstFileBox) return QStringLiteral("First File");
  if (box == lastFileBox) return QStringLiteral("Last File");
  return QStringLiteral("Image %1").arg(box + 1);
}

// Pressing the label's shortcut moves the focus to buddy.
QLabel* buddyLabel(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

AnimationEditorWindow::AnimationEditorWindow(Launcher& launcher)
    : EditorWindow(launcher, EditorKind::animation), editor_(launcher.services(), *this) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* top = new QHBoxLayout;
  top->addWidget(buildBuiltInList(), 1);
  top->addWidget(buildSelection());
  layout->addLayout(top);

  auto* images = new QGroupBox(QStringLiteral("Images"));
  auto* imagesLayout = new QVBoxLayout(images);
  imagePages_ = new QStackedWidget;
  // showOwnFields uses the selection method as the page index, so page 0 holds the numbered boxes
  // and page 1 holds the first and last file.
  imagePages_->addWidget(buildImageBoxes());
  imagePages_->addWidget(buildGroupBoxes());
  imagesLayout->addWidget(imagePages_);
  layout->addWidget(images);
  layout->addWidget(buildTabs(), 1);

  layout->addLayout(commandButtons(
      [this] {
        // Every control is read before the preview, so the preview uses the latest edits.
        bindings().readAll();
        editor_.previewButton();
      },
      [this] { editor_.showTabHelp(); }));
  setCentralWidget(central);

  // This runs only once every control and binding above exists.
  startEditor();
}

QWidget* AnimationEditorWindow::buildBuiltInList() {
  auto* group = new QGroupBox(QStringLiteral("Choose a Vimbel movie or import one from the disk"));
  auto* row = new QHBoxLayout(group);
  builtInList_ = new QComboBox;
  builtInList_->setAccessibleName(QStringLiteral("Built-in movie"));
  for (const char* entry : animationBuiltInEntries) builtInList_->addItem(QString::fromLatin1(entry));
  // activated fires only on the user's choice, not when the list is set from code; reading all
  // first keeps the other edits.
  connect(builtInList_, &QComboBox::activated, this, [this](int entry) {
    bindings().readAll();
    editor_.chooseBuiltInMovie(entry);
  });
  row->addWidget(buddyLabel(QStringLiteral("&Built-in movie"), builtInList_));
  row->addWidget(builtInList_, 1);
  row->addWidget(makeEditorOpenButton());
  return group;
}

QWidget* AnimationEditorWindow::buildSelection() {
  auto* group = new QGroupBox(QStringLiteral("Selection Method"));
  auto* layout = new QGridLayout(group);
  selection_ = new QButtonGroup(this);
  auto* oneByOne = new QRadioButton(QStringLiteral("Select files o&ne by one"));
  auto* numbered = new QRadioButton(QStringLiteral("Select a &group of files"));
  selection_->addButton(oneByOne, selectOneByOne);
  selection_->addButton(numbered, selectGroup);
  // The method id is the same value that showOwnFields uses to check a button and pick the image
  // page.
  connect(selection_, &QButtonGroup::idClicked, this, [this](int method) {
    bindings().readAll();
    editor_.chooseSelectionMethod(method);
  });
  auto* help = new QPushButton(QStringLiteral("?"));
  help->setToolTip(QStringLiteral("Help and hints for choosing the images"));
  help->setAccessibleName(QStringLiteral("Help on choosing images"));
  help->setFixedWidth(28);
  connect(help, &QPushButton::clicked, this, [this] { editor_.showImageHelp(); });
  layout->addWidget(oneByOne, 0, 0);
  layout->addWidget(numbered, 1, 0);
  // The help button spans both rows, centred beside them.
  layout->addWidget(help, 0, 1, 2, 1, Qt::AlignVCenter);
  return group;
}

void AnimationEditorWindow::addImageBox(int box) {
  auto* text = new QLineEdit;
  text->setAccessibleName(boxName(box));
  // Boxes numbered below animationImageBoxes are 200 pixels wide, and any other box is 320.
  text->setMinimumWidth(box < animationImageBoxes ? 200 : 320);
  PictureButton* button = makeOpenButton();
  button->setAccessibleName(QStringLiteral("Choose ") + boxName(box));
  button->setToolTip(QStringLiteral("Choose ") + boxName(box));
  // Both arrays are indexed by box number, which the lambdas below capture.
  imageBoxes_[box] = text;
  imageButtons_[box] = button;

  // A typed name is checked as a chosen file is, when the user leaves the box
  // or a command reads the fields; a refused one gives the old text back.
  auto leave = [this, box, text] {
    std::string& field = imageBoxText(editor_.fields, box);
    const std::string typed = text->text().toStdString();
    // An unchanged name does nothing, so the check and any refusal message happen only once per
    // edit.
    if (typed == field) return;
    const std::string previous = field;
    // The typed name is stored before leaveImageBox runs, and that call also receives the old
    // name.
    field = typed;
    editor_.leaveImageBox(box, previous);
  };
  // The show side copies the field, restored or not, back into the box.
  bindings().custom(leave, [this, box, text] {
    text->setText(QString::fromStdString(imageBoxText(editor_.fields, box)));
  });
  // Leaving the box reads every control (so that showing the fields again
  // loses no other edit), this box's check among them.
  connect(text, &QLineEdit::editingFinished, this, [this, text] {
    // A refusal's message box takes the focus and would end the editing again.
    if (!text->hasFocus() && QApplication::activeModalWidget() != nullptr) return;
    // readAll also runs this box's leave check, and showFields then redisplays the outcome.
    bindings().readAll();
    showFields();
  });
  connect(button, &QAbstractButton::clicked, this, [this, box] {
    // Reading first means the choice starts from the current text of every box.
    bindings().readAll();
    editor_.chooseImageForBox(box);
  });
}

QWidget* AnimationEditorWindow::buildImageBoxes() {
  auto* grid = new QGridLayout;
  for (int box = 0; box < animationImageBoxes; ++box) {
    addImageBox(box);
    const int row = box % 5;
    // There are five rows per column of boxes. For example, box 7 goes to row 2, with its label,
    // box and button in columns 4, 5 and 6.
    const int column = box / 5 * 4;
    // Box 9 gets 0 as its shortcut letter because its label has two digits, while the others use
    // their own single digit.
    const QString number = box == 9 ? QStringLiteral("1&0") : QStringLiteral("&%1").arg(box + 1);
    grid->addWidget(buddyLabel(number, imageBoxes_[box]), row, column, Qt::AlignRight);
    grid->addWidget(imageBoxes_[box], row, column + 1);
    grid->addWidget(imageButtons_[box], row, column + 2);
  }
  // Column 3 is an empty gap between the two columns of boxes, and columns 1 and 5, which hold the
  // text boxes, take the spare width.
  grid->setColumnMinimumWidth(3, 16);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  return page(grid);
}

QWidget* AnimationEditorWindow::buildGroupBoxes() {
  auto* grid = new QGridLayout;
  const std::pair<int, QString> ends[] = {{firstFileBox, QStringLiteral("Firs&t File:")},
                                           {lastFileBox, QStringLiteral("&Last File:")}};
  int row = 0;
  for (const auto& [box, label] : ends) {
    addImageBox(box);
    // Each end box gets its label, box and button on one row: the first file on row 0 and the last
    // file on row 1.
    grid->addWidget(buddyLabel(label, imageBoxes_[box]), row, 0);
    grid->addWidget(imageBoxes_[box], row, 1);
    grid->addWidget(imageButtons_[box], row, 2);
    ++row;
  }
  imagesFound_ = readOnlyBox(QStringLiteral("Number of Images Found"));
  auto* foundRow = new QHBoxLayout;
  foundRow->addWidget(imagesFound_);
  foundRow->addWidget(new QLabel(QStringLiteral("Number of Images Found")));
  foundRow->addStretch(1);
  grid->addLayout(foundRow, row, 1);
  grid->setColumnStretch(1, 1);
  // The empty row below takes the spare height, keeping the rows at the top.
  grid->setRowStretch(row + 1, 1);
  return page(grid);
}

QWidget* AnimationEditorWindow::buildTabs() {
  tabs_ = new QTabWidget;
  // The entries match tabNames by index.
  QWidget* pages[animationTabCount] = {movieTab(),  timingTab(), scaleTab(), opacityTab(),
                                       rotateTab(), pathTab(),   linkTab()};
  for (int tab = 0; tab < animationTabCount; ++tab) tabs_->addTab(pages[tab], QString::fromLatin1(tabNames[tab]));
  // This is connected after the pages are added, so adding them doesn't call selectTab, but later
  // changes from setCurrentIndex do.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { editor_.selectTab(tab); });
  return tabs_;
}

// A box whose value goes into the totals: they follow when the user leaves it.
QLineEdit* AnimationEditorWindow::timingBox(const QString& label, float& field) {
  // decimalBox binds the box to field, and this adds the totals refresh on leaving.
  QLineEdit* box = decimalBox(label, field);
  connect(box, &QLineEdit::editingFinished, this, [this] {
    // leaveTimingBox runs before showTotals, which then reads the totals from the fields.
    editor_.leaveTimingBox();
    showTotals();
  });
  return box;
}

QLineEdit* AnimationEditorWindow::readOnlyBox(const QString& name) {
  QLineEdit* box = numberBox(name);
  box->setReadOnly(true);
  // With no focus, Tab passes over the box.
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

QComboBox* AnimationEditorWindow::patternList(int& field) {
  auto* list = new QComboBox;
  list->addItems({QStringLiteral("Forward"), QStringLiteral("Forward/Reverse")});
  // Index 0 is Forward and 1 is Forward/Reverse. field is captured by reference and, for every
  // caller here, lives in editor_.fields.
  bindings().choice(list, [&field] { return field; }, [&field](int index) { field = index; });
  return list;
}

QWidget* AnimationEditorWindow::movieTab() {
  AnimationDialog& fields = editor_.fields;
  QFormLayout* layout = form();
  QLineEdit* width = wholeBox(QStringLiteral("Width"), fields.width);
  QLineEdit* height = wholeBox(QStringLiteral("Height"), fields.height);
  for (QLineEdit* box : {width, height})
    connect(box, &QLineEdit::editingFinished, this, [this] { editor_.leaveSizeBox(); });
  layout->addRow(buddyLabel(QStringLiteral("&Width (pixels)"), width), width);
  layout->addRow(buddyLabel(QStringLiteral("Height (pi&xels)"), height), height);
  QLineEdit* rate = numberBox(QStringLiteral("Frames per second"));
  // The frame rate's read goes through leaveFrameRateBox, and the binding receives its result.
  bindings().wholeNumber(rate, "Frames per second", fields.frameRate,
                         [this](int frameRate) { return editor_.leaveFrameRateBox(frameRate); });
  layout->addRow(buddyLabel(QStringLiteral("Frames per secon&d"), rate), rate);
  // The swatch is a button, and its colour is set in showOwnFields rather than through the
  // bindings.
  backgroundSwatch_ = new ColourSwatch(QStringLiteral("Background colour"), QSize(70, 20));
  connect(backgroundSwatch_, &QAbstractButton::clicked, this, [this] {
    bindings().readAll();
    // The fields are redisplayed only when chooseBackgroundColour returns true.
    if (editor_.chooseBackgroundColour()) showOwnFields();
  });
  layout->addRow(QStringLiteral("Background Color (click to change)"), backgroundSwatch_);
  return page(layout);
}

QWidget* AnimationEditorWindow::timingTab() {
  AnimationDialog& fields = editor_.fields;
  auto* columns = new QHBoxLayout;

  QFormLayout* sequence = form();
  QLineEdit* seconds = timingBox(QStringLiteral("Seconds per Image"), fields.secondsPerImage);
  sequence->addRow(buddyLabel(QStringLiteral("Secon&ds per Image"), seconds), seconds);
  auto* loopsMode = new QButtonGroup(this);
  auto* continuous = new QRadioButton(QStringLiteral("Continuous"));
  // The counted radio has no text, so the Loops box and the word "times" beside it serve as its
  // label.
  auto* counted = new QRadioButton;
  counted->setAccessibleName(QStringLiteral("Loop a number of times"));
  loopsMode->addButton(continuous, loopsContinuous);
  loopsMode->addButton(counted, loopsCounted);
  // readAll runs before chooseLoopsMode so typed timing values reach the editor, and then the
  // totals follow the new mode.
  connect(loopsMode, &QButtonGroup::idClicked, this, [this](int mode) {
    bindings().readAll();
    editor_.chooseLoopsMode(mode);
    showTotals();
  });
  // The mode is written only by chooseLoopsMode, so the read side is empty and the show side just
  // checks the mode's button.
  bindings().custom([] {}, [this, loopsMode] { loopsMode->button(editor_.fields.loopsMode)->setChecked(true); });
  QLineEdit* loops = wholeBox(QStringLiteral("Loops"), fields.loops);
  // Leaving the Loops box refreshes the totals just as the timing boxes do.
  connect(loops, &QLineEdit::editingFinished, this, [this] {
    editor_.leaveTimingBox();
    showTotals();
  });
  auto* countedRow = new QHBoxLayout;
  countedRow->addWidget(counted);
  countedRow->addWidget(loops);
  countedRow->addWidget(new QLabel(QStringLiteral("times")));
  auto* loopsColumn = new QVBoxLayout;
  loopsColumn->addWidget(continuous);
  loopsColumn->addLayout(countedRow);
  sequence->addRow(QStringLiteral("# of Loops"), loopsColumn);
  sequenceLabel_ = new QLabel;
  totalSequence_ = readOnlyBox(QStringLiteral("Total Sequence Duration"));
  // The label's text is set by showTotals.
  sequence->addRow(sequenceLabel_, totalSequence_);

  QFormLayout* effects = form();
  QLineEdit* wait = timingBox(QStringLiteral("Wait Before Start"), fields.wait);
  effects->addRow(buddyLabel(QStringLiteral("&Wait Before Start"), wait), wait);
  QLineEdit* effect = timingBox(QStringLiteral("Effect Duration"), fields.effect);
  effects->addRow(buddyLabel(QStringLiteral("Effect D&uration"), effect), effect);
  effects->addRow(QStringLiteral("Hold Duration"), timingBox(QStringLiteral("Hold Duration"), fields.hold));
  effects->addRow(QStringLiteral("Cleared Duration"), timingBox(QStringLiteral("Cleared Duration"), fields.cleared));
  totalAnimation_ = readOnlyBox(QStringLiteral("Total Animation Duration"));
  effects->addRow(QStringLiteral("Total Animation Duration"), totalAnimation_);
  effects->addRow(hint(QStringLiteral("All times are in seconds.")));

  auto* imagesGroup = new QGroupBox(QStringLiteral("Images"));
  imagesGroup->setLayout(sequence);
  auto* effectsGroup = new QGroupBox(QStringLiteral("Effects"));
  effectsGroup->setLayout(effects);
  columns->addWidget(imagesGroup);
  columns->addWidget(effectsGroup);
  columns->addStretch(1);
  return page(columns);
}

QWidget* AnimationEditorWindow::scaleTab() {
  AnimationDialog& fields = editor_.fields;
  auto* layout = new QVBoxLayout;
  auto* active = new QCheckBox(QStringLiteral("Scale Effect"));
  // The check box is bound to scaleOn in both directions.
  bindings().check(active, fields.scaleOn);
  layout->addWidget(active);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("X")), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Y")), 0, 2, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Start:")), 1, 0);
  // Start values are whole numbers, while end values are decimals.
  grid->addWidget(wholeBox(QStringLiteral("Scale Start X"), fields.scaleStartX), 1, 1);
  grid->addWidget(wholeBox(QStringLiteral("Scale Start Y"), fields.scaleStartY), 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("%")), 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("End:")), 2, 0);
  grid->addWidget(decimalBox(QStringLiteral("Scale End X"), fields.scaleEndX), 2, 1);
  grid->addWidget(decimalBox(QStringLiteral("Scale End Y"), fields.scaleEndY), 2, 2);
  grid->addWidget(new QLabel(QStringLiteral("%")), 2, 3);
  QComboBox* pattern = patternList(fields.scalePattern);
  grid->addWidget(new QLabel(QStringLiteral("Pattern")), 3, 0);
  grid->addWidget(pattern, 3, 1, 1, 2);
  // Column 4 takes the spare width, keeping the boxes narrow.
  grid->setColumnStretch(4, 1);
  layout->addLayout(grid);
  layout->addStretch(1);
  return page(layout);
}

QWidget* AnimationEditorWindow::opacityTab() {
  AnimationDialog& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Opacity Effect"));
  bindings().check(active, fields.opacityOn);
  layout->addRow(active);
  for (const auto& [label, field] : {std::pair<QString, int*>{QStringLiteral("Start:"), &fields.opacityStart},
                                     std::pair<QString, int*>{QStringLiteral("End:"), &fields.opacityEnd}}) {
    auto* row = new QHBoxLayout;
    // chopped drops the colon, so "Start:" names the box "Opacity Start".
    row->addWidget(wholeBox(QStringLiteral("Opacity ") + label.chopped(1), *field));
    row->addWidget(new QLabel(QStringLiteral("%")));
    layout->addRow(label, row);
  }
  layout->addRow(QStringLiteral("Pattern"), patternList(fields.opacityPattern));
  return page(layout);
}

QWidget* AnimationEditorWindow::rotateTab() {
  AnimationDialog& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Rotate Effect"));
  bindings().check(active, fields.rotateOn);
  layout->addRow(active);
  layout->addRow(QStringLiteral("Number of Revs:"), wholeBox(QStringLiteral("Number of Revs"), fields.revolutions));
  auto* axisRow = new QHBoxLayout;
  QButtonGroup* axis = toolGroup(
      this, axisRow,
      {{"axis-x", "Rotate about X axis"}, {"axis-y", "Rotate about Y axis"}, {"axis-z", "Rotate about Z axis"}}, true);
  axisRow->addStretch(1);
  // A click bypasses the bindings, so the handler marks the movie modified and stores the axis
  // itself.
  connect(axis, &QButtonGroup::idClicked, this, [this](int id) {
    editor_.markModified();
    editor_.fields.rotationAxis = id;
  });
  // rotationAxis also serves as the button's id within the group.
  bindings().custom([] {}, [this, axis] { axis->button(editor_.fields.rotationAxis)->setChecked(true); });
  layout->addRow(QStringLiteral("Rotation Axis:"), axisRow);
  return page(layout);
}

QWidget* AnimationEditorWindow::pathTab() {
  AnimationDialog& fields = editor_.fields;
  QFormLayout* layout = form();
  auto* active = new QCheckBox(QStringLiteral("Path Effect"));
  active->setChecked(true);
  // The box is shown checked and disabled because the path effect has no off state here.
  active->setEnabled(false);
  layout->addRow(active, hint(QStringLiteral("This effect is always active")));
  auto* type = new QComboBox;
  type->setAccessibleName(QStringLiteral("Path Type"));
  type->addItems({QStringLiteral("Stationary"), QStringLiteral("Straight"), QStringLiteral("Curved")});
  // The list index is cast straight to PathKind, so the item order must follow PathKind's values.
  bindings().choice(
      type, [&fields] { return static_cast<int>(fields.pathType); },
      [&fields](int index) { fields.pathType = static_cast<PathKind>(index); });
  auto* edit = new QPushButton(QStringLiteral("E&dit"));
  connect(edit, &QPushButton::clicked, this, &AnimationEditorWindow::editPath);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(type);
  typeRow->addWidget(edit);
  typeRow->addStretch(1);
  layout->addRow(buddyLabel(QStringLiteral("T&ype"), type), typeRow);
  layout->addRow(QStringLiteral("Pattern"), patternList(fields.pathPattern));
  return page(layout);
}

QWidget* AnimationEditorWindow::linkTab() {
  AnimationDialog& fields = editor_.fields;
  // The Link tab is the shared link page, bound to this movie's link fields.
  return linkPage(bindings(), fields.linkOn, fields.url, fields.targetWindow, QString::fromLatin1(linkUrlExample));
}

void AnimationEditorWindow::editPath() {
  // This passes a function that fetches editor_.pathEditor() rather than the path editor itself.
  showPathEditor([this] { return editor_.pathEditor(); });
}

void AnimationEditorWindow::selectFirstTab() { tabs_->setCurrentIndex(0); }

void AnimationEditorWindow::showTotals() {
  const AnimationDialog& fields = editor_.fields;
  // All three values are read from the fields, and nothing is computed here.
  sequenceLabel_->setText(QString::fromStdString(totalSequenceLabel(fields)));
  totalSequence_->setText(decimalText(fields.totalSequence));
  totalAnimation_->setText(decimalText(fields.totalAnimation));
}

void AnimationEditorWindow::showOwnFields() {
  const AnimationDialog& fields = editor_.fields;
  backgroundSwatch_->setColour(fields.background);
  // selectionMethod checks a button and picks the image page using the same value.
  selection_->button(fields.selectionMethod)->setChecked(true);
  imagePages_->setCurrentIndex(fields.selectionMethod);
  imagesFound_->setText(QString::number(fields.imagesFound));
  showTotals();
  // Changing the current tab here also calls selectTab through the currentChanged connection.
  tabs_->setCurrentIndex(fields.currentTab);
}

}  // namespace vimbel::gui
