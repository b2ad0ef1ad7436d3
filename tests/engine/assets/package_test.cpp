#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/reflect/data.h"
#include "engine/render/particles/particle_effect.h"
#include "engine/render/texture.h"
#include "support/world.h"

#include <filesystem>

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// A package of these files with its listing, in which the named ones are then damaged.
std::string MakePackage(const std::map<std::string, std::string>& files,
                        const std::map<std::string, std::optional<std::string>>& damage) {
    const std::string folder = TempFolder() + "/package";
    std::vector<Package::ListedFile> listed;
    for (const auto& [path, bytes] : files) {
        WriteFileAtomically(folder + "/" + path, bytes);
        listed.push_back({path, bytes.size(), Package::ChecksumOf(bytes)});
    }
    WriteFileAtomically(folder + "/" + std::string(Package::kListing), Package::Listing(listed));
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

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Package::Read(folder + "/content/good.txt"), "sound");
        EXPECT_EQ(Package::Read(folder + "/./orvo.cfg"), "[build]");
        EXPECT_EQ(Package::Read(folder + "/content/unlisted.txt"), "made later");
        EXPECT_EQ(Package::Read(folder + "/content/absent.txt"), std::nullopt);
        for (const std::string path :
             {"content/cut.txt", "content/flipped.txt", "content/folder.txt"}) {
            EXPECT_THAT([&] { Package::Read(folder + "/" + path); },
                        testing::ThrowsMessage<Package::DamagedFileError>(HasSubstr(path)));
            EXPECT_FALSE(Package::Check(folder + "/" + path));
        }
        EXPECT_TRUE(Package::Check(folder + "/orvo.cfg"));
    }
    EXPECT_THAT(
        Traced(TraceKind::Error),
        ElementsAre("content/cut.txt: damaged: it has 7 bytes where 12 were packed",
                    "content/flipped.txt: damaged: its bytes are not those that were packed",
                    "content/folder.txt: damaged: a folder stands where the file was"));
}

TEST(Package, ADamagedListingIsNamedAndChecksNothing) {
    const std::map<std::string, std::string> files = {{"content/a.txt", "first"},
                                                      {"content/b.txt", "second"}};
    const std::string listing(Package::kListing);
    const std::string whole =
        Package::Listing({{"content/a.txt", 5, Package::ChecksumOf("first")},
                          {"content/b.txt", 6, Package::ChecksumOf("second")}});
    std::string flipped = whole;
    flipped[3] = flipped[3] == '0' ? '1' : '0';
    const std::optional<std::string> damaged[] = {whole.substr(0, whole.size() / 2), flipped,
                                                  std::string(whole.size(), '\0'), std::nullopt};
    for (const auto& damage : damaged) {
        const std::string folder =
            MakePackage(files, {{listing, damage}, {"content/a.txt", "fist"}});
        Package::Open(folder);
        EXPECT_EQ(Package::Read(folder + "/content/a.txt"), "fist");
        fs::remove_all(folder);
    }
    EXPECT_THAT(Traced(TraceKind::Error), testing::Each(HasSubstr(listing + ": damaged")));
    EXPECT_EQ(Traced(TraceKind::Error).size(), std::size(damaged));
}

TEST(Package, ADamagedPictureSoundOrEffectStandsInWhileOtherContentFails) {
    const std::string png = Image(4, 4, {1, 2, 3, 255}).EncodePng();
    std::string flippedPng = png;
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
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre(HasSubstr("content/a/picture.png: damaged"),
                            HasSubstr("content/a/song.ogg: damaged"),
                            HasSubstr("content/a/sparks.particles.json: damaged"),
                            HasSubstr("content/a/scene.json: damaged"),
                            HasSubstr("content/a/resources/Text/pond.txt: damaged")));
}

} // namespace
