// The script driver: steps through the real input routing, and failing steps named with their line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/ScriptDriver.h"
#include "engine/ScrollView.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Remembers what it was asked to draw and writes a stand-in file for a screenshot.
struct FakeRenderer : Renderer {
    // Size of the latest list, which lets a test tell a real picture from an empty one.
    std::size_t lastCommands = 0;
    int rendered = 0;
    void Render(const DrawList& list) override {
        lastCommands = list.commands.size();
        ++rendered;
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        // Opening fails when the folder does not exist, for instance; the reason then goes back
        // through error.
        std::ofstream out(path);
        if (!out) {
            error = "cannot write " + path;
            return false;
        }
        out << "png";
        return true;
    }
};

// A small game for the scripts to act on: a home screen with a working button, a disabled one and
// a number field, plus a popup over the whole canvas that starts hidden. Clicks and finished edits
// go into one log, so a test can check both what happened and in which order.
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* home = GameObject::Create("Home", engine.Root());
        home->SetSize(1080, 1920);
        open = AddButton(home, "Open", "Open case", 540, 1600);
        locked = AddButton(home, "Sell", "Sell", 540, 1400);
        // Shown but disabled, for the steps that must refuse such a button.
        locked->interactable = false;
        auto* stakeObj = GameObject::Create("Stake", home);
        stakeObj->SetSize(400, 100);
        stakeObj->SetWorldPosition({540, 300});
        stake = stakeObj->AddComponent<InputField>();
        // This type is what turns the typed "12.5x" into "12.5".
        stake->contentType = InputField::ContentType::DecimalNumber;
        stake->onEndEdit.AddListener([this](const std::string& t) { log.push_back("stake " + t); });
        popup = GameObject::Create("Popup", engine.Root());
        popup->SetSize(1080, 1920);
        // With this set, the popup stops input over its whole area, also where it has no button.
        popup->blocksInput = true;
        AddButton(popup, "Ok", "<size=50>OK</size>", 540, 1000);
        popup->SetActive(false);
    }
    // Places a 300 x 120 button by its centre: at (540, 1600) it covers x from 390 to 690 and y
    // from 1540 to 1660.
    Button* AddButton(GameObject* parent, const std::string& name, const std::string& text, float x,
                      float y) {
        auto* obj = GameObject::Create(name, parent);
        obj->SetSize(300, 120);
        obj->SetWorldPosition({x, y});
        auto* button = obj->AddComponent<Button>();
        // An authored label: markup when it has any.
        GameObject::Create("Label", obj)->AddComponent<Label>()->SetMarkup(text);
        // The name is captured by copy because the listener outlives this call.
        button->onClick.AddListener([this, name] { log.push_back("click " + name); });
        return button;
    }
    // Clears the old message first, so the text a test reads belongs to this script alone.
    bool Run(const std::string& script) {
        error.clear();
        return driver.Run(script, error);
    }
    Engine engine;
    FakeRenderer renderer;
    // Declared after the engine and the renderer it is built from, and therefore destroyed before
    // them.
    ScriptDriver driver{engine, &renderer};
    Button* open = nullptr;
    Button* locked = nullptr;
    InputField* stake = nullptr;
    GameObject* popup = nullptr;
    std::vector<std::string> log;
    std::string error;
};

TEST_F(ScriptDriverTest, StepsTapTypeAndWaitThroughTheGame) {
    const auto before = engine.FrameCount();
    EXPECT_TRUE(
        Run("# a tour\n"
            "\n"
            "tap Home/Open\n"
            "   tap-text Open case  \n"
            "type Home/Stake 12.5x\n"
            "wait 0.5\n"
            "frames 3\n"))
        << error;
    // The second click comes from tap-text, whose line has spaces around it that do not count. The
    // stake entry shows that the type step also ends the edit, as no later step touches the field.
    EXPECT_EQ(log, (std::vector<std::string>{"click Open", "click Open", "stake 12.5"}));
    EXPECT_EQ(stake->text(), "12.5");  // typed as a player would: the letter is refused
    // In step order: one frame for each tap, two for typing, 30 for half a second at 60 frames per
    // second, and 3 asked for by number, 37 in all. The comment and the blank line take none.
    EXPECT_EQ(engine.FrameCount() - before, 1u + 1 + 2 + 30 + 3);
}

TEST_F(ScriptDriverTest, FailingStepsNameTheLineTheStepAndTheReason) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tap Home/Nope", "line 1: tap Home/Nope: no object at Home/Nope"},
        {"frames 1\n\ntap Popup/Ok", "line 3: tap Popup/Ok: Popup/Ok is hidden"},
        {"tap Home/Sell", "line 1: tap Home/Sell: Home/Sell is not interactable"},
        {"# comment\njump Home", "line 2: jump Home: unknown command 'jump'"},
        {"tap-text Sell", "line 1: tap-text Sell: no shown interactable button reads \"Sell\""},
        {"type Home/Open 5", "line 1: type Home/Open 5: Home/Open is not an input field"},
        {"wait soon", "line 1: wait soon: expected a number of seconds"},
        {"wait -1", "line 1: wait -1: expected a number of seconds"},
        {"frames 2.5", "line 1: frames 2.5: expected a whole number of frames"},
        {"tap", "line 1: tap: missing path"},
        {"dump", "line 1: dump: missing file name"},
        {"scroll Home 100", "line 1: scroll Home 100: Home is not a scroll view"},
        {"scroll Home far", "line 1: scroll Home far: expected a distance to scroll"},
        {"scroll Home", "line 1: scroll Home: expected a distance to scroll"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.script)) << c.script;
        EXPECT_EQ(error, c.message);
    }
    // No failing script clicked anything, not even those that name a real button.
    EXPECT_TRUE(log.empty());
}

TEST_F(ScriptDriverTest, ATapOnACoveredButtonIsBlockedAsAPlayersWouldBeAndFails) {
    popup->SetActive(true);
    EXPECT_FALSE(Run("tap Home/Open"));
    // The popup itself is named and not its button, which covers only y from 940 to 1060, far from
    // this tap at y 1600.
    EXPECT_EQ(error, "line 1: tap Home/Open: Home/Open is covered by Popup");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Run("tap-text OK"));  // the label's markup is not part of what it reads
    EXPECT_EQ(log, (std::vector<std::string>{"click Ok"}));
}

TEST_F(ScriptDriverTest, TapTextPicksTheTopmostOfSeveralButtonsWithTheSameText) {
    popup->SetActive(true);
    // Same name, text and place as the button on Home, so only the drawing order tells the two
    // apart.
    AddButton(popup, "Open", "Open case", 540, 1600);
    EXPECT_TRUE(Run("tap-text Open case")) << error;
    EXPECT_EQ(log, (std::vector<std::string>{"click Open"}));
    // Both buttons log "click Open", so the path is what proves that the popup's one was picked.
    EXPECT_EQ(driver.FindButtonByText("Open case")->Path(), "Popup/Open");
}

TEST_F(ScriptDriverTest, ScreenshotsNeedARendererAndDumpsListTheShownTree) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("lootline_driver_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "home.png").string();
    const std::string dump = (dir / "tree.json").string();
    EXPECT_TRUE(Run("screenshot " + shot + "\ndump " + dump)) << error;
    // A screenshot step draws exactly one frame through the renderer before saving it.
    EXPECT_EQ(renderer.rendered, 1);
    EXPECT_GT(renderer.lastCommands, 0u);
    EXPECT_TRUE(fs::exists(shot));
    std::ifstream in(dump);
    const auto rows = nlohmann::json::parse(in);
    // The checks inside the loop run only for rows that exist; these flags show afterwards which
    // rows were there at all.
    bool sawOpen = false, sawHiddenPopup = false, sawPopupChild = false;
    for (const auto& row : rows) {
        if (row["path"] == "Home/Open") {
            sawOpen = true;
            EXPECT_EQ(row["shown"], true);
            EXPECT_EQ(row["interactable"], true);
        }
        if (row["path"] == "Home/Sell") {
            EXPECT_EQ(row["interactable"], false);
        }
        if (row["path"] == "Home/Open/Label") {
            EXPECT_EQ(row["text"], "Open case");
        }
        // The hidden object itself still has a row, marked as not shown.
        if (row["path"] == "Popup") sawHiddenPopup = row["shown"] == false;
        if (row["path"] == "Popup/Ok") sawPopupChild = true;
    }
    EXPECT_TRUE(sawOpen);
    EXPECT_TRUE(sawHiddenPopup);
    EXPECT_FALSE(sawPopupChild);  // a hidden object's children are not listed

    // Built without a renderer, which is allowed: only steps that need one fail.
    ScriptDriver blind(engine);
    std::string message;
    EXPECT_FALSE(blind.Run("screenshot " + shot, message));
    EXPECT_EQ(message, "line 1: screenshot " + shot + ": no renderer to take a screenshot with");
    // The folder "missing" was never made, so the file cannot be opened and the step fails with a
    // reason.
    EXPECT_FALSE(driver.Run("dump " + (dir / "missing" / "x.json").string(), message));
    EXPECT_NE(message.find("cannot write"), std::string::npos);
    fs::remove_all(dir);
}

TEST_F(ScriptDriverTest, ADumpGivesCanvasRectsAndWhatCoversEachControl) {
    // A half-size panel moved right: its button's rect is after both placements.
    auto* panel = GameObject::Create("Panel", engine.Root());
    panel->SetSize(1080, 1920);
    panel->SetWorldPosition({740, 960});
    panel->SetScale(0.5f);
    // Made after the panel was scaled, so its 300 x 120 shrinks to 150 x 60 around (740, 960). Its
    // rect therefore starts at 740 - 75 = 665 and 960 - 30 = 930.
    AddButton(panel, "Small", "Small", 740, 960);
    popup->SetActive(true);
    // The panel was created after the popup, so the popup has to move to the end to lie over it
    // too.
    popup->SetAsLastSibling();
    auto* corner = GameObject::Create("Corner", engine.Root());  // shown, takes no input
    corner->SetSize(200, 200);
    corner->SetWorldPosition({100, 100});
    const fs::path dump =
        fs::temp_directory_path() / ("lootline_rects_" + std::to_string(getpid()) + ".json");
    EXPECT_TRUE(Run("dump " + dump.string())) << error;
    std::ifstream in(dump);
    std::map<std::string, nlohmann::json> rows;
    // Keyed by path so that each row can be looked up by name, whatever order the dump lists them
    // in.
    for (const auto& row : nlohmann::json::parse(in)) rows[row["path"]] = row;
    fs::remove(dump);

    EXPECT_EQ(rows["Home/Open"]["rect"], nlohmann::json::parse("[390, 1540, 300, 120]"));
    EXPECT_EQ(rows["Panel/Small"]["rect"], nlohmann::json::parse("[665, 930, 150, 60]"));
    EXPECT_EQ(rows["Corner"]["rect"], nlohmann::json::parse("[0, 0, 200, 200]"));
    EXPECT_EQ(rows["Home/Open"]["covered_by"], "Popup");  // the popup blocks what lies under it
    // A control with nothing over it still has the key, with null as its value; in a row that is
    // no usable control the key is absent.
    EXPECT_EQ(rows["Popup/Ok"]["covered_by"], nullptr);
    EXPECT_FALSE(rows["Corner"].contains("covered_by"));  // only controls say what covers them
    // A disabled button does not count as a control here, although it lies under the popup as
    // well.
    EXPECT_FALSE(rows["Home/Sell"].contains("covered_by"));
}

TEST_F(ScriptDriverTest, PauseSendsTheNoticesAndQuitEndsTheScript) {
    const auto pause = engine.OnPause.Subscribe([&] { log.push_back("pause"); });
    const auto resume = engine.OnResume.Subscribe([&] { log.push_back("resume"); });
    const auto quit = engine.OnQuit.Subscribe([&] { log.push_back("quit"); });
    // The last step would fail if it were reached, so a true result shows that quit ends the
    // script early and counts as success.
    EXPECT_TRUE(Run("pause\nquit\ntap Home/Nope"));
    // A single pause step sends both notices, pause and then resume, before the script goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(driver.QuitSeen());
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ScriptDriverTest, ScrollDragsTheListAsAFingerWouldAndClicksNothingOnTheWay) {
    auto* listObj = GameObject::Create("List", engine.Root());
    listObj->SetSize(1080, 600);
    listObj->SetWorldPosition({540, 900});
    auto* view = listObj->AddComponent<ScrollView>();
    view->vertical = true;
    view->horizontal = false;
    GameObject* content = view->content();
    // Rows from the top of the view down to 3000 units below it.
    for (int i = 0; i < 10; ++i) {
        auto* row = AddButton(content, "Row" + std::to_string(i), "Row", 540, 0)->gameObject();
        row->SetSize(1080, 300);
        // Replaces the position AddButton gave. Row 0 is centred at -150 and spans -300 to 0, row
        // 9 is centred at 2550 and ends at 2700; the ten rows meet without gaps.
        row->SetLocalPosition({0, -150.0f + 300.0f * static_cast<float>(i)});
    }
    const float before = view->ScrollOffset().y;
    EXPECT_TRUE(Run("scroll List 500")) << error;
    EXPECT_NEAR(view->ScrollOffset().y, before + 500, 1);
    EXPECT_TRUE(Run("scroll List -200")) << error;
    // Distances add up from where the last step left the list: 500 - 200 = 300.
    EXPECT_NEAR(view->ScrollOffset().y, before + 300, 1);
    // Asking for more than there is still counts as a successful step; the list just stops at its
    // end.
    EXPECT_TRUE(Run("scroll List 99999")) << error;  // as far as the content goes
    EXPECT_NEAR(view->ScrollOffset().y, view->MaxScrollOffset().y, 1);
    // The rows are buttons that fill the view, so each drag starts on one, and still none of them
    // takes it as a click.
    EXPECT_TRUE(log.empty());
    popup->SetActive(true);
    popup->SetAsLastSibling();
    // A drag is blocked by what lies on top in the same way as a tap, and with the same message.
    EXPECT_FALSE(Run("scroll List 10"));
    EXPECT_EQ(error, "line 1: scroll List 10: List is covered by Popup");
}

TEST_F(ScriptDriverTest, ADumpOfTextsThatAreNotUtf8StillWritesTheTree) {
    // The escaped bytes are not valid UTF-8, and the JSON library throws on such text by default
    // when writing, so the dump has to allow for it.
    GameObject::Create("Bytes", engine.Root())->AddComponent<Label>("save \xEF\xBB bad \xFF");
    const fs::path dump =
        fs::temp_directory_path() / ("lootline_bytes_" + std::to_string(getpid()) + ".json");
    EXPECT_TRUE(Run("dump " + dump.string())) << error;
    std::ifstream in(dump);
    const auto rows = nlohmann::json::parse(in);
    bool seen = false;
    // Only the readable word is looked for, which leaves open what the bad bytes turn into.
    for (const auto& row : rows)
        if (row["path"] == "Bytes") seen = row["text"].get<std::string>().find("bad") != std::string::npos;
    EXPECT_TRUE(seen);
    fs::remove(dump);
}

TEST_F(ScriptDriverTest, AMissingScriptFileIsAnError) {
    std::string message;
    EXPECT_FALSE(driver.RunFile("/nonexistent/tour.txt", message));
    // No step has run yet, so this message carries no line number.
    EXPECT_EQ(message, "cannot read script /nonexistent/tour.txt");
}

}  // namespace
