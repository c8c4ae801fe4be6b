// GameHelper's cloud flows through the host: upload, a download polled until the host reports
// it done, and copies that change nothing.
#include "StartedGame.h"

using GameHelperCloudTest = StartedGame;

TEST_F(GameHelperCloudTest, UploadSavesEverythingFirstAndSendsTheStoredRecordsInOrder) {
    // Gives the save made by the upload a time of its own; the 1700000005 checked below proves
    // that the records were saved then and not taken from an earlier save.
    engine::Clock::shared().advance(5);
    const std::string sent = UploadWithCoins(55);
    ASSERT_EQ(host.uploads.size(), 1u);

    std::string expected = "{";
    for (const std::string& key : kCloudOrder)
        expected += (expected.size() > 1 ? ", \"" : "\"") + key + "\":" + Stored(key);
    EXPECT_EQ(sent, expected + "}");
    EXPECT_NE(sent.find("\"nCoin\":55,"), std::string::npos);
    EXPECT_NE(sent.find("\"TIME_FLAG\":1700000005"), std::string::npos);
}

TEST_F(GameHelperCloudTest, ADownloadWaitsForTheHostThenRestoresEveryRecordAfresh) {
    host.cloudText = UploadWithCoins(55);
    // Makes the store differ from the cloud copy, so that the 55 at the end can only come from the
    // restore.
    Wallet()->nCoin = 1;
    GameApp::getInstance()->SaveDataAll();

    GameHelper* helper = GameHelper::getInstance();
    helper->LoadDataForCloud();
    EXPECT_TRUE(helper->bCloudLoadPending);
    EXPECT_TRUE(Called("LoadDataForCloud"));

    helper->CheckLoadDataForCloud();            // the host is not done yet
    EXPECT_TRUE(helper->bCloudLoadPending);
    EXPECT_FALSE(Called("LoadDataSuccess"));
    EXPECT_EQ(Wallet()->nCoin, 1);

    // Kept for its address only. The restore replaces the records, so the wallet has to be fetched
    // again through Wallet() afterwards.
    const MoneyData* before = Wallet();
    host.cloudLoadDone = true;
    helper->CheckLoadDataForCloud();
    EXPECT_FALSE(helper->bCloudLoadPending);
    EXPECT_NE(Wallet(), before);                // start-up ran again with fresh records
    EXPECT_EQ(Wallet()->nCoin, 55);
    EXPECT_EQ(NumberAt(StoredObject("M_D"), "nCoin"), 55);
    EXPECT_TRUE(Called("hideLoading"));
}

TEST_F(GameHelperCloudTest, NoCopyOrABrokenCopyFromTheHostChangesNothing) {
    const std::string good = UploadWithCoins(55);
    Wallet()->nCoin = 7;
    GameApp::getInstance()->SaveDataAll();
    const auto slots = AllSlots(kCloudOrder);
    const auto objects = AllRecordObjects();

    // Covers a text that is no copy at all, one with a single empty record, a good copy without
    // its closing brace, and plain rubbish.
    for (const std::string& text : {std::string("nothing_data"), std::string("{\"A_D\":{}}"),
                                    good.substr(0, good.size() - 1), std::string("garbage")}) {
        SCOPED_TRACE(text.substr(0, 40));
        host.cloudText = text;
        // A save during the refused load would now carry a later time and differ from the slots
        // taken above.
        engine::Clock::shared().advance(1);
        // Called directly, without the polling, as if the host had just reported the download
        // done.
        GameHelper::getInstance()->LoadDataSuccess();
        EXPECT_EQ(AllSlots(kCloudOrder), slots);
        // The same objects must still be in place, which shows that start-up did not run again.
        EXPECT_EQ(AllRecordObjects(), objects);
        EXPECT_EQ(Wallet()->nCoin, 7);
    }
}

