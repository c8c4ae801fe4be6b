// AdManager — the game's side of advertising: rewarded videos played by the host, the daily
// video count, and the ad hooks that do nothing in this game.
#pragma once

#include <string>

class AdData;

class AdManager {
public:
    static AdManager*   getInstance();

    // the record: a fresh one loaded from the store replaces the previous one; flags cleared
    void                InitData();

    // set-up, once per process
    void                InitAd();
    void                InitAdForPaid();
    void                SetAd();

    // rewarded video: start, poll, pay
    void                ShowVideoAd(int code);
    int                 HasVideoAd();
    void                GetVideoRewardStatus();
    void                CheckVideoReward();

    // the daily video count
    bool                IsEnableDailyVideo() const;
    void                InitDailyVideoLimit();

    // the cross-promoted games
    bool                InstallFarhollow() const;
    bool                InstallBastionet() const;

    // house and finish ads, passed to the host
    void                PreLoadHouseAd();
    void                ShowHouseAd();
    void                PreLoadTnkFinishAd();
    void                ShowTNKFinishAd();
    bool                HasTnkFinishAd();

    // banner, interstitial and offer-wall hooks: nothing in this game
    void                ShowBannerAd(int) {}
    void                HideBannerAd(int) {}
    void                ShowMiddleAd() {}
    void                HideMiddleAd() {}
    void                RefreshAd(int) {}
    void                ShowFullAd(int) {}
    void                InitTapJoy() {}
    void                GetTapJoyBalance() {}
    void                LogEvent(const std::string&, const std::string&) {}
    void                ShowOfferWall() { ShowFullAd(2); }
    void                ShowTapJoyFullAd() { ShowFullAd(1); }

    static constexpr int kDailyVideoLimit = 21;
    static constexpr int kVideoGems = 10;

    AdData*             pAdData = nullptr;
    bool                bAdInit = false;            // the host's ads were set up
    bool                bRewardEarned = false;      // the last poll found a finished video

private:
                        AdManager() = default;
};
