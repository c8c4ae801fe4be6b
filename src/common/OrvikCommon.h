// OrvikCommon — the small services every scene, popup and record uses.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
// Declarations are enough here because these types appear only as pointers; a source file that
// uses their members includes the engine's own header.
class Array;
class Dictionary;
class Label;
class Sprite;
// A scoped enum declared without its values has int as its underlying type, so it can already be
// passed by value.
enum class TextHAlignment;
enum class TextVAlignment;
}

// One shared object whose only own state is the screenshot path. Its methods are spread over
// several source files by subject: dictionaries, nodes and host calls each have their own.
class OrvikCommon {
public:
    // Created on the first call; the pointer stays valid until the process ends, and callers must
    // not delete it.
    static OrvikCommon*     getInstance();

    // sound, gated by the player's sound setting
    void                    InitSound();
    void                    PlayBackGround(const std::string& file, bool loop);
    void                    PlayEffect(const std::string& file, float volume);
    void                    SoundPause();
    void                    SoundResume();

    // localised text and fonts
    std::string             GetStringFromKey(const std::string& key, const std::string& english);
    std::string             GetFont();
    std::string             GetFontForNumber();
    float                   GetFontSize(float size);

    // nodes with their fall-backs
    engine::Label*          LabelSystemOrTTF(const std::string& text, const std::string& font, float size,
                                             const engine::Size& dimensions, engine::TextHAlignment hAlign,
                                             engine::TextVAlignment vAlign);
    // Tries the named picture, then blank.png, then a sprite with no picture; only the last step
    // is logged.
    engine::Sprite*         GetSprite(const std::string& file);

    // numbers
    std::string             IntToString(int value);
    int                     StringToInt(const std::string& text);
    double                  StringToDouble(const std::string& text);
    std::string             DoubleToString(double value);
    std::string             TransNumberPostfix(double value);

    // dictionary accessors: a missing key gives -1, 0, empty, false or null
    int                     GetIntFromDictionary(const std::string& key, engine::Dictionary* dict);
    // Also writes the key and value to the debug log, which the other setters do not.
    void                    SetIntForDictionary(const std::string& key, int value, engine::Dictionary* dict);
    // A missing key gives 0 here but -1 from the int getter, so switching a caller from one to the
    // other changes what it sees for absent data.
    double                  GetDoubleFromDictionary(const std::string& key, engine::Dictionary* dict);
    void                    SetDoubleForDictionary(const std::string& key, double value, engine::Dictionary* dict);
    // An empty result means either a missing key or a stored empty text.
    std::string             GetStringFromDictionary(const std::string& key, engine::Dictionary* dict);
    void                    SetStringForDictionary(const std::string& key, const std::string& value,
                                                   engine::Dictionary* dict);
    bool                    GetBoolFromDictionary(const std::string& key, engine::Dictionary* dict);
    void                    SetBoolForDictionary(const std::string& key, bool value, engine::Dictionary* dict);
    // Hands back the pointer found by the lookup, with no copy made here, and logs when there is
    // no array.
    engine::Array*          GetArrayFromDictionary(const std::string& key, engine::Dictionary* dict);
    void                    SetArrayForDictionary(const std::string& key, engine::Array* value,
                                                  engine::Dictionary* dict);
    // The result may be null and can still be passed to any getter here, so lookups nest without
    // checks: reading an int from a missing inner dictionary gives -1.
    engine::Dictionary*     GetDicFromDictionary(const std::string& key, engine::Dictionary* dict);
    void                    SetDicForDictionary(const std::string& key, engine::Dictionary* value,
                                                engine::Dictionary* dict);

    // chance
    int                     GetRandom(int min, int max);

    // the share screenshot
    void                    ScreenCapture();
    void                    afterCaptured(bool succeeded, const std::string& path);
    // The reference is to the member itself, so its text changes with the next
    // SetScreenShotImgPath; copy it to keep the old path.
    const std::string&      GetScreenShotImgPath() const { return strImagePath; }
    // Only remembers the path; it does not check that a file is there.
    void                    SetScreenShotImgPath(const std::string& path) { strImagePath = path; }

    // host wrappers, each with its default when the host cannot be reached
    std::string             GetLanguage();
    std::string             GetLanguageDetail();
    std::string             GetISOCountry();
    void                    OpenURL(const std::string& address);
    void                    ShareSNS(const std::string& message, const std::string& imagePath);
    void                    ShowSystemLoadingUI();
    void                    HideSystemLoadingUI();
    // 0 is also the answer when the host cannot be reached, here and in the next two calls that
    // return int.
    int                     getDayMMdd();
    int                     getTimeHHMM();
    int                     isAppExisted(const std::string& appId);
    // An empty result can mean that the host was not reached, for encoding and decoding alike.
    std::string             Encode_data(const std::string& text);
    std::string             Decode_data(const std::string& text);
    // Comes from GameConfig, not from the host, so it works without one.
    std::string             GetDownLink();

    // local notifications
    void                    SetLocalPush(int seconds, const std::string& text, int id);
    // Takes the id that was given to SetLocalPush.
    void                    DelLocalPush(int id);

private:
                            OrvikCommon() = default;
    // Empty until a path is set.
    std::string             strImagePath;
};

// The two static notification calls of the host.
namespace LocalNotification {
// Goes straight to the host; the player's notification setting and the cancelling of an earlier
// one under the same id are handled in SetLocalPush.
void                        show(const std::string& message, int seconds, int id);
void                        cancel(int id);
}
