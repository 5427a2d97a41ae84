#pragma once

#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Corvex {

struct TextureData {
    engine::Shared<engine::Texture> texture;
    int chapterIndex = 0;
};

// Gives the ground the texture of the timed chapter that is being played.
class EnvironmentTextureController : public MonoSingleton<EnvironmentTextureController> {
public:
    // When unset, the renderer on its own object.
    engine::Ref<engine::MeshRenderer> targetRenderer;
    engine::List<engine::Shared<TextureData>> textures;

    void Initialize();
    // A chapter without a texture borrows that of one of the first three, or failing that any.
    void ChangeTextureByChapter(int chapter);
    void ApplyTexture(const engine::Shared<TextureData>& data);

private:
    engine::Shared<TextureData> TextureOf(int chapter) const;

    engine::Shared<TextureData> currentTexture;
};

}  // namespace Corvex
