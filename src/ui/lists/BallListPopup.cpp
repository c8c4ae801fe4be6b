// GameBallManager: the ball list popup. One block per stage with its best score and its six balls:
// open balls with the coins a pickup of them is worth, locked ones dark with the best score that
// opens them.
#include "state/GameBallManager.h"

#include "common/OrvikCommon.h"
#include "data/BallItem.h"
#include "data/GameBallData.h"
#include "data/StageItem.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "state/GameStageManager.h"
#include "state/RecordLists.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/StageBlockList.h"

#include <cmath>

namespace {

const engine::Color3B kGold{240, 209, 165};
const engine::Color3B kBlinkLow{245, 200, 174};
const engine::Color3B kLockedBall{20, 20, 20};
constexpr float kPictureScale = 0.9f;
constexpr float kCoinScale = 0.6f;
constexpr float kSlotsX = 140;
constexpr float kSlotY = 16;
constexpr float kSlotGap = 11;
constexpr int kBallsPerRow = 3;

engine::Label* GoldLabel(const std::string& text, float size) {
    engine::Label* label = PopupKit::MakeLabel(text, size, true);
    if (label) label->setColor(kGold);
    return label;
}

// under the picture; a best of 1 or more blinks between white and a warm tone
void AddBest(engine::Sprite* picture, const StageItem* stage) {
    const GameStageManager* stages = GameStageManager::getInstance();
    const double best = std::trunc(ScoreManager::getInstance()->GetBestScore(stages->GetStageScoreKey(stage->nStageId)));
    engine::Label* label = GoldLabel("BEST : " + OrvikCommon::getInstance()->DoubleToString(best), 20);
    if (!label) return;
    PopupKit::CentreX(label, picture, -label->getContentSize().height);
    picture->addChild(label, 1);
    if (best <= 0) return;
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0.5f, engine::Color3B{255, 255, 255}), engine::TintTo::create(0.5f, kBlinkLow))));
}

// below an open ball: a coin and what a pickup pays; below a locked one: the best score it needs
void AddBallCaption(engine::Sprite* image, const BallItem* ball) {
    const float width = image->getContentSize().width;
    if (!ball->bIsOpen) {
        image->setColor(kLockedBall);
        if (engine::Label* need = GoldLabel(std::to_string(ball->BALL_THRESHOLD), 14)) {
            const engine::Size own = need->getContentSize();
            need->setPosition(width / 2 - own.width / 2, -own.height - 2);
            image->addChild(need);
        }
        return;
    }
    engine::Label* pays = PopupKit::MakeLabel("+" + std::to_string(2 * ball->BALL_COIN), 13, true);
    engine::Sprite* coin = PopupKit::MakeSprite("coin.png");
    if (!pays || !coin) return;
    coin->setScale(kCoinScale);
    PopupKit::AddSideBySide(image, coin, pays, 0, -coin->getContentSize().height * kCoinScale - 2,
                            -pays->getContentSize().height, 0, false);
}

} // namespace

void GameBallManager::ShowBallListPopup(engine::Node* parent) {
    if (!parent) return;   // nothing to show it on: the main buttons must stay usable
    GameHelper::getInstance()->bListPopupOpen = true;
    pPopupParent = parent;
    pPopupBg = ListPopupFrame::Open(parent, "ball", "Ball", [this](engine::Ref* sender) { CloseBallListPopup(sender); });
    MakeBallList();
    ListPopupFrame::SlideUp(pPopupBg.get());
}

void GameBallManager::MakeBallList() {
    if (!pPopupBg) return;
    pListLayer = StageBlockList::Build(pPopupBg.get(), "Popup_2_BlankBG.png", kTagBallBlock,
                                       [this](engine::Sprite* block, StageItem* stage) { MakeBallBlock(block, stage); });
}

void GameBallManager::MakeBallBlock(engine::Sprite* block, StageItem* stage) {
    if (!block || !stage || !pGameBallData) return;
    block->removeChildByTag(kTagBallBlockBg);
    engine::Sprite* bg = PopupKit::MakeSprite("Popup_2_Bg.png");
    if (!bg) return;
    bg->setPosition(0, 0);
    block->addChild(bg, 0, kTagBallBlockBg);

    StageBlockList::AddName(bg, stage, {10, 185});
    if (engine::Sprite* picture = StageBlockList::AddPicture(bg, stage, {5, 50}, kPictureScale)) AddBest(picture, stage);
    if (engine::Label* heading = GoldLabel("BEST SCORE", 20)) {
        heading->setPosition(200, 175);
        bg->addChild(heading);
    }

    // two rows of three: a slot per ball, the top row's balls high in it, the bottom row's low
    float x = kSlotsX;
    int placed = 0;
    for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList)) {
        if (ball->BALL_STAGE != stage->nStageId) continue;
        engine::Sprite* slot = PopupKit::MakeSprite("Popup_2_blank.png");
        engine::Sprite* image = PopupKit::MakeSprite(GetImageBallForList(ball->nBallId));
        if (!slot || !image) continue;
        slot->setPosition(x, kSlotY);
        bg->addChild(slot);
        const float y = placed < kBallsPerRow ? 90 : 10;
        image->setPosition(slot->getContentSize().width / 2 - image->getContentSize().width / 2, y);
        slot->addChild(image);
        AddBallCaption(image, ball);
        ++placed;
        x = placed == kBallsPerRow ? kSlotsX : x + slot->getContentSize().width + kSlotGap;
    }
}

void GameBallManager::CloseBallListPopup(engine::Ref* /*sender*/) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    GameHelper::getInstance()->bListPopupOpen = false;
    const engine::RefPtr<engine::Node> parent = pPopupParent;
    pPopupParent.reset();
    pPopupBg.reset();
    pListLayer = nullptr;
    if (!parent) return;
    if (Main* main = dynamic_cast<Main*>(parent.get())) main->MakeMidGround();
    parent->removeChildByTag(ListPopupFrame::kTagFrame);
}
