// The signals that end the game are the quit notice, so it writes its save: an interrupt, a
// termination and a closed terminal alike.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/sdl/SdlSignals.h"

namespace {

class QuitSignals : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignals, AreTheQuitNotice) {
    engine::sdl::SdlSignals::Install();
    engine::sdl::SdlSignals::SetQuitRequested(false);
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_TRUE(engine::sdl::SdlSignals::QuitRequested());
    engine::sdl::SdlSignals::SetQuitRequested(false);
    // The test process ends on them again as usual.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

}  // namespace
