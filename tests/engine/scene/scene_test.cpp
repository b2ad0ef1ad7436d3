/*
 * Builds small object trees from JSON or by spawning, steps frames by hand, and checks component
 * hooks, routines, references, content errors, scene loading and transforms. `Probe` is the shared
 * instrument: its hooks append to the global `calls`, and its `onFrame` action lets a test run
 * code inside a frame. The `Scenes` fixture registers the components before a test body runs,
 * since content names them by string. Deferred work such as destruction and loading happens while
 * frames run, so the order of frame steps and checks is part of each test.
 */
#include "engine/reflect/registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Entries read "object.hook", as in "b.create". A test that compares the whole list needs it empty
// at its start.
std::vector<std::string> calls;

enum class Mood { Merry, Sleepy };

void Describe(TypeBuilder<Mood>& type) {
    type.Enumerator("Merry", Mood::Merry).Enumerator("Sleepy", Mood::Sleepy);
}

/// Notes each hook in `calls`.
struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& type) {
        // Content and `SendMessage` find members by these names; `count` and `onFrame` are not
        // listed and are used from code.
        type.Field("speed", &Probe::speed).Field("mood", &Probe::mood);
        type.Field("target", &Probe::target).Field("others", &Probe::others);
        type.Method("Note", &Probe::Note).Method("Count", &Probe::Count);
    }

    void Note(const std::string& what) { calls.push_back(Owner()->name + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override { onFrame(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Count() {
        // The increment stands after the wait, so `count` holds the half seconds that have fully
        // passed: 2 after one second.
        for (;; ++count) co_await Seconds(0.5f);
    }

    float speed = 0;
    int count = 0;
    Mood mood = Mood::Merry;
    Ref<SceneObject> target;
    std::vector<Ref<Probe>> others;
    Action onFrame;
};

struct Early : Probe {
    // The negative order puts these hooks ahead of a plain Probe's, even when the object is that
    // Probe's child.
    static void Describe(TypeBuilder<Early>& type) { type.Base<Probe>().ExecutionOrder(-10); }
};

struct Scenes : testing::Test {
    Scenes() { Registry::OpenModule("test").Add<Probe, Early>(); }
};

TEST_F(Scenes, HooksRunInExecutionOrderAndOnlyWhileActive) {
    const auto root = Build(R"({"name": "a", "components": ["Probe"], "children": [
        {"name": "b", "components": ["Early"]},
        {"name": "c", "active": false, "components": ["Probe"]}]})");
    RunFrames(2);
    // Destruction is deferred: the reference still holds here, and after the next frame it tests
    // false and throws when used.
    Destroy(root);
    EXPECT_TRUE(root);
    RunFrames(1);
    EXPECT_FALSE(root);
    EXPECT_THROW(root->SetActive(true), NullReferenceError);
    // "c" is inactive from the start and adds no entry, not even a destroy. Execution order puts b
    // before a on the way in, while the teardown takes the parent a first.
    EXPECT_THAT(calls, ElementsAre("b.create", "b.enable", "a.create", "a.enable", "b.first",
                                   "a.first", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(Scenes, AComponentMayDestroyItselfOrThrowWithoutStoppingTheOthers) {
    const auto doomed = Spawn<Probe>(), failing = Spawn<Probe>(), last = Spawn<Probe>();
    // The lambda keeps a raw pointer because a `Ref` to the probe would be dead after
    // `DestroyNow`, and the next statement still writes to the component.
    doomed->onFrame = {doomed, [probe = doomed.Get()] {
                           DestroyNow(probe->Owner());
                           ++probe->count; // The memory outlives the call.
                       }};
    // `doomed` must have run first: its object is gone by now, so using the reference throws
    // inside this hook.
    failing->onFrame = {failing, [doomed] { doomed->Note("too late"); }};
    last->onFrame = {last, [last] { ++last->count; }};
    RunFrames(1);
    EXPECT_EQ(last->count, 1);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Probe.OnFrame")));
}

TEST_F(Scenes, RoutinesEndOnDeactivationButDelayedCallsSurviveIt) {
    const auto probe = Spawn<Probe>();
    ASSERT_TRUE(probe->Owner()->SendMessage("Count"));
    // Both calls fall due at two seconds, and the tagged one would leave `speed` at 2 if it were
    // not cancelled in time.
    probe->CallLater(2, [probe] { probe->speed = 1; });
    probe->CallLater(
        2, [probe] { probe->speed = 2; }, "cancelled");
    // Disabling the component does not stop its routine, which still counts twice in the next
    // second. Deactivating the object does, and activating it again does not resume the count.
    probe->SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(probe->count, 2);
    probe->CancelCalls("cancelled");
    probe->Owner()->SetActive(false);
    RunSeconds(1);
    probe->Owner()->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(probe->count, 2);
    EXPECT_EQ(probe->speed, 1);
}

Routine Inner(Ref<Probe> probe, bool stops) {
    co_await NextFrame();
    if (!stops) throw Error("spilt");
    // Stopping the probe's routines from inside also ends the `Outer` that awaits this one, so its
    // last increment is never reached.
    probe->StopAllRoutines();
}

Routine Outer(Ref<Probe> probe) {
    try {
        co_await Inner(probe, false);
    } catch (const Error&) {
        ++probe->count;
    }
    co_await Inner(probe, true);
    ++probe->count;
}

TEST_F(Scenes, AnInnerRoutineMayThrowToItsCallerOrStopIt) {
    const auto probe = Spawn<Probe>();
    const RoutineHandle run = probe->StartRoutine(Outer(probe));
    // The first frame resumes `Inner`, whose error `Outer` catches and counts, and leaves the
    // second `Inner` waiting. The second frame stops both, so `count` stays at 1.
    RunFrames(1);
    EXPECT_FALSE(run.IsDone());
    RunFrames(1);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(probe->count, 1);
}

TEST_F(Scenes, ASceneFileBuildsTemplatesOverridesAndReferences) {
    LoadScene("engine/room.scene.json");
    const auto others = SceneObject::Find("Switch")->GetComponent<Probe>()->others;
    const auto right = SceneObject::Find("/Right")->GetComponents<Probe>();
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0]->speed, 5);
    EXPECT_EQ(right[0]->mood, Mood::Sleepy);
    EXPECT_EQ(right[0]->target, others.at(1)->Owner());
    EXPECT_EQ(right[0]->target->layer, Layers::kWater);
    EXPECT_FALSE(SceneObject::Find("Right/Bulb"));
    EXPECT_EQ(others.at(0)->target->Position(), Vec3(-2, 1, 0));

    const auto copy = Instantiate(others[0]->Owner());
    // A reference within the copied tree points to the copy's own child, not to the original's.
    EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Child(0));
    EXPECT_EQ(copy->GetComponent<Probe>()->speed, 2);
}

TEST_F(Scenes, DamagedContentNamesTheFileAndTheKeyAndLeavesNothingBehind) {
    // Each case pairs broken content with a part of the message it must cause. A wrong enumerator,
    // for example, is answered with the names registered for `Mood`.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": ["Prob"]})", "components[0]: no module lists"},
        {R"({"components": [{"type": "Probe", "sped": 1}]})", "components[0].sped"},
        {R"({"components": [{"type": "Probe", "speed": "x"}]})", "speed: expected a number"},
        {R"({"components": [{"type": "Probe", "mood": "Cross"}]})", "Merry Sleepy"},
        {R"({"components": [{"type": "Probe", "target": "Gone"}]})", "no object \"Gone\""},
        {R"({"children": [{"from": "engine/gone.glb"}]})", "engine/gone.glb: no such file"},
        {R"({"positon": [0, 0, 0]})", "positon: unknown key"},
        {R"({"name": )", "parse error"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([text = json] { Build(text); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("test.template.json"), HasSubstr(complaint))));
    }
    // A failed build leaves no root object and has run no hook.
    EXPECT_TRUE(SceneObject::Roots().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Scenes, AHeldLoadWaitsThenReplacesAllButPersistentObjects) {
    const auto old = Spawn<Probe>("old"), kept = Spawn<Probe>("kept");
    kept->Owner()->MakePersistent();
    SceneManager::Add("room", {"engine/room.scene.json"});
    const auto load = SceneManager::LoadAsync("room");
    // While this is false the load stops at `kReady`, however many frames pass, and the old scene
    // stays alive.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    calls.clear();
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone() && kept && !old);
    // Just the first three entries matter: the old object is gone before the new scene creates its
    // first. A shorter list would be padded with empty strings and fail the comparison.
    calls.resize(3);
    EXPECT_THAT(calls, ElementsAre("old.disable", "old.destroy", "Switch.create"));
    EXPECT_THAT(Traced(TraceKind::Scene), ElementsAre("room"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndEulerAnglesRoundTrip) {
    const auto parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Build(R"({"position": [5, 2, 3], "rotation": [19, 176, 300]})");
    child->SetParent(parent);
    // The child lies 4 units along the world's x, which is the forward axis of a parent turned by
    // 90 degrees. Divided by the parent's scale of 2, that is 2 along local z; the local scale
    // becomes 1 / 2 likewise.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->Euler(), Vec3(19, 176, 300)), 1e-3f);
    EXPECT_LT(child->Forward().y, 0) << "a positive pitch looks down";
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
    // The parent would become a descendant of its own child, so the call is refused.
    EXPECT_THROW(parent->SetParent(child), ArgumentError);
}

} // namespace
