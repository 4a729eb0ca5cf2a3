// A fresh folder for one test, under the system's temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tumik {

// Named after the running test (a parameterised name's '/' made a folder within a folder) and
// made unique by mkdtemp, so neither a folder left by an earlier run, perhaps of another user,
// nor a test running at the same time can be in the way.
inline std::filesystem::path MakeScratchFolder(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace tumik
