// AppActivity — the host activity the game calls over JNI, the Java form of the desktop host.
//
// Every method of the game's host table is here under its exact name and signature. The launcher
// calls configure() before the game's first call; Get_Activity() hands the game the one activity.
package com.orvikstudio.quorvel;

public final class AppActivity {
    private static volatile AppActivity current;

    // set-up and the accessor the game reaches every instance method through
    public static void configure(String optionsJson) {
        current = new AppActivity();
    }

    public static Object Get_Activity() {
        AppActivity activity = current;
        if (activity == null) {
            configure("{}");
            activity = current;
        }
        return activity;
    }

    // texts and device facts
    public String getStringFromKey(String key, String english) { return ""; }
    public String GetPreferredLanguage() { return "en"; }
    public String GetPreferredLanguageDteail() { return "en"; }
    public String GetISOCountry() { return "US"; }
    public String getDayMMdd() { return "0"; }
    public String getTimeHHMM() { return "0"; }
    public String isAppExisted(String appId) { return "0"; }

    // the save encoder
    public String Encode_data(String text) { return ""; }
    public String Decode_data(String text) { return ""; }

    // one text in, nothing back
    public void OpenURL(String address) {}
    public void SetUserId(String playerId) {}
    public void AchievementsClear(String achievementId) {}
    public void SaveDataForCloud(String cloudText) {}
    public void ShowVideoAd(String code) {}
    public void Data_OK(String consent) {}

    // two texts in, nothing back
    public void ShareSNS(String message, String imagePath) {}
    public void RecordScore(String score, String leaderboardId) {}

    // commands without arguments
    public void showLoading() {}
    public void hideLoading() {}
    public void AndroidPermission() {}
    public void GoFinishClose() {}
    public void GooglePlusLogIn() {}
    public void GooglePlusLogOut() {}
    public void ShowLeaderboard() {}
    public void ShowAchievements() {}
    public void LoadDataForCloud() {}
    public void InitAd() {}
    public void InitAdForPaid() {}
    public void PreLoadHouseAd() {}
    public void ShowHouseAd() {}
    public void TNKFinishAdRoad() {}
    public void ShowTNKFinishAd() {}

    // answers polled later
    public String GetGoogleIdFromJava() { return "nothing_data"; }
    public String LoadDataSuccess() { return "nothing_data"; }
    public String isSignInGooglePlus() { return "0"; }
    public String isLoginCallDone() { return "0"; }
    public String CheckLoadDataForCloud() { return "0"; }
    public String HasVideoAd() { return "0"; }
    public String GetVideoRewardStatus() { return "0"; }
    public String HasTnkFinishAd() { return "0"; }

    // local notifications
    public static void showLocalNotification(String message, int delaySeconds, int id) {}
    public static void cancelLocalNotification(int id) {}
}
