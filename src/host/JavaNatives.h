// JavaNatives — what the Java host may ask of the program it runs in: the natives of its class
// NativeShell (the clock, closing the app, a host page over the game, a log line).
#pragma once

#include <jni.h>

#include <string>

// binds NativeShell's natives in the package of the host activity class (a JNI path such as
// "com/orvikstudio/quorvel/AppActivity"); false and a message when the class is not there
bool                        RegisterJavaNatives(JNIEnv* env, const std::string& activityClassPath, std::string& error);

// the class that holds them, beside the activity class
std::string                 NativeShellClassPath(const std::string& activityClassPath);
