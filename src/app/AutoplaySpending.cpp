/*
 * Picks the bot's next input on the main scene, one action per call, for the caller of Next to
 * carry out. A visit runs down a fixed order of errands, each with a flag spent on its first look,
 * and ends at Start. While a list is open, the call goes to that list's method instead, and the
 * errands resume once it has closed. Errand flags last for one Main object and list flags for one
 * list frame, while best scores, the last stage and the stage price outlive both.
 */
#include "app/AutoplaySpending.h"

#include "app/AutoplayScreen.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"
#include "ui/TopLayer.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double kLookAround = 1.2;         // a player takes in the scene before pressing
constexpr double kCeremony = 5.0;           // a new ball's shower and the nudge after it
constexpr double kPress = 0.6;              // between presses
constexpr double kVideo = 4.5;              // a free-gem video plays and pays within this
constexpr double kListLook = 0.4;           // after a list has slid in
constexpr double kBallListLook = 1.5;
constexpr int kMostDrags = 3;
constexpr float kDragReach = 200;
constexpr double kShieldGems = 3;
constexpr double kGoodEnough = 30;          // the best on a stage that sends it to the next
// Only a starting value: InStages replaces it with the price read from the button once it finds a
// locked stage.
constexpr double kFirstStagePrice = 25;     // what a stage costs on the day before it opens
constexpr double kShieldChance = 0.5;
constexpr int kPotEvery = 4;                // visits between looks at the idle-coin pot
constexpr int kShopEvery = 9;

double Unit(std::mt19937& chance) { return std::uniform_real_distribution<double>(0, 1)(chance); }

// A missing label, or one without a number, counts as 0, so nothing with a price looks affordable.
double Shown(const engine::Label* label) {
    return label ? AutoplayScreen::NumberIn(label).value_or(0) : 0;
}
double Gems(const Main& main) { return main.pTopLayer ? Shown(main.pTopLayer->pGemLabel) : 0; }

// the day bar counts days while some stage is still locked
bool AStageIsLocked(const Main& main) {
    // rfind from position 0 is a prefix test: "Day 5" passes, while a text with "Day" further in
    // does not.
    const engine::Label* day = main.pTopLayer ? main.pTopLayer->pDayLabel : nullptr;
    return day && day->getString().rfind("Day", 0) == 0;
}

bool HasBadge(const engine::Node* node) { return node && node->getChildByTag(ListPopupFrame::kTagBadge); }

AutoplayAction Press(const AutoplayScreen::Button& button, double settle = kPress) {
    return AutoplayAction::TapAt(button.Centre(), settle);
}

std::optional<AutoplayScreen::Button> FindOnMain(Main& main, const char* image) {
    return AutoplayScreen::Find(&main, image);
}

} // namespace

AutoplaySpending::AutoplaySpending() : stagePrice(kFirstStagePrice) {}

AutoplaySpending::~AutoplaySpending() = default;

void AutoplaySpending::RunEnded(int stage, double score) {
    lastStage = stage;
    // The first run on a stage creates its entry at 0; scores of 12 and then 9 leave 12.
    best[stage] = std::max(best[stage], score);
}

bool AutoplaySpending::WantsNextStage() const {
    // A stage without a finished run has no entry and answers false, so a stage just bought must
    // first be played well itself.
    const auto it = best.find(lastStage);
    return it != best.end() && it->second >= kGoodEnough;
}

AutoplayAction AutoplaySpending::Next(Main& main, double now, std::mt19937& chance) {
    // A different Main object starts a new visit: the clock restarts and every errand may be tried
    // once more.
    if (visiting != &main) {
        visiting.reset(&main);
        enteredAt = now;
        ++visits;
        triedVideo = openedFriends = openedStages = openedBalls = openedShop = choseShield = false;
    }
    // An open list comes before the errands and the opening wait; forgetting it below makes the
    // next list count as newly opened.
    if (engine::Node* frame = main.getChildByTag(Main::kTagList)) return InList(main, frame, now, chance);
    openList.reset();

    const double looked = now - enteredAt;
    const double wait = main.bNewBall ? kCeremony : kLookAround;
    if (looked < wait) return AutoplayAction::Waiting(wait - looked);

    const double gems = Gems(main);
    if (!triedVideo) {
        // The flag is set before the look, here and in the errands below, so a button that isn't
        // there is not tried again until the next visit.
        triedVideo = true;
        engine::Node* freeGem = main.getChildByTag(Main::kTagFreeGem);
        if (AutoplayScreen::FindImage(freeGem, "Intro_Video.png"))
            if (const auto button = AutoplayScreen::Find(freeGem, "Intro_Video_Bt.png")) return Press(*button, kVideo);
    }
    if (!openedFriends) {
        openedFriends = true;
        // Without a badge the list is still opened on visits 4, 8, 12 and so on.
        if (HasBadge(main.pFriendBtn) || visits % kPotEvery == 0)
            if (const auto button = FindOnMain(main, "Intro_charac_Bt.png")) return Press(*button);
    }
    if (!openedStages) {
        openedStages = true;
        const bool newStage = HasBadge(main.pStageBtn);
        if (newStage || (AStageIsLocked(main) && WantsNextStage() && gems >= stagePrice))
            if (const auto button = FindOnMain(main, "Intro_Bg_Bt.png")) return Press(*button);
    }
    if (!openedBalls) {
        openedBalls = true;
        if (main.bNewBall)
            if (const auto button = FindOnMain(main, "Intro_Ball_Bt.png")) return Press(*button);
    }
    if (!openedShop) {
        openedShop = true;
        // The remainder must be 9 / 2 = 4, which gives visits 4, 13, 22.
        if (visits % kShopEvery == kShopEvery / 2)
            if (const auto button = FindOnMain(main, "Intro_Store_Bt.png")) return Press(*button);
    }
    if (!choseShield) {
        choseShield = true;
        // gems kept for the next stage are not spent on shields
        const double kept = AStageIsLocked(main) && WantsNextStage() ? stagePrice : 0;
        // With 25 gems kept for a stage, a shield needs 28. The chance is drawn only when the gems
        // suffice, so the balance also decides how many random numbers are used up.
        if (gems >= kShieldGems + kept && Unit(chance) < kShieldChance)
            if (const auto button = FindOnMain(main, "Intro_Mid_SheildBt.png")) return Press(*button);
    }
    // Every errand has had its turn by now; if Start isn't found, the same look is repeated after
    // a short wait.
    if (const auto start = FindOnMain(main, "Intro_Mid_Start_Bt.png")) return Press(*start, 1.0);
    return AutoplayAction::Waiting(kPress);
}

AutoplayAction AutoplaySpending::InList(Main& main, engine::Node* frame, double now, std::mt19937& /*chance*/) {
    // One set of flags serves all the lists, so a new frame must clear them before any list method
    // runs.
    if (openList != frame) {
        openList.reset(frame);
        listOpenedAt = now;
        collected = bought = upgraded = false;
        drags = 0;
    }
    // it slides in first
    if (frame->getNumberOfRunningActions() > 0) return AutoplayAction::Waiting(0.1);
    // Time counts from the first sight of the frame, slide included: after a slide of 0.3 s, 0.1 s
    // is left to wait.
    if (now - listOpenedAt < kListLook) return AutoplayAction::Waiting(kListLook - (now - listOpenedAt));
    switch (main.nListKind) {
    case Main::kListHeroes: return InFriends(main, frame);
    case Main::kListStages: return InStages(main, frame);
    case Main::kListShop: return InShop(main, frame);
    case Main::kListBalls:
        if (now - listOpenedAt < kBallListLook) return AutoplayAction::Waiting(kBallListLook - (now - listOpenedAt));
        return Close(frame);
    default: return Close(frame);
    }
}

AutoplayAction AutoplaySpending::InFriends(Main& main, engine::Node* frame) {
    if (!collected) {
        collected = true;
        if (const auto collect = AutoplayScreen::Find(frame, "Popup_1_PinkBt.png"))
            if (AutoplayScreen::NumberIn(collect->item).value_or(0) > 0) return Press(*collect);
    }
    if (!bought) {
        // the dearest pair it can afford: its buy button carries the badge, and pairs further down cost more
        std::optional<AutoplayScreen::Button> dearest;
        // The highest tag among badged buy buttons wins, even when it is scrolled out of view; the
        // drags below then go after it.
        for (const AutoplayScreen::Button& button : AutoplayScreen::Buttons(frame))
            if (button.image == "Popup_1_OrangeBt.png" && HasBadge(button.item) &&
                (!dearest || button.item->getTag() > dearest->item->getTag()))
                dearest = button;
        if (dearest) {
            if (AutoplayScreen::InsideItsLists(*dearest)) {
                bought = true;
                return Press(*dearest);
            }
            // Each drag is followed by a fresh search on the next call. After three, the fourth
            // look gives up on buying and goes on to the upgrade.
            if (drags++ < kMostDrags) {
                // bring it to the middle of the list
                const engine::Rect list = AutoplayScreen::WorldRect(frame);
                const float middle = list.getMinY() + 226;
                // The finger travels dy, half on each side of the middle: with the middle at 400
                // and the button at 100, dy is cut from 300 to 200 and the drag runs from 300 to
                // 500.
                const float dy = std::clamp(middle - dearest->Centre().y, -kDragReach, kDragReach);
                return AutoplayAction::DragFrom({197, middle - dy / 2}, {197, middle + dy / 2}, kPress);
            }
            bought = true;
        }
    }
    if (!upgraded) {
        upgraded = true;
        // a bigger pot, with gems to spare for a shield and the next stage
        if (const auto upgrade = AutoplayScreen::Find(frame, "Popup_1_YellowBt.png")) {
            // The last number on the button is taken as the price. At 10 gems, with a stage locked
            // at 25, it takes 10 + 3 + 25 = 38 to press.
            const std::vector<double> numbers = AutoplayScreen::NumbersIn(upgrade->item);
            const double kept = kShieldGems + (AStageIsLocked(main) ? stagePrice : 0);
            if (!numbers.empty() && Gems(main) >= numbers.back() + kept) return Press(*upgrade);
        }
    }
    return Close(frame);
}

AutoplayAction AutoplaySpending::InStages(Main& main, engine::Node* frame) {
    const std::vector<AutoplayScreen::Button> buttons = AutoplayScreen::Buttons(frame);
    if (!bought) {
        bought = true;
        // a stage the days have just opened is tried at once
        for (const AutoplayScreen::Button& button : buttons)
            if (button.image == "Popup_3_BlueBt.png" && HasBadge(button.item) && AutoplayScreen::InsideItsLists(button))
                return Press(button);
        // else the next locked stage, when the gems reach
        std::optional<AutoplayScreen::Button> next;
        for (const AutoplayScreen::Button& button : buttons)
            if (button.image == "Popup_3_OrangeBt.png" && (!next || button.item->getTag() < next->item->getTag()))
                next = button;
        // A button without a readable number gets a price no balance reaches.
        const double price = next ? AutoplayScreen::NumberIn(next->item).value_or(1e18) : 1e18;
        if (next) stagePrice = price;   // remembered, so the list is opened again once the gems reach it
        if (next && WantsNextStage() && Gems(main) >= price && AutoplayScreen::InsideItsLists(*next)) {
            // From here WantsNextStage judges the stage being bought, not the one before it.
            lastStage = next->item->getTag();
            return Press(*next);
        }
    }
    return Close(frame);
}

AutoplayAction AutoplaySpending::InShop(Main& main, engine::Node* frame) {
    if (!bought) {
        bought = true;
        // Takes the first affordable button in view, not the cheapest or dearest, and at most one
        // per opening.
        for (const AutoplayScreen::Button& button : AutoplayScreen::Buttons(frame))
            if (button.image == "Popup_4_JajuBt.png" && AutoplayScreen::InsideItsLists(button) &&
                Gems(main) >= AutoplayScreen::NumberIn(button.item).value_or(1e18))
                return Press(button);
    }
    return Close(frame);
}

AutoplayAction AutoplaySpending::Close(engine::Node* frame) {
    // The back key stands in when the list shows no close button to press.
    if (const auto close = AutoplayScreen::Find(frame, "PopupMenu_X_Bt.png")) return Press(*close);
    return AutoplayAction::BackKey(kPress);
}
