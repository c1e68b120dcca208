#include <QApplication>

#include <memory>

#include "window/velmora.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The names of the desktop entry (velmora.desktop), so that desktops match
  // the window to its entry.
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setDesktopFileName(QStringLiteral("velmora"));
  // The window holds every grid and work list of the engine (about a
  // megabyte): it lives on the heap, not on main's stack.
  auto window = std::make_unique<velmora::Velmora>();
  window->show();
  // Without a window manager nothing activates the window by itself, and the
  // start-up values are set on its first activation.
  window->activateWindow();
  QApplication::exec();
  window->windowDestroyed();
  return 0;
}
