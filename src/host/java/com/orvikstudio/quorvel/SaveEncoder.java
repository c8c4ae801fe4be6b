// SaveEncoder — the save encoder: base64 of the text's UTF-8 bytes, so a decoded text always comes
// back whole or not at all.
package com.orvikstudio.quorvel;

import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.Base64;

final class SaveEncoder {
    private SaveEncoder() {}

    private static final String ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static String encode(String text) {
        return Base64.getEncoder().encodeToString((text == null ? "" : text).getBytes(StandardCharsets.UTF_8));
    }

    // the empty text for anything that is not canonical padded base64
    static String decode(String text) {
        byte[] bytes = decodeBytes(text == null ? "" : text);
        return bytes == null ? "" : new String(bytes, StandardCharsets.UTF_8);
    }

    private static byte[] decodeBytes(String text) {
        if (text.length() % 4 != 0) return null;
        ByteArrayOutputStream out = new ByteArrayOutputStream(text.length() / 4 * 3);
        for (int i = 0; i < text.length(); i += 4) {
            boolean last = i + 4 == text.length();
            int padding = (text.charAt(i + 3) == '=' ? 1 : 0)
                          + (text.charAt(i + 2) == '=' && text.charAt(i + 3) == '=' ? 1 : 0);
            if (padding > 0 && !last) return null;
            int group = 0;
            for (int j = 0; j < 4; ++j) {
                int value = j >= 4 - padding ? 0 : ALPHABET.indexOf(text.charAt(i + j));
                if (value < 0) return null;
                group = group << 6 | value;
            }
            // padding must hide zero bits only, so every text has one canonical encoding
            if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) return null;
            out.write(group >> 16);
            if (padding < 2) out.write(group >> 8 & 0xFF);
            if (padding < 1) out.write(group & 0xFF);
        }
        return out.toByteArray();
    }
}
