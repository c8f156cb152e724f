/*
 * Builds the shared images, fonts, animations and sounds from tables and releases them a whole set
 * at a time. Each image set is an AssetSet filled by its own function and held by a CountedSet,
 * which decides when to create and destroy it; the public functions forward to the two global
 * ones. Sounds are not counted and have a separate owner. Assets are reached through global
 * handles, which are filled on load and emptied on release.
 */
#include "game/assets/catalogue.h"

#include <algorithm>
#include <list>
#include <optional>

#include "framework/graphics/image_font.h"
#include "framework/particles/nv_animation.h"
#include "framework/sound/sound_manager.h"
#include "game/assets/atlas.h"
#include "game/assets/flags.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/assets/sounds.h"

namespace {

struct FontRow {
    ImageFont** handle;
    std::string_view glyphs;
    std::string_view picture;
    int charSpacing;
    std::optional<int> height;  // Otherwise the font's own.
};

struct SoundRow {
    SoundEffect** handle;
    std::string_view name;
    float volume = 1;
};

constexpr float kFontScale = 0.66f;  // Glyphs are drawn large, so that they stay sharp when a dialog zooms.

constexpr FontRow kFonts[] = {
    {&FONT__OINGO_24, "fonts/oingo24.fnt", "fonts/oingo24.png", -11, 40},
    {&FONT__OINGO_32, "fonts/oingo32.fnt", "fonts/oingo32.png", -11, 52},
    {&FONT__OINGO_40, "fonts/oingo40.fnt", "fonts/oingo40.png", -11},
    {&FONT__OINGO_48, "fonts/oingo48.fnt", "fonts/oingo48.png", -11},
    {&FONT__WORLD_SELECT, "fonts/world_selection_font.fnt", "fonts/world_selection_font.png", -36},
    {&FONT__WORLD_SELECT_GLOW, "fonts/world_selection_font.fnt", "fonts/world_selection_font_glow.png", -36},
};

constexpr PieceBinding kFadePieces[] = {
    {&IMAGE__FADE_CLOUD_LEFT, "dialog_fade_left"},
    {&IMAGE__FADE_CLOUD_RIGHT, "dialog_fade_right"},
};

// clang-format off
constexpr PieceBinding kPermPieces[] = {
    PERM_PIECES(PIECE_BINDING)
    {&IMAGE__PERM_SYNCH_PANEL, "sync_in_progress_dialog"},
    {&IMAGE__PERM_THINKER_FRAME, "gi_thinking_progressbar"},
    {&IMAGE__PERM_THINKER_PARTICLE, "gi_thinking_progressbar_particle"},
};
// clang-format on

constexpr PieceBinding kDailyMissionPieces[] = {DAILY_MISSION_PIECES(PIECE_BINDING)};
// Each row brings its own comma, which is why two lists can stand side by side with nothing
// between them.
constexpr PieceBinding kGamePieces[] = {GAME_INTERFACE_PIECES(PIECE_BINDING) GAME_ELEMENT_PIECES(PIECE_BINDING)};
constexpr PieceBinding kAmazingTextPieces[] = {AMAZING_TEXT_PIECES(PIECE_BINDING)};

// The variable part carries the name and, where a row gives one, the volume; otherwise the default
// of 1 in SoundRow applies.
#define SOUND_ROW(handle, ...) {&handle, __VA_ARGS__},
constexpr SoundRow kSounds[] = {SOUND_EFFECTS(SOUND_ROW)};

constexpr int kFireFrameTicks = 10;

// The assets of one set, in their handles for as long as it lives.
class AssetSet {
public:
    void AddPicture(PCImage** handle, std::string_view path) {
        pictures_.Fill(handle, std::make_unique<PCImage>(path));
    }

    Atlas& AddAtlas(PCImage** handle, std::string_view stem, std::span<const PieceBinding> pieces) {
        Atlas& atlas = atlases_.emplace_back(stem, pieces);
        atlas.BindWhole(handle);
        return atlas;
    }

    void AddFont(const FontRow& row) {
        ImageFont& font = fonts_.Fill(row.handle, std::make_unique<ImageFont>(row.glyphs, row.picture, true));
        font.SetCharSpacing(row.charSpacing);
        if (row.height) font.SetHeight(*row.height);
        font.SetScale(kFontScale);
    }

    // Loops over the columns of `sheet`.
    void AddAnimation(NVAnimation** handle, PCImage** sheet, int frameTicks) {
        NVAnimation& animation = animations_.Fill(handle, std::make_unique<NVAnimation>(sheet));
        // The columns are counted here, so the sheet's handle must be filled and its grid set
        // before this call. In FillPlayfieldSet() the animation therefore has to come after the
        // images.
        for (int col = 0; col < (*sheet)->GetCols(); ++col) animation.addFrame(col, frameTicks, 0, 0);
        animation.setLooped(true);
    }

private:
    // A list, because its elements never move: BindWhole() hands out the address of the image
    // inside an atlas, and the pieces are built on that address too.
    std::list<Atlas> atlases_;
    HandleOwner<PCImage> pictures_;
    HandleOwner<ImageFont> fonts_;
    // Declared last and so destroyed first, while the sheets that the animations were made from
    // still exist.
    HandleOwner<NVAnimation> animations_;
};

void FillMenuSet(AssetSet& set) {
    set.AddPicture(&IMAGE_BUBBLE_BUDDIES_ICON, "graphics/bubble_buddies.png");
    for (const FontRow& font : kFonts) set.AddFont(font);
    set.AddAtlas(&IMAGE__FADE_ATLAS, "graphics/dialog_fade_atlas", kFadePieces);
    set.AddPicture(&IMAGE__BG, "general_bg.jpg");
    // The flags are cut from this same atlas, but from a list of their own, so they do not appear
    // in kPermPieces.
    BindFlags(set.AddAtlas(&IMAGE__PERM_ATLAS, "graphics/perm_atlas", kPermPieces));
    set.AddAtlas(&IMAGE__DAILY_MISSION_ATLAS, "graphics/daily_missions_icons_atlas", kDailyMissionPieces);
    PrepareShapeOutlines();
}

void FillPlayfieldSet(AssetSet& set) {
    set.AddAtlas(&IMAGE__GAME_ATLAS, "graphics/game_elements_interface_atlas", kGamePieces);
    set.AddPicture(&IMAGE__GAME_INTERFACE_LEVEL_PROGRESS, "graphics/gi_level_fill.png");
    set.AddPicture(&IMAGE__GAME_INTERFACE_TIMER_FILL, "graphics/gi_timer_fill.png");
    set.AddAtlas(&IMAGE__GAME_INTERFACE_AMAZING_TEXTS_ATLAS, "graphics/amazing_text_atlas", kAmazingTextPieces);
    set.AddAnimation(&ANIM_FIRE_OBSTACLE, &IMAGE__GAME_BIG_FIRE, kFireFrameTicks);
}

// Keeps a set loaded for as long as it has users.
class CountedSet {
public:
    // Being constexpr, it lets the two global sets be initialised before any dynamic initialiser
    // runs, so a count cannot be reset after a load.
    explicit constexpr CountedSet(void (*fill)(AssetSet&)) : fill_(fill) {}

    bool InUse() const { return users_ > 0; }

    void Load(bool reload) {
        // Two plain loads raise the count from 0 to 2 and fill the set once, at the first. A
        // reload fills it only if the count is above 0, and leaves the count alone.
        const bool create = reload ? InUse() : users_++ == 0;
        if (create) fill_(set_.emplace());
    }

    void Delete(bool reload) {
        // The count stops at 0, so after a surplus delete the next load still sees 0 and creates
        // the set.
        if (!reload) users_ = std::max(users_ - 1, 0);
        // With `reload` the assets go although users remain; their handles are null until the
        // matching load.
        if (reload || !InUse()) set_.reset();
    }

private:
    void (*fill_)(AssetSet&);
    std::optional<AssetSet> set_;
    int users_ = 0;
};

CountedSet gMenuSet(FillMenuSet);
CountedSet gPlayfieldSet(FillPlayfieldSet);

// Made on first use, so that at exit it goes before the sound manager that its effects sign off from.
std::optional<HandleOwner<SoundEffect>>& SoundSet() {
    static std::optional<HandleOwner<SoundEffect>> sounds;
    return sounds;
}

}  // namespace

void LoadResources(bool reload) { gMenuSet.Load(reload); }

void DeleteResources(bool reload) { gMenuSet.Delete(reload); }

bool Resources() { return gMenuSet.InUse(); }

void LoadGameBoardResources(bool reload) { gPlayfieldSet.Load(reload); }

void DeleteGameBoardResources(bool reload) { gPlayfieldSet.Delete(reload); }

bool GameBoardResources() { return gPlayfieldSet.InUse(); }

void LoadSyncSounds() {
    // When sounds are already loaded, emplace() first destroys the old owner, which empties its
    // handles, and the loop then fills them again.
    HandleOwner<SoundEffect>& sounds = SoundSet().emplace();
    for (const SoundRow& row : kSounds)
        sounds.Fill(row.handle, SoundManager::LoadSound(row.name)).SetVolume(row.volume);
}

void DeleteSounds() { SoundSet().reset(); }

// Gives up one use of each image set, so a set with further users stays loaded. The sounds go at
// once, as they have no count.
void DeleteAllResources() {
    DeleteResources();
    DeleteGameBoardResources();
    DeleteSounds();
}

// The counts survive, and from them Reload() knows which sets to build again. Sounds are left as
// they are.
void Unload() {
    DeleteResources(/*reload=*/true);
    DeleteGameBoardResources(/*reload=*/true);
}

void Reload() {
    LoadResources(/*reload=*/true);
    LoadGameBoardResources(/*reload=*/true);
}
