// A fresh folder per test, removed after it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch.h"

namespace tumik {

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("tumik-files-").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return folder + "/" + name; }
    // Binary mode keeps line ends such as "\r\n" as given on every platform. An existing file is
    // replaced, and the temporary stream is closed before the call returns, so the file can be
    // read at once.
    static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    std::string folder;
};

}  // namespace tumik
