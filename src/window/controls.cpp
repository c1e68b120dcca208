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
  // The box is also the QObject parent, because setValidator does not take ownership; the
  // validator is deleted with its box.
  explicit LengthLimit(TextBox* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int& /*pos*/) const override {
    const int limit = box_->maxChars();
    // A limit of 0 or below lets every text through. Invalid makes QLineEdit take the edit back.
    return limit > 0 && input.size() > limit ? Invalid : Acceptable;
  }

 private:
  TextBox* box_;
};

// One bit per button; a button without a code gives 0.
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
  // A click on the drawing leaves the keyboard focus with the control that has it.
  setFocusPolicy(Qt::NoFocus);
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  owner_->paintClientArea(painter);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  owner_->windowMousePressed(buttonCodeOf(event->button()), event->modifiers(), p.x(), p.y());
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
  // Arrow keys carry no text, and Backspace and Enter carry control characters, so these keys
  // still work in a full box.
  const bool inserts = !typed.isEmpty() && typed.at(0).isPrint();
  // Typing replaces the selection, so its length comes off first: with a limit of 3 and three
  // characters in the box a fourth is refused, but with one of them selected 3 - 1 + 1 = 3 fits.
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
  // Only the indicator's size comes from the style. In a box 19 pixels high, an indicator of 13
  // starts at y = 3.
  box.rect = QRect(QPoint(1, (height() - indicator.height()) / 2), indicator.size());
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
  // right() is the last column inside the indicator, so adding 5 leaves 4 free pixels before the
  // text.
  const int textLeft = box.rect.right() + 5;
  const QRect textRect(textLeft, 0, width() - textLeft, height());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Measured with the same flags as the drawn text, so the focus frame follows its wrapped
    // lines.
    focus.rect = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// Clicks count on the whole widget, since the style's own hit area does not know the layout
// painted above.
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// An auto-default button in a dialog would be pressed by Enter while it has the focus.
CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // The caption is taken out before the style draws the button, or it would appear a second time
  // beneath the wrapped text.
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
    // The picture is drawn unscaled from the top left corner; the clip cuts a larger one off at
    // the frame.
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

}  // namespace velmora
