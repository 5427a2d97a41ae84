/*
 * Picks the texture entry for a chapter and puts it on the ground through the renderer's property
 * block, leaving the shared material unchanged. Initialize looks up the entry that the material
 * already shows. A later change compares against that entry and stops early if nothing would
 * differ.
 */
#include "run/timed/EnvironmentTextureController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Utils.h"

using namespace engine;

namespace Corvex {
namespace {

constexpr int kChaptersInCycle = 3;

}  // namespace

void EnvironmentTextureController::Initialize() {
    if (!targetRenderer) targetRenderer = Owner().Get<MeshRenderer>();
    if (!targetRenderer) return;
    const Shared<Texture> shown = targetRenderer->SharedMaterial()->texture;
    currentTexture = textures.Find([&](const Shared<TextureData>& data) { return data->texture == shown; });
}

Shared<TextureData> EnvironmentTextureController::TextureOf(int chapter) const {
    return textures.Find([chapter](const Shared<TextureData>& data) { return data->chapterIndex == chapter; });
}

void EnvironmentTextureController::ChangeTextureByChapter(int chapter) {
    if (textures.empty()) return;
    Shared<TextureData> data = TextureOf(chapter);
    // Chapter 7 without an entry of its own tries entry 1, as 7 % 3 is 1, and chapter 3 tries
    // entry 0.
    if (!data) data = TextureOf(chapter % kChaptersInCycle);
    if (!data) data = ::Utils::GetRandomFromList(textures);

    if (data == currentTexture) return;
    currentTexture = data;
    ApplyTexture(data);
}

void EnvironmentTextureController::ApplyTexture(const Shared<TextureData>& data) {
    if (data) targetRenderer->propertyBlock.SetTexture(kTextureProperty, data->texture);
}

}  // namespace Corvex
