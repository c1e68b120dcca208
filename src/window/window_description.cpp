/*
 * Holds the window's controls and menus as two constant tables and builds the live widgets from
 * them. Small constexpr functions turn each short table row into a full ControlDescription,
 * filling in what its kind never varies. buildControls walks the first table, creates each widget,
 * stores it through the row's pointer to member, connects its handlers and then chains the tab
 * order; buildMenus does the same for the menu tree. Row order matters for the menus, because a
 * parent is read back from its member. Name lookup and tab order read the same tables, so a new
 * row reaches them too.
 */
#include "window/window_description.h"

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>
#include <variant>

#include "window/info_page_texts.h"
#include "window/velmora.h"

namespace velmora {

namespace {

// minorDiagonalPicture shows the platform's window colour behind its picture.
constexpr int kWindowColour = -2;

// Position and size in one brace group, so a row reads {x, y, w, h}. The numbers go to setGeometry
// and so count from the top left corner of clientArea, the parent of every control.
struct Box {
  int x, y, w, h;
};

// The disabledOffPage column goes last, so that the rows stay short where it
// is not set.
constexpr ControlDescription label(QLabel* Velmora::*member, const char* memberName, const char* name,
                                   const char* text, Box b, int colour, int textColour, Page page,
                                   bool visible, bool disabledOffPage = false) {
  // The values fill ControlDescription by position. Seven ints stand in a row here, so two of them
  // swapped would still compile; a field added to or moved in the struct has to be followed in all
  // five of these functions. A label is always enabled and has no tab stop and no handlers.
  return {member, memberName,      name,       text,    b.x,     b.y,    b.w,
          b.h,    colour,          textColour, 0,       visible, true,   false,
          page,   disabledOffPage, 0,          nullptr, nullptr, nullptr};
}

// The change handler travels in the click field, and buildControls connects it to textChanged for
// this kind. keyUp and keyDown have the same type, so only their order tells them apart: sizeBox
// passes nullptr, then its key-up handler, and leaves keyDown to the last nullptr.
constexpr ControlDescription textBox(TextBox* Velmora::*member, const char* memberName, const char* name,
                                     const char* text, Box b, int maxLength, Page page, int tabStop,
                                     bool visible, bool enabled, ClickHandler change, KeyHandler keyUp,
                                     KeyHandler keyDown, bool disabledOffPage = false) {
  return {member, memberName,      name,      text,      b.x,     b.y,     b.w,
          b.h,    kNoColour,       kNoColour, maxLength, visible, enabled, false,
          page,   disabledOffPage, tabStop,   change,    keyUp,   keyDown};
}

constexpr ControlDescription checkBox(CheckBox* Velmora::*member, const char* memberName, const char* name,
                                      const char* text, Box b, int colour, bool ticked, Page page,
                                      int tabStop, ClickHandler click) {
  // Visibility follows from the page: a box on the main page starts shown, one on any other page
  // starts hidden. So fillPageBox is visible at start and mainLinesBox is not, although both start
  // ticked.
  return {member, memberName,         name, text,   b.x,  b.y,   b.w,     b.h,   colour,  kNoColour,
          0,      page == Page::Main, true, ticked, page, false, tabStop, click, nullptr, nullptr};
}

// As with check boxes, only main page buttons start visible. The enabled state is not derived, so
// a row with disabledOffPage must give the state that fits its page at start: createButton passes
// true because its page is showing, backButton passes false because its page is hidden.
constexpr ControlDescription button(CommandButton* Velmora::*member, const char* memberName, const char* name,
                                    const char* text, Box b, Page page, int tabStop, bool enabled,
                                    ClickHandler click, KeyHandler keyDown, bool disabledOffPage = false) {
  return {member,    memberName, name,    text,
          b.x,       b.y,        b.w,     b.h,
          kNoColour, kNoColour,  0,       page == Page::Main,
          enabled,   false,      page,    disabledOffPage,
          tabStop,   click,      nullptr, keyDown};
}

// Pictures start hidden whatever their page and carry an empty text, which buildControls does not
// use for this kind. They do have a tab stop.
constexpr ControlDescription picture(PictureBox* Velmora::*member, const char* memberName, const char* name,
                                     Box b, int colour, Page page, int tabStop) {
  return {member, memberName, name, "",    b.x,  b.y,   b.w,     b.h,     colour,  kNoColour,
          0,      false,      true, false, page, false, tabStop, nullptr, nullptr, nullptr};
}

constexpr Page M = Page::Main;
constexpr Page P = Page::Properties;
constexpr Page I = Page::Info;
constexpr Page O = Page::Other;
// An int like the real colours, so it fits both colour columns. Write it, not 0, for no colour:
// 0x000000 is black, which two of the labels ask for as their text colour.
constexpr int None = kNoColour;

using V = Velmora;

// A row's member and its name in code: the name by which tests and
// benchmarks ask for the control (objectNameOf) without reaching the member.
#define MEMBER(m) &V::m, #m

}  // namespace

// The tables live in the two functions that hand them out: the window keeps
// its controls and menus private and lets only these two name them.
// clang-format off
std::span<const ControlDescription> windowControls() {
  // Static storage keeps the rows alive for the whole run, which the returned span and the row
  // pointers from windowTabOrder depend on. Widgets are created in row order, so where two
  // siblings overlap the later row lies on top. Texts are read up to their terminating zero, so a
  // text taken with data() must end in one.
  static constexpr ControlDescription kControls[] = {
  // Main page.
  label(MEMBER(randomStartCountLabel), "Label20", "Allow how many random starting numbers?", {48, 24, 209, 17}, 0xFF8000, None, M, true),
  textBox(MEMBER(randomStartCountBox), "Text7", "10", {256, 24, 33, 19}, 9, M, 16, true, true, nullptr, nullptr, nullptr),
  checkBox(MEMBER(randomStartBox), "Check1", "Choose Random Starting Number", {48, 56, 145, 25}, 0x00FF00, false, M, 15, nullptr),
  label(MEMBER(sizeLabel), "Label2", "Size of Square (Prime Number):", {248, 56, 153, 17}, 0x80FFFF, None, M, true),
  textBox(MEMBER(sizeBox), "Text2", "5", {400, 56, 33, 19}, 6, M, 10, true, true, nullptr, &V::sizeKeyReleased, nullptr, true),
  label(MEMBER(printCountLabel), "Label1", "Print how many squares?", {248, 88, 129, 17}, 0x00FF00, None, M, true, true),
  textBox(MEMBER(printCountBox), "Text1", "25", {376, 88, 33, 19}, 0, M, 11, true, true, &V::printCountChanged, nullptr, nullptr, true),
  checkBox(MEMBER(fillPageBox), "Check12", "Fill Page", {448, 88, 81, 17}, 0xFF8000, true, M, 32, &V::fillPageBoxClicked),
  label(MEMBER(startNumberLabel), "Label9", "Starting Number:", {48, 112, 89, 17}, 0x00FF00, None, M, true),
  textBox(MEMBER(startNumberBox), "text4", "1", {136, 112, 33, 19}, 9, M, 13, true, true, nullptr, &V::startNumberKeyReleased, nullptr, true),
  button(MEMBER(createButton), "Command1", "Create \"Complete\" Magic Square(s)", {272, 128, 113, 49}, M, 3, true, &V::createSquaresClicked, &V::createButtonKeyPressed, true),
  label(MEMBER(distanceLabel), "Label10", "Distance Between Numbers:", {48, 144, 145, 17}, 0x00FF00, None, M, true),
  textBox(MEMBER(distanceBox), "Text5", "1", {192, 144, 33, 19}, 9, M, 14, true, true, nullptr, &V::distanceKeyReleased, nullptr, true),
  label(MEMBER(lastNumberLabel), "Label18", "Last number equals: 25", {48, 176, 145, 17}, 0x80FF80, None, M, true),
  label(MEMBER(countingQuestionLabel), "Label4", "How many (5 by 5) \"Complete\" Magic Squares are there?: ", {400, 128, 353, 17}, 0x00FFFF, None, M, true),
  label(MEMBER(fundamentalSquaresLabel), "Label3", "There are 576 fundamental squares.", {400, 144, 353, 17}, 0xFFFFFF, 0x000000, M, true),
  label(MEMBER(shiftedSquaresLabel), "Label5", "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).", {400, 160, 353, 33}, 0xFFFFFF, 0x000000, M, true),
  label(MEMBER(rotatedSquaresLabel), "Label6", "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).", {400, 192, 353, 33}, 0xFFFFFF, None, M, true),
  label(MEMBER(completeSquaresCountLabel), "Label7", "Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5). ", {400, 224, 353, 33}, 0xFFFFFF, None, M, true),
  label(MEMBER(blankCountLabel), "Label8", "Leave how many blanks?", {208, 216, 129, 17}, 0x00FFFF, None, M, true, true),
  textBox(MEMBER(blankCountBox), "Text3", "100", {336, 216, 33, 19}, 0, M, 12, true, true, nullptr, nullptr, nullptr, true),
  button(MEMBER(infoButton), "Command2", "Info on \"Complete\" Magic Squares", {208, 256, 105, 41}, M, 4, true, &V::infoClicked, nullptr, true),
  label(MEMBER(magicTotalLabel), "Label11", "Magic Total = 65", {400, 272, 137, 17}, 0x00FF00, None, M, true),
  button(MEMBER(practiceButton), "Command4", "Practice Solving Squares", {208, 312, 121, 33}, M, 8, true, &V::practiceClicked, nullptr, true),
  label(MEMBER(largerThanPageLabel), "Label19", "(Larger than Page)", {208, 352, 121, 17}, None, 0x0000FF, M, false),

  // Properties page.
  label(MEMBER(propertiesHeading), "Label22", "Properties for Magic Squares:", {16, 8, 145, 17}, 0xFF00FF, None, P, false),
  checkBox(MEMBER(mainLinesBox), "Check2", "Include Main Diagonals and Lines", {16, 48, 121, 25}, 0x00FF00, true, P, 25, &V::mainLinesBoxClicked),
  checkBox(MEMBER(allDiagonalsBox), "Check3", "Include All Diagonals", {16, 96, 121, 25}, 0x00FF00, false, P, 26, &V::allDiagonalsBoxClicked),
  button(MEMBER(doneButton), "Command6", "Done", {232, 96, 57, 25}, P, 27, true, &V::propertiesDoneClicked, nullptr),
  label(MEMBER(fiveByFiveHeading), "Label21", "Properties for \"5 by 5\" Magic Squares:", {16, 192, 185, 17}, 0xFF00FF, None, P, false),
  checkBox(MEMBER(onlyMainCrossDiagonalsBox), "Check4", "Include Only Main Cross-Diagonals", {16, 240, 121, 25}, 0x00FF00, false, P, 17, &V::onlyMainCrossDiagonalsBoxClicked),
  checkBox(MEMBER(allCrossDiagonalsBox), "Check5", "Include All Cross-Diagonals", {16, 280, 121, 25}, 0x00FF00, false, P, 18, &V::allCrossDiagonalsBoxClicked),
  checkBox(MEMBER(onlyMainCrossLinesBox), "Check6", "Include Only Main Cross-lines", {168, 240, 121, 25}, 0x00FF00, false, P, 19, &V::onlyMainCrossLinesBoxClicked),
  checkBox(MEMBER(allCrossLinesBox), "Check7", "Include All Cross-Lines", {168, 280, 121, 25}, 0x00FF00, false, P, 20, &V::allCrossLinesBoxClicked),
  checkBox(MEMBER(onlyMainScatteredCrossDiagonalsBox), "Check8", "Include Only Main Scattered-Cross-Diagonals", {320, 240, 145, 25}, 0x00FF00, false, P, 21, &V::onlyMainScatteredCrossDiagonalsBoxClicked),
  checkBox(MEMBER(allScatteredCrossDiagonalsBox), "Check9", "Include All Scattered-Cross-Diagonals", {320, 280, 145, 25}, 0x00FF00, false, P, 22, &V::allScatteredCrossDiagonalsBoxClicked),
  checkBox(MEMBER(onlyMainScatteredCrossLinesBox), "Check10", "Include Only Main Scattered-Cross-Lines", {504, 240, 145, 25}, 0x00FF00, false, P, 23, &V::onlyMainScatteredCrossLinesBoxClicked),
  checkBox(MEMBER(allScatteredCrossLinesBox), "Check11", "Include All Scattered-Cross-Lines", {504, 280, 145, 25}, 0x00FF00, false, P, 24, &V::allScatteredCrossLinesBoxClicked),
  picture(MEMBER(crossDiagonalsPicture), "Picture3", {8, 352, 129, 97}, None, P, 28),
  picture(MEMBER(crossLinesPicture), "Picture6", {160, 352, 129, 97}, None, P, 31),
  picture(MEMBER(scatteredCrossDiagonalsPicture), "Picture5", {320, 352, 129, 97}, None, P, 30),
  picture(MEMBER(scatteredCrossLinesPicture), "Picture4", {504, 352, 129, 97}, None, P, 29),

  // Information page.
  label(MEMBER(magicSquareHeading), "Label12", info_page::kMagicSquareHeading.data(), {8, 8, 185, 17}, 0x00FFFF, None, I, false),
  label(MEMBER(magicSquareText), "Label13", info_page::kMagicSquareText.data(), {8, 32, 193, 65}, 0xFFFFFF, None, I, false),
  label(MEMBER(completeSquareHeading), "Label14", info_page::kCompleteSquareHeading.data(), {8, 128, 185, 17}, 0x00FFFF, None, I, false),
  label(MEMBER(completeSquareText), "Label15", info_page::kCompleteSquareText.data(), {8, 152, 193, 201}, 0xFFFFFF, None, I, false),
  button(MEMBER(backButton), "Command3", "Back to Main Page", {224, 128, 121, 33}, I, 7, false, &V::backToMainPageClicked, nullptr, true),
  label(MEMBER(majorDiagonalCaption), "Label16", info_page::kMajorDiagonalCaption.data(), {224, 184, 121, 17}, 0x00FF00, None, I, false),
  label(MEMBER(minorDiagonalCaption), "Label17", info_page::kMinorDiagonalCaption.data(), {416, 184, 121, 17}, 0x00FF00, None, I, false),
  picture(MEMBER(majorDiagonalPicture), "Picture1", {224, 216, 129, 97}, 0xFFFFFF, I, 5),
  picture(MEMBER(minorDiagonalPicture), "Picture2", {416, 216, 129, 97}, kWindowColour, I, 6),

  // Other controls.
  textBox(MEMBER(answerBox), "Text6", "", {208, 8, 25, 19}, 3, O, 9, false, false, nullptr, nullptr, &V::answerBoxKeyPressed),
  textBox(MEMBER(firstSpareBox), "Text34", "", {824, 8, 25, 19}, 0, O, 1, true, true, nullptr, nullptr, nullptr),
  textBox(MEMBER(secondSpareBox), "Text35", "", {848, 8, 25, 19}, 0, O, 2, true, true, nullptr, nullptr, nullptr),
  };
  return kControls;
}

// Each row names its parent by pointer to member, and a parent's row must stand above the rows of
// its items. highlightMenu, for example, is an entry of printOptionsMenu and the parent of its own
// Yes and No. Every item row needs a parent; only menus may have nullptr and go on the bar. The
// two bar menus with the text Options are told apart by their object names, options1 and options2.
std::span<const MenuDescription> windowMenus() {
  // Each radio menu starts with exactly one ticked row: printBothItem, highlightYesItem and
  // challengingItem. In the size menu the tick starts on size5Item, matching the 5 that sizeBox
  // starts with.
  static constexpr MenuDescription kMenus[] = {
  {MEMBER(optionsMenu), nullptr, "options2", "Options", MenuMark::None, false, nullptr},
  {MEMBER(quitItem), &V::optionsMenu, "quit", "Quit", MenuMark::None, false, &V::quitChosen},
  {MEMBER(runMenu), nullptr, "options1", "Options", MenuMark::None, false, nullptr},
  {MEMBER(abortPrintingItem), &V::runMenu, "aprinting", "Abort printing", MenuMark::None, false, &V::abortPrintingChosen},
  {MEMBER(newSquareItem), &V::runMenu, "newsquare", "New Square", MenuMark::None, false, &V::newSquareChosen},
  {MEMBER(startOverItem), &V::runMenu, "startover", "Start Over", MenuMark::None, false, &V::startOverChosen},
  {MEMBER(quitPlayingItem), &V::runMenu, "qplaying", "Quit playing", MenuMark::None, false, &V::quitPlayingChosen},
  {MEMBER(printOptionsMenu), nullptr, "printoptions", "Print Options", MenuMark::None, false, nullptr},
  {MEMBER(printCompletedItem), &V::printOptionsMenu, "panswers", "Print only completed Squares", MenuMark::Radio, false, &V::printCompletedChosen},
  {MEMBER(printPuzzlesItem), &V::printOptionsMenu, "ppuzzles", "Print only Puzzles", MenuMark::Radio, false, &V::printPuzzlesChosen},
  {MEMBER(printBothItem), &V::printOptionsMenu, "pboth", "Print both Puzzles and Answers", MenuMark::Radio, true, &V::printBothChosen},
  {MEMBER(highlightMenu), &V::printOptionsMenu, "answers", "Highlight Answers?", MenuMark::None, false, nullptr},
  {MEMBER(highlightYesItem), &V::highlightMenu, "highlighted", "Yes", MenuMark::Radio, true, &V::highlightYesChosen},
  {MEMBER(highlightNoItem), &V::highlightMenu, "nhighlighted", "No", MenuMark::Radio, false, &V::highlightNoChosen},
  {MEMBER(puzzleModeMenu), nullptr, "puzzlemode", "Puzzle-mode", MenuMark::None, false, nullptr},
  {MEMBER(difficultyMenu), &V::puzzleModeMenu, "difficulty", "Difficulty", MenuMark::None, false, nullptr},
  {MEMBER(easyItem), &V::difficultyMenu, "easy", "Easy", MenuMark::Radio, false, &V::easyChosen},
  {MEMBER(challengingItem), &V::difficultyMenu, "challenging", "Challenging", MenuMark::Radio, true, &V::challengingChosen},
  {MEMBER(choosePropertiesItem), &V::puzzleModeMenu, "chooseproperties", "Choose Magic Square Properties", MenuMark::None, false, &V::choosePropertiesChosen},
  {MEMBER(sizeMenu), nullptr, "size", "Size of Square", MenuMark::None, false, nullptr},
  {MEMBER(size5Item), &V::sizeMenu, "sqr5", "5 by 5", MenuMark::Tick, true, &V::size5Chosen},
  {MEMBER(size7Item), &V::sizeMenu, "sqr7", "7 by 7", MenuMark::Tick, false, &V::size7Chosen},
  {MEMBER(size11Item), &V::sizeMenu, "sqr11", "11 by 11", MenuMark::Tick, false, &V::size11Chosen},
  {MEMBER(size13Item), &V::sizeMenu, "sqr13", "13 by 13", MenuMark::Tick, false, &V::size13Chosen},
  {MEMBER(size17Item), &V::sizeMenu, "sqr17", "17 by 17", MenuMark::Tick, false, &V::size17Chosen},
  {MEMBER(size19Item), &V::sizeMenu, "sqr19", "19 by 19", MenuMark::Tick, false, &V::size19Chosen},
  {MEMBER(size23Item), &V::sizeMenu, "sqr23", "23 by 23", MenuMark::Tick, false, &V::size23Chosen},
  {MEMBER(size29Item), &V::sizeMenu, "sqr29", "29 by 29", MenuMark::Tick, false, &V::size29Chosen},
  {MEMBER(largerSizeItem), &V::sizeMenu, "larger", "Larger Size", MenuMark::Tick, false, nullptr},
  };
  return kMenus;
}

// clang-format on

#undef MEMBER

// Searches the controls first, then the menus, and returns the first exact, case-sensitive match:
// "sizeBox" gives "Text2" and "quitItem" gives "quit". The result points to a string literal, so
// the caller never frees it and may keep it.
const char* objectNameOf(std::string_view memberName) {
  for (const ControlDescription& row : windowControls()) {
    if (memberName == row.memberName) return row.name;
  }
  for (const MenuDescription& row : windowMenus()) {
    if (memberName == row.memberName) return row.name;
  }
  // Reached for an unknown name, so a caller has to check for null before making a QString or a
  // comparison out of the result.
  return nullptr;
}

namespace {

// Splits 0xRRGGBB into its bytes: 0xFF8000 gives red 255, green 128, blue 0. The negative markers
// must be sorted out before the call, since kNoColour (-1) would come out as plain white.
QColor colourOf(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Works on a copy of the widget's palette and sets it back once at the end, so roles the row does
// not mention keep their values. kWindowColour is tested first because it is also different from
// kNoColour and would otherwise be split up as a colour.
void applyColours(QWidget* w, const ControlDescription& d) {
  QPalette palette = w->palette();
  if (d.colour == kWindowColour) {
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    // A child widget normally lets its parent show through; without this flag the Window colour
    // set above would not be painted.
    w->setAutoFillBackground(true);
  } else if (d.colour != kNoColour) {
    palette.setColor(QPalette::Window, colourOf(d.colour));
    w->setAutoFillBackground(true);
  }
  // Check boxes paint their background in the button role by default; the
  // description's colour is the background of the whole box.
  if (w->autoFillBackground()) w->setBackgroundRole(QPalette::Window);
  // Independent of the background: largerThanPageLabel has blue text and no fill of its own.
  // Labels draw with WindowText; ButtonText is set as well for kinds that draw their text in the
  // button role.
  if (d.textColour != kNoColour) {
    palette.setColor(QPalette::WindowText, colourOf(d.textColour));
    palette.setColor(QPalette::ButtonText, colourOf(d.textColour));
  }
  w->setPalette(palette);
}

}  // namespace

// Collects the rows with a tab stop and sorts them by its number, which differs from the table
// order: the two spare boxes have stops 1 and 2 but are the last rows. The pointers lead into the
// static table and stay valid.
std::vector<const ControlDescription*> windowTabOrder() {
  std::vector<const ControlDescription*> order;
  for (const ControlDescription& d : windowControls()) {
    if (d.tabStop > 0) order.push_back(&d);
  }
  // std::sort does not keep equal elements in order, so each tab stop should be used once. The
  // table uses 1 to 32 without gaps or repeats.
  std::sort(order.begin(), order.end(),
            [](const ControlDescription* a, const ControlDescription* b) { return a->tabStop < b->tabStop; });
  return order;
}

QWidget* Velmora::controlOf(const ControlDescription& row) const {
  // The variant may hold any of five pointer types, and std::visit needs one common result type,
  // hence the explicit QWidget* return. The result is the built widget only once buildControls has
  // filled the member.
  return std::visit([this](auto member) -> QWidget* { return this->*member; }, row.member);
}

// Makes two passes: the first creates every widget, the second links the tab order, which needs
// both neighbours to exist and does not follow the row order. clientArea must exist before the
// call, as it becomes the parent and so the owner of each control.
void Velmora::buildControls() {
  for (const ControlDescription& d : windowControls()) {
    const QString name = QString::fromLatin1(d.name);
    const QString text = QString::fromUtf8(d.text);
    QWidget* widget = nullptr;
    // Exactly one of the five branches matches, since the variant holds one pointer type. A new
    // kind in ControlMember needs its own branch here, or widget is still null when its object
    // name is set.
    if (auto* m = std::get_if<QLabel * Velmora::*>(&d.member)) {
      auto* l = new QLabel(clientArea);
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      l->setText(text);
      this->*(*m) = l;
      widget = l;
    } else if (auto* m2 = std::get_if<TextBox * Velmora::*>(&d.member)) {
      auto* t = new TextBox(clientArea);
      // The text is set before textChanged is connected, so the start value, such as the 25 of
      // printCountBox, does not run the handler while later controls are not yet built.
      t->setText(text);
      t->setMaxChars(d.maxLength);
      this->*(*m2) = t;
      widget = t;
      if (d.click != nullptr) {
        const ClickHandler change = d.click;
        // textChanged also fires when code sets a different text, not just when the user types, so
        // a handler that writes to its own box can be entered again.
        connect(t, &QLineEdit::textChanged, this, [this, change] { (this->*change)(); });
      }
    } else if (auto* m3 = std::get_if<CheckBox * Velmora::*>(&d.member)) {
      auto* c = new CheckBox(clientArea);
      c->setText(text);
      // Ticked before toggled is connected, for the same reason: fillPageBox starts ticked and
      // would otherwise call fillPageBoxClicked in the middle of the build.
      c->setChecked(d.ticked);
      this->*(*m3) = c;
      widget = c;
      if (d.click != nullptr) {
        const ClickHandler click = d.click;
        // toggled reports each change of state, including a setChecked from code, so a handler
        // that unticks another box also runs that box's handler. Setting the state a box already
        // has emits nothing.
        connect(c, &QCheckBox::toggled, this, [this, click] { (this->*click)(); });
      }
    } else if (auto* m4 = std::get_if<CommandButton * Velmora::*>(&d.member)) {
      auto* b = new CommandButton(clientArea);
      b->setText(text);
      this->*(*m4) = b;
      widget = b;
      if (d.click != nullptr) {
        const ClickHandler click = d.click;
        // Unlike the check boxes, a button's handler runs only when the button is activated;
        // changing its text or enabled state does not run it.
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
      }
    } else if (auto* m5 = std::get_if<PictureBox * Velmora::*>(&d.member)) {
      auto* p = new PictureBox(clientArea);
      this->*(*m5) = p;
      widget = p;
    }
    widget->setObjectName(name);
    widget->setGeometry(d.x, d.y, d.w, d.h);
    applyColours(widget, d);
    widget->setEnabled(d.enabled);
    // Showing a child whose window is not yet shown only marks it to appear along with the window.
    // A child hidden here stays hidden until it is shown explicitly.
    widget->setVisible(d.visible);
    if (d.keyUp != nullptr) keyUpHandlers_.insert(widget, d.keyUp);
    if (d.keyDown != nullptr) keyDownHandlers_.insert(widget, d.keyDown);
    // The window sees the widget's events before the widget does. The filter is installed once
    // even if a row has both key handlers; the two hashes, keyed by widget, tell which handler
    // belongs to it.
    if (d.keyUp != nullptr || d.keyDown != nullptr) widget->installEventFilter(this);
  }
  QWidget* previous = nullptr;
  for (const ControlDescription* d : windowTabOrder()) {
    QWidget* next = controlOf(*d);
    // The tab key skips a widget without a focus policy, which is the default of a plain QWidget.
    // TabFocus lets it be reached by keyboard without taking the focus on a mouse click; widgets
    // that already have a policy keep it.
    if (next->focusPolicy() == Qt::NoFocus) next->setFocusPolicy(Qt::TabFocus);
    // Each call links one pair, so the pairs must be made in rising order, first to second, then
    // second to third, to form one chain. The chain runs across all pages; hidden and disabled
    // widgets are passed over when the user tabs.
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }
}

void Velmora::buildMenus() {
  // Needed only during the build: it finds the group already made for a menu, while the groups
  // themselves belong to their menus and outlive it.
  QHash<QMenu*, QActionGroup*> radioGroups;
  // A parent comes before its items, so it is built when they are.
  for (const MenuDescription& d : windowMenus()) {
    const QString name = QString::fromLatin1(d.name);
    const QString text = QString::fromUtf8(d.text);
    // Reads the member that an earlier row has filled, which is why a parent's row has to come
    // first.
    QMenu* parent = d.parent != nullptr ? this->*d.parent : nullptr;
    if (auto* m = std::get_if<QMenu * Velmora::*>(&d.member)) {
      QMenu* menu = parent != nullptr ? parent->addMenu(text) : menuBar()->addMenu(text);
      menu->setObjectName(name);
      // The entry that opens a menu is a QAction of its own, separate from the QMenu. Both get the
      // same object name, so a search by name must also give the type.
      menu->menuAction()->setObjectName(name);
      this->*(*m) = menu;
    } else if (auto* a = std::get_if<QAction * Velmora::*>(&d.member)) {
      // Used without a null check, so an item row must name a parent.
      QAction* action = parent->addAction(text);
      action->setObjectName(name);
      action->setCheckable(d.mark != MenuMark::None);
      // Comes after setCheckable, so the mark applies to an item that can show one. setChecked
      // does not emit triggered, so marks set from code never run the item's handler.
      action->setChecked(d.ticked);
      if (d.mark == MenuMark::Radio) {
        // One group per menu: choosing an item moves the mark to it.
        QActionGroup*& group = radioGroups[parent];
        // group is a reference into the hash, so this assignment stores the new group for the
        // menu's later items. Groups are exclusive by default: choosing No under Highlight
        // Answers? clears Yes but leaves the mark on the print choice, which is in another menu
        // and group.
        if (group == nullptr) group = new QActionGroup(parent);
        group->addAction(action);
      }
      this->*(*a) = action;
      // A tick belongs to the handlers: choosing such an item does not toggle
      // its mark by itself, so the mark is put back before the handler runs.
      const ClickHandler click = d.click;
      const bool handlersTick = d.mark == MenuMark::Tick;
      // Connected even without a handler, because Larger Size still needs its mark put back. For
      // radio items the handler also runs when the item already ticked is chosen again.
      connect(action, &QAction::triggered, this, [this, action, click, handlersTick](bool checked) {
        if (handlersTick) {
          const QSignalBlocker quiet(action);
          // Qt has already flipped the mark and passes the new state, so !checked is the old one.
          // Choosing an unticked 7 by 7 arrives with checked true and goes back to unticked, then
          // size7Chosen decides. Signals are blocked just for this step; the blocker ends before
          // the handler runs, so the handler's own changes are announced as usual.
          action->setChecked(!checked);
        }
        if (click != nullptr) (this->*click)();
      });
    }
  }
}

}  // namespace velmora
