#pragma once

// What a hero fights with. It selects the weapon's table of upgrades.
enum class WeaponType {
    Crossbow,
    Staff_Fire,
    Shuriken,
    Knife,
    Bow,
    Staff_Ice,
    Staff_Lightning,
    Sword,
    Lance,
    Sword_Ice
};
