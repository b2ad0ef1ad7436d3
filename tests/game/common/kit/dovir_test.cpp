/*
 * Checks the life cycle of services that are created from described fields, at three levels: a
 * root, a scene and an independent root named by a string. Each service writes a sign and its
 * letter into one shared string, + for Init, = for PostInit and - for Destroy, so the order of
 * calls can be compared as text. Types must be registered before an object that refers to them is
 * placed.
 */
#include "game/common/kit/dovir.h"
#include "support/world.h"

using namespace Coilkit;
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string steps;

// The letter makes every instantiation a type of its own, so a field's type alone tells which
// service to build.
template <char Letter>
struct Service : IDovirMember {
    static void Describe(TypeBuilder<Service>& type) { type.template Base<IDovirMember>(); }
    void Init() override { steps += {'+', Letter}; }
    void PostInit() override { steps += {'=', Letter}; }
    void Destroy() override { steps += {'-', Letter}; }
};

struct Stage : DovirSceneBase {
    static void Describe(TypeBuilder<Stage>& type) {
        type.Base<DovirSceneBase>().Field("s", &Stage::s);
    }
    // Unlike the fields of the roots this one is not static, so the service belongs to one stage
    // object and goes with it.
    std::shared_ptr<Service<'s'>> s;
};

struct Root : IDovir {
    static void Describe(TypeBuilder<Root>& type) {
        // The stage is described between a and b, yet both root services finish Init and PostInit
        // before the scene service starts.
        type.Base<IDovir>().Field("a", &a).Field("stage", &stage).Field("b", &b);
    }
    static inline std::shared_ptr<Service<'a'>> a;
    static inline std::shared_ptr<Service<'b'>> b;
    static inline std::shared_ptr<Stage> stage;
};

struct Indie : IIndieRoot {
    static void Describe(TypeBuilder<Indie>& type) {
        type.Named("Test.Indie").Base<IIndieRoot>().Field("i", &i);
    }
    static inline std::shared_ptr<Service<'i'>> i;
};

Ref<SceneObject> Place(const std::string& indieClass) {
    return Build(
        R"({"name": "Dovir", "components": [{"type": "MonoIndieRoot", "indieRootFullClassName": ")" +
        indieClass + R"("}, "MonoDovir"]})");
}

} // namespace

TEST(Dovir, RootLivesOnWhileSceneServicesAreMadeAnew) {
    Registry::OpenModule("pello").Add<Root, Indie>();
    const auto first = Place("Test.Indie");
    EXPECT_EQ(std::exchange(steps, {}), "+a+b=a=b+s=s+i=i");
    DestroyNow(first);
    // Only the scene and independent services are destroyed with the object; a and b live on, and
    // the next MonoDovir makes just a new s.
    EXPECT_EQ(std::exchange(steps, {}), "-s-i");
    EXPECT_FALSE(Indie::i);
    Spawn<MonoDovir>();
    EXPECT_EQ(steps, "+s=s");
    EXPECT_THROW(DovirManager::Init(), InvalidOperationError);
}

TEST(Dovir, WithoutARootItBuildsNothingAndBadIndieClassesAreNamed) {
    EXPECT_TRUE(Spawn<MonoDovir>()->GetComponent<MonoDovirDestroy>());
    EXPECT_FALSE(DovirManager::Initilaized());
    // The first name is unknown, the second names a real type that is no IDovir. Both failures are
    // collected as exceptions and do not escape from Place.
    DestroyNow(Place("Nobody"));
    DestroyNow(Place("Coilkit.BezierCurve"));
    EXPECT_THAT(TakeExceptions(),
                ElementsAre(HasSubstr("in asssembly: pello"), HasSubstr("must implements IDovir")));
}
