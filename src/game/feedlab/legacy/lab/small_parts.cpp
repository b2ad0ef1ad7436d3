/*
 * Writes a sample XML file into the data folder when `SeriList` first runs, and lets
 * `AnimatorController` play a character's states and swap the texture of its face.
 */
#include "game/feedlab/legacy/lab/small_parts.h"

#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/files/path_util.h"
#include "framework/xml/xml_utility.h"
#include "game/common/helpers/scene_helpers.h"

#include <filesystem>

namespace Vodevez3::PipeLab {

using namespace Engine;

void MachesReferAnimator::Describe(TypeBuilder<MachesReferAnimator>& type) {
    type.Field("mesh", &MachesReferAnimator::mesh);
}

void SeriList::Describe(TypeBuilder<SeriList>& type) { type.Field("path", &SeriList::path); }

void SeriList::OnFirstRun() {
    // Checked before the join below, because `std::filesystem` drops the left side when the right
    // one is an absolute path.
    if (!Zandrel::Orvo::PathUtil::IsConfined(path)) {
        return Log::Error("SeriList writes only inside the data folder, not to " + path);
    }
    // Two equal entries; `nodes` plays no part in what is written.
    const std::vector<Scene6Animator::AnimatorXML> samples(
        2, {.animatorName = "1", .path = "2", .id = 1});
    const std::string file = std::filesystem::path(Application::Facts().dataFolder) / path;
    const auto xml = Zandrel::Orvo::XmlUtility::SerializeXml(Value(samples));
    // `xml` is tested first, as it may only be dereferenced when serializing succeeded. Either
    // failure is logged alike.
    if (!xml || !WriteFileAtomically(file, *xml)) Log::Error("SeriList could not write " + file);
}

AnimatorController::AnimatorController(Ref<Animator> animator, Ref<Renderer> face)
    : animator(animator), face(face), song(Resources::Find<TextAsset>("xml/两只老虎")) {}

void AnimatorController::PlayAnimator(const std::string& stateName, float transition,
                                      bool /*isStopSound*/) {
    // An empty name or a missing animator is ignored, so callers need not check for them.
    if (stateName.empty() || !animator) return;
    // Zero or a negative share switches to the state without a fade.
    if (transition > 0) {
        animator->CrossFade(stateName, transition);
    } else {
        animator->Play(stateName);
    }
}

void AnimatorController::PlyerChangeFace(std::shared_ptr<Texture> texture) {
    // Changes the renderer's own material, so others that share the original keep their texture.
    // `face` must not be null here.
    face->OwnMaterial()->SetMainTexture(std::move(texture));
}

} // namespace Vodevez3::PipeLab
