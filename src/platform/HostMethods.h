// HostMethods — every method of the host activity the game calls, with its JNI signature.
//
// Callers name a method by its entry here, never by a loose string, so a name or a signature
// cannot drift between the game, the bridge and the desktop host.
#pragma once

#include <array>
#include <string_view>

struct HostMethod {
    std::string_view        name;
    std::string_view        signature;
    bool                    isStatic = false;   // static on the activity class; else reached through the activity
};

namespace HostMethods {

// JNI signatures the table shares
inline constexpr std::string_view kSigObject        = "()Ljava/lang/Object;";
inline constexpr std::string_view kSigString        = "()Ljava/lang/String;";
inline constexpr std::string_view kSigStringString  = "(Ljava/lang/String;)Ljava/lang/String;";
inline constexpr std::string_view kSigKeyText       = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
inline constexpr std::string_view kSigVoid          = "()V";
inline constexpr std::string_view kSigTextVoid      = "(Ljava/lang/String;)V";
inline constexpr std::string_view kSigTextTextVoid  = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr std::string_view kSigNotify        = "(Ljava/lang/String;II)V";
inline constexpr std::string_view kSigIdVoid        = "(I)V";

// the activity accessor every instance call goes through
inline constexpr HostMethod Get_Activity                {"Get_Activity", kSigObject, true};

// texts and device facts
inline constexpr HostMethod getStringFromKey            {"getStringFromKey", kSigKeyText};
inline constexpr HostMethod GetPreferredLanguage        {"GetPreferredLanguage", kSigString};
inline constexpr HostMethod GetPreferredLanguageDteail  {"GetPreferredLanguageDteail", kSigString};
inline constexpr HostMethod GetISOCountry               {"GetISOCountry", kSigString};
inline constexpr HostMethod getDayMMdd                  {"getDayMMdd", kSigString};
inline constexpr HostMethod getTimeHHMM                 {"getTimeHHMM", kSigString};
inline constexpr HostMethod isAppExisted                {"isAppExisted", kSigStringString};

// the save encoder
inline constexpr HostMethod Encode_data                 {"Encode_data", kSigStringString};
inline constexpr HostMethod Decode_data                 {"Decode_data", kSigStringString};

// one text in, nothing back
inline constexpr HostMethod OpenURL                     {"OpenURL", kSigTextVoid};
inline constexpr HostMethod SetUserId                   {"SetUserId", kSigTextVoid};
inline constexpr HostMethod AchievementsClear           {"AchievementsClear", kSigTextVoid};
inline constexpr HostMethod SaveDataForCloud            {"SaveDataForCloud", kSigTextVoid};
inline constexpr HostMethod ShowVideoAd                 {"ShowVideoAd", kSigTextVoid};
inline constexpr HostMethod Data_OK                     {"Data_OK", kSigTextVoid};

// two texts in, nothing back
inline constexpr HostMethod ShareSNS                    {"ShareSNS", kSigTextTextVoid};
inline constexpr HostMethod RecordScore                 {"RecordScore", kSigTextTextVoid};

// commands without arguments
inline constexpr HostMethod showLoading                 {"showLoading", kSigVoid};
inline constexpr HostMethod hideLoading                 {"hideLoading", kSigVoid};
inline constexpr HostMethod AndroidPermission           {"AndroidPermission", kSigVoid};
inline constexpr HostMethod GoFinishClose               {"GoFinishClose", kSigVoid};
inline constexpr HostMethod GooglePlusLogIn             {"GooglePlusLogIn", kSigVoid};
inline constexpr HostMethod GooglePlusLogOut            {"GooglePlusLogOut", kSigVoid};
inline constexpr HostMethod ShowLeaderboard             {"ShowLeaderboard", kSigVoid};
inline constexpr HostMethod ShowAchievements            {"ShowAchievements", kSigVoid};
inline constexpr HostMethod LoadDataForCloud            {"LoadDataForCloud", kSigVoid};
inline constexpr HostMethod InitAd                      {"InitAd", kSigVoid};
inline constexpr HostMethod InitAdForPaid               {"InitAdForPaid", kSigVoid};
inline constexpr HostMethod PreLoadHouseAd              {"PreLoadHouseAd", kSigVoid};
inline constexpr HostMethod ShowHouseAd                 {"ShowHouseAd", kSigVoid};
inline constexpr HostMethod TNKFinishAdRoad             {"TNKFinishAdRoad", kSigVoid};
inline constexpr HostMethod ShowTNKFinishAd             {"ShowTNKFinishAd", kSigVoid};

// answers polled later: a player id or loaded text ("nothing_data" when none), or "1"/"0"
inline constexpr HostMethod GetGoogleIdFromJava         {"GetGoogleIdFromJava", kSigString};
inline constexpr HostMethod LoadDataSuccess             {"LoadDataSuccess", kSigString};
inline constexpr HostMethod isSignInGooglePlus          {"isSignInGooglePlus", kSigString};
inline constexpr HostMethod isLoginCallDone             {"isLoginCallDone", kSigString};
inline constexpr HostMethod CheckLoadDataForCloud       {"CheckLoadDataForCloud", kSigString};
inline constexpr HostMethod HasVideoAd                  {"HasVideoAd", kSigString};
inline constexpr HostMethod GetVideoRewardStatus        {"GetVideoRewardStatus", kSigString};
inline constexpr HostMethod HasTnkFinishAd              {"HasTnkFinishAd", kSigString};

// local notifications, static on the activity class
inline constexpr HostMethod showLocalNotification       {"showLocalNotification", kSigNotify, true};
inline constexpr HostMethod cancelLocalNotification     {"cancelLocalNotification", kSigIdVoid, true};

// the answer a host gives for "nothing there yet"
inline constexpr std::string_view kNothingData = "nothing_data";

// every method the game calls (the accessor is the bridge's own business and not listed)
inline constexpr std::array kAll = {
    getStringFromKey, GetPreferredLanguage, GetPreferredLanguageDteail, GetISOCountry, getDayMMdd,
    getTimeHHMM, isAppExisted, Encode_data, Decode_data, OpenURL, SetUserId, AchievementsClear,
    SaveDataForCloud, ShowVideoAd, Data_OK, ShareSNS, RecordScore, showLoading, hideLoading,
    AndroidPermission, GoFinishClose, GooglePlusLogIn, GooglePlusLogOut, ShowLeaderboard,
    ShowAchievements, LoadDataForCloud, InitAd, InitAdForPaid, PreLoadHouseAd, ShowHouseAd,
    TNKFinishAdRoad, ShowTNKFinishAd, GetGoogleIdFromJava, LoadDataSuccess, isSignInGooglePlus,
    isLoginCallDone, CheckLoadDataForCloud, HasVideoAd, GetVideoRewardStatus, HasTnkFinishAd,
    showLocalNotification, cancelLocalNotification,
};

// the entry of a method name, or null for a name outside the table
const HostMethod*           Find(std::string_view name);

} // namespace HostMethods
