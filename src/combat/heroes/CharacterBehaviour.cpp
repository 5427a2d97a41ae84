/*
 * Runs a hero on the field: its looks, its weapon, its aim and the skills it is given. Initialise
 * makes the hero's own record and, if the hero fights, dresses it, arms it and starts the loop
 * that drives the gun. The detector reports the closest enemy through OnCloseEnemyChanged, and
 * Update then draws an aim point towards that enemy and turns the hero after it. Upgrades and
 * passive skills write to the hero's own record, not to the one it was made from.
 */
#include "combat/heroes/CharacterBehaviour.h"

#include "combat/Effects.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/heroes/BaseGunBehavior.h"
#include "combat/heroes/CharacterGraphics.h"
#include "combat/heroes/UpgradesController.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillEffect.h"
#include "combat/skills/SkillManager.h"
#include "data/HeroCardData.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/CoreExtensions.h"

using namespace engine;
using TemplateSystems::TypeRarityHero;

namespace Corvex::Combat {
namespace {

constexpr float kFirstAimDistance = 10;
constexpr float kFreshAimDistance = 5;
constexpr float kGunInterval = 0.1f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kNoticeStartHeight = 1;
constexpr float kNoticeEndHeight = 1.5f;
constexpr float kNoticeScale = 1.2f;
constexpr float kNoticePopSeconds = 0.2f;
constexpr float kNoticeRiseSeconds = 3.5f;
constexpr float kNoticeFadeSeconds = 4;

}  // namespace

// Null while the slot that Initialise fills is empty.
Ref<Object> CharacterBehaviour::Transform() {
    return *characterBehaviour ? &(*characterBehaviour)->Owner() : nullptr;
}

void CharacterBehaviour::Initialise(const Character& character, Vec3 position) {
    *characterBehaviour = this;
    // A hero initialised a second time keeps the aim point it has.
    if (!playerTarget) playerTarget = Object::Create("[TARGET]");
    // The copy takes the identity and rarity but neither level nor bonuses, so what skills add
    // later stays with this hero.
    _characterData = MakeShared<Character>(character.Id(), character.Type(), character.Prefab(), character.WeaponType(),
                                           character.ElementType(), character.RarityType());

    playerTarget->SetPosition(position + kForward * kFirstAimDistance);
    Owner().SetPosition(position);
    Owner().SetRotation(kNoRotation);

    if (character.Type() == HeroeType::Main) {
        rarityZone->Owner().SetActive(false);
    } else {
        rarityZone->settings.color = CharacterGraphics::RarityColorOf(character);
    }
    PlaySound("sfx_summon_hero");

    enemyDetector->Initialise(this);
    // A hero that does not fight gets no looks, weapon or gun loop from here.
    if (fights) TakeUpArms();
}

// Its aim point goes with it. Every level summons its heroes afresh, and the points left behind would pile up.
void CharacterBehaviour::OnDestroy() {
    if (playerTarget) playerTarget->Destroy();
}

void CharacterBehaviour::TakeUpArms() {
    // The looks must come first, because a new gun is placed on them as soon as it is made.
    SetGraphics(*_characterData, _characterData->Prefab(), false, false);
    SetupWeapon(_characterData->WeaponType(), _characterData->ElementType());
    StartRoutine(GunUpdateCoroutine());
}

void CharacterBehaviour::SetGraphics(const Character& info, const Prefab& prefab, bool playParticle,
                                     bool playAnimation) {
    // Looks already worn are left alone, and the new info is not passed to them either.
    // ShowUpgradeTo therefore initialises the graphics itself.
    if (prefab == graphicsPrefab) return;
    graphicsPrefab = prefab;

    if (graphics) {
        // The gun may hang on the old looks and would be destroyed along with them. It waits under
        // the hero until PlaceGun puts it on the new ones.
        if (gunBehaviour) gunBehaviour->Owner().SetParent(Owner());
        graphics->Owner().Destroy();
    }
    graphics = Instantiate<CharacterGraphics>(prefab, {.parent = Owner()});
    CoreExtensions::ResetLocal(graphics->Owner());
    graphics->Initialise(info, *this);
    upgradeParticle->Play();
    if (gunBehaviour) gunBehaviour->PlaceGun(*graphics);

    if (playParticle) graphics->PlayUpgradeParticle();
    if (playAnimation) graphics->PlayBounceAnimation();
}

void CharacterBehaviour::SetupWeapon(WeaponType weaponType, ElementType elementType) {
    const auto& stage = UpgradesController::GetUpgrade<Upgrades::BaseWeaponUpgrade>(weaponType)->GetCurrentStage(0);
    // A stage with the same prefab keeps the gun and its upgrade level. The gun is then merely
    // told its type and element again.
    if (stage.WeaponPrefab() != gunPrefabGraphics) ReplaceWeapon(stage.WeaponPrefab());
    if (gunBehaviour) gunBehaviour->Initialise(*this, weaponType, elementType);
    // The detector sees as far as the weapon's first stage reaches, whatever the level of the gun.
    enemyDetector->SetRadius(stage.RangeRadius());
}

void CharacterBehaviour::ReplaceWeapon(const Prefab& prefab) {
    gunPrefabGraphics = prefab;
    if (gunBehaviour) {
        // The old gun's routines stop before it unloads, so none of them can go on firing while it
        // is taken apart.
        gunBehaviour->StopAllRoutines();
        gunBehaviour->OnGunUnloaded();
        gunBehaviour->Owner().Destroy();
        // With an empty prefab the hero stays unarmed, and the checks for a gun elsewhere rely on
        // this null.
        gunBehaviour = nullptr;
    }
    if (!prefab) return;
    gunBehaviour = Instantiate<BaseGunBehavior>(prefab);
    gunBehaviour->PlaceGun(*graphics);
}

Routine CharacterBehaviour::GunUpdateCoroutine() {
    while (true) {
        // The gun is looked up anew at each turn, so the loop carries on through a change of
        // weapon and idles while there is none.
        if (gunBehaviour) gunBehaviour->GunUpdate();
        co_await Seconds{kGunInterval};
    }
}

void CharacterBehaviour::Reload(bool /*resetHealth*/) {
    enemyDetector->Reload();
    if (gunBehaviour) gunBehaviour->Reload();
    Owner().SetActive(true);
}

void CharacterBehaviour::SetDamage(int damage) {
    // A figure given while there is no gun is not kept for a later one.
    if (gunBehaviour) gunBehaviour->SetDamage(damage);
}

void CharacterBehaviour::UpgradeWeapon() {
    if (gunBehaviour) gunBehaviour->UpgradeGun();
    // The gun's level and the hero's rarity each go up by one, while the other overload sets both
    // to a given level.
    ShowUpgradeTo(static_cast<int>(_characterData->RarityType()) + 1);
}

void CharacterBehaviour::UpgradeWeapon(int upgradeLevel) {
    if (gunBehaviour) gunBehaviour->SetUpgradeLevelGun(upgradeLevel);
    ShowUpgradeTo(upgradeLevel);
}

void CharacterBehaviour::ShowUpgradeTo(int rarity) {
    // The gun reads its figures here, so callers must set its new level before they call this.
    if (gunBehaviour) gunBehaviour->OnLevelLoaded();
    // Nothing lies beyond Godlike, no rarity and no colour, so a hero upgraded past it stays there.
    _characterData->SetRarityType(
        static_cast<TypeRarityHero>(Clamp(rarity, 0, static_cast<int>(TypeRarityHero::Godlike))));
    graphics->Initialise(*_characterData, *this);
    upgradeParticle->Play();
}

void CharacterBehaviour::OnGunShooted() {
    graphics->OnShoot();
}

void CharacterBehaviour::OnCloseEnemyChanged(Ref<BaseEnemyBehavior> enemyBehavior) {
    // The aim point may still lie where the last enemy was. With no enemy before this one, it
    // starts 5 units ahead of the hero, so the turn begins from where the hero faces. A change
    // from one enemy to another leaves the point in place, and the aim glides across.
    if (enemyBehavior && !closestEnemyBehaviour) {
        playerTarget->SetPosition(Owner().Position() + Owner().Forward() * kFreshAimDistance);
    }
    closestEnemyBehaviour = enemyBehavior;
}

void CharacterBehaviour::Update() {
    if (closestEnemyBehaviour) Aim();
    if (noticeRoot && noticeRoot->IsActive() && Camera::Main()) {
        // The notice faces away from the camera, along the line of sight, and is turned anew each
        // frame because either may move.
        noticeRoot->SetRotation(LookRotation(noticeRoot->Position() - Camera::Main()->Owner().Position()));
    }
}

void CharacterBehaviour::Aim() {
    const float height = Owner().Position().y;
    // Enemy and aim point are both brought to the hero's own height, so the hero turns without
    // tilting up or down.
    const Vec3 enemy = CoreExtensions::SetY(closestEnemyBehaviour->Owner().Position(), height);
    // Each frame closes a share of the gap equal to the frame's length. With 5 units to go and a
    // frame of 0.02 seconds, the point moves 0.1, so it slows down as it nears the enemy.
    playerTarget->SetPosition(Lerp(playerTarget->Position(), enemy, Time::Delta()));
    Owner().LookAt(CoreExtensions::SetY(playerTarget->Position(), height));
}

void CharacterBehaviour::ApplySkill(const HeroCardData& card) {
    // The first effect supplies the text, so a card must have at least one.
    ShowNoti(card.SkillData->effects.front()->GetEffectValueString(card.Level + 1));
    ApplyPassiveEffects(card);
}

void CharacterBehaviour::ApplyPassiveEffects(const HeroCardData& card) {
    // Cards of other ability types show their notice but change no figures here.
    if (card.SkillData->abilityType != AbilityType::Passive) return;
    const int level = SkillManager::LevelOf(card);
    for (const Shared<SkillEffect>& effect : card.SkillData->effects) {
        if (const auto passive = effect.As<PassiveSkillEffect>())
            UpdateStat(passive->statType, passive->GetEffectValue(level));
    }
}

// Values add up: two cards of 0.1 for attack power make 0.2. Types without a case of their own
// still pulse the hero but change nothing.
void CharacterBehaviour::UpdateStat(StatType type, float value) {
    LOG_WARNING("ApplySkill Special {} = {}", EnumName(type), ToText(value));
    Pulse();
    switch (type) {
        case StatType::ProjectileSpeed:
            // In a hero's record this field is the speed of its bullets, not of its walk.
            _characterData->MoveSpeed += value;
            break;
        case StatType::CooldownReduction:
            _characterData->CooldownReduction += value;
            break;
        case StatType::AttackPower:
            _characterData->AttackPower += value;
            break;
        default:
            break;
    }
}

void CharacterBehaviour::Pulse() {
    // Starting from a swollen size would leave the hero larger for good.
    pulse.Complete();
    // The size is read after the old pulse has been completed. Read at the peak, 1.2 would pass
    // for the resting size, and the next pulse would swell to 1.44.
    const Vec3 rest = Owner().LocalScale();
    pulse = Sequence(this)
                .Append(Tweens::Scale(Owner(), rest * kPulseScale, kPulseSeconds))
                .Append(Tweens::Scale(Owner(), rest, kPulseSeconds));
}

void CharacterBehaviour::ShowNoti(const std::string& message) {
    // The old sequence drives the same text and object, so it has to stop before they are reset,
    // or it would go on moving and fading the new notice.
    currentSequence.Kill();
    textNoti->SetText(message);
    textNoti->SetAlpha(1);

    Object& notice = *noticeRoot;
    notice.SetLocalScale(0);
    notice.SetLocalPosition(kUp * kNoticeStartHeight);
    notice.SetActive(true);
    // The notice pops up in 0.2 seconds, then rises while its text fades. The fade lasts half a
    // second longer than the rise, and the object is switched off once both are done.
    currentSequence =
        Sequence(this)
            .Append(Tweens::Scale(notice, kNoticeScale, kNoticePopSeconds).SetEase(Ease::OutBack))
            .Append(Tweens::LocalMoveY(notice, kNoticeEndHeight, kNoticeRiseSeconds).SetEase(Ease::OutQuad))
            .Join(Tweens::Fade(*textNoti, 0, kNoticeFadeSeconds))
            .OnComplete([&notice] { notice.SetActive(false); });
}

}  // namespace Corvex::Combat
