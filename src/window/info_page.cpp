// The information page: two short texts on magic squares and "complete" magic
// squares, with the pictures of a main and a broken diagonal. It changes no
// setting.
#include "window/velmora.h"

namespace velmora {

void Velmora::infoClicked() {
  hideMainPage(MainPageForm::SidePage);
  showInfoPage();
}

void Velmora::backToMainPageClicked() {
  hideInfoPage();
  showMainPage(MainPageForm::Return);
}

}  // namespace velmora
