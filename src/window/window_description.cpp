#include "window/window_description.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <QString>

#include "window/info_page_texts.h"
#include "window/velmora.h"

namespace velmora {

namespace {

// Picture2 shows the platform's window colour behind its picture.
constexpr int kWindowColour = -2;

struct Box {
  int x, y, w, h;
};

constexpr ControlDescription label(QLabel* Velmora::*member, const char* name, const char* text, Box b,
                                   int colour, int textColour, Page page, bool visible) {
  return {member, name,    text, b.x,   b.y,  b.w,     b.h,     colour, textColour,
          0,      visible, true, false, page, nullptr, nullptr, nullptr};
}

constexpr ControlDescription textBox(TextBox* Velmora::*member, const char* name, const char* text, Box b,
                                     int maxLength, Page page, bool visible, bool enabled,
                                     ClickHandler change, KeyHandler keyUp, KeyHandler keyDown) {
  return {member,    name,    text,    b.x,   b.y,  b.w,    b.h,   kNoColour, kNoColour,
          maxLength, visible, enabled, false, page, change, keyUp, keyDown};
}

constexpr ControlDescription checkBox(CheckBox* Velmora::*member, const char* name, const char* text, Box b,
                                      int colour, bool ticked, Page page, ClickHandler click) {
  return {member, name,   text, b.x,   b.y,     b.w,    b.h, colour, kNoColour, 0, page == Page::Main,
          true,   ticked, page, click, nullptr, nullptr};
}

constexpr ControlDescription button(CommandButton* Velmora::*member, const char* name, const char* text,
                                    Box b, Page page, bool enabled, ClickHandler click, KeyHandler keyDown) {
  return {member,  name,  text, b.x,   b.y,     b.w,    b.h, kNoColour, kNoColour, 0, page == Page::Main,
          enabled, false, page, click, nullptr, keyDown};
}

constexpr ControlDescription picture(PictureBox* Velmora::*member, const char* name, Box b, int colour,
                                     Page page) {
  return {member, name,  "",   b.x,   b.y,  b.w,     b.h,     colour, kNoColour,
          0,      false, true, false, page, nullptr, nullptr, nullptr};
}

constexpr Page M = Page::Main;
constexpr Page P = Page::Properties;
constexpr Page I = Page::Info;
constexpr Page O = Page::Other;
constexpr int None = kNoColour;

using V = Velmora;

// clang-format off
constexpr ControlDescription kControls[] = {
  // Main page.
  label(&V::Label20, "Label20", "Allow how many random starting numbers?", {48, 24, 209, 17}, 0xFF8000, None, M, true),
  textBox(&V::Text7, "Text7", "10", {256, 24, 33, 19}, 9, M, true, true, nullptr, nullptr, nullptr),
  checkBox(&V::Check1, "Check1", "Choose Random Starting Number", {48, 56, 145, 25}, 0x00FF00, false, M, nullptr),
  label(&V::Label2, "Label2", "Size of Square (Prime Number):", {248, 56, 153, 17}, 0x80FFFF, None, M, true),
  textBox(&V::Text2, "Text2", "5", {400, 56, 33, 19}, 6, M, true, true, nullptr, &V::Text2_KeyUp, nullptr),
  label(&V::Label1, "Label1", "Print how many squares?", {248, 88, 129, 17}, 0x00FF00, None, M, true),
  textBox(&V::Text1, "Text1", "25", {376, 88, 33, 19}, 0, M, true, true, &V::Text1_Change, nullptr, nullptr),
  checkBox(&V::Check12, "Check12", "Fill Page", {448, 88, 81, 17}, 0xFF8000, true, M, &V::Check12_Click),
  label(&V::Label9, "Label9", "Starting Number:", {48, 112, 89, 17}, 0x00FF00, None, M, true),
  textBox(&V::text4, "text4", "1", {136, 112, 33, 19}, 9, M, true, true, nullptr, &V::text4_KeyUp, nullptr),
  button(&V::Command1, "Command1", "Create \"Complete\" Magic Square(s)", {272, 128, 113, 49}, M, true, &V::Command1_Click, &V::Command1_KeyDown),
  label(&V::Label10, "Label10", "Distance Between Numbers:", {48, 144, 145, 17}, 0x00FF00, None, M, true),
  textBox(&V::Text5, "Text5", "1", {192, 144, 33, 19}, 9, M, true, true, nullptr, &V::Text5_KeyUp, nullptr),
  label(&V::Label18, "Label18", "Last number equals: 25", {48, 176, 145, 17}, 0x80FF80, None, M, true),
  label(&V::Label4, "Label4", "How many (5 by 5) \"Complete\" Magic Squares are there?: ", {400, 128, 353, 17}, 0x00FFFF, None, M, true),
  label(&V::Label3, "Label3", "There are 576 fundamental squares.", {400, 144, 353, 17}, 0xFFFFFF, 0x000000, M, true),
  label(&V::Label5, "Label5", "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).", {400, 160, 353, 33}, 0xFFFFFF, 0x000000, M, true),
  label(&V::Label6, "Label6", "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).", {400, 192, 353, 33}, 0xFFFFFF, None, M, true),
  label(&V::Label7, "Label7", "Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5). ", {400, 224, 353, 33}, 0xFFFFFF, None, M, true),
  label(&V::Label8, "Label8", "Leave how many blanks?", {208, 216, 129, 17}, 0x00FFFF, None, M, true),
  textBox(&V::Text3, "Text3", "100", {336, 216, 33, 19}, 0, M, true, true, nullptr, nullptr, nullptr),
  button(&V::Command2, "Command2", "Info on \"Complete\" Magic Squares", {208, 256, 105, 41}, M, true, &V::Command2_Click, nullptr),
  label(&V::Label11, "Label11", "Magic Total = 65", {400, 272, 137, 17}, 0x00FF00, None, M, true),
  button(&V::Command4, "Command4", "Practice Solving Squares", {208, 312, 121, 33}, M, true, &V::Command4_Click, nullptr),
  label(&V::Label19, "Label19", "(Larger than Page)", {208, 352, 121, 17}, None, 0x0000FF, M, false),

  // Properties page.
  label(&V::Label22, "Label22", "Properties for Magic Squares:", {16, 8, 145, 17}, 0xFF00FF, None, P, false),
  checkBox(&V::Check2, "Check2", "Include Main Diagonals and Lines", {16, 48, 121, 25}, 0x00FF00, true, P, &V::Check2_Click),
  checkBox(&V::Check3, "Check3", "Include All Diagonals", {16, 96, 121, 25}, 0x00FF00, false, P, &V::Check3_Click),
  button(&V::Command6, "Command6", "Done", {232, 96, 57, 25}, P, true, &V::Command6_Click, nullptr),
  label(&V::Label21, "Label21", "Properties for \"5 by 5\" Magic Squares:", {16, 192, 185, 17}, 0xFF00FF, None, P, false),
  checkBox(&V::Check4, "Check4", "Include Only Main Cross-Diagonals", {16, 240, 121, 25}, 0x00FF00, false, P, &V::Check4_Click),
  checkBox(&V::Check5, "Check5", "Include All Cross-Diagonals", {16, 280, 121, 25}, 0x00FF00, false, P, &V::Check5_Click),
  checkBox(&V::Check6, "Check6", "Include Only Main Cross-lines", {168, 240, 121, 25}, 0x00FF00, false, P, &V::Check6_Click),
  checkBox(&V::Check7, "Check7", "Include All Cross-Lines", {168, 280, 121, 25}, 0x00FF00, false, P, &V::Check7_Click),
  checkBox(&V::Check8, "Check8", "Include Only Main Scattered-Cross-Diagonals", {320, 240, 145, 25}, 0x00FF00, false, P, &V::Check8_Click),
  checkBox(&V::Check9, "Check9", "Include All Scattered-Cross-Diagonals", {320, 280, 145, 25}, 0x00FF00, false, P, &V::Check9_Click),
  checkBox(&V::Check10, "Check10", "Include Only Main Scattered-Cross-Lines", {504, 240, 145, 25}, 0x00FF00, false, P, &V::Check10_Click),
  checkBox(&V::Check11, "Check11", "Include All Scattered-Cross-Lines", {504, 280, 145, 25}, 0x00FF00, false, P, &V::Check11_Click),
  picture(&V::Picture3, "Picture3", {8, 352, 129, 97}, None, P),
  picture(&V::Picture6, "Picture6", {160, 352, 129, 97}, None, P),
  picture(&V::Picture5, "Picture5", {320, 352, 129, 97}, None, P),
  picture(&V::Picture4, "Picture4", {504, 352, 129, 97}, None, P),

  // Information page.
  label(&V::Label12, "Label12", info_page::kLabel12.data(), {8, 8, 185, 17}, 0x00FFFF, None, I, false),
  label(&V::Label13, "Label13", info_page::kLabel13.data(), {8, 32, 193, 65}, 0xFFFFFF, None, I, false),
  label(&V::Label14, "Label14", info_page::kLabel14.data(), {8, 128, 185, 17}, 0x00FFFF, None, I, false),
  label(&V::Label15, "Label15", info_page::kLabel15.data(), {8, 152, 193, 201}, 0xFFFFFF, None, I, false),
  button(&V::Command3, "Command3", "Back to Main Page", {224, 128, 121, 33}, I, false, &V::Command3_Click, nullptr),
  label(&V::Label16, "Label16", info_page::kLabel16.data(), {224, 184, 121, 17}, 0x00FF00, None, I, false),
  label(&V::Label17, "Label17", info_page::kLabel17.data(), {416, 184, 121, 17}, 0x00FF00, None, I, false),
  picture(&V::Picture1, "Picture1", {224, 216, 129, 97}, 0xFFFFFF, I),
  picture(&V::Picture2, "Picture2", {416, 216, 129, 97}, kWindowColour, I),

  // Other controls.
  textBox(&V::Text6, "Text6", "", {208, 8, 25, 19}, 3, O, false, false, nullptr, nullptr, &V::Text6_KeyDown),
  textBox(&V::Text34, "Text34", "", {824, 8, 25, 19}, 0, O, true, true, nullptr, nullptr, nullptr),
  textBox(&V::Text35, "Text35", "", {848, 8, 25, 19}, 0, O, true, true, nullptr, nullptr, nullptr),
};

constexpr MenuDescription kMenus[] = {
  {&V::options2, nullptr, "options2", "Options", false, false, nullptr},
  {&V::quit, "options2", "quit", "Quit", false, false, &V::quit_Click},
  {&V::options1, nullptr, "options1", "Options", false, false, nullptr},
  {&V::aprinting, "options1", "aprinting", "Abort printing", false, false, &V::aprinting_Click},
  {&V::newsquare, "options1", "newsquare", "New Square", false, false, &V::newsquare_Click},
  {&V::startover, "options1", "startover", "Start Over", false, false, &V::startover_Click},
  {&V::qplaying, "options1", "qplaying", "Quit playing", false, false, &V::qplaying_Click},
  {&V::printoptions, nullptr, "printoptions", "Print Options", false, false, nullptr},
  {&V::panswers, "printoptions", "panswers", "Print only completed Squares", true, false, &V::panswers_Click},
  {&V::ppuzzles, "printoptions", "ppuzzles", "Print only Puzzles", true, false, &V::ppuzzles_Click},
  {&V::pboth, "printoptions", "pboth", "Print both Puzzles and Answers", true, true, &V::pboth_Click},
  {&V::answers, "printoptions", "answers", "Highlight Answers?", false, false, nullptr},
  {&V::highlighted, "answers", "highlighted", "Yes", true, true, &V::highlighted_Click},
  {&V::nhighlighted, "answers", "nhighlighted", "No", true, false, &V::nhighlighted_Click},
  {&V::puzzlemode, nullptr, "puzzlemode", "Puzzle-mode", false, false, nullptr},
  {&V::difficulty, "puzzlemode", "difficulty", "Difficulty", false, false, nullptr},
  {&V::easy, "difficulty", "easy", "Easy", true, false, &V::easy_Click},
  {&V::challenging, "difficulty", "challenging", "Challenging", true, true, &V::challenging_Click},
  {&V::chooseproperties, "puzzlemode", "chooseproperties", "Choose Magic Square Properties", false, false, &V::chooseproperties_Click},
  {&V::size, nullptr, "size", "Size of Square", false, false, nullptr},
  {&V::sqr5, "size", "sqr5", "5 by 5", true, true, &V::sqr5_Click},
  {&V::sqr7, "size", "sqr7", "7 by 7", true, false, &V::sqr7_Click},
  {&V::sqr11, "size", "sqr11", "11 by 11", true, false, &V::sqr11_Click},
  {&V::sqr13, "size", "sqr13", "13 by 13", true, false, &V::sqr13_Click},
  {&V::sqr17, "size", "sqr17", "17 by 17", true, false, &V::sqr17_Click},
  {&V::sqr19, "size", "sqr19", "19 by 19", true, false, &V::sqr19_Click},
  {&V::sqr23, "size", "sqr23", "23 by 23", true, false, &V::sqr23_Click},
  {&V::sqr29, "size", "sqr29", "29 by 29", true, false, &V::sqr29_Click},
  {&V::larger, "size", "larger", "Larger Size", true, false, nullptr},
};

constexpr const char* kTabOrder[] = {
  "Text34", "Text35", "Command1", "Command2", "Picture1", "Picture2", "Command3", "Command4", "Text6", "Text2",
  "Text1", "Text3", "text4", "Text5", "Check1", "Text7", "Check4", "Check5", "Check6", "Check7", "Check8",
  "Check9", "Check10", "Check11", "Check2", "Check3", "Command6", "Picture3", "Picture4", "Picture5",
  "Picture6", "Check12",
};
// clang-format on

QColor colourOf(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void applyColours(QWidget* w, const ControlDescription& d) {
  QPalette palette = w->palette();
  if (d.colour == kWindowColour) {
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    w->setAutoFillBackground(true);
  } else if (d.colour != kNoColour) {
    palette.setColor(QPalette::Window, colourOf(d.colour));
    w->setAutoFillBackground(true);
  }
  // Check boxes paint their background in the button role by default; the
  // description's colour is the background of the whole box.
  if (w->autoFillBackground()) w->setBackgroundRole(QPalette::Window);
  if (d.textColour != kNoColour) {
    palette.setColor(QPalette::WindowText, colourOf(d.textColour));
    palette.setColor(QPalette::ButtonText, colourOf(d.textColour));
  }
  w->setPalette(palette);
}

}  // namespace

std::span<const ControlDescription> windowControls() { return kControls; }
std::span<const MenuDescription> windowMenus() { return kMenus; }
std::span<const char* const> windowTabOrder() { return kTabOrder; }

void Velmora::buildControls() {
  QHash<QString, QWidget*> byName;
  for (const ControlDescription& d : kControls) {
    const QString name = QString::fromLatin1(d.name);
    const QString text = QString::fromUtf8(d.text);
    QWidget* widget = nullptr;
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
      t->setText(text);
      t->setMaxChars(d.maxLength);
      this->*(*m2) = t;
      widget = t;
      if (d.click != nullptr) {
        const ClickHandler change = d.click;
        connect(t, &QLineEdit::textChanged, this, [this, change] { (this->*change)(); });
      }
    } else if (auto* m3 = std::get_if<CheckBox * Velmora::*>(&d.member)) {
      auto* c = new CheckBox(clientArea);
      c->setText(text);
      c->setChecked(d.ticked);
      this->*(*m3) = c;
      widget = c;
      if (d.click != nullptr) {
        const ClickHandler click = d.click;
        connect(c, &QCheckBox::toggled, this, [this, click] { (this->*click)(); });
      }
    } else if (auto* m4 = std::get_if<CommandButton * Velmora::*>(&d.member)) {
      auto* b = new CommandButton(clientArea);
      b->setText(text);
      this->*(*m4) = b;
      widget = b;
      if (d.click != nullptr) {
        const ClickHandler click = d.click;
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
    widget->setVisible(d.visible);
    if (d.keyUp != nullptr) keyUpHandlers_.insert(widget, d.keyUp);
    if (d.keyDown != nullptr) keyDownHandlers_.insert(widget, d.keyDown);
    if (d.keyUp != nullptr || d.keyDown != nullptr) widget->installEventFilter(this);
    byName.insert(name, widget);
  }
  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    QWidget* next = byName.value(QString::fromLatin1(name));
    if (next == nullptr) continue;
    if (next->focusPolicy() == Qt::NoFocus) next->setFocusPolicy(Qt::TabFocus);
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }
}

void Velmora::buildMenus() {
  QHash<QString, QMenu*> menus;
  for (const MenuDescription& d : kMenus) {
    const QString name = QString::fromLatin1(d.name);
    const QString text = QString::fromUtf8(d.text);
    QMenu* parent = d.parent != nullptr ? menus.value(QString::fromLatin1(d.parent)) : nullptr;
    if (auto* m = std::get_if<QMenu * Velmora::*>(&d.member)) {
      QMenu* menu = parent != nullptr ? parent->addMenu(text) : menuBar()->addMenu(text);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      menus.insert(name, menu);
      this->*(*m) = menu;
    } else if (auto* a = std::get_if<QAction * Velmora::*>(&d.member)) {
      QAction* action = parent->addAction(text);
      action->setObjectName(name);
      action->setCheckable(d.checkable);
      action->setChecked(d.ticked);
      this->*(*a) = action;
      // Check marks belong to the handlers: choosing an item does not toggle
      // its mark by itself, so the mark is put back before the handler runs.
      const ClickHandler click = d.click;
      connect(action, &QAction::triggered, this, [this, action, click](bool checked) {
        if (action->isCheckable()) {
          const QSignalBlocker quiet(action);
          action->setChecked(!checked);
        }
        if (click != nullptr) (this->*click)();
      });
    }
  }
}

}  // namespace velmora
