// Placeholder bodies of the batch run's handlers and of the drawing surface;
// the window routes their events here. Delete this file when the real ones
// land.
#include <QPainter>

#include "window/velmora.h"

namespace velmora {

void Velmora::Command1_Click() {}
void Velmora::Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
void Velmora::Command1_KeyDown(int /*keyCode*/, int /*shift*/) {}
void Velmora::aprinting_Click() {}
void Velmora::paintClientArea(QPainter& /*painter*/) {}
void Velmora::clearDrawing() {}

}  // namespace velmora
