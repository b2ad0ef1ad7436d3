#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/reflect/data.h"
#include "engine/reflect/registry.h"
#include "engine/render/particles/particle_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "support/loopback_server.h"
#include "support/world.h"

#include <filesystem>
#include <random>

namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// What a file that the launch finds lost is said with, before it is known whether the game needs
/// it; and what one that the game has gone on without is.
constexpr auto kWhereItCan =
    "the game plays on without it where it can, but install the game again";
// The comma straight after "it" keeps this from matching kWhereItCan, so a search for one never
// finds the other.
constexpr auto kWentOnWithout = "the game plays on without it, but";
namespace fs = std::filesystem;

/// A package of these files with its listing, in which the named ones are then damaged.
std::string MakePackage(const std::map<std::string, std::string>& files,
                        const std::map<std::string, std::optional<std::string>>& damage) {
    // The folder is the same at every call and is not cleared here. Files of an earlier package
    // stay on disk, though the new listing does not name them.
    const std::string folder = TempFolder() + "/package";
    std::vector<Package::ListedFile> listed;
    for (const auto& [path, bytes] : files) {
        WriteFileAtomically(folder + "/" + path, bytes);
        listed.push_back({path, bytes.size(), Package::ChecksumOf(bytes)});
    }
    // The listing is written before the damage is done, so it records the sound bytes, and so a
    // test can name the listing itself among the files to damage.
    WriteFileAtomically(folder + "/" + std::string(Package::kListing), Package::Listing(listed));
    // Bytes replace the file, and no value puts a folder in its place. The file has to go first,
    // as a folder cannot be made where a file stands. A path that was not packed is simply added,
    // which gives a file that the listing does not know.
    for (const auto& [path, bytes] : damage) {
        fs::remove(folder + "/" + path);
        if (bytes) {
            WriteFileAtomically(folder + "/" + path, *bytes);
        } else {
            fs::create_directories(folder + "/" + path);
        }
    }
    return folder;
}

TEST(Package, NamesEachDamagedFileOnceAndReadsTheRest) {
    const std::string folder = MakePackage({{"content/good.txt", "sound"},
                                            {"content/cut.txt", "a whole line"},
                                            {"content/flipped.txt", "a whole line"},
                                            {"content/folder.txt", "a whole line"},
                                            {"orvo.cfg", "[build]"}},
                                           {{"content/cut.txt", "a whole"},
                                            {"content/flipped.txt", "a whole lime"},
                                            {"content/folder.txt", std::nullopt},
                                            {"content/unlisted.txt", "made later"}});
    Package::Open(folder);

    // The second round shows that a damaged file throws again each time it is read, while the log
    // below still has one entry for it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Package::Read(folder + "/content/good.txt"), "sound");
        EXPECT_EQ(Package::Read(folder + "/./orvo.cfg"), "[build]");
        EXPECT_EQ(Package::Read(folder + "/content/unlisted.txt"), "made later");
        // A file that is neither listed nor there gives no value rather than an error. Being
        // listed is what turns an absence into damage.
        EXPECT_EQ(Package::Read(folder + "/content/absent.txt"), std::nullopt);
        for (const std::string path :
             {"content/cut.txt", "content/flipped.txt", "content/folder.txt"}) {
            EXPECT_THAT([&] { Package::Read(folder + "/" + path); },
                        testing::ThrowsMessage<Package::DamagedFileError>(HasSubstr(path)));
            EXPECT_FALSE(Package::Check(folder + "/" + path));
        }
        EXPECT_TRUE(Package::Check(folder + "/orvo.cfg"));
    }
    // "a whole" has 7 bytes where "a whole line" had 12, so the size gives it away. "a whole lime"
    // has 12 as well, and only its checksum differs.
    EXPECT_THAT(Traced(TraceKind::Error),
                UnorderedElementsAre(
                    "content/cut.txt: damaged: it has 7 bytes where 12 were packed",
                    "content/flipped.txt: damaged: its bytes are not those that were packed",
                    "content/folder.txt: damaged: a folder stands where the file was"));
}

// When the listing cannot be relied on, nothing is checked against it. The file a.txt holds
// "fist", 4 bytes where 5 were listed, and is still read as it stands. What gets logged is the
// listing.
TEST(Package, ADamagedListingIsNamedAndChecksNothing) {
    const std::map<std::string, std::string> files = {{"content/a.txt", "first"},
                                                      {"content/b.txt", "second"}};
    const std::string listing(Package::kListing);
    const std::string whole =
        Package::Listing({{"content/a.txt", 5, Package::ChecksumOf("first")},
                          {"content/b.txt", 6, Package::ChecksumOf("second")}});
    std::string flipped = whole;
    // Puts in '1' for a '0' and '0' for anything else, so the text surely differs while its length
    // stays the same.
    flipped[3] = flipped[3] == '0' ? '1' : '0';
    // Four kinds of damage: cut in half, one character changed, all zero bytes at the right
    // length, and a folder in the listing's place.
    const std::optional<std::string> damaged[] = {whole.substr(0, whole.size() / 2), flipped,
                                                  std::string(whole.size(), '\0'), std::nullopt};
    for (const auto& damage : damaged) {
        const std::string folder =
            MakePackage(files, {{listing, damage}, {"content/a.txt", "fist"}});
        Package::Open(folder);
        EXPECT_EQ(Package::Read(folder + "/content/a.txt"), "fist");
        // The last kind leaves a folder where the listing belongs, and the next package could not
        // write its listing there.
        fs::remove_all(folder);
    }
    // Every package is made with a listing, so one without it has lost it.
    const std::string folder = MakePackage(files, {{"content/a.txt", "fist"}});
    fs::remove(folder + "/" + listing);
    Package::Open(folder);
    EXPECT_EQ(Package::Read(folder + "/content/a.txt"), "fist");
    EXPECT_THAT(Traced(TraceKind::Error), testing::Each(HasSubstr(listing + ": damaged")));
    // One error for each opening: four with a damaged listing and one with none.
    EXPECT_EQ(Traced(TraceKind::Error).size(), std::size(damaged) + 1);
    EXPECT_THAT(Traced(TraceKind::Error).back(), HasSubstr("it is missing"));
}

// Opening compares sizes without reading contents, so it finds the cut and the missing file. The
// flipped one has kept its 12 bytes and comes to light when it is read.
TEST(Package, OpeningSaysWhatALookAtTheSizesFindsAndReadingFindsTheRest) {
    const std::string folder =
        MakePackage({{"content/gone.txt", "a line"},
                     {"content/cut.txt", "a whole line"},
                     {"content/flipped.txt", "a whole line"},
                     {"content/sound.txt", "sound"}},
                    {{"content/cut.txt", "a whole"}, {"content/flipped.txt", "a whole lime"}});
    fs::remove(folder + "/content/gone.txt");
    // Runs the work and returns what it wrote to stderr, so that each step is compared with its
    // own output and not with that of earlier steps.
    const auto said = [&](const auto& work) {
        testing::internal::CaptureStderr();
        work();
        return testing::internal::GetCapturedStderr();
    };
    const std::string gone = folder + "/content/gone.txt", cut = folder + "/content/cut.txt",
                      flipped = folder + "/content/flipped.txt";

    EXPECT_EQ(said([&] { Package::Open(folder); }),
              fmt::format("pello: cannot read {} (damaged); {}\n"
                          "pello: cannot read {} (missing); {}\n",
                          cut, kWhereItCan, gone, kWhereItCan));
    // The finds come in the order of their paths, cut before gone, and carry the full path, not
    // the one in the listing.
    EXPECT_THAT(Package::FoundAtOpen(),
                ElementsAre(UnreadableFile{cut, "damaged"}, UnreadableFile{gone, "missing"}));
    // Judged as it was opened, before anything was read.
    EXPECT_EQ(Traced(TraceKind::Error).size(), 2);
    // What the look has named is not named again; what reading finds, once.
    EXPECT_EQ(said([&] {
                  // All three throw in both rounds, and SayPlayingOnWithout is called six times.
                  // Two of the files were told of at opening, so a single line for the flipped one
                  // is left to say.
                  for (int round = 0; round < 2; ++round) {
                      for (const std::string& path : {gone, cut, flipped}) {
                          EXPECT_THROW(Package::Read(path), Package::DamagedFileError);
                          Package::SayPlayingOnWithout(path);
                      }
                      EXPECT_EQ(Package::Read(folder + "/content/sound.txt"), "sound");
                  }
              }),
              fmt::format("pello: cannot read {} (damaged); the game plays on without it, but "
                          "install the game again\n",
                          flipped));

    const std::string listing = folder + "/" + std::string(Package::kListing);
    const std::string whole = *ReadFile(listing);
    // Losing its last byte is enough to make the listing useless. The cut and the gone file are
    // then not mentioned, as nothing is left to compare them with.
    WriteFileAtomically(listing, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(said([&] { Package::Open(folder); }),
              fmt::format("pello: cannot read {} (damaged), so no file of the game can be "
                          "checked; the game plays on, but install the game again\n",
                          listing));
    fs::remove(listing);
    EXPECT_EQ(said([&] { Package::Open(folder); }),
              fmt::format("pello: cannot read {} (missing), so no file of the game can be "
                          "checked; the game plays on, but install the game again\n",
                          listing));
    // Each opening starts the finds afresh: the files found by the first one are no longer here.
    EXPECT_THAT(Package::FoundAtOpen(), ElementsAre(UnreadableFile{listing, "missing"}));

    // A whole package says nothing.
    const std::string intact = MakePackage({{"content/sound.txt", "sound"}}, {});
    // The cut and flipped files of the package before still lie in this folder, but the new
    // listing does not name them, so they are not reported.
    EXPECT_EQ(said([&] { Package::Open(intact); }), "");
    EXPECT_THAT(Package::FoundAtOpen(), testing::IsEmpty());
}

// A bundle and a file URL are read by other code than Package::Read, and must still be checked and
// reported once. Both files keep their size, "li" for "la", so opening the package says nothing of
// them.
TEST(Package, AFileThatALibraryOpensIsSaidOnceAsTheGamePlaysOnWithoutIt) {
    const std::string written = TempFolder() + "/pond_1";
    Bundle::Write(written, {{"pond/croak.txt", "croak"}});
    // The bundle is written outside the package first, because MakePackage needs its sound bytes
    // for the listing.
    const std::string bundle = *ReadFile(written);
    std::string flipped = bundle;
    flipped[bundle.size() / 2] ^= 1;
    const std::string folder =
        MakePackage({{"content/pond_1", bundle}, {"content/song.txt", "la"}},
                    {{"content/pond_1", flipped}, {"content/song.txt", "li"}});
    testing::internal::CaptureStderr();
    Package::Open(folder);
    for (int round = 0; round < 2; ++round) {
        // Opened all the same: each entry has a checksum of its own.
        Bundle::Open(folder + "/content/pond_1");
        WebRequest request(
            {.url = "file://" + folder + "/content/song.txt", .schemes = UrlSchemes::HttpAndFile});
        // The request finishes in its own time, so the test waits for it. A damaged file is
        // answered like a server that gave no answer.
        EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Failure(), HttpFailure::NoAnswer);
    }
    const auto line = [&](const char* file) {
        return fmt::format("pello: cannot read {}/content/{} (damaged); the game plays on without "
                           "it, but install the game again\n",
                           folder, file);
    };
    // The lines come in the order of first use, the bundle and then the song. The second round
    // adds nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line("pond_1") + line("song.txt"));
}

// Five damaged files are met in two ways. The picture, the sound and the effect are replaced by
// something empty, so loading them succeeds, while reading the scene file as a text throws.
TEST(Package, ADamagedPictureSoundOrEffectStandsInWhileOtherContentFails) {
    const std::string png = Image(4, 4, {1, 2, 3, 255}).EncodePng();
    std::string flippedPng = png;
    // Changes bits within a single byte, so the picture keeps its size and passes the look at
    // opening.
    flippedPng[png.size() / 2] ^= 0x55;
    const std::string folder =
        MakePackage({{"content/a/picture.png", png},
                     {"content/a/song.ogg", AssetFile{"engine/short_tone.ogg"}.Read()},
                     {"content/a/sparks.particles.json", R"({"rate": 5})"},
                     {"content/a/scene.json", "{}"},
                     {"content/a/resources/Text/pond.txt", "hello = Hi"}},
                    {{"content/a/picture.png", flippedPng},
                     {"content/a/song.ogg", "OggS"},
                     {"content/a/sparks.particles.json", R"({"rate": 6})"},
                     {"content/a/scene.json", "{]"},
                     {"content/a/resources/Text/pond.txt", std::nullopt}});
    testing::internal::CaptureStderr();
    Package::Open(folder);
    Assets::AddRoot(folder + "/content");

    const auto picture = Assets::Load<Texture>("a/picture.png");
    EXPECT_EQ(picture->Width(), 1);
    EXPECT_EQ(picture->Pixels().At(0, 0).a, 0);
    EXPECT_EQ(Assets::Load<AudioClip>("a/song.ogg")->Channels(), 1);
    EXPECT_EQ(ParticleEffect::FromData(
                  Data::Parse(R"({"from": "a/sparks.particles.json", "rate": 9})", "in place"))
                  ->maxParticles,
              0);
    EXPECT_THAT([] { Assets::Load<TextAsset>("a/scene.json"); },
                testing::ThrowsMessage<Package::DamagedFileError>(HasSubstr("a/scene.json")));
    // A folder in a file's place is still known by the listing, and so named.
    EXPECT_EQ(Resources::Find<TextAsset>("Text/pond"), nullptr);
    // The sizes have told of the song and the text as the package was opened; what only reading
    // finds is told where something else takes its place, and not of the scene, which has none.
    const auto line = [&](const char* format, const char* file) {
        // The format arrives as a parameter, so fmt cannot check it at compile time and has to be
        // told to take it at run time.
        return fmt::format(fmt::runtime(format), fmt::format("{}/content/a/{}", folder, file));
    };
    constexpr auto kOpened = "pello: cannot read {} (damaged); the game plays on without it where "
                             "it can, but install the game again\n";
    constexpr auto kStoodIn =
        "pello: cannot read {} (damaged); the game plays on without it, but install the game "
        "again\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              line(kOpened, "resources/Text/pond.txt") + line(kOpened, "song.ogg") +
                  line(kStoodIn, "picture.png") + line(kStoodIn, "sparks.particles.json"));
    // The log names all five, the scene file too, though the player was told of four.
    EXPECT_THAT(Traced(TraceKind::Error),
                UnorderedElementsAre(HasSubstr("content/a/picture.png: damaged"),
                                     HasSubstr("content/a/song.ogg: damaged"),
                                     HasSubstr("content/a/sparks.particles.json: damaged"),
                                     HasSubstr("content/a/scene.json: damaged"),
                                     HasSubstr("content/a/resources/Text/pond.txt: damaged")));
}

// With no listing to compare with, a picture is judged by its decoder, and that runs when the
// pixels are first asked for. Loading therefore succeeds with the true width of 16, and the loss
// is told later.
TEST(Package, APictureDamagedPastItsHeaderIsSaidWhenItIsFirstShownWithoutTheListing) {
    const std::string png = Image(16, 16, {1, 2, 3, 255}).EncodePng();
    const std::string cut = png.substr(0, png.size() - 25); // Its size is still known.
    const std::string folder = MakePackage({{"content/a/picture.png", cut}}, {});
    fs::remove(folder + "/" + std::string(Package::kListing));
    WriteFileAtomically(TempFolder() + "/elsewhere/picture.png", cut);
    testing::internal::CaptureStderr();
    Package::Open(folder);
    // The same cut picture lies under a second root outside the package, to show that the message
    // depends on where a file belongs and not on how it is damaged.
    Assets::AddRoot(TempFolder() + "/elsewhere");
    Assets::AddRoot(folder + "/content");

    const auto picture = Assets::Load<Texture>("a/picture.png");
    EXPECT_EQ(picture->Width(), 16);
    const std::string lost = folder + "/content/a/picture.png";
    const std::string line = fmt::format("pello: cannot read {} (damaged); the game plays on "
                                         "without it, but install the game again\n",
                                         lost);
    // The missing listing may be spoken of here, so this looks for the picture's own line rather
    // than for silence.
    EXPECT_EQ(testing::internal::GetCapturedStderr().find(line), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(picture->Pixels().At(15, 15).a, 0);
    EXPECT_EQ(picture->CopyPixels().At(15, 15).a, 0);
    // What is not the game's own is its reader's business: logged, and not said.
    EXPECT_EQ(Assets::Load<Texture>("picture.png")->Pixels().At(15, 15).a, 0);
    // An exact match: one line for two looks at the package's picture, and none for the picture
    // from elsewhere.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_THAT(Traced(TraceKind::Error), Contains(HasSubstr("a/picture.png: not a readable")));
}

std::size_t TimesIn(std::string_view text, std::string_view part) {
    std::size_t times = 0;
    // Moves on by one character after a find, so overlapping finds count: "aa" is in "aaa" twice.
    // An empty part is found at every position and once at the end, and the loop still stops.
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++times;
    return times;
}

TEST(Package, AnEffectThatCannotBeParsedStandsInAndIsSaidOnceWithoutTheListing) {
    const std::string folder =
        MakePackage({{"content/a/sparks.particles.json", R"({"rate": 5})"}},
                    {{"content/a/sparks.particles.json", R"({"rate": 5]})"}});
    fs::remove(folder + "/" + std::string(Package::kListing));
    testing::internal::CaptureStderr();
    Package::Open(folder);
    Assets::AddRoot(folder + "/content");
    // The effect is asked for twice and stands in both times, but the path may appear once in all
    // that is said.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ParticleEffect::FromData(
                      Data::Parse(R"({"from": "a/sparks.particles.json"})", "in place"))
                      ->maxParticles,
                  0);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string lost = folder + "/content/a/sparks.particles.json";
    // kWentOnWithout ends in "but", so the format goes on from there with the rest of the
    // sentence.
    EXPECT_THAT(said, HasSubstr(fmt::format("pello: cannot read {} (damaged); {} install the game "
                                            "again\n",
                                            lost, kWentOnWithout)));
    EXPECT_EQ(TimesIn(said, lost), 1) << said;
}

/// The shaders of the scene below: one that a template names with a property, and one that a
/// material file names, which a part made later uses.
constexpr std::string_view kWater = "uniform float _Falling = 0.0;\n"
                                    "vec4 Shade() { return vColor * (1.0 - _Falling); }\n";
constexpr std::string_view kCover = "uniform vec4 _SheetColor = vec4(1.0);\n"
                                    "vec4 Shade() { return _SheetColor; }\n";

/// Random bytes, the same in every run.
std::string Garbled(std::size_t size) {
    // Seeding with the size makes the bytes depend on nothing else, as the standard fixes the
    // sequence of this generator. The cast keeps the low eight bits of each number.
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A file that a scene is built from, lost from the package.
struct Loss {
    // The path below the package's content folder. A resource is written with its folder and
    // extension here, though the scene asks for it by a shorter name.
    const char* file;
    /// What lies in its place; nothing when it is gone.
    std::optional<std::string> bytes;
    /// Whether the package keeps its listing, which tells a damaged file by its checksum.
    bool isListed;
    /// How the player is told of it; empty for a loss that the scene plays on without.
    const char* problem;

    // GoogleTest prints a parameter through this when a test fails. The path alone keeps garbled
    // bytes out of the report.
    friend void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.file; }
};

/// Makes parts of the scene as game code does: from a file as it is created, and from a file and
/// two resources in a routine a frame later.
struct Maker : Component {
    static void Describe(TypeBuilder<Maker>& type) {
        // These names are the keys that the Maker entry of the room scene sets, so a renamed field
        // must be renamed there too.
        type.Field("atOnce", &Maker::atOnce).Field("later", &Maker::later);
        type.Field("needed", &Maker::needed).Field("spare", &Maker::spare);
    }

    void OnCreate() override {
        // Runs while the scene is being made, so a lost file fails in the middle of that.
        Instantiate(Assets::Load<Template>(atOnce));
        StartRoutine(Later());
    }

    Routine Later() {
        // Puts the rest off by a frame, so that a lost file fails in a running game, outside the
        // loading of the scene.
        co_await NextFrame();
        Instantiate(Assets::Load<Template>(later));
        // Load demands the resource, and losing it ends the game. The Find below gives null for a
        // lost one, and the game goes on.
        Instantiate(Resources::Load<Template>(needed));
        // One that the game can do without.
        if (const auto found = Resources::Find<Template>(spare)) Instantiate(found);
    }

    std::string atOnce, later, needed, spare;
};

struct LostFile : testing::TestWithParam<Loss> {
    // The type has to be known before the scene is read, as the scene file names it as a
    // component.
    LostFile() { Registry::OpenModule("lost files").Add<Maker>(); }
};

// Packs a whole scene, loses the one file that the parameter names, and loads the scene. A file
// that the scene is built from must end the game with that file as the reason, even if another
// file asked for it: the Otter reaches the puppet through its template. A lost sound, picture or
// spare part must leave the rest standing.
TEST_P(LostFile, EndsTheGameNamingItWhenTheSceneCannotBeBuiltWithoutIt) {
    const Loss& loss = GetParam();
    const std::string folder = MakePackage(
        {{"content/a/room.scene.json", R"({"objects": [
            {"name": "Otter", "from": "a/otter.template.json"},
            {"name": "Pool", "from": "a/pool.template.json"},
            {"name": "Song", "components": [{"type": "AudioSource", "clip": "a/song.ogg"}]},
            {"name": "Picture", "components": ["RectTransform",
                {"type": "RawImage", "texture": "a/picture.png"}]},
            {"name": "Maker", "components": [{"type": "Maker", "atOnce": "a/toy.template.json",
                "later": "a/kite.template.json", "needed": "Toys/Ball", "spare": "Toys/Spare"}]}]})"},
         {"content/a/toy.template.json", R"({"name": "Toy"})"},
         {"content/a/kite.template.json", R"({"name": "Kite", "components": ["RectTransform",
            {"type": "SpriteImage", "material": "a/cover.material.json"}]})"},
         {"content/a/cover.material.json",
          R"({"shader": "a/cover.glsl", "_SheetColor": "#44aacc"})"},
         {"content/a/cover.glsl", std::string(kCover)},
         {"content/a/pool.template.json", R"({"name": "Pool", "components": [
            {"type": "MeshRenderer", "material": {"shader": "a/water.glsl", "_Falling": 1}}]})"},
         {"content/a/water.glsl", std::string(kWater)},
         {"content/a/resources/Toys/Ball.template.json", R"({"name": "Ball"})"},
         {"content/a/resources/Toys/Spare.template.json", R"({"name": "Spare"})"},
         {"content/a/otter.template.json", R"({"name": "Otter", "from": "a/puppet.glb"})"},
         {"content/a/puppet.glb", AssetFile{"engine/puppet.glb"}.Read()},
         {"content/a/song.ogg", AssetFile{"engine/short_tone.ogg"}.Read()},
         {"content/a/picture.png", Image(4, 4, {1, 2, 3, 255}).EncodePng()}},
        {});
    const std::string lost = folder + "/content/" + loss.file;
    // Taken before the file is removed, since the size decides further down whether opening could
    // have noticed the change.
    const std::uintmax_t packedSize = fs::file_size(lost);
    fs::remove(lost);
    if (loss.bytes) WriteFileAtomically(lost, *loss.bytes);
    // The damage and the loss of the listing both have to be done before the package is opened,
    // because that is when sizes are compared.
    if (!loss.isListed) fs::remove(folder + "/" + std::string(Package::kListing));
    testing::internal::CaptureStderr();
    Package::Open(folder);
    Assets::AddRoot(folder + "/content");

    SceneManager::Add("room", {"a/room.scene.json"});
    SceneManager::Load("room");
    // More than one frame, since Maker's routine waits for the next one before it makes the Kite
    // and the Ball.
    RunFrames(2);
    const std::string said = testing::internal::GetCapturedStderr();
    // Tests the first character, so it asks whether the problem is a non-empty text. The pointer
    // itself must never be null.
    if (*loss.problem) {
        EXPECT_EQ(Application::Failure(), (UnreadableFile{lost, loss.problem}));
        EXPECT_TRUE(Application::IsQuitting());
        // Exactly one exception, and it names the lost file itself, not the file that refers to
        // it.
        EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr(loss.file)));
    } else {
        EXPECT_EQ(Application::Failure(), std::nullopt);
        EXPECT_FALSE(Application::IsQuitting());
        // Spare is left out, as it may be the very part that is lost. Song and Picture are looked
        // for as objects, which exist even if their sound or texture does not.
        for (const char* name : {"Otter", "Pool", "Song", "Picture", "Toy", "Kite", "Ball"}) {
            EXPECT_TRUE(SceneObject::Find(name)) << name;
        }
        // A file that the listing finds missing or of another size is said as the package is
        // opened; one that only reading shows damaged, as the game goes on without it.
        const bool isSeenAtOpen =
            loss.isListed && (!loss.bytes || loss.bytes->size() != packedSize);
        // Of the losses played on without, those that opening can see are all missing files, so
        // the word is fixed. A listed one of another size would need "damaged" here.
        EXPECT_THAT(said, HasSubstr(isSeenAtOpen
                                        ? fmt::format("pello: cannot read {} (missing); {}\n", lost,
                                                      kWhereItCan)
                                        : fmt::format("pello: cannot read {} ({}); the game "
                                                      "plays on without it, but install the game "
                                                      "again\n",
                                                      lost, loss.bytes ? "damaged" : "missing")));
        EXPECT_EQ(TimesIn(said, loss.file), 1) << said;
        // Without the listing, only what its reader made of it tells that it is lost.
        if (!loss.isListed) {
            // A reader may throw or log, so both are gathered before the file's name is looked
            // for.
            std::vector<std::string> logged = TakeExceptions();
            for (std::string& error : Traced(TraceKind::Error)) logged.push_back(std::move(error));
            EXPECT_THAT(logged, Contains(HasSubstr(loss.file)));
        }
    }
    // Never for a file that ends the game.
    if (*loss.problem) EXPECT_THAT(said, testing::Not(HasSubstr(kWentOnWithout))) << said;
    // With a listing, the log names the file whether or not the game could go on.
    if (loss.isListed) EXPECT_THAT(Traced(TraceKind::Error), Contains(HasSubstr(loss.file)));
}

// A replacement that is a sound template itself, such as the one named "Kitt", is paired with a
// listing, for nothing else shows that it is not what was packed. The unlisted losses are gone,
// unreadable or at odds with another file, like the pool that sets a property its shader lacks.
INSTANTIATE_TEST_SUITE_P(
    Package, LostFile,
    testing::Values(
        Loss{"a/room.scene.json", std::nullopt, true, "missing"},
        Loss{"a/room.scene.json", std::nullopt, false, "missing"},
        Loss{"a/otter.template.json", std::nullopt, true, "missing"},
        Loss{"a/otter.template.json", R"({"name": "Other"})", true, "damaged"},
        Loss{"a/otter.template.json", "{]", false, "damaged"},
        Loss{"a/puppet.glb", std::nullopt, true, "missing"},
        Loss{"a/puppet.glb", std::nullopt, false, "missing"},
        Loss{"a/puppet.glb", "glTF", false, "damaged"},
        // Parts that a component makes of the scene, as it is created or later.
        Loss{"a/toy.template.json", std::nullopt, true, "missing"},
        Loss{"a/kite.template.json", std::nullopt, true, "missing"},
        Loss{"a/kite.template.json", "{]", false, "damaged"},
        Loss{"a/kite.template.json", R"({"name": "Kitt"})", true, "damaged"},
        Loss{"a/resources/Toys/Ball.template.json", std::nullopt, true, "missing"},
        Loss{"a/resources/Toys/Ball.template.json", "{]", true, "damaged"},
        Loss{"a/resources/Toys/Spare.template.json", std::nullopt, true, ""},
        Loss{"a/resources/Toys/Spare.template.json", R"({"name": "Sp?re"})", true, ""},
        Loss{"a/resources/Toys/Spare.template.json", "{]", false, ""},
        // Without the listing, a shader that does not compile is known as it is loaded, and a
        // file that asks of another what it lacks is named itself.
        Loss{"a/water.glsl", Garbled(kWater.size()), false, "damaged"},
        Loss{"a/cover.glsl", "", false, "damaged"},
        Loss{"a/pool.template.json", R"({"name": "Pool", "components": [
            {"type": "MeshRenderer", "material": {"shader": "a/water.glsl", "_Foam": 1}}]})",
             false, "damaged"},
        Loss{"a/room.scene.json", R"({"objects": [{"name": "Fall", "components": [
            {"type": "MeshRenderer", "material": {"shader": "a/water.glsl", "_Spray": 1}}]}]})",
             false, "damaged"},
        Loss{"a/song.ogg", std::nullopt, true, ""}, Loss{"a/picture.png", std::nullopt, true, ""},
        Loss{"a/song.ogg", std::nullopt, false, ""}, Loss{"a/picture.png", std::nullopt, false, ""},
        Loss{"a/picture.png", "PNG?", false, ""}, Loss{"a/song.ogg", "OggS", false, ""}),
    [](const testing::TestParamInfo<Loss>& info) {
        const Loss& loss = info.param;
        // Two stems are needed for double extensions: otter.template.json becomes otter.template
        // and then otter, while song.ogg is down to song after the first.
        std::string name = fs::path(loss.file).stem().stem().string();
        // The parts tell apart the losses of one file, as in otterGone and otterChangedUnlisted.
        // GoogleTest wants unique names, so two losses alike in file, kind and listing would
        // clash.
        return name + (loss.bytes ? "Changed" : "Gone") + (loss.isListed ? "" : "Unlisted");
    });

} // namespace
