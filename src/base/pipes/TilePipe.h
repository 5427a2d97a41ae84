#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/NameHash.h"
#include "framework/input/TouchInterfaces.h"

namespace engine {
class SpriteRenderer;
}

namespace TemplateSystems {

class PipeLine;

// One square of the pipe board. It holds a piece or a stone, and shows whether a dragged piece may land on it.
class TilePipe : public engine::Component, public IDroppable {
public:
    enum class Type { Background, Normal, Stone };

    static constexpr int PARTICLE_SMOKE = NameHash("DropSmoke");

    Type type = Type::Normal;
    // An empty tile lights up only when both are set.
    bool isActive = true;
    bool canAcceptPipes = true;
    // Its offset from the board's centre along x and z.
    engine::Vec2 position{0};
    // Its row and column.
    engine::Vec2 boardPosition{0};
    engine::Ref<PipeLine> pipe;
    // Where its piece sits. Without it, on the tile itself.
    engine::Ref<engine::Object> pipeContainer;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Color _enterColor;
    engine::Color _normalColor;
    engine::Color _redColor;
    engine::Ref<engine::Object> _stoneVisual;

    int Row() const { return engine::ToInt(boardPosition.x); }
    int Column() const { return engine::ToInt(boardPosition.y); }
    // "2_1": the tile and its piece are named after it.
    std::string Address() const { return std::to_string(Row()) + "_" + std::to_string(Column()); }

    void SetType(Type value);
    bool IsStone() const { return type == Type::Stone; }
    bool HasPipe() const { return static_cast<bool>(pipe); }
    engine::Ref<PipeLine> GetPipe() const { return pipe; }
    engine::Vec3 GetPipePos() const;

    bool CanAcceptDrop(IDraggable& draggable) const;
    // Decides the highlight only. It is looser than the merge itself, so a lit tile may also mean a swap.
    bool CanUpgradeWith(engine::Ref<PipeLine> otherPipe) const;
    void PlacePipe(engine::Ref<PipeLine> newPipe);
    void RemovePipe();
    // Takes the piece when the tile is empty or holds its like, which it then replaces.
    void HandlePipeDrop(engine::Ref<PipeLine> dropped);

    void SetHighlightColor(bool highlighted);
    void SetErrorColor() { Tint(_redColor); }
    void SetHighlightTutorialColor(bool accept) { Tint(accept ? _enterColor : _redColor); }
    void ResetHighlightColor() { Tint(_normalColor); }

    void OnDropEnter(IDraggable& draggable) override;
    void OnDropExit(IDraggable&) override { SetHighlightColor(false); }
    // The puff and thud of a landing.
    void OnDrop(IDraggable& draggable) override;

private:
    void Start() override;
    void OnDestroy() override { RemovePipe(); }

    void UpdateVisuals();
    void Tint(engine::Color color);
    void TrySwapOrUpgrade(engine::Ref<PipeLine> dropped);
    void AttemptUpgrade(engine::Ref<PipeLine> dropped);

    engine::Color _currentColor = engine::Colors::Clear;
    bool _isHighlighted = false;
};

}  // namespace TemplateSystems
