// GameStageManager: the stage list popup. One block per stage with its picture, its four enemies,
// a box for each day up to its opening day, and a select, selected or buy button. A choice or a
// purchase rebuilds only the blocks of the stage left and the stage taken.
#include "state/GameStageManager.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/StageItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "state/AdManager.h"
#include "state/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"
#include "ui/lists/StageBlockList.h"

namespace {

const engine::Color3B kSand{240, 209, 160};
const engine::Color3B kLockedEnemy{30, 30, 30};
constexpr int kEnemyKinds = 4;
constexpr float kEnemyScale = 0.5f;
constexpr float kGemScale = 0.7f;
constexpr float kButtonY = 5;
constexpr int kZButton = 1000;
constexpr float kDaysX = 167;
constexpr int kDaysPerRow = 10;

engine::Label* SandLabel(const std::string& text, float size, bool numberFont) {
    engine::Label* label = PopupKit::MakeLabel(text, size, numberFont);
    if (label) label->setColor(kSand);
    return label;
}

// the four enemies in a row: running while the stage is open, shadows while it is locked
void AddEnemies(engine::Sprite* bg, const StageItem* stage) {
    const GameStageManager* stages = GameStageManager::getInstance();
    float x = 180;
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        const std::string prefix = stages->GetStageImgForEnemy(stage->nStageId, kind);
        engine::Sprite* enemy = PopupKit::MakeSprite(prefix + "1.png");
        if (!enemy) continue;
        enemy->setScale(kEnemyScale);
        enemy->setPosition(x, 71);
        bg->addChild(enemy, 1);
        if (stage->bIsOpen)
            PopupKit::RunFrames(enemy, {prefix + "1.png", prefix + "2.png", prefix + "3.png", prefix + "2.png"}, 0.15f);
        else
            enemy->setColor(kLockedEnemy);
        // the hell stage packs its row tight
        x += enemy->getContentSize().width / 2 + (stage->nStageId == 4 ? 0 : 10);
    }
}

// a box for each day up to the opening day, blue for the days played, ten to a row
void AddDayBoxes(engine::Sprite* bg, const StageItem* stage) {
    const int played = GameHelper::getInstance()->pGameHelperData->nDayCount;
    float x = kDaysX;
    float y = 35;
    for (int day = 1; day <= stage->STAGE_DAY; ++day) {
        engine::Sprite* box = PopupKit::MakeSprite(played >= day ? "Popup_3_block_blue.png" : "Popup_3_block_blank.png");
        if (!box) continue;
        box->setPosition(x, y);
        bg->addChild(box);
        const engine::Size size = box->getContentSize();
        if (day % kDaysPerRow != 0) {
            x += size.width + 1;
        } else {
            x = kDaysX;
            y -= size.height + 1;
        }
    }
}

// a button of the list, right in the block, firing only on a tap inside the visible list
ScrollButtonLayer* AddListButton(engine::Sprite* bg, const std::string& colour,
                                 void (GameStageManager::*callback)(engine::Ref*), int stageId) {
    const std::string normal = "Popup_3_" + colour + "Bt.png";
    const std::string pressed = "Popup_3_" + colour + "Bt_t.png";
    ScrollButtonLayer* button =
        ScrollButtonLayer::buttonWithFile(normal, pressed, pressed, GameStageManager::getInstance(), callback);
    if (!button) return nullptr;
    button->setAnchorPoint({0, 0});
    button->setTag(stageId);
    button->setPosition(bg->getContentSize().width - button->getContentSize().width - 2, kButtonY);
    bg->addChild(button, kZButton);
    return button;
}

void AddSelectedMark(engine::Sprite* bg) {
    engine::Sprite* mark = PopupKit::MakeSprite("Popup_3_SelectBt.png");
    if (!mark) return;
    mark->setPosition(bg->getContentSize().width - mark->getContentSize().width - 7, kButtonY);
    bg->addChild(mark, kZButton);
    if (engine::Label* caption = PopupKit::MakeLabel(PopupKit::Text("selected", "Selected"), 12)) {
        caption->setPosition(26, mark->getContentSize().height / 2 - caption->getContentSize().height / 2);
        mark->addChild(caption);
    }
}

void AddSelectButton(engine::Sprite* bg, const StageItem* stage) {
    ScrollButtonLayer* button = AddListButton(bg, "Blue", &GameStageManager::SelectStage, stage->nStageId);
    if (!button) return;
    if (engine::Label* caption = PopupKit::MakeLabel(PopupKit::Text("select", "Select"), 13)) {
        PopupKit::Centre(caption, button);
        button->addChild(caption);
    }
    if (stage->STAGE_NEW) ListPopupFrame::AddBadge(button);
}

// "Open Now" over the gems it costs today
void AddBuyButton(engine::Sprite* bg, const StageItem* stage) {
    ScrollButtonLayer* button = AddListButton(bg, "Orange", &GameStageManager::BuyStage, stage->nStageId);
    if (!button) return;
    const float width = button->getContentSize().width;
    if (engine::Label* caption = PopupKit::MakeLabel(PopupKit::Text("open_now", "Open Now"), 10)) {
        caption->setPosition(width / 2 - caption->getContentSize().width / 2, 23);
        button->addChild(caption);
    }
    const int price = GameStageManager::getInstance()->GetStagePrice(stage->nStageId);
    engine::Sprite* gem = PopupKit::MakeSprite("Gem.png");
    engine::Label* amount = PopupKit::MakeLabel(OrvikCommon::getInstance()->TransNumberPostfix(price), 12, true);
    if (!gem || !amount) return;
    gem->setScale(kGemScale);
    PopupKit::AddSideBySide(button, gem, amount, 1, 4, 4);
}

} // namespace

void GameStageManager::ShowStageListPopup(engine::Node* parent) {
    if (!parent) return;   // nothing to show it on: the main buttons must stay usable
    GameHelper::getInstance()->bListPopupOpen = true;
    AdManager* ads = AdManager::getInstance();
    if (!ads->InstallFarhollow()) ads->HideBannerAd(1);
    bStageChanged = false;
    pPopupParent = parent;
    pPopupBg = ListPopupFrame::Open(parent, "stage", "stage",
                                    [this](engine::Ref* sender) { CloseStageListPopup(sender); });
    MakeStageList();
    ListPopupFrame::SlideUp(pPopupBg.get());
}

void GameStageManager::MakeStageList() {
    if (!pPopupBg) return;
    pListLayer = StageBlockList::Build(pPopupBg.get(), "Popup_3_BlankBG.png", kTagStageBlock,
                                       [this](engine::Sprite* block, StageItem* stage) { MakeStageBlock(block, stage); });
}

void GameStageManager::MakeStageBlock(engine::Sprite* block, StageItem* stage) {
    if (!block || !stage) return;
    block->removeChildByTag(kTagStageBlockBg);
    const bool selected = stage->nStageId == GetSelectedStageId();
    engine::Sprite* bg = PopupKit::MakeSprite(selected ? "Popup_3_SelectBg.png" : "Popup_3_Bg.png");
    if (!bg) return;
    bg->setPosition(0, 0);
    block->addChild(bg, 0, kTagStageBlockBg);

    StageBlockList::AddName(bg, stage, {10, 121});
    StageBlockList::AddPicture(bg, stage, {4, 2}, 1);
    if (engine::Label* heading = SandLabel(PopupKit::Text("enemy", "ENEMY"), 13, false)) {
        heading->setPosition(169, 120);
        bg->addChild(heading);
    }
    AddEnemies(bg, stage);
    if (engine::Label* day = SandLabel("Day." + std::to_string(stage->STAGE_DAY), 13, true)) {
        day->setPosition(169, 53);
        bg->addChild(day);
    }
    AddDayBoxes(bg, stage);

    if (!stage->bIsOpen)
        AddBuyButton(bg, stage);
    else if (selected)
        AddSelectedMark(bg);
    else
        AddSelectButton(bg, stage);
}

void GameStageManager::UpdateStageBlock() {
    if (!pPopupBg || !pPopupBg->isRunning() || !pListLayer) return;   // no list on the scene
    for (StageItem* stage : Items<StageItem>(GetStageList())) {
        const int id = stage->nStageId;
        if (id == nPrevSelectStageId || id == GetSelectedStageId())
            MakeStageBlock(StageBlockList::BlockOf(pListLayer, kTagStageBlock, id), stage);
    }
}

void GameStageManager::CloseStageListPopup(engine::Ref* /*sender*/) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    GameHelper::getInstance()->bListPopupOpen = false;
    AdManager* ads = AdManager::getInstance();
    if (!ads->InstallFarhollow()) ads->ShowBannerAd(1);
    const engine::RefPtr<engine::Node> parent = pPopupParent;
    pPopupParent.reset();
    pPopupBg.reset();
    pListLayer = nullptr;
    if (!parent) return;
    // the main scene switches to the new stage's background and ball before the list goes: the
    // list's purge then gives back the last stage's layers too, before the new ones are decoded
    Main* main = dynamic_cast<Main*>(parent.get());
    if (main && bStageChanged) {
        main->MakeBackGround();
        main->MakeMidGround();
    }
    parent->removeChildByTag(ListPopupFrame::kTagFrame);
}
