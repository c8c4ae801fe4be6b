// HostOptions — what the launcher tells the host at configure time, with the desktop host's
// defaults for every key it leaves out.
package com.orvikstudio.quorvel;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

final class HostOptions {
    final String language;          // empty: from the locale, else "en"
    final String country;           // empty: from the locale, else "US"
    final String writablePath;      // ends with '/'; the program's default folder when not given
    final List<String> resourceRoots;
    final boolean launchUrls;       // run xdg-open; off: addresses are only checked
    final boolean videoReady;       // HasVideoAd answers "1"
    final double videoSeconds;      // clock time a rewarded video plays
    final double signInSeconds;     // clock time a sign-in attempt takes
    final double cloudLoadSeconds;  // clock time a cloud load takes
    final List<String> installedApps;
    final String installedAppsFile;
    final String playerId;          // the install's player id

    // from the configure text; a missing key, a key of the wrong kind or text that is not a JSON
    // object leaves the default
    static HostOptions parse(String optionsJson) {
        Map<String, Object> given = Json.parseObject(optionsJson == null ? "" : optionsJson);
        if (given == null) {
            NativeShell.info("host: options are not a JSON object, defaults stand");
            given = Map.of();
        }
        return new HostOptions(given);
    }

    private HostOptions(Map<String, Object> given) {
        language = text(given, "language");
        country = text(given, "country");
        writablePath = folder(text(given, "writablePath"));
        resourceRoots = texts(given, "resourceRoots");
        launchUrls = flag(given, "launchUrls", false);
        videoReady = flag(given, "videoReady", true);
        videoSeconds = number(given, "videoSeconds", 3.0);
        signInSeconds = number(given, "signInSeconds", 1.5);
        cloudLoadSeconds = number(given, "cloudLoadSeconds", 1.0);
        installedApps = texts(given, "installedApps");
        installedAppsFile = text(given, "installedAppsFile");
        playerId = text(given, "playerId");
    }

    private static String text(Map<String, Object> given, String key) {
        String value = Json.asString(given.get(key));
        return value == null ? "" : value;
    }

    private static boolean flag(Map<String, Object> given, String key, boolean fallback) {
        Object value = given.get(key);
        return value instanceof Boolean ? (Boolean) value : fallback;
    }

    private static double number(Map<String, Object> given, String key, double fallback) {
        Double value = Json.asNumber(given.get(key));
        return value == null ? fallback : value;
    }

    private static List<String> texts(Map<String, Object> given, String key) {
        List<String> out = new ArrayList<>();
        List<Object> values = Json.asArray(given.get(key));
        if (values == null) return out;
        for (Object value : values) {
            if (value instanceof String) out.add((String) value);
        }
        return out;
    }

    // the folder with its closing '/'; none given: the program's own default, as the engine finds it
    private static String folder(String path) {
        if (path.isEmpty()) path = defaultWritablePath();
        return path.endsWith("/") ? path : path + "/";
    }

    // $XDG_DATA_HOME/quorvel/ when that is absolute, else ~/.local/share/quorvel/
    private static String defaultWritablePath() {
        String xdg = System.getenv("XDG_DATA_HOME");
        String base;
        if (xdg != null && xdg.startsWith("/")) {
            base = xdg;
        } else {
            String home = System.getenv("HOME");
            if (home == null || home.isEmpty()) home = System.getProperty("user.home", ".");
            base = home + "/.local/share";
        }
        return (base.endsWith("/") ? base : base + "/") + "quorvel/";
    }
}
