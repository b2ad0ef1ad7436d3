// The real kitchen, looked at more closely than a playtest can.
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery/image_effect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "game/activity_stage.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/feeding/char_food_painter.h"
#include "game/feedlab/feeding/crayon_manager_2d.h"
#include "game/feedlab/feeding/food_sound_type.h"

namespace Vodevez3::FeedScene {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Common;
using enum TraceKind;

const Color kRed = Color::FromHex("#f5342e"), kBlue = Color::FromHex("#2fa4ff");

MATCHER_P(LooksLike, color, "") {
    return glm::distance(Vec3(arg.ToVec4()), Vec3(color.ToVec4())) < 0.1f;
}

bool IsWhite(Color color) { return glm::distance(Vec3(color.ToVec4()), Vec3(1)) < 0.1f; }

// Lays the patches one after another from the first pixel and leaves the rest white. The counts
// must not add up to more than SIZE * SIZE, since fill_n does not check for the end.
Image Painting(std::initializer_list<std::pair<Color, int>> patches) {
    Image image(CharFoodPainter::SIZE, CharFoodPainter::SIZE, Pixel::From(kWhite));
    auto pixel = image.Pixels().begin();
    for (const auto& [color, count] : patches)
        pixel = std::fill_n(pixel, count, Pixel::From(color));
    return image;
}

TEST(PaintEstimate, FinishesWithinTheToleranceToThePixel) {
    // The tolerance is a share of the white area: 0.3 * 1.15 = 0.345, and 0.345 of 16384 pixels is
    // 5652.48. So 5652 white pixels still pass and 5653 do not.
    const CrayonPaintingDataItem food{.whiteArea = 0.3f};
    EXPECT_TRUE(PaintEstimate(Painting({{kRed, 16384 - 5652}})).Finishes(food, 0.15f));
    EXPECT_FALSE(PaintEstimate(Painting({{kRed, 16384 - 5653}})).Finishes(food, 0.15f));
    EXPECT_FALSE(PaintEstimate(Painting({{{0.92f, 0.92f, 0.92f}, 16384}})).Finishes(food, 0.15f));
}

TEST(PaintEstimate, RanksColoursAndOverlooksADab) {
    // Blue comes first in the pixels but red covers more, so red leads. At 500 pixels blue is
    // overlooked; one more makes the picture multicoloured.
    const PaintEstimate dabbed(Painting({{kBlue, 500}, {kRed, 2000}}));
    EXPECT_THAT(dabbed.colors.at(0).color, LooksLike(kRed));
    EXPECT_FALSE(dabbed.IsMultiColor());
    EXPECT_TRUE(PaintEstimate(Painting({{kBlue, 501}, {kRed, 2000}})).IsMultiColor());

    // A bucket keeps its first colour, so a slow gradient does not all fall into one.
    const PaintEstimate gradient(
        Painting({{{0.2f, 0, 0}, 1}, {{0.27f, 0, 0}, 1}, {{0.34f, 0, 0}, 1}}));
    // 0.27 joins the bucket of 0.2. 0.34 is then measured against 0.2 and not 0.27, and being 0.14
    // away it opens a second bucket.
    EXPECT_EQ(gradient.colors.size(), 2);
}

TEST(Food, FolderArRepeatsFoodsInPlaceOfThree) {
    std::vector<int> served;
    for (const int food : {15, 16, 17, 0, 1, 2}) served.push_back(Food::ForLanguage(food, "ar"));
    EXPECT_THAT(served, testing::ElementsAre(15, 17, 17, 2, 2, 2));
    EXPECT_EQ(Food::ForLanguage(0, "env3"), 0);
}

class Kitchen : public ActivityStage {
protected:
    Kitchen() {
        LoadScene("feed/feed.scene.json");
        painter = The<CharFoodPainter>();
    }

    // After these nine seconds the food lies on PaintingSpot. Food() and the helpers built on it
    // look there, so they need this wait or another one first.
    static void SitOutIntro() { RunSeconds(9); }
    static Ref<SceneObject> Food() { return Named("PaintingSpot")->Child(0); }
    static const Image& Paint() {
        return Food()->GetComponent<Renderer>()->SharedMaterial()->MainTexture()->Pixels();
    }
    static Vec2 Crayon(std::string_view name) { return Named(name)->Position(); }
    static Vec2 Belly() { return ScreenPointOf("pello_body_obj") + Vec2(0, 90); }

    // The ray is tested against the food's collider alone, so whatever stands in front is ignored.
    // The result is empty where the point misses the food.
    static std::optional<RayHit> FoodAt(Vec2 point) {
        return Food()->GetComponent<Collider>()->Raycast(Camera::Main()->ScreenToRay(point), 10);
    }

    /// Points of the food, row by row from the bottom and a fingertip apart.
    static std::vector<Vec2> FoodPoints() {
        // Just this box of the screen is searched, so food outside it would be left out. Strokes
        // follow the order of the points, which makes them sweep row after row.
        std::vector<Vec2> points;
        for (float y = 200; y < 700; y += 40) {
            for (float x = 80; x < 640; x += 30) {
                if (FoodAt({x, y})) points.emplace_back(x, y);
            }
        }
        return points;
    }

    // The press may land on a crayon, which picks its colour before the same stroke goes on to the
    // food. The points must not be empty, as the finger lifts at the last one.
    static void Stroke(Vec2 from, std::span<const Vec2> points) {
        Press(from);
        for (const Vec2& point : points) Slide(point);
        Release(points.back());
        RunFrames(2);
    }

    static void ColourIn() {
        const auto points = FoodPoints();
        Stroke(points.front(), points);
    }

    static void PressKey(Key key) {
        Input::FeedKeyDown(key);
        Input::FeedKeyUp(key);
        RunSeconds(0.6f);
    }

    Ref<CharFoodPainter> painter;
};

TEST_F(Kitchen, NothingIsPaintedWhilePelloStillHoldsTheFood) {
    RunSeconds(4);
    const auto food = Named("meal")->Child(0);
    Tap(ScreenPointOf(food->name));
    Tap(ScreenPointOf("lips"));
    SitOutIntro();
    EXPECT_EQ(Food(), food);
    EXPECT_EQ(PaintEstimate(Paint()).whiteShare, 1);
    EXPECT_EQ(Count(State, "pello:hit"), 0);
}

TEST_F(Kitchen, ColourLandsUnderTheFingerWithTheCrayonAndSparkles) {
    SitOutIntro();
    Tap(Crayon("Blue"));
    RunFrames(2);
    const auto points = FoodPoints();
    const Vec2 finger = points[3];
    Press(finger);
    EXPECT_THAT(Paint().Sample(FoodAt(finger)->uv), LooksLike(kBlue));
    EXPECT_THAT(Paint().Sample(FoodAt(points.back())->uv), LooksLike(kWhite));

    const auto copy = SceneObject::Find("Canvas/Canvas")->Child(0);
    const auto sparkleCamera = Named("SparkleCamera")->GetComponent<Camera>();
    EXPECT_LT(glm::distance(Vec2(copy->Position()), finger), 1);
    // The sparkles have a camera of their own, so that camera and not the main one tells where
    // they appear on the screen.
    EXPECT_LT(glm::distance(Vec2(sparkleCamera->WorldToScreen(Named("PaintSparkles")->Position())),
                            finger),
              1);
    EXPECT_TRUE(CharInteractManager::Ins()->DisableInteraction);

    Release(finger);
    EXPECT_EQ(copy->LocalScale(), Vec3(0));
    EXPECT_FALSE(CharInteractManager::Ins()->DisableInteraction);
}

class EveryFood : public Kitchen, public testing::WithParamInterface<int> {};

TEST_P(EveryFood, IsFinishedByAFewSloppyRowsButNotByAShortStroke) {
    const auto data = Assets::Load<CrayonPaintingData>("feed/foods.painting.json");
    // A copy, because the fill then writes over every entry. The painter has to use this same
    // loaded data for the change to reach it; whichever entry it serves is then the food under
    // test.
    const CrayonPaintingDataItem food = data->items.at(GetParam());
    std::ranges::fill(data->items, food);
    SitOutIntro();

    const auto points = FoodPoints();
    const Vec2 middle = points[points.size() / 2];
    Stroke(middle, std::array{middle + Vec2(20, 0), middle + Vec2(40, 0), middle + Vec2(60, 0)});
    EXPECT_EQ(Count(Log, "PaintSuccess!: "), 0);
    ColourIn();
    EXPECT_EQ(Count(Log, "PaintSuccess!: " + food.foodTemplate->name), 1);
}

TEST_P(EveryFood, IsFinishedBySecondsOfAChildsScribbleWithMostOfItColoured) {
    const auto data = Assets::Load<CrayonPaintingData>("feed/foods.painting.json");
    const CrayonPaintingDataItem food = data->items.at(GetParam());
    std::ranges::fill(data->items, food);
    SitOutIntro();

    // Strokes of about a second, fast and anywhere over the food's box, lifting in between.
    Vec2 low(1e4f), high(0);
    for (const Vec2& point : FoodPoints()) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    RandomStream child(GetParam());
    const auto anywhere = [&] {
        return Vec2(child.Range(low.x, high.x), child.Range(low.y, high.y));
    };
    constexpr float kFingerSpeed = 900; // Pixels a second: a screen's width, near enough.
    float scribbled = 0;
    while (Count(Log, "PaintSuccess!: ") == 0) {
        // Counts time with the finger down; the rests of 0.3 seconds between strokes are not part
        // of the 8.
        ASSERT_LT(scribbled, 8) << food.foodTemplate->name << " takes too long";
        Vec2 finger = anywhere(), goal = anywhere();
        Press(finger);
        const float stroke = child.Range(0.6f, 1.2f);
        for (float time = 0; time < stroke; time += kFrame) {
            const Vec2 way = goal - finger;
            // Within one frame's travel of the goal a new goal is drawn and the finger rests for
            // that frame. This also keeps a zero length away from normalize.
            if (glm::length(way) < kFingerSpeed * kFrame)
                goal = anywhere();
            else
                finger += glm::normalize(way) * kFingerSpeed * kFrame;
            Slide(finger);
        }
        scribbled += stroke;
        Release(finger);
        RunSeconds(0.3f);
    }

    int shown = 0, coloured = 0;
    // Samples the screen every 8 pixels and counts the points where the ray meets the food, so the
    // share is of the side the camera sees and not of the whole texture.
    for (float y = low.y; y <= high.y; y += 8) {
        for (float x = low.x; x <= high.x; x += 8) {
            if (const auto hit = FoodAt({x, y})) {
                ++shown;
                coloured += !IsWhite(Paint().Sample(hit->uv));
            }
        }
    }
    EXPECT_GT(static_cast<float>(coloured) / static_cast<float>(shown), 0.55f)
        << food.foodTemplate->name << " is done too soon";
}

INSTANTIATE_TEST_SUITE_P(Kitchen, EveryFood, testing::Range(0, 18));

TEST_F(Kitchen, CrumbsTakeTheTwoMainColours) {
    SitOutIntro();
    const auto points = FoodPoints();
    // Blue gets the first third of the points and red the other two thirds. Red is used second but
    // covers more, so it has to tint the first crumbs.
    Stroke(Crayon("Blue"), std::span(points).first(points.size() / 3));
    Stroke(Crayon("Red"), std::span(points).subspan(points.size() / 3));
    ASSERT_EQ(Count(Log, "PaintSuccess!: "), 1);
    const auto tint = [](const char* path) {
        return Assets::Load<Material>(path)->GetColor("_TintColor");
    };
    EXPECT_THAT(tint("feed/effects/crumbs_first.material.json"), LooksLike(kRed));
    EXPECT_THAT(tint("feed/effects/crumbs_second.material.json"), LooksLike(kBlue));
    EXPECT_THAT(host.Trace(), testing::Contains(testing::HasSubstr("多色填充")));
}

TEST_F(Kitchen, NothingDisturbsAMealThatAStrokeFromACrayonBegan) {
    SitOutIntro();
    Stroke(Crayon("Green"), FoodPoints());
    // Twenty rounds of 0.3 seconds keep up touches and untimely calls for six seconds, and still
    // there may be one meal and no hit or hint.
    for (int tap = 0; tap < 20; ++tap) {
        Tap(Belly());
        painter->PaintingFinish();
        painter->EatAnimIsOver("soon");
        RunSeconds(0.3f);
    }
    Await(Sound, "食物出现");
    EXPECT_EQ(Count(State, "pello:eat_"), 1);
    EXPECT_EQ(Count(State, "pello:hit_") + Count(Log, "shows: "), 0);
    Tap(Belly());
    RunFrames(2);
    EXPECT_EQ(Count(State, "pello:hit_body"), 1);
}

TEST_F(Kitchen, WildTouchingNeverStrandsTheVisit) {
    RandomStream wild(7);
    const auto belowBackButton = [&] {
        return Vec2(wild.Range(0.0f, 720.0f), wild.Range(0.0f, 1100.0f));
    };
    while (Count(State, "pello:喂食结束动画") == 0) {
        ASSERT_LT(Time::Now(), 600) << "stuck in " << StateOf("pello");
        Vec2 finger = belowBackButton();
        Press(finger);
        for (int legs = wild.Range(0, 5); legs > 0; --legs) {
            const Vec2 goal = belowBackButton();
            // Each step covers 15 % of the way left, so the finger starts fast and slows down.
            // After twelve steps 0.85^12, about 14 %, is still to go.
            for (int frame = 0; frame < 12; ++frame) Slide(finger = Lerp(finger, goal, 0.15f));
        }
        Release(finger);
        RunFrames(wild.Range(0, 20));
    }
    EXPECT_EQ(Count(State, "pello:eat_"), 15);
    EXPECT_THAT(Traced(Missing), testing::IsEmpty());
}

TEST_F(Kitchen, HintComesOncePerWaitAndOnceMoreThanItsLimit) {
    Await(Log, "shows: 0");
    EXPECT_TRUE(Named("HintHand")->IsActive());
    Tap(FoodPoints().front());
    EXPECT_FALSE(Named("HintHand")->IsActive());
    Await(Log, "shows: 1");
    Await(State, "pello:hungry");
    // The hand came back once after the touch, but not a third time before he got hungry.
    EXPECT_EQ(Count(Log, "shows: "), 2);
    RunSeconds(120);
    EXPECT_EQ(Count(Log, "shows: "), 6);
}

TEST_F(Kitchen, OkButtonPulsesThreeTimesAfterEachShowing) {
    const auto pulses = [] {
        int count = 0;
        for (float before = 1, time = 0; time < 30; time += kFrame) {
            RunFrames(1);
            const float now = Named("Ok")->LocalScale().x;
            // Counts climbs through 1.3, so a swell counts once however many frames it lasts. The
            // first two seconds after the button is shown are left out.
            count += time > 2 && before < 1.3f && now >= 1.3f;
            before = now;
        }
        return count;
    };
    painter->DisplayOkButton();
    EXPECT_EQ(pulses(), 6);
    painter->PaintingFinish();
    RunSeconds(1);
    EXPECT_FALSE(Named("Ok")->IsActive());
    painter->DisplayOkButton();
    // The same six again: hiding and showing the button starts its pulses afresh.
    EXPECT_EQ(pulses(), 6);
}

TEST_F(Kitchen, ChosenCrayonRisesAndTheOneBeforeSettlesBackGreyed) {
    const std::array names = {"Red", "Blue"};
    const auto height = [](std::string_view name) { return Named(name)->LocalPosition().y; };
    const auto tint = [](std::string_view name) {
        return Named(name)->GetComponent<Graphic>()->color;
    };
    RunFrames(1);
    // Heights and grey are read before a crayon is chosen, because the checks in the loop compare
    // with them. Were the grey white, the tint could not tell a chosen crayon from the other,
    // hence the assertion.
    const std::array rest = {height(names[0]), height(names[1])};
    const Color grey = tint(names[0]);
    ASSERT_NE(grey, kWhite);
    SitOutIntro();
    for (const int turn : {0, 0, 1, 0}) { // Pressing the chosen one again changes nothing.
        const int other = 1 - turn;
        Tap(Crayon(names[turn]));
        RunSeconds(0.5f);
        EXPECT_GT(height(names[turn]), rest[turn] + 25) << names[turn];
        EXPECT_EQ(tint(names[turn]), kWhite) << names[turn];
        // Exact equality: the crayon must return to the very height it had at the start, so
        // repeated choosing cannot make it drift.
        EXPECT_EQ(height(names[other]), rest[other]) << names[other];
        EXPECT_EQ(tint(names[other]), grey) << names[other];
    }
}

TEST_F(Kitchen, SecondFingerJoinsTheStrokeThatIsUnderWay) {
    SitOutIntro();
    const auto points = FoodPoints();
    Press(points.front(), 0);
    RunFrames(2);
    Press(points.back(), 1);
    RunFrames(2);
    // One start of the painting sound for two fingers shows that the second did not begin a stroke
    // of its own.
    EXPECT_EQ(Count(Sound, "蜡笔涂色"), 1);
    Release(points.back(), 1);
    Release(points.front(), 0);
}

TEST_F(Kitchen, NewColourIsAnotherCrayonIfThereIsOne) {
    std::vector<int> chosen;
    GNotify::Env().Watch(EnvMessage::kCrayonColorChange,
                         Unowned([&](const Zandrel::Orvo::Notifier::Args& args) {
                             chosen.push_back(args.data.As<CrayonSelectionData>().index);
                         }));
    const auto askWith = [&](std::vector<Ref<SceneObject>> crayons) {
        SetField(The<CrayonManager2D>(), "crayons", crayons);
        chosen.clear();
        for (int i = 0; i < 3; ++i) GNotify::Env().Send(EnvMessage::kCrayonNewColor);
        return chosen;
    };
    EXPECT_THAT(askWith({Named("Red")}), testing::ElementsAre(0, 0, 0));
    // The questions before ended on index 0, so with two crayons the answers go 1, 0, 1: each
    // differs from the last. With no crayons, as below, no message is sent.
    EXPECT_THAT(askWith({Named("Red"), Named("Pink")}), testing::ElementsAre(1, 0, 1));
    EXPECT_THAT(askWith({}), testing::IsEmpty());
}

TEST_F(Kitchen, BareColourOfTheOlderTrayLeavesTheBrushAlone) {
    SitOutIntro();
    Stroke(Crayon("Red"), std::array{Crayon("Red")});
    // Carries a Color where CrayonSelectionData is expected from the tray in use, so the red
    // picked above must stay on the brush.
    GNotify::Env().Send(EnvMessage::kCrayonColorChange, {}, Value(Color(kBlue)));
    Tap(FoodPoints().front());
    EXPECT_THAT(PaintEstimate(Paint()).colors.at(0).color, LooksLike(kRed));
}

TEST_F(Kitchen, BlurComesWithAFoodAndGoesWithItsMeal) {
    SetField(painter, "blurEffectEnabled", true);
    SitOutIntro();
    EXPECT_TRUE(The<BlurEffect>()->IsEnabled());
    EXPECT_EQ(The<BlurEffect>()->blurSize, 1.5f);
    ColourIn();
    RunSeconds(0.6f);
    EXPECT_FALSE(The<BlurEffect>()->IsEnabled());
}

TEST_F(Kitchen, TestKeysEndTheVisitOnlyOnce) {
    SitOutIntro();
    PressKey(Key::E);
    ColourIn();
    // After E one finished food is enough to bring the closing animation. G pressed during it must
    // not bring Voice/00021 a second time.
    Await(State, "pello:喂食结束动画");
    PressKey(Key::G);
    RunSeconds(2);
    EXPECT_EQ(Count(Sound, "Voice/00021"), 1);
}

TEST_F(Kitchen, SpecialStateStopsTheOneBeforeAndIsNotProlonged) {
    const auto eat = [](std::string food) {
        GNotify::Env().Send(EnvMessage::kFoodEaten, {}, food);
    };
    const auto fur = Assets::Load<Material>("character/pello.glb#body");
    SitOutIntro();
    eat("watermelon");
    RunSeconds(2);
    EXPECT_GT(Named("pello")->LocalScale().y, 1.1f);

    eat("pudding");
    RunSeconds(6);
    EXPECT_FLOAT_EQ(Named("pello")->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(fur->GetFloat("_Alpha"), 0.6f);
    eat("pudding");
    // The first pudding is now 11.5 seconds old. The second is 5.5 seconds old and would still
    // hold the alpha at 0.6 if it had started the time again.
    RunSeconds(5.5f);
    EXPECT_FLOAT_EQ(fur->GetFloat("_Alpha"), 1);

    eat("pudding");
    RunSeconds(2);
    // Destroyed in the middle of the state: the material is an asset that outlives the kitchen, so
    // its alpha has to be put back at this point.
    DestroyNow(Named("Kitchen"));
    EXPECT_FLOAT_EQ(fur->GetFloat("_Alpha"), 1);
}

} // namespace
} // namespace Vodevez3::FeedScene
