// GoogleTest shows a colour in a failure by its name and a widget by its
// object name, instead of a dump of the colour's bytes or the widget's
// address. QColor and QWidget live in the global namespace, where
// argument-dependent lookup finds these, also for a pointer to a class
// derived from QWidget (the window, a button).
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QWidget>
#include <ostream>
#include <type_traits>

inline void PrintTo(const QColor& colour, std::ostream* os) {
  if (!colour.isValid()) {
    *os << "(no colour)";
    return;
  }
  *os << colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

template <typename Widget>
requires std::is_base_of_v<QWidget, Widget>
void PrintTo(Widget* widget, std::ostream* os) {
  if (widget == nullptr) {
    *os << "(no widget)";
    return;
  }
  const QString name = widget->objectName();
  *os << (name.isEmpty() ? std::string("(a ") + widget->metaObject()->className() + " without a name)"
                         : name.toStdString());
}
