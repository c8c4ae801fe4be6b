// GameField — small helpers the Game files share: the depth order, the runners' drift and the
// frame animations.
#pragma once

#include <initializer_list>

#include <string>

namespace engine {
class Action;
class Node;
}

// the field's depth order: lower on the field is nearer the viewer
constexpr int       FieldDepth(float y) { return 1000 - static_cast<int>(y); }
// a runner's sideways drift (action tag 131); a new drift replaces the previous one
void                StartDrift(engine::Node* runner, float dx, float seconds);
// frames prefix 1, 2, 3, 2 at 0.15 s each, forever; null when the frames are missing
engine::Action*     MakeRunningAnimation(const std::string& prefix);
// frames given, at the given pace, forever (once when `forever` is false)
engine::Action*     MakeFrameAnimation(std::initializer_list<const char*> files, float secondsPerFrame,
                                       bool forever);
