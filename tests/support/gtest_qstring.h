// GoogleTest shows a QString in a failure as its text, quoted like a
// std::string, instead of a dump of the object's bytes. QString lives in the
// global namespace, where argument-dependent lookup finds this.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << ::testing::PrintToString(text.toStdString());
}
