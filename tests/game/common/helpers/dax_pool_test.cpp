/*
 * Tests the pool of reusable objects and the component that removes an object once its sound has
 * ended. DaxPool is shared by the whole program and needs Init with a master object before Ins can
 * be used. Get clones a named resource or hands out an object that Dispose has returned, and Purge
 * drops both the waiting objects and the templates.
 */
#include "game/common/helpers/dax_pool.h"

#include "engine/audio/audio_source.h"
#include "support/sound.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ThrowsMessage;

const std::string kBubble = "Pooled/Bubble";

// Notes the pool's messages in the order of their arrival, as + and -.
struct PoolProbe : Component {
    static void Describe(TypeBuilder<PoolProbe>& type) {
        type.Method("PoolEnable", &PoolProbe::On).Method("PoolDisable", &PoolProbe::Off);
    }
    void On() { story += '+'; }
    void Off() { story += '-'; }

    std::string story;
};

TEST(DaxPool, RefusesMisuse) {
    // A null master clears a pool left by another test, so that Ins is sure to find none.
    DaxPool::Init(nullptr);
    EXPECT_THROW(DaxPool::Ins(), NullReferenceError);
    const auto master = SceneObject::Create("Master");
    DaxPool::Init(master);
    EXPECT_THROW(DaxPool::Init(master), Error);
    EXPECT_THROW(DaxPool::Ins().AddTemplate(master), ArgumentError);
    EXPECT_THAT([] { DaxPool::Ins().Get("None"); }, ThrowsMessage<Error>("prefab don't exist!"));
    DaxPool::Ins().Set(master);
    EXPECT_TRUE(master->IsActive());
}

TEST(DaxPool, ClonesAResourceAndHandsOutWhatCameBack) {
    DaxPool::Init(SceneObject::Create("Master"));
    DaxPool& pool = DaxPool::Ins();
    const auto first = pool.Get(kBubble);
    EXPECT_NE(pool.Get(kBubble), first);
    first->SetActive(true);
    const auto probe = first->AddComponent<PoolProbe>();
    const auto poolable = first->GetComponent<DaxPoolable>();

    poolable->Dispose();
    // A second return must not store the object twice, or two later calls of Get would hand out
    // the same one.
    poolable->Dispose();
    EXPECT_EQ(first->Path(), "Master/Pool/Bubble");
    EXPECT_EQ(pool.Get(first), first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_NE(pool.Get(kBubble), first);
    first->SetActive(true);
    EXPECT_EQ(probe->story, "--++");

    poolable->Dispose();
    pool.Purge();
    // Destruction takes effect with the frame, so the handle is tested after it.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(pool.HasTemplate(kBubble));
    EXPECT_TRUE(pool.Get(kBubble));
}

TEST(AudioControl, GoesWhenItsSoundIsOver) {
    const auto object = Build(R"({"components": ["AudioSource", "AudioControl"]})");
    // Two silent frames first: the object must not go before its sound has begun.
    RunFrames(2);
    object->GetComponent<AudioSource>()->SetClip(Tone(440, 0.3f));
    object->GetComponent<AudioSource>()->Play();
    RunSeconds(0.2f);
    EXPECT_TRUE(object);
    RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Vodevez3::Common
