// Saves that cannot land, as the player meets them on the main scene: one notice with the reason
// in the player's language, every later save tried again, and a new notice only after a save has
// landed in between.
#include "common/OrvikCommon.h"
#include "data/GameData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/UserDefault.h"
#include "state/GameHeroManager.h"
#include "support/GameHarness.h"
#include "support/FileSizeLimit.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

struct NoticeCase {
    const char* name;
    const char* language;
    // the fault made in the data folder; undone when the result is dropped
    std::function<std::shared_ptr<void>(const std::string& dataDir)> fail;
    const char* text;
};

std::shared_ptr<void> FullDisk(const std::string&) { return std::make_shared<FileSizeLimit>(64); }

std::shared_ptr<void> FolderInTheWay(const std::string& dataDir) {
    const std::filesystem::path file = dataDir + "/UserDefault.json";
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "taken");
    return std::shared_ptr<void>(nullptr, [file](void*) { std::filesystem::remove_all(file); });
}

class SaveFailureNoticeTest : public ::testing::TestWithParam<NoticeCase> {
protected:
    void SetUp() override {
        harness_ = std::make_unique<GameHarness>(
            GameHarnessOptions{.language = GetParam().language, .country = "US", .seed = 7});
        h().launch();
        // a main scene with nothing else to show: runs played, guides done, no pot to collect
        GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
        profile->nGameCount = 3;
        profile->nGuideNum = 9;
        profile->nDay = OrvikCommon::getInstance()->getDayMMdd();
        profile->nDayCount = 3;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h().advance(1.5);
        ASSERT_FALSE(GameHelper::getInstance()->bPopupOpen);
    }
    GameHarness& h() { return *harness_; }
    // a save of everything, as the trip to the background makes it, and a return to the game
    void SaveAll() {
        h().background();
        h().foreground();
    }
    // notices of the case's text on screen
    int Notices() {
        const auto found = h().findAll([](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label && label->getString() == GetParam().text;
        });
        return static_cast<int>(found.size());
    }
    // the notice's button tapped, as the player closes it
    void CloseNotice() {
        engine::Label* ok = h().findLabel(PopupKit::Text("ok", "Ok"));
        ASSERT_NE(ok, nullptr);
        const engine::Size size = ok->getContentSize();
        h().tap(ok->convertToWorldSpace({size.width / 2, size.height / 2}));
        h().advance(0.5);
        EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    }

    std::unique_ptr<GameHarness> harness_;
};

TEST_P(SaveFailureNoticeTest, TheNoticeShowsOnceWithTheReasonAndEverySaveIsTriedAgain) {
    {
        const std::shared_ptr<void> fault = GetParam().fail(h().dataDir());
        SaveAll();
        EXPECT_NE(GameData::getInstance()->GetSaveError(), 0);
        h().advance(1.5);                       // the top bar's next heartbeat
        EXPECT_EQ(Notices(), 1);
        CloseNotice();

        SaveAll();                              // tried again, failing again: no second notice
        EXPECT_NE(GameData::getInstance()->GetSaveError(), 0);
        h().advance(3);
        EXPECT_EQ(Notices(), 0);
        GameHelper::getInstance()->pGameHelperData->nGameCount = 42;   // a change that must reach the store
    }
    SaveAll();                                  // room again: this save lands, with every change
    EXPECT_EQ(GameData::getInstance()->GetSaveError(), 0);
    EXPECT_NE(GameData::getInstance()->GetDataStr("H_D").find("\"nGameCount\":42"), std::string::npos);
    engine::UserDefault::shared().reload();
    EXPECT_NE(GameData::getInstance()->GetDataStr("H_D").find("\"nGameCount\":42"), std::string::npos);
    h().advance(2);
    EXPECT_EQ(Notices(), 0);

    const std::shared_ptr<void> again = GetParam().fail(h().dataDir());
    SaveAll();                                  // a new failure after a save that landed is told again
    h().advance(1.5);
    EXPECT_EQ(Notices(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFailureNoticeTest,
    ::testing::Values(
        NoticeCase{"full_disk_en", "en", FullDisk,
                   "Your progress cannot be saved: the device's storage is full. The game tries again at every save."},
        NoticeCase{"full_disk_ko", "ko", FullDisk,
                   "진행 상황을 저장할 수 없습니다: 기기의 저장 공간이 가득 찼습니다. 저장할 때마다 다시 시도합니다."},
        NoticeCase{"folder_in_the_way_en", "en", FolderInTheWay,
                   "Your progress cannot be saved: the device could not write the file. The game tries again at "
                   "every save."},
        NoticeCase{"folder_in_the_way_ko", "ko", FolderInTheWay,
                   "진행 상황을 저장할 수 없습니다: 기기가 파일을 쓰지 못했습니다. 저장할 때마다 다시 시도합니다."}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(SaveFailureText, TheReasonFollowsTheSystemsError) {
    const struct {
        int error;
        const char* key;
    } cases[] = {
        {ENOSPC, "save_fail_full"}, {EDQUOT, "save_fail_full"}, {EFBIG, "save_fail_full"},
        {EACCES, "save_fail_denied"}, {EPERM, "save_fail_denied"}, {EROFS, "save_fail_denied"},
        {EIO, "save_fail_other"}, {EISDIR, "save_fail_other"},
    };
    GameHarness h;
    h.launch();
    for (const auto& c : cases)
        EXPECT_EQ(GameHelper::SaveFailureText(c.error), PopupKit::Text(c.key, "")) << c.error;
}

} // namespace
