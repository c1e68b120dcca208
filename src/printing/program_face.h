// The program's one face, for every control and for the numbers drawn on the
// client area (and so on paper).
#pragma once

#include <QString>

namespace velmora {

// Liberation Sans Narrow (Arial Narrow's metrics), found through fontconfig
// like any installed font: a scalable face, sharp on any screen and on
// paper, narrow enough that every caption fits the box it was laid out for.
// When it is missing, one line on standard error names its package.
QString programFaceFamily();

}  // namespace velmora
