// The Velmora window: one QMainWindow that owns every shared field (through
// the engine class it builds on) and every control of the window description.
// Each group of procedures keeps its declarations in its own section below;
// the definitions live in the source file named for the group.
#pragma once

#include <QMainWindow>

#include "engine/engine.h"

namespace velmora {

class Velmora : public QMainWindow, public VelmoraEngine {
  Q_OBJECT

 public:
  explicit Velmora(QWidget* parent = nullptr);
  ~Velmora() override;

  // BEGIN window section (window description, start-up, derived figures,
  // input boxes, size selection, pages)
  // END window section

  // BEGIN options section (option menus, properties page, information page)
  // END options section

  // BEGIN printing section (run preparation, square drawing, batch run,
  // answer sheet)
  // END printing section

  // BEGIN practice section (practice run, board, answer box)
  // END practice section
};

}  // namespace velmora
