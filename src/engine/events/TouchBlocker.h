// TouchBlocker — makes a node modal for touches: while it is shown it claims every touch on the
// screen, so nothing drawn under it gets one. What is drawn over it (its own buttons) still comes first.
#pragma once

namespace engine {

class Node;

// the claim ends with the node: its listener goes when the node is cleaned up
void            blockTouchesUnder(Node* node);

} // namespace engine
