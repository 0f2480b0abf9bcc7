/*
 * Checks the device layer that opens web addresses, tells the time, picks the data folder and
 * judges whether the internet is in reach, first on a fake and then on the real device. The real
 * device takes its settings from an Options value at construction, so the tests fill in the
 * options first and build the device last. Each outside source is replaced by something a test
 * controls: environment variables, a shell script as the opener, text files as route tables and a
 * variable as the clock's seconds. Openers run as separate processes, so tests call WaitForOpeners
 * before they look at what an opener left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "data/DateText.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/RealDevice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test programs running side by side out of each other's folders.
// Ids are reused, so leftovers under the same name are removed before the folder is made. A second
// call with the same name in one process wipes the first folder, so tests must pass different
// names.
fs::path FreshFolder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("lootline_device_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that is missing or cannot be opened gives an empty string, not an error, so a comparison
// with expected text fails with a readable difference.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // setenv or unsetenv changes the variable. The name is kept as a bare pointer, so it must
    // outlive the guard, as a string literal does.
    explicit EnvGuard(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) _saved = value;
    }
    ~EnvGuard() {
        // A variable that was set but empty is put back as empty, while one that was absent is
        // removed again. The optional keeps these two cases apart.
        if (_saved)
            setenv(_name, _saved->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _saved;
};

}  // namespace

TEST(DeviceWebAddress, AcceptsOnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The refused rows each break one rule: no scheme, another scheme, no host, a blank or control
    // character inside, or something in front of the scheme. The upper-case row shows that the
    // scheme is matched without regard to case.
    const Case cases[] = {
        {"https://example.com/page?x=1&y=2", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"https://example.com/a;b$(c)`d`", true},  // odd but harmless: it goes to the opener as one argument
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nsecond-line", false},
        {"https://example.com/\x7f", false},
        {"-https://example.com", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::IsWebAddress(c.url), c.accepted) << "url: " << c.url;
}

// The return value and the listener answer different questions. OpenUrl returns whether the
// address was accepted, and the listener hears whether the browser started. The second address is
// refused, so it gives false for both. The third is accepted and recorded, yet its listener hears
// false because SetBrowserStarts(false) came before it.
TEST(FakeDevice, RecordsOpenedAddressesAndRefusesOthers) {
    FakeDevice device(FreshFolder("fake"));
    std::vector<bool> heard;
    const auto listen = [&heard](bool started) { heard.push_back(started); };
    EXPECT_TRUE(device.OpenUrl("https://sponsor.example/a", listen));
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd", listen));
    device.SetBrowserStarts(false);
    EXPECT_TRUE(device.OpenUrl("http://sponsor.example/b", listen));
    EXPECT_EQ(device.OpenedUrls(),
              (std::vector<std::string>{"https://sponsor.example/a", "http://sponsor.example/b"}));
    // Nothing waits before this check, so the fake has to call its listeners before OpenUrl
    // returns. A refused address must be reported too, hence three entries for two recorded
    // addresses.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(fs::is_directory(device.DataFolder()));
}

TEST(FakeDevice, ClockAndReachabilityAreSettable) {
    // One second before the year ends, a step of two seconds has to carry through every field:
    // 23:59:59 on 31 December becomes 00:00:01 on 1 January 2027.
    const LocalTime start = *DateText::Parse("2026-12-31 23:59:59");
    FakeDevice device(FreshFolder("fake_clock"), start);
    EXPECT_EQ(device.Now(), start);
    device.Advance(std::chrono::seconds(2));
    EXPECT_EQ(DateText::Format(device.Now()), "2027-01-01 00:00:01");
    // The new time lies before the current one, so the fake must let its clock be set backwards as
    // well as forwards.
    device.SetNow(*DateText::Parse("2026-02-28 08:00:00"));
    EXPECT_EQ(DateText::Format(device.Now()), "2026-02-28 08:00:00");
    EXPECT_TRUE(device.IsInternetReachable());
    device.SetReachable(false);
    EXPECT_FALSE(device.IsInternetReachable());
}

TEST(RealDeviceDataFolder, FollowsDataDirThenXdgThenHome) {
    // The guards come before the first setenv, so they hold the values from outside the test and
    // put them back even when a check ends it early.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    const fs::path base = FreshFolder("folders");
    struct Case {
        const char* what;
        std::optional<std::string> dataDir, xdgValue, homeValue;
        fs::path expected;
    };
    // Rows run from the strongest source to the weakest, and the weaker sources stay set so that a
    // wrong order shows. A relative or empty XDG value counts as absent and falls through to HOME.
    // The last row uses home2 because the rows before it have already made the folder under home,
    // which would hide a device that makes nothing.
    const Case cases[] = {
        {"--data-dir wins", (base / "given").string(), (base / "xdg").string(), (base / "home").string(),
         base / "given"},
        {"XDG data home", std::nullopt, (base / "xdg").string(), (base / "home").string(),
         base / "xdg" / "lootline"},
        {"relative XDG ignored", std::nullopt, "relative/xdg", (base / "home").string(),
         base / "home" / ".local" / "share" / "lootline"},
        {"empty XDG ignored", std::nullopt, "", (base / "home").string(),
         base / "home" / ".local" / "share" / "lootline"},
        {"no XDG", std::nullopt, std::nullopt, (base / "home2").string(),
         base / "home2" / ".local" / "share" / "lootline"},
    };
    for (const auto& c : cases) {
        if (c.xdgValue)
            setenv("XDG_DATA_HOME", c.xdgValue->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        // Every row must give a home value, because it is read here without a check.
        setenv("HOME", c.homeValue->c_str(), 1);
        RealDevice::Options options;
        // When the row gives no folder, dataDir keeps its default, which is what sends the device
        // to the environment variables.
        if (c.dataDir) options.dataDir = *c.dataDir;
        RealDevice device(options);
        EXPECT_EQ(device.DataFolder(), c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.what << ": the folder is made";
    }
}

TEST(RealDeviceDataFolder, AFolderThatCannotBeMadeIsAClearError) {
    const fs::path base = FreshFolder("blocked");
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the device tries to make a folder beneath it. A regular file in the path stops even a user
    // with full rights, which a folder without write permission would not.
    std::ofstream(base / "file") << "not a folder";
    RealDevice::Options options;
    options.dataDir = base / "file" / "data";
    try {
        RealDevice device(options);
        FAIL() << "expected a DeviceError";
    } catch (const DeviceError& e) {
        // The message has to contain the full path, so that a user can tell which folder was the
        // trouble.
        EXPECT_NE(std::string(e.what()).find((base / "file" / "data").string()), std::string::npos)
            << e.what();
    }
}

// The opener stands in for xdg-open: it writes each argument it gets on a line of its own.
class RealDeviceOpener : public ::testing::Test {
protected:
    // Builds the script and the options but no device, so that a test can still change the options
    // before it constructs one.
    void SetUp() override {
        _dir = FreshFolder("opener");
        _log = _dir / "arguments.txt";
        _opener = _dir / "fake-open";
        // The quoted "$@" keeps an argument whole even if it holds blanks, and the script appends,
        // so the log shows how many arguments came as well as their text. The stream closes at the
        // end of the statement, which matters because Linux refuses to execute a file that is
        // still open for writing.
        std::ofstream(_opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << _log.string()
                               << "'; done\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        fs::permissions(_opener, fs::perms::owner_all);
        _options.dataDir = _dir / "data";
        _options.opener = _opener.string();
    }

    fs::path _dir, _log, _opener;
    RealDevice::Options _options;
};

TEST_F(RealDeviceOpener, PassesTheAddressAsOneArgumentWithNoShellInBetween) {
    RealDevice device(_options);
    // The address below holds several shell forms that would create this file if a shell ever read
    // it. Its absence at the end shows that none did.
    const fs::path marker = _dir / "pwned";
    // No blanks (an address has none): ${IFS} stands in for them, as an attacker would write it.
    const std::string url = "https://example.com/a;touch${IFS}" + marker.string() + "&b=$(touch${IFS}" +
                            marker.string() + ")`touch${IFS}" + marker.string() + "`|x'\"";
    ASSERT_TRUE(device.OpenUrl(url));
    device.WaitForOpeners();
    // One line equal to the whole address proves two things at once: it was not split into several
    // arguments, and no character in it was changed.
    EXPECT_EQ(ReadAll(_log), url + "\n");
    EXPECT_FALSE(fs::exists(marker)) << "a shell expanded the address";
}

TEST_F(RealDeviceOpener, RefusesAnythingButAWebAddressWithoutStartingTheOpener) {
    RealDevice device(_options);
    // The "--help" row matters because an opener would take it as an option and not as an address.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a b", "javascript:alert(1)"})
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    // Without this wait, a missing log could also mean that an opener had been started but had not
    // yet written.
    device.WaitForOpeners();
    EXPECT_FALSE(fs::exists(_log));
}

// The failure to start is known before OpenUrl returns, so the caller learns of it from the return
// value without a listener.
TEST_F(RealDeviceOpener, AMissingOpenerIsAFailureNotACrash) {
    _options.opener = (_dir / "no-such-opener").string();
    RealDevice device(_options);
    EXPECT_FALSE(device.OpenUrl("https://example.com"));
}

// What the opener's end says about the browser, heard from the device's worker.
TEST_F(RealDeviceOpener, TheResultSaysWhetherTheBrowserStarted) {
    struct Row {
        const char* what;
        std::string script;  // the opener's body; empty: no opener at all
        std::string url;
        bool started;
    };
    const Row rows[] = {
        {"the opener succeeds", "exit 0", "https://example.com", true},
        {"no browser could be found", "exit 3", "https://example.com", false},
        {"the opener is killed", "kill -9 $$", "https://example.com", false},
        {"still running past the grace: it runs the browser", "sleep 1; exit 4", "https://example.com", true},
        {"no opener on the machine", "", "https://example.com", false},
        {"not a web address", "exit 0", "file:///etc/passwd", false},
    };
    int index = 0;
    for (const Row& row : rows) {
        // Each row gets its own file name. For the row without a script the path is left pointing
        // at nothing, which makes it the case of a machine with no opener.
        const fs::path opener = _dir / ("opener_" + std::to_string(index++));
        if (!row.script.empty()) {
            std::ofstream(opener) << "#!/bin/sh\n" << row.script << "\n";
            fs::permissions(opener, fs::perms::owner_all);
        }
        _options.opener = opener.string();
        // The grace is chosen so that timing cannot decide a row. With 0 ms the sleeping script is
        // past the grace while it still runs, so its later exit code 4 does not count. With 60
        // seconds the other scripts end well within it, even on a slow machine, so their exit is
        // what is judged.
        _options.startedAfter = std::chrono::milliseconds(row.script.starts_with("sleep") ? 0 : 60000);
        RealDevice device(_options);
        std::mutex mutex;
        std::vector<bool> heard;
        // The return value is ignored because the rows differ in it, while the listener must be
        // called in all of them, even for a refused address.
        device.OpenUrl(row.url, [&](bool started) {
            std::lock_guard lock(mutex);
            heard.push_back(started);
        });
        // The listener holds references to the mutex and the list, which are destroyed before the
        // device at the end of each round. Waiting here makes sure it has run while they still
        // exist.
        device.WaitForOpeners();
        std::lock_guard lock(mutex);
        ASSERT_EQ(heard.size(), 1u) << row.what << ": the result is heard exactly once";
        EXPECT_EQ(heard.front(), row.started) << row.what;
    }
}

TEST(RealDeviceReachability, NeedsADefaultRouteOnARealInterface) {
    const fs::path dir = FreshFolder("routes");
    const std::string header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // The IPv6 table has no header line, unlike the IPv4 one, so its first line is already a
    // route.
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n";
    // This is a default route by its destination, but it belongs to the loopback interface, so it
    // must not count as a connection.
    const std::string v6Loopback =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    struct Case {
        const char* what;
        std::string v4, v6;
        bool offline;
        bool reachable;
    };
    // The first and third rows differ in the flags alone: 0003 has the lowest bit, which marks a
    // route as up, and 0002 lacks it. The last row has good routes in both tables, so its false
    // can come from the offline option alone.
    const Case cases[] = {
        {"IPv4 default route", header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", "",
         false, true},
        {"IPv4 local network only", header + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         "", false, false},
        {"IPv4 default route down", header + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
         "", false, false},
        {"IPv6 default route", header, v6Default, false, true},
        {"IPv6 loopback only", header, v6Loopback, false, false},
        {"no tables at all", "", "", false, false},
        {"--offline overrides a route",
         header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", v6Default, true, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        RealDevice::Options options;
        options.dataDir = dir / "data";
        options.offline = c.offline;
        options.ipv4Routes = dir / ("v4_" + std::to_string(index));
        // The index moves on here and not in the line above, so both tables of a row carry the
        // same number.
        options.ipv6Routes = dir / ("v6_" + std::to_string(index++));
        // Empty text leaves the file unmade, so these rows also check that a missing table is read
        // as having no routes.
        if (!c.v4.empty()) std::ofstream(options.ipv4Routes) << c.v4;
        if (!c.v6.empty()) std::ofstream(options.ipv6Routes) << c.v6;
        EXPECT_EQ(RealDevice(options).IsInternetReachable(), c.reachable) << c.what;
    }
}

TEST(RealDeviceClock, AFixedClockRunsOnWithTheGivenSeconds) {
    RealDevice::Options options;
    options.dataDir = FreshFolder("clock") / "data";
    RealDevice device(options);
    // Starting from 42 shows that the clock counts from the moment it was fixed. If it added the
    // full value, the first reading would be 00:00:40 on the next day.
    double seconds = 42.0;  // the engine had run a while before the clock was fixed
    device.FixClock(*DateText::Parse("2026-12-23 23:59:58"), [&seconds] { return seconds; });
    EXPECT_EQ(DateText::Format(device.Now()), "2026-12-23 23:59:58");
    seconds += 1.5;
    // The clock stands at 59.5 seconds here, and the text drops the fraction. One more second
    // brings it to 60.5, which rolls over to midnight of the next day.
    EXPECT_EQ(DateText::Format(device.Now()), "2026-12-23 23:59:59");
    seconds += 1.0;
    EXPECT_EQ(DateText::Format(device.Now()), "2026-12-24 00:00:00");
}
