#include "window/velmora.h"

namespace velmora {

Velmora::Velmora(QWidget* parent) : QMainWindow(parent) { setWindowTitle(QStringLiteral("Velmora")); }

Velmora::~Velmora() = default;

}  // namespace velmora
