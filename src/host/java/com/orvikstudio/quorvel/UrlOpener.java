// UrlOpener — addresses: only http and https, handed to xdg-open as its one argument, never
// through a shell, and only when the options ask for it.
package com.orvikstudio.quorvel;

import java.io.IOException;

final class UrlOpener {
    private final boolean launch;

    UrlOpener(boolean launch) { this.launch = launch; }

    void open(String address) {
        String text = address == null ? "" : address;
        if (!isOpenable(text)) {
            NativeShell.info("host: not opening " + text + ": only http and https addresses");
            return;
        }
        if (!launch) return;
        try {
            // the JVM reaps the child, so none is left behind and the game never waits
            new ProcessBuilder("xdg-open", text).inheritIO().start();
        } catch (IOException | RuntimeException failed) {
            NativeShell.info("host: cannot start xdg-open");
        }
    }

    // http or https with something after the scheme, and no space or control character
    static boolean isOpenable(String address) {
        boolean web = address.regionMatches(true, 0, "http://", 0, 7)
                      || address.regionMatches(true, 0, "https://", 0, 8);
        if (!web) return false;
        if (address.indexOf("://") + 3 >= address.length()) return false;   // no host
        for (int i = 0; i < address.length(); ++i) {
            char c = address.charAt(i);
            if (c <= 0x20 || c == 0x7F) return false;   // spaces and controls would split or hide the address
        }
        return true;
    }
}
