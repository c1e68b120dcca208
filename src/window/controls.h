// The kinds of control the window is built from. They behave like the
// controls the program was designed around: captions of buttons and check
// boxes wrap at word boundaries, a text box's length limit binds only what
// the user types (code may write longer texts), and a picture box shows its
// picture unscaled from the top left inside its border, clipped.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QPainter;

namespace velmora {

class Velmora;

// The client area: the window's drawing surface, on which every control
// lies. Painting and mouse presses go to the window.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(Velmora* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Velmora* owner_;
};

// A single-line text box. maxChars limits what the user types or pastes (0:
// no limit); texts written by code are kept whole.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent);
  int maxChars() const { return maxChars_; }
  void setMaxChars(int count) { maxChars_ = count; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int maxChars_ = 0;
};

// A check box whose caption wraps within its width and whose whole area
// takes the click.
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

// A push button whose caption wraps within its width.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture box: a sunken border around an area that shows a picture
// unscaled from its top left corner, clipped to that area.
class PictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace velmora
