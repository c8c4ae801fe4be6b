/*
 * Drives the running game through its singletons for hero list tests, then finds nodes by walking
 * the live scene tree. Boot launches a harness and writes the profile straight into the managers'
 * data, StartMain puts up the main scene, and OpenList taps its way to the list, so the calls
 * belong in that order. Nothing found is cached: each lookup starts again from the running scene
 * and yields null when a step on the way is absent.
 */
#include "ui/lists/HeroListTest.h"

#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/lists/ScrollButtonLayer.h"
#include "ui/TopLayer.h"

#include <functional>

namespace {
// Visits children before their own descendants and never passes the root itself to the callback.
void Walk(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        visit(child);
        Walk(child, visit);
    }
}

// Depth first: a child is tested, then its whole subtree, before its next sibling. The root is not
// a candidate, and a null root gives null, which lets the lookups below be chained without checks.
engine::Node* FindUnder(engine::Node* root, const std::function<bool(engine::Node*)>& matches) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (matches(child)) return child;
        if (engine::Node* found = FindUnder(child, matches)) return found;
    }
    return nullptr;
}
}

void HeroListTest::Boot(const std::string& language) {
    harness_ = std::make_unique<GameHarness>(GameHarnessOptions{.language = language, .country = "US", .seed = 7});
    harness_->launch();
    GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
    profile->nGameCount = 3;       // no start hint
    profile->nGuideNum = 9;        // no pointer left
    GameHeroManager::getInstance()->pGameHeroData->nAtutoCoinGuide = 4;   // the pot tutorial is done
    SetCoins(0);
    SetPot(0, 200);
}

void HeroListTest::SetCoins(double coins) {
    MoneyManager::getInstance()->pMoneyData->nCoin = coins;
    // Before StartMain there is no main layer, so the balance is only stored; afterwards the top
    // bar is told to redraw it.
    if (harness_->runningScene() && main() && main()->pTopLayer) main()->pTopLayer->Update_Money();
}

void HeroListTest::OpenPairs(std::initializer_list<int> ids, bool withBalls) {
    for (int id : ids) {
        GameHeroManager::getInstance()->GetHeroItem(id)->bIsOpen = true;
        // Passing false locks the balls of these ids instead of leaving them as they were. Ids not
        // listed keep their state.
        GameBallManager::getInstance()->GetBallItem(id)->bIsOpen = withBalls;
    }
}

void HeroListTest::SetPot(double coins, double cap) {
    GameHeroData* heroes = GameHeroManager::getInstance()->pGameHeroData;
    heroes->nAutoCoin = coins;
    heroes->nMaxAutoCoin = cap;
}

void HeroListTest::StartMain() {
    engine::Director::getInstance()->replaceScene(Main::createScene());
    harness_->frame();
    ASSERT_NE(main(), nullptr);
    ASSERT_EQ(main()->getChildByTag(6), nullptr) << "a nudge opened: the scene is not quiet";
}

void HeroListTest::OpenList() {
    ASSERT_NE(main(), nullptr);
    TapNode(main()->pFriendBtn);
    // Waiting 0.3 s leaves a margin past the slide, so later taps meet nodes at rest.
    harness_->advance(0.3);   // the slide takes 0.25 s
    ASSERT_NE(Frame(), nullptr);
}

Main* HeroListTest::main() {
    engine::Scene* scene = harness_->runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<Main*>(child)) return layer;
    return nullptr;
}

engine::Node* HeroListTest::Frame() { return main() ? main()->getChildByTag(Main::kTagList) : nullptr; }

engine::ScrollView* HeroListTest::View() {
    return dynamic_cast<engine::ScrollView*>(
        FindUnder(Frame(), [](engine::Node* n) { return dynamic_cast<engine::ScrollView*>(n) != nullptr; }));
}

engine::Sprite* HeroListTest::BlockContent(int heroId) {
    engine::ScrollView* view = View();
    // Blocks are tagged by hero id plus 500, so hero 3 is the container's child 503, and its
    // content is that block's child 200.
    engine::Node* block = view ? view->getContainer()->getChildByTag(heroId + 500) : nullptr;
    return block ? dynamic_cast<engine::Sprite*>(block->getChildByTag(200)) : nullptr;
}

ScrollButtonLayer* HeroListTest::BlockButton(int heroId) {
    return dynamic_cast<ScrollButtonLayer*>(
        FindUnder(BlockContent(heroId), [](engine::Node* n) { return dynamic_cast<ScrollButtonLayer*>(n); }));
}

engine::Label* HeroListTest::LabelIn(engine::Node* root, const std::string& text) {
    return dynamic_cast<engine::Label*>(FindUnder(root, [&](engine::Node* n) {
        auto* label = dynamic_cast<engine::Label*>(n);
        return label && label->getString() == text;
    }));
}

bool HeroListTest::Shows(const engine::Node* node, const std::string& image) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return false;
    const std::string& path = sprite->getTexture()->getPath();
    // The slash keeps whole file names apart: "x/Gem.png" shows "Gem.png", while "x/BigGem.png"
    // does not.
    return path == image || path.ends_with("/" + image);
}

engine::Sprite* HeroListTest::SpriteIn(engine::Node* root, const std::string& image) {
    // The static cast holds because Shows accepts nothing but sprites, and a null result stays
    // null.
    return static_cast<engine::Sprite*>(FindUnder(root, [&](engine::Node* n) { return Shows(n, image); }));
}

int HeroListTest::CountSpritesIn(engine::Node* root, const std::string& image) {
    int count = 0;
    // Each match adds 1 and each miss 0. Visibility is not looked at, so hidden sprites count too.
    Walk(root, [&](engine::Node* n) { count += Shows(n, image); });
    return count;
}

void HeroListTest::TapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // The middle is taken in the node's own space, (50, 20) for a 100 by 40 node, then converted,
    // so scrolling and parent offsets are included.
    harness_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}
