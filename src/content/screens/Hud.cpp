/*
 * Builds the HUD of a chapter: counters, wave progress, the base's health, the buttons and the
 * banners. BuildHud adds the UIGameCtr and publishes it as scene.hud, and the helpers then create
 * the widgets and store them in its fields. It also makes the conveyorArea that BuildConveyor
 * fills, so it has to run before that function. The scene's UI, canvas, managers and base wall
 * must be there already, because the helpers read them. Several widgets start inactive and stay
 * unseen until something switches them on.
 */
#include "content/screens/Hud.h"

#include "combat/HealthBarUI.h"
#include "combat/TowerEntity.h"
#include "content/kit/Kit.h"
#include "content/models/ItemModels.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/IconLists.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "framework/effects/EffectCollectCoin.h"
#include "framework/screens/SliderTextAnimation.h"
#include "framework/screens/UIManager.h"
#include "run/hud/ListViewManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace content {
namespace {

constexpr float kMargin = 28;
// The buttons start 6 above the conveyor and are 10 lower than the row, so they end 4 below its
// top. The bin, which fills the whole row, thus covers them.
constexpr float kButtonHeight = field::kButtonRowHeight - 10;
constexpr float kButtonRowY = field::kConveyorHeight + 6;

void AddVignette(UIGameCtr& hud) {
    Image& image =
        AddImage(hud, "HealthWarning", Place::Fill(), {.sprite = UiSprites::Vignette, .color = UiColors::Red});
    // Lets the red edge reach the real border of the screen instead of stopping at the safe area.
    image.fullBleed = true;
    image.Owner().SetActive(false);
    hud._warnignHealth = image.Owner().Add<CanvasGroup>();
    // Hidden twice over: to show the warning, the object must be made active and its alpha raised.
    hud._warnignHealth->alpha = 0;
}

// The coins that zombies drop fly to the gold's icon.
void AddCoinEffect(SceneParts& scene, Image& icon) {
    // Lives under the managers and not in the HUD, with the canvas and the icon handed over to
    // tell where the coins have to go.
    auto& coins = scene.managers->AddChild("Coins").Add<EffectCollectCoin>();
    coins.coinPrefab = Prefab("Coin", [](Object& root) { AddCoinModel(root); });
    coins.coinUITarget = icon.Owner();
    coins.uiCanvas = scene.canvas->Get<Canvas>();
    // The sparkle hangs on the icon and so moves with it. It does not play on waking, but waits to
    // be started.
    coins.coinCollectEffect = ParticleSystem::AddTo(AddRect(icon, "Sparkle").Owner(), {.playOnWake = false,
                                                                                       .burst = 6,
                                                                                       .lifetime = {0.25f, 0.4f},
                                                                                       .speed = {150, 280},
                                                                                       .size = 34,
                                                                                       .endSize = 0.3f,
                                                                                       .color = UiColors::Yellow,
                                                                                       .shape = EffectShape::Star,
                                                                                       .overlay = true});
}

void AddCounters(SceneParts& scene, UIGameCtr& hud) {
    const IconText gold = AddPill(hud, "Gold", Place::TopLeft({220, 68}, {kMargin + 8, kMargin - 6}), "gold");
    hud._textGoldReward = gold.label;
    // Needs the finished pill, since its icon is the coins' target.
    AddCoinEffect(scene, gold.icon);
    // The gold pill ends at 22 + 68 = 90, which leaves a gap of 16 above this one.
    hud._textEnemyKill = AddPill(hud, "Enemies", Place::TopLeft({170, 56}, {kMargin + 8, 106}), "zombie").label;
    hud.listViewSkills =
        AddSkillList(hud, "Skills", Place::TopLeft({280, 200}, {kMargin - 8, field::kTopBarHeight + 8}), 62, 4);
}

void AddProgress(SceneParts& scene, UIGameCtr& hud) {
    Image& plate = AddRounded(hud, "Progress", Place::Top({520, 68}, {0, kMargin - 6}), UiColors::Smoke, 32);
    hud._textChapter = AddLabel(plate, "Chapter", Place::Left({210, 60}, {16, 0}),
                                {.size = TextSize::Small, .color = UiColors::Yellow});
    hud._textWave = AddLabel(plate, "Wave", Place::Right({280, 64}, {16, 0}), {.size = 48});

    // Moved 20 to the right to make up for the icon, which stands out by 42 on the left. Bar and
    // icon together span from -242 to 240 around the middle, so the pair looks centred.
    const Bar bar = AddBar(hud, "BaseHealth", Place::Top({440, 42}, {20, 100}), {.text = "0"});
    AddIcon(bar.slider, "Icon", Place::Left({66, 66}, {-42, 0}), "wall");
    HealthBarUI& health = bar.slider.Owner().Add<HealthBarUI>();
    health.healthSlider = bar.slider;
    health.fillImage = bar.fill;
    health.healthText = bar.label;
    health.highHealthColor = UiColors::Green;
    health.lowHealthColor = UiColors::Red;
    // The wall's TowerEntity gets the bar here, so the wall has to be built with that component
    // before the HUD.
    scene.baseWall->Get<TowerEntity>()->healthBarUI = health;
}

void AddButtons(SceneParts& scene, UIGameCtr& hud) {
    hud._pauseButton =
        AddRoundButton(hud, "Pause", Place::TopRight({124, 124}, {kMargin, kMargin - 6}), {.icon = "pause"}).button;
    hud._pauseButton->onClick.Add(scene.ui.Pointer(), &UISystems::UIManager::SetMenuPause);

    // No wider than the conveyor, whose bin has to cover both while a card is dragged.
    UiRect& row = AddRect(hud, "ButtonRow", Place::Bottom({Canvas::kReferenceSize.x, kButtonHeight}, {0, kButtonRowY}));
    // The margin of 28 also keeps both buttons inside the bin, whose sides are set in by only 20.
    const ButtonParts reroll = AddButton(row, "Reroll", Place::BottomLeft({340, kButtonHeight}, {kMargin, 0}),
                                         {.text = "Reroll",
                                          .color = UiColors::Blue,
                                          .icon = "reroll",
                                          .price = "5",
                                          .priceIcon = "gold",
                                          .textSize = TextSize::Body});
    // Reroll and Fight get no click handler here, unlike Pause. The HUD receives the buttons
    // themselves.
    hud._rollButton = reroll.button;
    hud._textCurrencyReroll = reroll.price;

    const ButtonParts fight =
        AddButton(row, "Fight", Place::BottomRight({400, kButtonHeight}, {kMargin, 0}),
                  {.text = "Fight", .color = UiColors::Yellow, .icon = "swords", .price = "+ 0", .priceIcon = "gold"});
    hud._fightButton = fight.button;
    hud._fightTextButton = fight.price;
    // Until the castle stands nothing tells what the coming wave pays, and a "+ 0" would promise nothing. The caption
    // then takes the whole face, and shares it with the price from the first price on.
    Object& price = *fight.price->Owner().Parent();
    // Goes on the parent that holds both the caption and the price, so that the active lines share
    // the button's height and fill its width.
    price.Parent()->Add<VerticalLayout>([](VerticalLayout& lines) {
        lines.shareLength = true;
        lines.stretchAcross = true;
    });
    // Switches off the label's parent rather than the label, so the whole price line leaves the
    // layout and not just its number.
    price.SetActive(false);
}

void AddCraftButton(UIGameCtr& hud) {
    // Right on the plot it acts on. Plots stand three buttons apart at the widest view, so it never covers another; any
    // higher, and over the plot below the castle it would seem to be the castle's.
    const Place onSlot = Place::Center({150, 150});
    Button& button = AddRoundButton(hud, "Craft", onSlot, {.icon = "hammer", .color = UiColors::Green}).button;
    button.onClick.Add(&hud, &UIGameCtr::OnButtonCraftingClick);
    // A child of the button, so it can be switched by itself but never shows while the button is
    // hidden.
    hud.icon_Upgrade = AddIcon(button, "UpgradeMark", Place::TopRight({72, 72}, {-18, -18}), "upgrade").Owner();
    hud.buttonCrafting = button.Owner();
    hud.buttonCrafting->SetActive(false);
}

void AddBanners(UIGameCtr& hud) {
    const Ribbon wave = AddRibbon(hud, "WaveBanner", Place::Center({860, 150}), "", UiColors::Orange);
    // The title and the ribbon's object are stored apart: the text changes with the wave, while
    // the object is what gets shown and hidden.
    hud._sliderText = wave.title;
    hud._sliderTextPanel = wave.image.Owner();
    hud._sliderTextPanel->SetActive(false);
    // Below where the first zombies appear.
    hud._sliderTextPanel->Add<SliderTextAnimation>().startY = 300;

    // Its text is fixed, so the HUD needs only the object to switch it on and off.
    const Ribbon boss =
        AddRibbon(hud, "BossWarning", Place::Center({860, 150}, {0, 340}), "Boss incoming!", UiColors::Red);
    hud.UIWarningBoss = boss.image.Owner();
    hud.UIWarningBoss->SetActive(false);
}

// These belong to the timed run, which the chapters do not use.
void AddHiddenReadouts(UIGameCtr& hud) {
    // The labels exist so that the HUD's fields have something to point to. Their parent is
    // inactive, which keeps them out of sight whatever is written to them.
    UiRect& hidden = AddRect(hud, "TimedRun");
    hidden.Owner().SetActive(false);
    hud._textTimer = AddLabel(hidden, "Timer", Place::Top({240, 60}, {0, field::kTopBarHeight}));
    hud._textResourcePerSecond = AddLabel(hidden, "Income", Place::Top({240, 60}, {0, field::kTopBarHeight + 60}));
}

}  // namespace

void BuildHud(SceneParts& scene) {
    UIGameCtr& hud = scene.ui->GAME->Owner().Add<UIGameCtr>();
    // Set before the helpers run, so that code given only the scene can reach the HUD.
    scene.hud = hud;

    // From the back to the front.
    hud.floatingJoystick = AddJoystick(hud, "Joystick");
    AddVignette(hud);
    AddCounters(scene, hud);
    AddProgress(scene, hud);
    AddButtons(scene, hud);
    AddCraftButton(hud);
    // Made after the buttons and before the banners, so that the bin can cover the buttons while
    // the banners still pass in front of the cards.
    scene.conveyorArea = AddRect(hud, "ConveyorArea", Place::BottomBand(field::kConveyorHeight)).Owner();
    AddBanners(hud);
    AddHiddenReadouts(hud);
}

}  // namespace content
