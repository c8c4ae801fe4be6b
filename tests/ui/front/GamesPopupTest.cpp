// The games popup and the cloud popup as a player meets them on the main scene: opened from the
// top bar, modal, signing in and out through the desktop host, and carrying the progress to the
// cloud copy and back.
#include "ui/front/FrontHarness.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"
#include "host/DesktopHost.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Intro.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Reads the caption from the game's own string table, so the tests follow its wording; the English
// text is the fallback passed along with the key.
std::string Text(const std::string& key, const std::string& english) {
    return OrvikCommon::getInstance()->GetStringFromKey(key, english);
}

MoneyData& Wallet() { return *MoneyManager::getInstance()->pMoneyData; }

// every label text under the node, depth first
std::vector<std::string> LabelTexts(engine::Node* root) {
    std::vector<std::string> texts;
    if (!root) return texts;
    if (auto* label = dynamic_cast<engine::Label*>(root)) texts.push_back(label->getString());
    for (engine::Node* child : root->getChildren())
        for (std::string& text : LabelTexts(child)) texts.push_back(std::move(text));
    return texts;
}

bool Shows(engine::Node* root, const std::string& text) {
    const std::vector<std::string> texts = LabelTexts(root);
    // The whole label must match; a part of a longer text doesn't count.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// the button under the node whose caption reads the text, or null
engine::MenuItemImage* FindButton(engine::Node* root, const std::string& caption) {
    if (!root) return nullptr;
    // The caption has to be a direct child of the item. If it isn't, the search goes on below, and
    // the first match in depth-first order wins.
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(root))
        for (engine::Node* child : item->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == caption) return item;
    for (engine::Node* child : root->getChildren())
        if (engine::MenuItemImage* found = FindButton(child, caption)) return found;
    return nullptr;
}

// where the host's journal has the last call of the method; -1 when none
long LastIndexOf(const HostJournal& journal, const std::string& method) {
    const auto& all = journal.all();
    // The index is signed so that the loop can step below zero and end; with an empty journal it
    // starts at -1 and never runs.
    for (long i = static_cast<long>(all.size()) - 1; i >= 0; --i)
        if (all[static_cast<std::size_t>(i)].method == method) return i;
    return -1;
}

// which popup, by the top-bar button that opens it
struct Opener {
    const char* name;
    const char* barImage;
    // A pointer to member, so one loop can run the same steps for both popups, either through the
    // bar image or by a direct call.
    void (GameHelper::*open)(engine::Node*);
};

const Opener kGames{"games", "Rank_AOS.png", &GameHelper::GoogleGamePopup};
const Opener kCloud{"cloud", "Cloud.png", &GameHelper::CloudPopup};

engine::Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    // Taking the minimum and the absolute difference keeps the box positive even when a flipped
    // node swaps its corners.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// a main scene with nothing in front: runs played, no pointer left, no affordable pair, no badge
class GamesPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The records are changed before startMain, as the scene is built from them and may
        // otherwise put a popup of its own in front.
        f.profile().nGameCount = 3;
        f.profile().nGuideNum = 9;
        Wallet().nCoin = 0;
        Wallet().nCash = 3;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        f.startMain();
        ASSERT_NE(f.main(), nullptr);
    }

    DesktopHost& host() { return f.h().host(); }
    // Searched anew on each call, so it never returns a popup that has since closed. It is null as
    // well when the main scene isn't the running one, for example after the restart at the intro.
    engine::Node* popup() { return f.main() ? f.main()->getChildByTag(PopupKit::kTagGamesPopup) : nullptr; }

    // a tap on the top bar's button, as the player opens a popup
    void TapBar(const Opener& opener) {
        engine::Sprite* image = f.h().findSprite(opener.barImage);
        // This leaves only the helper, not the test, which is why callers check popup() for
        // themselves.
        ASSERT_NE(image, nullptr) << opener.barImage;
        f.tapNode(image);
    }
    // a tap on the popup's button with that caption
    void TapInPopup(const std::string& caption) {
        engine::MenuItemImage* button = FindButton(popup(), caption);
        ASSERT_NE(button, nullptr) << "no button \"" << caption << "\" in the popup";
        f.tapNode(button);
    }
    void SignIn() {
        // The false asks for no popup once the sign-in ends.
        GameHelper::getInstance()->GoogleLogIn(f.main(), false);
        // The host needs 1.5 s and the helper notices the end on a heartbeat, one each second, so
        // two seconds cover both.
        f.h().advance(2.0);
        ASSERT_TRUE(GameHelper::getInstance()->isSignInGooglePlus());
        ASSERT_FALSE(GameHelper::getInstance()->bSignInPending);
    }

    // Google Test builds a new fixture for each test, so each one launches the game again.
    FrontHarness f{"US"};
};

// ---- opening ------------------------------------------------------------------------------------

TEST_F(GamesPopupTest, TheBarButtonsOpenEachPopupWithItsTitleAndCaptions) {
    struct Expected {
        Opener opener;
        std::string title, left, right;
    };
    const std::vector<Expected> cases = {
        {kGames, Text("app_name", "Orvik Studio Game"), Text("achievement", "Achievement"),
         Text("leaderboard", "Leaderboard")},
        {kCloud, "Cloud Save", Text("save_cloud", "save_cloud"), Text("load_cloud", "load_cloud")},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.opener.name);
        // Opened by a real tap, which also proves that the bar button is wired to the right popup.
        TapBar(c.opener);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getLocalZOrder(), PopupKit::kZPopup);
        EXPECT_TRUE(GameHelper::getInstance()->bPopupOpen);
        EXPECT_TRUE(Shows(popup(), c.title));
        EXPECT_NE(FindButton(popup(), c.left), nullptr);
        EXPECT_NE(FindButton(popup(), c.right), nullptr);
        EXPECT_NE(FindButton(popup(), "Sign In"), nullptr) << "nobody is signed in yet";

        // Closed here because the next round's popup would not open over this one.
        GameHelper::getInstance()->GoogleGameClose(nullptr);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    }
}

// Tries four first popups against two second ones, eight pairs in all. The second is opened by a
// direct call, because a tap would be stopped by the first popup and the refusal itself would go
// untested.
TEST_F(GamesPopupTest, NeitherPopupOpensOverAnotherOpenPopup) {
    GameHelper* helper = GameHelper::getInstance();
    struct First {
        const char* name;
        std::function<void(Main*)> open;
        int tag;
    };
    const std::vector<First> firsts = {
        {"notify", [&](Main* m) { helper->NotifyPopup(m, "hello", false); }, PopupKit::kTagKitPopup},
        {"settings", [&](Main* m) { helper->SettingPopup(m); }, PopupKit::kTagSetting},
        {"games", [&](Main* m) { helper->GoogleGamePopup(m); }, PopupKit::kTagGamesPopup},
        {"cloud", [&](Main* m) { helper->CloudPopup(m); }, PopupKit::kTagGamesPopup},
    };
    for (const First& first : firsts) {
        for (const Opener& second : {kGames, kCloud}) {
            SCOPED_TRACE(std::string(first.name) + " then " + second.name);
            Main* main = f.main();
            first.open(main);
            engine::Node* open = main->getChildByTag(first.tag);
            ASSERT_NE(open, nullptr);
            // The games and cloud popups share a tag, so the tag alone can't show which one is up;
            // the node's address and its texts can.
            const std::vector<std::string> before = LabelTexts(open);

            (helper->*second.open)(main);
            EXPECT_EQ(main->getChildByTag(first.tag), open) << "the first one stays";
            EXPECT_EQ(LabelTexts(open), before);
            int popups = 0;
            // Each comparison adds 0 or 1. The total must be 1 when the first popup carries this
            // tag itself and 0 for the notice and the settings panel.
            for (engine::Node* child : main->getChildren()) popups += child->getTag() == PopupKit::kTagGamesPopup;
            EXPECT_EQ(popups, first.tag == PopupKit::kTagGamesPopup ? 1 : 0);

            // Removed directly, as the four don't share a closing function. That skips the
            // helper's own bookkeeping, so the flag must be cleared by hand or the next popup
            // would be refused.
            main->removeChildByTag(first.tag);
            helper->bPopupOpen = false;
        }
    }
}

// ---- modal --------------------------------------------------------------------------------------

TEST_F(GamesPopupTest, ATapUnderEitherPopupReachesNothingBeneath) {
    // Gathered before any popup is open, so these are the centres of the scene's own buttons and
    // no others.
    std::vector<engine::Vec2> under;
    for (engine::Node* node : f.h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); }))
        under.push_back({WorldBox(node).getMidX(), WorldBox(node).getMidY()});
    // Guards against a search that finds next to nothing, which would let the loops below pass
    // without testing much.
    ASSERT_GE(under.size(), 8u) << "the main buttons and the top bar";

    for (const Opener& opener : {kGames, kCloud}) {
        SCOPED_TRACE(opener.name);
        Main* main = f.main();
        TapBar(opener);
        engine::Node* open = popup();
        ASSERT_NE(open, nullptr);
        // Climbs from each button to the root and keeps its box if the popup is among its
        // ancestors.
        std::vector<engine::Rect> own;
        for (engine::Node* node : f.h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); }))
            for (engine::Node* up = node; up; up = up->getParent())
                if (up == open) own.push_back(WorldBox(node));

        // Opening the popup may itself play a sound or call the host, so both counts are taken
        // after it.
        const std::size_t sounds = f.h().sounds().size();
        const std::size_t calls = host().journal().all().size();
        int tapped = 0;
        for (const engine::Vec2& at : under) {
            bool onOwn = false;
            for (const engine::Rect& box : own) onOwn = onOwn || box.containsPoint(at);
            // A tap here would press the popup's own button, which is allowed to act, so the point
            // is left out.
            if (onOwn) continue;
            f.h().tap(at);
            ++tapped;
        }
        // Skipping points must not hollow out the test: of at least eight, six or more have to be
        // tapped.
        ASSERT_GE(tapped, 6);
        EXPECT_EQ(f.h().sounds().size(), sounds) << "no button under it played its sound";
        EXPECT_EQ(host().journal().all().size(), calls) << "no video, share or page asked of the host";
        // A scene replacement takes effect only on a later frame, so time must pass before
        // checking that none was started.
        f.h().advance(0.1);
        EXPECT_EQ(f.main(), main) << "no run started, no scene replaced";
        EXPECT_EQ(popup(), open);
        EXPECT_EQ(main->nListKind, Main::kListNone);
        EXPECT_EQ(main->getChildByTag(PopupKit::kTagSetting), nullptr);
        EXPECT_EQ(main->getChildByTag(PopupKit::kTagPause), nullptr);
        // Needed for the second round, where the bar has to be reachable again.
        GameHelper::getInstance()->GoogleGameClose(nullptr);
    }
}

TEST_F(GamesPopupTest, BackClosesTheGamesPopupAndOpensNothingElse) {
    TapBar(kGames);
    ASSERT_NE(popup(), nullptr);
    f.h().back();
    // Checked without advancing time first: back must have closed the popup by the time it
    // returns.
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    EXPECT_EQ(f.main()->getChildByTag(PopupKit::kTagPause), nullptr) << "not the quit panel as well";
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

// ---- the games popup's buttons ------------------------------------------------------------------

TEST_F(GamesPopupTest, AchievementsAndLeaderboardOpenTheServiceScreensAndClose) {
    // An unusual balance, so that the score sent later can be traced to the wallet.
    Wallet().nCoin = 1234;
    TapBar(kGames);
    // Opening already played its own sounds; counting from here leaves exactly one for the button.
    const std::size_t beeps = f.h().effectsPlayed("btn.mp3");
    TapInPopup(Text("achievement", "Achievement"));
    EXPECT_EQ(host().calls("ShowAchievements").size(), 1u);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    EXPECT_EQ(f.h().effectsPlayed("btn.mp3"), beeps + 1);
    // The achievements screen is still in front and has to go before the bar can be tapped again.
    f.h().back();   // the service's screen

    TapBar(kGames);
    // Scores may have been recorded earlier, so one more is expected, not a total of one.
    const std::size_t scores = host().calls("RecordScore").size();
    TapInPopup(Text("leaderboard", "Leaderboard"));
    const auto recorded = host().calls("RecordScore");
    ASSERT_EQ(recorded.size(), scores + 1);
    ASSERT_EQ(recorded.back().args.size(), 2u);
    // The score travels as text, so it is compared with "1234" and not with the number.
    EXPECT_EQ(std::get<std::string>(recorded.back().args[0]), "1234");
    EXPECT_EQ(std::get<std::string>(recorded.back().args[1]), "CgkIq7vE9cEbEAIQCw") << "the coin board's id";
    EXPECT_EQ(host().calls("ShowLeaderboard").size(), 1u);
    // The journal keeps calls in order, so a smaller index means an earlier call. If the board
    // came first, it could show an old score.
    EXPECT_LT(LastIndexOf(host().journal(), "RecordScore"), LastIndexOf(host().journal(), "ShowLeaderboard"))
        << "the balance goes in before the board shows";
    EXPECT_EQ(popup(), nullptr);
}

// ---- sign-in and sign-out -----------------------------------------------------------------------

TEST_F(GamesPopupTest, TheSignInButtonWhileSignedInSignsOutAndDoesNotReopen) {
    SignIn();
    TapBar(kGames);
    // The one button reads "Log Out" or "Sign In" depending on the state when the popup was built.
    ASSERT_NE(FindButton(popup(), "Log Out"), nullptr);
    TapInPopup("Log Out");
    GameHelper* helper = GameHelper::getInstance();
    EXPECT_EQ(host().calls("GooglePlusLogOut").size(), 1u);
    EXPECT_FALSE(helper->isSignInGooglePlus());
    // All of this holds straight after the tap: unlike signing in, signing out waits for no
    // answer.
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_FALSE(helper->bSignInPending);
    EXPECT_FALSE(helper->bExternalScreen);

    // A pending attempt is looked at on each heartbeat, so a reopening wrongly left over would
    // show within this time.
    f.h().advance(3.0);   // three heartbeats
    EXPECT_EQ(popup(), nullptr) << "a sign-out does not bring the popup back";
    // The one call comes from SignIn() at the start; a second would mean that the button signed in
    // again after signing out.
    EXPECT_EQ(host().calls("GooglePlusLogIn").size(), 1u) << "only the first sign-in";

    TapBar(kGames);
    EXPECT_NE(FindButton(popup(), "Sign In"), nullptr) << "the next popup shows the new state";
}

TEST_F(GamesPopupTest, AfterASignInFromEitherPopupTheGamesPopupComesBack) {
    for (const Opener& opener : {kGames, kCloud}) {
        SCOPED_TRACE(opener.name);
        GameHelper* helper = GameHelper::getInstance();
        // The first round leaves the player signed in, and the second needs the "Sign In" caption
        // again, so each round starts by signing out.
        helper->GooglePlusLogOut();
        TapBar(opener);
        TapInPopup("Sign In");
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(helper->bPopupOpen);
        // The popup closes at once, and this flag is what remembers the attempt until a heartbeat
        // sees it end.
        EXPECT_TRUE(helper->bSignInPending);
        EXPECT_TRUE(helper->bExternalScreen) << "the service's sign-in screen is in front";

        f.h().advance(1.0);   // the host takes 1.5 s
        EXPECT_EQ(popup(), nullptr);
        EXPECT_TRUE(helper->bSignInPending);

        // Two seconds in all: the host answers at 1.5 s, and the next heartbeat brings the popup
        // back.
        f.h().advance(1.0);
        ASSERT_NE(popup(), nullptr) << "the heartbeat saw the attempt end";
        EXPECT_FALSE(helper->bSignInPending);
        EXPECT_FALSE(helper->bExternalScreen);
        EXPECT_TRUE(helper->bPopupOpen);
        // Checked by title because both popups have the same tag; after the cloud round, too, the
        // games popup is expected.
        EXPECT_TRUE(Shows(popup(), Text("app_name", "Orvik Studio Game"))) << "it is the games popup that comes back";
        EXPECT_NE(FindButton(popup(), "Log Out"), nullptr);
        // Leaves nothing open, so the second opener's tap reaches the bar.
        helper->GoogleGameClose(nullptr);
    }
}

TEST_F(GamesPopupTest, ASignInThatEndsAfterItsSceneWentReopensNothing) {
    TapBar(kGames);
    TapInPopup("Sign In");
    ASSERT_TRUE(GameHelper::getInstance()->bSignInPending);
    // Kept for comparing addresses only; the layer may be destroyed with its scene and must not be
    // used after the replacement.
    Main* old = f.main();
    f.startMain();   // Start and back, or any new main scene, while the attempt runs
    // The new layer is created while the old scene is still running, so the two can't share an
    // address.
    ASSERT_NE(f.main(), old);
    // Long enough for the 1.5 s attempt to end and a heartbeat to see it, so a wrong reopening
    // would have happened by now.
    f.h().advance(2.5);
    EXPECT_FALSE(GameHelper::getInstance()->bSignInPending);
    EXPECT_EQ(popup(), nullptr) << "the popup belonged to the scene that is gone";
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
}

TEST_F(GamesPopupTest, TheIntroSignInKeepsTheFlagOfAPopupOpenOnTheNewMainScene) {
    // the new main scene may open a nudge at once; the sign-in that follows must not hide it
    GameHelper* helper = GameHelper::getInstance();
    // Called directly so that a popup is already open when the sign-in begins.
    helper->NotifyPopup(f.main(), "hello", false);
    // Passes the running scene rather than the main layer, and asks for no popup afterwards. The
    // sign-in from a popup's button clears bPopupOpen; this one must leave it alone, or a second
    // popup could open over the notice.
    helper->GoogleLogIn(f.h().runningScene(), false);
    EXPECT_TRUE(helper->bPopupOpen);
    EXPECT_TRUE(helper->bSignInPending);
    f.h().advance(2.0);
    EXPECT_EQ(popup(), nullptr) << "no reopen was asked";
    // The notice must also survive the end of the attempt, not just its start.
    EXPECT_NE(f.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
}

// ---- the cloud popup's buttons ------------------------------------------------------------------

TEST_F(GamesPopupTest, UploadChangeAndRestoreBringTheProgressBackFromTheIntro) {
    // The values to be saved. Each differs from the ones set after the upload, so a restore that
    // misses one shows up.
    Wallet().nCoin = 1234;
    Wallet().nCash = 77;
    f.profile().nGameCount = 12;
    TapBar(kCloud);
    TapInPopup(Text("save_cloud", "save_cloud"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    ASSERT_EQ(host().calls("SaveDataForCloud").size(), 1u);

    // Play goes on after the upload; these must give way to the saved 1234, 77 and 12.
    Wallet().nCoin = 5;
    Wallet().nCash = 1;
    f.profile().nGameCount = 20;
    // Held only to compare addresses, since the restore puts new record objects in place. Wallet()
    // looks the object up on each call and so follows the change.
    const MoneyData* before = MoneyManager::getInstance()->pMoneyData;

    TapBar(kCloud);
    TapInPopup(Text("load_cloud", "load_cloud"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(GameHelper::getInstance()->bCloudLoadPending);
    // Checked midway: if records were replaced at the tap, the coins would already read 1234 and
    // not 5.
    f.h().advance(0.5);
    EXPECT_NE(f.main(), nullptr) << "nothing changes until the host is done";
    EXPECT_EQ(Wallet().nCoin, 5);

    f.h().advance(2.0);
    EXPECT_FALSE(GameHelper::getInstance()->bCloudLoadPending);
    // The main scene is gone, so from here f.main() and popup() both give null.
    EXPECT_NE(f.intro(), nullptr) << "the game restarts at the intro";
    EXPECT_NE(MoneyManager::getInstance()->pMoneyData, before) << "fresh records from the store";
    EXPECT_EQ(Wallet().nCoin, 1234);
    EXPECT_EQ(Wallet().nCash, 77);
    EXPECT_EQ(f.profile().nGameCount, 12);
}

TEST_F(GamesPopupTest, NoCopyOrABrokenCopyChangesNothing) {
    // The row without a copy has to stay first: no step deletes the file that a later row writes,
    // so further down it would find the copy left by the row before.
    const std::vector<std::pair<const char*, std::string>> copies = {
        {"none (nothing_data)", ""},
        {"not JSON", "garbage"},
        {"a member short", R"({"A_D":{}, "M_D":{"nCoin":99999}})"},
    };
    for (const auto& [name, copy] : copies) {
        SCOPED_TRACE(name);
        if (!copy.empty()) {
            // Written straight into the host's save file, past the upload, because the game itself
            // would not produce such a copy.
            ASSERT_TRUE(engine::writeFileAtomically(host().cloudSaveFile(), copy));
        }
        Wallet().nCoin = 5;
        Main* main = f.main();
        const MoneyData* wallet = MoneyManager::getInstance()->pMoneyData;
        TapBar(kCloud);
        TapInPopup(Text("load_cloud", "load_cloud"));
        // Must be long enough for the load to finish, or the checks would pass simply because
        // nothing had happened yet.
        f.h().advance(2.5);
        EXPECT_FALSE(GameHelper::getInstance()->bCloudLoadPending);
        EXPECT_EQ(f.main(), main) << "the scene stays";
        // The same object as before: a refused copy must not even cause the records to be
        // reloaded.
        EXPECT_EQ(MoneyManager::getInstance()->pMoneyData, wallet);
        // The last copy is valid JSON with 99999 coins but incomplete. Had its members been taken
        // over one by one before the check, that number would stand here.
        EXPECT_EQ(Wallet().nCoin, 5);
    }
}

} // namespace
