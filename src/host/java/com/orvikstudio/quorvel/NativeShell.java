// NativeShell — what the Java host needs of the program it runs in.
//
// The launcher registers the natives when it starts the JVM. Run without them (a plain JVM), the
// host still answers: its clock counts from configure time, no screen is shown, lines go to stderr.
package com.orvikstudio.quorvel;

final class NativeShell {
    // the program's side, registered by the launcher
    static native double clockSeconds();        // the engine clock, Unix seconds
    static native void finishApp();             // ends the engine's loop, as closing the app does
    static native void showScreen(String pageJson);
    static native void showVideo(double startedAt, double seconds, String caption, String fontFile);
    static native void log(String line);

    private NativeShell() {}

    // the fall-back clock: wall time at configure, moved on by the steady clock
    private static volatile double fallbackBase = System.currentTimeMillis() / 1000.0;
    private static volatile long fallbackStart = System.nanoTime();

    static void restartFallbackClock() {
        fallbackBase = System.currentTimeMillis() / 1000.0;
        fallbackStart = System.nanoTime();
    }

    // the uses every host class makes: they never throw
    static double now() {
        try {
            return clockSeconds();
        } catch (UnsatisfiedLinkError missing) {
            return fallbackBase + (System.nanoTime() - fallbackStart) / 1e9;
        }
    }

    static void finish() {
        try {
            finishApp();
        } catch (UnsatisfiedLinkError missing) {
            info("host: no program to close");
        }
    }

    static void show(String pageJson) {
        try {
            showScreen(pageJson);
        } catch (UnsatisfiedLinkError missing) {
            info("host: no screen for " + pageJson);
        }
    }

    static void playVideo(double startedAt, double seconds, String caption, String fontFile) {
        try {
            showVideo(startedAt, seconds, caption, fontFile);
        } catch (UnsatisfiedLinkError missing) {
            info("host: no screen for the video");
        }
    }

    static void info(String line) {
        try {
            log(line);
        } catch (UnsatisfiedLinkError missing) {
            System.err.println(line);
        }
    }
}
