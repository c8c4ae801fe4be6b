// Thin wrappers over the host, each with the default that stands when the host cannot be reached.
#include "common/OrvikCommon.h"

#include "common/GameConfig.h"
#include "common/PlayerSettings.h"
#include "platform/HostCalls.h"

namespace M = HostMethods;

std::string OrvikCommon::GetLanguage() { return HostCallString(M::GetPreferredLanguage, {}, "en"); }

std::string OrvikCommon::GetLanguageDetail() { return HostCallString(M::GetPreferredLanguageDteail, {}, "en"); }

std::string OrvikCommon::GetISOCountry() { return HostCallString(M::GetISOCountry, {}, "US"); }

// A void call has no answer for a default to replace, so the caller cannot tell whether the host
// was reached.
void OrvikCommon::OpenURL(const std::string& address) { HostCallVoid(M::OpenURL, {address}); }

void OrvikCommon::ShareSNS(const std::string& message, const std::string& imagePath) {
    HostCallVoid(M::ShareSNS, {message, imagePath});
}

void OrvikCommon::ShowSystemLoadingUI() { HostCallVoid(M::showLoading); }

void OrvikCommon::HideSystemLoadingUI() { HostCallVoid(M::hideLoading); }

int OrvikCommon::getDayMMdd() { return HostCallInt(M::getDayMMdd, {}, 0); }

int OrvikCommon::getTimeHHMM() { return HostCallInt(M::getTimeHHMM, {}, 0); }

int OrvikCommon::isAppExisted(const std::string& appId) { return HostCallInt(M::isAppExisted, {appId}, 0); }

std::string OrvikCommon::Encode_data(const std::string& text) { return HostCallString(M::Encode_data, {text}, ""); }

std::string OrvikCommon::Decode_data(const std::string& text) { return HostCallString(M::Decode_data, {text}, ""); }

// Answered by the configuration instead of the host, so the file's value wins over the built-in
// one.
std::string OrvikCommon::GetDownLink() { return GameConfig::Get().String("links.download"); }

// Sets one reminder per id by cancelling before showing. With reminders off it returns ahead of
// the cancel as well, so one set earlier under this id is not withdrawn here; that takes a call to
// DelLocalPush.
void OrvikCommon::SetLocalPush(int seconds, const std::string& text, int id) {
    // bPush set means the player turned notifications off
    if (PlayerSettings::Get().PushOff()) return;
    // The cancel has to come first: both calls carry the same id, so the other order would ask the
    // host to drop the reminder just set.
    DelLocalPush(id);
    LocalNotification::show(text, seconds, id);
}

// Does not ask PushOff, so reminders can still be withdrawn after the player has turned them off.
void OrvikCommon::DelLocalPush(int id) { LocalNotification::cancel(id); }

namespace LocalNotification {

// Goes to the host without asking PushOff; a caller that must respect the player's choice goes
// through SetLocalPush.
void show(const std::string& message, int seconds, int id) {
    HostCallVoid(M::showLocalNotification, {message, seconds, id});
}

void cancel(int id) { HostCallVoid(M::cancelLocalNotification, {id}); }

} // namespace LocalNotification
