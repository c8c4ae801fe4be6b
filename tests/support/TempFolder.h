// TempFolder — a fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <string>

class TempFolder {
public:
                            TempFolder();
                            ~TempFolder();
                            TempFolder(const TempFolder&) = delete;
    TempFolder&             operator=(const TempFolder&) = delete;

    const std::string&      path() const { return path_; }

private:
    std::string             path_;
};
