#include <QApplication>

#include "window/velmora.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::Velmora window;
  window.show();
  // Without a window manager nothing activates the window by itself, and the
  // start-up values are set on its first activation.
  window.activateWindow();
  QApplication::exec();
  window.Form_Terminate();
  return 0;
}
