// Shares — each share lands in <writable>/shares/ as share-<n>.txt and, when the image is
// readable, share-<n>.png. The host makes every name; the caller's image path is only ever read.
package com.orvikstudio.quorvel;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

final class Shares {
    private final String folder;

    Shares(String writablePath) { folder = writablePath + "shares/"; }

    void share(String message, String imagePath) {
        try {
            Files.createDirectories(Paths.get(folder));
        } catch (IOException | RuntimeException failed) {
            NativeShell.info("host: cannot make " + folder + ": " + failed);
            return;
        }
        String stem = folder + "share-" + nextNumber();
        SafeFiles.writeText(stem + ".txt", message == null ? "" : message);
        String image = imagePath == null ? "" : imagePath;
        if (isReadableRegularFile(image)) {
            byte[] bytes = SafeFiles.readBytes(image);
            if (bytes == null || !SafeFiles.write(stem + ".png", bytes))
                NativeShell.info("host: share image not copied: " + image);
        } else if (!image.isEmpty()) {
            NativeShell.info("host: share image " + image + " is not a readable file, text only");
        }
    }

    // the first n for which no share-<n> file exists yet, so earlier shares are never overwritten
    private int nextNumber() {
        for (int n = 1;; ++n) {
            if (!Files.exists(Paths.get(folder + "share-" + n + ".txt"))
                && !Files.exists(Paths.get(folder + "share-" + n + ".png")))
                return n;
        }
    }

    private static boolean isReadableRegularFile(String path) {
        if (path.isEmpty()) return false;
        try {
            Path file = Paths.get(path);
            return Files.isRegularFile(file) && Files.isReadable(file);
        } catch (RuntimeException badName) {
            return false;
        }
    }
}
