/*
 * Checks file lookup in folders and zips, picture decoding, error messages and the release of
 * unused pictures, with real files in a temporary folder. Tests make their files with Put or a
 * Python command and then read them through Files or Resources. Console output lands in `log`,
 * which shows that a missing file is passed over silently while a broken one is named.
 */
#include "platform/resources/resources.h"

#include <gmock/gmock.h>
#include <filesystem>

#include "platform/desktop/picture_files.h"
#include "platform/resources/physfs_files.h"
#include "playtest/recorder.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourcesTest : public testing::Test {
protected:
    void Put(const std::string& path, const std::string& bytes) { WriteFile(folder.Path() + "/" + path, bytes); }
    void Python(const std::string& arguments) {
        ASSERT_EQ(std::system(("cd " + folder.Path() + " && /usr/bin/python3 " + arguments).c_str()), 0);
    }

    // The members build on those above them: `console` needs `log`, `files` opens the folder, and
    // `resources` refers to `files`. The order of declaration has to stay.
    TemporaryFolder folder;
    Recorder log;
    ConsoleScope console{log};
    std::unique_ptr<Files> files = OpenFiles(folder.Path());
    Resources resources{*files, DecodeImage};
};

TEST_F(ResourcesTest, FoldersAndZipsStayApartAndInsideTheirRoots) {
    Put("secret.txt", "outer");
    Put("inner/a.txt", "zipped");
    Python("-m zipfile -c pack.zip inner");
    // Changes the file after it was packed, so the text read tells which of the two sources
    // answered.
    Put("inner/a.txt", "loose");
    std::filesystem::create_symlink("../secret.txt", folder.Path() + "/inner/link.txt");

    const auto zip = OpenFiles(folder.Path() + "/pack.zip");
    const auto inner = OpenFiles(folder.Path() + "/inner");
    // A second user of the same folder must not take it away from the first.
    EXPECT_TRUE(OpenFiles(folder.Path() + "/inner/")->Exists("a.txt"));
    EXPECT_EQ(zip->Read("inner/a.txt"), "zipped");
    EXPECT_EQ(inner->Read("a.txt"), "loose");
    // These exist only outside the root, lead out of it by dots or by a link, or name no file at
    // all.
    for (const char* path : {"secret.txt", "../secret.txt", "link.txt", "inner/a.txt", ""}) {
        EXPECT_EQ(inner->Read(path), std::nullopt) << path;
    }
    // A file that is no archive and a path that does not exist both give null instead of an empty
    // set of files.
    EXPECT_EQ(OpenFiles(folder.Path() + "/secret.txt"), nullptr);
    EXPECT_EQ(OpenFiles(folder.Path() + "/missing"), nullptr);
}

TEST_F(ResourcesTest, PicturesOfEveryKindDecodeToStraightRgba) {
    Python(R"py(-c "
from PIL import Image
Image.new('RGBA', (5, 3), (200, 100, 0, 128)).save('rgba.png')
Image.new('RGBA', (5, 3), (200, 100, 0, 128)).quantize(2).save('palette.png')
Image.new('LA', (5, 3), (70, 128)).save('grey.png')
Image.new('RGB', (5, 3), (70, 70, 70)).save('photo.jpg', progressive=True)")py");
    // Straight means that colours are not multiplied by alpha: the 200 stays 200 at alpha 128,
    // where a multiplied one would be about 100.
    const std::pair<const char*, Color32> cases[] = {{"rgba", {200, 100, 0, 128}},
                                                     {"palette", {200, 100, 0, 128}},
                                                     {"grey", {70, 70, 70, 128}},
                                                     {"photo", {70, 70, 70, 255}}};
    for (const auto& [name, color] : cases) {
        const Sprite sprite = resources.LoadSprite(name);
        ASSERT_EQ(sprite.Size(), Vec2(5, 3)) << name;
        // PixelSource gives a function, and calling that decodes. The last pixel of the 5 by 3
        // picture is checked, so wrong row lengths show up.
        EXPECT_EQ(PixelAt(sprite.texture->PixelSource()().value(), 4, 2), color) << name;
    }
}

TEST_F(ResourcesTest, MissingFilesAreSilentAndBrokenOnesAreNamed) {
    const std::string png = PngBytes(PlainBitmap(64, 64, {}));
    // The 50 bytes include the whole PNG header but not the whole pixel data.
    const std::string cutShort = png.substr(0, 50);
    Put("garbage.png", "not a picture");
    // Width and height follow the first 16 bytes of a PNG. Here both become 0x7f7f7f7f, over two
    // billion, which has to be refused on the header alone.
    Put("vast.png", png.substr(0, 16) + std::string(8, '\x7f'));
    Put("short.png", cutShort);
    Put("noise.ogg", "not a sound");

    EXPECT_FALSE(resources.Exists("missing") || resources.LoadSprite("missing") || resources.LoadClip("missing"));
    EXPECT_FALSE(resources.LoadSprite("garbage") || resources.LoadSprite("vast") || resources.LoadClip("noise"));
    // The size is readable, so the sprite loads, and the damage appears only when its pixels are
    // asked for. That is why short.png comes last in the errors.
    EXPECT_FALSE(resources.LoadSprite("short").texture->PixelSource()());
    // DecodeSprite finds the same damage at once and answers with an empty sprite, without an
    // entry in the errors.
    EXPECT_FALSE(resources.DecodeSprite("download", cutShort));
    EXPECT_TRUE(resources.DecodeSprite("download", png));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("garbage.png"), HasSubstr("vast.png"), HasSubstr("noise.ogg"),
                                          HasSubstr("short.png")));
}

TEST_F(ResourcesTest, OnlyPicturesThatNothingHoldsAreReleased) {
    for (const char* path : {"Images/held.png", "Images/idle.png"}) Put(path, PngBytes(PlainBitmap(2, 2, {})));
    const Sprite held = resources.LoadSprite("Images/held");
    // A weak pointer does not keep the texture alive, so until ReleaseUnused it is `resources`
    // that holds it.
    const std::weak_ptr<Texture> idle = resources.LoadSprite("Images/idle").texture;
    EXPECT_FALSE(idle.expired());

    resources.ReleaseUnused();
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(resources.LoadSprite("Images/held"), held);
    EXPECT_EQ(held.Name(), "held");
}

}  // namespace
}  // namespace gp
