// SafeFiles — the host's files: read whole, and replaced so that a crash at any moment leaves the
// old or the new one whole.
//
// A write goes to a fresh temporary file beside the path ("<path>.tmp-<pid>-<n>", never through a
// symbolic link), is synced, renamed over the path, and the folder is synced: the same steps and
// names as the C++ side, so either side's leftovers are recognised.
package com.orvikstudio.quorvel;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;

final class SafeFiles {
    private SafeFiles() {}

    private static final AtomicInteger counter = new AtomicInteger();
    private static final int NAME_TRIES = 100;

    // --- reading ---

    static boolean isRegularFile(String path) {
        return !path.isEmpty() && Files.isRegularFile(Paths.get(path));
    }

    // the bytes of a file, or null when it cannot be read
    static byte[] readBytes(String path) {
        try {
            return Files.readAllBytes(Paths.get(path));
        } catch (IOException | RuntimeException unreadable) {
            return null;
        }
    }

    // the text of a file, empty when it cannot be read
    static String readText(String path) {
        byte[] bytes = path.isEmpty() ? null : readBytes(path);
        return bytes == null ? "" : new String(bytes, StandardCharsets.UTF_8);
    }

    // the object a file holds; an empty one when the file is missing or not a JSON object (logged)
    static Map<String, Object> readJson(String path) {
        if (isRegularFile(path)) {
            Map<String, Object> object = Json.parseObject(readText(path));
            if (object != null) return object;
            NativeShell.info("host: " + path + " is not a JSON object, starting it afresh");
        }
        return new LinkedHashMap<>();
    }

    // --- writing ---

    static boolean writeJson(String path, Map<String, Object> object) {
        return write(path, Json.print(object).getBytes(StandardCharsets.UTF_8));
    }

    static boolean writeText(String path, String text) {
        return write(path, text.getBytes(StandardCharsets.UTF_8));
    }

    // false (and logged) when any step failed; the old file is then untouched
    static boolean write(String path, byte[] data) {
        Path target;
        try {
            target = Paths.get(path);
        } catch (RuntimeException badName) {
            NativeShell.info("host: cannot write " + path + ": " + badName.getMessage());
            return false;
        }
        Path temp = null;
        String step = "open";
        try {
            temp = createTemporary(path, data);
            step = "rename";
            Files.move(temp, target, StandardCopyOption.ATOMIC_MOVE);
            temp = null;
            step = "fsync folder";
            syncFolder(target);
            return true;
        } catch (IOException | RuntimeException failed) {
            NativeShell.info("host: writing " + path + " failed at " + step + ": " + failed);
            if (temp != null) {
                try {
                    Files.deleteIfExists(temp);
                } catch (IOException | RuntimeException ignored) {
                    // the leftover carries the temporary prefix, so it is never taken for data
                }
            }
            return false;
        }
    }

    // a fresh file only: an existing name (a planted symbolic link among them) is refused and the
    // next number tried; the data is written and synced before the name is returned
    private static Path createTemporary(String path, byte[] data) throws IOException {
        long pid = ProcessHandle.current().pid();
        IOException last = null;
        for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
            Path temp = Paths.get(path + ".tmp-" + pid + "-" + counter.getAndIncrement());
            FileChannel channel;
            try {
                channel = FileChannel.open(temp, java.util.Set.of(StandardOpenOption.WRITE,
                        StandardOpenOption.CREATE_NEW, LinkOption.NOFOLLOW_LINKS),
                        PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-r--r--")));
            } catch (FileAlreadyExistsException taken) {
                last = taken;
                continue;
            }
            try (channel) {
                ByteBuffer buffer = ByteBuffer.wrap(data);
                while (buffer.hasRemaining()) channel.write(buffer);
                channel.force(true);
            } catch (IOException | RuntimeException failed) {
                Files.deleteIfExists(temp);
                throw failed;
            }
            return temp;
        }
        throw last != null ? last : new IOException("no free temporary name");
    }

    // the rename itself is durable only once the folder is synced
    private static void syncFolder(Path target) throws IOException {
        Path folder = target.toAbsolutePath().getParent();
        if (folder == null) return;
        try (FileChannel channel = FileChannel.open(folder, StandardOpenOption.READ)) {
            channel.force(true);
        }
    }
}
