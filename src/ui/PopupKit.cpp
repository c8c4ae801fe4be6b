/*
 * Assembles popup parts out of engine nodes. Sprites, labels and buttons come from factories that
 * may return null, get a bottom-left anchor, and are then placed by helpers that work out left
 * edges from content sizes, so the arithmetic holds only for that anchor. A popup starts with the
 * dimmer and its panel, its content is added to the panel, and the buttons go last into one menu.
 * The tags set on the dimmer, panel and dismiss buttons are what the two search functions later
 * use to find a popup again from its nodes.
 */
#include "ui/PopupKit.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "ui/GameHelper.h"

namespace PopupKit {

namespace {
const engine::Vec2 kCorner(0, 0);

// The middle image is listed twice, so the loop plays 1-2-3-2 and returns to 1 without a jump from
// 3; four frames at 0.15 s make a 0.6 s cycle.
engine::Sprite* MakeRunner(const std::string& prefix) {
    engine::Sprite* runner = MakeSprite(prefix + "1.png");
    if (runner) RunFrames(runner, {prefix + "1.png", prefix + "2.png", prefix + "3.png", prefix + "2.png"}, 0.15f);
    return runner;
}
}

std::string Text(const std::string& key, const std::string& english) {
    return OrvikCommon::getInstance()->GetStringFromKey(key, english);
}

void PlayButtonSound(float volume) { OrvikCommon::getInstance()->PlayEffect("btn.mp3", volume); }

// The box counts as one only when both sides are positive; a box with a zero side gives left and
// bottom alignment, though it is still handed on to the label.
engine::Label* MakeLabel(const std::string& text, float size, bool numberFont, const engine::Size& box) {
    OrvikCommon* common = OrvikCommon::getInstance();
    const bool boxed = box.width > 0 && box.height > 0;
    engine::Label* label = common->LabelSystemOrTTF(
        text, numberFont ? common->GetFontForNumber() : common->GetFont(), common->GetFontSize(size), box,
        boxed ? engine::TextHAlignment::CENTER : engine::TextHAlignment::LEFT,
        boxed ? engine::TextVAlignment::CENTER : engine::TextVAlignment::BOTTOM);
    if (label) label->setAnchorPoint(kCorner);
    return label;
}

engine::Sprite* MakeSprite(const std::string& file) {
    engine::Sprite* sprite = OrvikCommon::getInstance()->GetSprite(file);
    if (sprite) sprite->setAnchorPoint(kCorner);
    return sprite;
}

// Uses the unscaled content size, so a scaled child needs other arithmetic, as in PlaceSideBySide
// or AddBobbingBall. A null on either side is a no-op, which lets callers pass on a failed
// creation.
void CentreX(engine::Node* child, const engine::Node* in, float y) {
    if (!child || !in) return;
    child->setPosition(in->getContentSize().width / 2 - child->getContentSize().width / 2, y);
}

void Centre(engine::Node* child, const engine::Node* in) {
    if (!child || !in) return;
    child->setPosition(in->getContentSize().width / 2 - child->getContentSize().width / 2,
                       in->getContentSize().height / 2 - child->getContentSize().height / 2);
}

float RowStart(float width, const std::vector<float>& widths, float gap) {
    float total = 0;
    for (float w : widths) total += w;
    // Gaps lie only between items: widths 80, 80, 80 with gap 6 total 252, so a 300-wide node
    // starts the row at 24. The empty test keeps the unsigned size() - 1 from wrapping; an empty
    // row starts at the middle.
    if (!widths.empty()) total += gap * static_cast<float>(widths.size() - 1);
    return width / 2 - total / 2;
}

engine::MenuItemImage* MakeButton(const std::string& normal, const std::string& pressed, Callback callback,
                                  int tag) {
    engine::MenuItemImage* button = engine::MenuItemImage::create(normal, pressed, callback);
    if (!button) return nullptr;
    button->setAnchorPoint(kCorner);
    button->setTag(tag);
    return button;
}

// The caption becomes the button's child and is centred in the button's own coordinates, so this
// may run before the button has its position.
engine::Label* AddCaption(engine::MenuItemImage* button, const std::string& text, float size, bool black) {
    if (!button) return nullptr;
    engine::Label* caption = MakeLabel(text, size);
    if (!caption) return nullptr;
    if (black) caption->setTextColor({0, 0, 0, 255});
    Centre(caption, button);
    button->addChild(caption);
    return caption;
}

// Null items are dropped, so callers can list buttons whose creation failed. With the menu at (0,
// 0), an item's position reads as a position in the node itself.
void AddMenu(engine::Node* in, const std::vector<engine::MenuItemImage*>& items) {
    std::vector<engine::MenuItemImage*> made;
    for (engine::MenuItemImage* item : items)
        if (item) made.push_back(item);
    engine::Menu* menu = engine::Menu::createWithArray(made);
    if (!menu) return;
    menu->setAnchorPoint(kCorner);
    menu->setPosition(0, 0);
    in->addChild(menu);
}

engine::Sprite* AddDimmerPanel(engine::Node* parent, int panelZ) {
    // The old popup goes before the new images are loaded, so it is gone even when this returns
    // null.
    parent->removeChildByTag(kTagKitPopup);
    engine::Sprite* dimmer = MakeSprite("Black_blank.png");
    engine::Sprite* panel = MakeSprite("PopupBg.png");
    if (!dimmer || !panel) return nullptr;
    dimmer->setPosition(0, 0);
    parent->addChild(dimmer, kZPopup, kTagKitPopup);
    engine::blockTouchesUnder(dimmer);
    Centre(panel, dimmer);
    panel->setPositionY(panel->getPositionY() + 60);
    // The panel hangs under the dimmer, so removing the dimmer takes the whole popup with it.
    // Sharing the tag lets KitPopupAround climb from the panel to the dimmer.
    dimmer->addChild(panel, panelZ, kTagKitPopup);
    return panel;
}

void AddTitleAndMessage(engine::Sprite* panel, const std::string& text, float titleY) {
    if (engine::Label* title = MakeLabel(Text("notify", "notify"), 22)) {
        CentreX(title, panel, titleY);
        panel->addChild(title);
    }
    // Both sides of the box are positive, so MakeLabel centres the text in it; placed at y 62, the
    // box reaches up to 162.
    if (engine::Label* message = MakeLabel(text, 14, false, engine::Size(260, 100))) {
        message->setTextColor({0, 0, 0, 255});
        CentreX(message, panel, 62);
        panel->addChild(message);
    }
}

// One cycle lasts the number of files times secondsPerFrame, and a file may be listed more than
// once. The sprite is not checked here, so callers test it first.
void RunFrames(engine::Sprite* sprite, const std::vector<std::string>& files, float secondsPerFrame) {
    auto* animation = engine::Animation::create();
    for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(secondsPerFrame);
    if (auto* animate = engine::Animate::create(animation))
        sprite->runAction(engine::RepeatForever::create(animate));
}

void AddWithCancel(engine::Node* panel, engine::MenuItemImage* first, int cancelTag) {
    engine::MenuItemImage* cancel = MakeButton(
        "Pink_Btn.png", "Pink_Btn_t.png",
        [](engine::Ref* sender) { GameHelper::getInstance()->ClosePopup(sender); }, cancelTag);
    AddCaption(cancel, Text("cancel", "Cancel"), 15, true);
    const float firstWidth = first ? first->getContentSize().width : 0;
    const float cancelWidth = cancel ? cancel->getContentSize().width : 0;
    // The start is cut to a whole unit: a 301-wide panel with two 110-wide buttons gives 150.5 -
    // 112 = 38.5, cut to 38, and Cancel lands at 38 + 110 + 4 = 152. A missing button counts as
    // zero wide, but the gap of 4 stays.
    const float x = static_cast<float>(static_cast<int>(RowStart(panel->getContentSize().width,
                                                                 {firstWidth, cancelWidth}, 4)));
    if (first) first->setPosition(x, kButtonY);
    if (cancel) cancel->setPosition(x + firstWidth + 4, kButtonY);
    AddMenu(panel, {first, cancel});
}

// Scales must be set before the call, since widths are taken as drawn. With 320 across, gap 98 and
// two nodes 50 wide at scale 0.9, the pair takes 45 + 98 + 45 = 188, so left starts at 66 and
// right at 209. The gap still counts when one node is missing.
void PlaceSideBySide(const engine::Node* in, engine::Node* left, engine::Node* right, float gap, float leftY,
                     float rightY, bool wholeStart) {
    if (!in) return;
    const float leftWidth = left ? left->getContentSize().width * left->getScaleX() : 0;
    const float rightWidth = right ? right->getContentSize().width * right->getScaleX() : 0;
    float x = in->getContentSize().width / 2 - (gap + leftWidth + rightWidth) / 2;
    if (wholeStart) x = static_cast<float>(static_cast<int>(x));
    if (left) left->setPosition(x, leftY);
    if (right) right->setPosition(x + leftWidth + gap, rightY);
}

void AddSideBySide(engine::Node* in, engine::Node* left, engine::Node* right, float gap, float leftY, float rightY,
                   int z, bool wholeStart) {
    if (!in) return;
    PlaceSideBySide(in, left, right, gap, leftY, rightY, wholeStart);
    if (left) in->addChild(left, z);
    if (right) in->addChild(right, z);
}

// Shows both runners or neither. The second is mirrored by the flip flag and not by a negative
// scale, which PlaceSideBySide would read as a negative width.
void AddPair(engine::Node* panel, int heroId, float gap, float y) {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    engine::Sprite* a = MakeRunner(heroes->GetImageHeroA(heroId));
    engine::Sprite* b = MakeRunner(heroes->GetImageHeroB(heroId));
    if (!a || !b) return;
    b->setFlippedX(true);
    constexpr float kScale = 0.9f;
    a->setScale(kScale);
    b->setScale(kScale);
    AddSideBySide(panel, a, b, gap, y, y, 1000, true);
}

void AddBobbingBall(engine::Node* panel) {
    GameBallManager* balls = GameBallManager::getInstance();
    const int stage = GameStageManager::getInstance()->GetSelectedStageId();
    engine::Sprite* ball = MakeSprite(balls->GetImageBall(balls->GetBestSelectBallId(stage)));
    if (!ball) return;
    constexpr float kScale = 0.9f;
    ball->setScale(kScale);
    // CentreX would use the full width, so the drawn width is halved here instead.
    const float x = panel->getContentSize().width / 2 - ball->getContentSize().width * kScale / 2;
    ball->setPosition(x, 79);
    // The two moves are relative and cancel out, so the ball swings between y 79 and 84 over two
    // seconds without drifting. The shadow is a separate child of the panel and stays still.
    ball->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseOut::create(engine::MoveBy::create(1.0f, {0, 5}), 1.0f),
                                 engine::EaseOut::create(engine::MoveBy::create(1.0f, {0, -5}), 1.0f))));
    panel->addChild(ball, 1000);
    if (engine::Sprite* shadow = MakeSprite("Ball_Shadow.png")) {
        shadow->setPosition(x, 69);
        panel->addChild(shadow, 1);
    }
}

// Searches depth first and returns the first match in child order. The node passed in is not
// tested itself and must not be null.
engine::Node* FindPausedDismiss(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == kTagDismissPaused) return child;
        if (engine::Node* found = FindPausedDismiss(child)) return found;
    }
    return nullptr;
}

// the panel and the dimmer around it both carry the tag: the outermost of the run is the dimmer
engine::Node* KitPopupAround(engine::Node* node) {
    engine::Node* dimmer = nullptr;
    // From a button the climb passes the menu, meets the panel, then the dimmer, and stops at the
    // first untagged node after them. Without that stop, another kit popup further out would be
    // returned instead. A null start gives null.
    for (engine::Node* at = node; at; at = at->getParent()) {
        if (at->getTag() == kTagKitPopup) dimmer = at;
        else if (dimmer) break;
    }
    return dimmer;
}

} // namespace PopupKit
