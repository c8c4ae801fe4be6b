// HeroListParts — what the hero list's pot area and its blocks share: their tags and the icon
// set beside a number, the pair centred together in a button.
#pragma once

#include "engine/base/Saturate.h"
#include "engine/scene/Node.h"

namespace HeroListParts {

// tags inside the popup background and the list
constexpr int   kTagArea = 180;             // the pot area
constexpr int   kTagBlockBg = 200;          // a block's content, rebuilt whole
constexpr int   kTagBlockBase = 500;        // a block is tagged with its hero id plus this
constexpr int   kZFront = 1000;             // characters, ball and buttons in a block; floating coins

// the pot area's bottom in the popup background (at the scene's origin once slid up)
constexpr float kAreaY = 450;

// a block's tag: a stored id can be any int, so the sum stops at the end of the range
constexpr int   BlockTag(int heroId) { return engine::saturatingAdd(heroId, kTagBlockBase); }

} // namespace HeroListParts
