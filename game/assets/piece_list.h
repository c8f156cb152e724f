#pragma once

#include <string_view>

class PCImage;

// A handle and the atlas piece that fills it, cut into a grid of cels.
struct PieceBinding {
    PCImage** handle;
    std::string_view name;
    int cols = 1;
    int rows = 1;
};

// The pieces of an atlas are listed once, as rows X(handle, piece name[, columns, rows]). The list then gives both
// the handles and the table that loads them:
//
//     #define YETI_PIECES(X) X(IMAGE__BOSS_YETI_BODY, "yeti_body") X(IMAGE__BOSS_YETI_EYES, "yeti_eyes", 4, 1)
//     YETI_PIECES(DEFINE_IMAGE_HANDLE)
//     constexpr PieceBinding kYetiPieces[] = {YETI_PIECES(PIECE_BINDING)};
#define DEFINE_IMAGE_HANDLE(handle, ...) inline PCImage* handle = nullptr;
#define PIECE_BINDING(handle, ...) {&handle, __VA_ARGS__},
