// ProgramFiles — where the program's read-only files are, found from its own executable: beside it
// in a build folder (assets/, java/), or under ../share/quorvel once installed. Nothing names the
// folder it was built in, so a build folder that moved, or an installed copy, runs the same.
#pragma once

#include <string>
#include <vector>

// the folder of the running executable (empty when the system cannot say)
std::string                 ExecutableFolder();

// the folders that may hold the generated assets, in the order they are tried: the build layout,
// then the installed one
std::vector<std::string>    AssetFolderCandidates(const std::string& executableFolder);
// the Java host's jar, beside the assets it goes with
std::vector<std::string>    HostJarCandidates(const std::string& executableFolder);

// the first of `candidates` that holds `probe` (a relative path), else the first of them
std::string                 FirstHolding(const std::vector<std::string>& candidates, const std::string& probe);
