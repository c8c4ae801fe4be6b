// DeviceFacts — language and country, the local date and time of the clock, installed apps.
package com.orvikstudio.quorvel;

import java.time.DateTimeException;
import java.time.Instant;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

final class DeviceFacts {
    private final String language;
    private final String country;
    private final List<String> installedApps;
    private final String installedAppsFile;
    private final Resources resources;

    DeviceFacts(HostOptions options, Resources resources) {
        String[] locale = fromLocale();
        String chosenLanguage = code(options.language, false);
        language = !chosenLanguage.isEmpty() ? chosenLanguage : locale[0].isEmpty() ? "en" : locale[0];
        String chosenCountry = code(options.country, true);
        country = !chosenCountry.isEmpty() ? chosenCountry : locale[1].isEmpty() ? "US" : locale[1];
        installedApps = options.installedApps;
        installedAppsFile = options.installedAppsFile;
        this.resources = resources;
    }

    // language and country
    String language() { return language; }
    String country() { return country; }
    String languageTag() { return language + "-" + country; }

    // local month-day and hour-minute of the clock, "MMdd" and "HHmm"
    String dayMMdd() {
        ZonedDateTime local = localTime();
        return local == null ? "0100" : twoByTwo(local.getMonthValue(), local.getDayOfMonth());
    }

    String timeHHMM() {
        ZonedDateTime local = localTime();
        return local == null ? "0000" : twoByTwo(local.getHour(), local.getMinute());
    }

    // "1" when the app id is one the options or the installed-apps file name
    String appExisted(String appId) {
        if (appId == null || appId.isEmpty()) return "0";
        List<String> installed = new ArrayList<>(installedApps);
        if (!installedAppsFile.isEmpty()) {
            for (String line : resources.read(installedAppsFile).split("\n", -1)) {
                int end = line.length();
                while (end > 0 && NumberText.isCSpace(line.charAt(end - 1))) --end;
                installed.add(line.substring(0, end));
            }
        }
        return installed.contains(appId) ? "1" : "0";
    }

    // two or three letters, or nothing: the language also names a file, so nothing else gets through
    static String code(String text, boolean upper) {
        if (text == null || text.length() < 2 || text.length() > 3) return "";
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray()) {
            boolean letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!letter) return "";
            out.append(upper ? Character.toUpperCase(c) : Character.toLowerCase(c));
        }
        return out.toString();
    }

    // "ko_KR.UTF-8" -> {"ko", "KR"}; "C" and "POSIX" say nothing
    private static String[] fromLocale() {
        for (String variable : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            String value = System.getenv(variable);
            if (value == null || value.isEmpty()) continue;
            int cut = value.length();
            if (value.indexOf('.') >= 0) cut = Math.min(cut, value.indexOf('.'));
            if (value.indexOf('@') >= 0) cut = Math.min(cut, value.indexOf('@'));
            String locale = value.substring(0, cut);
            int underscore = locale.indexOf('_');
            String language = code(underscore < 0 ? locale : locale.substring(0, underscore), false);
            if (language.isEmpty()) continue;
            String country = underscore < 0 ? "" : code(locale.substring(underscore + 1), true);
            return new String[] {language, country};
        }
        return new String[] {"", ""};
    }

    // the clock's whole second in the process's time zone; null past what a date can hold
    private static ZonedDateTime localTime() {
        try {
            return Instant.ofEpochSecond(Clock.unixSeconds()).atZone(ZoneId.systemDefault());
        } catch (DateTimeException | ArithmeticException outOfRange) {
            return null;
        }
    }

    private static String twoByTwo(int high, int low) {
        return String.format(Locale.ROOT, "%02d%02d", high, low);
    }
}
