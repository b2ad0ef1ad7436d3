/// pello-view: draws models, templates, particle effects and scenes straight from the content
/// folder into a PNG, as the game would show them.
#include "app/modules.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/gltf.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/world.h"
#include "sheet.h"
#include "stage.h"

#include <CLI/CLI.hpp>
#include <fnmatch.h>

namespace {

using namespace Engine;
using View::Stage;
namespace fs = std::filesystem;

constexpr int kStripsOnPage = 6;

// The defaults let the loops run without any flag: one yaw, one time, and a pattern that matches
// all clips. An empty `size` and 0 columns mean that the program chooses.
struct Options {
    std::string output = "view.png";
    std::vector<std::string> inputs, companions;
    std::string content = "content";
    std::vector<int> size;
    int columns = 0;
    View::Framing framing;
    std::vector<float> yaws{0}, times{0};
    std::vector<std::string> shown, hidden;
    std::vector<std::pair<std::string, float>> shapes;
    std::string clipFile;
    std::vector<std::string> clips{"*"};
    int frames = 8;
    bool eachShape = false, eachNode = false, live = false;
};

// The parser writes straight into `options` while it reads the arguments, so `options` has to
// outlive it.
void DeclareOptions(CLI::App& app, Options& options) {
    // One argument for each use of a flag: in "--yaw 0,90 hero.glb" the file then stays an input
    // and is not taken for another angle. The delimiter splits "900x600" into two numbers and
    // "Smile=50" into a name and a weight.
    const auto list = [&](const char* name, auto& values, const char* help, char delimiter = ',') {
        return app.add_option(name, values, help)->delimiter(delimiter)->allow_extra_args(false);
    };
    // Goes through a callback so that the optional stays empty when the flag is missing, which
    // differs from a point at 0,0,0.
    const auto point = [&](const char* name, std::optional<Vec3>& value, const char* help) {
        const auto set = [&value](const std::array<float, 3>& xyz) {
            value = Vec3(xyz[0], xyz[1], xyz[2]);
        };
        app.add_option_function<std::array<float, 3>>(name, set, help)->delimiter(',');
    };
    View::Framing& framing = options.framing;
    app.add_option("inputs", options.inputs,
                   "Models, templates, effects or scenes: a picture of each")
        ->required();
    app.add_option("-o,--out", options.output, "The PNG to write");
    app.add_option("--content", options.content, "The content folder");
    list("--with", options.companions, "More inputs to show in every picture");
    list("--size", options.size, "WxH of one picture", 'x');
    app.add_option("--columns", options.columns, "Pictures in a row of the sheet");
    list("--yaw", options.yaws, "Degrees round the subject: a picture for each");
    app.add_option("--pitch", framing.pitch, "Degrees above the subject");
    app.add_option("--zoom", framing.zoom, "How much closer than the view that shows all");
    point("--eye", framing.eye, "X,Y,Z of the camera");
    point("--target", framing.target, "X,Y,Z that it looks at");
    app.add_option("--fov", framing.fieldOfView, "Its vertical field of view");
    app.add_option_function<std::string>(
        "--background", [&](const std::string& hex) { framing.background = Color::FromHex(hex); },
        "#rrggbb");
    list("--time", options.times, "Seconds of running: a picture at each");
    app.add_flag("--live", options.live, "Also run the game's own components");
    list("--show", options.shown, "Objects to activate");
    list("--hide", options.hidden, "Objects to deactivate");
    list("--shape", options.shapes, "NAME=WEIGHT of a blend shape, 0 to 100", '=');
    app.add_flag("--shapes", options.eachShape, "A picture of each blend shape");
    app.add_flag("--nodes", options.eachNode, "A picture of each top-level node of a model");
    app.add_option("--clips", options.clipFile, "A clip file: a strip of pictures for each clip");
    list("--clip", options.clips, "Only these clips; * matches anything");
    app.add_option("--frames", options.frames, "Pictures in a strip")->check(CLI::Range(2, 32));
}

/// Turns the path of a file on disk into a content path; a file from elsewhere brings its folder.
std::string ContentPath(const std::string& input, const Options& options) {
    // "hero.glb#Arm" splits into the file and "#Arm". Without a "#", rfind gives npos, so the file
    // is the whole input and the part is empty.
    const std::string file = input.substr(0, input.rfind('#'));
    // What is no file on disk is taken for a content path already.
    if (!fs::is_regular_file(file)) return input;
    const std::string part = input.substr(file.size());
    // With the folder "content", "content/models/a.glb" becomes "models/a.glb". For "other/a.glb"
    // the relative path starts with "..", so "other" is added as a root and the result is "a.glb".
    const fs::path relative = fs::relative(file, options.content);
    if (!relative.empty() && *relative.begin() != "..") return relative.string() + part;
    Assets::AddRoot(fs::absolute(file).parent_path());
    return fs::path(file).filename().string() + part;
}

std::vector<std::string> Subjects(const Options& options) {
    std::vector<std::string> subjects;
    for (const std::string& input : options.inputs) {
        const std::string path = ContentPath(input, options);
        if (!options.eachNode) {
            subjects.push_back(path);
            continue;
        }
        // Each root node becomes a subject of its own, such as "hero.glb#Body". ContentPath has to
        // come first, as it may add the root that the file is read from.
        const Gltf::Document model = Gltf::Read(AssetFile{path}.Read());
        for (const int root : model.roots) subjects.push_back(path + "#" + model.nodes[root].name);
    }
    return subjects;
}

std::vector<std::string> ClipPaths(const Options& options) {
    const std::string file = ContentPath(options.clipFile, options);
    // Any other file counts as a single clip, and the patterns are not applied to it.
    if (!file.ends_with(".glb")) return {file};
    const auto animations = Gltf::Read(AssetFile{file}.Read()).animations;
    std::vector<std::string> paths;
    // Each pattern must match at least one clip, so a mistyped name ends the run instead of
    // leaving a strip out. A clip that two patterns match is listed twice.
    for (const std::string& pattern : options.clips) {
        const size_t before = paths.size();
        for (const auto& animation : animations) {
            if (fnmatch(pattern.c_str(), animation.name.c_str(), 0) == 0)
                paths.push_back(file + "#" + animation.name);
        }
        if (paths.size() == before)
            throw ArgumentError(fmt::format("{} has no clip \"{}\"", file, pattern));
    }
    return paths;
}

// "models/hero.glb#Arm" gives "Arm" and "models/hero.glb" gives "hero.glb". With neither sign,
// npos + 1 wraps to 0 and the whole path stays.
std::string ShortName(const std::string& path) { return path.substr(path.find_last_of("/#") + 1); }

// Sets one size for the whole run, judged by the first subject, so the list must not be empty. The
// sheet relies on its pictures being of equal size.
void ChooseSize(const Options& options, const std::vector<std::string>& subjects) {
    const size_t pictures = subjects.size() * options.yaws.size() * options.times.size();
    const bool isSingle = pictures == 1 && !options.eachShape;
    const bool isPortrait = options.framing.eye || subjects.front().ends_with(".scene.json");
    if (options.size.size() == 2) {
        Screen::SetSize(options.size[0], options.size[1]);
    } else if (!options.clipFile.empty()) {
        Screen::SetSize(200, isPortrait ? 356 : 240);
    } else if (isPortrait) {
        Screen::SetSize(isSingle ? 720 : 288, isSingle ? 1280 : 512);
    } else {
        // One picture gets 900, two to nine get 480 and more get 280; two subjects at two yaws
        // make 4, hence 480. A single view with --shapes also gets 280, as its number of pictures
        // is not known yet.
        const int side = isSingle ? 900 : pictures > 1 && pictures <= 9 ? 480 : 280;
        Screen::SetSize(side, side);
    }
}

// Collects the pictures of all subjects on one sheet in the order they are taken. Full pages of
// strips are saved on the way; the caller saves the last page after the last Shoot. Keeps only a
// reference to the options, which must outlive it.
class Session {
public:
    explicit Session(const Options& options) : options(options) {}

    void Shoot(const std::string& subject) {
        if (!options.clipFile.empty()) {
            for (const std::string& clip : ClipPaths(options)) ShootStrips(subject, clip);
            return;
        }
        const auto stage = SetUp(subject);
        fmt::print("{}: {} triangles\n", subject, stage->TriangleCount());
        // The shapes are taken from the stage as set up; `times` plays no part then.
        if (options.eachShape) return ShootShapes(*stage);
        const std::string name = ShortName(subject);
        for (float elapsed = 0; const float time : options.times) {
            // The stage runs on from picture to picture, so only the difference is run: times 0,
            // 0.5 and 2 run 0, 0.5 and 1.5 s. The times should ascend, as Run takes no step for a
            // negative span.
            stage->Run(time - std::exchange(elapsed, time));
            ShootAround(*stage,
                        options.times.size() > 1 ? fmt::format("{} {}s", name, time) : name);
        }
    }

    /// Later pages are numbered: "view.png", "view-2.png".
    void SavePage() {
        fs::path file = fs::absolute(options.output);
        if (++pages > 1)
            file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), pages));
        // Strips get one row each unless a column count is given, since a strip has `frames`
        // pictures.
        const int columns = options.columns > 0 || strips == 0 ? options.columns : options.frames;
        // Leaves an empty sheet for the next page. Compose throws when no picture was added, as
        // for --shapes on a subject without any.
        std::exchange(sheet, {}).Compose(columns).SavePng(file);
        fmt::print("wrote {}\n", file.string());
    }

private:
    // Builds a new stage for each subject or clip, so no pose or change carries over. The one
    // before must be gone by then, because the destructor of a stage destroys all root objects.
    std::unique_ptr<Stage> SetUp(const std::string& subject) const {
        std::vector<std::string> inputs{subject};
        for (const auto& companion : options.companions)
            inputs.push_back(ContentPath(companion, options));
        auto stage = std::make_unique<Stage>(inputs, options.framing, options.live);
        // An unknown name throws. Hiding comes second, so an object named in both lists ends up
        // hidden.
        for (const auto& name : options.shown) stage->Find(name)->SetActive(true);
        for (const auto& name : options.hidden) stage->Find(name)->SetActive(false);
        for (const auto& [name, weight] : options.shapes) stage->SetShape(name, weight);
        return stage;
    }

    void ShootStrips(const std::string& subject, const std::string& clipPath) {
        const auto stage = SetUp(subject);
        const auto clip = Assets::Load<AnimationClip>(clipPath);
        std::vector<ClipSampler> samplers;
        // The clip is applied to every root, companions included.
        for (const auto& root : stage->Roots()) samplers.emplace_back(clip, root);
        // A clip of 2 s in 8 frames is sampled at 0.125, 0.375 and so on up to 1.875 s.
        const auto pose = [&](int frame) {
            // The middles of equal parts, since most clips start and end at rest.
            const float time = clip->length * (frame + 0.5f) / options.frames;
            for (auto& sampler : samplers) sampler.Apply(time);
            return time;
        };
        // Goes through all poses before the first picture, so that one distance holds the whole
        // movement. Otherwise Photograph would fit the view to the first pose alone.
        for (int frame = 0; frame < options.frames; ++frame) {
            pose(frame);
            stage->IncludePose();
        }
        for (const float yaw : options.yaws) {
            // `strips` counts on over all pages, so strip 7 opens the second one. Saving before a
            // strip, not after it, leaves no empty page at the end when the total is a multiple of
            // six.
            if (strips > 0 && strips % kStripsOnPage == 0) SavePage();
            fmt::print("{}. {}: {:.2f} s\n", ++strips, ShortName(clipPath), clip->length);
            for (int frame = 0; frame < options.frames; ++frame) {
                const std::string time = fmt::format("{:.2f}", pose(frame));
                sheet.Add(stage->Photograph(yaw),
                          frame > 0 ? time : fmt::format("{}. {}", strips, ShortName(clipPath)));
            }
        }
    }

    void ShootAround(Stage& stage, const std::string& label) {
        for (const float yaw : options.yaws) sheet.Add(stage.Photograph(yaw), label);
    }

    void ShootShapes(Stage& stage) {
        // Fixes the view before any shape is at full weight, so all pictures share one distance
        // and differ only in the shape.
        stage.IncludePose();
        for (int index = 0; const std::string& name : stage.ShapeNames()) {
            stage.SetShape(name, kFullShapeWeight);
            ShootAround(stage, fmt::format("{} {}", index++, name));
            // Back to 0, so that shapes do not add up from one picture to the next. This also ends
            // a weight that --shape gave to the same name.
            stage.SetShape(name, 0);
        }
    }

    const Options& options;
    View::Sheet sheet;
    int strips = 0, pages = 0;
};

} // namespace

int main(int argc, char** argv) {
    bool hasFailed = false;
    // Set up first, so that it hears everything from parsing on. It alone sets `hasFailed`: one
    // event of kind Error or above makes the exit code 1, even when a picture was written.
    const Trace::Listener listener([&](TraceKind kind, std::string_view text) {
        if (kind >= TraceKind::Warning) fmt::print(stderr, "{}: {}\n", NameOf(kind), text);
        hasFailed = hasFailed || kind >= TraceKind::Error;
    });
    Options options;
    CLI::App app("Draws content into a PNG, as the game would show it.");
    DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    Guard([&] {
        App::RegisterModules();
        Assets::AddRoot(options.content);
        const auto subjects = Subjects(options);
        if (subjects.empty()) throw Error("there is nothing to show");
        ChooseSize(options, subjects);
        Session session(options);
        for (const std::string& subject : subjects) session.Shoot(subject);
        session.SavePage();
    });
    // The session and its stages live inside the guarded function, so they are gone before the
    // world shuts down.
    World::Shutdown();
    return hasFailed ? 1 : 0;
}
