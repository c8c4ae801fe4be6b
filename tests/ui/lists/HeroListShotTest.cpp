// The friends list drawn by the real headless game in each language, saved as a PNG for a look
// ($QUORVEL_SHOT_DIR when set): a fresh profile, and one with several pairs bought and the pot
// full. Every text on the list stays inside the button or picture that holds it.
#include "ui/lists/HeroListTest.h"

#include "support/PngFile.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "data/GameHeroData.h"
#include "state/GameHeroManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

engine::Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

class HeroListShotTest : public HeroListTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Boot(GetParam()); }

    // every label that sits in a button or picture fits in it (the frame's title sits on the frame)
    void ExpectTextsInside() {
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child); label && node != Frame()) {
                    EXPECT_TRUE(Inside(WorldBox(label), WorldBox(node))) << "\"" << label->getString() << "\"";
                }
                walk(child);
            }
        };
        walk(Frame());
    }

    void Shoot(const std::string& name) {
        h().advance(1.2);   // the slide done, a tick of the pot
        ExpectTextsInside();
        const std::string path = ShotPath(name + "_" + GetParam() + ".png");
        ASSERT_TRUE(h().screenshot(path));
        const std::optional<PngSize> size = ReadPngSize(path);
        ASSERT_TRUE(size.has_value());
        EXPECT_GT(size->width, 0);
    }
};

TEST_P(HeroListShotTest, AFreshProfile) {
    StartMain();
    OpenList();
    Shoot("hero_list_fresh");
}

TEST_P(HeroListShotTest, PricesOfTenThousandAndMoreAffordable) {
    StartMain();
    SetCoins(60000);   // up to pair 13 (50,000): badges beside five-digit prices
    OpenList();
    Shoot("hero_list_rich");
}

TEST_P(HeroListShotTest, ThePotTutorialsFirstTip) {
    StartMain();
    GameHeroManager::getInstance()->pGameHeroData->nAtutoCoinGuide = 0;
    OpenList();
    Shoot("hero_list_pot_tip");
}

TEST_P(HeroListShotTest, SeveralPairsBoughtAndThePotFull) {
    OpenPairs({2, 3, 4}, true);
    OpenPairs({5, 6}, false);
    GameHeroManager::getInstance()->SetSelectHeroId(4);
    SetPot(200, 200);
    StartMain();
    SetCoins(5000);   // pairs 7 (3000) and 8 (5000) affordable
    OpenList();
    Shoot("hero_list_bought");
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroListShotTest, ::testing::Values("en", "ko"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
