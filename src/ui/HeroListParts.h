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

// the icon (drawn at the scale given) and the label side by side, 1 apart, centred across `in`
inline void IconBesideLabel(const engine::Node* in, engine::Node* icon, float iconScale, engine::Node* label,
                            float iconY, float labelY) {
    if (!in || !icon || !label) return;
    const float iconWidth = icon->getContentSize().width * iconScale;
    const float x = in->getContentSize().width / 2 - (1 + iconWidth + label->getContentSize().width) / 2;
    icon->setPosition(x, iconY);
    label->setPosition(x + iconWidth + 1, labelY);
}

} // namespace HeroListParts
