// GameHelper's endless background: two copies of one image scrolling left, always covering [0, 2w).
// The second copy rides on the first, w to its right, so one position moves both: their edges are
// the same number on every frame and no pixel between them is left undrawn.
#include "ui/GameHelper.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/PopupKit.h"

namespace {
constexpr int kTagBgSpeed = 1;      // callers change the pace through this speed action
}

void GameHelper::MakeBgMove(engine::Node* parent, const std::string& file, float seconds,
                            std::vector<engine::Sprite*>& sprites, Z_ORDER z) {
    if (!parent) return;
    engine::Sprite* first = PopupKit::MakeSprite(file);
    engine::Sprite* second = PopupKit::MakeSprite(file);
    if (!first || !second) return;
    const float w = first->getContentSize().width;
    first->setPosition(0, 0);
    second->setPosition(w, 0);
    parent->addChild(first, z);
    first->addChild(second, z);
    // the caller keeps both to remove them later; it releases them then
    first->retain();
    second->retain();
    sprites.push_back(first);
    sprites.push_back(second);

    // one width in `seconds`, then back: the pair has moved on by exactly one copy
    auto* loop = engine::Sequence::create(engine::MoveBy::create(seconds, {-w, 0}), engine::Place::create({0, 0}));
    auto* speed = engine::Speed::create(engine::RepeatForever::create(loop), 1.0f);
    speed->setTag(kTagBgSpeed);
    first->runAction(speed);
}

void GameHelper::MakeBgMove(engine::Node* parent, const std::string& file, float seconds, Z_ORDER z) {
    std::vector<engine::Sprite*> kept;
    MakeBgMove(parent, file, seconds, kept, z);
    for (engine::Sprite* sprite : kept) sprite->release();   // the parent alone keeps them
}
