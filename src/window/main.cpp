#include <QApplication>

#include "window/velmora.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::Velmora window;
  window.show();
  return QApplication::exec();
}
