/*
 * Binds C++ functions to the native methods of the Java class NativeShell, so the Java side can
 * read the clock, end the app, log, and put a page or video in front of the game.
 * RegisterJavaNatives does the binding once the class is found; from then on the JVM calls the
 * functions directly. Arguments are turned into the program's own types first: Text makes UTF-8 of
 * Java strings, and PageFrom fills a HostScreenPage from JSON.
 */
#include "host/JavaNatives.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "host/HostScreen.h"
#include "host/HostVideoOverlay.h"
#include "platform/Utf16.h"

namespace {

// Copies the UTF-16 units and converts them here, because JNI's own UTF calls give a modified
// UTF-8 that encodes characters such as emoji differently. A null string becomes an empty one, and
// the copied region needs no release.
std::string Text(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

// A null object or a value that is not a string gives empty text, so a bare number 12 is not shown
// as "12".
std::string Field(const engine::Dictionary* object, const char* key) {
    const auto* text = object ? dynamic_cast<const engine::String*>(object->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

// {"title", "summary", "lines": [{"name", "value", "lit"}], "fontFile"}
HostScreenPage PageFrom(const engine::Dictionary& json) {
    HostScreenPage page{.title = Field(&json, "title"), .summary = Field(&json, "summary"),
                        .fontFile = Field(&json, "fontFile")};
    const auto* lines = dynamic_cast<const engine::Array*>(json.objectForKey("lines"));
    if (!lines) return page;
    for (const engine::Ref* item : *lines) {
        const auto* line = dynamic_cast<const engine::Dictionary*>(item);
        // An entry that is not an object is skipped, and the lines after it are still read.
        if (!line) continue;
        const auto* lit = dynamic_cast<const engine::Boolean*>(line->objectForKey("lit"));
        // Only an explicit false dims a line; a missing or non-boolean "lit" counts as true.
        page.lines.push_back({Field(line, "name"), Field(line, "value"), !lit || lit->getValue()});
    }
    return page;
}

jdouble JNICALL ClockSeconds(JNIEnv*, jclass) { return engine::Clock::shared().now(); }

// as the activity finishing: the engine's loop ends and the program leaves through the background
// handler, as a closed window does
void JNICALL FinishApp(JNIEnv*, jclass) { engine::Director::getInstance()->end(); }

void JNICALL ShowScreen(JNIEnv* env, jclass, jstring pageJson) {
    const engine::Dictionary* json = engine::Json::parseObject(Text(env, pageJson));
    if (!json) {
        engine::log("host: a page that is no JSON object is not shown");
        return;
    }
    ShowHostScreen(PageFrom(*json));
}

void JNICALL ShowVideo(JNIEnv* env, jclass, jdouble startedAt, jdouble seconds, jstring caption, jstring fontFile) {
    ShowVideoOverlay({.startedAt = startedAt, .length = seconds, .caption = Text(env, caption),
                      .fontFile = Text(env, fontFile)});
}

// The line is passed as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void JNICALL Log(JNIEnv* env, jclass, jstring line) { engine::log("%s", Text(env, line).c_str()); }

} // namespace

// Keeps everything up to and including the last slash: "a/b/Main" gives "a/b/NativeShell", and
// "Main" with no package gives "NativeShell".
std::string NativeShellClassPath(const std::string& activityClassPath) {
    const size_t slash = activityClassPath.rfind('/');
    return (slash == std::string::npos ? std::string() : activityClassPath.substr(0, slash + 1)) + "NativeShell";
}

bool RegisterJavaNatives(JNIEnv* env, const std::string& activityClassPath, std::string& error) {
    const std::string path = NativeShellClassPath(activityClassPath);
    const jclass shell = env->FindClass(path.c_str());
    if (!shell) {
        // A failed FindClass leaves a Java exception pending, which must be cleared before further
        // JNI calls.
        env->ExceptionClear();
        error = "The Java host has no class " + path + ".";
        return false;
    }
    // Names and signatures must match the Java declarations exactly; "(DD...)V" is two doubles,
    // then the strings, returning nothing. The casts are there because JNINativeMethod takes
    // non-const pointers.
    const JNINativeMethod natives[] = {
        {const_cast<char*>("clockSeconds"), const_cast<char*>("()D"), reinterpret_cast<void*>(&ClockSeconds)},
        {const_cast<char*>("finishApp"), const_cast<char*>("()V"), reinterpret_cast<void*>(&FinishApp)},
        {const_cast<char*>("showScreen"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&ShowScreen)},
        {const_cast<char*>("showVideo"), const_cast<char*>("(DDLjava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&ShowVideo)},
        {const_cast<char*>("log"), const_cast<char*>("(Ljava/lang/String;)V"), reinterpret_cast<void*>(&Log)},
    };
    const bool registered = env->RegisterNatives(shell, natives, std::size(natives)) == JNI_OK;
    if (!registered) {
        env->ExceptionClear();
        error = "The Java host's " + path + " does not declare the natives the program gives it.";
    }
    // Released by hand on success and failure alike, since a thread that did not come from Java
    // has no return to Java that would free it.
    env->DeleteLocalRef(shell);
    return registered;
}
