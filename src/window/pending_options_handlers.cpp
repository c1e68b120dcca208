// Placeholder bodies of the option menus, the properties page and the
// information page; the window routes their events here. Delete this file
// when the real handlers land.
#include "window/velmora.h"

namespace velmora {

void Velmora::panswers_Click() {}
void Velmora::ppuzzles_Click() {}
void Velmora::pboth_Click() {}
void Velmora::highlighted_Click() {}
void Velmora::nhighlighted_Click() {}
void Velmora::easy_Click() {}
void Velmora::challenging_Click() {}
void Velmora::chooseproperties_Click() {}
void Velmora::Command6_Click() {}
void Velmora::Command2_Click() {}
void Velmora::Command3_Click() {}
void Velmora::Check2_Click() {}
void Velmora::Check3_Click() {}
void Velmora::Check4_Click() {}
void Velmora::Check5_Click() {}
void Velmora::Check6_Click() {}
void Velmora::Check7_Click() {}
void Velmora::Check8_Click() {}
void Velmora::Check9_Click() {}
void Velmora::Check10_Click() {}
void Velmora::Check11_Click() {}

}  // namespace velmora
