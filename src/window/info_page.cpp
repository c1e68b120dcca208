// The information page: two short texts on magic squares and "complete" magic
// squares, with the pictures of a main and a broken diagonal. It changes no
// setting.
#include "window/velmora.h"

namespace velmora {

void Velmora::Command2_Click() {
  hideMainPage(MainPageForm::SidePage);
  showInfoPage();
}

void Velmora::Command3_Click() {
  hideInfoPage();
  showMainPage(MainPageForm::Return);
}

}  // namespace velmora
