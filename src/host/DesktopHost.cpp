/*
 * Answers host calls by looking up the method name in one table of member handlers, and journals
 * each call. CallInstance and CallStatic both lead to Dispatch and differ only in the kind they
 * pass; Dispatch checks the call against its HostMethods entry, runs the handler and records the
 * outcome. The constructor settles the journal switches, the locale and the player id, so handlers
 * find them ready. Journal times count from the moment the host was made.
 */
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "engine/store/FileUtils.h"
#include "host/HostPlayer.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"

// The body reads options_ and not the parameter, which has been moved from by then. writablePath()
// also depends on options_, so the player id can be settled only after that member is set. An id
// given in the options wins, and SettlePlayerId is then not run.
DesktopHost::DesktopHost(DesktopHostOptions options)
    : options_(std::move(options)), startedAt_(engine::Clock::shared().now()) {
    journal_.setEcho(options_.logCalls);
    journal_.setKept(options_.keepJournal);
    ResolveLocale();
    playerId_ = options_.playerId.empty() ? SettlePlayerId(writablePath(), options_.seed) : options_.playerId;
}

// The pointer form of the cast gives null for another bridge type, where a reference cast would
// throw, so callers must test the result.
DesktopHost* DesktopHost::Installed() { return dynamic_cast<DesktopHost*>(&HostBridge::Current()); }

std::optional<std::string> DesktopHost::CallInstance(std::string_view method, std::string_view signature,
                                                     const std::vector<HostArg>& args) {
    return Dispatch(method, signature, false, args);
}

std::optional<std::string> DesktopHost::CallStatic(std::string_view method, std::string_view signature,
                                                   const std::vector<HostArg>& args) {
    return Dispatch(method, signature, true, args);
}

std::optional<std::string> DesktopHost::Dispatch(std::string_view method, std::string_view signature,
                                                 bool isStatic, const Args& args) {
    // as over JNI: a method is found only by its exact name, signature and kind
    const HostMethod* entry = HostMethods::Find(method);
    // The null test comes first because the later conditions read through entry.
    const bool found = entry && entry->signature == signature && entry->isStatic == isStatic &&
                       HostArgsFit(signature, args);
    // end() stands for both a call that did not match and a method without a handler; either way
    // the answer stays empty and the call is still journalled. Handlers() returns the same map
    // each time, which keeps the iterators comparable.
    const auto handler = found ? Handlers().find(method) : Handlers().end();
    std::optional<std::string> answer;
    if (handler != Handlers().end()) answer = (this->*(handler->second))(args);
    const bool returnsValue = HostReturnsValue(signature);
    // The record is stamped after the handler has run. For a method whose signature returns
    // nothing, the journal drops the handler's answer, though the caller still receives it.
    journal_.add({Now(), std::string(method), args, returnsValue ? answer : std::nullopt});
    return answer;
}

double DesktopHost::Now() const { return engine::Clock::shared().now() - startedAt_; }

std::string DesktopHost::writablePath() const {
    std::string path = options_.writablePath.empty() ? engine::FileUtils::shared().getWritablePath()
                                                     : options_.writablePath;
    // File names are appended directly, so "/tmp/a" must become "/tmp/a/" to give
    // "/tmp/a/notifications.json". An empty path is left empty, since a lone '/' would point at
    // the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

const std::map<std::string_view, DesktopHost::Handler>& DesktopHost::Handlers() {
    namespace M = HostMethods;
    // Built once, on the first call, and shared by every host, as member pointers are not tied to
    // an object. The keys are views, so the text of the names must outlive the map. A new method
    // needs a row here as well as an entry that HostMethods::Find returns, or Dispatch will not
    // run it.
    static const std::map<std::string_view, Handler> handlers = {
        {M::getStringFromKey.name, &DesktopHost::GetStringFromKey},
        {M::GetPreferredLanguage.name, &DesktopHost::PreferredLanguage},
        {M::GetPreferredLanguageDteail.name, &DesktopHost::PreferredLanguageDetail},
        {M::GetISOCountry.name, &DesktopHost::IsoCountry},
        {M::getDayMMdd.name, &DesktopHost::DayMMdd},
        {M::getTimeHHMM.name, &DesktopHost::TimeHHMM},
        {M::isAppExisted.name, &DesktopHost::AppExisted},
        {M::Encode_data.name, &DesktopHost::EncodeData},
        {M::Decode_data.name, &DesktopHost::DecodeData},
        {M::OpenURL.name, &DesktopHost::OpenAddress},
        {M::SetUserId.name, &DesktopHost::SetUser},
        {M::AchievementsClear.name, &DesktopHost::ClearAchievement},
        {M::SaveDataForCloud.name, &DesktopHost::SaveCloud},
        {M::ShowVideoAd.name, &DesktopHost::ShowVideo},
        {M::Data_OK.name, &DesktopHost::DataOk},
        {M::ShareSNS.name, &DesktopHost::Share},
        {M::RecordScore.name, &DesktopHost::Score},
        {M::showLoading.name, &DesktopHost::ShowLoading},
        {M::hideLoading.name, &DesktopHost::HideLoading},
        {M::AndroidPermission.name, &DesktopHost::RecordOnly},
        {M::GoFinishClose.name, &DesktopHost::FinishClose},
        {M::GooglePlusLogIn.name, &DesktopHost::LogIn},
        {M::GooglePlusLogOut.name, &DesktopHost::LogOut},
        {M::ShowLeaderboard.name, &DesktopHost::ShowLeaderboardScreen},
        {M::ShowAchievements.name, &DesktopHost::ShowAchievementScreen},
        {M::LoadDataForCloud.name, &DesktopHost::LoadCloud},
        {M::InitAd.name, &DesktopHost::RecordOnly},
        {M::InitAdForPaid.name, &DesktopHost::RecordOnly},
        {M::PreLoadHouseAd.name, &DesktopHost::RecordOnly},
        {M::ShowHouseAd.name, &DesktopHost::RecordOnly},
        {M::TNKFinishAdRoad.name, &DesktopHost::RecordOnly},
        {M::ShowTNKFinishAd.name, &DesktopHost::RecordOnly},
        {M::GetGoogleIdFromJava.name, &DesktopHost::PlayerId},
        {M::LoadDataSuccess.name, &DesktopHost::CloudLoaded},
        {M::isSignInGooglePlus.name, &DesktopHost::SignedIn},
        {M::isLoginCallDone.name, &DesktopHost::LoginCallDone},
        {M::CheckLoadDataForCloud.name, &DesktopHost::CloudLoadOver},
        {M::HasVideoAd.name, &DesktopHost::HasVideo},
        {M::GetVideoRewardStatus.name, &DesktopHost::VideoRewardStatus},
        {M::HasTnkFinishAd.name, &DesktopHost::FinishAdReady},
        {M::showLocalNotification.name, &DesktopHost::ShowNotification},
        {M::cancelLocalNotification.name, &DesktopHost::CancelNotification},
    };
    return handlers;
}
