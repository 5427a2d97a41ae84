#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Shared.h"
#include "engine/core/Static.h"
#include "engine/scene/Prefab.h"
#include "framework/NameHash.h"

namespace Corvex {

class Pool;

// Animates one floating text, and switches its object off at the end, which frees it for its pool.
class FloatingTextBaseBehaviour : public engine::Component {
public:
    virtual void Activate(const std::string& text, float scale) = 0;
};

// A style of floating text. The root of its prefab carries a FloatingTextBaseBehaviour.
struct FloatingTextCase {
    std::string name{};
    engine::Prefab floatingTextBehaviour{};
};

// Shows short texts in the world, such as damage numbers, in a style chosen by name.
class FloatingTextController : public engine::Component {
public:
    engine::List<FloatingTextCase> floatingTextCases;
    // At most this many texts show at once, of all styles together: a new one makes the oldest give way. 0 for no
    // limit. A big fight would otherwise hide itself under its numbers.
    int maxShown = 0;

    // Makes this the controller that the static operations use. Calling it again changes nothing.
    void Inititalise();

    // Null for a style that is not registered.
    static engine::Ref<FloatingTextBaseBehaviour> SpawnFloatingText(std::string_view floatingTextName,
                                                                    const std::string& text, engine::Vec3 position,
                                                                    engine::Quat rotation = engine::kNoRotation,
                                                                    float scale = 1);
    static engine::Ref<FloatingTextBaseBehaviour> SpawnFloatingText(int floatingTextNameHash, const std::string& text,
                                                                    engine::Vec3 position,
                                                                    engine::Quat rotation = engine::kNoRotation,
                                                                    float scale = 1);
    static void Unload();

    static constexpr int GetHash(std::string_view name) { return NameHash(name); }

private:
    static inline engine::Static<engine::Ref<FloatingTextController>> floatingTextController;
    std::map<int, engine::Shared<Pool>> floatingTextLink;
    // Oldest first, while `maxShown` is set.
    std::deque<engine::Ref<FloatingTextBaseBehaviour>> shown;

    void MakeRoom();
};

}  // namespace Corvex
