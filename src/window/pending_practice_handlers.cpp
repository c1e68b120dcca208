// Placeholder bodies of the practice run's handlers; the window routes their
// events here. Delete this file when the real ones land.
#include "window/velmora.h"

namespace velmora {

void Velmora::Command4_Click() {}
void Velmora::Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
void Velmora::Text6_KeyDown(int /*keyCode*/, int /*shift*/) {}
void Velmora::newsquare_Click() {}
void Velmora::startover_Click() {}
void Velmora::qplaying_Click() {}

}  // namespace velmora
