/*
 * Builds the whole demo scene under the engine's root: backdrop, home window with its header,
 * strip and buttons, a list window and an alert. Widgets are made before the code that uses them,
 * because button handlers capture pointers to the strip, list and alert, and DemoHome takes
 * references to the alert, icon and labels. The handlers for the advert and music buttons are
 * therefore added last. Handlers also keep a reference to the services, which must live as long as
 * the scene.
 */
#include "scene/BuildScene.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/Services.h"
#include "scene/DemoAlert.h"
#include "scene/DemoHome.h"
#include "scene/DemoListWindow.h"
#include "scene/DemoStrip.h"
#include "scene/Look.h"
#include "scene/WidgetFactory.h"

using namespace engine;

// Positions are centres relative to the parent's centre; the canvas centre is (540, 960).
void BuildScene(Engine& engine, Services& services) {
    GameObject* root = engine.Root();
    const SoundClip tone = SoundClip::FromPath("sounds/demo/tone.wav");

    // A full-screen picture costs the software renderer more than the rest of the first frame together,
    // so the backdrop is the canvas colour with two small pictures on it.
    GameObject* background = WidgetFactory::Object(root, "Background", {0, 0}, {1080, 1920});
    background->AddComponent<Image>(Look::Background);
    const Sprite hexagons = Sprite::FromPath("sprites/demo/hexagons.svg");
    WidgetFactory::Object(background, "DecorLow", {360, 700}, {420, 420})->AddComponent<Image>(hexagons);
    // The alpha of 150 out of 255 leaves this picture at about 59 percent, fainter than the lower
    // one.
    WidgetFactory::Object(background, "DecorHigh", {-420, 140}, {220, 220})->AddComponent<Image>(hexagons)->color =
        {255, 255, 255, 150};

    GameObject* home = WidgetFactory::Object(root, "Home", {0, 0}, {1080, 1920});
    // The header is 200 high and centred at -860, so it spans -960 to -760 and touches the canvas
    // top. Its edge line, centred at 99 and 2 high, closes the last two units of that box.
    GameObject* header = WidgetFactory::Object(home, "Header", {0, -860}, {1080, 200});
    header->AddComponent<Image>(Look::Surface);
    WidgetFactory::Object(header, "Edge", {0, 99}, {1080, 2})->AddComponent<Image>(Look::Edge);
    WidgetFactory::Text(header, "Title", {-170, 0}, {644, 120}, "Lootline", Look::Title, Look::Text, true,
                        HAlign::Left);
    WidgetFactory::Text(header, "Balance", {300, 0}, {384, 120}, "100 $", Look::Title, Look::Accent, true,
                        HAlign::Right);

    WidgetFactory::Text(home, "StripTitle", {0, -716}, {984, 60}, "<size=48>The strip</size>", Look::Heading,
                        Look::TextSecondary, true, HAlign::Left);
    GameObject* stripObject = WidgetFactory::Object(home, "Strip", {0, -500}, {1080, 340});
    auto* strip = stripObject->AddComponent<DemoStrip>(services.audio, tone);
    WidgetFactory::Button(home, "SpinButton", {0, -120}, {720, Look::Touch}, "Spin", true, [strip] { strip->Spin(); });

    // The list and the alert are created before the buttons that open them, so that the handlers
    // below can capture valid pointers.
    GameObject* listObject = WidgetFactory::Object(root, "ListWindow", {0, 0}, {1080, 1920});
    auto* list = listObject->AddComponent<DemoListWindow>();
    // Reads as canvas top, plus a 48 margin, plus half the alert's own height of 200: the centre
    // is at -812 and the upper edge 48 below the top.
    GameObject* alertObject = WidgetFactory::Object(root, "Alert", {0, -960 + 48 + 100}, {984, 200});
    auto* alert = alertObject->AddComponent<DemoAlert>();

    WidgetFactory::Button(home, "OpenListButton", {0, 60}, {720, Look::Touch}, "Open the list", false, [list, &services, tone] {
        services.audio.PlaySound(tone);
        list->Open();
    });
    WidgetFactory::Button(home, "AlertButton", {0, 230}, {720, Look::Touch}, "Show an alert", false,
                          [alert] { alert->Show("Hello! This message hides itself in two seconds."); });
    // Made with an empty handler: the real one needs DemoHome, which in turn needs widgets created
    // further down.
    auto* advert = WidgetFactory::Button(home, "AdvertButton", {0, 400}, {720, Look::Touch}, "Watch an advert", false, {});
    auto* music = WidgetFactory::Button(home, "MusicSwitch", {0, 570}, {720, Look::Touch}, "", false, {});
    auto* musicIcon = WidgetFactory::Object(music->gameObject(), "Icon", {-250, 0}, {96, 96})->AddComponent<Image>();
    // Depends on the factory giving the button a child named "Label" that carries a Label; both
    // results are used unchecked.
    auto* musicLabel = music->gameObject()->Find("Label")->GetComponent<Label>();
    auto* status = WidgetFactory::Text(home, "Status", {0, 800}, {984, 50}, "", Look::Small, Look::TextSecondary);

    auto* behaviour = home->AddComponent<DemoHome>(services, *alert, *musicIcon, *musicLabel, *status);
    advert->onClick.AddListener([behaviour] { behaviour->WatchAdvert(); });
    music->onClick.AddListener([behaviour] { behaviour->ToggleMusic(); });
    // The windows and the alert go over the home window.
    listObject->SetAsLastSibling();
    // Moved after the list window, so the alert ends up topmost and stays visible while the list
    // is open.
    alertObject->SetAsLastSibling();
}
