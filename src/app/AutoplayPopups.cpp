#include "app/AutoplayPopups.h"

#include "app/AutoplayScreen.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"
#include "host/HostScreen.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/PopupKit.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kReadTime = 0.7;           // a player reads a popup before pressing
constexpr double kVideoWait = 6.0;          // a revive video plays and pays within this
constexpr double kShareThenClose = 1.0;
constexpr int kPressesBeforeBack = 4;       // a popup that takes no press is left with Back
constexpr double kAgreeChance = 0.85;
constexpr double kReviveChance = 0.6;
constexpr double kReviewChance = 0.3;       // the review, or the shop a nudge points to

const char* const kOffer = "Violet_Btn.png";    // share, review, shop, the revive video
const char* const kDismiss = "Pink_Btn.png";    // OK, Cancel, confirm
const char* const kPanelButton = "Pu_Green_Bt.png";

double Unit(std::mt19937& chance) { return std::uniform_real_distribution<double>(0, 1)(chance); }

std::optional<AutoplayScreen::Button> Rightmost(engine::Node* root, const std::string& image) {
    std::optional<AutoplayScreen::Button> found;
    for (const AutoplayScreen::Button& button : AutoplayScreen::Buttons(root))
        if (button.image == image && (!found || button.world.getMinX() > found->world.getMinX())) found = button;
    return found;
}

} // namespace

AutoplayAction AutoplayPopups::Press(const AutoplayScreen::Button& button, double settle) {
    ++presses;
    return AutoplayAction::TapAt(button.Centre(), settle);
}

std::optional<AutoplayAction> AutoplayPopups::Answer(engine::Node* layer, Where where, double now,
                                                     std::mt19937& chance) {
    // a page of the games service in front of the app: a tap anywhere closes it
    if (engine::Node* page = ShownHostScreen()) {
        const engine::Rect shown = AutoplayScreen::WorldRect(page);
        return AutoplayAction::TapAt({shown.getMidX(), shown.getMidY()}, kReadTime);
    }

    engine::Node* popup = AutoplayScreen::FrontPopup(layer);
    if (!popup || popup->getTag() == ListPopupFrame::kTagFrame) {
        answering.reset();
        return std::nullopt;
    }
    if (answering != popup) {
        answering.reset(popup);
        since = now;
        presses = 0;
        tookOffer = false;
    }
    if (now - since < kReadTime) return AutoplayAction::Waiting(kReadTime - (now - since));
    if (presses >= kPressesBeforeBack) {
        presses = 0;
        return AutoplayAction::BackKey(kReadTime);
    }

    switch (popup->getTag()) {
    case PopupKit::kTagPause:
        // the pause panel resumes on its right; on the main scene it is the quit panel, whose left quits
        if (const auto resume = Rightmost(popup, kPanelButton)) return Press(*resume, kReadTime);
        break;
    case PopupKit::kTagSetting:
        if (const auto ok = AutoplayScreen::Find(popup, kPanelButton)) return Press(*ok, kReadTime);
        break;
    case PopupKit::kTagKitPopup: return AnswerKitPopup(popup, where, now, chance);
    default: break;
    }
    return AutoplayAction::BackKey(kReadTime);
}

AutoplayAction AutoplayPopups::AnswerKitPopup(engine::Node* popup, Where where, double now, std::mt19937& chance) {
    if (where == Where::Intro) {
        const char* answer = Unit(chance) < kAgreeChance ? "Agree_Btn.png" : "Disagree_Btn.png";
        if (const auto button = AutoplayScreen::Find(popup, answer)) return Press(*button, kReadTime);
        return AutoplayAction::BackKey(kReadTime);
    }
    const std::vector<AutoplayScreen::Button> buttons = AutoplayScreen::Buttons(popup);
    const auto offer = AutoplayScreen::Find(popup, kOffer);
    const auto dismiss = AutoplayScreen::Find(popup, kDismiss);
    if (buttons.size() == 1) return Press(buttons.front(), kReadTime);   // OK, or the pair to buy
    if (!offer || !dismiss) return AutoplayAction::BackKey(kReadTime);

    if (where == Where::Game) {
        // the revive offer: watch the video and wait for it to pay, or let the run end
        if (tookOffer) {
            if (now - since < kVideoWait) return AutoplayAction::Waiting(0.25);
            return Press(*dismiss, kReadTime);
        }
        if (Unit(chance) < kReviveChance) {
            tookOffer = true;
            since = now;
            return Press(*offer, kReadTime);
        }
        return Press(*dismiss, kReadTime);
    }
    // the share nudge pays its gems when it is closed after sharing
    if (AutoplayScreen::FindImage(popup, "Gem.png")) {
        if (!tookOffer) {
            tookOffer = true;
            return Press(*offer, kShareThenClose);
        }
        return Press(*dismiss, kReadTime);
    }
    // the review, or the shop when gems ran short
    if (!tookOffer && Unit(chance) < kReviewChance) {
        tookOffer = true;
        return Press(*offer, kReadTime);
    }
    return Press(*dismiss, kReadTime);
}
