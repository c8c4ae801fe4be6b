// TopLayer: the corner menus, the three value bars and their buttons.
#include "ui/TopLayer.h"

#include "common/OrvikCommon.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/PopupKit.h"

namespace {
// Gap kept between the corner buttons and from them to the screen's edges.
constexpr float kMargin = 3;
// Distance of the first bar from the left edge, and of every bar's top from the top edge.
constexpr float kBarMargin = 4.5f;
constexpr engine::Color4B kBarTextColor = {60, 60, 61, 255};

// The callback holds the bare layer pointer and does not retain it; the buttons using it sit in
// menus that are the layer's own children.
PopupKit::Callback Call(TopLayer* layer, void (TopLayer::*method)(engine::Ref*)) {
    return [layer, method](engine::Ref* sender) { (layer->*method)(sender); };
}

using PopupKit::PlayButtonSound;

// A missing node counts as size 0, so the layout sums below still work when an image could not be
// made.
float WidthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0; }
float HeightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0; }

// Null items are dropped, so a button that could not be made costs only itself. The menu starts
// hidden and disabled, and stays so until Show_TopMenu picks it.
engine::Menu* MakeCornerMenu(const std::vector<engine::MenuItemImage*>& items) {
    std::vector<engine::MenuItemImage*> made;
    for (engine::MenuItemImage* item : items)
        if (item) made.push_back(item);
    engine::Menu* menu = engine::Menu::createWithArray(made);
    if (!menu) return nullptr;
    // With anchor and position at 0, the items can use positions worked out from the visible size
    // as they stand.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    menu->setVisible(false);
    menu->setEnabled(false);
    return menu;
}

// the label's centre on its area's centre, half way up the bar; a text wider than the area is scaled down
// about that centre, so a long value never runs into the icon or the next bar
void SetBarText(engine::Label* label, const engine::Node* bar, const std::string& text, TopLayer::TextArea area) {
    if (!label || !bar) return;
    // The text must be set before the size is read, because scale and position both follow from
    // the new text's size.
    label->setString(text);
    const engine::Size size = label->getContentSize();
    // A text 90 wide in kCoinArea (centre 72, width 72) gets scale 0.8 and x = 72 - 90 * 0.8 / 2 =
    // 36. The division runs only for a text wider than the area, so an empty text keeps scale 1.
    const float scale = size.width > area.width ? area.width / size.width : 1.0f;
    label->setScale(scale);
    label->setPosition(area.centreX - size.width * scale / 2,
                       bar->getContentSize().height / 2 - size.height * scale / 2);
}

engine::Sprite* AddBar(engine::Node* layer, const std::string& file, float x) {
    engine::Sprite* bar = PopupKit::MakeSprite(file);
    if (!bar) return nullptr;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // With a visible height of 800 and a bar 30 high, y is 765.5, which leaves 4.5 above the bar.
    bar->setPosition(x, visibleHeight - kBarMargin - bar->getContentSize().height);
    layer->addChild(bar);
    return bar;
}

// The label starts empty and unplaced; SetBarText gives it text, scale and position. A null bar
// gives a null label, which SetBarText skips.
engine::Label* AddBarLabel(engine::Sprite* bar, float size) {
    if (!bar) return nullptr;
    engine::Label* label = PopupKit::MakeLabel("", size, true);
    if (!label) return nullptr;
    label->setTextColor(kBarTextColor);
    bar->addChild(label, 1);
    return label;
}
}

TopLayer* TopLayer::create() {
    auto* layer = new TopLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TopLayer::init() {
    if (!engine::Layer::init()) return false;
    Make_TopMenu_Box();
    Make_Money_Box();
    // Scheduled last, so the first beat finds the menus and bars already built.
    schedule([this](float elapsed) { controll_time(elapsed); }, 1.0f, "controll_time");
    return true;
}

void TopLayer::Make_TopMenu_Box() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    using PopupKit::MakeButton;
    engine::MenuItemImage* setting = MakeButton("Setting.png", "Setting_t.png", Call(this, &TopLayer::TouchSetting));
    engine::MenuItemImage* share = MakeButton("Share_AOS.png", "Share_AOS_t.png", Call(this, &TopLayer::TouchShare));
    engine::MenuItemImage* rank = MakeButton("Rank_AOS.png", "Rank_AOS_t.png", Call(this, &TopLayer::TouchRank));
    engine::MenuItemImage* cloud = MakeButton("Cloud.png", "Cloud_t.png", Call(this, &TopLayer::TouchCloud));
    // The setting button's corner is the base for the others. On a 480 x 800 view with 50 x 50
    // buttons, setting is at (427, 747), share to its left at x 374, and rank and cloud below it
    // at y 694 and 641.
    const float sx = visible.width - WidthOf(setting) - kMargin;
    const float sy = visible.height - HeightOf(setting) - kMargin;
    if (setting) setting->setPosition(sx, sy);
    if (share) share->setPosition(sx - WidthOf(share) - kMargin, sy);
    const float ry = sy - HeightOf(rank) - kMargin;
    if (rank) rank->setPosition(sx, ry);
    if (cloud) cloud->setPosition(sx, ry - HeightOf(cloud) - kMargin);
    pMainMenu = MakeCornerMenu({setting, share, rank, cloud});
    if (pMainMenu) addChild(pMainMenu, 0);

    engine::MenuItemImage* pause = MakeButton("Pause.png", "Pause_t.png", Call(this, &TopLayer::TouchPause));
    if (pause)
        pause->setPosition(visible.width - WidthOf(pause) - kMargin, visible.height - HeightOf(pause) - kMargin);
    // Pause takes the same corner as setting, so the two menus must not be shown together.
    pGameMenu = MakeCornerMenu({pause});
    if (pGameMenu) addChild(pGameMenu, 0);
}

void TopLayer::Make_Money_Box() {
    pGoldBar = AddBar(this, "GoldBar.png", kBarMargin);
    // Each bar starts 1 unit after the one before, so the bars must be made from left to right. A
    // gold bar 110 wide puts this one at 4.5 + 110 + 1 = 115.5.
    pJewelBar = AddBar(this, "JewelBar.png", kBarMargin + WidthOf(pGoldBar) + 1);
    pDayBar = AddBar(this, "DayBar.png", (pJewelBar ? pJewelBar->getPositionX() : 0) + WidthOf(pJewelBar) + 1);
    pCoinLabel = AddBarLabel(pGoldBar, 17);
    pGemLabel = AddBarLabel(pJewelBar, 17);
    pDayLabel = AddBarLabel(pDayBar, 15);
    Update_Money();
}

// Visibility and enabling change together, so the hidden menu is also disabled. Exactly one of the
// two is on after a call.
void TopLayer::Show_TopMenu(bool main) {
    if (pMainMenu) {
        pMainMenu->setVisible(main);
        pMainMenu->setEnabled(main);
    }
    if (pGameMenu) {
        pGameMenu->setVisible(!main);
        pGameMenu->setEnabled(!main);
    }
}

void TopLayer::Update_Money() {
    // The coin label stands for the bars being built; the other two labels are checked one by one
    // in SetBarText.
    if (!pCoinLabel) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    // Without wallet data both amounts show as 0.
    const MoneyData* money = MoneyManager::getInstance()->pMoneyData;
    SetBarText(pCoinLabel, pGoldBar, common->TransNumberPostfix(money ? money->nCoin : 0), kCoinArea);
    SetBarText(pGemLabel, pJewelBar, common->TransNumberPostfix(money ? money->nCash : 0), kGemArea);
    SetBarText(pDayLabel, pDayBar, MakeDayText(), kDayArea);
}

void TopLayer::TouchSetting(engine::Ref* /*sender*/) {
    PlayButtonSound();
    // The popup is given the bar's parent, not the bar itself.
    GameHelper::getInstance()->SettingPopup(getParent());
}

void TopLayer::TouchPause(engine::Ref* /*sender*/) {
    PlayButtonSound();
    GameHelper::getInstance()->PausePopup(getParent(), false);
}

void TopLayer::TouchRank(engine::Ref* /*sender*/) {
    // Checked before the sound, so a tap while a list popup is open does nothing at all.
    // TouchCloud keeps the same order.
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    GameHelper::getInstance()->GoogleGamePopup(getParent());
}

void TopLayer::TouchCloud(engine::Ref* /*sender*/) {
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    GameHelper::getInstance()->CloudPopup(getParent());
}

// the plain share of the corner menu pays nothing, unlike the share nudge
void TopLayer::TouchShare(engine::Ref* /*sender*/) {
    PlayButtonSound();
    OrvikCommon* common = OrvikCommon::getInstance();
    common->ShareSNS(GameHelper::getInstance()->MakeShareText(), common->GetScreenShotImgPath());
}
