// DesktopHost — the desktop stand-in for the app's Java part: answers every host method for real.
//
// Its files live in the writable folder; time passing is read from engine::Clock only. Every call
// is journalled, unless the journal is switched off (the program does). Closing the app ends the
// engine's loop, which the program leaves through the background handler. The handlers are split
// by group: DesktopHostStrings.cpp, DesktopHostDevice.cpp, DesktopHostEncoder.cpp,
// DesktopHostNotifications.cpp, DesktopHostShare.cpp, DesktopHostUrl.cpp, DesktopHostVideo.cpp,
// DesktopHostGames.cpp, DesktopHostCloud.cpp, DesktopHostApp.cpp.
#pragma once

#include "host/HostJournal.h"
#include "platform/HostBridge.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DesktopHostOptions {
    std::string             language{};             // empty: from the locale, else "en"
    std::string             country{};              // empty: from the locale, else "US"
    std::string             writablePath{};         // empty: the engine's writable folder
    bool                    launchUrls = false;     // run xdg-open; off: addresses are only recorded
    bool                    logCalls = false;       // every call as one JSON line on stderr
    bool                    keepJournal = true;     // off (the program): calls are not kept
    bool                    videoReady = true;      // HasVideoAd answers "1"
    double                  videoSeconds = 3.0;     // clock time a rewarded video plays
    double                  signInSeconds = 1.5;    // clock time a sign-in attempt takes
    double                  cloudLoadSeconds = 1.0; // clock time a cloud load takes
    std::vector<std::string> installedApps{};       // app ids isAppExisted reports as installed
    std::string             installedAppsFile{};    // more of them, one a line (optional)
    std::string             playerId{};             // empty: the one the writable folder keeps
    uint32_t                seed = 0;               // the session's: a new install's player id is made from it
};

// how far the rewarded video that is playing has got
struct VideoProgress {
    int                     code = 0;
    double                  elapsed = 0;            // clock seconds since it started
    double                  length = 0;
    double                  Fraction() const { return length > 0 ? elapsed / length : 1.0; }
};

class DesktopHost : public HostBridge {
public:
    explicit                DesktopHost(DesktopHostOptions options = {});

    // the bridge
    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override;
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override;

    // the desktop host in use, or null when another bridge is installed
    static DesktopHost*     Installed();

    // the journal
    const HostJournal&      journal() const { return journal_; }
    std::vector<HostCallRecord> calls(std::string_view method) const { return journal_.calls(method); }
    void                    setLogCalls(bool on) { journal_.setEcho(on); }

    // state the program and the drawing side poll
    bool                    quitRequested() const { return quitRequested_; }
    bool                    isLoading() const { return loading_; }
    std::optional<VideoProgress> videoPlaying() const;
    int                     lastVideoCode() const { return video_.lastCode; }
    bool                    dataOk() const { return dataOk_ == "1"; }
    const std::string&      userId() const { return userId_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& refusedUrls() const { return refusedUrls_; }

    // the files it keeps
    std::string             writablePath() const;   // ends with '/'
    std::string             notificationsFile() const { return writablePath() + "notifications.json"; }
    std::string             sharesFolder() const { return writablePath() + "shares/"; }
    std::string             gamesServiceFile() const { return writablePath() + "games_service.json"; }
    std::string             cloudSaveFile() const { return writablePath() + "cloud_save.json"; }

    // the device facts as the host reports them
    const std::string&      language() const { return language_; }
    const std::string&      country() const { return country_; }

    // whether OpenURL would open this address (http or https, one plain argument)
    static bool             IsOpenableUrl(const std::string& address);

private:
    using Args = std::vector<HostArg>;
    using Handler = std::optional<std::string> (DesktopHost::*)(const Args&);

    std::optional<std::string> Dispatch(std::string_view method, std::string_view signature, bool isStatic,
                                        const Args& args);
    double                  Now() const;
    static const std::map<std::string_view, Handler>& Handlers();

    // strings
    std::optional<std::string> GetStringFromKey(const Args& args);
    // device, date and time, installed apps
    void                    ResolveLocale();
    std::optional<std::string> PreferredLanguage(const Args& args);
    std::optional<std::string> PreferredLanguageDetail(const Args& args);
    std::optional<std::string> IsoCountry(const Args& args);
    std::optional<std::string> DayMMdd(const Args& args);
    std::optional<std::string> TimeHHMM(const Args& args);
    std::optional<std::string> AppExisted(const Args& args);
    // the save encoder
    std::optional<std::string> EncodeData(const Args& args);
    std::optional<std::string> DecodeData(const Args& args);
    // notifications
    std::optional<std::string> ShowNotification(const Args& args);
    std::optional<std::string> CancelNotification(const Args& args);
    // shares and addresses
    std::optional<std::string> Share(const Args& args);
    std::optional<std::string> OpenAddress(const Args& args);
    // rewarded video
    std::optional<std::string> HasVideo(const Args& args);
    std::optional<std::string> ShowVideo(const Args& args);
    std::optional<std::string> VideoRewardStatus(const Args& args);
    // games service
    std::optional<std::string> LogIn(const Args& args);
    std::optional<std::string> LogOut(const Args& args);
    std::optional<std::string> SignedIn(const Args& args);
    std::optional<std::string> LoginCallDone(const Args& args);
    std::optional<std::string> PlayerId(const Args& args);
    std::optional<std::string> SetUser(const Args& args);
    std::optional<std::string> ClearAchievement(const Args& args);
    std::optional<std::string> Score(const Args& args);
    std::optional<std::string> ShowLeaderboardScreen(const Args& args);
    std::optional<std::string> ShowAchievementScreen(const Args& args);
    void                    SettleSignIn();
    std::string             EntryTitle(const std::string& kind, const std::string& name);
    // cloud copy
    std::optional<std::string> SaveCloud(const Args& args);
    std::optional<std::string> LoadCloud(const Args& args);
    std::optional<std::string> CloudLoadOver(const Args& args);
    std::optional<std::string> CloudLoaded(const Args& args);
    // the app: busy indicator, consent, close, ad set-up
    std::optional<std::string> ShowLoading(const Args& args);
    std::optional<std::string> HideLoading(const Args& args);
    std::optional<std::string> DataOk(const Args& args);
    std::optional<std::string> FinishClose(const Args& args);
    std::optional<std::string> RecordOnly(const Args& args);
    std::optional<std::string> FinishAdReady(const Args& args);

    struct Video {
        std::optional<double> startedAt;            // a video playing or finished, not yet reported
        int                 code = 0;
        int                 lastCode = 0;
    };
    struct SignIn {
        std::optional<double> startedAt;            // an attempt under way
        bool                attemptOver = false;
        bool                signedIn = false;
    };
    struct CloudLoad {
        std::optional<double> startedAt;
        std::optional<std::string> loaded;          // the text of the last finished load
    };

    DesktopHostOptions      options_;
    HostJournal             journal_;
    double                  startedAt_;
    std::string             language_;
    std::string             country_;
    std::map<std::string, std::map<std::string, std::string>> stringTables_;   // by language
    bool                    quitRequested_ = false;
    bool                    loading_ = false;
    std::string             dataOk_;
    std::string             userId_;
    std::string             playerId_;              // settled at the start
    std::vector<std::string> openedUrls_;
    std::vector<std::string> refusedUrls_;
    Video                   video_;
    SignIn                  signIn_;
    CloudLoad               cloud_;
};
