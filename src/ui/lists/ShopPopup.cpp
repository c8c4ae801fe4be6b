// The shop popup: the list frame over the main scene with the open-all rows while something is
// locked and the promoted game's row while it is not installed.
#include "state/MoneyManager.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "state/AdManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "ui/GameHelper.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const engine::Size kListView(394, 536);
constexpr int kRowGap = 4;
// Above the icon and the title of the row, which sit at 0 and 1.
constexpr int kRowButtonZ = 1000;
constexpr float kGemScale = 0.8f;
constexpr float kFrameSeconds = 0.2f;

// an open-all row: what differs between balls and pairs
struct OpenAllRow {
    const char* icon;
    const char* titleKey;
    const char* titleEnglish;
    const char* noteKey;
    // The number that WithCount puts into the title.
    int locked;
    int price;
    // Called on the MoneyManager singleton, with the tapped button as sender.
    void (MoneyManager::*buy)(engine::Ref*);
};

// the localised title carries one integer placeholder; the count takes its place (texts are
// data, so they never reach printf)
std::string WithCount(std::string text, int count) {
    // Only the first placeholder is replaced, and a text without one comes back unchanged. "Open
    // All Ball(%d)!" with 7 becomes "Open All Ball(7)!".
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

float MiddleY(const engine::Node* child, const engine::Node* in) {
    // The y of the child's lower edge, from unscaled sizes: a child 30 high in a row 80 high gets
    // 40 - 15 = 25. Neither pointer may be null.
    return in->getContentSize().height / 2 - child->getContentSize().height / 2;
}

// the button at the right end of a row, centred in height
ScrollButtonLayer* AddRowButton(engine::Sprite* row, const std::string& normal, const std::string& pressed,
                                void (MoneyManager::*callback)(engine::Ref*)) {
    ScrollButtonLayer* button =
        ScrollButtonLayer::buttonWithFile(normal, pressed, pressed, MoneyManager::getInstance(), callback);
    if (!button) return nullptr;
    button->setPosition(row->getContentSize().width - button->getContentSize().width - 3, MiddleY(button, row));
    row->addChild(button, kRowButtonZ);
    return button;
}

// Null only when the background is missing; any other missing piece is left out and the rest of
// the row still stands.
engine::Sprite* MakeOpenAllRow(const OpenAllRow& spec) {
    engine::Sprite* row = PopupKit::MakeSprite("Popup_4_Bg2.png");
    if (!row) return nullptr;
    engine::Sprite* icon = PopupKit::MakeSprite(spec.icon);
    float textX = 6;
    if (icon) {
        icon->setPosition(6, MiddleY(icon, row));
        row->addChild(icon);
        // With an icon 40 wide the title starts at 6 + 40 + 10 = 56; without one it moves up to
        // the left margin of 6.
        textX = icon->getPositionX() + icon->getContentSize().width + 10;
    }
    if (engine::Label* title =
            PopupKit::MakeLabel(WithCount(PopupKit::Text(spec.titleKey, spec.titleEnglish), spec.locked), 14)) {
        title->setTextColor({0, 0, 0, 255});
        title->setPosition(textX, MiddleY(title, row));
        row->addChild(title, 1);
    }
    ScrollButtonLayer* button = AddRowButton(row, "Popup_4_JajuBt.png", "Popup_4_JajuBt_t.png", spec.buy);
    if (!button) return row;
    // the gem and the price centred together, above the note
    engine::Sprite* gem = PopupKit::MakeSprite("Gem.png");
    engine::Label* price =
        PopupKit::MakeLabel(OrvikCommon::getInstance()->TransNumberPostfix(spec.price), 13, true);
    const float height = button->getContentSize().height;
    if (gem) gem->setScale(kGemScale);
    // Content sizes ignore the scale, so the gem's height is multiplied by kGemScale by hand. With
    // a button 40 high and a gem 20 high its y is 20 - 8 + 9 = 21; the 9 makes room for the note
    // below.
    PopupKit::AddSideBySide(button, gem, price, 2,
                            gem ? height / 2 - gem->getContentSize().height * kGemScale / 2 + 9 : 0,
                            price ? height / 2 - price->getContentSize().height / 2 + 9 : 0);
    if (engine::Label* note = PopupKit::MakeLabel(PopupKit::Text(spec.noteKey, spec.noteKey), 9)) {
        PopupKit::CentreX(note, button, 8);
        button->addChild(note);
    }
    return row;
}

// a character of the promoted game, walking through its frames
engine::Sprite* AddCharacter(engine::Sprite* row, const std::vector<std::string>& frames, float x, float lift) {
    // The list must not be empty, since front() needs an element.
    engine::Sprite* character = PopupKit::MakeSprite(frames.front());
    if (!character) return nullptr;
    character->setPosition(x, MiddleY(character, row) + lift);
    row->addChild(character, 0);
    PopupKit::RunFrames(character, frames, kFrameSeconds);
    return character;
}

float RightOf(const engine::Node* node, float fallback, float gap) {
    // The fallback is a finished x and gets no gap added. A node at 6 that is 60 wide, with a gap
    // of 10, gives 76.
    return node ? node->getPositionX() + node->getContentSize().width + gap : fallback;
}

engine::Sprite* MakePromotionRow() {
    engine::Sprite* row = PopupKit::MakeSprite("Popup_4_Bg.png");
    if (!row) return nullptr;
    engine::Sprite* icon = PopupKit::MakeSprite("farhollow103.png");
    if (icon) {
        icon->setPosition(6, MiddleY(icon, row));
        row->addChild(icon);
    }
    // Each figure is placed from the one before it. When one is missing, the next takes its fixed
    // x (6, 80 or 119), so a lost image does not pull the rest of the row to the left edge.
    engine::Sprite* woman =
        AddCharacter(row, {"farhollow_woman1.png", "farhollow_woman2.png"}, RightOf(icon, 6, 10), 0);
    engine::Sprite* man = AddCharacter(row, {"farhollow_man1.png", "farhollow_man2.png"}, RightOf(woman, 80, 3), 5);
    AddCharacter(row, {"farhollow_undead1.png", "farhollow_undead2.png", "farhollow_undead3.png"},
                 RightOf(man, 119, 50), 0);
    if (ScrollButtonLayer* play =
            AddRowButton(row, "Popup_1_OrangeBt.png", "Popup_1_OrangeBt_t.png", &MoneyManager::GoFarhollow)) {
        if (engine::Label* caption = PopupKit::MakeLabel("PLAY", 15)) {
            PopupKit::Centre(caption, play);
            play->addChild(caption);
        }
    }
    return row;
}

} // namespace

void MoneyManager::ShowShopListPopup(engine::Node* parent) {
    GameHelper* helper = GameHelper::getInstance();
    helper->bListPopupOpen = true;
    if (!parent) return;
    if (helper->pGameHelperData && helper->pGameHelperData->bIdFix)
        helper->MakeUserId();
    else
        helper->GetUserIdFromOS();
    AdManager* ads = AdManager::getInstance();
    // RemoveShopPopup shows the banner again under the same condition.
    if (!ads->InstallFarhollow()) ads->HideBannerAd(1);

    // A frame still hanging on this parent goes first, so two never lie on top of each other.
    parent->removeChildByTag(ListPopupFrame::kTagFrame);
    pShopParent = parent;
    pShopBg = ListPopupFrame::Open(parent, "shop", "Shop",
                                   [](engine::Ref* sender) { MoneyManager::getInstance()->CloseShopListPopup(sender); });
    if (!pShopBg) {
        // Undoes the hidden banner and the popup flag. Without a frame LiveShopParent gives null,
        // so the removal ends in its early branch.
        RemoveShopPopup();
        return;
    }
    // The list is filled before the slide starts, so the frame comes up complete.
    MakeShopList();
    ListPopupFrame::SlideUp(pShopBg.get());
}

engine::Node* MoneyManager::LiveShopParent() const {
    // pShopParent is only compared here, not dereferenced, so a stale pointer does no harm. The
    // frame can be asked because pShopBg holds it; once it is detached or hangs elsewhere, the
    // answer is null.
    return pShopBg && pShopBg->getParent() == pShopParent ? pShopParent : nullptr;
}

void MoneyManager::MakeShopList() {
    // Without a shop on its parent there is nothing to rebuild. With one, a further call replaces
    // the old list, because AddList removes it.
    if (!LiveShopParent()) return;
    GameBallManager* balls = GameBallManager::getInstance();
    GameHeroManager* heroes = GameHeroManager::getInstance();

    // The order here is from bottom to top: balls, heroes, then the promotion.
    std::vector<engine::Sprite*> rows;
    if (!balls->IsOpenBallAll())
        rows.push_back(MakeOpenAllRow({"Popup_4_Ballsicon.png", "openall_ball", "Open All Ball(%d)!",
                                       "openall_ball_sub", balls->GetUnlockBallNum(),
                                       balls->GetUnlockAllBallPrice(), &MoneyManager::BuyAllBall}));
    if (!heroes->IsOpenHeroAll())
        rows.push_back(MakeOpenAllRow({"Popup_4_Mansicon.png", "openall_hero", "Open All Hero(%d)!",
                                       "openall_hero_sub", heroes->GetUnlockHeroNum(),
                                       heroes->GetUnlockAllHeroPrice(), &MoneyManager::BuyAllHero}));
    if (!AdManager::getInstance()->InstallFarhollow()) rows.push_back(MakePromotionRow());
    // A row whose background is missing is null, and the loop below reads every entry.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());

    // the first row at the bottom, each next one above it
    pShopList = engine::Layer::create();
    pShopList->setPosition(0, 0);
    const float bgWidth = pShopBg->getContentSize().width;
    int y = 0;
    float rowWidth = 0;
    for (engine::Sprite* row : rows) {
        const engine::Size size = row->getContentSize();
        row->setPosition(bgWidth / 2 - size.width / 2, static_cast<float>(y));
        pShopList->addChild(row, 0);
        // Two rows 80 high start at 0 and 84 and give a total of 168: the gap is counted after the
        // top row too. The cast drops fractions, so rows start on whole points.
        y += static_cast<int>(size.height) + kRowGap;
        rowWidth = std::max(rowWidth, size.width);
    }
    const float height = static_cast<float>(y);
    pShopList->setContentSize({rowWidth, height});
    // The offset brings the top of the content to the top of the view. A height of 168 gives 536 -
    // 168 = 368, which lifts a short list; a height of 700 gives -164, which hides the lower part
    // until it is scrolled.
    ListPopupFrame::AddList(pShopBg.get(), pShopList.get(), kListView, {0, kListView.height - height});
}

void MoneyManager::CloseShopListPopup(engine::Ref* /*sender*/) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    RemoveShopPopup();
}

void MoneyManager::RemoveShopPopup() {
    AdManager* ads = AdManager::getInstance();
    if (!ads->InstallFarhollow()) ads->ShowBannerAd(1);
    GameHelper* helper = GameHelper::getInstance();
    // never a scene that is gone; the nodes let go before they leave, so the purge frees their images
    engine::Node* parent = LiveShopParent();
    // LiveShopParent has to be asked before the members are cleared, as it reads them. The raw
    // pointer stays good after the reset because a live parent still holds the frame as its child,
    // and it is used only in that case.
    engine::Sprite* frame = pShopBg.get();
    pShopParent = nullptr;
    pShopBg.reset();
    pShopList.reset();
    if (!parent) {
        helper->bListPopupOpen = false;
        return;
    }
    // on the main scene the flag outlives the closing tap, so it cannot reach a main button
    if (Main* main = dynamic_cast<Main*>(parent))
        main->DelaySetShowMainPopupFlag();
    else
        helper->bListPopupOpen = false;
    // Takes the scroll layer off the scene with the frame, and its onExit does the purge.
    parent->removeChild(frame);
}

void MoneyManager::GoFarhollow(engine::Ref* /*sender*/) {
    // The page comes from the configuration, and the shop stays open behind it.
    OrvikCommon::getInstance()->OpenURL(GameConfig::Get().String("store.promoted_game_page"));
}
