// Helpers shared by the GUI test programs.
#pragma once

namespace velmora::test {

// Drops the offscreen platform's "This plugin does not support …" warnings
// and passes every other message on.
void installQuietMessageHandler();

}  // namespace velmora::test
