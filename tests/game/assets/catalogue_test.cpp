/*
 * Loads the game's resource sets from the baked files and checks them in two ways: that the
 * loaders log nothing as missing, and that the global handles follow the number of users that a
 * set has. The fixture captures the log, which Missing() filters, and its destructor releases the
 * resources, because handles and image counts are global and would otherwise reach into the next
 * test. The last test feeds in faulty content of its own and expects the log to name it.
 */
#include "game/assets/catalogue.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "framework/graphics/image_font.h"
#include "framework/sound/sound_effect.h"
#include "game/assets/atlas.h"
#include "game/assets/flags.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/assets/sounds.h"
#include "tools/autoplay/driver.h"

namespace {

class CatalogueTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so driver_ and log_ still exist while the resources
    // go.
    ~CatalogueTest() override { DeleteAllResources(); }

    // Everything that was logged as missing, a line each.
    std::string Missing() const {
        std::string list;
        for (const std::string& line : log_.Lines()) {
            if (line.starts_with("MISSING")) list += "\n" + line;
        }
        return list;
    }

    autoplay::Driver driver_;
    engine::LogCapture log_;
};

using BakedContentTest = CatalogueTest;

TEST_F(BakedContentTest, MenuSetIsComplete) {
    LoadResources();
    EXPECT_TRUE(Missing().empty()) << Missing();
}

TEST_F(BakedContentTest, PlayfieldSetIsComplete) {
    LoadGameBoardResources();
    EXPECT_TRUE(Missing().empty()) << Missing();
}

TEST_F(BakedContentTest, SoundSetIsComplete) {
    LoadSyncSounds();
    EXPECT_TRUE(Missing().empty()) << Missing();
}

TEST_F(BakedContentTest, FontsHaveEveryLatin1Glyph) {
    constexpr int kThinBlank = 31;  // The thousands separator of some countries.
    for (const char* name :
         {"oingo24", "oingo32", "oingo40", "oingo48", "oingo24_trans", "oingo50_num", "world_selection_font"}) {
        const ImageFont font(fmt::format("fonts/{}.fnt", name));
        std::string wrong;
        for (int code = kThinBlank; code < 256; ++code) {
            // Codes 127 to 159 are control characters in Latin-1 and may lack a glyph. Code 31
            // passes the first half of the condition, so the thin blank is required too.
            const bool printable = code < 127 || code >= 160;
            // Where char is signed, codes from 128 up arrive as negative numbers, so this also
            // covers the lookup of those.
            if (printable && !font.GetGlyph(static_cast<char>(code)).Exists()) wrong += fmt::format(" {}", code);
        }
        EXPECT_TRUE(wrong.empty()) << name << " lacks glyphs" << wrong;
        EXPECT_FALSE(font.GetGlyph('\n').Exists()) << name;
    }
    EXPECT_TRUE(Missing().empty()) << Missing();
}

TEST_F(CatalogueTest, ASetLivesFromItsFirstUserToItsLast) {
    // A release without a user must not upset the count for the loads below, and Reload() must
    // leave the handles of an unused set null.
    DeleteGameBoardResources();
    Reload();
    EXPECT_EQ(IMAGE__GAME_KEY, nullptr);

    LoadGameBoardResources();
    const PCImage* key = IMAGE__GAME_KEY;
    LoadGameBoardResources();
    // Two loads less one release leave one user, so the image must stay at the same address.
    DeleteGameBoardResources();
    ASSERT_EQ(IMAGE__GAME_KEY, key);
    EXPECT_EQ(key->GetCelCount(), 48);
    EXPECT_EQ(PCImage::sRefCount, 255);

    // This release matches the first load. The set now has no user, its handles turn null and the
    // image count falls from 255 to 0.
    DeleteGameBoardResources();
    EXPECT_FALSE(GameBoardResources());
    EXPECT_EQ(IMAGE__GAME_KEY, nullptr);
    EXPECT_EQ(IMAGE__GAME_ATLAS, nullptr);
    EXPECT_EQ(ANIM_FIRE_OBSTACLE, nullptr);
    EXPECT_EQ(PCImage::sRefCount, 0);
}

TEST_F(CatalogueTest, ReloadRefillsTheHandlesOfSetsInUse) {
    LoadResources();
    // Unload() empties the handles but leaves the set marked as in use, which is how Reload()
    // knows what to bring back.
    Unload();
    EXPECT_TRUE(Resources());
    EXPECT_EQ(FONT__OINGO_24, nullptr);
    EXPECT_EQ(GetFlagImage("se"), nullptr);

    Reload();
    EXPECT_EQ(PCImage::sRefCount, 320);
    EXPECT_EQ(FONT__OINGO_24->GetHeight(), 26);
    EXPECT_NE(GetFlagImage("fam"), nullptr);
    EXPECT_EQ(GetFlagImage("SE"), nullptr);
    EXPECT_NEAR(DIAMOND_POLYGON[1].x, 0.385f, 1e-4f);
    EXPECT_NEAR(CIRCLE_POLYGON[0].y, -40.5f, 1e-4f);
}

TEST_F(CatalogueTest, MissingSoundsPiecesAndUnevenGridsAreReported) {
    const SoundEffect sound("sfx/absent");
    EXPECT_TRUE(log_.Contains("MISSING sound"));

    const std::string stem = driver_.Options().dataFolder + "atlas";
    engine::WriteFile(stem + ".xml", engine::AsBytes(R"(<piece name="coin.png" x="0" y="0" width="10" height="8"/>)"));
    Atlas atlas(stem);
    // A piece 10 pixels wide cannot be cut into 3 equal cels, as one pixel is left over. It is
    // reported but still returned, and asking again yields the same image.
    const PCImage* coin = atlas.Piece("coin", 3);
    EXPECT_EQ(atlas.Piece("coin"), coin);
    EXPECT_TRUE(log_.Contains("MISSING whole cels: coin"));
    atlas.Piece("key");
    EXPECT_TRUE(log_.Contains("does NOT contain image key"));
}

}  // namespace
