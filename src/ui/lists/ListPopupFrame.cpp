/*
 * Builds the shell of a list popup in steps. Open hangs the frame one frame height below the
 * parent's origin, AddList puts the scrolling content inside, and SlideUp lifts the frame by that
 * same height so that it comes to rest at y 0. AddList also publishes the visible rectangle
 * through GameHelper, and the buttons in the list test their touches against it.
 */
#include "ui/lists/ListPopupFrame.h"

#include "engine/actions/Actions.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "ui/lists/ScrollLayer.h"

namespace ListPopupFrame {

namespace {
constexpr float kTitleY = 550;
constexpr float kTitleSize = 30;
constexpr float kSlideSeconds = 0.25f;
constexpr float kListY = 2;
constexpr float kBadgeX = 5;
}

engine::Sprite* Open(engine::Node* parent, const std::string& titleKey, const std::string& titleEnglish,
                     PopupKit::Callback close) {
    if (!parent) return nullptr;
    engine::Sprite* frame = PopupKit::MakeSprite("PopupMenu_Bg.png");
    if (!frame) return nullptr;
    const engine::Size size = frame->getContentSize();
    frame->setPosition(0, -size.height);
    parent->addChild(frame, PopupKit::kZPopup, kTagFrame);
    engine::blockTouchesUnder(frame);

    engine::MenuItemImage* closeButton =
        PopupKit::MakeButton("PopupMenu_X_Bt.png", "PopupMenu_X_Bt_t.png", std::move(close));
    if (closeButton) {
        const engine::Size own = closeButton->getContentSize();
        closeButton->setPosition(size.width - own.width - 1, size.height - own.height - 1);
        PopupKit::AddMenu(frame, {closeButton});
    }
    if (engine::Label* title = PopupKit::MakeLabel(PopupKit::Text(titleKey, titleEnglish), kTitleSize)) {
        PopupKit::CentreX(title, frame, kTitleY);
        frame->addChild(title);
    }
    return frame;
}

void SlideUp(engine::Sprite* frame) {
    if (!frame) return;
    // The move is relative and matches the start at minus one frame height, so it must run once
    // per Open: a second run would carry the frame a full height too far.
    frame->runAction(engine::MoveBy::create(kSlideSeconds, {0, frame->getContentSize().height}));
}

ScrollLayer* AddList(engine::Sprite* frame, engine::Node* container, const engine::Size& view,
                     const engine::Vec2& offset) {
    if (!frame || !container) return nullptr;
    // The old list leaves before the new one is added, so a frame holds one list at a time and the
    // tag stays unique.
    frame->removeChildByTag(kTagScroll);
    ScrollLayer* list = ScrollLayer::create();
    if (!list) return nullptr;
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    list->setTag(kTagScroll);
    if (!list->CreateScroll({0, kListY}, view, container, engine::ScrollView::Direction::VERTICAL, offset))
        return nullptr;
    // The rectangle is in the list's own space. List and frame both end at (0, 0), so it agrees
    // with touch locations once the slide is over: a view 536 high covers y 2 to 538.
    GameHelper::getInstance()->rectScroll = list->GetScrollArea();
    frame->addChild(list, kZScroll);
    return list;
}

void AddBadge(engine::Node* button) {
    if (!button) return;
    engine::Sprite* badge = PopupKit::MakeSprite("Noti_icon.png");
    if (!badge) return;
    badge->setPosition(kBadgeX, button->getContentSize().height / 2 - badge->getContentSize().height / 2);
    button->addChild(badge, 0, kTagBadge);
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f))));
}

} // namespace ListPopupFrame
