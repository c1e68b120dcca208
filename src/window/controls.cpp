#include "window/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

#include "window/velmora.h"

namespace velmora {

namespace {

// Refuses an edit by the user that would make the text longer than the box
// allows; texts written by code are never refused (setText does not undo).
class LengthLimit : public QValidator {
 public:
  explicit LengthLimit(TextBox* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int& /*pos*/) const override {
    const int limit = box_->maxChars();
    return limit > 0 && input.size() > limit ? Invalid : Acceptable;
  }

 private:
  TextBox* box_;
};

int buttonCodeOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

ClientArea::ClientArea(Velmora* owner) : QWidget(owner), owner_(owner) {
  setObjectName(QStringLiteral("clientArea"));
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  owner_->paintClientArea(painter);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  owner_->windowMousePressed(buttonCodeOf(event->button()), shiftStateOf(event->modifiers()), p.x(), p.y());
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new LengthLimit(this));
  // The boxes are as small as the window table makes them (19 pixels high):
  // the text fills them without the style's inner margins.
  setTextMargins(0, 0, 0, 0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  // A text written by code may already be longer than the limit; typing must
  // not make it longer still (the length check of an edit only undoes edits
  // that start from a text within the limit).
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && typed.at(0).isPrint();
  if (inserts && maxChars_ > 0 && text().size() - selectedText().size() + typed.size() > maxChars_) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
  QStyleOptionButton box = option;
  box.rect = QRect(QPoint(1, (height() - indicator.height()) / 2), indicator.size());
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
  const int textLeft = box.rect.right() + 5;
  const QRect textRect(textLeft, 0, width() - textLeft, height());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QStylePainter painter(this);
  const QRect inside = contentsRect();
  if (!picture_.isNull()) {
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), picture_);
  }
  // A picture box is a stop of the tab order; the user sees when it has the
  // keyboard.
  if (hasFocus()) {
    painter.setClipping(false);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = inside;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kEnter;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    default:
      return 0;
  }
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace velmora
