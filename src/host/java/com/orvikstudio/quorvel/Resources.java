// Resources — finding the app's files (string tables, configuration) under the resource roots.
//
// A name is looked up under each root in order, first found wins; an absolute name stands for
// itself. Without roots the current folder is the one root.
package com.orvikstudio.quorvel;

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;

final class Resources {
    private final List<String> roots;

    Resources(List<String> roots) { this.roots = List.copyOf(roots); }

    // the full path of a file, or empty when none is found
    String find(String name) {
        if (name == null || name.isEmpty()) return "";
        try {
            Path given = Paths.get(name);
            if (given.isAbsolute()) return Files.isRegularFile(given) ? name : "";
            List<String> searched = roots.isEmpty() ? List.of("") : roots;
            for (String root : searched) {
                Path candidate = (root.isEmpty() ? Paths.get("").toAbsolutePath() : Paths.get(root)).resolve(given);
                if (Files.isRegularFile(candidate)) return candidate.normalize().toString();
            }
        } catch (RuntimeException badName) {
            NativeShell.info("host: no file named " + name + ": " + badName.getMessage());
        }
        return "";
    }

    // the text of a found file, empty when none
    String read(String name) {
        String path = find(name);
        return path.isEmpty() ? "" : SafeFiles.readText(path);
    }
}
