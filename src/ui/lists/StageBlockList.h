// StageBlockList — what the ball and stage lists share: one block per stage in the frame's
// scrolling list, stage 1 on top, and the stage's name and picture that both kinds of block show.
//
// Every node made here has the anchor (0, 0).
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Layer;
class Node;
class Sprite;
}
class StageItem;

namespace StageBlockList {

using FillBlock = std::function<void(engine::Sprite* block, StageItem* stage)>;

// the frame's list rebuilt: a block of the image for each stage, tag stage id + tagBase, filled by
// fill, in a container shown from its top. The container; null without a frame
engine::Layer*          Build(engine::Sprite* frame, const std::string& blockImage, int tagBase,
                              const FillBlock& fill);

// the block of a stage in the container; null when there is none
engine::Sprite*         BlockOf(engine::Node* container, int tagBase, int stageId);

// the stage's pieces in a block: its localised name, white with a faint white shadow; its picture,
// darkened with the days left on it while the stage is locked
void                    AddName(engine::Node* in, const StageItem* stage, const engine::Vec2& at);
engine::Sprite*         AddPicture(engine::Node* in, const StageItem* stage, const engine::Vec2& at, float scale);

// the days until a stage opens by itself (never below 0)
int                     DaysLeft(const StageItem* stage);

} // namespace StageBlockList
