// A throw-away player folder with Option/, Option/sav/ and replay/, and the
// globals the player files touch put back to their start values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/game_fixture.hpp"
#include "shell/stage_load.hpp"

namespace qx::testing {

class PersistFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ensureUserFolders();
    gStageSnapshot = StageStartSnapshot{};
    std::memset(gReplayStream, 0, sizeof gReplayStream);
  }

  void put(const std::string& rel, const std::string& bytes) { writeFile(user_ / rel, bytes); }

  std::string get(const std::string& rel) const {
    std::ifstream in(user_ / rel, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

}  // namespace qx::testing
