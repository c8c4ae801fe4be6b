// Main: the scrolling stage background with the title, and the mid-ground with the pair, the ball,
// the shield and the Start and shield buttons.
#include "ui/front/Main.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "ui/PopupKit.h"

namespace {
constexpr float kBgBaseSeconds = 4.0f;
constexpr float kPairGap = 78;

// Moves by dy in one second and back by the same amount in the next, so the node returns to its
// starting height and does not drift however long it runs.
engine::ActionInterval* BobForever(float dy, bool eased) {
    auto step = [eased](float by) -> engine::FiniteTimeAction* {
        engine::ActionInterval* move = engine::MoveBy::create(1.0f, {0, by});
        // The cast brings both branches to the base pointer that the lambda returns.
        return eased ? static_cast<engine::FiniteTimeAction*>(engine::EaseOut::create(move, 2.0f)) : move;
    };
    return engine::RepeatForever::create(engine::Sequence::create(step(dy), step(-dy)));
}

engine::Sprite* MakeRunner(const std::string& file) {
    engine::Sprite* runner = PopupKit::MakeSprite(file + "1.png");
    // Frame 2 appears twice so that the run passes through it on the way back to frame 1 instead
    // of jumping from 3. The four steps take 0.6 seconds.
    PopupKit::RunFrames(runner, {file + "1.png", file + "2.png", file + "3.png", file + "2.png"}, 0.15f);
    return runner;
}
}

// Can be called again at any time: the old overlay and sprites go first, and the selected stage is
// read anew. The title is a child of the overlay and goes with it.
void Main::MakeBackGround() {
    removeChildByTag(kTagOverlay);
    for (engine::Sprite* sprite : arBgSprites) {
        // The layer's own reference keeps the sprite alive through the removal, so release comes
        // second.
        sprite->removeFromParent();
        sprite->release();
    }
    // Without this the released pointers would stay in the list and be released again by the
    // destructor or the next rebuild.
    arBgSprites.clear();
    GameStageManager* stages = GameStageManager::getInstance();
    // Whatever is put into arBgSprites must carry a reference for this layer, since the list is
    // later released sprite by sprite.
    stages->MakeStageBgMove(this, arBgSprites, stages->GetSelectedStageId(), kBgBaseSeconds);

    engine::Sprite* overlay = PopupKit::MakeSprite("Intro_Bg_add.png");
    overlay->setPosition(0, 0);
    addChild(overlay, 1, kTagOverlay);

    OrvikCommon* common = OrvikCommon::getInstance();
    const bool korean = common->GetLanguage() == "ko" || common->GetLanguageDetail() == "ko-KR";
    engine::Sprite* title = PopupKit::MakeSprite(korean ? "Quorvel_title_kr.png" : "Quorvel_title_en.png");
    PopupKit::CentreX(title, overlay, 410);
    overlay->addChild(title, 1);
    title->runAction(BobForever(-5, false));
}

// Rebuilds the whole panel from the selected pair, the selected ball and the shield flag.
// Everything hangs under the tagged panel, so removing it clears the lot, and the two member
// pointers into it are reset at the same time.
void Main::MakeMidGround() {
    removeChildByTag(kTagMidGround);
    pBall = nullptr;
    pBallShadow = nullptr;
    GameBallManager* balls = GameBallManager::getInstance();
    const bool shield = balls->pGameBallData && balls->pGameBallData->bBallShield;
    // Base height for the ball, with the pair 10 lower. Without a shield the ball stands at 115
    // and the pair at 105, above the shield button at 69; with the shield that button is left out
    // and they come down to 89 and 79.
    const float line = shield ? 89 : 115;

    engine::Sprite* panel = PopupKit::MakeSprite("Intro_Mid_Bg.png");
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    panel->setPosition(visibleWidth / 2 - panel->getContentSize().width / 2, 198);
    addChild(panel, 1, kTagMidGround);
    const float width = panel->getContentSize().width;

    GameHeroManager* heroes = GameHeroManager::getInstance();
    const int hero = heroes->GetSelectedHeroId();
    engine::Sprite* a = MakeRunner(heroes->GetImageHeroA(hero));
    engine::Sprite* b = MakeRunner(heroes->GetImageHeroB(hero));
    // Mirrored, so the second runner faces the opposite way to its own image.
    b->setFlippedX(true);
    PopupKit::AddSideBySide(panel, a, b, kPairGap, line - 10, line - 10, 1000, true);

    pBall = PopupKit::MakeSprite(balls->GetImageBall(balls->GetSelectedBallId()));
    PopupKit::CentreX(pBall, panel, line);
    panel->addChild(pBall, 1000);
    pBall->runAction(BobForever(5, true));
    if (shield) {
        // A child of the ball, so it follows the ball's bobbing without a move of its own.
        engine::Sprite* cover = PopupKit::MakeSprite("shield1.png");
        PopupKit::Centre(cover, pBall);
        pBall->addChild(cover, 0);
        PopupKit::RunFrames(cover, {"shield1.png", "shield2.png", "shield3.png"}, 0.15f);
        // Runs beside the frame animation: 0.3 seconds of waiting, then 0.3 out and 0.3 in, while
        // the ball underneath stays visible.
        cover->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(0.3f), engine::FadeOut::create(0.3f), engine::FadeIn::create(0.3f))));
    }
    pBallShadow = PopupKit::MakeSprite("Ball_Shadow.png");
    pBallShadow->setPosition(width / 2 - pBall->getContentSize().width / 2, line - 10);
    // Added to the panel rather than to the ball, so the shadow stays on the ground while the ball
    // bobs. Its z-order of 1 keeps it behind the ball at 1000.
    panel->addChild(pBallShadow, 1);

    auto call = [this](void (Main::*method)(engine::Ref*)) {
        return [this, method](engine::Ref* sender) { (this->*method)(sender); };
    };
    engine::MenuItemImage* start =
        PopupKit::MakeButton("Intro_Mid_Start_Bt.png", "Intro_Mid_Start_Bt_t.png", call(&Main::PlayGame));
    PopupKit::CentreX(start, panel, 14);
    std::vector<engine::MenuItemImage*> items = {start};
    if (!shield) {
        engine::MenuItemImage* buy =
            PopupKit::MakeButton("Intro_Mid_SheildBt.png", "Intro_Mid_SheildBt_t.png", call(&Main::BuyShieldCheck));
        PopupKit::CentreX(buy, panel, 69);
        const engine::Size size = buy->getContentSize();
        OrvikCommon* common = OrvikCommon::getInstance();
        if (engine::Label* caption = PopupKit::MakeLabel(common->GetStringFromKey("shield_desc", "Shield"), 13)) {
            caption->setTextColor({240, 209, 165, 255});
            caption->enableGlow({0, 0, 0, 1});
            // Centres the caption on x 46, in the left part of the button; the gem and price are
            // centred on 111.
            caption->setPosition(46 - caption->getContentSize().width / 2,
                                 size.height / 2 - caption->getContentSize().height / 2);
            buy->addChild(caption, 1);
        }
        engine::Sprite* gem = PopupKit::MakeSprite("Gem.png");
        engine::Label* price = PopupKit::MakeLabel(common->IntToString(kShieldPrice), 16, true);
        const float gemWidth = gem->getContentSize().width;
        const float gemY = size.height / 2 - gem->getContentSize().height / 2;
        // The gem and price are centred as one group. A gem 20 wide and a price 24 wide take 44,
        // so the gem starts at 111 - 22 = 89 and the price at 109. Without a price label the gem
        // is centred alone.
        const float gemX = static_cast<float>(
            static_cast<int>(111 - (gemWidth + (price ? price->getContentSize().width : 0)) / 2));
        gem->setPosition(gemX, gemY);
        buy->addChild(gem);
        if (price) {
            price->setPosition(gemX + gemWidth, gemY);
            buy->addChild(price);
        }
        items.push_back(buy);
    }
    // Start and the shield button share one menu, which belongs to the panel and is replaced
    // together with it.
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    panel->addChild(menu, 1000);
}
