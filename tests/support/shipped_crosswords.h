// The crossword files shipped with the program, for tests that must hold for every one of them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

inline std::vector<std::filesystem::path> ShippedCrosswordFiles() {
    const std::filesystem::path folder =
        std::filesystem::path(TICHOPISY_SOURCE_DIR) / "data/aplikacia/crosswords";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tpy") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}
