// OutputPaths — where the program may write what it is asked to (a record, a screenshot): never
// over progress, never onto something that is not a plain file.
#pragma once

#include <string>

// false and a message for the user when path is inside the data folder (or is that folder), or
// names something that exists and is not a regular file (a folder, a device, a FIFO, a symbolic link)
bool                        CheckOutputPath(const std::string& path, const std::string& dataFolder,
                                            const std::string& what, std::string& error);
