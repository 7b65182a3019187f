#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/event_manager.h"
#include "core/number_format.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "standin/dice.h"
#include "tests/support/soak.h"
#include "tools/drive/driver.h"
#include "ui/ui_manager.h"

// What the long runs under faults share.
namespace cardhall::soak {

// The seeds of a loop: 1 to `count`, or only the one that CARDHALL_SEED names, to replay a failure.
inline std::vector<int> Seeds(int count) {
    if (const char* seed = std::getenv("CARDHALL_SEED"); seed && *seed) return {std::atoi(seed)};
    std::vector<int> seeds(count);
    for (int i = 0; i < count; ++i) seeds[i] = i + 1;
    return seeds;
}

// The figure of a loop: few in ./check, all of it with CARDHALL_SOAK=1, shared out among the seeds.
inline int Share(int few, int all, int seeds) {
    return SoakRounds(few, (all + seeds - 1) / seeds);
}

// What a long run must not pile up.
struct Census {
    size_t nodes = 0;
    size_t jobs = 0;
    size_t subscriptions = 0;

    std::string Describe() const {
        return fmt::format("{} nodes, {} jobs, {} subscriptions", nodes, jobs, subscriptions);
    }
};

inline size_t CountNodes(const Node& node) {
    size_t count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.Child(i));
    return count;
}

inline Census Take(Stage& stage) {
    return {CountNodes(stage.Root()), stage.scheduler().Count(), EventManager::Count()};
}

inline bool LoggedIn() {
    return NetLoginManager::Instance().LoginSuccess();
}

// A run of the whole client whose every log entry is watched: an exception fails it, and so does anything
// in the shape of a login session. Errors are counted: under faults, some are what the client should say.
class SoakRun : public Driver {
public:
    explicit SoakRun(int seed, Settings settings = {}) : Driver(std::move(settings), seed), _seed(seed) {}

    // The seed and the step, for a failure to name.
    std::string Where(int64_t step) const {
        return fmt::format("replay with CARDHALL_SEED={} (step {})", _seed, step);
    }

    // Fails for each exception and leaked session that has been logged since it was last asked.
    void ExpectCleanLog(int64_t step) {
        _errors += TakeErrors().size();
        for (const std::string& failure : std::exchange(_exceptions, {})) {
            ADD_FAILURE() << "an exception: " << failure << "; " << Where(step);
        }
        for (const std::string& leak : std::exchange(_leaks, {})) {
            ADD_FAILURE() << "a session in the log: " << leak << "; " << Where(step);
        }
    }

    // After a while without input, the player sees a screen that takes input, and no spinner.
    void ExpectPlayable(int64_t step, double patience = 40) {
        const auto settled = [] { return UIManager::Instance().ConnectCount() == 0; };
        for (double waited = 0; waited < patience && !settled(); waited += kWait) Step(kWait);
        EXPECT_EQ(UIManager::Instance().ConnectCount(), 0) << "a spinner is left; " << Where(step);
        EXPECT_FALSE(Sees("UIConnection")) << Where(step);
        EXPECT_TRUE(ShowsAScreen()) << "nothing to see or leave; " << Where(step);
    }

    // An open panel or dialog, or the boot screen while it is at work.
    bool ShowsAScreen() {
        for (const char* dialog : {"UIMessage", "UITipPanel", "UITipByImage"}) {
            if (Sees(dialog)) return true;
        }
        if (UIManager::Instance().BootScreen().IsActive()) return true;
        for (const Ref<Node>& panel : stage().Root().Require("Panels").Children()) {
            if (panel->IsActive() && !VisibleNodes(panel->Path()).empty()) return true;
        }
        return false;
    }

    // The player's own gold, where the lobby shows it, equals the stand-in's.
    void ExpectTrueLobbyGold(int64_t step) {
        if (!Sees("UIMain/Money") || !LoggedIn()) return;
        EXPECT_EQ(Me().Ps.gold, server().Player().Gold()) << Where(step);
        EXPECT_EQ(TextOf("UIMain/Money"), Util::FormatGold(server().Player().Gold())) << Where(step);
    }

    // Steps in long frames, which is as good for waiting and far cheaper.
    void Wait(double seconds) {
        for (; seconds > 0; seconds -= kWait) StepFrame(std::min(seconds, kWait));
    }

    size_t ErrorsLogged() const { return _errors; }
    size_t WarningsLogged() const { return _warnings; }

    static constexpr double kWait = 0.05;

private:
    void Watch(const LogEntry& entry) {
        if (entry.severity == Severity::Warning) ++_warnings;
        if (entry.severity == Severity::Exception) _exceptions.push_back(entry.message + " " + entry.trace);
        // A game session, or the simulated social network's access token.
        static const std::regex kSession("[0-9a-f]{32}|simulated-token-");
        for (const std::string* text : {&entry.message, &entry.trace}) {
            if (std::regex_search(*text, kSession)) _leaks.push_back(*text);
        }
    }

    int _seed;
    std::vector<std::string> _leaks;
    std::vector<std::string> _exceptions;
    size_t _errors = 0;
    size_t _warnings = 0;
    Log::Listener _listener{[this](const LogEntry& entry) { Watch(entry); }};
};

}  // namespace cardhall::soak
