/*
 * Checks the animator from outside: a test loads a small JSON graph onto the object "Toy", sets
 * parameters, lets frames run and looks at states, poses and calls. `Reporter` and `Lamp` write
 * what reaches them into the shared list `heard`, so the order of entries, exits and events can be
 * compared in one go. State changes and missing names are read from the trace instead. Many run
 * times are chosen to fall just before or after a fade, a key or the end of a pass, so a changed
 * duration in a graph usually needs new times in its test.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/reflect/read.h"
#include "engine/reflect/registry.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> heard;

// Empties the list as it hands it over, so the next check sees only what came later.
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

struct Reporter : StateBehaviour {
    static void Describe(TypeBuilder<Reporter>& type) { type.Field("label", &Reporter::label); }
    void OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) override {
        heard.push_back("+" + label);
    }
    void OnStateExit(Ref<Animator>, const AnimatorStateInfo&) override {
        heard.push_back("-" + label);
    }

    std::string label;
};

// Switches the object off in the middle of a state change, from inside the animator's own
// callback.
struct Vanisher : StateBehaviour {
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) override {
        animator->Owner()->SetActive(false);
    }
};

struct Lamp : Component {
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("tint", &Lamp::tint).Field("label", &Lamp::label).Method("Say", &Lamp::Say);
    }
    void Say(const std::string& word) { heard.push_back(word); }

    Color tint = kWhite;
    std::string label = "off";
};

class AnimatorTest : public testing::Test {
protected:
    // The graphs name these types as text, so they must be registered before `Start` reads one.
    // The members below are already built by then.
    AnimatorTest() { Registry::OpenModule("test").Add<Reporter, Vanisher, Lamp>(); }

    static std::shared_ptr<AnimatorGraph> Graph(std::string_view json) {
        return AnimatorGraph::FromData(Data::Parse(json, "toy.animator.json"));
    }

    void Start(std::string_view json) {
        animator->SetGraph(Graph(json));
        // The first state is entered on a frame, not by `SetGraph` itself.
        RunFrames(1);
    }

    Ref<SceneObject> toy = SceneObject::Create("Toy");
    // Makes the chain Toy, Body, Lid, so that keys can reach the lid both by name and by path.
    Ref<SceneObject> lid = SceneObject::Create("Lid", SceneObject::Create("Body", toy));
    Ref<Lamp> lamp = toy->AddComponent<Lamp>();
    Ref<Animator> animator = toy->AddComponent<Animator>();
};

// The default behaviour gives each state a `Reporter` labelled with the state's own name. States
// without a length last one second.
constexpr std::string_view kReactions = R"({
    "fade": 0.25, "ints": ["mood"], "bools": ["held"],
    "defaults": {"behaviours": {"type": "Reporter", "label": "$state"}},
    "states": {
        "idle": {"loop": true, "go": {"held && mood >= 2": "hug"}},
        "hug": {"loop": true, "then": {"!held": "idle"}},
        "dispatch": {"on": "dispatch", "fade": 0},
        "wave": {"on": "$state", "from": "dispatch", "length": 2, "then": "idle"},
        "jump": {"on": "jump", "then": {"mood == 1": "hug", "else": "idle"}}
    }})";

} // namespace

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
    Start(kReactions);
    animator->SetTrigger("wave");
    // "wave" may be entered only from "dispatch", so in "idle" the trigger stays set.
    RunSeconds(1.5f);
    EXPECT_GT(animator->CurrentState().normalizedTime, 1.5f);
    EXPECT_TRUE(animator->GetBool("wave"));
    animator->SetTrigger(Animator::Hash("dispatch"));
    RunFrames(2);
    // "dispatch" has no fade, so "idle" exits before it enters. "wave" fades in over 0.25 s, so
    // "dispatch" has not exited yet.
    EXPECT_THAT(TakeHeard(), ElementsAre("+idle", "-idle", "+dispatch", "+wave"));
    EXPECT_FALSE(animator->GetBool("wave"));
    EXPECT_TRUE(animator->CurrentState().IsName("dispatch"));
    EXPECT_EQ(animator->NextState().fullPathHash, Animator::Hash("Base.wave"));
    EXPECT_EQ(animator->NextState().length, 2);

    // "wave" ends after 2 s and its fade to "idle" 0.25 s later, so 2.5 s covers both.
    RunSeconds(2.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("-dispatch", "+idle", "-wave"));
    EXPECT_THAT(Traced(TraceKind::State),
                ElementsAre("Toy:idle", "Toy:dispatch", "Toy:wave", "Toy:idle"));

    animator->SetTrigger("jump");
    // A trigger withdrawn before the next frame must cause nothing, and destroying the object must
    // not call the exit behaviours.
    animator->ResetTrigger("jump");
    RunFrames(2);
    DestroyNow(toy);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AnimatorTest, ConditionsChooseTheWayAndALoopLeavesAtTheEndOfAPass) {
    Start(kReactions);
    animator->SetBool("held", true);
    // One short of what "idle" asks for to reach "hug", but just what "jump" needs to go there.
    animator->SetInteger("mood", 1);
    RunFrames(5);
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetTrigger("jump");
    RunSeconds(2.5f);
    animator->SetBool("held", false);
    // "jump" takes 1 s, so the second pass of "hug" ends about 3 s after the trigger. At 2.9 s it
    // must still play, though `held` is already false; at 3.4 s the 0.25 s fade is over too.
    RunSeconds(0.4f);
    EXPECT_TRUE(animator->CurrentState().IsName("hug"));
    EXPECT_FALSE(animator->IsInTransition());
    RunSeconds(0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
}

TEST_F(AnimatorTest, InterruptedFadesExitEveryStateOnce) {
    Start(kReactions);
    animator->CrossFade("wave", 0.5f);
    RunFrames(3);
    // Comes in the middle of the 0.5 s fade. "idle" exits at once, and "wave" becomes the state
    // that is faded from.
    animator->SetTrigger("jump");
    RunFrames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("wave"));
    animator->Play("Base.hug", 0, 0.5f);
    RunFrames(1);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("+idle", "+wave", "-idle", "+jump", "-wave", "-jump", "+hug"));
    // Naming the state that already plays, without a time, does not restart it: the clock runs on
    // from 0.5 and nothing exits or enters.
    animator->Play("hug");
    RunFrames(1);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f + 2 * kFrame, 1e-5);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtAnySpeedAndScale) {
    // A scale of zero must not keep events from firing.
    toy->SetLocalScale(Vec3(0));
    animator->speed = 2;
    Start(R"({"states": {"song": {"loop": true, "events": [[0.5, "Say", "b"], [0, "Say", "a"]]},
                         "end": {"events": [[0.1, "Say", "x"], [1, "Say", "y"]]}}})");
    // At speed 2 this is 1.6 passes, so both events fire twice. They come in order of time, though
    // the graph lists "b" first.
    RunSeconds(0.8f);
    EXPECT_THAT(TakeHeard(), ElementsAre("a", "b", "a", "b"));
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    // Starts 0.2 s in, past the event at 0.1, so "x" stays silent. "y" sits at the very end and
    // must fire just once.
    animator->PlayInFixedTime("end", 0, 0.2f);
    RunSeconds(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("y"));
}

TEST_F(AnimatorTest, PosesBlendAndWhatIsNoLongerMovedIsRestoredThenLeftAlone) {
    lid->SetLocalPosition({0, 1, 0});
    Start(R"({"fade": 0.5, "states": {
        "shut": {},
        "open": {"on": "open", "keys": {
            "Lid:position.y": 3, "Body/Lid:rotation": [[0, [0, 0, 0]], [2, [0, 360, 0]]],
            "Body:active": [[0, true], [0.75, false]],
            "Lamp.tint.a": [[0, 1], [2, 0, "InQuad"]], "Lamp.label": [[0, "on"]]}},
        "stay": {"keepPose": true}}})");
    animator->SetTrigger("open");
    RunSeconds(0.25f);
    // Halfway through the 0.5 s fade, the lid is halfway between its own 1 and the key's 3.
    EXPECT_NEAR(lid->LocalPosition().y, 2, 1e-4);
    RunSeconds(0.75f);
    // One second into a two-second turn. The angles themselves are blended; as rotations, 0 and
    // 360 degrees are the same and the lid would not turn.
    EXPECT_NEAR(lid->LocalEuler().y, 180, 0.01);
    // InQuad at half time is 0.25, so alpha has fallen from 1 to 0.75.
    EXPECT_NEAR(lamp->tint.a, 0.75f, 1e-4);
    EXPECT_EQ(lamp->label, "on");
    // The key switches off "Body", and the lid counts as inactive through its parent.
    EXPECT_FALSE(lid->IsActive());

    animator->Play("stay");
    RunFrames(3);
    // `keepPose` holds what "open" had set, although "stay" has no keys.
    EXPECT_EQ(lid->LocalPosition().y, 3);
    animator->Play("shut");
    RunFrames(1);
    EXPECT_EQ(lid->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(lamp->tint, kWhite);
    EXPECT_EQ(lamp->label, "off");
    EXPECT_TRUE(lid->IsActive());
    // Once restored, the position belongs to other code again, and the animator must not write
    // over it.
    lid->SetLocalPosition(Vec3(7));
    RunFrames(1);
    EXPECT_EQ(lid->LocalPosition(), Vec3(7));
}

TEST_F(AnimatorTest, UpperLayerCoversOnlyWhatItMoves) {
    Start(R"({"states": {"walk": {"keys": {"position": [1, 0, 0], "scale": 2}}},
              "layers": {"Face": {"states": {"calm": {}, "puff": {"keys": {"scale": 5}}}}}})");
    // The upper layer starts in "calm", which moves nothing, so the lower layer's scale shows
    // through.
    EXPECT_EQ(toy->LocalScale(), Vec3(2));
    // No layer is given; the state is found in the second one.
    animator->Play("puff");
    RunFrames(1);
    EXPECT_TRUE(animator->CurrentState(1).IsName("Face.puff"));
    EXPECT_EQ(toy->LocalScale(), Vec3(5));
    EXPECT_EQ(toy->LocalPosition().x, 1);

    animator->SetGraph(Graph(kReactions));
    // Checked before any frame runs: changing the graph restores the old pose at once.
    EXPECT_EQ(toy->LocalScale(), Vec3(1));
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("+idle"));
}

TEST_F(AnimatorTest, StartsAfreshAfterABehaviourDeactivatesIt) {
    Start(R"({"fade": 0, "bools": ["lit"], "states": {
        "show": {"then": "gone", "behaviours": "Vanisher"},
        "gone": {"behaviours": {"type": "Reporter", "label": "gone"}}}})");
    animator->SetBool("lit", true);
    // "show" ends after 1 s and its exit switches the object off, so "gone" is never entered.
    RunSeconds(2);
    EXPECT_FALSE(toy->IsActive());
    toy->SetActive(true);
    RunFrames(1);
    // Parameters return to their defaults as well, and the trace shows "show" entered a second
    // time.
    EXPECT_FALSE(animator->GetBool("lit"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Traced(TraceKind::State), ElementsAre("Toy:show", "Toy:show"));
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAsMissing) {
    Start(
        R"({"bools": ["lit"], "states": {"a": {"keys": {"Wheel:scale": 1}, "events": [[0, "Shout"]]}}})");
    // An empty trigger name is passed over in silence, while "lit" is reported because it is a
    // bool, not a trigger.
    animator->SetTrigger("");
    animator->SetTrigger("lit");
    animator->Play("b");
    EXPECT_THAT(Traced(TraceKind::Missing),
                ElementsAre(HasSubstr("Wheel"), HasSubstr("Shout"), "animator trigger lit of Toy",
                            "animator state b of Toy"));
}

TEST_F(AnimatorTest, MistakesInAGraphNameTheFileAndKey) {
    // Each left side is the whole content of the state "a". Complaints that end in a colon pin
    // down the place of the mistake and leave its wording free.
    const std::pair<const char*, const char*> cases[] = {
        {R"("then": "b")", "states.a.then: there is no state"},
        {R"("lop": true)", "states.a.lop: unknown key"},
        {R"("on": "mood == 1")", "states.a.on: "},
        {R"("go": {"!held": "a"})", "states.a.go.!held: "},
        {R"("speed": 0)", "states.a: its length"},
        {R"("clip": "nowhere.glb#a")", "states.a: nowhere.glb"},
        {R"("behaviours": ["Lamp"])", "states.a.behaviours[0]: "},
        {R"("behaviours": {"type": "Reporter", "lable": 1})", "states.a.behaviours.lable: "},
        {R"("keys": {"Lamp.tin": 1})", "states.a.keys.Lamp.tin: "},
        {R"("keys": {"scale": [[1, 1], [0, 2]]})", "states.a.keys.scale[1][1]: "},
        {R"("events": [[2, "Say"]])", "states.a.events[0]: "},
    };
    for (const auto& [state, complaint] : cases) {
        const std::string json = std::string(R"({"states": {"a": {)") + state + "}}}";
        EXPECT_THAT([&] { Graph(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(
                                              std::string("toy.animator.json: ") + complaint)));
    }
}
