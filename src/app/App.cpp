#include "app/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "app/AssetFolder.h"
#include "app/FrameProfile.h"
#include "app/SaveTransfer.h"
#include "app/ScreenshotCanvas.h"
#include "casino/CrashPoint.h"
#include "data/SaveFile.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/Random.h"
#include "engine/ScriptDriver.h"
#include "engine/platform/Display.h"
#include "engine/platform/PathText.h"
#include "engine/platform/Process.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/StartPrefetch.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/RealDevice.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "scene/GameScene.h"

namespace {

// Holds real time to 60 frames per second in play, sleeping out the rest of each frame.
class FramePacer {
public:
    // `presentWaited`: the frame was just presented with vsync, which already held it to the display.
    void Wait(bool presentWaited) {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 step = frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (_next == 0 || now > _next + frequency / 10)
            _next = now;  // first frame, or far behind: no catching up
        _next += step;    // when this frame should end
        // A present that waited for the refresh ended the frame on the display's beat: follow that
        // beat rather than a clock of our own, so the two never drift into a missed refresh. A faster
        // display still gets at most 60 frames.
        if (presentWaited && now + frequency / 500 >= _next) {
            _next = now;
            return;
        }
        if (_next > now) SDL_Delay(static_cast<Uint32>((_next - now) * 1000 / frequency));
    }

private:
    Uint64 _next = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Points the asset store at the folder this run reads; false (named on `err`) when there is none.
bool UseAssetFolder(const std::string& chosen, std::ostream& err) {
    std::string error;
    const auto folder = AssetFolder::FindForThisProgram(engine::platform::PathFromUtf8(chosen), error);
    if (!folder) {
        err << "lootline: " << error << "\n";
        return false;
    }
    engine::Assets::SetRoot(*folder);
    return true;
}

}  // namespace

int App::Run(std::ostream& out, std::ostream& err) {
    if (_options.help) {
        out << AppOptions::Usage();
        return 0;
    }
    if (_options.version) {
        out << "lootline " << LOOTLINE_VERSION << "\n";
        return 0;
    }
    if (!UseAssetFolder(_options.assets, err)) return 1;
    if (_options.verifyCrash) {
        const std::string hash = CrashPoint::Hash(*_options.verifyCrash);
        out << "hash " << hash << "\npoint " << CrashPoint::Text(CrashPoint::FromHash(hash)) << "\n";
        return 0;
    }
    if (_options.seed) engine::Random::Shared().Seed(*_options.seed);

    engine::RealDevice::Options deviceOptions;
    if (!_options.dataDir.empty()) deviceOptions.dataDir = engine::platform::PathFromUtf8(_options.dataDir);
    deviceOptions.offline = _options.offline;
    std::unique_ptr<engine::RealDevice> device;
    engine::DeploymentSettings deployment;
    try {
        device = std::make_unique<engine::RealDevice>(deviceOptions);
        deployment = engine::DeploymentSettings::Load();
    } catch (const std::exception& e) {
        err << "lootline: " << e.what() << "\n";
        return 1;
    }
    // Held until the run ends: a second game on this folder would write through the same save.
    bool busy = false;
    std::string lockError;
    const auto lock = engine::DataFolderLock::Take(device->DataFolder(), lockError, busy);
    if (!lock) {
        err << "lootline: " << lockError << "\n";
        return busy ? kExitFolderBusy : 1;
    }

    if (!_options.exportSave.empty())
        return SaveTransfer::Export(device->DataFolder(), _options.exportSave, out, err);
    if (!_options.importSave.empty())
        return SaveTransfer::Import(
            device->DataFolder(), _options.importSave,
            std::chrono::floor<std::chrono::seconds>(_options.now ? *_options.now : device->Now()), out, err);

    // A save this user may not read is no broken save: the game says so and ends without writing.
    if (const auto save = device->DataFolder() / "save.json"; engine::ReadDenied(save)) {
        err << "lootline: " << SaveFile::DeniedAlert(save) << "\n";
        return 1;
    }

    if (!_options.headless && !engine::platform::DisplayNamed()) {
        err << "no display found: set DISPLAY, or run with --headless\n";
        return kExitNoDisplay;
    }
    // Declared first so that it ends last: the audio's and the game's last calls come before SDL stops.
    std::unique_ptr<engine::sdl::SdlDisplay> display;
    // The first frame's canvas (headless), pictures and texts are made on other threads while the game
    // builds and the display opens; headless, its scale is known from the start.
    const auto rasterCache = engine::sdl::RasterCache::DefaultFolder();
    std::optional<engine::sdl::StartPrefetch> prefetch;
    if (_options.headless) prefetch.emplace(1.0f, true, engine::platform::FontFolder(), rasterCache);
    // Headless runs are silent and leave no trace on the sound card.
    std::unique_ptr<engine::AudioOutput> audio;
    engine::sdl::MixerAudio* mixer = nullptr;  // its device opens once the first frame is shown
    if (_options.headless) {
        audio = std::make_unique<engine::RecordingAudio>();
    } else {
        auto played = std::make_unique<engine::sdl::MixerAudio>();
        mixer = played.get();
        audio = std::move(played);
    }

    engine::LocalAdNetwork ads(nullptr);
    ads.SetOffline(_options.offline);

    auto engine = std::make_unique<engine::Engine>();
    if (_options.now) {
        engine::Engine* clock = engine.get();
        device->FixClock(*_options.now, [clock] { return clock->Time(); });
    }
    engine::Services services{*audio, *device, ads, &ads, deployment};
    BuildGameScene(*engine, services);
    AttachAdPanel(*engine, ads);

    // A run of its own frames has its first one run now, so that what is prepared is what it shows; a
    // script's frames stay the script's.
    const bool firstFrameRun = _options.script.empty();
    if (firstFrameRun) engine->Frame(engine::Engine::kHeadlessFrame, {});
    engine::DrawList hint;
    engine->BuildDrawList(hint);
    if (prefetch) prefetch->Start(hint);
    std::string error;
    engine::sdl::SdlDisplay::Options displayOptions;
    displayOptions.headless = _options.headless;
    displayOptions.rasterCache = rasterCache;
    if (prefetch) displayOptions.headlessTarget = [&prefetch] { return prefetch->TakeCanvas(); };
    // A window's scale is known once its place is: the prefetch starts then, while the window is made.
    if (!_options.headless)
        displayOptions.placed = [&](float scale) {
            prefetch.emplace(scale, false, engine::platform::FontFolder(), rasterCache);
            prefetch->Start(hint);
        };
    display = engine::sdl::SdlDisplay::Open(displayOptions, error);
    if (!display) {
        err << "lootline: " << error << "\n";
        return 1;
    }
    if (prefetch) display->Renderer().Adopt(*prefetch);

    engine::sdl::SdlRenderer& renderer = display->Renderer();
    ScreenshotCanvas canvas(*engine, renderer);
    FrameProfile profile;
    FrameProfile drawProfile("render and present wall time");  // frames drawn; unchanged ones are skipped
    engine::DrawList list;
    FramePacer pacer;
    const bool headless = display->IsHeadless();
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt;
    bool quitSeen = false;
    std::vector<engine::InputEvent> input;

    const auto present = [&] {
        if (mixer) mixer->OpenWhenLoaded();
        const auto begin = std::chrono::steady_clock::now();
        renderer.Render(list);
        if (renderer.DrewLastFrame()) drawProfile.AddSample(SecondsSince(begin) * 1000.0);
        if (!firstFrameAt) {
            firstFrameAt = std::chrono::steady_clock::now();
            if (mixer) mixer->Load();
        }
    };
    // Everything after the engine's frame: the draw list, the picture, the pace.
    const auto finishFrame = [&](bool lastFrame) {
        profile.Begin();
        engine->BuildDrawList(list);
        profile.End();
        profile.EndFrame();
        // Headless draws only the first frame (start-up cost) and the last; screenshots draw their own.
        if (!headless || !firstFrameAt || lastFrame) present();
        if (!headless || (_options.script.empty() && _options.frames == 0))
            pacer.Wait(display->Vsync() && renderer.DrewLastFrame());
        // On the virtual clock a frame takes no time the network's thread could count on: what it was
        // handed this frame reaches the game at the next one, so a seeded run plays the same every time.
        if (headless) ads.Flush();
    };
    const auto pollInput = [&] {
        input.clear();
        display->PollInput(input);
        for (const auto& event : input)
            if (event.type == engine::InputEvent::Type::Quit) quitSeen = true;
    };

    int status = 0;
    if (!_options.script.empty()) {
        engine::ScriptDriver driver(*engine, &canvas);
        driver.frameSeconds = engine::Engine::kHeadlessFrame;
        canvas.onShotBegin = [&] { profile.End(); };
        canvas.onShotEnd = [&] { profile.Begin(); };
        driver.onFrame = [&] {
            profile.End();  // the driver's frame just ran
            // A window still takes its own events (closing it ends the script's run too).
            if (!headless) {
                pollInput();
                // Only the window's notices: the player's own taps would upset the script.
                for (auto& event : input)
                    if (event.type == engine::InputEvent::Type::Pause ||
                        event.type == engine::InputEvent::Type::Resume ||
                        event.type == engine::InputEvent::Type::Quit)
                        engine->QueueInput(event);
            }
            finishFrame(false);
            profile.Begin();
        };
        profile.Begin();
        const bool ok = driver.RunFile(_options.script, error);
        profile.End();
        if (!ok) {
            err << "lootline: script " << _options.script << " failed: " << error << "\n";
            status = 1;
        }
        quitSeen = quitSeen || driver.QuitSeen();
    }
    const bool freeRun = _options.script.empty() && _options.frames == 0;
    auto lastFrame = std::chrono::steady_clock::now();
    for (int frame = 0;
         status == 0 && !quitSeen && !engine->QuitRequested() && (freeRun || frame < _options.frames);
         ++frame) {
        pollInput();
        // Play runs on the real clock, a stall counting as at most a tenth of a second.
        const auto now = std::chrono::steady_clock::now();
        double dt = engine::Engine::kHeadlessFrame;
        if (!headless && frame > 0)
            dt = std::clamp(std::chrono::duration<double>(now - lastFrame).count(), 0.0, 0.1);
        lastFrame = now;
        profile.Begin();
        if (frame > 0 || !firstFrameRun) {
            engine->Frame(dt, input);
        } else {
            // The first frame ran before the display opened: what came since waits for the next.
            for (const auto& event : input) engine->QueueInput(event);
        }
        profile.End();
        finishFrame(!freeRun && frame + 1 == _options.frames);
    }
    // Every run ends with the quit notice, so the game writes its save as when a window closes.
    if (!engine->QuitRequested() && !quitSeen) {
        engine::InputEvent quit;
        quit.type = engine::InputEvent::Type::Quit;
        engine->Frame(engine::Engine::kHeadlessFrame, {quit});
    }
    ads.Shutdown();
    engine.reset();
    renderer.KeepStartBackdrop();

    if (_options.profile) {
        out << profile.Summary() << "\n";
        out << drawProfile.Summary() << "\n";
        if (firstFrameAt) {
            // The steady clock's own time, so that a program that started this one can tell the whole
            // process's time to it.
            char at[64];
            std::snprintf(at, sizeof at, "%.6f",
                          std::chrono::duration<double>(firstFrameAt->time_since_epoch()).count());
            out << "first frame "
                << std::chrono::duration<double, std::milli>(*firstFrameAt - _started).count()
                << " ms after start, at " << at << " s on the steady clock\n";
        }
        out << "peak memory " << engine::platform::PeakResidentKiB() << " KiB\n";
    }
    return status;
}
