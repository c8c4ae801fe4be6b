// AppActivity — the host activity the game calls over JNI, the Java form of the desktop host.
//
// Every method of the game's host table is here under its exact name and signature, answering as
// the desktop host does. The launcher calls configure() before the game's first call;
// Get_Activity() hands the game the one activity. No exception leaves a host method: a fault is
// logged and the caller's default answered.
package com.orvikstudio.quorvel;

import java.util.function.Supplier;

public final class AppActivity {
    private static volatile AppActivity current;

    private final Resources resources;
    private final StringTable strings;
    private final DeviceFacts device;
    private final Notifications notifications;
    private final Shares shares;
    private final UrlOpener urls;
    private final VideoAds video;
    private final GamesService games;
    private final CloudCopy cloud;
    private final AppState app = new AppState();

    private AppActivity(HostOptions options) {
        resources = new Resources(options.resourceRoots);
        strings = new StringTable(resources);
        device = new DeviceFacts(options, resources);
        notifications = new Notifications(options.writablePath);
        shares = new Shares(options.writablePath);
        urls = new UrlOpener(options.launchUrls);
        video = new VideoAds(options.videoReady, options.videoSeconds, this::getStringFromKey);
        games = new GamesService(options, resources, this::getStringFromKey);
        cloud = new CloudCopy(options.writablePath, options.cloudLoadSeconds);
    }

    // set-up: a fresh activity from a JSON object of the host options (missing keys take defaults)
    public static void configure(String optionsJson) {
        NativeShell.restartFallbackClock();
        current = new AppActivity(HostOptions.parse(optionsJson));
    }

    // the accessor the game reaches every instance method through
    public static Object Get_Activity() { return activity(); }

    private static AppActivity activity() {
        AppActivity activity = current;
        if (activity != null) return activity;
        synchronized (AppActivity.class) {
            if (current == null) configure("{}");
            return current;
        }
    }

    // texts and device facts
    public String getStringFromKey(String key, String english) {
        return answer(() -> strings.text(device.language(), key, english), "");
    }
    public String GetPreferredLanguage() { return answer(device::language, "en"); }
    public String GetPreferredLanguageDteail() { return answer(device::languageTag, "en"); }
    public String GetISOCountry() { return answer(device::country, "US"); }
    public String getDayMMdd() { return answer(device::dayMMdd, "0"); }
    public String getTimeHHMM() { return answer(device::timeHHMM, "0"); }
    public String isAppExisted(String appId) { return answer(() -> device.appExisted(appId), "0"); }

    // the save encoder
    public String Encode_data(String text) { return answer(() -> SaveEncoder.encode(text), ""); }
    public String Decode_data(String text) { return answer(() -> SaveEncoder.decode(text), ""); }

    // one text in, nothing back
    public void OpenURL(String address) { run(() -> urls.open(address)); }
    public void SetUserId(String playerId) { run(() -> games.setUserId(playerId)); }
    public void AchievementsClear(String achievementId) { run(() -> games.clearAchievement(achievementId)); }
    public void SaveDataForCloud(String cloudText) { run(() -> cloud.save(cloudText)); }
    public void ShowVideoAd(String code) { run(() -> video.show(code)); }
    public void Data_OK(String consent) { run(() -> app.setDataOk(consent)); }

    // two texts in, nothing back
    public void ShareSNS(String message, String imagePath) { run(() -> shares.share(message, imagePath)); }
    public void RecordScore(String score, String leaderboardId) { run(() -> games.recordScore(score, leaderboardId)); }

    // commands without arguments
    public void showLoading() { run(app::showLoading); }
    public void hideLoading() { run(app::hideLoading); }
    public void GoFinishClose() { run(app::finishClose); }
    public void GooglePlusLogIn() { run(games::logIn); }
    public void GooglePlusLogOut() { run(games::logOut); }
    public void ShowLeaderboard() { run(games::showLeaderboard); }
    public void ShowAchievements() { run(games::showAchievements); }
    public void LoadDataForCloud() { run(cloud::load); }

    // calls whose whole effect on the desktop is being made: there is no permission dialog and no ad provider
    public void AndroidPermission() {}
    public void InitAd() {}
    public void InitAdForPaid() {}
    public void PreLoadHouseAd() {}
    public void ShowHouseAd() {}
    public void TNKFinishAdRoad() {}
    public void ShowTNKFinishAd() {}

    // answers polled later
    public String GetGoogleIdFromJava() { return answer(games::playerId, GamesService.NOTHING_DATA); }
    public String LoadDataSuccess() { return answer(cloud::loadedText, GamesService.NOTHING_DATA); }
    public String isSignInGooglePlus() { return answer(games::signedIn, "0"); }
    public String isLoginCallDone() { return answer(games::loginCallDone, "0"); }
    public String CheckLoadDataForCloud() { return answer(cloud::loadOver, "0"); }
    public String HasVideoAd() { return answer(video::hasVideo, "0"); }
    public String GetVideoRewardStatus() { return answer(video::rewardStatus, "0"); }
    public String HasTnkFinishAd() { return "0"; }   // the desktop has no finish ad

    // local notifications, static as on the phone
    public static void showLocalNotification(String message, int delaySeconds, int id) {
        run(() -> activity().notifications.show(message, delaySeconds, id));
    }
    public static void cancelLocalNotification(int id) { run(() -> activity().notifications.cancel(id)); }

    // a fault inside the host is logged and the caller's default stands
    private static String answer(Supplier<String> call, String fallback) {
        try {
            String text = call.get();
            return text != null ? text : fallback;
        } catch (RuntimeException fault) {
            NativeShell.info("host: " + fault);
            return fallback;
        }
    }

    private static void run(Runnable call) {
        try {
            call.run();
        } catch (RuntimeException fault) {
            NativeShell.info("host: " + fault);
        }
    }
}
