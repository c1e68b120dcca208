// Reading and writing the number boxes and labels with the program's number
// texts.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

#include "shared/number_text.h"

namespace velmora {

inline double valueOf(const QLineEdit* box) { return numberValue(box->text().toStdString()); }

inline void writeText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

inline void writeNumber(QLineEdit* box, double x) { writeText(box, numberText(x)); }

inline void writeText(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
}

}  // namespace velmora
